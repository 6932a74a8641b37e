// The 大乐透 history: its line rule, its file "dlt.xml", the bundled history,
// and files of the other game refused whole.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/draw_entry.h"
#include "core/history.h"
#include "core/history_game.h"
#include "core/history_line.h"
#include "core/text_reader.h"
#include "history_test_util.h"

using namespace mirelk;
using mirelk::testing::ScratchDir;

namespace {
constexpr const char* kFirstLine = "07001:22 24 29 31 35|04 11\r\n";
}

// One table read three ways: as the second line of a 大乐透 file, by the
// add-a-draw check, and appended by hand (where the packed form must keep no
// draw the rule refuses). A good line is saved back as it was read.
TEST(DltHistory, LineRule) {
    // A Ticket has room for six numbers and one, so a 大乐透 draw puts its first back number in the
    // sixth place and its second in the last field: "02 09 16 26 35|06 11" is {2, 9, 16, 26, 35,
    // 6} with 11.
    const struct {
        const char* name;
        const char* issue;
        const char* numbers;
        std::optional<Ticket> draw;  // of the numbers; none: they break the rule
        // Kept apart from the numbers because three cases have good numbers under an issue of the
        // wrong form. Reading a file and the add-a-draw check refuse those, but appending by hand
        // still packs their numbers.
        bool issueKeepsForm = true;
    } cases[] = {
        {"published form", "26132", "02 09 16 26 35|06 11", Ticket{{2, 9, 16, 26, 35, 6}, 11}},
        {"highest numbers", "07002", "31 32 33 34 35+11 12", Ticket{{31, 32, 33, 34, 35, 11}, 12}},
        {"no zone mark", "07003", "1,2,3,4,5 6-7", Ticket{{1, 2, 3, 4, 5, 6}, 7}},
        {"separator runs", "07004", " 01  02,03 04 05 | 06 07 ", Ticket{{1, 2, 3, 4, 5, 6}, 7}},
        {"input method", "07005", "０１，０２，０３，０４，０５｜０６，０７", Ticket{{1, 2, 3, 4, 5, 6}, 7}},
        {"front 36", "07006", "01 02 03 04 36|06 07", std::nullopt},
        {"front 0", "07006", "00 02 03 04 05|06 07", std::nullopt},
        {"back 13", "07006", "01 02 03 04 05|06 13", std::nullopt},
        {"repeated front", "07006", "01 01 03 04 05|06 07", std::nullopt},
        {"repeated back", "07006", "01 02 03 04 05|06 06", std::nullopt},
        {"fronts not ascending", "07006", "02 01 03 04 05|06 07", std::nullopt},
        {"backs not ascending", "07006", "01 02 03 04 05|07 06", std::nullopt},
        {"six numbers", "07006", "01 02 03 04 05|06", std::nullopt},
        {"eight numbers", "07006", "01 02 03 04 05|06 07 08", std::nullopt},
        {"six fronts, one back", "07006", "01 02 03 04 05 06|07", std::nullopt},
        {"four fronts, three backs", "07006", "01 02 03 04|05 06 07", std::nullopt},
        {"two zone marks", "07006", "01 02 03 04 05|06|07", std::nullopt},
        {"unknown separator", "07006", "01;02;03;04;05|06;07", std::nullopt},
        {"seven-digit issue", "2007006", "01 02 03 04 05|06 07", Ticket{{1, 2, 3, 4, 5, 6}, 7}, false},
        {"four-digit issue", "7006", "01 02 03 04 05|06 07", Ticket{{1, 2, 3, 4, 5, 6}, 7}, false},
        {"issue not a number", "0700x", "01 02 03 04 05|06 07", Ticket{{1, 2, 3, 4, 5, 6}, 7}, false},
    };
    for (const auto& c : cases) {
        const bool good = c.draw.has_value() && c.issueKeepsForm;
        DrawHistory read(Dlt);
        const std::string text = kFirstLine + std::string(c.issue) + ":" + c.numbers + "\r\n";
        const HistoryFileReport report = read.LoadText(text);
        // A malformed line is not a failed load: ok stays true, the draw before it is kept, and
        // the fault is told by malformedLine and the message box.
        EXPECT_TRUE(report.ok) << c.name;
        EXPECT_EQ(read.Count(), good ? 2 : 1) << c.name;
        // Lines are counted from 1, which leaves 0 free to mean that no line was refused.
        EXPECT_EQ(report.malformedLine, good ? 0 : 2) << c.name;
        EXPECT_EQ(report.messageBox, good ? "" : kHistoryFormatError) << c.name;
        if (good) {
            EXPECT_EQ(read.DrawAt(1), c.draw) << c.name;
            // DrawAt gives an optional and NumbersAt a plain ticket. The expected draw can be
            // dereferenced here because a good case has one.
            EXPECT_EQ(read.NumbersAt(1), *c.draw) << c.name;
            // Kept as read; numbers typed with an input method in their ASCII form.
            if (IsAscii(c.numbers)) {
                // The whole text is compared, so runs of separators such as " 01  02,03 04 05 | 06
                // 07 " must come back untouched. The full-width case is left out, since its
                // characters are not saved as they were typed.
                EXPECT_EQ(read.ToText(), text) << c.name;
            }
        }

        // An issue of the wrong form gives the same answer as wrong numbers: "7006" with good
        // numbers is BadNumbers too.
        EXPECT_EQ(CheckNewDraw(c.issue, c.numbers, Dlt), good ? NewDrawCheck::Accepted : NewDrawCheck::BadNumbers)
            << c.name;
        DrawHistory typed(Dlt);
        // Append takes the entry whatever the rule says, so there is an entry 0 even for "01 02 03
        // 04 36|06 07"; it just has no draw. The comparison is with c.draw and not with good,
        // because a bad issue does not cost the numbers their packed form.
        typed.Append(c.issue, c.numbers);
        EXPECT_EQ(typed.DrawAt(0), c.draw) << c.name;
        // The form is five digits: "2007006" is too long, "7006" too short, and "0700x" has the
        // length but not the digits.
        EXPECT_EQ(IssueKeepsForm(c.issue, Dlt), c.issueKeepsForm) << c.name;
    }
    // 双色球 keeps its own rule: any issue, seven numbers in any zone shape.
    EXPECT_EQ(CheckNewDraw("7006", "01 02 03 04 05 06|07"), NewDrawCheck::Accepted);
    EXPECT_EQ(CheckNewDraw("07006", "01 02 03 04 05|06 07", Ssq), NewDrawCheck::Accepted);
}

// The bundled history loads whole, every draw in the packed form, and saves
// back byte for byte as "dlt.xml".
TEST(DltHistory, BundledHistoryLoadsWholeAndSavesBackByteForByte) {
    const std::string original = mirelk::testing::RealDltHistoryText();
    ScratchDir dir;
    dir.Write("dlt.xml", original);
    DrawHistory history(Dlt);
    const HistoryFileReport report = history.Load(dir.path());
    EXPECT_TRUE(report.Whole());
    // The later checks use index 2949, the last of 2950 draws, so a short load has to stop the
    // test here.
    ASSERT_EQ(history.Count(), 2950);
    EXPECT_EQ(history.IssueText(0), "07001");
    EXPECT_EQ(history.DrawAt(0), (Ticket{{22, 24, 29, 31, 35, 4}, 11}));
    EXPECT_EQ(history.IssueText(2949), "26132");
    EXPECT_EQ(history.NumbersText(2949), "02 09 16 26 35|06 11");
    EXPECT_EQ(history.FindIssue("07001"), 0);
    // The count is made from the file by itself, without this history, and both must agree.
    EXPECT_EQ(CountHistoryFile(dir.path() / "dlt.xml", Dlt).draws, 2950);

    // Twelve bytes a draw: none is kept as text.
    DrawHistory packed(Dlt);
    // Room for exactly 2950 draws is asked for before the appends, as the check below is an exact
    // one: 2950 * 12 = 35400 bytes, with nothing on top for a draw held as text.
    packed.Reserve(2950);
    for (int i = 0; i < history.Count(); ++i) packed.Append(history.IssueText(i), history.NumbersText(i));
    EXPECT_EQ(packed.HeldBytes(), std::size_t{2950} * 12);

    // The test wrote this file itself, so it must go before the save. Otherwise the comparison
    // would pass on the old bytes even if Save wrote nothing.
    std::filesystem::remove(dir.path() / "dlt.xml");
    ASSERT_TRUE(history.Save(dir.path()).ok);
    // The file name follows the game of the history: the save must land in "dlt.xml" and leave
    // nothing under kHistoryFileName.
    EXPECT_EQ(dir.Read("dlt.xml"), original);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / kHistoryFileName));
    // The proposal is one past the last issue, 26132.
    EXPECT_EQ(ProposedIssue(history), "26133");
}

// The issue and the numbers must agree before a game is named: seven digits with six and one
// numbers are 双色球, five digits with five and two are 大乐透. A mix of the two, such as a five-digit
// issue before 双色球 numbers, gives no game.
TEST(DltHistory, GameOfTheFirstDraw) {
    const std::string ssq = "2003001:10 11 12 13 26 28|11\r\n2003002:04 09 19 20 21 26|12\r\n";
    const std::string dlt = "07001:22 24 29 31 35|04 11\r\n07002:15 22 31 34 35|05 12\r\n";
    const struct {
        const char* name;
        std::string text;
        std::optional<GameId> game;
    } cases[] = {
        {"empty", "", std::nullopt},
        {"双色球", ssq, GameId::Ssq},
        {"大乐透", dlt, GameId::Dlt},
        {"大乐透 after a mark and a title",
         "\xEF\xBB\xBF"
         "开奖号码\r\n" +
             dlt,
         GameId::Dlt},
        {"大乐透 without zone mark, LF only", "07001:22 24 29 31 35 04 11\n", GameId::Dlt},
        {"a cut last line", dlt + "07003:03 04 18 23 3", GameId::Dlt},
        {"the first draw decides", ssq + dlt, GameId::Ssq},
        {"大乐透 after leading colons and marks",
         "\xEF\xBB\xBF::\xEF\xBB\xBF"
         "07001:22 24 29 31 35|04 11\r\n",
         GameId::Dlt},
        {"hand-made issues", "第一期:01 02 03 04 05 06|07\r\n1:01 02 03 04 05 06|07\r\n", std::nullopt},
        {"双色球 numbers, five-digit issue", "03001:10 11 12 13 26 28|11\r\n", std::nullopt},
        {"大乐透 numbers, seven-digit issue", "2007001:22 24 29 31 35|04 11\r\n", std::nullopt},
        {"draws past the lines looked at", std::string(16, '\n') + dlt, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(GameOfHistoryText(c.text), c.game) << c.name;
}

// A file of the other game changes nothing and says which game it looks like,
// however it is read; a 大乐透 file read as 双色球 would otherwise load in part.
TEST(DltHistory, FileOfTheOtherGameIsRefusedWhole) {
    ScratchDir dir;
    // The refusal has to come from the content and not from the file name: the same bytes are
    // given to LoadText further down, where there is no name to go by.
    const auto ssqFile = dir.Write("ssq", mirelk::testing::RealHistoryText());
    const auto dltFile = dir.Write("dlt", mirelk::testing::RealDltHistoryText());
    const struct {
        const GameDescription& store;
        std::filesystem::path file;
        GameId looksLike;
        const char* text;
    } cases[] = {
        {Dlt, ssqFile, GameId::Ssq, "看来是双色球的历史数据，不是大乐透的"},
        {Ssq, dltFile, GameId::Dlt, "看来是大乐透的历史数据，不是双色球的"},
    };
    for (const auto& c : cases) {
        DrawHistory history(c.store);
        // The history holds a draw of its own game before the load. With an empty one, a load that
        // cleared the history could not be told from one that left it alone.
        history.Append(c.store.id == GameId::Dlt ? "07001" : "2003001",
                       c.store.id == GameId::Dlt ? "01 02 03 04 05|06 07" : "01 02 03 04 05 06|07");
        const std::string before = history.ToText();
        const HistoryFileReport report = history.LoadFile(c.file);
        EXPECT_FALSE(report.ok) << c.text;
        EXPECT_FALSE(report.Whole()) << c.text;
        EXPECT_EQ(report.otherGame, c.looksLike) << c.text;
        // The file was opened and read without trouble, so there is no system error to report; the
        // refusal shows in ok and otherGame.
        EXPECT_EQ(report.fileError, 0) << c.text;
        // A load from a file adds a full-width colon and the path to the sentence. LoadText below
        // has no path, so its status text is the sentence alone.
        EXPECT_EQ(report.statusText, std::string(c.text) + "：" + c.file.string());
        EXPECT_EQ(report.diagnostic, kOpenFailedDiagnostic + report.statusText) << c.text;
        EXPECT_EQ(history.ToText(), before) << c.text;

        const HistoryFileReport fromText = history.LoadText(*ReadWholeFile(c.file));
        EXPECT_EQ(fromText.otherGame, c.looksLike) << c.text;
        EXPECT_EQ(fromText.statusText, c.text);
        EXPECT_EQ(history.ToText(), before) << c.text;

        // Counting refuses the file in the same words as loading, and gives 0 rather than the
        // number of lines that happen to fit.
        const HistoryFileCount counted = CountHistoryFile(c.file, c.store);
        EXPECT_EQ(counted.draws, 0) << c.text;
        EXPECT_EQ(counted.report.statusText, report.statusText) << c.text;
    }
}
