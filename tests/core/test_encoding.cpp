#include <gtest/gtest.h>

#include "core/encoding.h"

using namespace mirelk;

TEST(Utf8, StrictValidation) {
    const struct {
        const char* name;
        std::string bytes;
        bool valid;
    } cases[] = {
        {"ascii", "V2.0427\r\n", true},
        {"chinese", "\xE6\x96\xB0\xE7\x89\x88", true},  // 新版
        {"four bytes", "\xF0\x9F\x98\x80", true},
        {"highest code point", "\xF4\x8F\xBF\xBF", true},
        {"stray continuation", "\x80", false},
        {"overlong two bytes", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"overlong four bytes", "\xF0\x80\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"truncated", "\xE6\x96", false},
        {"bad continuation", "\xE6\x41\xB0", false},
        {"F5 lead", "\xF5\x80\x80\x80", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsStrictUtf8(c.bytes), c.valid) << c.name;
}

TEST(Utf8, FallsBackToGb18030) {
    const std::string gb = "\xD0\xC2\xB0\xE6";  // 新版 in GB18030
    EXPECT_FALSE(IsStrictUtf8(gb));
    EXPECT_EQ(DecodeUtf8OrGb18030(gb), "\xE6\x96\xB0\xE7\x89\x88");
    EXPECT_EQ(DecodeUtf8OrGb18030("\xEF\xBB\xBF" "abc"), "abc");
    std::string back;
    ASSERT_TRUE(Utf8ToGb18030("\xE6\x96\xB0\xE7\x89\x88", back));
    EXPECT_EQ(back, gb);
}
