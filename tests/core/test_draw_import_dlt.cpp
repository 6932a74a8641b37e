// The import and export of 大乐透 draws: the layouts its players keep give the
// same draws, its real history imports whole as the bundled one, a table of
// the other game is refused rather than read in part, and the merge and the
// CSV export keep both zones apart.
#include <gtest/gtest.h>

#include <string>

#include "core/draw_import.h"
#include "core/encoding.h"
#include "core/fileio.h"
#include "core/history.h"
#include "core/history_csv.h"
#include "core/history_merge.h"

using namespace mirelk;

namespace {
DrawImport Import(std::string_view bytes, const GameDescription& game = Dlt) {
    ImportText text = DecodeImportBytes(bytes);
    return ReadDrawImport(text.text, text.encoding, {}, game);
}

std::string FirstRefusal(const DrawImport& read, const GameDescription& game = Dlt) {
    if (read.unreadable.empty()) return {};
    return std::to_string(read.unreadable.front().line) + ": " + ImportRefusalText(read.unreadable.front(), game);
}

std::string Gb18030(std::string_view utf8) {
    std::string out;
    EXPECT_TRUE(Utf8ToGb18030(utf8, out));
    return out;
}

std::string DataFile(const char* name) {
    const auto bytes = ReadWholeFile(std::string(MIRELK_TEST_DATA_DIR) + "/" + name);
    EXPECT_TRUE(bytes.has_value()) << name;
    return bytes.value_or(std::string{});
}

DrawHistory BundledDlt() {
    DrawHistory history(Dlt);
    EXPECT_TRUE(history.LoadFile(std::string(MIRELK_TEST_DATA_DIR) + "/dlt-his.xml").Whole());
    EXPECT_EQ(history.Count(), 2950);
    return history;
}

DrawHistory BundledSsq() {
    DrawHistory history;
    EXPECT_TRUE(history.LoadFile(std::string(MIRELK_TEST_DATA_DIR) + "/ssq-history.txt").Whole());
    return history;
}

// The draws merged into an empty 大乐透 history, as the history keeps them.
DrawHistory Merged(const DrawImport& read) { return MergeImportedDraws(DrawHistory(Dlt), read.draws, false).history; }

// The first three draws of the real history.
const char* const kIssues[] = {"07001", "07002", "07003"};
const char* const kLines[] = {"22 24 29 31 35|04 11", "15 22 31 34 35|05 12", "03 04 18 23 32|01 06"};
const std::uint32_t kDates[] = {20070530, 20070602, 20070604};
}  // namespace

TEST(DltImport, TheRealHistoryInItsTextFormImportsAsTheBundledHistory) {
    const DrawHistory bundled = BundledDlt();
    const std::string text = DataFile("dlt-history.txt");
    // As it is, and under a header that names its columns over spaces.
    for (const std::string& bytes : {text, "期号 开奖日期 前区 后区\n" + text}) {
        const DrawImport read = Import(bytes);
        EXPECT_TRUE(read.layout.recognised) << DescribeLayout(read.layout);
        EXPECT_TRUE(read.unreadable.empty()) << FirstRefusal(read);
        ASSERT_EQ(read.draws.size(), 2950u);
        for (const ImportedDraw& draw : read.draws) ASSERT_NE(draw.date, 0u) << draw.issue;
        EXPECT_EQ(read.draws.back().date, 20261118u);
        const DrawHistory merged = Merged(read);
        EXPECT_TRUE(merged.SameEntries(bundled));
        for (int i = 0; i < bundled.Count(); ++i) {
            ASSERT_EQ(merged.IssueText(i), bundled.IssueText(i));
            ASSERT_EQ(merged.NumbersText(i), bundled.NumbersText(i)) << bundled.IssueText(i);
        }
        // Into the bundled history it brings nothing new and nothing different.
        const HistoryMerge into = MergeImportedDraws(bundled, read.draws, false);
        EXPECT_EQ(into.same, 2950);
        EXPECT_FALSE(into.Changes());
    }
    EXPECT_EQ(DescribeLayout(Import(text).layout),
              "UTF-8，空格、加号分隔，无表头，日期在期号后，前区分5格，后区在最后");
}

TEST(DltImport, EveryLayoutPlayersKeepReadsTheSameDraws) {
    struct Case {
        const char* name;
        std::string bytes;
        bool dated;
    };
    const std::string csv =
        "期号,开奖日期,前区1,前区2,前区3,前区4,前区5,后区1,后区2\r\n"
        "07001,2007-05-30,22,24,29,31,35,04,11\r\n07002,2007-06-02,15,22,31,34,35,05,12\r\n"
        "07003,2007-06-04,03,04,18,23,32,01,06\r\n";
    const Case cases[] = {
        {"前区1..后区2 columns", csv, true},
        {"the same in GB18030", Gb18030(csv), true},
        {"前区 and 后区 each in one cell, tabs",
         "期号\t前区\t后区\n07001\t22 24 29 31 35\t04 11\n07002\t15 22 31 34 35\t05 12\n07003\t03 04 18 23 32\t01 06\n",
         false},
        {"红球 and 蓝球 each in one quoted cell",
         "期号,红球,蓝球\n07001,\"22 24 29 31 35\",\"04 11\"\n07002,\"15 22 31 34 35\",\"05 12\"\n"
         "07003,\"03 04 18 23 32\",\"01 06\"\n",
         false},
        {"红1..红5, 蓝1 and 蓝2, the backs first",
         "期号;蓝1;蓝2;红1;红2;红3;红4;红5\n07001;04;11;22;24;29;31;35\n07002;05;12;15;22;31;34;35\n"
         "07003;01;06;03;04;18;23;32\n",
         false},
        {"红球 and 蓝球 spread over spaces",
         "期号 开奖日期 红球 蓝球\n07001 2007-05-30 22 24 29 31 35 04 11\n07002 2007-06-02 15 22 31 34 35 05 12\n"
         "07003 2007-06-04 03 04 18 23 32 01 06\n",
         true},
        {"the draw in one cell",
         "开奖日期,期号,开奖号码\n2007-05-30,07001,22 24 29 31 35+04 11\n2007-06-02,07002,15 22 31 34 35+05 12\n"
         "2007-06-04,07003,03 04 18 23 32+01 06\n",
         true},
        {"the history's line form",
         "07001:22 24 29 31 35|04 11\r\n07002:15 22 31 34 35|05 12\r\n07003:03 04 18 23 32|01 06\r\n", false},
        {"the year in full, no header",
         "2007001 2007-05-30 22 24 29 31 35 + 04 11\n2007002 2007-06-02 15 22 31 34 35 + 05 12\n"
         "2007003 2007-06-04 03 04 18 23 32 + 01 06\n",
         true},
        {"the year written apart, issues with 第 and 期",
         "第2007-001期,22,24,29,31,35,04,11\n第2007-002期,15,22,31,34,35,05,12\n第2007-003期,03,04,18,23,32,01,06\n",
         false},
        {"a row number before the issue",
         "1,07001,2007-05-30,22,24,29,31,35,04,11\n2,07002,2007-06-02,15,22,31,34,35,05,12\n"
         "3,07003,2007-06-04,03,04,18,23,32,01,06\n",
         true},
        {"each zone in the order drawn",
         "07001 31 22 35 24 29 11 04\n07002 34 15 35 22 31 12 05\n07003 23 03 32 18 04 06 01\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawImport read = Import(c.bytes);
        EXPECT_TRUE(read.layout.recognised) << DescribeLayout(read.layout);
        EXPECT_TRUE(read.unreadable.empty()) << FirstRefusal(read);
        ASSERT_EQ(read.draws.size(), 3u);
        const DrawHistory merged = Merged(read);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(read.draws[static_cast<std::size_t>(i)].issue, kIssues[i]);
            EXPECT_EQ(read.draws[static_cast<std::size_t>(i)].date, c.dated ? kDates[i] : 0u);
            EXPECT_EQ(merged.NumbersText(i), kLines[i]);
        }
        EXPECT_TRUE(merged.DrawAt(0).has_value());
    }
    EXPECT_EQ(DescribeLayout(Import(cases[0].bytes).layout),
              "UTF-8，逗号分隔，中文表头，日期在期号后，前区分5格，后区在最后");
    EXPECT_EQ(DescribeLayout(Import(cases[4].bytes).layout),
              "UTF-8，分号分隔，中文表头，无日期，前区分5格，后区按表头");
    EXPECT_EQ(DescribeLayout(Import(cases[2].bytes).layout),
              "UTF-8，制表符分隔，中文表头，无日期，前区在一格，后区在最后");
}

TEST(DltImport, UnreadableRowsNameTheZonesAndTheIssueForm) {
    struct Bad {
        const char* row;
        const char* reason;
    };
    const Bad content[] = {
        {"07004 01 02 03 04 05 06", "前区有4个，应为5个"},
        {"07004 01 02 03 04 05 06 07 08", "前区有6个，应为5个"},
        {"07004 01 02 03 04 36 05 06", "前区36超出1至35"},
        {"07004 01 02 03 04 04 05 06", "前区4重复"},
        {"07004 01 02 03 04 05 06 13", "后区13超出1至12"},
        {"07004 01 02 03 04 05 06 06", "后区6重复"},
        {"1907004 01 02 03 04 05 06 07", "期号1907004不是大乐透的期号，应为5位（如07001）"},
        {"207004 01 02 03 04 05 06 07", "期号207004不是大乐透的期号，应为5位（如07001）"},
        // The backs belong to the issue as much as the fronts: one other back is another draw.
        {"07001 22 24 29 31 35 04 12", "期号07001与第1行相同，号码不同"},
        // The shape of a 双色球 line, or a mark among the fronts: the zones are not where they should be.
        {"07004:01 02 03 04 05 06|07", "「|」或「+」不在前区和后区之间"},
        {"07004 01 02 03 04 + 05 06 07", "「|」或「+」不在前区和后区之间"},
        {"07004,\"01 02 03 04 05 06+07\"", "「|」或「+」不在前区和后区之间"},
        {"07004 01 02 03 04 05|06|07", "「|」或「+」不在前区和后区之间"},
    };
    for (const Bad& b : content) {
        SCOPED_TRACE(b.row);
        const DrawImport read =
            Import(std::string("07001 22 24 29 31 35 04 11\n") + b.row + "\n07002 15 22 31 34 35 05 12\n");
        ASSERT_EQ(read.unreadable.size(), 1u);
        EXPECT_EQ(read.unreadable[0].line, 2u);
        EXPECT_EQ(ImportRefusalText(read.unreadable[0], Dlt), b.reason);
        EXPECT_EQ(read.draws.size(), 2u);
    }
    const Bad byHeader[] = {
        {"07004,01,02,03,04,05,06,", "后区有1个，应为2个"},
        {"07004,01,02,03,04,05,,", "缺少后区"},
        {"07004,01,02,03,04,05,06,06", "后区6重复"},
        {"07004,01,02,03,,05,06,07", "前区有4个，应为5个"},
    };
    for (const Bad& b : byHeader) {
        SCOPED_TRACE(b.row);
        const DrawImport read = Import("期号,前1,前2,前3,前4,前5,后1,后2\n07001,22,24,29,31,35,04,11\n" +
                                       std::string(b.row) + "\n07002,15,22,31,34,35,05,12\n");
        ASSERT_EQ(read.unreadable.size(), 1u);
        EXPECT_EQ(read.unreadable[0].line, 3u);
        EXPECT_EQ(ImportRefusalText(read.unreadable[0], Dlt), b.reason);
        EXPECT_EQ(read.draws.size(), 2u);
    }
    // The same numbers with the backs in another order are the same draw; a
    // front and a back swapped is another, though the seven numbers are the same.
    const DrawImport again = Import(
        "07001 22 24 29 31 35 04 11\n07001 35 31 29 24 22 11 04\n07002 01 02 03 04 05 06 07\n"
        "07002 01 02 03 04 06 05 07\n");
    EXPECT_EQ(again.repeatedSame, 1u);
    ASSERT_EQ(again.unreadable.size(), 1u);
    EXPECT_EQ(ImportRefusalText(again.unreadable[0], Dlt), "期号07002与第3行相同，号码不同");
}

namespace {
// The history as rows "ISSUE NN NN NN NN NN + NN NN" (大乐透) or
// "ISSUE NN NN NN NN NN NN + NN" (双色球), each issue written as `issue` makes it.
template <class IssueOf>
std::string Rows(const DrawHistory& history, IssueOf issue) {
    std::string rows;
    for (int i = 0; i < history.Count(); ++i) {
        std::string numbers = history.NumbersText(i);
        const std::size_t bar = numbers.find('|');
        numbers.replace(bar, 1, " + ");
        rows += issue(history.IssueText(i)) + " " + numbers + "\n";
    }
    return rows;
}
}  // namespace

TEST(DltImport, ATableOfTheOtherGameIsRefusedNotGuessed) {
    const DrawHistory dlt = BundledDlt();
    const DrawHistory ssq = BundledSsq();
    struct Case {
        const char* name;
        std::string bytes;
        const GameDescription& readAs;
        const GameDescription& looksLike;
    };
    const auto same = [](const std::string& issue) { return issue; };
    const auto yearInFull = [](const std::string& issue) { return "20" + issue; };
    const Case cases[] = {
        {"the 双色球 history file", DataFile("ssq-history.txt"), Dlt, Ssq},
        {"the 双色球 CSV export", HistoryCsv(ssq), Dlt, Ssq},
        {"双色球 rows with a plus", Rows(ssq, same), Dlt, Ssq},
        {"双色球 under 红球 and 蓝球", "期号,红球,蓝球\n" + Rows(ssq, same), Dlt, Ssq},
        {"the 大乐透 history file", DataFile("dlt-his.xml"), Ssq, Dlt},
        {"the 大乐透 text form", DataFile("dlt-history.txt"), Ssq, Dlt},
        {"the 大乐透 CSV export", HistoryCsv(dlt), Ssq, Dlt},
        // Seven-digit issues and rows of which most would pass for 双色球 draws.
        {"大乐透 rows with the year in full", Rows(dlt, yearInFull), Ssq, Dlt},
        {"大乐透 under 红球 and 蓝球, the year in full", "期号 红球 蓝球\n" + Rows(dlt, yearInFull), Ssq, Dlt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawImport read = Import(c.bytes, c.readAs);
        EXPECT_FALSE(read.layout.recognised);
        EXPECT_TRUE(read.draws.empty()) << read.draws.size() << " draws read, the first " << read.draws[0].issue;
        ASSERT_TRUE(read.layout.looksLike.has_value()) << DescribeLayout(read.layout);
        EXPECT_EQ(*read.layout.looksLike, c.looksLike.id);
        const std::string looks = "看来是" + std::string(c.looksLike.chineseName) + "的开奖号码，不是" +
                                  std::string(c.readAs.chineseName) + "的，未读取";
        EXPECT_NE(DescribeLayout(read.layout).find(looks), std::string::npos) << DescribeLayout(read.layout);
        // Each row of a draw says why it was not read.
        EXPECT_GE(read.unreadable.size(),
                  static_cast<std::size_t>(c.readAs.id == GameId::Dlt ? ssq.Count() : dlt.Count()));
        // Merged into a history of the game read as, nothing changes.
        const DrawHistory base(c.readAs);
        EXPECT_FALSE(MergeImportedDraws(base, read.draws, true).Changes());
    }
    // A header naming the game's own columns is honoured against rows that
    // would read as the other game's by content: each row says why it is no
    // 双色球 draw, as it always has.
    const DrawImport named =
        Import("期号,红1,红2,红3,红4,红5,红6,蓝\n07001,01,02,03,04,05,06,07\n07002,01,02,03,04,05,06,08\n", Ssq);
    EXPECT_TRUE(named.layout.recognised);
    EXPECT_FALSE(named.layout.looksLike.has_value());
    ASSERT_EQ(named.unreadable.size(), 2u);
    EXPECT_EQ(named.unreadable[0].refusal, ImportRefusal::TwoDigitYear);
    // Read as their own game, the same tables give every draw.
    EXPECT_EQ(Import(Rows(dlt, yearInFull)).draws.size(), 2950u);
    EXPECT_TRUE(Merged(Import(Rows(dlt, yearInFull))).SameEntries(dlt));
    EXPECT_EQ(Import(Rows(ssq, same), Ssq).draws.size(), static_cast<std::size_t>(ssq.Count()));
}

TEST(DltImport, TheMergeComparesBothZones) {
    DrawHistory base(Dlt);
    base.Append("07001", "01 02 03 04 05|06 07");
    base.Append("07002", "01 02 03 04 05|06 07");
    base.Append("07003", "01 02 03 04 05|06 07");
    const DrawImport read = Import(
        "07001 05 04 03 02 01 07 06\n"  // the same draw, each zone in another order
        "07002 01 02 03 04 06 05 07\n"  // a front and a back swapped
        "07003 01 02 03 04 05 06 08\n"  // the second back differs
        "07004 05 04 03 02 01 12 11\n");
    ASSERT_EQ(read.draws.size(), 4u) << FirstRefusal(read);
    const HistoryMerge merge = MergeImportedDraws(base, read.draws, true);
    EXPECT_EQ(merge.same, 1);
    EXPECT_EQ(merge.added, 1);
    ASSERT_EQ(merge.conflicts.size(), 2u);
    EXPECT_EQ(merge.conflicts[0].theirs, "01 02 03 04 06|05 07");
    EXPECT_EQ(merge.conflicts[1].theirs, "01 02 03 04 05|06 08");
    EXPECT_EQ(merge.history.Game().id, GameId::Dlt);
    ASSERT_EQ(merge.history.Count(), 4);
    EXPECT_EQ(merge.history.NumbersText(0), "01 02 03 04 05|06 07");
    EXPECT_EQ(merge.history.NumbersText(1), "01 02 03 04 06|05 07");
    EXPECT_EQ(merge.history.NumbersText(3), "01 02 03 04 05|11 12");
    for (int i = 0; i < merge.history.Count(); ++i) EXPECT_TRUE(merge.history.DrawAt(i).has_value()) << i;
}

TEST(DltImport, TheExportIsSpreadsheetCsvAndImportsBackToEveryDraw) {
    const DrawHistory history = BundledDlt();
    const std::string csv = HistoryCsv(history);
    EXPECT_EQ(csv.substr(0, csv.find('\n') + 1),
              "\xEF\xBB\xBF"
              "期号,前区1,前区2,前区3,前区4,前区5,后区1,后区2\r\n");
    const std::size_t second = csv.find('\n') + 1;
    EXPECT_EQ(csv.substr(second, csv.find('\n', second) + 1 - second), "07001,22,24,29,31,35,04,11\r\n");
    const DrawImport read = Import(csv);
    EXPECT_EQ(DescribeLayout(read.layout), "UTF-8（带BOM），逗号分隔，中文表头，无日期，前区分5格，后区在最后");
    EXPECT_TRUE(read.unreadable.empty()) << FirstRefusal(read);
    ASSERT_EQ(read.draws.size(), 2950u);
    EXPECT_TRUE(Merged(read).SameEntries(history));
    EXPECT_EQ(MergeImportedDraws(history, read.draws, false).same, 2950);
    // The 双色球 export keeps its header.
    EXPECT_EQ(HistoryCsv(DrawHistory{}), std::string("\xEF\xBB\xBF") + kHistoryCsvHeader + "\r\n");
}
