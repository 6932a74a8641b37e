// The import reader: every layout players keep gives the same draws, and every
// row that is not a whole draw is reported with its line and why.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include "core/draw_import.h"
#include "core/encoding.h"
#include "core/history.h"
#include "core/history_merge.h"
#include "core/text.h"
#include "support/scratch_dir.h"
#include "tests/support/utf16_text.h"

using namespace mirelk;

namespace {
// The first three draws of the real history, with their dates.
struct Expected {
    const char* issue;
    Ticket ticket;
    // The day as a decimal yyyymmdd number, so 20030223 is 2003-02-23. The tests expect 0 from a
    // draw whose row carries no date.
    std::uint32_t date;
};
// The reds stand in ascending order. EveryLayoutReadsTheSameDraws compares these tickets directly,
// while the test of the layouts Chinese players keep goes through the formatted text of a merged
// history.
const Expected kDraws[] = {
    {"2003001", {{10, 11, 12, 13, 26, 28}, 11}, 20030223},
    {"2003002", {{4, 9, 19, 20, 21, 26}, 12}, 20030227},
    {"2003003", {{1, 7, 10, 23, 28, 32}, 16}, 20030302},
};

using mirelk::testing::Utf16;

// A failed conversion is recorded as a test failure, but the function still returns whatever is in
// out, so the caller's own checks run on and may fail as well.
std::string Gb18030(std::string_view utf8) {
    std::string out;
    EXPECT_TRUE(Utf8ToGb18030(utf8, out));
    return out;
}

// Goes the same two steps for each input: the bytes are decoded first, and the encoding found is
// handed on to the reader, where it ends up in the layout's description. The decoded text is a
// local, so a result that pointed into it would dangle once this returns.
DrawImport Import(std::string_view bytes) {
    ImportText text = DecodeImportBytes(bytes);
    return ReadDrawImport(text.text, text.encoding);
}

struct LayoutCase {
    const char* name;
    // A std::string and not a C string, because the UTF-16 cases hold a zero byte beside each
    // ASCII character and would end at the first one.
    std::string bytes;
    const char* description;  // DescribeLayout of what was found
    bool dated;               // the rows carry the dates
};

// The source of three cases: as it stands, with a byte order mark in front, and converted to
// GB18030. Only the encoding named in the description may differ between them.
const std::string kChineseCsv =
    "期号,开奖日期,红1,红2,红3,红4,红5,红6,蓝\r\n"
    "2003001,2003-02-23,10,11,12,13,26,28,11\r\n"
    "2003002,2003-02-27,04,09,19,20,21,26,12\r\n"
    "2003003,2003-03-02,01,07,10,23,28,32,16\r\n";
// Tabs part the cells and spaces part the reds inside one cell, so the description has to name the
// tab alone as separator and put the reds in one cell. Used in both UTF-16 byte orders.
const std::string kTabCopy =
    "期号\t红球\t蓝球\n"
    "2003001\t10 11 12 13 26 28\t11\n"
    "2003002\t04 09 19 20 21 26\t12\n"
    "2003003\t01 07 10 23 28 32\t16\n";

// Built when called and not as a global, so the EXPECT_TRUE inside Gb18030 runs within the test
// that uses the cases.
std::vector<LayoutCase> LayoutCases() {
    return {
        {"history line form",
         "2003001:10 11 12 13 26 28|11\r\n2003002:04 09 19 20 21 26|12\r\n2003003:01 07 10 23 28 32|16",
         "UTF-8，空格、竖线、冒号分隔，无表头，无日期，红球分6格，蓝球在最后", false},
        {"spaces, numbers only",
         "2003001 10 11 12 13 26 28 11\n2003002 04 09 19 20 21 26 12\n2003003 01 07 10 23 28 32 16\n",
         "UTF-8，空格分隔，无表头，无日期，红球分6格，蓝球在最后", false},
        {"plus before the blue, CR line ends",
         "2003001 10 11 12 13 26 28+11\r2003002 04 09 19 20 21 26+12\r2003003 01 07 10 23 28 32+16\r",
         "UTF-8，空格、加号分隔，无表头，无日期，红球分6格，蓝球在最后", false},
        {"Chinese header CSV, date after issue", kChineseCsv,
         "UTF-8，逗号分隔，中文表头，日期在期号后，红球分6格，蓝球在最后", true},
        {"the same CSV with BOM", "\xEF\xBB\xBF" + kChineseCsv,
         "UTF-8（带BOM），逗号分隔，中文表头，日期在期号后，红球分6格，蓝球在最后", true},
        {"the same CSV in GB18030", Gb18030(kChineseCsv),
         "GB18030，逗号分隔，中文表头，日期在期号后，红球分6格，蓝球在最后", true},
        {"tab copy, date before issue",
         "2003-02-23\t2003001\t10\t11\t12\t13\t26\t28\t11\n2003-02-27\t2003002\t04\t09\t19\t20\t21\t26\t12\n"
         "2003-03-02\t2003003\t01\t07\t10\t23\t28\t32\t16\n",
         "UTF-8，制表符分隔，无表头，日期在期号前，红球分6格，蓝球在最后", true},
        {"reds in one quoted cell",
         "2003001,\"10 11 12 13 26 28\",11\n2003002,\"04 09 19 20 21 26\",12\n2003003,\"01 07 10 23 28 32\",16\n",
         "UTF-8，逗号分隔，无表头，无日期，红球在一格，蓝球在最后", false},
        {"Unicode text (UTF-16LE), header, reds in one cell", Utf16(kTabCopy, true),
         "UTF-16LE，制表符分隔，中文表头，无日期，红球在一格，蓝球在最后", false},
        {"UTF-16BE", Utf16(kTabCopy, false), "UTF-16BE，制表符分隔，中文表头，无日期，红球在一格，蓝球在最后", false},
        {"English header, semicolons, blue named first, date last",
         "Issue;Blue;Red 1;Red 2;Red 3;Red 4;Red 5;Red 6;Draw date\n2003001;11;10;11;12;13;26;28;2003/2/23\n"
         "2003002;12;04;09;19;20;21;26;2003/2/27\n2003003;16;01;07;10;23;28;32;2003/3/2\n",
         "UTF-8，分号分隔，英文表头，日期在号码后，红球分6格，蓝球按表头", true},
        {"bars, compact date after the blue",
         "2003001|10|11|12|13|26|28|11|20030223\n2003002|04|09|19|20|21|26|12|20030227\n"
         "2003003|01|07|10|23|28|32|16|20030302\n",
         "UTF-8，竖线分隔，无表头，日期在号码后，红球分6格，蓝球在最后", true},
        {"header with columns not read, draw in one cell",
         "开奖日期,期号,开奖号码,销售额\n2003-02-23,2003001,10 11 12 13 26 28+11,\"1,234\"\n"
         "2003-02-27,2003002,04 09 19 20 21 26+12,5678\n2003-03-02,2003003,01 07 10 23 28 32+16,\n",
         "UTF-8，逗号分隔，中文表头，日期在期号前，红球在一格，蓝球在最后", true},
        {"full-width digits and commas typed with an input method",
         "２００３００１，10，11，12，13，26，28，11\n2003002，04，09，19，20，21，26，12\n2003003，01，07，10，23，28"
         "，32，16\n",
         "UTF-8，逗号分隔，无表头，无日期，红球分6格，蓝球在最后", false},
    };
}
}  // namespace

// Holds each layout to the same three draws and also to the exact words of its description, so a
// file read rightly by way of a wrongly recognised layout still fails.
TEST(DrawImport, EveryLayoutReadsTheSameDraws) {
    for (const LayoutCase& c : LayoutCases()) {
        SCOPED_TRACE(c.name);
        const DrawImport read = Import(c.bytes);
        EXPECT_TRUE(read.layout.recognised);
        EXPECT_EQ(DescribeLayout(read.layout), c.description);
        // The streamed part is evaluated only when the expectation fails, that is when unreadable
        // has a first element; front() is not reached on an empty list. The same pattern is used
        // in the tests further down.
        EXPECT_TRUE(read.unreadable.empty()) << ImportRefusalText(read.unreadable.front());
        // An ASSERT, because the loop below indexes the draws. It leaves the whole test, so the
        // layouts after a failing one are not tried.
        ASSERT_EQ(read.draws.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(read.draws[i].issue, kDraws[i].issue);
            EXPECT_EQ(read.draws[i].ticket, kDraws[i].ticket);
            EXPECT_EQ(read.draws[i].date, c.dated ? kDraws[i].date : 0u);
        }
        const std::uint32_t firstLine = read.layout.headerLine ? 2 : 1;
        EXPECT_EQ(read.draws[0].line, firstLine);
    }
}

// One bad row must cost just that row: the good draws around it are still read and keep their own
// line numbers.
TEST(DrawImport, UnreadableRowsAreReportedWithLineAndReason) {
    struct Bad {
        const char* row;
        ImportRefusal refusal;
        // The full message shown for the row, including the offending value as it was typed or
        // counted.
        const char* reason;
    };
    // Each bad row stands between two good ones, under both ways of reading:
    // by content (spaces) and by the header's columns (CSV).
    const Bad content[] = {
        {"2003004 01 02 03 04 05 06", ImportRefusal::RedCount, "红球有5个，应为6个"},
        {"2003004 01 02 03 04 05 34 06", ImportRefusal::RedOutOfRange, "红球34超出1至33"},
        {"2003004 01 02 03 04 05 05 06", ImportRefusal::RepeatedRed, "红球5重复"},
        {"2003004 01 02 03 04 05 06 17", ImportRefusal::BlueOutOfRange, "蓝球17超出1至16"},
        {"2003O04 01 02 03 04 05 06 07", ImportRefusal::IssueNotNumber, "期号「2003O04」不是数字"},
        {"2003004 2003-02-30 01 02 03 04 05 06 07", ImportRefusal::DateNotDate, "日期「2003-02-30」不是日期"},
        {"03004 01 02 03 04 05 06 07", ImportRefusal::TwoDigitYear,
         "期号03004只有两位年份，请写出完整年份（如2003004）"},
        {"2003004 01 02 x3 04 05 06 07", ImportRefusal::NotNumber, "号码「x3」不是数字"},
        {"2003001 01 02 03 04 05 06 07", ImportRefusal::IssueRepeated, "期号2003001与第1行相同，号码不同"},
    };
    // Without a header the last number is the blue. "2003004 01 02 03 04 05 06" has six numbers
    // after the issue, so 06 is the blue and five reds are left, which is why the message counts 5
    // and does not speak of a missing blue.
    for (const Bad& b : content) {
        SCOPED_TRACE(b.row);
        const DrawImport read =
            Import(std::string("2003001 10 11 12 13 26 28 11\n") + b.row + "\n2003002 04 09 19 20 21 26 12\n");
        ASSERT_EQ(read.unreadable.size(), 1u);
        EXPECT_EQ(read.unreadable[0].line, 2u);
        EXPECT_EQ(read.unreadable[0].refusal, b.refusal);
        EXPECT_EQ(ImportRefusalText(read.unreadable[0]), b.reason);
        ASSERT_EQ(read.draws.size(), 2u);
        EXPECT_EQ(read.draws[1].line, 3u);
    }
    // With a header an empty cell keeps its place. In "04,05,,06" the sixth red is empty and 06 is
    // still the blue, giving five reds; in "05,06," the reds are whole and the blue is what is
    // missing. The limit for showing a value is also tried from both sides: 999 is printed, 123456
    // only as greater than 999.
    const Bad byHeader[] = {
        {"2003004,2003-03-06,01,02,03,04,05,,06", ImportRefusal::RedCount, "红球有5个，应为6个"},
        {"2003004,2003-03-06,01,02,03,04,05,06,", ImportRefusal::MissingBlue, "缺少蓝球"},
        {"2003004,2003-03-06,01,02,03,04,05,06,17", ImportRefusal::BlueOutOfRange, "蓝球17超出1至16"},
        {"2003004,2003-13-06,01,02,03,04,05,06,07", ImportRefusal::DateNotDate, "日期「2003-13-06」不是日期"},
        {"2003004,周四,01,02,03,04,05,06,07", ImportRefusal::DateNotDate, "日期「周四」不是日期"},
        {"第2003O04期,2003-03-06,01,02,03,04,05,06,07", ImportRefusal::IssueNotNumber, "期号「第2003O04期」不是数字"},
        {",2003-03-06,01,02,03,04,05,06,07", ImportRefusal::MissingIssue, "缺少期号"},
        {"2003004,2003-03-06,01,02,03,04,0,06,07", ImportRefusal::RedOutOfRange, "红球0超出1至33"},
        // A number too long to show is not shown as some other number.
        {"2003004,2003-03-06,01,02,03,04,123456,06,07", ImportRefusal::RedOutOfRange, "红球大于999，超出1至33"},
        {"2003004,2003-03-06,01,02,03,04,05,06,99999999999999999999999", ImportRefusal::BlueOutOfRange,
         "蓝球大于999，超出1至16"},
        {"2003004,2003-03-06,01,02,03,04,05,06,999", ImportRefusal::BlueOutOfRange, "蓝球999超出1至16"},
    };
    for (const Bad& b : byHeader) {
        SCOPED_TRACE(b.row);
        const DrawImport read =
            Import("期号,开奖日期,红1,红2,红3,红4,红5,红6,蓝\n2003001,2003-02-23,10,11,12,13,26,28,11\n" +
                   std::string(b.row) + "\n2003002,2003-02-27,04,09,19,20,21,26,12\n");
        // Makes sure these rows really went through the header's columns and were not read by
        // content.
        EXPECT_EQ(read.layout.header, HeaderLanguage::Chinese);
        ASSERT_EQ(read.unreadable.size(), 1u);
        EXPECT_EQ(read.unreadable[0].line, 3u);
        EXPECT_EQ(read.unreadable[0].refusal, b.refusal);
        EXPECT_EQ(ImportRefusalText(read.unreadable[0]), b.reason);
        EXPECT_EQ(read.draws.size(), 2u);
    }
}

TEST(DrawImport, BlankRowsAndRepeatsOfTheSameDrawAreNoFault) {
    const DrawImport read = Import(
        "期号,红1,红2,红3,红4,红5,红6,蓝\n,,,,,,,\n2003001,10,11,12,13,26,28,11\n\n"
        "2003001,28,26,13,12,11,10,11\n2003002,04,09,19,20,21,26,12\n");
    EXPECT_TRUE(read.unreadable.empty());
    EXPECT_EQ(read.repeatedSame, 1u);
    ASSERT_EQ(read.draws.size(), 2u);
    EXPECT_EQ(read.draws[0].line, 3u);
}

// When no layout is recognised, no draw is kept, but each line still gets its own reason, from the
// words of the first line to the six numbers of the last.
TEST(DrawImport, AFileWithoutADrawSaysWhyForEveryLine) {
    const DrawImport read = Import("hello world\n03001 10 11 12 13 26 28 11\n2003001 10 11 12 13 26 28\n");
    EXPECT_FALSE(read.layout.recognised);
    EXPECT_TRUE(read.draws.empty());
    ASSERT_EQ(read.unreadable.size(), 3u);
    EXPECT_EQ(read.unreadable[0].refusal, ImportRefusal::UnknownHeader);
    EXPECT_EQ(read.unreadable[1].refusal, ImportRefusal::TwoDigitYear);
    EXPECT_EQ(read.unreadable[2].refusal, ImportRefusal::RedCount);
    EXPECT_EQ(read.unreadable[2].line, 3u);
    // The message counts 2 rows of draw numbers though the file has three lines: "hello world"
    // contains no number.
    EXPECT_EQ(DescribeLayout(read.layout),
              "UTF-8，无法识别的格式（已尝试制表符、逗号、分号、空格分隔，按表头的列或按内容：期号在前，蓝球在最后；"
              "前2行开奖号码中读出0行）");
}

TEST(DrawImport, FilesThatAreNotRegularOrTooLargeAreRefusedUnread) {
    mirelk::testing::ScratchDir dir;
    DrawImport result;
    std::string error;
    EXPECT_FALSE(ImportDrawFile(dir.path(), result, error));
    // The message must name the path that was refused.
    EXPECT_NE(error.find(dir.path().string()), std::string::npos);

    const auto fifo = dir.path() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Cleared before each further attempt, so that a message left from the previous refusal cannot
    // satisfy the check on this one.
    error.clear();
    EXPECT_FALSE(ImportDrawFile(fifo, result, error));  // would block if it were opened for reading
    EXPECT_FALSE(error.empty());

    const auto big = dir.Write("big.csv", "2003001 10 11 12 13 26 28 11\n");
    // Grows the file to one byte past the limit without writing that much data. Its first line is
    // a valid draw, the same as in good.txt below, so only the size can be the cause of the
    // refusal.
    std::filesystem::resize_file(big, kMaxHistoryFileBytes + 1);
    error.clear();
    EXPECT_FALSE(ImportDrawFile(big, result, error));
    EXPECT_NE(error.find("文件过大"), std::string::npos) << error;

    const auto good = dir.Write("good.txt", "2003001 10 11 12 13 26 28 11\n");
    // The same result object has been through the refused calls; after a good read it must hold
    // this file's one draw.
    ASSERT_TRUE(ImportDrawFile(good, result, error));
    EXPECT_EQ(result.draws.size(), 1u);
}

TEST(DrawImport, CancellingStopsTheRun) {
    std::string text;
    // Issues run from 2003001 to 2023000, each different, so the equal numbers on the rows do not
    // make them repeats.
    for (int i = 0; i < 20000; ++i) text += std::to_string(2003001 + i) + " 10 11 12 13 26 28 11\n";
    // Already set before the reader starts, so the outcome does not depend on timing between
    // threads.
    std::atomic<bool> cancel{true};
    std::atomic<std::int64_t> progress{0};
    RunControl control;
    // The control holds pointers, so both atomics must outlive the reads. It also means that
    // clearing the flag below is enough to use the same control again.
    control.cancel = &cancel;
    control.progress = &progress;
    const DrawImport read = ReadDrawImport(text, "UTF-8", control);
    EXPECT_TRUE(read.cancelled);
    // Fewer than all and not exactly none: the reader may take some rows before it looks at the
    // flag.
    EXPECT_LT(read.draws.size(), 20000u);

    cancel = false;
    // Starts the count afresh, since the cancelled run may have moved it and the final value is
    // compared exactly.
    progress = 0;
    const DrawImport whole = ReadDrawImport(text, "UTF-8", control);
    EXPECT_FALSE(whole.cancelled);
    EXPECT_EQ(whole.draws.size(), 20000u);
    // Progress is measured in bytes of text, not in rows, and must arrive at the full size when
    // the read completes.
    EXPECT_EQ(progress.load(), static_cast<std::int64_t>(text.size()));
}

TEST(DrawImport, IssuesThatStopRisingAreStillCheckedForRepeats) {
    // Rising at first, then back to an earlier issue: once with the same
    // numbers, once with others, and an issue that differs only by a leading zero.
    const DrawImport read = Import(
        "2003001 10 11 12 13 26 28 11\n2003002 04 09 19 20 21 26 12\n2003003 01 07 10 23 28 32 16\n"
        "2003002 26 21 20 19 09 04 12\n2003001 10 11 12 13 26 28 12\n002003001 10 11 12 13 26 28 12\n");
    EXPECT_EQ(read.repeatedSame, 1u);
    ASSERT_EQ(read.unreadable.size(), 1u);
    EXPECT_EQ(read.unreadable[0].line, 5u);
    EXPECT_EQ(ImportRefusalText(read.unreadable[0]), "期号2003001与第1行相同，号码不同");
    ASSERT_EQ(read.draws.size(), 4u);
    EXPECT_EQ(read.draws[3].issue, "002003001");
}

namespace {
// The real history, each draw as "issue blue red1 .. red6" (the blue first).
std::string BlueFirstRows(const DrawHistory& history) {
    std::string rows;
    for (int i = 0; i < history.Count(); ++i) {
        const Ticket t = history.NumbersAt(i);
        rows += history.IssueText(i);
        // Seven numbers of two digits with a space before each take 21 characters, and the line
        // end and the terminating zero bring it to 23, so 40 leaves room.
        char numbers[40];
        std::snprintf(numbers, sizeof numbers, " %02d %02d %02d %02d %02d %02d %02d\n", t.blue, t.reds[0], t.reds[1],
                      t.reds[2], t.reds[3], t.reds[4], t.reds[5]);
        rows += numbers;
    }
    return rows;
}

DrawHistory RealHistory() {
    DrawHistory history;
    // EXPECT and not ASSERT, because an ASSERT macro can only be used in a function returning
    // void. After a failed load the caller goes on with whatever history there is.
    EXPECT_TRUE(history.LoadFile(std::string(MIRELK_TEST_DATA_DIR) + "/ssq-history.txt").Whole());
    return history;
}
}  // namespace

// A blue in front is dangerous because some rows still look valid with the blue last: the blue and
// the first five reds become the reds, and the sixth red becomes the blue. 2003002 gives itself
// away, as its 26 is no blue, but a row whose sixth red is 16 or less can pass with wrong numbers.
TEST(DrawImport, ABlueFirstFileIsReadByItsHeaderOrNotAtAll) {
    const DrawHistory history = RealHistory();
    const std::string rows = BlueFirstRows(history);
    // A header that names the columns is honoured, spaces or not.
    for (const char* header : {"期号 蓝球 红1 红2 红3 红4 红5 红6\n", "期号 蓝球 红球\n", "Issue Blue Reds\n"}) {
        SCOPED_TRACE(header);
        const DrawImport read = Import(header + rows);
        EXPECT_TRUE(read.layout.recognised);
        EXPECT_TRUE(read.layout.blueByHeader);
        EXPECT_TRUE(read.unreadable.empty()) << ImportRefusalText(read.unreadable.front());
        ASSERT_EQ(read.draws.size(), static_cast<std::size_t>(history.Count()));
        for (int i = 0; i < history.Count(); ++i) {
            ASSERT_EQ(read.draws[static_cast<std::size_t>(i)].issue, history.IssueText(i));
            // ASSERT stops at the first wrong draw; a shifted column would otherwise report nearly
            // the whole history.
            ASSERT_EQ(read.draws[static_cast<std::size_t>(i)].ticket, history.NumbersAt(i)) << history.IssueText(i);
        }
    }
    // Without a header the blue cannot be told from a red: nothing is read, and
    // the layout says what was tried. Not even the rows whose numbers happen to
    // fit a layout with the blue last.
    const DrawImport read = Import(rows);
    EXPECT_FALSE(read.layout.recognised);
    EXPECT_TRUE(read.draws.empty()) << read.draws.size() << " draws read with a guessed layout, the first "
                                    << (read.draws.empty() ? "" : read.draws[0].issue);
    // rfind from position 0 can match only at the start, so this tests the prefix. The rest of the
    // text is left open.
    EXPECT_EQ(DescribeLayout(read.layout).rfind("UTF-8，无法识别的格式（已尝试", 0), 0u) << DescribeLayout(read.layout);
    EXPECT_EQ(read.unreadable.size(), static_cast<std::size_t>(history.Count()));
    const HistoryMerge merge = MergeImportedDraws(history, read.draws, true);
    // The end the player would see: an unrecognised file leaves the history as it was.
    EXPECT_FALSE(merge.Changes());

    // A header over spaces whose rows do not fit it (a time after the date) is
    // not left for reading by content when it puts the blue before the reds.
    const DrawImport misfit = Import(
        "期号 蓝球 日期 红球\n2003001 11 2003-02-23 21:15 26 12 13 28 10 11\n"
        "2003002 12 2003-02-27 21:15 21 19 20 26 04 09\n");
    // Read with the blue last, the second row would give the reds 12 21 19 20 26 4 and blue 9, all
    // in range, although its blue is 12. Refusing both rows keeps such a draw out.
    EXPECT_TRUE(misfit.draws.empty());
    ASSERT_EQ(misfit.unreadable.size(), 2u);
    // The header's four names make nine columns, since the reds count as six. The row has ten
    // pieces between its spaces, and the time counts as two, split at its colon, which makes 11.
    EXPECT_EQ(ImportRefusalText(misfit.unreadable[0]), "有11格，多于表头的9列");
}

TEST(DrawImport, TheLayoutsChinesePlayersKeepReadTheSameDraws) {
    struct Case {
        const char* name;
        std::string bytes;
        bool dated;
    };
    // The order matters: the checks after the loop pick the cases at index 5 and index 10, so a
    // case inserted earlier must move those indices too.
    const Case cases[] = {
        {"dates with a time, spaces",
         "2003001 2003-02-23 21:15 10 11 12 13 26 28 11\n2003002 2003-02-27 21:15:00 04 09 19 20 21 26 12\n"
         "2003003 2003-03-02 21:15 01 07 10 23 28 32 16\n",
         true},
        {"a Chinese spreadsheet's date display",
         "期号,开奖日期,红1,红2,红3,红4,红5,红6,蓝\n2003001,2003年2月23日,10,11,12,13,26,28,11\n"
         "2003002,2003年2月27日,04,09,19,20,21,26,12\n2003003,2003年3月2日,01,07,10,23,28,32,16\n",
         true},
        {"the same without a header",
         "2003001,2003年2月23日,10,11,12,13,26,28,11\n2003002,2003年2月27日,04,09,19,20,21,26,12\n"
         "2003003,2003年3月2日,01,07,10,23,28,32,16\n",
         true},
        {"dates with a time",
         "期号,开奖时间,红球,蓝球\n2003001,2003-02-23 21:15,10 11 12 13 26 28,11\n"
         "2003002,2003-02-27 21:15:00,04 09 19 20 21 26,12\n2003003,2003/3/2 21:15,01 07 10 23 28 32,16\n",
         true},
        {"dates with a time, no header",
         "2003001\t2003-02-23 21:15\t10\t11\t12\t13\t26\t28\t11\n"
         "2003002\t2003-02-27 21:15\t04\t09\t19\t20\t21\t26\t12\n"
         "2003003\t2003-03-02 21:15\t01\t07\t10\t23\t28\t32\t16\n",
         true},
        {"English header with US dates and a bonus",
         "Draw,Date,N1,N2,N3,N4,N5,N6,Bonus\n2003001,2/23/2003,10,11,12,13,26,28,11\n"
         "2003002,2/27/2003,04,09,19,20,21,26,12\n2003003,3/2/2003,01,07,10,23,28,32,16\n",
         true},
        {"issues with 期",
         "2003001期 10 11 12 13 26 28 11\n2003002期 04 09 19 20 21 26 12\n2003003期 01 07 10 23 28 32 16\n", false},
        {"issues with 第 and 期 under a header",
         "期号,红球,蓝球\n第2003001期,10 11 12 13 26 28,11\n第2003002期,04 09 19 20 21 26,12\n"
         "第2003003期,01 07 10 23 28 32,16\n",
         false},
        {"issues with 第 and 期, no header",
         "第2003001期 10 11 12 13 26 28 11\n第2003002期 04 09 19 20 21 26 12\n第2003003期 01 07 10 23 28 32 16\n",
         false},
        {"the year written apart",
         "2003-001,10,11,12,13,26,28,11\n2003-002,04,09,19,20,21,26,12\n2003-003,01,07,10,23,28,32,16\n", false},
        {"a row number without a header",
         "1,2003001,2003-02-23,10,11,12,13,26,28,11\n2,2003002,2003-02-27,04,09,19,20,21,26,12\n"
         "3,2003003,2003-03-02,01,07,10,23,28,32,16\n",
         true},
        {"a row number, spaces, the date first",
         "1 20030223 2003001 10 11 12 13 26 28 11\n2 20030227 2003002 04 09 19 20 21 26 12\n"
         "3 20030302 2003003 01 07 10 23 28 32 16\n",
         true},
        {"a header over spaces that leaves the date unnamed",
         "期号 开奖号码\n2003001 2003-02-23 10 11 12 13 26 28 11\n2003002 2003-02-27 04 09 19 20 21 26 12\n"
         "2003003 2003-03-02 01 07 10 23 28 32 16\n",
         true},
        {"the reds in the order drawn",
         "2003001 26 11 13 28 10 12 11\n2003002 21 04 26 09 19 20 12\n2003003 32 01 28 07 23 10 16\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawImport read = Import(c.bytes);
        EXPECT_TRUE(read.layout.recognised) << DescribeLayout(read.layout);
        EXPECT_TRUE(read.unreadable.empty())
            << read.unreadable.front().line << ": " << ImportRefusalText(read.unreadable.front());
        ASSERT_EQ(read.draws.size(), 3u);
        // Into a history as every other draw is kept: the reds ascending.
        const HistoryMerge merge = MergeImportedDraws(DrawHistory{}, read.draws, false);
        for (std::size_t i = 0; i < 3; ++i) {
            // The issue comes out bare whatever surrounds it in the file: 第2003001期, 2003001期 and
            // 2003-001 all give 2003001.
            EXPECT_EQ(read.draws[i].issue, kDraws[i].issue);
            EXPECT_EQ(read.draws[i].date, c.dated ? kDraws[i].date : 0u);
            // Compared as text after the merge, so that the last case, with its reds in the order
            // 26 11 13 28 10 12, must give the same line as 10 11 12 13 26 28.
            EXPECT_EQ(merge.history.NumbersText(static_cast<int>(i)), FormatTicket(kDraws[i].ticket));
        }
    }
    // The column headed Bonus is taken as the blue, and the month-first dates are accepted under
    // this English header.
    EXPECT_EQ(DescribeLayout(Import(cases[5].bytes).layout),
              "UTF-8，逗号分隔，英文表头，日期在期号后，红球分6格，蓝球在最后");
    // The leading 1, 2, 3 must be named as a row number and not be mistaken for the issue or a
    // red.
    EXPECT_EQ(DescribeLayout(Import(cases[10].bytes).layout),
              "UTF-8，逗号分隔，无表头，期号前有序号，日期在期号后，红球分6格，蓝球在最后");
}

TEST(DrawImport, DatesAndLongIssuesAreToldApartAndFaultsNamedRight) {
    // Eight digits are the issue where no other issue follows, even when they
    // could be a day.
    struct Issue {
        const char* row;
        const char* issue;
        std::uint32_t date;
    };
    // 20031301 cannot be a day, having month 13, but 20260131 can, and is still the issue because
    // the row has no other. With 2003001 on the row, 20030223 is the date, whichever of the two
    // comes first.
    const Issue issues[] = {
        {"20031301 10 11 12 13 26 28 11", "20031301", 0},
        {"20260131 10 11 12 13 26 28 11", "20260131", 0},
        {"20030223 2003001 10 11 12 13 26 28 11", "2003001", 20030223},
        {"2003001 20030223 10 11 12 13 26 28 11", "2003001", 20030223},
    };
    for (const Issue& c : issues) {
        SCOPED_TRACE(c.row);
        // The row is the entire file, without a line end, so the layout has to be found from this
        // one row.
        const DrawImport read = Import(c.row);
        ASSERT_EQ(read.draws.size(), 1u) << (read.unreadable.empty() ? "" : ImportRefusalText(read.unreadable[0]));
        EXPECT_EQ(read.draws[0].issue, c.issue);
        EXPECT_EQ(read.draws[0].date, c.date);
    }
    // A date that is none is a bad date, never a bad number.
    struct Bad {
        const char* row;
        const char* reason;
    };
    // Each date form has to be recognised as a date before it is refused. Otherwise 2003.02.30 or
    // the time 21:15 would be blamed on the numbers. The last row has the letter O in its issue.
    const Bad bad[] = {
        {"2003004 2003年2月30日 01 02 03 04 05 06 07", "日期「2003年2月30日」不是日期"},
        {"2003004,2003.02.30,01,02,03,04,05,06,07", "日期「2003.02.30」不是日期"},
        {"2003004,2003-02-30 21:15,01,02,03,04,05,06,07", "日期「2003-02-30」不是日期"},
        {"2003004,2/23/2003,01,02,03,04,05,06,07", "日期「2/23/2003」分不清月和日，请写成年-月-日（如2003-02-23）"},
        {"2003-0O4,01,02,03,04,05,06,07", "期号「2003-0O4」不是数字"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.row);
        const DrawImport read =
            Import(std::string("2003001 10 11 12 13 26 28 11\n") + b.row + "\n2003002 04 09 19 20 21 26 12\n");
        ASSERT_EQ(read.unreadable.size(), 1u);
        EXPECT_EQ(ImportRefusalText(read.unreadable[0]), b.reason);
        EXPECT_EQ(read.draws.size(), 2u);
    }
    // The US form is a date only under an English header's column.
    const DrawImport chinese = Import("期号,日期,红球,蓝球\n2003001,2/23/2003,10 11 12 13 26 28,11\n");
    ASSERT_EQ(chinese.unreadable.size(), 1u);
    // Refused for its order even though 23 cannot be a month: the reader does not work out the
    // order from the values.
    EXPECT_EQ(chinese.unreadable[0].refusal, ImportRefusal::DateOrderUnknown);
}
