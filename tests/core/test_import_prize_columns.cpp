// The money columns of an imported table: the names read, 追加 levels in each
// written form, and the rows that are not draws giving nothing.
#include <gtest/gtest.h>

#include "core/draw_import.h"
#include "core/import_prize_columns.h"

using namespace mirelk;

TEST(ImportPrizeColumns, LevelsAndAdditionalRowsOfEachNameForm) {
    const std::string text =
        "期号,前区1,前区2,前区3,前区4,前区5,后区1,后区2,一等奖注数,一等奖奖金,追加一等奖注数,一等奖追加奖金,"
        "三等奖金额,奖池滚存\r\n"
        "21102,02,08,11,16,23,02,07,13,7523067,5,6018453,10000,982320278.84\r\n"
        "21103,01,02,03,04,05,06\r\n"  // no draw: its figures are not read
        "21104,01,03,05,07,09,01,03,0,,0,,9999.999,\r\n";
    const DrawImport import = ReadDrawImport(text, "UTF-8", {}, Dlt);
    ASSERT_EQ(import.draws.size(), 2u);
    const PaidPrizes prizes = ReadImportPrizeColumns(text, import);
    ASSERT_EQ(prizes.Count(), 2);
    EXPECT_EQ(prizes.Amount("21102", 1), Fen{752306700});
    EXPECT_EQ(prizes.Amount("21102", 1, true), Fen{601845300});
    EXPECT_EQ(prizes.Amount("21102", 3), Fen{1000000});
    EXPECT_EQ(prizes.Find("21102")->pool, Fen{98232027884});
    const PaidDraw* unpaid = prizes.Find("21104");
    ASSERT_NE(unpaid, nullptr);
    EXPECT_FALSE(unpaid->pool);
    ASSERT_EQ(unpaid->levels.size(), 2u);  // the winners of 一等奖 and its 追加; 9999.999 is no amount
    EXPECT_EQ(unpaid->levels[1].additional, true);
    EXPECT_EQ(unpaid->levels[1].winners, 0);
    EXPECT_FALSE(unpaid->levels[1].amount);

    // A header without money columns gives nothing.
    const std::string plain = "期号,前区1,前区2,前区3,前区4,前区5,后区1,后区2\r\n21102,02,08,11,16,23,02,07\r\n";
    EXPECT_EQ(ReadImportPrizeColumns(plain, ReadDrawImport(plain, "UTF-8", {}, Dlt)).Count(), 0);
}
