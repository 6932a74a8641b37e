// 大乐透 scheme files: they say their game, read back what was written, and
// refuse a 双色球 scheme, too many bankers and values out of range; a
// 双色球 scheme is written as it always was.

#include <gtest/gtest.h>

#include "screening/scheme_file.h"

namespace mirelk {
namespace {

TEST(DltScheme, ParseOfFormatIsIdentityAndSaysItsGame) {
    DltSchemeData scheme;
    scheme.front[0] = BallState::Banker;
    scheme.front[34] = BallState::Selected;
    scheme.back[11] = BallState::Banker;
    scheme.back[3] = BallState::Selected;
    scheme.additional = true;
    const std::string text = FormatDltScheme(scheme);
    EXPECT_EQ(text.substr(0, 10), "Game=dlt\r\n");
    EXPECT_EQ(SchemeGameOf(text), GameId::Dlt);
    DltSchemeData read;
    ASSERT_TRUE(ParseDltScheme(text, read));
    EXPECT_EQ(read, scheme);
    // The 双色球 reader takes none of it.
    SchemeData ssq;
    EXPECT_FALSE(ParseScheme(text, ssq));
}

TEST(DltScheme, RefusesWhatIsNoDltScheme) {
    SchemeData ssq;
    ssq.reds[0] = BallState::Selected;
    const std::string ssqText = FormatScheme(ssq);
    // Byte for byte as before: no game line.
    EXPECT_EQ(ssqText.substr(0, 5), "1  0 ");
    EXPECT_EQ(SchemeGameOf(ssqText), GameId::Ssq);
    DltSchemeData read;
    read.additional = true;
    const DltSchemeData before = read;
    const struct {
        const char* text;
        const char* why;
    } refused[] = {
        {"1  0  0", "a 双色球 scheme"},
        {"Game=dlt\r\n2  2  2  2  2\r\n1  1\r\n0", "five front bankers"},
        {"Game=dlt\r\n1  1  1  1  1\r\n2  2\r\n0", "two back bankers"},
        {"Game=dlt\r\n1  3\r\n1  1\r\n0", "a state out of range"},
        {"Game=dlt\r\n1  1  1  1  1\r\n1  1\r\n2", "追加 out of range"},
        {"Game=dlt\r\n\r\n", "no selection"},
    };
    for (const auto& r : refused) {
        EXPECT_FALSE(ParseDltScheme(r.text, read)) << r.why;
        EXPECT_EQ(read, before) << r.why;
    }
    ASSERT_TRUE(ParseDltScheme("Game=dlt\r\n2  2  2  2  1\r\n2  1\r\n1", read));
    EXPECT_EQ(read.front[3], BallState::Banker);
    EXPECT_EQ(read.back[0], BallState::Banker);
    EXPECT_TRUE(read.additional);
}

}  // namespace
}  // namespace mirelk
