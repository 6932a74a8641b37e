// Merging imported draws into the history, and the CSV export read back.
#include <gtest/gtest.h>

#include "core/draw_import.h"
#include "core/encoding.h"
#include "core/history_csv.h"
#include "core/history_merge.h"
#include "history_test_util.h"

using namespace mirelk;

namespace {
// Whole is checked here so that a slip in a test's own text shows at once, not later as an odd
// count. It is EXPECT because ASSERT returns without a value, which a function with a result
// cannot do.
DrawHistory HistoryOf(std::string_view text) {
    DrawHistory history;
    EXPECT_TRUE(history.LoadText(text).Whole());
    return history;
}

// Draws take the same path as an imported file: the bytes are decoded, then the text is read
// together with the name of its encoding. A row that cannot be read fails the check, as the tests
// count on each row being a draw.
std::vector<ImportedDraw> DrawsOf(std::string_view text) {
    const ImportText decoded = DecodeImportBytes(text);
    DrawImport read = ReadDrawImport(decoded.text, decoded.encoding);
    EXPECT_TRUE(read.unreadable.empty());
    // The draws are a member of a local object, and returning a member copies it unless it is
    // moved.
    return std::move(read.draws);
}

// The entries are in issue order with gaps at 2003001 and 2003004, one to be filled at the front
// and one in the middle. The second entry has other separators, which shows whether its text
// survives a merge.
const char* const kBase =
    "2003002:04 09 19 20 21 26|12\r\n"
    "2003003:01-07-10-23-28-32+16\r\n"
    "2003005:05 06 07 08 09 10|01\r\n";
// 2003001 and 2003004 are new, 2003003 the same (reds in another order),
// 2003005 a conflict.
const char* const kFile =
    "2003005 05 06 07 08 09 11 01\n"
    "2003004 12 13 14 15 16 17 02\n"
    "2003003 32 28 23 10 07 01 16\n"
    "2003001 10 11 12 13 26 28 11\n";
}  // namespace

TEST(HistoryMerge, NewAddedSameSkippedConflictKeptOrderedByIssue) {
    // With false the history keeps its own numbers in a conflict. The file lists its issues from
    // last to first, so the order checked at the end is the merge's work.
    const HistoryMerge merge = MergeImportedDraws(HistoryOf(kBase), DrawsOf(kFile), false);
    EXPECT_EQ(merge.added, 2);
    // Sameness goes by the numbers and not by the text: "32 28 23 10 07 01 16" is the same draw as
    // "01-07-10-23-28-32+16".
    EXPECT_EQ(merge.same, 1);
    ASSERT_EQ(merge.conflicts.size(), 1u);
    EXPECT_EQ(merge.conflicts[0].issue, "2003005");
    // Both sides are given in the history's form, so they can be set side by side. Here they
    // differ only in the last red, 10 against 11.
    EXPECT_EQ(merge.conflicts[0].ours, "05 06 07 08 09 10|01");
    EXPECT_EQ(merge.conflicts[0].theirs, "05 06 07 08 09 11|01");
    // The line is the one in the imported file, counted from 1, where 2003005 comes first.
    EXPECT_EQ(merge.conflicts[0].line, 1u);
    EXPECT_TRUE(merge.Changes());
    // The history's own entries keep their text; the new ones are in the history's form.
    EXPECT_EQ(merge.history.ToText(),
              "2003001:10 11 12 13 26 28|11\r\n"
              "2003002:04 09 19 20 21 26|12\r\n"
              "2003003:01-07-10-23-28-32+16\r\n"
              "2003004:12 13 14 15 16 17|02\r\n"
              "2003005:05 06 07 08 09 10|01\r\n");
}

TEST(HistoryMerge, TakingTheFilesNumbersReplacesOnlyTheConflicts) {
    const HistoryMerge merge = MergeImportedDraws(HistoryOf(kBase), DrawsOf(kFile), true);
    // The conflict is still reported although it is settled in the file's favour, so a caller can
    // tell what was replaced.
    ASSERT_EQ(merge.conflicts.size(), 1u);
    // Three entries and two new ones make five: a replaced draw takes the place of the old one and
    // adds no entry.
    EXPECT_EQ(merge.history.Count(), 5);
    EXPECT_EQ(merge.history.NumbersText(4), "05 06 07 08 09 11|01");
    // 2003003 is in the file too, but as the same draw, so taking the file's numbers does not
    // rewrite its text.
    EXPECT_EQ(merge.history.NumbersText(2), "01-07-10-23-28-32+16");
}

TEST(HistoryMerge, NothingNewChangesNothing) {
    // True is the stronger case here: even when the file's numbers win, a draw that is the same
    // counts as no change.
    const HistoryMerge merge = MergeImportedDraws(HistoryOf(kBase), DrawsOf("2003002 04 09 19 20 21 26 12\n"), true);
    EXPECT_EQ(merge.same, 1);
    EXPECT_FALSE(merge.Changes());
    EXPECT_EQ(merge.history.ToText(), HistoryOf(kBase).ToText());
}

// The merged history is of the game of the history merged into: a 大乐透
// history stays one, and saves and reloads as such.
TEST(HistoryMerge, TheMergedHistoryKeepsItsGame) {
    DrawHistory base(Dlt);
    ASSERT_TRUE(base.LoadText("07001:22 24 29 31 35|04 11\r\n07002:15 22 31 34 35|05 12\r\n").ok);
    // Nothing is imported, so the game can come only from the history merged into. A result built
    // as a plain DrawHistory would be a 双色球 one.
    const HistoryMerge merge = MergeImportedDraws(base, {}, false);
    // The addresses are compared: the merged history must refer to the shared Dlt description, not
    // to an equal copy.
    EXPECT_EQ(&merge.history.Game(), &Dlt);
    EXPECT_EQ(merge.history.ToText(), base.ToText());
    DrawHistory again(Dlt);
    EXPECT_TRUE(again.LoadText(merge.history.ToText()).ok);
}

TEST(HistoryMerge, IssuesOrderByValueAndOtherTextsFollow) {
    // Compared as text, "2003001" would come before "999"; by value 999 is the smaller.
    EXPECT_TRUE(IssueBefore("999", "2003001"));
    EXPECT_TRUE(IssueBefore("2003001", "2003002"));
    // A leading zero does not change the value, so neither of the two is before the other, and
    // both directions are checked.
    EXPECT_FALSE(IssueBefore("2003001", "02003001"));
    EXPECT_FALSE(IssueBefore("02003001", "2003001"));
    EXPECT_TRUE(IssueBefore("2026133", "试验"));
    EXPECT_FALSE(IssueBefore("试验", "2003001"));
    // Texts that are not numbers follow the numbers but are not put in alphabetical order among
    // themselves.
    EXPECT_FALSE(IssueBefore("a", "b"));
}

TEST(HistoryCsv, ExportIsSpreadsheetCsvAndReadsBackAsTheHistory) {
    const std::string real = mirelk::testing::RealHistoryText();
    const DrawHistory history = HistoryOf(real);
    ASSERT_EQ(history.Count(), 3530);
    const std::string csv = HistoryCsv(history);
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    // The mark takes three bytes, so the header starts at byte 3. The search stops at the line
    // feed, which leaves the carriage return at the end of the piece.
    EXPECT_EQ(csv.substr(3, csv.find('\n') - 3), std::string(kHistoryCsvHeader) + "\r");
    EXPECT_NE(csv.find("\r\n2003001,10,11,12,13,26,28,11\r\n"), std::string::npos);
    EXPECT_EQ(csv.substr(csv.size() - 2), "\r\n");

    const ImportText decoded = DecodeImportBytes(csv);
    const DrawImport read = ReadDrawImport(decoded.text, decoded.encoding);
    EXPECT_EQ(DescribeLayout(read.layout), "UTF-8（带BOM），逗号分隔，中文表头，无日期，红球分6格，蓝球在最后");
    EXPECT_TRUE(read.unreadable.empty());
    const HistoryMerge merge = MergeImportedDraws(DrawHistory{}, read.draws, false);
    EXPECT_EQ(merge.added, 3530);
    // This holds to the byte only if each draw returns in the history's own form and the merge
    // keeps the order of the issues.
    EXPECT_EQ(merge.history.ToText(), real);
}

TEST(HistoryCsv, EntriesThatBreakTheLineRuleHaveNoRowAndOddIssuesAreQuoted) {
    DrawHistory history;
    history.Append("2003001", "10 11 12 13 26 28|11");
    // Append keeps this entry although three numbers are no draw. The export has no columns to put
    // it in, so it is left out and counted in skipped.
    history.Append("2003002", "10 11 12");
    history.Append("a,\"b\"", "01 02 03 04 05 06|07");
    int skipped = 0;
    const std::string csv = HistoryCsv(history, &skipped);
    EXPECT_EQ(skipped, 1);
    // An issue with a comma or a quote is put in quotes and its inner quotes are doubled: a,"b" is
    // written as "a,""b""".
    EXPECT_EQ(csv, std::string("\xEF\xBB\xBF") + kHistoryCsvHeader +
                       "\r\n2003001,10,11,12,13,26,28,11\r\n\"a,\"\"b\"\"\",01,02,03,04,05,06,07\r\n");
}

TEST(HistoryCsv, AnIssueThatIsNotUtf8ReadsBackWithEveryOtherDraw) {
    // An issue a Chinese Windows program wrote in GB18030 ("第2003002期").
    std::string gb;
    ASSERT_TRUE(Utf8ToGb18030("第2003002期", gb));
    // The GB18030 bytes go into the history as they are, and HistoryOf checks that such an issue
    // does not make its line malformed.
    const DrawHistory history = HistoryOf("2003001:10 11 12 13 26 28|11\r\n" + gb +
                                          ":04 09 19 20 21 26|12\r\n2003003:01 07 10 23 28 32|16\r\n");
    ASSERT_EQ(history.Count(), 3);
    // The export is the UTF-8 its mark says, the issue as the text it is.
    const std::string csv = HistoryCsv(history);
    EXPECT_TRUE(IsStrictUtf8(csv));
    EXPECT_NE(csv.find("\r\n第2003002期,04,09,19,20,21,26,12\r\n"), std::string::npos);
    const ImportText decoded = DecodeImportBytes(csv);
    EXPECT_EQ(decoded.encoding, "UTF-8（带BOM）");
    const DrawImport read = ReadDrawImport(decoded.text, decoded.encoding);
    EXPECT_TRUE(read.unreadable.empty());
    ASSERT_EQ(read.draws.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(read.draws[static_cast<std::size_t>(i)].ticket, history.NumbersAt(i));
    // The export keeps the issue's full text, "第2003002期", but the import takes only the number
    // out of it.
    EXPECT_EQ(read.draws[1].issue, "2003002");

    // An export written before, its issue bytes as they were: the mark is
    // believed, the header kept, and only the row that is not UTF-8 is refused.
    const std::string old = std::string("\xEF\xBB\xBF") + kHistoryCsvHeader +
                            "\r\n2003001,10,11,12,13,26,28,11\r\n\xFF" + gb +
                            ",04,09,19,20,21,26,12\r\n2003003,01,07,10,23,28,32,16\r\n";
    // The byte FF occurs neither in UTF-8 nor in GB18030, so the row it begins cannot be read in
    // either.
    const ImportText oldText = DecodeImportBytes(old);
    EXPECT_EQ(oldText.encoding, "UTF-8（带BOM）");
    const DrawImport oldRead = ReadDrawImport(oldText.text, oldText.encoding);
    EXPECT_EQ(oldRead.layout.header, HeaderLanguage::Chinese);
    ASSERT_EQ(oldRead.unreadable.size(), 1u);
    EXPECT_EQ(oldRead.unreadable[0].line, 3u);
    EXPECT_EQ(oldRead.unreadable[0].refusal, ImportRefusal::IssueNotNumber);
    // The row is not UTF-8 in the file, but the text kept for showing it must be.
    EXPECT_TRUE(IsStrictUtf8(oldRead.unreadable[0].text));
    ASSERT_EQ(oldRead.draws.size(), 2u);
    EXPECT_EQ(oldRead.draws[1].issue, "2003003");
}

TEST(HistoryCsv, AnIssueTheImportWouldSplitIsWrittenSoItsRowStaysWhole) {
    // "、" is a comma to the import (typed with an input method), a line break
    // ends a row wherever it stands: either would make another draw of the rest.
    const DrawHistory history = HistoryOf(
        "2003001:10 11 12 13 26 28|11\r\n2、0031:10 11 12 20 21 26|01\r\n20\r03:01 07 10 23 28 32|16\r\n"
        "2003002:04 09 19 20 21 26|12\r\n");
    // A lone carriage return does not end a line of the history, so "20\r03" is one issue and the
    // text has four entries.
    ASSERT_EQ(history.Count(), 4);
    const std::string csv = HistoryCsv(history);
    // The "、" is written as a comma inside quotes and the carriage return as a space, so each
    // entry stays on one row with its eight fields.
    EXPECT_NE(csv.find("\r\n\"2,0031\",10,11,12,20,21,26,01\r\n20 03,01,"), std::string::npos) << csv;
    const ImportText decoded = DecodeImportBytes(csv);
    const DrawImport read = ReadDrawImport(decoded.text, decoded.encoding);
    // Neither "2,0031" nor "20 03" is a number, so both rows are refused whole instead of giving a
    // draw with shifted numbers.
    ASSERT_EQ(read.unreadable.size(), 2u);
    EXPECT_EQ(read.unreadable[0].line, 3u);
    EXPECT_EQ(read.unreadable[1].line, 4u);
    ASSERT_EQ(read.draws.size(), 2u);
    EXPECT_EQ(read.draws[1].issue, "2003002");
    EXPECT_EQ(read.draws[1].line, 5u);
}
