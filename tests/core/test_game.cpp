/*
 * Checks the game descriptions: lookup by key and id, zone limits, the big line and the order of
 * issue texts. Small tables pair inputs with expected results, including values just outside the
 * limits. One test instead walks every red set and compares counts taken from the description with
 * the functions that compute the conditions.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "core/conditions.h"
#include "core/game.h"
#include "red_combo_util.h"

using namespace mirelk;

TEST(Game, FoundByKeyOnly) {
    const struct {
        std::string_view key;
        const GameDescription* game;
    } cases[] = {
        {"ssq", &Ssq}, {"dlt", &Dlt}, {"", nullptr}, {"SSQ", nullptr}, {"dlt ", nullptr}, {"qxc", nullptr},
    };
    // The match is exact, so another case or a trailing space finds nothing. Comparing pointers
    // shows that the shared description itself comes back, not an equal copy.
    for (const auto& c : cases) EXPECT_EQ(FindGame(c.key), c.game) << c.key;
    EXPECT_EQ(&GameOf(GameId::Ssq), &Ssq);
    EXPECT_EQ(&GameOf(GameId::Dlt), &Dlt);
    for (const GameDescription* game : kGames) EXPECT_EQ(&GameOf(game->id), game);
}

// The 双色球 zones and big line of the description are the ones the conditions
// compute, over every red set.
TEST(Game, SsqZonesAndBigLineAreTheConditions) {
    long sets = 0;
    mirelk::testing::ForEachCombination([&](const RedCombo& c) {
        int zones[3] = {0, 0, 0};
        int big = 0;
        for (auto r : c) {
            ++zones[ZoneOf(Ssq, r)];
            big += r >= Ssq.frontBigFrom;
        }
        // The zone counts are packed as decimal digits: reds 1 to 6 all lie in the first zone and
        // give 600. No count exceeds 6, so no digit carries.
        const int ratio = zones[0] * 100 + zones[1] * 10 + zones[2];
        if (zones[0] != ComputeZone1Count(c) || zones[1] != ComputeZone2Count(c) || zones[2] != ComputeZone3Count(c) ||
            ratio != ComputeZoneRatio(c) || big != ComputeBigCount(c))
            ADD_FAILURE() << static_cast<int>(c[0]) << ' ' << static_cast<int>(c[1]) << ' ' << static_cast<int>(c[2])
                          << ' ' << static_cast<int>(c[3]) << ' ' << static_cast<int>(c[4]) << ' '
                          << static_cast<int>(c[5]);
        ++sets;
    });
    // 33 choose 6: without this, a loop that visited too few sets would pass unnoticed.
    EXPECT_EQ(sets, 1107568);
}

TEST(Game, ZonesOfEachGame) {
    const struct {
        const GameDescription* game;
        int number;
        // -1 stands for a number outside the game's pool, such as 34 for Ssq.
        int zone;
    } cases[] = {
        {&Ssq, 1, 0},  {&Ssq, 11, 0}, {&Ssq, 12, 1},  {&Ssq, 22, 1}, {&Ssq, 23, 2},
        {&Ssq, 33, 2}, {&Ssq, 0, -1}, {&Ssq, 34, -1}, {&Dlt, 1, 0},  {&Dlt, 12, 0},
        {&Dlt, 13, 1}, {&Dlt, 24, 1}, {&Dlt, 25, 2},  {&Dlt, 35, 2}, {&Dlt, 36, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(ZoneOf(*c.game, c.number), c.zone) << c.game->key << ' ' << c.number;
}

TEST(Game, IssuesOfBothFormsCompareAsOneOrder) {
    const struct {
        std::string_view issue;
        // Five digits get the century 20 in front, so 99001 becomes 2099001; lengths other than
        // five or seven, or a non-digit, give no ordinal.
        std::optional<std::int32_t> ordinal;
    } cases[] = {
        {"2003001", 2003001},    {"03001", 2003001},       {"07001", 2007001},         {"19018", 2019018},
        {"2019019", 2019019},    {"26132", 2026132},       {"99001", 2099001},         {"", std::nullopt},
        {"1901", std::nullopt},  {"190190", std::nullopt}, {"20190190", std::nullopt}, {"19o18", std::nullopt},
        {"-1901", std::nullopt}, {" 19018", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(IssueOrdinal(c.issue), c.ordinal) << c.issue;
    // A five-digit issue after a seven-digit one of an earlier year, and the reverse.
    EXPECT_LT(*IssueOrdinal("19018"), *IssueOrdinal("2019019"));
    EXPECT_LT(*IssueOrdinal("2019019"), *IssueOrdinal("19020"));
    EXPECT_LT(*IssueOrdinal("2014153"), *IssueOrdinal("15001"));
}
