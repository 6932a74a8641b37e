/*
 * Checks how bytes of unknown encoding become UTF-8. Strict validation decides whether bytes
 * already are UTF-8, and GB18030 is the fallback when they are not. UTF-16 is recognised by its
 * byte-order mark alone, and DecodeTextFile brings the three together.
 */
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
    // Overlong forms are refused although they would decode: C0 AF and E0 80 AF both come to 0x2F,
    // a plain slash. ED A0 80 would be U+D800, a surrogate, and F4 90 80 80 would be U+110000, one
    // past the highest code point.
    for (const auto& c : cases) EXPECT_EQ(IsStrictUtf8(c.bytes), c.valid) << c.name;
}

TEST(Utf8, FallsBackToGb18030) {
    const std::string gb = "\xD0\xC2\xB0\xE6";  // 新版 in GB18030
    // D0 announces a two-byte character, but C2 is no continuation byte, so the strict check fails
    // and the fallback applies.
    EXPECT_FALSE(IsStrictUtf8(gb));
    EXPECT_EQ(DecodeUtf8OrGb18030(gb), "\xE6\x96\xB0\xE7\x89\x88");
    // The literal is split because a, b and c are hex digits and would otherwise be taken into the
    // \xBF escape.
    EXPECT_EQ(DecodeUtf8OrGb18030("\xEF\xBB\xBF"
                                  "abc"),
              "abc");
    std::string back;
    ASSERT_TRUE(Utf8ToGb18030("\xE6\x96\xB0\xE7\x89\x88", back));
    EXPECT_EQ(back, gb);
}

// What Windows saves as "Unicode" text: UTF-16 behind its byte-order mark.
TEST(Utf16, DecodedByItsByteOrderMark) {
    const auto utf16 = [](std::u16string_view text, bool little) {
        std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
        for (char16_t u : text) {
            const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
            // Braces make a string of these two characters; parentheses would mean a count and a
            // fill character.
            bytes += little ? std::string{low, high} : std::string{high, low};
        }
        return bytes;
    };
    // The last character lies beyond the BMP and takes two UTF-16 units, which must be joined into
    // one four-byte character.
    const std::u16string_view ticket = u"０６ 12，17 19 31 32|06 新版 \U0001F600\r\n";
    const std::string utf8 = "０６ 12，17 19 31 32|06 新版 \U0001F600\r\n";
    for (bool little : {true, false}) {
        const std::string bytes = utf16(ticket, little);
        std::string out;
        ASSERT_TRUE(DecodeMarkedUtf16(bytes, out));
        EXPECT_EQ(out, utf8) << little;
        EXPECT_EQ(DecodeTextFile(bytes), utf8) << little;
        // A lone surrogate and a final odd byte become U+FFFD.
        std::string broken = utf16(u"a", little) + (little ? std::string("\x00\xD8", 2) : std::string("\xD8\x00", 2));
        // The lone D800 gives the first replacement character and the unpaired b the second.
        ASSERT_TRUE(DecodeMarkedUtf16(broken + "b", out));
        EXPECT_EQ(out, "a\xEF\xBF\xBD\xEF\xBF\xBD") << little;
    }
    std::string untouched = "kept";
    EXPECT_FALSE(DecodeMarkedUtf16("06 12 17", untouched));
    // Half a mark is no mark, and a refusal leaves the output as it was.
    EXPECT_FALSE(DecodeMarkedUtf16("\xFF", untouched));
    EXPECT_EQ(untouched, "kept");
    EXPECT_EQ(DecodeTextFile("\xEF\xBB\xBF"
                             "06"),
              "06");
    EXPECT_EQ(DecodeTextFile("\xD0\xC2"), "\xE6\x96\xB0");
}
