// mirelk-cli history import / export.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "cli_env.h"
#include "cli_run.h"
#include "core/fileio.h"
#include "support/scratch_dir.h"

using namespace mirelk::test;

namespace {

// Out of issue order, one row with five reds, one conflict with kBase.
const char* const kCsv =
    "期号,开奖日期,红1,红2,红3,红4,红5,红6,蓝\r\n"
    "2003003,2003-03-02,01,07,10,23,28,32,16\r\n"
    "2003004,2003-03-06,01,02,03,04,05,,06\r\n"
    "2003001,2003-02-23,10,11,12,13,26,28,11\r\n"
    "2003002,2003-02-27,04,09,19,20,21,26,13\r\n";
// Same issue and reds as the row in kCsv but blue 12 instead of 13, so an import of kCsv into it
// meets exactly one conflict.
const char* const kBase = "2003002:04 09 19 20 21 26|12\r\n";

}  // namespace

// Without --into the merged history goes to standard output and the report to standard error, so
// the two streams are checked apart.
TEST(CliHistory, ImportPrintsTheMergeInLineFormAndTellsWhatItCouldNotRead) {
    mirelk::testing::ScratchDir dir;
    const auto file = dir.Write("h.csv", kCsv);
    const CliRun run = Cli({"history", "import", file.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    // The rows come out by issue although kCsv lists 2003003 first, and 2003004 is left out
    // because one of its red cells is empty.
    EXPECT_EQ(run.out,
              "2003001:10 11 12 13 26 28|11\r\n"
              "2003002:04 09 19 20 21 26|13\r\n"
              "2003003:01 07 10 23 28 32|16\r\n");
    EXPECT_TRUE(Has(run.err, "格式：UTF-8，逗号分隔，中文表头，日期在期号后，红球分6格，蓝球在最后\n")) << run.err;
    EXPECT_TRUE(Has(run.err, "第3行：红球有5个，应为6个\n")) << run.err;
    EXPECT_TRUE(Has(run.err, "新增3期，相同0期，冲突0期，无法读取1行\n")) << run.err;
}

TEST(CliHistory, ImportIntoAHistoryKeepsOrTakesConflictsAndWritesTheFile) {
    mirelk::testing::ScratchDir dir;
    const auto file = dir.Write("h.csv", kCsv);
    const auto his = dir.Write("his.xml", kBase);

    // With --into the result goes to the file and standard output stays empty.
    CliRun run = Cli({"history", "import", file.string(), "--into", his.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(
        Has(run.err, "冲突：期号2003002（第5行）原为 04 09 19 20 21 26|12，文件为 04 09 19 20 21 26|13，保留原号码"))
        << run.err;
    // The four data rows split into two new draws (2003001 and 2003003), one conflict (2003002)
    // and one unreadable row (2003004).
    EXPECT_TRUE(Has(run.err, "新增2期，相同0期，冲突1期，无法读取1行")) << run.err;
    EXPECT_EQ(dir.Read("his.xml"),
              "2003001:10 11 12 13 26 28|11\r\n"
              "2003002:04 09 19 20 21 26|12\r\n"
              "2003003:01 07 10 23 28 32|16\r\n");

    // This run depends on the file the first one wrote: the two draws added there now count as the
    // same, and 2003002 still differs because its old blue was kept.
    run = Cli({"history", "import", file.string(), "--into", his.string(), "--take-theirs"});
    EXPECT_EQ(run.status, 0) << run.err;
    // A conflict is counted as one even when the file's numbers win.
    EXPECT_TRUE(Has(run.err, "新增0期，相同2期，冲突1期")) << run.err;
    EXPECT_TRUE(Has(dir.Read("his.xml"), "2003002:04 09 19 20 21 26|13\r\n"));

    // A history file that does not exist yet is made.
    run = Cli({"history", "import", file.string(), "--into", (dir.path() / "new.xml").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    // Three draws of 30 bytes each: 7 for the issue, a colon, 17 for six two-digit reds with their
    // spaces, a bar, 2 for the blue, and CR LF.
    EXPECT_EQ(dir.Read("new.xml").size(), 3u * 30u);
}

TEST(CliHistory, NothingIsWrittenWithoutAReadableDrawOrOverAHistoryThatDidNotLoad) {
    mirelk::testing::ScratchDir dir;
    // Each row fails for its own reason, blue 17 out of range and a two-digit year, so no draw is
    // left to import.
    const auto bad = dir.Write("bad.txt", "2003001 10 11 12 13 26 28 17\n03002 04 09 19 20 21 26 12\n");
    const auto his = dir.Write("his.xml", kBase);
    CliRun run = Cli({"history", "import", bad.string(), "--into", his.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(Has(run.err, "第1行：蓝球17超出1至16")) << run.err;
    EXPECT_TRUE(Has(run.err, "第2行：期号03002只有两位年份")) << run.err;
    EXPECT_TRUE(Has(run.err, "没有可导入的开奖数据")) << run.err;
    // The whole content is compared, so even a rewrite that changed only line ends would show.
    EXPECT_EQ(dir.Read("his.xml"), kBase);

    run = Cli({"history", "import", bad.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");

    // A history that stops at a malformed line would lose the draws after it.
    const auto good = dir.Write("good.txt", "2003005 01 02 03 04 05 06 07\n");
    const std::string broken = "2003001:10 11 12 13 26 28|11\r\nbroken\r\n2003003:01 07 10 23 28 32|16\r\n";
    const auto brokenHis = dir.Write("broken.xml", broken);
    // The imported file is readable here, so status 1 can come only from the history it should be
    // merged into.
    run = Cli({"history", "import", good.string(), "--into", brokenHis.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(dir.Read("broken.xml"), broken);

    // Not a regular file: refused before reading.
    run = Cli({"history", "import", dir.path().string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Has(run.err, "文件打开失败")) << run.err;
}

TEST(CliHistory, AFileWhoseLayoutIsNotRecognisedChangesNothingEvenTakingTheFilesNumbers) {
    mirelk::testing::ScratchDir dir;
    // The blue first, without a header: the second row fits a layout with the
    // blue last ("2009127:04 02 11 12 14 15|16"), which would be a guess.
    const char* const blueFirst = "2003001 11 10 11 12 13 26 28\n2009127 04 02 11 12 14 15 16\n";
    const auto file = dir.Write("blue-first.txt", blueFirst);
    const auto his = dir.Write("his.xml", kBase);
    // Read with the blue last, the first row breaks the rules (red 11 twice, blue 28), while the
    // second would pass and add a wrong draw. The option is given to show that it does not loosen
    // the layout check.
    const CliRun run = Cli({"history", "import", file.string(), "--into", his.string(), "--take-theirs"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Has(run.err, "格式：UTF-8，无法识别的格式（已尝试")) << run.err;
    // The row that would fit a layout is reported as unread too: without a recognised layout for
    // the file, no single row is taken.
    EXPECT_TRUE(Has(run.err, "第2行：格式无法识别，未读取")) << run.err;
    EXPECT_TRUE(Has(run.err, "没有可导入的开奖数据")) << run.err;
    EXPECT_EQ(dir.Read("his.xml"), kBase);
}

TEST(CliHistory, ExportWritesSpreadsheetCsvThatImportsBackToTheSameHistory) {
    mirelk::testing::ScratchDir dir;
    const CliRun exported = Cli({"history", "export", "--history", kSsqHistory});
    EXPECT_EQ(exported.status, 0) << exported.err;
    // The three bytes are the UTF-8 byte-order mark, by which spreadsheet programs recognise the
    // encoding. The last hex escape ends properly because the character after it is no hex digit.
    const std::string start = "\xEF\xBB\xBF期号,红1,红2,红3,红4,红5,红6,蓝\r\n2003001,10,11,12,13,26,28,11\r\n";
    EXPECT_EQ(exported.out.substr(0, start.size()), start);
    // The count belongs to the history at kSsqHistory and has to change whenever draws are added
    // to that file.
    EXPECT_EQ(exported.err, "导出3530期\n");
    // The export is written back with its byte-order mark, so the import has to cope with the mark
    // in front of the header.
    const auto csv = dir.Write("all.csv", exported.out);
    const CliRun back = Cli({"history", "import", csv.string()});
    EXPECT_EQ(back.status, 0) << back.err;
    // This holds only while the file at kSsqHistory is itself in the form the import prints: issue
    // order, two-digit numbers, CR LF line ends.
    EXPECT_EQ(back.out, mirelk::ReadWholeFile(kSsqHistory).value());
}

// Wrong usage gives status 2, apart from the 1 that the tests above expect for input that cannot
// be used.
TEST(CliHistory, UsageErrors) {
    EXPECT_EQ(Cli({"history"}).status, 2);
    EXPECT_EQ(Cli({"history", "merge", "x"}).status, 2);
    EXPECT_EQ(Cli({"history", "import"}).status, 2);
    EXPECT_EQ(Cli({"history", "import", "a", "b"}).status, 2);
    // The option belongs to import, and export refuses it rather than ignoring it.
    EXPECT_EQ(Cli({"history", "export", "--history", kSsqHistory, "--take-theirs"}).status, 2);
    {
        // The object needs a name: a temporary would be destroyed before the next line runs the
        // command. The block ends its life before the help call.
        const auto noFolder = mirelk::test::DataFolderEnvironment::None();
        EXPECT_EQ(Cli({"history", "export"}).status, 2);  // no --history, no data folder
    }
    const CliRun help = Cli({"history", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(Has(help.out, "--take-theirs"));
}

// A run killed while writing --into leaves its temporary file beside the
// history; the next import removes it, and only the program's own: one of
// another file, another name, or one still being written (new) stays.
TEST(CliHistory, ImportRemovesTheStaleTemporariesOfItsTarget) {
    mirelk::testing::ScratchDir dir;
    const auto his = dir.Write("his.xml", kBase);
    const auto csv = dir.Write("in.csv", kCsv);
    // The time is taken from the file clock because last_write_time expects a time point of that
    // clock, not of the system clock.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // Both names are the target's full name, then ".tmp-", then six letters or digits.
    const std::vector<std::string> stale = {"his.xml.tmp-a1B2c3", "his.xml.tmp-ZZZZZZ"};
    // Each name misses that pattern in one way: another file, four characters instead of six,
    // something after the suffix, something before it, or a longer name that merely ends in the
    // target's.
    const std::vector<std::string> kept = {"config.tmp-a1B2c3", "his.xml.tmp-a1B2", "his.xml.tmp-a1B2c3.txt",
                                           "his.xml.bak.tmp-a1B2c3", "xhis.xml.tmp-a1B2c3"};
    for (const auto& name : stale) std::filesystem::last_write_time(dir.Write(name, "partial"), old);
    // These are made as old as the stale ones, so that only their names can save them.
    for (const auto& name : kept) std::filesystem::last_write_time(dir.Write(name, "partial"), old);
    // This name fits the pattern, and its time is left as written, so only its age can save it.
    dir.Write("his.xml.tmp-n3wOne", "being written");

    const CliRun run = Cli({"history", "import", csv.string(), "--into", his.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(dir.path() / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(dir.path() / name)) << name;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "his.xml.tmp-n3wOne"));
}

// The merge walks a long history once and keeps it packed: the result is the
// one a sort of every issue gives, in and out of issue order.
TEST(CliHistory, ImportIntoALongHistoryKeepsEveryDrawInIssueOrder) {
    mirelk::testing::ScratchDir dir;
    std::string base;
    // The odd steps give 1000 draws, 2000001 to 2001999, with a gap at every even issue for a new
    // draw to fall into.
    for (int i = 1; i <= 2000; i += 2) base += std::to_string(2000000 + i) + ":01 02 03 04 05 06|07\r\n";
    const auto his = dir.Write("his.xml", base);
    // The rows aim at four places, out of order: past the end, into the first gap, onto an
    // existing draw with another blue, and before the start.
    const auto csv = dir.Write("in.csv",
                               "期号,红1,红2,红3,红4,红5,红6,蓝\r\n"
                               "2002000,01,02,03,04,05,07,08\r\n"
                               "2000002,01,02,03,04,05,07,08\r\n"
                               "2000001,01,02,03,04,05,06,09\r\n"
                               "1999999,01,02,03,04,05,06,09\r\n");
    const CliRun run = Cli({"history", "import", csv.string(), "--into", his.string(), "--take-theirs"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Has(run.err, "新增3期，相同0期，冲突1期，无法读取0行")) << run.err;
    const std::string merged = dir.Read("his.xml");
    // 90 bytes are three 30-byte lines. The middle one has blue 09 instead of 07, the conflict
    // settled by --take-theirs.
    EXPECT_EQ(merged.substr(0, 90),
              "1999999:01 02 03 04 05 06|09\r\n2000001:01 02 03 04 05 06|09\r\n2000002:01 02 03 04 05 07|08\r\n");
    EXPECT_EQ(merged.substr(merged.size() - 60), "2001999:01 02 03 04 05 06|07\r\n2002000:01 02 03 04 05 07|08\r\n");
}

// The history written by --into ends, as every history file the program
// writes, with CR LF after its last line, whatever the file merged into ended with.
TEST(CliHistory, ImportKeepsTheFinalLineEnd) {
    mirelk::testing::ScratchDir dir;
    const auto csv = dir.Write("in.csv", "期号,红1,红2,红3,红4,红5,红6,蓝\r\n2003003,01,07,10,23,28,32,16\r\n");
    std::string utf16 = "\xFF\xFE";  // UTF-16LE with its byte-order mark
    // The list form appends the zero byte as a character, where a string literal would end at it.
    // For ASCII text, each character followed by zero is UTF-16LE.
    for (char c : std::string("2003004:1 2 3 4 5 6|7\r\n")) utf16 += {c, '\0'};
    // Issue 2003004 sorts after the imported 2003003, so the history's own line stays last and
    // keeps its text, unpadded numbers and trailing space included. In the last case the imported
    // draw comes last.
    const struct {
        std::string base;
        std::string last;  // the file's last line, as written back
    } cases[] = {
        {"2003004:01 02 03 04 05 06|07\r\n", "2003004:01 02 03 04 05 06|07\r\n"},
        {"2003004:01 02 03 04 05 06|07", "2003004:01 02 03 04 05 06|07\r\n"},
        {"2003004:01 02 03 04 05 06|07\n", "2003004:01 02 03 04 05 06|07\r\n"},
        {"2003004:1 2 3 4 5 6|7 \r\n", "2003004:1 2 3 4 5 6|7 \r\n"},
        {utf16, "2003004:1 2 3 4 5 6|7\r\n"},
        {"2003002:04 09 19 20 21 26|12\r\n", "2003003:01 07 10 23 28 32|16\r\n"},
    };
    for (const auto& c : cases) {
        const auto his = dir.Write("his.xml", c.base);
        const CliRun run = Cli({"history", "import", csv.string(), "--into", his.string()});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string written = dir.Read("his.xml");
        // The sizes are unsigned: if the file were shorter than the expected line, the subtraction
        // below would wrap round and substr would throw.
        ASSERT_GE(written.size(), c.last.size());
        EXPECT_EQ(written.substr(written.size() - c.last.size()), c.last) << written;
    }
}

// A table with money columns fills the prize file beside HIS with the draws it
// took; a conflict kept as it was keeps its own record until the file's numbers
// are taken.
TEST(CliHistory, ImportWithMoneyColumnsFillsThePrizeFileBesideTheHistory) {
    mirelk::testing::ScratchDir dir;
    // The cells cover thousands separators, a fraction, empty cells and an "x" that is no number;
    // the last neither fails its row nor yields a record.
    const auto file =
        dir.Write("prizes.txt",
                  "期号\t红1\t红2\t红3\t红4\t红5\t红6\t蓝\t销售额\t奖池\t一等奖注数\t一等奖奖金\t二等奖注数\t"
                  "二等奖单注奖金\t一等奖(追加)注数\r\n"
                  "2022057\t12\t15\t20\t26\t30\t33\t16\t335,000,000\t2,000,000,000.5\t0\t\t120\t180,000\t\r\n"
                  "2022058\t06\t13\t14\t23\t31\t33\t01\t336926030\t2046143432\t10\t6841671\t97\t262183.5\t"
                  "x\r\n");
    // The blue is 15 here and 16 in the table, so 2022057 is a conflict and 2022058 a new draw.
    const auto his = dir.Write("his.xml", "2022057:12 15 20 26 30 33|15\r\n");

    CliRun run = Cli({"history", "import", file.string(), "--into", his.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Has(run.err, "奖金记录：1期，写入 ")) << run.err;
    // Each prize grade gets a line of its own, with the sales and pool repeated. 2022057 is absent
    // because its conflict was kept.
    EXPECT_EQ(dir.Read("ssq-prizes.csv"),
              "期号,销售额,奖池,奖级,追加,中奖注数,单注奖金\r\n"
              "2022058,336926030,2046143432,1,0,10,6841671\r\n"
              "2022058,336926030,2046143432,2,0,97,262183.5\r\n");

    run = Cli({"history", "import", file.string(), "--into", his.string(), "--take-theirs"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string prizes = dir.Read("ssq-prizes.csv");
    // Separators are dropped, so 335,000,000 becomes 335000000, and the empty first prize amount
    // stays empty rather than turning into 0. The leading CR LF ties the match to the start of a
    // line.
    EXPECT_TRUE(
        Has(prizes, "\r\n2022057,335000000,2000000000.5,1,0,0,\r\n2022057,335000000,2000000000.5,2,0,120,180000\r\n"))
        << prizes;
    EXPECT_TRUE(Has(prizes, "2022058,336926030,2046143432,2,0,97,262183.5\r\n")) << prizes;

    // A table without money columns leaves no prize file.
    mirelk::testing::ScratchDir plain;
    // A second directory is needed because the first already holds a prize file.
    const auto table = plain.Write("h.csv", kCsv);
    ASSERT_EQ(Cli({"history", "import", table.string(), "--into", (plain.path() / "his.xml").string()}).status, 0);
    EXPECT_EQ(plain.Read("ssq-prizes.csv"), "<missing>");
}
