#include <gtest/gtest.h>

#include <string>

#include "core/text_lines.h"
#include "support/ticket_text_mix.h"

namespace mirelk {
namespace {
// Every line end of the text, CR LF once.
std::uint32_t LineEndsIn(std::string_view text) {
    std::uint32_t ends = 0;
    for (size_t i = 0; i < text.size(); ++i)
        ends += text[i] == '\n' || (text[i] == '\r' && !(i + 1 < text.size() && text[i + 1] == '\n'));
    return ends;
}

// Line ends at every offset of the sixteen-byte blocks, and CR LF split by a block edge.
TEST(CountTextLines, AgreesWithTheTokenizerAtEveryBlockEdge) {
    const char* const shapes[] = {"", "\r\n", "a", "a\r\nb", "\r\r\n\n", "\n\r", "ab\r", "\rab"};
    for (const char* shape : shapes) EXPECT_EQ(CountTextLines(shape), testing::PlainLines(shape).size()) << shape;
    for (int lead = 0; lead < 40; ++lead) {
        for (const char* end : {"\r\n", "\n", "\r", "\n\r\n", "\r\r"}) {
            std::string text(static_cast<size_t>(lead), 'x');
            for (int i = 0; i < 5; ++i) text += end + std::string(static_cast<size_t>(i * 7 % 19), 'y');
            EXPECT_EQ(CountTextLines(text), testing::PlainLines(text).size()) << lead << " " << text;
        }
    }
    const std::string mixed = testing::MixedTicketText(20'000, 1);
    EXPECT_EQ(CountTextLines(mixed), testing::PlainLines(mixed).size());
}

// The chunks cover the text, begin at line starts, never split CR LF, and
// number their rows and lines as counting from the start would.
TEST(PlanLines, ChunksCoverTheTextAtLineStarts) {
    const std::string text = testing::MixedTicketText(250'000, 2);
    const auto plain = testing::PlainLines(text);
    for (int threads : {1, 2, 3, 5}) {
        RunControl control;
        control.threads = threads;
        const LinePlan plan = PlanLines(text, control);
        ASSERT_EQ(plan.chunks.size(), static_cast<size_t>(threads));
        EXPECT_EQ(plan.rowCount, plain.size());
        size_t expectedBegin = 0;
        for (const LineChunk& chunk : plan.chunks) {
            EXPECT_EQ(chunk.begin, expectedBegin);
            if (chunk.begin > 0 && chunk.begin < text.size()) {
                EXPECT_TRUE(text[chunk.begin - 1] == '\r' || text[chunk.begin - 1] == '\n');
                EXPECT_FALSE(text[chunk.begin] == '\r' || text[chunk.begin] == '\n');
            }
            EXPECT_EQ(chunk.firstLineNumber, 1 + LineEndsIn(std::string_view(text).substr(0, chunk.begin)));
            if (chunk.rowCount > 0) {
                const auto firstAt = static_cast<size_t>(plain[chunk.firstRow].text.data() - text.data());
                EXPECT_GE(firstAt, chunk.begin);
                EXPECT_LT(firstAt, chunk.end);
            }
            expectedBegin = chunk.end;
        }
        EXPECT_EQ(expectedBegin, text.size());
    }
}

// Small inputs are not worth a thread.
TEST(PlanLines, SmallTextsStayOnOneThread) {
    RunControl control;
    control.threads = 4;
    EXPECT_EQ(PlanLines("01 02 03 04 05 06 07\r\n", control).chunks.size(), 1u);
    EXPECT_EQ(PlanLines("", control).rowCount, 0u);
}

}  // namespace
}  // namespace mirelk
