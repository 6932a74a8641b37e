/*
 * Checks the path from typed text to a ticket: the tokenizer splits a line at separators, each
 * token is read as a number, and the first seven numbers become six reds and a blue if they pass
 * the line rule. Formatting runs the other way, and its output has to parse back to the same
 * ticket. The refusal tests tie the reason given for a line to whether the parser accepts it. Most
 * tests are tables of a line and its expected result, and a failing case prints its line.
 */
#include <gtest/gtest.h>

#include <cstring>
#if defined(__unix__)
#include <sys/mman.h>
#endif

#include "core/text.h"
#include "core/text_reader.h"

using namespace mirelk;

namespace {
// The casts are needed because brace initialisation does not allow an int variable to narrow to
// int8_t. The first six arguments are the reds in written order, the last is the blue.
Ticket T(int a, int b, int c, int d, int e, int f, int blue) {
    return Ticket{{static_cast<std::int8_t>(a), static_cast<std::int8_t>(b), static_cast<std::int8_t>(c),
                   static_cast<std::int8_t>(d), static_cast<std::int8_t>(e), static_cast<std::int8_t>(f)},
                  static_cast<std::int8_t>(blue)};
}
}  // namespace

TEST(Tokenize, SkipsRunsOfSeparatorsAndEndsWithEmptyToken) {
    const std::string_view text = "  06 ,12--17";
    int pos = 0;
    EXPECT_EQ(Tokenize(text, kTokenSeparators, pos), "06");
    // The position ends up one past the separator that closed the token: "06" fills indexes 2 and
    // 3, the space at 4 ends it, so the next search starts at 5.
    EXPECT_EQ(pos, 5);
    EXPECT_EQ(Tokenize(text, kTokenSeparators, pos), "12");
    EXPECT_EQ(Tokenize(text, kTokenSeparators, pos), "17");
    // The text has 12 characters and the last token ends at 12, so the same step gives 13. The
    // next call has to accept a position beyond the end and turn it into -1.
    EXPECT_EQ(pos, 13);  // one past the end
    EXPECT_EQ(Tokenize(text, kTokenSeparators, pos), "");
    EXPECT_EQ(pos, -1);

    int onlySeparators = 0;
    EXPECT_EQ(Tokenize(" -,+:|", kTokenSeparators, onlySeparators), "");
    EXPECT_EQ(onlySeparators, -1);
}

// A token without leading digits gives 0, which the line rule refuses since balls start at 1. A
// value too large for int stops at 2147483647 instead of wrapping into a small number that could
// pass for a ball.
TEST(ParseNumber, ReadsLeadingDigits) {
    const struct {
        const char* token;
        int value;
    } cases[] = {{"07", 7}, {"7a", 7},    {"a", 0},
                 {"", 0},   {"  12", 12}, {"-5", -5},
                 {"+3", 3}, {"300", 300}, {"99999999999999999999", 2147483647}};
    for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.token), c.value) << c.token;
}

TEST(ParseTicketLine, SevenNumberRule) {
    // Numbers after the seventh are ignored, and the blue may equal a red, as the 6 in the first
    // case does. In the tab case "1\t2" is a single token that reads as 1, so the 2 is lost and 8
    // becomes the blue.
    const struct {
        const char* line;
        std::optional<Ticket> expected;
    } cases[] = {
        {"6-12-17-19-31-32-6", T(6, 12, 17, 19, 31, 32, 6)},
        {"  06 ,12--17 + 19:31|32   06", T(6, 12, 17, 19, 31, 32, 6)},
        {"1 2 3 4 5 6 7 8", T(1, 2, 3, 4, 5, 6, 7)},
        {"07a 2 3 4 5 6 7", T(7, 2, 3, 4, 5, 6, 7)},
        {"1\t2 3 4 5 6 7 8", T(1, 3, 4, 5, 6, 7, 8)},           // tab is not a separator
        {"33 1 2 3 4 5 16", T(33, 1, 2, 3, 4, 5, 16)},          // order kept as written
        {"01 07 10 22 32 33|13", T(1, 7, 10, 22, 32, 33, 13)},  // 32 and 33 are no repeats of 1 and 2
        {"33 01 02 03 04 32 16", T(33, 1, 2, 3, 4, 32, 16)},
        {"1 2 3 4 5 6", std::nullopt},
        {"1 2 3 4 5 6 0", std::nullopt},
        {"1 2 3 4 5 6 17", std::nullopt},
        {"0 2 3 4 5 6 7", std::nullopt},
        {"34 2 3 4 5 6 7", std::nullopt},
        {"-5 2 3 4 5 6 7", std::nullopt},
        {"5 5 5 5 5 5 5", std::nullopt},  // repeated reds have no conditions
        {"1 2 3 4 5 1 7", std::nullopt},
        {"32 01 02 03 04 32|05", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseTicketLine(c.line), c.expected) << c.line;
}

TEST(FormatTicket, SeparatorChoicesAndRoundTrip) {
    const Ticket t = T(6, 12, 17, 19, 31, 32, 6);
    EXPECT_EQ(FormatTicket(t), "06 12 17 19 31 32|06");
    EXPECT_EQ(FormatTicket(T(1, 2, 3, 4, 5, 6, 16), {2, 2}), "01-02-03-04-05-06+16");
    EXPECT_EQ(FormatTicket(t, {1, 3}), "06,12,17,19,31,32 06");
    // Every pair of separator choices must be readable again, so a separator added to either list
    // also has to be one the tokenizer splits at.
    for (int n = 0; n < kNumberSeparatorCount; ++n)
        for (int rb = 0; rb < kRedBlueSeparatorCount; ++rb)
            EXPECT_EQ(ParseTicketLine(FormatTicket(t, {n, rb})), t) << n << "/" << rb;
}

TEST(Separators, LabelsInComboOrder) {
    EXPECT_STREQ(NumberSeparatorLabel(0), "Space");
    EXPECT_STREQ(NumberSeparatorLabel(2), "-");
    EXPECT_STREQ(RedBlueSeparatorLabel(1), ":");
    EXPECT_STREQ(RedBlueSeparatorLabel(3), "Space");
    EXPECT_EQ(RedBlueSeparatorChar(3), ' ');
}

TEST(ParseSevenNumbers, ReadsWithoutTheRuleAndNeverWrapsOntoABall) {
    EXPECT_EQ(ParseSevenNumbers("01 02 03 04 05 06 07"), T(1, 2, 3, 4, 5, 6, 7));
    // Cut down to eight bits, 289 would become 33, a valid red, because 289 - 256 = 33. Values
    // that do not fit have to turn into 0, which is no ball.
    EXPECT_EQ(ParseSevenNumbers("289 02 03 04 05 06 300"), T(0, 2, 3, 4, 5, 6, 0));
    // Places without a number are filled with 0, so a short line still gives a ticket, though not
    // one that the line rule would accept.
    EXPECT_EQ(ParseSevenNumbers("1 2"), T(1, 2, 0, 0, 0, 0, 0));
}

// What an input method types reads as its ASCII form; everything else of the
// line rule stays: the ASCII semicolon and a full-width colon or hyphen are no
// separators, and other non-ASCII characters stop a number as a letter does.
TEST(ParseTicketLine, InputMethodFormsReadAsAscii) {
    // The bytes EF BC begin the three-byte UTF-8 form of the full-width digits. A text that stops
    // after them must not be read past its end, and a complete number before them still counts.
    const struct {
        const char* line;
        std::optional<Ticket> expected;
    } cases[] = {
        {"０６ １２ １７ １９ ３１ ３２ ０６", T(6, 12, 17, 19, 31, 32, 6)},
        {"06，12，17，19，31，32，06", T(6, 12, 17, 19, 31, 32, 6)},
        {"06、12、17、19、31、32、06", T(6, 12, 17, 19, 31, 32, 6)},
        {"06；12；17；19；31；32；06", T(6, 12, 17, 19, 31, 32, 6)},
        {"06 12 17 19 31 32＋06", T(6, 12, 17, 19, 31, 32, 6)},
        {"06 12 17 19 31 32｜06", T(6, 12, 17, 19, 31, 32, 6)},
        {"06　12　17　19　31　32　06", T(6, 12, 17, 19, 31, 32, 6)},
        {"　，０6、1２；17 19＋31｜32　　06", T(6, 12, 17, 19, 31, 32, 6)},  // mixed, leading, runs
        {"1 2 3 4 5 6 1６", T(1, 2, 3, 4, 5, 6, 16)},                        // a number half full-width
        {"1 2 3 4 5 6 1７", std::nullopt},                                   // ... and then out of range
        {"06;12;17;19;31;32;06", std::nullopt},                              // ASCII ";" is no separator
        {"06：12：17：19：31：32：06", std::nullopt},                        // nor is "："
        {"06－12－17－19－31－32－06", std::nullopt},                        // nor "－"
        {"06 12 17 19 31 32 0６x", T(6, 12, 17, 19, 31, 32, 6)},
        {"０６ １２ １７ １９ ３１ ３２", std::nullopt},
        {"\xEF\xBC", std::nullopt},  // a form cut short
        {"06 12 17 19 31 32 06\xEF\xBC", T(6, 12, 17, 19, 31, 32, 6)},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseTicketLine(c.line), c.expected) << c.line;
    // The full-width semicolon turns into a comma, which is why it separates numbers while the
    // ASCII one does not. The full-width colon and the other characters pass through unchanged.
    EXPECT_EQ(AsciiForms("号码：０１，０２、０３；０４＋０５｜０６　０７"), "号码：01,02,03,04+05|06 07");
}

TEST(TicketLineRefusal, SaysWhyALineFails) {
    // An unknown character takes precedence over what it causes. The "x" in seventh place would
    // read as 0, a blue out of range, and the line with ";" is one token, too few numbers, yet
    // both report the character. A trailing tab is not reported that way.
    const struct {
        const char* line;
        LineRefusal refusal;
    } cases[] = {
        {"01 02 03 04 05 06+07", LineRefusal::None},
        {"01 02 03 04 05 06 07 99", LineRefusal::None},
        {"", LineRefusal::TooFewNumbers},
        {"1 2 3 4 5 6", LineRefusal::TooFewNumbers},
        {"1 2 3 4 5 6 \t", LineRefusal::TooFewNumbers},
        {"1 2 3 4 5 6 +", LineRefusal::TooFewNumbers},
        {"0 2 3 4 5 6 7", LineRefusal::RedOutOfRange},
        {"1 2 3 4 5 34 7", LineRefusal::RedOutOfRange},
        {"1 2 3 4 5 99999999999999 7", LineRefusal::RedOutOfRange},
        {"1 2 3 4 5 1 7", LineRefusal::RepeatedRed},
        {"01 02 03 04 05 01|07", LineRefusal::RepeatedRed},
        {"1 2 3 4 5 6 0", LineRefusal::BlueOutOfRange},
        {"1 2 3 4 5 6 17", LineRefusal::BlueOutOfRange},
        {"01 02 03 04 05 06|17", LineRefusal::BlueOutOfRange},
        {"1 2 3 4 5 6 x", LineRefusal::UnknownCharacter},
        {"a 2 3 4 5 6 7", LineRefusal::UnknownCharacter},
        {"1 2 3 4 5 6 。", LineRefusal::UnknownCharacter},
        {"1;2;3;4;5;6;7", LineRefusal::UnknownCharacter},  // the ";" hid the numbers
        {"1 2 3 4 5 6 ７", LineRefusal::None},
    };
    // Three functions must agree on every line: no refusal, a parsed ticket and an empty message
    // go together. A rule changed only in the parser or only in the refusal shows up here.
    for (const auto& c : cases) {
        EXPECT_EQ(TicketLineRefusal(c.line), c.refusal) << c.line;
        EXPECT_EQ(ParseTicketLine(c.line).has_value(), c.refusal == LineRefusal::None) << c.line;
        EXPECT_EQ(LineRefusalText(c.refusal).empty(), c.refusal == LineRefusal::None) << c.line;
    }
}

#if defined(__unix__)
// A text of INT_MAX bytes whose last line has no line end: the position after
// that line has no int. Only the last page of the mapping is touched.
TEST(Tokenize, LastTokenOfTheLargestText) {
    constexpr std::size_t kSize = 0x7FFFFFFF;
    // Anonymous pages read as zero and take no memory until touched, so the mapping mostly costs
    // address space. A machine that cannot provide it skips the test.
    void* map = ::mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (map == MAP_FAILED) GTEST_SKIP() << "no room for a 2 GiB mapping";
    char* bytes = static_cast<char*>(map);
    const std::string_view line = "01 02 03 04 05 06+07";
    std::memcpy(bytes + kSize - line.size(), line.data(), line.size());
    bytes[kSize - line.size() - 1] = '\n';
    const std::string_view text(bytes, kSize);

    // Starting at the line feed just before the last line keeps the tokenizer from walking through
    // two gigabytes of zeros.
    int pos = static_cast<int>(kSize - line.size() - 1);
    const std::string_view last = Tokenize(text, "\r\n", pos);
    EXPECT_EQ(last, line);
    // One past the end would be 2147483648, which overflows int. The exact value is left open: it
    // only has to lie beyond the start of the line, so that the next call finds no token and gives
    // -1.
    EXPECT_GT(pos, static_cast<int>(kSize - line.size()));
    EXPECT_EQ(ParseTicketLine(last), T(1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(Tokenize(text, "\r\n", pos), "");
    EXPECT_EQ(pos, -1);
    ::munmap(map, kSize);
}
#endif
