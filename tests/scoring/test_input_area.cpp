/*
 * Checks the operations on a box of ticket lines: splitting and counting, drawing random tickets,
 * picking, filtering, clearing and importing from a file. The operations report through an
 * InputUpdate, whose applied flag tells a result to take over from a refusal or a non-event, with
 * a status text for the user. When a result is applied, lineCount counts the non-empty lines and
 * pickN is half of that, rounded down. Random draws come from a TicketRandom passed in by the
 * caller, so a fixed seed makes a test repeatable. The import tests write real files into a
 * scratch directory and read them back through ImportTicketFile.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "core/text.h"
#include "scoring/input_area.h"
#include "scoring/input_lines.h"
#include "support/scratch_dir.h"

namespace mirelk {
namespace {

// Copies each piece into a string of its own, so the lists can be sorted, put in sets and compared
// without depending on the text they were cut from.
std::vector<std::string> Lines(std::string_view text) {
    const auto views = SplitInputLines(text);
    return {views.begin(), views.end()};
}

// Ten lines that all differ, as the tests of distinct picks need: i = 1 gives "01 11 12 13 14
// 15+1" and i = 10 gives "00 11 12 13 14 15+10". The last one starts with 00, which is no red
// number, so picking all ten also shows that lines are picked without being parsed as tickets.
std::string TenLines() {
    std::string text;
    for (int i = 1; i <= 10; ++i) {
        text += '0';
        text += std::to_string(i % 10);
        text += " 11 12 13 14 15+";
        text += std::to_string(i);
        text += "\r\n";
    }
    return text;
}

TEST(InputLines, AnyLineEndAndEmptyLinesSkipped) {
    EXPECT_EQ(Lines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    // Only line breaks separate: the spaces around x survive, and a run such as "\r\r\n" yields
    // empty lines that are dropped.
    EXPECT_EQ(Lines("\r\n\r\n  x \r\n\n\ny\r\r\n"), (std::vector<std::string>{"  x ", "y"}));
    EXPECT_EQ(Lines(""), std::vector<std::string>{});
    EXPECT_EQ(CountInputLines("a\r\n\r\nb\r\n"), 2);
    EXPECT_EQ(CountInputLines("\n\r\n"), 0);
    // The last line gets its CR LF too, which the size checks on whole texts further down rely on.
    EXPECT_EQ(JoinLinesCrLf({"a", "b c"}), "a\r\nb c\r\n");
}

TEST(InputTextChanged, OnlyANewLineCountIsReported) {
    const InputUpdate same = InputTextChanged("a\nb\n", 2);
    EXPECT_FALSE(same.applied);
    EXPECT_EQ(same.status, "");

    // The second argument is the count known before the edit. Three non-empty lines against 2 is a
    // change, the trailing empty line adds nothing, and pickN is 3 / 2 = 1.
    const InputUpdate grown = InputTextChanged("a\nb\nc\n\n", 2);
    EXPECT_TRUE(grown.applied);
    EXPECT_EQ(grown.lineCount, 3);
    EXPECT_EQ(grown.pickN, 1);
    EXPECT_EQ(grown.status, "共输入3个单式投注");
}

TEST(RandomTickets, ThousandLinesInTheFixedForm) {
    TicketRandom random(1);
    const InputUpdate update = RandomTickets(1000, random);
    ASSERT_TRUE(update.applied);
    EXPECT_EQ(update.status, "共随机1000个单式投注");
    EXPECT_EQ(update.lineCount, 1000);
    EXPECT_EQ(update.pickN, 500);
    const auto lines = Lines(update.text);
    ASSERT_EQ(lines.size(), 1000u);
    EXPECT_EQ(update.text.size(), 1000u * 22u);  // 20 characters and CR LF each
    for (const auto& line : lines) {
        const auto ticket = ParseTicketLine(line);
        ASSERT_TRUE(ticket) << line;                               // reds 1..33 distinct, blue 1..16
        // Parsing accepts several notations, so a parsed line alone does not prove its form;
        // formatting the ticket again and comparing with the line does.
        EXPECT_EQ(FormatTicket(*ticket, Separators{0, 2}), line);  // two digits each, spaces, "+"
        EXPECT_TRUE(std::is_sorted(ticket->reds.begin(), ticket->reds.end())) << line;
    }
}

TEST(RandomTickets, AboveThousandIsRefused) {
    TicketRandom random(1);
    const InputUpdate update = RandomTickets(1001, random);
    EXPECT_FALSE(update.applied);
    EXPECT_EQ(update.status, "单式最多1000，大于1000还不如买复式。");

    // An empty or zero N makes nothing and leaves the input as it is, saying why.
    for (const int count : {0, -1}) {
        // Zero and negative counts take the same path and differ from a count above the limit only
        // in the status given.
        const InputUpdate none = RandomTickets(count, random);
        EXPECT_FALSE(none.applied);
        EXPECT_EQ(none.status, kRandomCountMissing);
    }
}

TEST(TicketRandom, SeedsDifferBetweenInstances) {
    TicketRandom a, b;
    EXPECT_NE(RandomTickets(20, a).text, RandomTickets(20, b).text);
    // Equal seeds must give equal tickets, since the tests with fixed seeds depend on it.
    TicketRandom c(42), d(42);
    EXPECT_EQ(RandomTickets(20, c).text, RandomTickets(20, d).text);
}

TEST(TicketRandom, DrawsAreUniform) {
    // Every red and every blue about equally often; the expected spread of each
    // count is about 1%, the bound is 5%.
    TicketRandom random(3);
    // Indexed by the number itself, hence one slot more than there are numbers; slot 0 stays
    // outside the checks.
    std::array<int, kRedMax + 1> reds{};
    std::array<int, kBlueMax + 1> blues{};
    const int tickets = 66000;
    for (int i = 0; i < tickets; ++i) {
        const Ticket t = random.RandomTicket();
        for (auto r : t.reds) ++reds[static_cast<size_t>(r)];
        ++blues[static_cast<size_t>(t.blue)];
    }
    // Six of 33 reds per ticket gives 66000 * 6 / 33 = 12000 expected for each red, with a
    // tolerance of 12000 / 20 = 600.
    for (int r = 1; r <= kRedMax; ++r)
        EXPECT_NEAR(reds[static_cast<size_t>(r)], tickets * 6 / 33, tickets * 6 / 33 / 20) << r;
    // One blue of 16 per ticket gives 66000 / 16 = 4125 expected, with a tolerance of 206 after
    // integer division.
    for (int b = 1; b <= kBlueMax; ++b)
        EXPECT_NEAR(blues[static_cast<size_t>(b)], tickets / 16, tickets / 16 / 20) << b;

    // Ordered choices of two positions out of three: all six equally likely.
    std::map<std::pair<int, int>, int> pairs;
    // The pair is keyed in drawn order, so (a, b) and (b, a) count separately and a bias in the
    // order would show as well as one in the choice. Six outcomes over 60000 draws make 10000
    // each.
    for (int i = 0; i < 60000; ++i) {
        const auto p = random.DistinctPositions(2, 3);
        ASSERT_EQ(p.size(), 2u);
        ASSERT_NE(p[0], p[1]);
        ++pairs[{p[0], p[1]}];
    }
    EXPECT_EQ(pairs.size(), 6u);
    for (const auto& [pair, count] : pairs) EXPECT_NEAR(count, 10000, 500);
}

// Up to 1000 lines N may reach the line count; above that it may reach only half of it, rounded
// down. So 1000 lines allow 1000, but 1001 lines allow 1001 / 2 = 500. The cases sit in pairs on
// both sides of each limit.
TEST(PickRefusal, Limits) {
    struct Case {
        int lines;
        int n;
        const char* refusal;
    };
    const Case cases[] = {
        {10, 10, ""},     {10, 11, "N输入过大，最大为10"},
        {0, 0, ""},       {0, 1, "N输入过大，最大为0"},
        {1000, 1000, ""}, {1000, 1001, "N输入过大，最大为1000"},
        {1001, 500, ""},  {1001, 501, "数据量大于1000，N最大为500"},
        {1500, 750, ""},  {1500, 751, "数据量大于1000，N最大为750"},
    };
    for (const Case& c : cases) EXPECT_EQ(PickRefusal(c.lines, c.n), c.refusal) << c.lines << " " << c.n;
    // Confirmation is a separate question from refusal and depends on N alone: 501 out of 1000
    // lines is allowed but has to be confirmed.
    EXPECT_FALSE(PickNeedsConfirmation(500));
    EXPECT_TRUE(PickNeedsConfirmation(501));
}

TEST(PickLines, KeepsDistinctInputLinesInDrawnOrder) {
    TicketRandom random(5);
    const std::string input = TenLines();
    const auto inputLines = Lines(input);

    const InputUpdate all = PickLines(input, 10, random);
    ASSERT_TRUE(all.applied);
    EXPECT_EQ(all.status, "已从输入中随机选出10个投注");
    EXPECT_EQ(all.lineCount, 10);
    EXPECT_EQ(all.pickN, 5);
    auto picked = Lines(all.text);
    EXPECT_EQ(all.text.size(), input.size());  // each line with CR LF again
    EXPECT_NE(picked, inputLines);             // a new order (fixed seed)
    // Sorting both lists removes the drawn order, so equality means that each input line was
    // picked exactly once.
    std::sort(picked.begin(), picked.end());
    auto sorted = inputLines;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(picked, sorted);

    const InputUpdate three = PickLines(input, 3, random);
    const auto chosen = Lines(three.text);
    ASSERT_EQ(chosen.size(), 3u);
    // A set drops repeats, so a size of 3 proves three different lines; this holds only because
    // the lines of TenLines are themselves distinct.
    EXPECT_EQ(std::set<std::string>(chosen.begin(), chosen.end()).size(), 3u);
    for (const auto& line : chosen) EXPECT_NE(std::find(inputLines.begin(), inputLines.end(), line), inputLines.end());
    EXPECT_EQ(three.lineCount, 3);
    EXPECT_EQ(three.pickN, 1);
}

TEST(PickLines, ZeroEmptiesAndTooManyIsRefused) {
    TicketRandom random(5);
    // Picking zero lines is a valid request that empties the input, unlike asking RandomTickets
    // for zero, which is refused and leaves the input alone.
    const InputUpdate none = PickLines(TenLines(), 0, random);
    ASSERT_TRUE(none.applied);
    EXPECT_EQ(none.text, "");
    EXPECT_EQ(none.lineCount, 0);
    EXPECT_EQ(none.status, "已从输入中随机选出0个投注");

    const InputUpdate tooMany = PickLines(TenLines(), 11, random);
    EXPECT_FALSE(tooMany.applied);
    EXPECT_EQ(tooMany.status, "N输入过大，最大为10");
}

TEST(FilterLines, KeepsValidPassingLinesAsTyped) {
    const std::string input =
        "01 02 03 04 05 06+07\r\n"  // sum 21
        "bad line\r\n"
        "5,10,15,20,32,33,1\r\n"    // sum 115, zones 2/2/2
        "01 01 02 03 04 05+07\r\n"  // repeated red
        "28 29 30 31 32 33|16\n";   // sum 183, zones 0/0/6

    // With no condition set, a line still has to parse as a ticket, so two of the five drop out.
    // The others keep their own separators, while their line ends become CR LF, even for the last,
    // which came in with a bare LF.
    const InputUpdate none = FilterLines(input, ConditionFilter{});
    ASSERT_TRUE(none.applied);
    EXPECT_EQ(none.text, "01 02 03 04 05 06+07\r\n5,10,15,20,32,33,1\r\n28 29 30 31 32 33|16\r\n");
    EXPECT_EQ(none.status, "过滤后共3个投注");
    EXPECT_EQ(none.lineCount, 3);
    EXPECT_EQ(none.pickN, 1);

    ConditionFilter sum;
    // Both bounds are inclusive: the last ticket's reds sum to exactly 183 and it stays. The sum
    // covers the reds only, as its blue 16 would take it past the bound.
    sum[ConditionKind::Sum] = {true, 100, 183};
    EXPECT_EQ(FilterLines(input, sum).text, "5,10,15,20,32,33,1\r\n28 29 30 31 32 33|16\r\n");

    // Zone-ratio bounds come as positions in the zone-code list: 6 (position 0) .. 222 (15).
    std::array<int, kConditionCount> flags{};
    // Each condition owns two neighbouring slots, the lower bound at 2 * index and the upper at 2
    // * index + 1.
    std::array<int, 2 * kConditionCount> positions{};
    flags[Index(ConditionKind::ZoneRatio)] = 1;
    positions[2 * Index(ConditionKind::ZoneRatio)] = 0;
    positions[2 * Index(ConditionKind::ZoneRatio) + 1] = 15;
    // The first ticket has all its reds in the lowest zone, code 600, which lies above 222, so it
    // drops out; 2/2/2 and 0/0/6 sit exactly on the two bounds and stay.
    const InputUpdate zones = FilterLines(input, MakeConditionFilter(flags, positions));
    EXPECT_EQ(zones.text, "5,10,15,20,32,33,1\r\n28 29 30 31 32 33|16\r\n");
    EXPECT_EQ(zones.status, "过滤后共2个投注");
}

TEST(ClearInput, EmptiesEverything) {
    // Clearing counts as applied although its text is empty, so callers must go by the flag and
    // not by whether there is text.
    const InputUpdate update = ClearInput();
    EXPECT_TRUE(update.applied);
    EXPECT_EQ(update.text, "");
    EXPECT_EQ(update.lineCount, 0);
    EXPECT_EQ(update.pickN, 0);
    EXPECT_EQ(update.status, "");
}

class ImportTest : public ::testing::Test {
protected:
    std::filesystem::path Write(const char* name, std::string_view bytes) { return scratch_.Write(name, bytes); }
    mirelk::testing::ScratchDir scratch_;
    // Must stay declared after scratch_: members are initialised in declaration order, and this
    // one reads the path from it.
    std::filesystem::path dir_ = scratch_.path();
};

TEST_F(ImportTest, LfAndCrLfFilesGiveTheSameLines) {
    const InputUpdate lf = ImportTicketFile(Write("lf.txt", "01 02 03 04 05 06+07\nnote\n\n08 09 10 11 12 13+14\n"));
    const InputUpdate crlf =
        ImportTicketFile(Write("crlf.txt", "01 02 03 04 05 06+07\r\nnote\r\n\r\n08 09 10 11 12 13+14\r\n"));
    ASSERT_TRUE(lf.applied);
    ASSERT_TRUE(crlf.applied);
    EXPECT_EQ(Lines(lf.text), Lines(crlf.text));
    EXPECT_EQ(lf.text, "01 02 03 04 05 06+07\nnote\n\n08 09 10 11 12 13+14\n");  // the text as read
    // Import counts non-empty lines, not tickets, so "note" is one of the three and stays in the
    // text.
    EXPECT_EQ(lf.lineCount, 3);
    EXPECT_EQ(lf.pickN, 1);
    EXPECT_EQ(lf.status, "共导入3个单式投注");
    EXPECT_EQ(lf.diagnostic, "");
}

TEST_F(ImportTest, Gb18030FileIsDecoded) {
    // "第一注" in GB18030, then a ticket.
    const InputUpdate update =
        ImportTicketFile(Write("gb.txt", "\xB5\xDA\xD2\xBB\xD7\xA2\r\n01 02 03 04 05 06+07\r\n"));
    ASSERT_TRUE(update.applied);
    // The first bytes are not valid UTF-8, so this passes only if the file is converted from its
    // own encoding.
    EXPECT_EQ(Lines(update.text), (std::vector<std::string>{"第一注", "01 02 03 04 05 06+07"}));
}

// Windows "Unicode" text files, either byte order: decoded, not garbage.
TEST_F(ImportTest, Utf16FileIsDecodedByItsByteOrderMark) {
    const std::string text = "第一注\r\n01 02 03 04 05 06+07\r\n";
    const std::u16string wide = u"第一注\r\n01 02 03 04 05 06+07\r\n";
    for (bool little : {true, false}) {
        // The byte order mark comes first: FF FE for low byte first, FE FF for high byte first.
        // The exact comparison of the text below also shows that the mark does not end up in it.
        std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
        for (char16_t u : wide) {
            const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
            // ASCII characters have a zero high byte. Building the pair from a braced list of
            // chars keeps that zero, where a C string would end at it.
            bytes += little ? std::string{low, high} : std::string{high, low};
        }
        const InputUpdate update = ImportTicketFile(Write(little ? "le.txt" : "be.txt", bytes));
        ASSERT_TRUE(update.applied);
        EXPECT_EQ(update.text, text);
        EXPECT_EQ(update.lineCount, 2);
    }
}

TEST_F(ImportTest, MissingFileLeavesTheInput) {
    const InputUpdate update = ImportTicketFile(dir_ / "missing.txt");
    EXPECT_FALSE(update.applied);
    const std::string why = "文件不存在：" + (dir_ / "missing.txt").string();
    EXPECT_EQ(update.status, why);
    // The diagnostic is the status with a prefix, so both name the same cause and path.
    EXPECT_EQ(update.diagnostic, "文件打开失败: " + why);
}

TEST_F(ImportTest, FifoOrDeviceIsRefusedUnread) {
    // A FIFO would block the window for ever; /dev/zero would fill the memory.
    const auto fifo = dir_ / "fifo.txt";
    // Nothing ever opens this FIFO for writing, so an ordinary blocking open for reading would
    // hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::filesystem::path& file : {fifo, std::filesystem::path("/dev/zero")}) {
        const InputUpdate update = ImportTicketFile(file);
        EXPECT_FALSE(update.applied);
        EXPECT_EQ(update.status, "不是普通文件：" + file.string());
    }
}

TEST_F(ImportTest, FileLargerThanTheInputAreaIsRefusedNotReadAsEmpty) {
    // Sparse: the size alone refuses it. Taken, its lines would be counted with
    // 32-bit positions and come out as none.
    const auto file = Write("huge.txt", "");
    // One byte over the limit is the smallest size that must be refused; growing an empty file
    // avoids writing that much data.
    std::filesystem::resize_file(file, kMaxInputTextBytes + 1);
    const InputUpdate update = ImportTicketFile(file);
    EXPECT_FALSE(update.applied);
    EXPECT_EQ(update.status, "文件过大：" + file.string());
    EXPECT_EQ(update.diagnostic, "文件打开失败: 文件过大：" + file.string());
}

}  // namespace
}  // namespace mirelk
