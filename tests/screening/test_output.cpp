// Result rows, export files, clipboard text and scheme files.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/encoding.h"
#include "core/fileio.h"
#include "core/game_ticket.h"
#include "engine_helpers.h"
#include "screening/new_file.h"
#include "screening/scheme_file.h"
#include "screening/screening_texts.h"
#include "screening/ticket_output.h"
#include "support/scratch_dir.h"

namespace mirelk {
namespace {

namespace fs = std::filesystem;
namespace texts = screening_texts;
using test::BankReds;
using test::SelectBlues;
using test::SelectRedRange;
using test::SelectReds;

// Single-digit month, day, hour, minute and second, so a missing leading zero would show in the
// file names.
constexpr LocalTimeStamp kNoon{2024, 3, 5, 7, 8, 9};

// What "结果至剪贴板" hands over, gathered block by block; "<failed>" when it did not finish.
std::string Clip(const ScreeningEngine& engine, const std::string& expectedStatus = {}) {
    std::string text;
    const auto copy = engine.CopyTicketsToClipboard([&text](std::string_view block) {
        text += block;
        return true;
    });
    if (!copy.ok) return "<failed>";
    if (!expectedStatus.empty()) {
        EXPECT_EQ(copy.outcome.status, expectedStatus);
    }
    return text;
}

class OutputTest : public ::testing::Test {
protected:
    // A file that cannot be read yields a marker text, so the comparison fails with a readable
    // difference and no exception.
    std::string Read(const fs::path& path) { return ReadWholeFile(path).value_or("<missing>"); }
    // The temporary stream is closed at the end of the statement, so the file is complete before a
    // test loads it. Binary mode keeps line ends and zero bytes as given.
    void WriteBytes(const fs::path& path, std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }

    // Must stay declared before dir_, whose initializer asks it for the path; members are
    // initialized in the order of declaration.
    mirelk::testing::ScratchDir scratch_;
    fs::path dir_ = scratch_.path();
};

TEST_F(OutputTest, RowsAndLinesUseTheChosenSeparators) {
    ScreeningEngine engine(1);
    BankReds(engine, {3, 30});
    SelectReds(engine, {1, 2, 4, 5, 6, 7});
    engine.BlueClick(7);
    engine.SetReductionMode(ReductionMode::WithBankers);
    engine.DefaultReduction();
    EXPECT_EQ(engine.RowNumberText(0), "1");
    // The bankers 3 and 30 lead the row although smaller numbers follow.
    EXPECT_EQ(engine.RowTicketText(0), "03 30 01 02 04 05|07");

    std::string clip = Clip(engine, std::string(texts::kCopiedToClipboard));
    // Six red numbers, one blue, five separators and the zone separator make 20 characters; the
    // line end brings the line to 22.
    EXPECT_EQ(clip.substr(0, 22), "03 30 01 02 04 05|07\r\n");

    const auto out = engine.SetSeparators({2, 2});
    EXPECT_TRUE(out.separatorsChanged);
    // The existing list is written anew with the new separators; no second reduction is needed.
    EXPECT_EQ(engine.RowTicketText(2), "03-30-04-05-06-07+07");
    clip = Clip(engine);
    EXPECT_EQ(clip, "03-30-01-02-04-05+07\r\n03-30-01-02-06-07+07\r\n03-30-04-05-06-07+07\r\n");
}

// The 大乐透 line: five front numbers, the zone separator, two back numbers,
// with every separator choice of the settings.
TEST(DltTicketOutput, LinesUseTheChosenSeparators) {
    const Ticket ticket = MakeTicket<DltShape>({1, 2, 3, 34, 35}, {6, 12});
    struct Case {
        Separators separators;
        const char* line;
    } const cases[] = {
        {{0, 0}, "01 02 03 34 35|06 12"}, {{1, 1}, "01,02,03,34,35:06,12"}, {{2, 2}, "01-02-03-34-35+06-12"},
        {{0, 3}, "01 02 03 34 35 06 12"}, {{9, 9}, "01 02 03 34 35|06 12"},  // an index outside the table: the default
    };
    // The table also covers the choice in which both separators are a space, where nothing but
    // position tells the zones apart.
    for (const Case& c : cases) {
        EXPECT_EQ(FormatDltTicket(ticket, c.separators), c.line);
        char buffer[kFormattedTicketMax];
        // Seven two-digit numbers and six separators make 20 characters under every choice, so the
        // result is the same for each case.
        EXPECT_EQ(FormatDltTicketTo(ticket, c.separators, buffer), kFormattedTicketMax);
    }
    // Starts with a character of its own to show that the lines are appended and the earlier text
    // is kept.
    std::string text = "x";
    const Ticket tickets[] = {ticket, MakeTicket<DltShape>({5, 9, 17, 22, 30}, {1, 2})};
    AppendDltTicketLines(tickets, {1, 2}, text);
    EXPECT_EQ(text, "x01,02,03,34,35+06,12\r\n05,09,17,22,30+01,02\r\n");
}

TEST_F(OutputTest, ExportWritesTheShownListToANewFile) {
    ScreeningEngine engine(1);
    // Six out of seven reds with one blue give 7 tickets, which is the 7 lines of 22 bytes
    // expected below.
    SelectRedRange(engine, 1, 7);
    SelectBlues(engine, {16});
    engine.SetSeparators({1, 1});
    engine.ExpandButton();
    const auto out = engine.ExportTickets(dir_, kNoon);
    const fs::path expected = dir_ / "20240305070809.txt";
    EXPECT_EQ(out.writtenFile, expected);
    EXPECT_EQ(out.status, std::string(texts::kExported) + expected.string());
    const std::string lines = Clip(engine);
    // The file and the clipboard must agree byte for byte, including the line end after the last
    // ticket.
    EXPECT_EQ(Read(expected), lines);
    EXPECT_EQ(lines.substr(0, 22), "01,02,03,04,05,06:16\r\n");
    EXPECT_EQ(lines.size(), 7u * 22u);

    // The same second again: a second file beside the first.
    const auto again = engine.ExportTickets(dir_, kNoon);
    EXPECT_EQ(again.writtenFile, dir_ / "20240305070809-2.txt");
    // Read again after the second export: the first file must not have been overwritten or
    // extended.
    EXPECT_EQ(Read(expected), lines);
}

TEST_F(OutputTest, ExportKeepsTheLastExpansionAfterTheSelectionChanged) {
    ScreeningEngine engine(1);
    SelectRedRange(engine, 1, 7);
    engine.BlueClick(1);
    engine.ExpandButton();
    engine.RedLeftClick(8);  // 28 combinations now, but nothing expanded again
    // The count follows the selection at once, 28 ways to take 6 of 8 reds, while the list still
    // holds the 7 tickets expanded before. Export works from the list.
    EXPECT_EQ(engine.expandedCount(), 28);
    const auto out = engine.ExportTickets(dir_, kNoon);
    const std::string text = Read(out.writtenFile);
    // Each ticket line ends in one line feed, so counting them counts the exported tickets.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 7);
}

TEST_F(OutputTest, ExportWithNothingShownSaysSoAndWritesNothing) {
    ScreeningEngine engine(1);
    const auto out = engine.ExportTickets(dir_, kNoon);
    EXPECT_EQ(out.status, std::string(texts::kNothingToExport));
    EXPECT_TRUE(out.writtenFile.empty());
    EXPECT_TRUE(fs::is_empty(dir_));
    // Copying an empty list succeeds with an empty text and the usual status, unlike the export,
    // which reports that there is nothing to write.
    EXPECT_EQ(Clip(engine, std::string(texts::kCopiedToClipboard)), "");
}

// The clipboard text of a list of many blocks is built off the window's thread:
// block by block, counted in tickets, and it stops when cancelled or refused.
TEST_F(OutputTest, ClipboardTextComesInBlocksAndStopsWhenCancelled) {
    ScreeningEngine engine(1);
    SelectRedRange(engine, 1, 14);  // 3003 combinations
    SelectBlues(engine, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    engine.ExpandButton();
    const auto tickets = engine.shownTickets();
    ASSERT_EQ(tickets.size(), 3003u * 16u);  // more than one block of 65,536 tickets
    std::string whole;
    // The text built in one go is the reference for the text gathered through the sink.
    AppendTicketLines(tickets, engine.separators(), whole);

    // Atomic because these two may be shared with another thread: cancel is read by the running
    // copy, done is written by it.
    std::atomic<bool> cancel{false};
    std::atomic<std::int64_t> done{0};
    int blocks = 0;
    std::string text;
    const auto copy = engine.CopyTicketsToClipboard(
        [&](std::string_view block) {
            ++blocks;
            text += block;
            return true;
        },
        RunControl{&cancel, &done, 0});
    EXPECT_TRUE(copy.ok);
    // 3,003 red combinations times 16 blues are 48,048 tickets, and they reach the sink in a
    // single call.
    EXPECT_EQ(blocks, 1);
    EXPECT_EQ(text, whole);
    // Progress is counted in tickets, not in blocks or bytes.
    EXPECT_EQ(done.load(), static_cast<std::int64_t>(tickets.size()));

    // Cancelled after the first block: no status, nothing more asked of the sink.
    std::vector<Ticket> many;
    // Three copies, 144,144 tickets, make the list long enough to need a further block after the
    // first; otherwise the cancel would have nothing left to stop.
    for (int i = 0; i < 3; ++i) many.insert(many.end(), tickets.begin(), tickets.end());
    blocks = 0;
    EXPECT_FALSE(StreamTicketLines(
        many, engine.separators(),
        [&](std::string_view) {
            ++blocks;
            // The sink cancels but still returns true, so the false result can come only from the
            // cancel flag and not from a refusal.
            cancel = true;
            return true;
        },
        RunControl{&cancel, &done, 0}));
    EXPECT_EQ(blocks, 1);
    cancel = false;
    // A sink that refuses stops the copy, which then has no status.
    const auto refused = engine.CopyTicketsToClipboard([](std::string_view) { return false; });
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.outcome.status.has_value());
}

TEST_F(OutputTest, ExportIntoAMissingFolderFailsWithTheReason) {
    ScreeningEngine engine(1);
    SelectRedRange(engine, 1, 7);
    engine.BlueClick(1);
    engine.ExpandButton();
    // The folder is never created by the test, and the check further down makes sure that the
    // failed export did not create it either.
    const fs::path missing = dir_ / "nowhere";
    const auto out = engine.ExportTickets(missing, kNoon);
    // The status names the reason and the full path of the file that could not be made, not just
    // the folder.
    EXPECT_EQ(out.status,
              std::string(texts::kCreateFileFailed) + "文件不存在：" + (missing / "20240305070809.txt").string());
    EXPECT_TRUE(out.writtenFile.empty());
    EXPECT_FALSE(fs::exists(missing));
    // Saving a scheme fails in the same way, with its own form of file name in the path.
    EXPECT_EQ(engine.SaveScheme(missing, kNoon).status,
              std::string(texts::kCreateFileFailed) + "文件不存在：" + (missing / "20240305-070809.sch").string());
}

TEST_F(OutputTest, SchemeTextOfAFreshPage) {
    ScreeningEngine engine(1);
    SelectReds(engine, {1, 2});
    BankReds(engine, {3});
    engine.BlueClick(16);
    const auto out = engine.SaveScheme(dir_, kNoon);
    EXPECT_EQ(out.writtenFile, dir_ / "20240305-070809.sch");
    EXPECT_EQ(out.status, std::string(texts::kSchemeSaved) + out.writtenFile.string());
    // One number for each ball in order: 0 unselected, 1 selected, 2 banker, each followed by two
    // spaces. Three values here and 30 zeros below make the 33 reds.
    std::string line1 = "1  1  2  ";
    for (int i = 3; i < 33; ++i) line1 += "0  ";
    std::string line2;
    // Fifteen zeros come before the one selected blue, number 16.
    for (int i = 0; i < 15; ++i) line2 += "0  ";
    line2 += "1  ";
    // The third line holds expansion mode, guarantee, the two water positions and reduction mode.
    // It has no line end after it, and the two spaces after the last value belong to the format.
    EXPECT_EQ(Read(out.writtenFile), line1 + "\r\n" + line2 + "\r\n" + "0  0  0  0  0  ");
}

TEST_F(OutputTest, SchemeRoundTripRestoresSelectionAndModes) {
    ScreeningEngine saved(1);
    BankReds(saved, {5, 21});
    SelectReds(saved, {1, 8, 9, 14, 30, 33});
    SelectBlues(saved, {2, 11});
    // The three modes are set before saving and compared one by one after loading into a second
    // engine, so a value lost or put in the wrong place shows up.
    saved.SetExpansionMode(ExpansionMode::Sequential);
    saved.SetGuarantee(WheelGuarantee::Hit5Keep4);
    saved.SetReductionMode(ReductionMode::WithBankers);
    const fs::path file = saved.SaveScheme(dir_, kNoon).writtenFile;

    ScreeningEngine loaded(2);
    const auto out = loaded.LoadScheme(file);
    EXPECT_EQ(out.status, texts::kSchemeLoaded);
    // A message box belongs to the format error only; a successful load reports through the
    // status.
    EXPECT_FALSE(out.messageBox);
    EXPECT_TRUE(out.redBallsChanged && out.blueBallsChanged && out.modeControlsChanged);
    EXPECT_EQ(loaded.redStates(), saved.redStates());
    EXPECT_EQ(loaded.blueStates(), saved.blueStates());
    EXPECT_EQ(loaded.expansionMode(), ExpansionMode::Sequential);
    EXPECT_EQ(loaded.guarantee(), WheelGuarantee::Hit5Keep4);
    EXPECT_EQ(loaded.reductionMode(), ReductionMode::WithBankers);
    // Two bankers leave 4 of 6 reds to choose, 15 ways, times 2 blues: both engines must come to
    // 30.
    EXPECT_EQ(loaded.expandedCount(), saved.expandedCount());
    EXPECT_EQ(test::ToVector(loaded.lists().reduction.tickets()), test::ToVector(saved.lists().reduction.tickets()));
    EXPECT_EQ(out.countLabel, texts::CountLabel(saved.expandedCount()));
    // Bankers count as chosen reds here: 2 bankers and 6 selected.
    EXPECT_EQ(out.redCountPosition, 8);
    EXPECT_EQ(out.blueCountPosition, 2);
}

TEST_F(OutputTest, SchemeWaterChoiceDoesNotSurviveACountableLoad) {
    const fs::path file = dir_ / "water.sch";
    // The third and fourth values of the last line are the water positions. 20 and 21 are accepted
    // when read, but with seven reds and a blue the load ends with both positions at 0.
    WriteBytes(file, "1  1  1  1  1  1  1\r\n1\r\n0  0  20  21  0  ");
    ScreeningEngine engine(1);
    const auto out = engine.LoadScheme(file);
    EXPECT_EQ(out.water1Position, 0);
    EXPECT_EQ(out.water2Position, 0);
    EXPECT_EQ(engine.waterPosition(WaterBox::First), 0);
}

TEST_F(OutputTest, SchemeFileLargerThanAnySchemeIsNotRead) {
    const fs::path file = dir_ / "huge.sch";
    // Valid lines followed by padding: only the size tells it is no scheme.
    WriteBytes(file, "1  1  1  1  1  1  1\r\n1\r\n0  0  0  0  0  " + std::string(kMaxSchemeFileBytes, ' '));
    ScreeningEngine engine(1);
    ::testing::internal::CaptureStdout();
    const auto out = engine.LoadScheme(file);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.status, "文件过大：" + file.string());
    // The reason is also printed to standard output, which is why the output is captured around
    // the load.
    EXPECT_NE(printed.find("文件过大：" + file.string()), std::string::npos);
    // The file would select red 1, so its unselected state shows that none of the content was
    // applied.
    EXPECT_EQ(engine.redState(1), BallState::Unselected);
}

TEST_F(OutputTest, SchemeThatIsNoRegularFileIsNotOpened) {
    // A FIFO would block the window for ever; /dev/zero never ends.
    const fs::path fifo = dir_ / "fifo.sch";
    // The assertion stops the test if the FIFO cannot be made; the loop would otherwise try a path
    // that does not exist and get a different message.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const fs::path& file : {fifo, fs::path("/dev/zero")}) {
        ScreeningEngine engine(1);
        ::testing::internal::CaptureStdout();
        const auto out = engine.LoadScheme(file);
        ::testing::internal::GetCapturedStdout();
        // The kind of file has to be found out before opening it, because opening a FIFO for
        // reading waits until a writer appears.
        EXPECT_EQ(out.status, "不是普通文件：" + file.string());
        EXPECT_EQ(engine.redState(1), BallState::Unselected);
    }
}

TEST_F(OutputTest, SchemeShortLinesAndSkippedEmptyLines) {
    const fs::path file = dir_ / "short.sch";
    // Empty lines are passed over, a bare line feed ends a line as well, balls absent from a short
    // line count as unselected, and the two numbers after the fifth setting are ignored.
    WriteBytes(file, "\r\n1  1  1\r\n\r\n0  1\n2  0  0  0  0  9  9");
    ScreeningEngine engine(1);
    // Selected beforehand to show that a short line clears the balls it does not mention: after
    // the load only reds 1 to 3 may remain.
    SelectRedRange(engine, 20, 30);
    engine.LoadScheme(file);
    for (int r = 1; r <= 33; ++r)
        EXPECT_EQ(engine.redState(r), r <= 3 ? BallState::Selected : BallState::Unselected) << r;
    EXPECT_EQ(engine.blueState(2), BallState::Selected);
    EXPECT_EQ(engine.selection().blueCount, 1);
    // The first setting is 2, which stands for the Random mode.
    EXPECT_EQ(engine.expansionMode(), ExpansionMode::Random);
}

TEST_F(OutputTest, SchemeWithABadValueChangesNothing) {
    struct Case {
        const char* name;
        std::string text;
    };
    std::string reds;
    // Every red is valid except the tenth, so one bad value in the middle of a line must be enough
    // to refuse the file.
    for (int r = 1; r <= 33; ++r) reds += r == 10 ? "3  " : "1  ";
    // Most entries break one rule in an otherwise acceptable text; short setting lines are
    // allowed, so they are not the cause of the refusal. The binary entry passes its length
    // because it contains zero bytes, at which a plain C string would end.
    const Case cases[] = {
        {"red 10 is 3", reds + "\r\n1\r\n0  0  0  0  0  "},
        {"negative red", "-1\r\n1\r\n0"},
        {"blue 2", "1  1  1  1  1  1\r\n2\r\n0"},
        {"guarantee 5", "1  1  1  1  1  1\r\n1\r\n0  5"},
        {"expansion mode 3", "1  1  1  1  1  1\r\n1\r\n3"},
        {"water 34", "1  1  1  1  1  1\r\n1\r\n0  0  34"},
        {"reduction mode 2", "1  1  1  1  1  1\r\n1\r\n0  0  0  0  2"},
        {"seven bankers", "2  2  2  2  2  2  2  1\r\n1\r\n0"},
        {"empty file", ""},
        {"only line ends", "\r\n\r\n\n"},
        {"binary", std::string("\x7f"
                               "ELF\x02\x01\x01\0\0\0",
                               10)},
        {"text that is no scheme", "hello world\r\n"},
    };
    for (const auto& c : cases) {
        const fs::path file = dir_ / "bad.sch";
        // Opening the stream truncates the file, so nothing of the longer text of an earlier case
        // remains.
        WriteBytes(file, c.text);
        ScreeningEngine engine(1);
        // Gives the engine a state worth keeping, so a load that clears or half applies the file
        // is noticed.
        SelectReds(engine, {4, 5});
        const auto before = engine.redStates();
        const auto out = engine.LoadScheme(file);
        // The format error goes to the message box while the status stays at the loading text.
        EXPECT_EQ(out.messageBox, texts::kSchemeFormatError) << c.name;
        EXPECT_EQ(out.status, texts::kSchemeLoading) << c.name;
        EXPECT_FALSE(out.redBallsChanged);
        EXPECT_EQ(engine.redStates(), before) << c.name;
        EXPECT_EQ(engine.selection().blueCount, 0);
    }
}

TEST_F(OutputTest, SchemeInTheAnsiCodePageLoadsTheSameWay) {
    std::string gbNote;
    ASSERT_TRUE(Utf8ToGb18030("\n复式方案", gbNote));
    // Without this check a note that happened to be valid UTF-8 would let the test pass without
    // trying the other encoding.
    ASSERT_FALSE(IsStrictUtf8(gbNote));
    const fs::path file = dir_ / "ansi.sch";
    // The note stands after the three scheme lines, so it has to be decoded without harm and then
    // ignored.
    WriteBytes(file, "0  2  1\r\n0  0  1\r\n1  1  0  0  1  \r\n" + gbNote);
    ScreeningEngine engine(1);
    EXPECT_EQ(engine.LoadScheme(file).status, texts::kSchemeLoaded);
    EXPECT_EQ(engine.redState(2), BallState::Banker);
    EXPECT_EQ(engine.redState(3), BallState::Selected);
    EXPECT_EQ(engine.blueState(3), BallState::Selected);
    EXPECT_EQ(engine.reductionMode(), ReductionMode::WithBankers);
}

TEST_F(OutputTest, MissingSchemeFileReportsTheSystemError) {
    ScreeningEngine engine(1);
    SelectReds(engine, {4});
    ::testing::internal::CaptureStdout();
    const auto out = engine.LoadScheme(dir_ / "absent.sch");
    const std::string printed = ::testing::internal::GetCapturedStdout();
    // Asserted, not expected, because the lines below dereference the optional status.
    ASSERT_TRUE(out.status);
    // The wording comes from the system and may differ, so only its presence is checked, and then
    // its reuse in the printed line.
    EXPECT_FALSE(out.status->empty());
    EXPECT_EQ(printed, std::string(texts::kFileOpenFailedDiagnostic) + *out.status + "\n");
    EXPECT_EQ(engine.redState(4), BallState::Selected);
}

TEST(SchemeFormat, ParseOfFormatIsIdentity) {
    SchemeData scheme;
    // First and last red and the last blue are set, as a shift by one in writing or reading would
    // show at the ends. Index 0 is number 1, index 32 number 33.
    scheme.reds[0] = BallState::Banker;
    scheme.reds[32] = BallState::Selected;
    scheme.blues[15] = BallState::Selected;
    scheme.expansionMode = 2;
    scheme.guarantee = 1;
    // 33 is the highest water position that loads; 34 is among the refused values above.
    scheme.water1 = 33;
    scheme.water2 = 7;
    scheme.reductionMode = 1;
    SchemeData read;
    ASSERT_TRUE(ParseScheme(FormatScheme(scheme), read));
    EXPECT_EQ(read, scheme);
}

TEST(SchemeFormat, SixBankersLoadAndASeventhIsRefused) {
    SchemeData read;
    // Six values of 2 with a 0 between them, so it is the bankers that are counted and not their
    // positions; the sixth sits at index 6.
    ASSERT_TRUE(ParseScheme("2  2  0  2  2  2  2  1\r\n1\r\n0", read));
    EXPECT_EQ(read.reds[6], BallState::Banker);
    const SchemeData before = read;
    // The eleventh value is the seventh banker and comes after six valid ones, so the refusal
    // arises late in the line.
    EXPECT_FALSE(ParseScheme("2  2  0  2  2  2  2  1  0  0  2\r\n1\r\n0", read));
    // A failed parse must leave the caller's scheme as it was, not filled up to the point of the
    // error.
    EXPECT_EQ(read, before);
}

TEST(FileNames, TimeStamps) {
    // The two stems differ only in the dash between date and time.
    EXPECT_EQ(ExportFileStem(kNoon), "20240305070809");
    EXPECT_EQ(SchemeFileStem(kNoon), "20240305-070809");
}

}  // namespace
}  // namespace mirelk
