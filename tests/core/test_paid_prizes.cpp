// The per-game prize file: amounts in 元 read and written, the lookup by issue
// and level, and the file's text kept byte for byte through a load and a save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/paid_prizes.h"

using namespace mirelk;

namespace {
// Two games' worth of shapes: 双色球 levels, a draw whose levels are unknown,
// 大乐透's 追加 rows, a pool with decimals and a level with no winner count.
const char* const kGolden =
    "期号,销售额,奖池,奖级,追加,中奖注数,单注奖金\r\n"
    "21102,305869819,982320278.84,1,0,13,7523067\r\n"
    "21102,305869819,982320278.84,1,1,5,6018453\r\n"
    "21102,305869819,982320278.84,3,0,,10000\r\n"
    "2022057,,,,,,\r\n"
    "2022058,336926030,2046143432,1,0,10,6841671\r\n"
    "2022058,336926030,2046143432,2,0,97,262183.5\r\n";
}  // namespace

// Amounts are held in hundredths of a 元, so "6841671" is 684167100 and "0.5" is 50. Commas are
// optional, but where they are used they must part groups of three: "1,2345" and "1234,567" are no
// amounts.
TEST(PaidPrizes, YuanReadWithCommasAndDecimalsOnly) {
    struct Case {
        const char* text;
        std::optional<Fen> fen;
    };
    const Case cases[] = {
        {"6841671", 684167100},   {"982,320,278.84", 98232027884},
        {"7,523,067", 752306700}, {"0.5", 50},
        {"12.05", 1205},          {"", std::nullopt},
        {"1,2345", std::nullopt}, {"1234,567", std::nullopt},
        {",123", std::nullopt},   {"12.", std::nullopt},
        {"1.234", std::nullopt},  {"-5", std::nullopt},
        {"12 3", std::nullopt},   {"--", std::nullopt},
        {"123,", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseYuan(c.text), c.fen) << c.text;
    // Writing drops commas and needless zeros: 1250 is "12.5", and a whole amount has no decimal
    // point.
    EXPECT_EQ(YuanText(98232027884), "982320278.84");
    EXPECT_EQ(YuanText(1250), "12.5");
    EXPECT_EQ(YuanText(684167100), "6841671");
}

TEST(PaidPrizes, GoldenFileRoundTripsAndAnswersByIssueAndLevel) {
    PaidPrizes prizes;
    std::string error;
    ASSERT_TRUE(ReadPaidPrizesCsv(kGolden, prizes, error)) << error;
    // Six rows make three draws, because rows of one issue that follow each other are levels of
    // the same draw.
    EXPECT_EQ(prizes.Count(), 3);
    // For this, 2022057 must be written as a row of empty fields, or a draw with no known figures
    // would be lost on saving.
    EXPECT_EQ(PaidPrizesCsv(prizes), kGolden);

    EXPECT_EQ(prizes.Amount("2022058", 1), 684167100);
    // 262183.5 元 times 100 is 26218350.
    EXPECT_EQ(prizes.Amount("2022058", 2), 26218350);
    EXPECT_EQ(prizes.Amount("21102", 1, true), 601845300);
    EXPECT_EQ(prizes.Amount("21102", 1, false), 752306700);
    EXPECT_EQ(prizes.Amount("21102", 2), std::nullopt);  // not in the file
    // An issue without levels and an issue that is not there both give no amount; Find is what
    // tells them apart.
    EXPECT_EQ(prizes.Amount("2022057", 1), std::nullopt);
    EXPECT_EQ(prizes.Amount("2099001", 1), std::nullopt);
    ASSERT_NE(prizes.Find("21102"), nullptr);
    EXPECT_EQ(prizes.Find("21102")->pool, 98232027884);
    // An empty winner count is unknown, which is not the same as 0 winners.
    EXPECT_EQ(prizes.Find("21102")->levels[2].winners, std::nullopt);
    EXPECT_EQ(prizes.Find("2022057")->sales, std::nullopt);
}

TEST(PaidPrizes, PutReplacesTheIssueAndKeepsIssueOrder) {
    PaidPrizes prizes;
    prizes.Put({"2022058", 1, 2, {{2, false, 5, 100}, {1, false, 1, 900}}});
    prizes.Put({"2022001", std::nullopt, std::nullopt, {}});
    // Put does not merge levels: the new draw has only level 1, so the amount of level 2 from the
    // first Put is gone.
    prizes.Put({"2022058", 3, 4, {{1, false, 2, 800}}});
    ASSERT_EQ(prizes.Count(), 2);
    EXPECT_EQ(prizes.Draws()[0].issue, "2022001");
    EXPECT_EQ(prizes.Find("2022058")->sales, 3);
    EXPECT_EQ(prizes.Amount("2022058", 1), 800);
    EXPECT_EQ(prizes.Amount("2022058", 2), std::nullopt);
}

TEST(PaidPrizes, RowsThatDoNotFitAreRefusedWithTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const std::string header = "期号,销售额,奖池,奖级,追加,中奖注数,单注奖金\r\n";
    const Case cases[] = {
        {"2022058,1,2,1,0,10\r\n", "第 2 行：应为 7 列"},
        {"2022058,1x,2,1,0,10,5\r\n", "第 2 行：销售额不是金额"},
        {"2022058,1,2,0,0,10,5\r\n", "第 2 行：奖级不是 1 至 20 的数"},
        {"2022058,1,2,1,2,10,5\r\n", "第 2 行：追加应为 0 或 1"},
        {"2022058,1,2,1,0,ten,5\r\n", "第 2 行：中奖注数不是数"},
        {"2022058,1,2,1,0,10,5\r\n2022059,1,2,1,0,1,1\r\n2022058,1,2,2,0,1,1\r\n", "第 4 行：期号重复"},
    };
    for (const Case& c : cases) {
        PaidPrizes prizes;
        // A draw is put in first, so that a refused file that had emptied or added to the prizes
        // would show in the count.
        prizes.Put({"kept", 1, 1, {}});
        std::string error;
        EXPECT_FALSE(ReadPaidPrizesCsv(header + c.text, prizes, error)) << c.text;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(prizes.Count(), 1) << "a refused file changes nothing";
    }
    PaidPrizes prizes;
    std::string error;
    EXPECT_FALSE(ReadPaidPrizesCsv("issue,level\r\n", prizes, error));
}

TEST(PaidPrizes, FileBesideTheHistoryIsOptionalAndWrittenWhole) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("paid-prizes-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // A run that stopped at a failed ASSERT leaves its folder behind, and an old prize file in it
    // would spoil the check for a missing one.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto file = PaidPrizesFileBeside(folder / "dlt.xml", Dlt);
    EXPECT_EQ(file.filename(), "dlt-prizes.csv");

    PaidPrizes prizes;
    prizes.Put({"kept", 1, 1, {}});
    std::string error;
    // A missing file reads as an empty one: the call succeeds and "kept" is dropped, unlike a
    // refused file, which leaves the prizes alone. Prizes of a history opened earlier thus do not
    // stay.
    ASSERT_TRUE(LoadPaidPrizes(file, prizes, error)) << "a missing file is no error";
    EXPECT_EQ(prizes.Count(), 0);

    ASSERT_TRUE(ReadPaidPrizesCsv(kGolden, prizes, error));
    ASSERT_TRUE(SavePaidPrizes(file, prizes, error)) << error;
    // Binary mode keeps each \r\n as it is on Windows, where text mode would turn it into \n and
    // the comparison would fail.
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), kGolden);
    PaidPrizes again;
    ASSERT_TRUE(LoadPaidPrizes(file, again, error)) << error;
    EXPECT_EQ(again.Draws(), prizes.Draws());
    std::filesystem::remove_all(folder);
}
