#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/history.h"
#include "core/text.h"
#include "history_test_util.h"

using namespace mirelk;
using mirelk::testing::ScratchDir;

TEST(HistoryFile, LineCases) {
    const struct {
        const char* name;
        std::string content;
        int loaded;
        int malformedLine;  // 0: no format message
    } cases[] = {
        {"empty file", "", 0, 0},
        {"CR LF", "1:01 07 12 23 29 33|05\r\n2:02 03 04 05 06 07|16\r\n", 2, 0},
        {"LF only", "1:01 07 12 23 29 33|05\n2:02 03 04 05 06 07|16\n", 2, 0},
        {"CR CR LF", "1:01 07 12 23 29 33|05\r\r\n2:02 03 04 05 06 07|16\r\r\n", 2, 0},
        {"last line without line end", "1:01 07 12 23 29 33|05\r\n2:02 03 04 05 06 07|16", 2, 0},
        {"blank line in the middle", "1:01 07 12 23 29 33|05\r\n\r\n3:02 03 04 05 06 07|16\r\n", 1, 2},
        {"leading colons of the numbers skipped", "101::01 07 12 23 29 33 05\r\n", 1, 0},
        {"second colon ends the numbers", "101:01:07:12:23:29:33:05\r\n", 0, 1},
        {"no colon", "101 01 07 12 23 29 33 05\r\n", 0, 1},
        {"colons only", ":::\r\n", 0, 1},
        {"red 34", "1:01 07 12 23 29 33|05\r\n2:01 07 12 23 29 34|05\r\n", 1, 2},
        {"blue 17", "1:01 07 12 23 29 33|17\r\n", 0, 1},
        {"repeated red", "1:01 01 12 23 29 33|05\r\n", 0, 1},
    };
    for (const auto& c : cases) {
        DrawHistory history;
        const auto report = history.LoadText(c.content);
        EXPECT_TRUE(report.ok) << c.name;
        EXPECT_EQ(history.Count(), c.loaded) << c.name;
        EXPECT_EQ(report.malformedLine, c.malformedLine) << c.name;
        EXPECT_EQ(report.messageBox, c.malformedLine ? kHistoryFormatError : "") << c.name;
    }
}

TEST(HistoryFile, EntriesKeepTheirTexts) {
    DrawHistory history;
    history.LoadText("101::01-07-12-23-29-33-05\r\r\n102:02 03 04 05 06 07|16");
    ASSERT_EQ(history.Count(), 2);
    EXPECT_EQ(history.IssueText(0), "101");
    EXPECT_EQ(history.NumbersText(0), "01-07-12-23-29-33-05");
    EXPECT_EQ(history.NumbersAt(0), (Ticket{{1, 7, 12, 23, 29, 33}, 5}));
    EXPECT_EQ(history.IssueText(1), "102");
    EXPECT_EQ(history.FindIssue("102"), 1);
    EXPECT_EQ(history.FindIssue("103"), -1);
}

TEST(HistoryFile, ByteOrderMarkIsNoPartOfTheFirstIssue) {
    // Editors save UTF-8 with a byte order mark; the first draw must still be
    // found by its issue, and the mark is not written back.
    ScratchDir dir;
    dir.Write(kHistoryFileName,
              "\xEF\xBB\xBF"
              "2024001:01 02 03 04 05 06|07\r\n2024002:05 09 13 20 27 33|16\r\n");
    DrawHistory history;
    const auto report = history.Load(dir.path());
    EXPECT_EQ(report.malformedLine, 0);
    ASSERT_EQ(history.Count(), 2);
    EXPECT_EQ(history.IssueText(0), "2024001");
    EXPECT_EQ(history.FindIssue("2024001"), 0);
    EXPECT_EQ(history.ToText().substr(0, 8), "2024001:");

    // Marks repeated at the start all go: one left would begin the first issue
    // and be lost (with its draw) in a save and load.
    history.LoadText(
        "\xEF\xBB\xBF\xEF\xBB\xBF"
        "2024001:01 02 03 04 05 06|07");
    ASSERT_EQ(history.Count(), 1);
    EXPECT_EQ(history.IssueText(0), "2024001");

    // After leading colons the first issue drops the UTF-16 marks too: saved at
    // the start of the file, they would make the next load read it as UTF-16.
    for (const std::string mark : {"\xFE\xFF", "\xFF\xFE", "\xFE\xFF\xEF\xBB\xBF"}) {
        EXPECT_EQ(history.LoadText(":" + mark + "2024001:01 02 03 04 05 06|07\r\n").malformedLine, 0);
        ASSERT_EQ(history.Count(), 1);
        EXPECT_EQ(history.IssueText(0), "2024001");
        DrawHistory reloaded;
        EXPECT_EQ(reloaded.LoadText(history.ToText()).malformedLine, 0);
        EXPECT_EQ(reloaded.IssueText(0), "2024001");
    }

    // Only leading marks: one inside the text is no line rule's business here.
    EXPECT_EQ(history
                  .LoadText("2024001:01 02 03 04 05 06|07\r\n\xEF\xBB\xBF"
                            "2:01 02 03 04 05 06|07")
                  .malformedLine,
              0);
    EXPECT_EQ(history.IssueText(1),
              "\xEF\xBB\xBF"
              "2");
}

// A history saved by a Windows editor as "Unicode" (UTF-16 of either byte order).
TEST(HistoryFile, Utf16FileLoadsAsItsText) {
    const std::string text = "2024001:01 02 03 04 05 06|07\r\n2024002:05 09 13 20 27 33|16\r\n";
    for (bool little : {true, false}) {
        std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
        for (char c : text) bytes += little ? std::string{c, '\0'} : std::string{'\0', c};
        ScratchDir dir;
        dir.Write(kHistoryFileName, bytes);
        DrawHistory history;
        const auto report = history.Load(dir.path());
        EXPECT_TRUE(report.ok);
        EXPECT_EQ(report.malformedLine, 0) << little;
        ASSERT_EQ(history.Count(), 2) << little;
        EXPECT_EQ(history.FindIssue("2024002"), 1);
        EXPECT_EQ(history.NumbersAt(1), (Ticket{{5, 9, 13, 20, 27, 33}, 16}));
        EXPECT_EQ(history.ToText(), text);  // saved back as single-byte text
    }
}

TEST(HistoryFile, FileLargerThanTheLimitIsNotRead) {
    ScratchDir dir;
    DrawHistory history;
    history.LoadText("1:01 02 03 04 05 06|07");
    // A sparse file: its size says enough, nothing is read.
    const auto big = dir.Write(kHistoryFileName, "");
    std::filesystem::resize_file(big, kMaxHistoryFileBytes + 1);
    auto report = history.Load(dir.path());
    EXPECT_FALSE(report.ok);
    EXPECT_FALSE(report.Whole());
    EXPECT_EQ(report.fileError, EFBIG);
    EXPECT_EQ(report.statusText, "文件过大：" + big.string());
    EXPECT_EQ(history.Count(), 1);  // the store is kept, as for any unreadable file

    // A device that never ends is refused without reading it.
    report = history.LoadFile("/dev/zero");
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.fileError, kNotRegularFileError);
    EXPECT_EQ(history.Count(), 1);
}

TEST(HistoryFile, SeventyMegabyteFileIsRead) {
    // 2.3 million draws take about 70 MB: a legitimate history, which the old
    // 64 MiB limit refused unread. A sparse file of that size is opened and read
    // (its malformed first line then stops the load).
    ScratchDir dir;
    const auto big = dir.Write(kHistoryFileName, "broken\n");
    std::filesystem::resize_file(big, 70'000'000);
    DrawHistory history;
    const auto report = history.Load(dir.path());
    EXPECT_TRUE(report.ok) << report.statusText;
    EXPECT_EQ(report.malformedLine, 1);
    EXPECT_FALSE(report.Whole());
}

TEST(HistoryFile, WholeTellsAFullLoadFromAFailedOrPartialOne) {
    // A FIFO as "his.xml" (it would block a plain open for ever), a directory,
    // a malformed line, and the whole file: only the last may be saved over the
    // file without losing draws.
    ScratchDir fifoDir, folderDir, partialDir, wholeDir;
    ASSERT_EQ(::mkfifo((fifoDir.path() / kHistoryFileName).c_str(), 0600), 0);
    std::filesystem::create_directory(folderDir.path() / kHistoryFileName);
    partialDir.Write(kHistoryFileName, "1:01 02 03 04 05 06|07\r\nbroken\r\n3:01 02 03 04 05 06|07\r\n");
    wholeDir.Write(kHistoryFileName, "1:01 02 03 04 05 06|07\r\n2:01 02 03 04 05 06|08\r\n");
    const struct {
        const char* name;
        const ScratchDir& dir;
        bool ok;
        int fileError;
        int count;  // from a store that held 5 draws
        bool whole;
    } cases[] = {
        {"FIFO", fifoDir, false, kNotRegularFileError, 5, false},
        {"directory", folderDir, false, EISDIR, 5, false},
        {"malformed line", partialDir, true, 0, 1, false},
        {"whole file", wholeDir, true, 0, 2, true},
    };
    for (const auto& c : cases) {
        DrawHistory history;
        for (int i = 0; i < 5; ++i) history.Append(std::to_string(i), "01 02 03 04 05 06|07");
        const auto report = history.Load(c.dir.path());
        EXPECT_EQ(report.ok, c.ok) << c.name;
        EXPECT_EQ(report.fileError, c.fileError) << c.name;
        EXPECT_EQ(history.Count(), c.count) << c.name;
        EXPECT_EQ(report.Whole(), c.whole) << c.name;
    }
}

TEST(HistoryFile, RealHistoryLoadsAndSavesBackByteForByte) {
    ScratchDir dir;
    const std::string original = mirelk::testing::RealHistoryText();
    dir.Write(kHistoryFileName, original);
    DrawHistory history;
    const auto report = history.Load(dir.path());
    EXPECT_TRUE(report.ok);
    EXPECT_EQ(report.malformedLine, 0);
    ASSERT_EQ(history.Count(), 3530);
    EXPECT_EQ(history.IssueText(0), "2003001");
    EXPECT_EQ(history.IssueText(3529), "2026133");
    EXPECT_EQ(history.NumbersText(3529), "07 10 11 14 21 26|13");

    std::filesystem::remove(dir.path() / kHistoryFileName);
    EXPECT_TRUE(history.Save(dir.path()).ok);
    EXPECT_EQ(dir.Read(kHistoryFileName), original);
}

TEST(HistoryFile, MissingFileKeepsTheStoreAndReportsTheError) {
    ScratchDir dir;
    DrawHistory history;
    history.Append("1", "01 02 03 04 05 06|07");
    const auto report = history.Load(dir.path());
    EXPECT_FALSE(report.ok);
    EXPECT_FALSE(report.statusText.empty());
    EXPECT_EQ(report.diagnostic, std::string(kOpenFailedDiagnostic) + report.statusText);
    EXPECT_EQ(history.Count(), 1);
}

TEST(HistoryFile, FailedSaveLeavesTheOldFileUntouched) {
    ScratchDir dir;
    const std::filesystem::path blocked = dir.path() / "no-such-folder";
    DrawHistory history;
    history.Append("1", "01 02 03 04 05 06|07");
    const auto report = history.Save(blocked);
    EXPECT_FALSE(report.ok);
    EXPECT_FALSE(report.diagnostic.empty());

    // A read-only directory: the old file stays and no temporary file is left.
    dir.Write(kHistoryFileName, "old\r\n");
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool canStillWrite = ::access(dir.path().c_str(), W_OK) == 0;  // true when running as root
    const auto readOnly = history.Save(dir.path());
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    if (!canStillWrite) {
        EXPECT_FALSE(readOnly.ok);
        EXPECT_EQ(dir.Read(kHistoryFileName), "old\r\n");
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// A deleted draw put back where it was gives the store, and the file, it had.
TEST(HistoryStore, InsertPutsADeletedDrawBack) {
    DrawHistory history;
    history.Append("1", "01 02 03 04 05 06|07");
    history.Append("2", "０１，０２,03,04,05,07+08");
    history.Append("3", "01 02 03 04 05 08|09");
    const std::string before = history.ToText();
    for (int row = 0; row < 3; ++row) {
        const std::string issue = history.IssueText(row);
        const std::string numbers = history.NumbersText(row);
        history.Remove(row);
        history.Insert(row, issue, numbers);
        EXPECT_EQ(history.ToText(), before) << row;
    }
    history.Insert(4, "x", "01 02 03 04 05 06|07");   // past the end + 1: nothing happens
    history.Insert(-1, "x", "01 02 03 04 05 06|07");  // before the start: nothing happens
    EXPECT_EQ(history.ToText(), before);
    history.Insert(3, "4", "０１ 02 03 04 05 10|11");  // at the end: kept in ASCII as Append keeps it
    EXPECT_EQ(history.NumbersText(3), "01 02 03 04 05 10|11");
}

TEST(HistoryStore, AppendRemoveAndSaveReadBack) {
    ScratchDir dir;
    DrawHistory history;
    history.Append("1", "01 02 03 04 05 06|07");
    history.Append("2", "01,02,03,04,05,07+08\r\n");  // line breaks never reach the store
    history.Append("3", "01 02 03 04 05 08|09");
    history.Remove(1);
    history.Remove(7);  // outside the store: nothing happens
    ASSERT_EQ(history.Count(), 2);
    EXPECT_EQ(history.IssueText(1), "3");

    // A colon typed between the numbers would end the numbers text on reading.
    history.Append("4", "01:02:03:04:05:09:10");
    ASSERT_TRUE(history.Save(dir.path()).ok);
    DrawHistory reread;
    const auto report = reread.Load(dir.path());
    EXPECT_EQ(report.malformedLine, 0);
    ASSERT_EQ(reread.Count(), 3);
    EXPECT_EQ(reread.NumbersAt(2), (Ticket{{1, 2, 3, 4, 5, 9}, 10}));
}

// Regular draws are kept packed, everything else as text: either way each entry
// gives back exactly the texts it was read or added with, and the file it saves
// is the file it was read from.
TEST(HistoryStore, EveryEntryKeepsItsExactTexts) {
    const struct {
        const char* issue;
        const char* numbers;  // as in the file or as typed
        const char* kept;     // as the store gives it back
    } cases[] = {
        {"2003001", "10 11 12 13 26 28|11", "10 11 12 13 26 28|11"},
        {"0001", "01-02-03-04-05-06-07", "01-02-03-04-05-06-07"},        // leading zeros of the issue
        {"4294967295", "33,32,31,30,29,28+16", "33,32,31,30,29,28+16"},  // the largest packed issue, reds unsorted
        {"4294967296", "01 02 03 04 05 06|07", "01 02 03 04 05 06|07"},  // one more: kept as text
        {"12345678901", "01 02 03 04 05 06|07", "01 02 03 04 05 06|07"},
        {"0", "01|02|03|04|05|06|07", "01|02|03|04|05|06|07"},
        {"2024a", "01 02 03 04 05 06|07", "01 02 03 04 05 06|07"},
        {" 12", "01 02 03 04 05 06|07", "01 02 03 04 05 06|07"},
        {"7", "1 2 3 4 5 6 7", "1 2 3 4 5 6 7"},
        {"8", "01 02 03 04 05 06|07 and more", "01 02 03 04 05 06|07 and more"},
        {"9", "01  02 03 04 05 06|7", "01  02 03 04 05 06|7"},
        {"10", "０１ 02 03 04 05 06|07", "01 02 03 04 05 06|07"},  // typed with an input method
        {"11", "01 02 03 04 05 06 07", "01 02 03 04 05 06 07"},
        {"013", "01 02 03 04 05 06|08", "01 02 03 04 05 06|08"},
        {"13", "01 02 03 04 05 06|09", "01 02 03 04 05 06|09"},
    };
    std::string file;
    DrawHistory added;
    for (const auto& c : cases) {
        file += std::string(c.issue) + ":" + c.numbers + "\r\n";
        added.Append(c.issue, c.numbers);
    }
    DrawHistory read;
    ASSERT_EQ(read.LoadText(file).malformedLine, 0);
    std::string written;
    for (const auto& c : cases) written += std::string(c.issue) + ":" + c.kept + "\r\n";
    for (const DrawHistory* history : {&read, &added}) {
        ASSERT_EQ(history->Count(), static_cast<int>(std::size(cases)));
        for (int i = 0; i < history->Count(); ++i) {
            const auto& c = cases[i];
            EXPECT_EQ(history->IssueText(i), c.issue) << i;
            EXPECT_EQ(history->NumbersText(i), c.kept) << i;
            EXPECT_EQ(history->DrawAt(i), ParseTicketLine(c.kept)) << i;
            EXPECT_EQ(history->NumbersAt(i), ParseSevenNumbers(c.kept)) << i;
            EXPECT_EQ(history->FindIssue(c.issue), i) << i;
        }
        EXPECT_EQ(history->ToText(), written);
        EXPECT_EQ(history->FindIssue("1"), -1);  // "0001" is another issue
        EXPECT_EQ(history->FindIssue("2024"), -1);
    }
    DrawHistory reread;
    reread.LoadText(read.ToText());
    EXPECT_EQ(reread.ToText(), written);
    // Read or added, the same texts make the same store.
    EXPECT_TRUE(read.SameEntries(added));
    EXPECT_TRUE(added.SameEntries(read));
}

// Any entry that differs in either text, or stands elsewhere, makes two stores differ.
TEST(HistoryStore, SameEntriesTellsEveryDifference) {
    const auto make = [](std::vector<std::pair<std::string, std::string>> entries) {
        DrawHistory history;
        for (auto& [issue, numbers] : entries) history.Append(issue, numbers);
        return history;
    };
    const DrawHistory base = make({{"2024001", "01 02 03 04 05 06|07"}, {"x1", "1 2 3 4 5 6 7"}});
    const struct {
        const char* name;
        DrawHistory other;
        bool same;
    } cases[] = {
        {"equal", make({{"2024001", "01 02 03 04 05 06|07"}, {"x1", "1 2 3 4 5 6 7"}}), true},
        {"packed issue", make({{"2024002", "01 02 03 04 05 06|07"}, {"x1", "1 2 3 4 5 6 7"}}), false},
        {"issue with a leading zero", make({{"02024001", "01 02 03 04 05 06|07"}, {"x1", "1 2 3 4 5 6 7"}}), false},
        {"packed numbers", make({{"2024001", "01 02 03 04 05 06|08"}, {"x1", "1 2 3 4 5 6 7"}}), false},
        {"separator", make({{"2024001", "01 02 03 04 05 06+07"}, {"x1", "1 2 3 4 5 6 7"}}), false},
        {"text issue", make({{"2024001", "01 02 03 04 05 06|07"}, {"x2", "1 2 3 4 5 6 7"}}), false},
        {"text numbers", make({{"2024001", "01 02 03 04 05 06|07"}, {"x1", "1 2 3 4 5 6 8"}}), false},
        {"order", make({{"x1", "1 2 3 4 5 6 7"}, {"2024001", "01 02 03 04 05 06|07"}}), false},
        {"one fewer", make({{"2024001", "01 02 03 04 05 06|07"}}), false},
        {"empty", DrawHistory{}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base.SameEntries(c.other), c.same) << c.name;
        EXPECT_EQ(c.other.SameEntries(base), c.same) << c.name;
    }
}

// Inserting and removing regular draws and entries kept as text, in any order,
// leaves the store as a plain list of the texts would be.
TEST(HistoryStore, InsertAndRemoveAgreeWithAPlainList) {
    using Texts = std::pair<std::string, std::string>;
    const Texts regular1{"2003001", "01 02 03 04 05 06|07"}, regular2{"2003002", "10 11 12 13 26 28|11"};
    const Texts text1{"x1", "01 02 03 04 05 06|07"}, text2{"3", "1,2,3,4,5,6,7"}, text3{"2003001", "1 2 3 4 5 6 8"};
    const struct {
        bool insert;
        int at;
        Texts draw;  // inserted
    } steps[] = {
        {true, 0, regular1}, {true, 0, text1}, {true, 2, text2},  {true, 1, regular2}, {true, 4, text3},
        {true, 2, text1},    {false, 0, {}},   {false, 1, {}},    {true, 0, text2},    {false, 3, {}},
        {false, 9, {}},      {true, 9, text1}, {true, -1, text1}, {false, 4, {}},      {true, 4, regular1},
        {false, 0, {}},      {false, 0, {}},   {true, 1, text3},  {false, 2, {}},      {false, 0, {}},
    };
    DrawHistory history;
    std::vector<Texts> expected;
    for (const auto& step : steps) {
        if (step.insert) {
            history.Insert(step.at, step.draw.first, step.draw.second);
            if (step.at >= 0 && step.at <= static_cast<int>(expected.size()))
                expected.insert(expected.begin() + step.at, step.draw);
        } else {
            history.Remove(step.at);
            if (step.at >= 0 && step.at < static_cast<int>(expected.size())) expected.erase(expected.begin() + step.at);
        }
        ASSERT_EQ(history.Count(), static_cast<int>(expected.size()));
        std::string text;
        for (int i = 0; i < history.Count(); ++i) {
            EXPECT_EQ(history.IssueText(i), expected[i].first) << i;
            EXPECT_EQ(history.NumbersText(i), expected[i].second) << i;
            text += expected[i].first + ":" + expected[i].second + "\r\n";
        }
        EXPECT_EQ(history.ToText(), text);
        for (const Texts& draw : {regular1, regular2, text1, text2, text3}) {
            int last = -1;
            for (int i = 0; i < static_cast<int>(expected.size()); ++i)
                if (expected[i].first == draw.first) last = i;
            EXPECT_EQ(history.FindIssue(draw.first), last) << draw.first;
        }
    }
}

namespace {
// A history text of several megabytes: the real draws again and again, with
// entries kept as text among them, so that lines straddle the blocks a file is
// read in.
std::string LongHistoryText() {
    const std::string real = mirelk::testing::RealHistoryText();
    std::string text = "\xEF\xBB\xBF";
    for (int copy = 0; text.size() < (std::size_t{5} << 19); ++copy) {
        text += real;
        text += std::to_string(copy) + "x:1 2 3 4 5 6 7\r\n";
    }
    return text;
}
}  // namespace

// A file read a block at a time gives what its whole text gives: the same
// draws, the same malformed line, the same saved file.
TEST(HistoryFile, LongFileReadInBlocksGivesWhatItsTextGives) {
    const std::string text = LongHistoryText();
    std::string malformed = text;
    // A malformed line well past the first block.
    const std::size_t cut = malformed.find('\n', std::size_t{3} << 19) + 1;
    malformed.insert(cut, "2099001:01 02 03 04 05 06|17\r\n");
    std::string utf16 = "\xFF\xFE";
    for (char c : text.substr(3)) utf16 += std::string{c, '\0'};
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {{"UTF-8 with a mark", text}, {"malformed line", malformed}, {"UTF-16", utf16}};
    for (const auto& c : cases) {
        ScratchDir dir;
        dir.Write(kHistoryFileName, c.bytes);
        DrawHistory fromFile, fromText;
        const HistoryFileReport fileReport = fromFile.Load(dir.path());
        const HistoryFileReport textReport = fromText.LoadText(c.bytes);
        EXPECT_TRUE(fileReport.ok) << c.name;
        EXPECT_EQ(fileReport.malformedLine, textReport.malformedLine) << c.name;
        EXPECT_EQ(fromFile.Count(), fromText.Count()) << c.name;
        EXPECT_GT(fromFile.Count(), 50'000) << c.name;
        EXPECT_EQ(fromFile.ToText(), fromText.ToText()) << c.name;
        EXPECT_TRUE(fromFile.SameEntries(fromText)) << c.name;
        const HistoryFileCount counted = CountHistoryFile(dir.path() / kHistoryFileName);
        EXPECT_EQ(counted.draws, fromFile.Count()) << c.name;
        EXPECT_EQ(counted.report.malformedLine, fileReport.malformedLine) << c.name;
    }
    // The whole file comes back byte for byte, but for its mark, saved too,
    // which writes it a piece at a time.
    DrawHistory history;
    history.LoadText(text);
    EXPECT_EQ(history.ToText(), text.substr(3));
    ScratchDir saved;
    ASSERT_TRUE(history.Save(saved.path()).ok);
    EXPECT_EQ(saved.Read(kHistoryFileName), text.substr(3));
    EXPECT_GT(history.Count(), 1 << 16);   // more lines than a piece holds
    EXPECT_GT(cut, std::size_t{1} << 20);  // past the first block a file is read in
}

// Counting a file's draws (a download being checked) reports what a load would,
// without touching any store.
TEST(HistoryFile, CountingAFileReportsWhatALoadWould) {
    ScratchDir dir;
    const auto whole = dir.Write("whole", "1:01 02 03 04 05 06|07\r\n2:01 02 03 04 05 06|08");
    const auto partial = dir.Write("partial", "1:01 02 03 04 05 06|07\r\n2:x\r\n3:01 02 03 04 05 06|08\r\n");
    const auto empty = dir.Write("empty", "");
    std::filesystem::create_directory(dir.path() / "folder");
    const struct {
        const char* name;
        std::filesystem::path file;
        int draws;
        int malformedLine;
        int fileError;
    } cases[] = {
        {"whole", whole, 2, 0, 0},
        {"partial", partial, 1, 2, 0},
        {"empty", empty, 0, 0, 0},
        {"missing", dir.path() / "missing", 0, 0, ENOENT},
        {"folder", dir.path() / "folder", 0, 0, EISDIR},
        {"device", "/dev/zero", 0, 0, kNotRegularFileError},
    };
    for (const auto& c : cases) {
        const HistoryFileCount counted = CountHistoryFile(c.file);
        DrawHistory loaded;
        const HistoryFileReport report = loaded.LoadFile(c.file);
        EXPECT_EQ(counted.draws, c.draws) << c.name;
        EXPECT_EQ(counted.draws, loaded.Count()) << c.name;
        EXPECT_EQ(counted.report.malformedLine, c.malformedLine) << c.name;
        EXPECT_EQ(counted.report.fileError, c.fileError) << c.name;
        EXPECT_EQ(counted.report.ok, report.ok) << c.name;
        EXPECT_EQ(counted.report.statusText, report.statusText) << c.name;
        EXPECT_EQ(counted.report.Whole(), report.Whole()) << c.name;
    }
}
