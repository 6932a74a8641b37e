/*
 * Checks the prize decision for a single ticket at three depths: the rule from match counts to
 * level and amount, the check of one ticket against one draw, and the matcher built from a draw's
 * text. The first two tie their amounts to the level's fixed amount, so the tables cannot drift
 * apart. Level 0 stands for no prize throughout.
 */
#include <gtest/gtest.h>

#include "prize/prize_rule.h"

namespace mirelk {
namespace {

// The casts are required: brace initialisation does not allow narrowing a non-constant int to an
// eight-bit field.
Ticket T(int a, int b, int c, int d, int e, int f, int blue) {
    return {{static_cast<std::int8_t>(a), static_cast<std::int8_t>(b), static_cast<std::int8_t>(c),
             static_cast<std::int8_t>(d), static_cast<std::int8_t>(e), static_cast<std::int8_t>(f)},
            static_cast<std::int8_t>(blue)};
}

TEST(PrizeRule, AllFourteenCases) {
    struct Case {
        int reds;
        bool blue;
        int level;
        std::int32_t amount;
    };
    const Case cases[] = {
        {6, true, 1, 5000000}, {6, false, 2, 200000}, {5, true, 3, 3000}, {5, false, 4, 200}, {4, true, 4, 200},
        {4, false, 5, 10},     {3, true, 5, 10},      {3, false, 0, 0},   {2, true, 6, 5},    {2, false, 0, 0},
        {1, true, 6, 5},       {1, false, 0, 0},      {0, true, 6, 5},    {0, false, 0, 0},
    };
    // The amount is checked both through the rule and by looking it up from the level, so the two
    // must agree for each combination.
    for (const Case& c : cases) {
        const PrizeOutcome outcome = PrizeRule(c.reds, c.blue);
        EXPECT_EQ(outcome.level, c.level) << c.reds << (c.blue ? "+blue" : "");
        EXPECT_EQ(outcome.amount, c.amount) << c.reds << (c.blue ? "+blue" : "");
        EXPECT_EQ(PrizeAmount(c.level), c.amount);
    }
    // Counts outside 0..6 win nothing, even when the blue matches.
    EXPECT_EQ(PrizeRule(7, true).level, kNoPrize);
    EXPECT_EQ(PrizeRule(-1, true).amount, 0);
}

TEST(PrizeRule, LevelTitles) {
    EXPECT_EQ(PrizeLevelTitle(1), "一等奖");
    EXPECT_EQ(PrizeLevelTitle(6), "六等奖");
    EXPECT_EQ(PrizeLevelTitle(0), "");
    EXPECT_EQ(PrizeLevelTitle(7), "");
}

TEST(CheckTicket, CountsMatchesInAnyOrder) {
    const Ticket draw = T(1, 7, 12, 23, 29, 33, 5);
    struct Case {
        Ticket ticket;
        int matched;
        bool blue;
        int level;
    };
    // Red order must not matter: the second ticket is the draw reversed, and 12 1 2 3 33 29 still
    // matches four reds.
    const Case cases[] = {
        {T(1, 7, 12, 23, 29, 33, 5), 6, true, 1}, {T(33, 29, 23, 12, 7, 1, 6), 6, false, 2},
        {T(2, 7, 12, 23, 29, 33, 5), 5, true, 3}, {T(12, 1, 2, 3, 33, 29, 5), 4, true, 4},
        {T(2, 3, 4, 12, 23, 33, 5), 3, true, 5},  {T(2, 3, 4, 12, 23, 33, 4), 3, false, 0},
        {T(2, 3, 4, 5, 6, 8, 5), 0, true, 6},
    };
    for (const Case& c : cases) {
        const PrizeCheck check = CheckTicket(c.ticket, draw);
        EXPECT_EQ(check.matchedReds, c.matched);
        EXPECT_EQ(check.blueEqual, c.blue);
        EXPECT_EQ(check.level, c.level);
        EXPECT_EQ(check.amount, PrizeAmount(c.level));
    }
}

TEST(DrawMatcher, UnvalidatedDrawNumbersMatchOnlyWhatTheyHold) {
    // A draw added by hand may hold anything; values no ticket can hold match nothing.
    const DrawMatcher matcher = DrawMatcher::FromNumbersText("01 40 34 0 289 07|300");
    // Only 1 and 7 match. The ticket also holds 33, which is 289 cut to eight bits, and blue 12,
    // which is 300 modulo 32, so a wrapped value would show up as a false match.
    const PrizeCheck check = matcher.Check(T(1, 7, 33, 30, 2, 3, 12));
    EXPECT_EQ(check.matchedReds, 2);
    EXPECT_FALSE(check.blueEqual);
    EXPECT_EQ(check.level, kNoPrize);

    // With the same separator throughout, the seventh number is the blue; 6 can be both a red and
    // the blue.
    const DrawMatcher fromText = DrawMatcher::FromNumbersText("6-12-17-19-31-32-6");
    EXPECT_EQ(fromText.Check(T(32, 31, 19, 17, 12, 6, 6)).level, 1);
    // A ticket repeating a red that the draw holds counts it each time.
    EXPECT_EQ(fromText.Check(T(6, 6, 6, 6, 6, 6, 1)).matchedReds, 6);
}

}  // namespace
}  // namespace mirelk
