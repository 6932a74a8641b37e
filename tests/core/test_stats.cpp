#include <gtest/gtest.h>

#include "core/stats.h"
#include "history_test_util.h"

using namespace mirelk;

namespace {
// Five draws, newest first in the comments; the store holds them oldest first.
DrawHistory FiveDraws() {
    DrawHistory h;
    h.Append("5", "01 02 03 04 05 07|05");  // k = 4: red 7
    h.Append("4", "01 02 03 04 05 09|04");  // k = 3: red 9
    h.Append("3", "01 02 03 04 05 07|03");  // k = 2: red 7
    h.Append("2", "01 02 03 04 05 06|02");  // k = 1
    h.Append("1", "01 02 03 04 05 09|01");  // k = 0, newest: red 9
    return h;
}
}  // namespace

TEST(BallStats, WorkedExamples) {
    const DrawHistory history = FiveDraws();
    BallStats stats;
    RecomputeBallStats(stats, history, 100);  // the window is the five draws

    const int r7 = RedSlot(7), r9 = RedSlot(9), r1 = RedSlot(1), r33 = RedSlot(33);
    EXPECT_EQ(stats.CurrentOmission(r7), 2);
    EXPECT_EQ(stats.MaxOmission(r7), 2);
    EXPECT_DOUBLE_EQ(stats.AverageOmission(r7), 1.5);
    EXPECT_NEAR(stats.DueScore(r7), (2 + 2 / 1.5) * 100 / 3, 1e-9);

    EXPECT_EQ(stats.CurrentOmission(r9), 0);
    EXPECT_EQ(stats.MaxOmission(r9), 2);
    EXPECT_DOUBLE_EQ(stats.AverageOmission(r9), 1.0);
    EXPECT_DOUBLE_EQ(stats.DueScore(r9), 50.0);

    // In every draw: no absence at all.
    EXPECT_EQ(stats.CurrentOmission(r1), 0);
    EXPECT_DOUBLE_EQ(stats.AverageOmission(r1), 0.0);
    EXPECT_DOUBLE_EQ(stats.DueScore(r1), 0.0);

    // Never drawn.
    EXPECT_EQ(stats.CurrentOmission(r33), -1);
    EXPECT_EQ(stats.MaxOmission(r33), 0);
    EXPECT_DOUBLE_EQ(stats.AverageOmission(r33), 0.0);
    EXPECT_DOUBLE_EQ(stats.DueScore(r33), 0.0);

    // Blue 3 came in k = 2 only.
    EXPECT_EQ(stats.CurrentOmission(BlueSlot(3)), 2);
    EXPECT_EQ(stats.MaxOmission(BlueSlot(3)), 2);

    // A window of 3 only sees k = 0..2.
    RecomputeBallStats(stats, history, 3);
    EXPECT_EQ(stats.CurrentOmission(r7), 2);
    EXPECT_DOUBLE_EQ(stats.AverageOmission(r7), 2.0);
    EXPECT_EQ(stats.TogetherCount(1, 1), 3);
}

TEST(BallStats, QueriesWalkTheWholeHistory) {
    const DrawHistory history = FiveDraws();
    EXPECT_EQ(RedOmission(history, 9), 0);
    EXPECT_EQ(RedOmission(history, 7), 2);
    EXPECT_EQ(RedOmission(history, 33), 5);
    EXPECT_EQ(BlueOmission(history, 1), 0);
    EXPECT_EQ(BlueOmission(history, 5), 4);
    EXPECT_EQ(BlueOmission(history, 16), 5);

    const auto counts = WindowCounts(history, 3);
    EXPECT_EQ(counts[static_cast<size_t>(RedSlot(1))], 3);
    EXPECT_EQ(counts[static_cast<size_t>(RedSlot(7))], 1);
    EXPECT_EQ(counts[static_cast<size_t>(RedSlot(9))], 1);
    EXPECT_EQ(counts[static_cast<size_t>(BlueSlot(2))], 1);
    EXPECT_EQ(counts[static_cast<size_t>(BlueSlot(5))], 0);
    EXPECT_EQ(WindowCounts(history, 100)[static_cast<size_t>(RedSlot(2))], 5);
}

TEST(BallStats, EmptyHistoryAndEmptyWindow) {
    const DrawHistory empty;
    BallStats stats;
    stats.maxOmission.fill(9);
    RecomputeBallStats(stats, empty, 100);
    for (int s = 0; s < kBallSlots; ++s) {
        EXPECT_EQ(stats.CurrentOmission(s), -1);
        EXPECT_EQ(stats.MaxOmission(s), 0);
        EXPECT_EQ(stats.DueScore(s), 0.0);
    }
    EXPECT_EQ(RedOmission(empty, 1), 0);
    EXPECT_EQ(BlueOmission(empty, 1), 0);
    for (int c : WindowCounts(empty, 10)) EXPECT_EQ(c, 0);

    // A window of 0 (an out-of-list setting) covers no draw.
    RecomputeBallStats(stats, FiveDraws(), 0);
    EXPECT_EQ(stats.CurrentOmission(RedSlot(1)), -1);
    EXPECT_EQ(stats.TogetherCount(1, 1), 0);
}

TEST(BallStats, PairMatrixIdentitiesOnRealHistory) {
    DrawHistory history;
    history.LoadText(mirelk::testing::RealHistoryText());
    ASSERT_EQ(history.Count(), 3530);
    BallStats stats;
    RecomputeBallStats(stats, history, 3000);
    const auto counts = WindowCounts(history, 3000);
    for (int i = 1; i <= kRedMax; ++i) {
        EXPECT_EQ(stats.ApartCount(i, i), 0);
        EXPECT_EQ(stats.TogetherCount(i, i), counts[static_cast<size_t>(RedSlot(i))]);
        for (int j = 1; j <= kRedMax; ++j) {
            EXPECT_EQ(stats.TogetherCount(i, j), stats.TogetherCount(j, i));
            if (i != j) {
                EXPECT_EQ(stats.TogetherCount(i, j) + stats.ApartCount(i, j), stats.TogetherCount(i, i));
            }
        }
    }
    // Current omission within a window this long equals the whole-history omission
    // for every ball that occurs in it.
    for (int r = 1; r <= kRedMax; ++r) EXPECT_EQ(stats.CurrentOmission(RedSlot(r)), RedOmission(history, r));
    for (int b = 1; b <= kBlueMax; ++b) EXPECT_EQ(stats.CurrentOmission(BlueSlot(b)), BlueOmission(history, b));
}

// A draw added by hand may break the line rule; every reader skips it as if it
// were not in the history, wherever it stands.
TEST(BallStats, EntriesThatBreakTheLineRuleAreSkipped) {
    const char* const broken[] = {
        "05 05 06 07 08 09 01",  // a repeated red
        "40 02 03 04 05 06 07",  // a red outside 1..33
        "01 02 03 04 05 06 17",  // a blue outside 1..16
        "01 02 03 04 05 06",     // six numbers only
    };
    const DrawHistory clean = FiveDraws();
    BallStats expected;
    RecomputeBallStats(expected, clean, 4);

    for (const char* numbers : broken) {
        SCOPED_TRACE(numbers);
        for (int at : {0, 3, 5}) {  // oldest, inside the window, newest
            DrawHistory history;
            for (int i = 0; i < clean.Count(); ++i) {
                if (i == at) history.Append("x", numbers);
                history.Append(clean.IssueText(i), clean.NumbersText(i));
            }
            if (at == clean.Count()) history.Append("x", numbers);
            ASSERT_EQ(history.Count(), 6);

            BallStats stats;
            RecomputeBallStats(stats, history, 4);  // still the newest four real draws
            EXPECT_EQ(stats.currentOmission, expected.currentOmission);
            EXPECT_EQ(stats.maxOmission, expected.maxOmission);
            EXPECT_EQ(stats.averageOmission, expected.averageOmission);
            EXPECT_EQ(stats.dueScore, expected.dueScore);
            EXPECT_EQ(stats.togetherCount, expected.togetherCount);
            EXPECT_EQ(stats.apartCount, expected.apartCount);
            for (int a = 1; a <= kRedMax; ++a)
                for (int b = 1; b <= kRedMax; ++b) EXPECT_GE(stats.ApartCount(a, b), 0);

            EXPECT_EQ(WindowCounts(history, 4), WindowCounts(clean, 4));
            for (int r = 1; r <= kRedMax; ++r) EXPECT_EQ(RedOmission(history, r), RedOmission(clean, r));
            for (int b = 1; b <= kBlueMax; ++b) EXPECT_EQ(BlueOmission(history, b), BlueOmission(clean, b));
        }
    }
}

TEST(BallStats, TokensWithTrailingLettersStillCount) {
    DrawHistory history;
    history.Append("1", "7a 2 3 4 5 6 7");  // reads as 7 2 3 4 5 6 + 7
    BallStats stats;
    RecomputeBallStats(stats, history, 10);
    EXPECT_EQ(stats.CurrentOmission(RedSlot(7)), 0);
    EXPECT_EQ(stats.CurrentOmission(BlueSlot(7)), 0);
    EXPECT_EQ(stats.TogetherCount(7, 2), 1);
    EXPECT_EQ(RedOmission(history, 7), 0);
}

// A 大乐透 history: five fronts 1..35 and two backs 1..12 in the game's slots,
// the back numbers two to a draw (a 双色球 reading would take the sixth number
// for a red and miss the first back number).
TEST(BallStats, DltDrawsFillTheGamesSlots) {
    DrawHistory history(Dlt);
    history.Append("07001", "01 02 03 34 35|01 12");
    history.Append("07002", "01 02 03 04 05|06 07");
    history.Append("07003", "10 20 30 33 35|01 07");  // newest
    ASSERT_EQ(history.Count(), 3);

    BallStats stats;
    RecomputeBallStats(stats, history, 100);
    EXPECT_EQ(stats.CurrentOmission(FrontSlot(35)), 0);
    EXPECT_EQ(stats.MaxOmission(FrontSlot(35)), 1);
    EXPECT_EQ(stats.CurrentOmission(FrontSlot(34)), 2);
    EXPECT_EQ(stats.CurrentOmission(BackSlot(Dlt, 1)), 0);
    EXPECT_EQ(stats.CurrentOmission(BackSlot(Dlt, 12)), 2);
    EXPECT_EQ(stats.CurrentOmission(BackSlot(Dlt, 6)), 1);
    EXPECT_EQ(stats.CurrentOmission(BackSlot(Dlt, 11)), -1);
    EXPECT_EQ(stats.TogetherCount(1, 1), 0);  // no 双色球 pair matrices

    EXPECT_EQ(FrontOmission(history, 35), 0);
    EXPECT_EQ(FrontOmission(history, 34), 2);
    EXPECT_EQ(FrontOmission(history, 12), 3);
    EXPECT_EQ(BackOmission(history, 12), 2);
    EXPECT_EQ(BackOmission(history, 7), 0);
    EXPECT_EQ(BackOmission(history, 6), 1);

    const auto counts = WindowCounts(history, 2);
    EXPECT_EQ(counts[static_cast<size_t>(FrontSlot(35))], 1);
    EXPECT_EQ(counts[static_cast<size_t>(FrontSlot(1))], 1);
    EXPECT_EQ(counts[static_cast<size_t>(BackSlot(Dlt, 7))], 2);
    EXPECT_EQ(counts[static_cast<size_t>(BackSlot(Dlt, 12))], 0);
    int total = 0;
    for (int c : WindowCounts(history, 100)) total += c;
    EXPECT_EQ(total, 3 * 7);
}
