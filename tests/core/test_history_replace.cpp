/*
 * Checks when freshly obtained draws may replace the loaded ones. An equal or larger count
 * replaces without asking, and a smaller one needs a yes from the question callback, which is
 * given both counts. With no callback a smaller count keeps the loaded draws, and zero fresh draws
 * are refused without asking, even over an empty store.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/history_replace.h"

using namespace mirelk;

TEST(HistoryReplace, FewerDrawsAskWithBothCountsAndNoMeansKeep) {
    std::vector<std::pair<int, int>> asked;
    // The choice is captured by value because the returned question is called after this lambda
    // has ended; asked is shared by reference and records each call.
    const auto answer = [&](HistoryReplaceChoice choice) {
        return FewerDrawsQuestion([&asked, choice](int fresh, int loaded) {
            asked.emplace_back(fresh, loaded);
            return choice;
        });
    };
    const struct {
        int fresh, loaded;
        bool askable;  // a question is wired
        HistoryReplaceChoice answer, expected;
        bool asks;
    } cases[] = {
        {3531, 3530, true, HistoryReplaceChoice::Keep, HistoryReplaceChoice::Replace, false},
        {3530, 3530, true, HistoryReplaceChoice::Keep, HistoryReplaceChoice::Replace, false},
        {100, 3530, true, HistoryReplaceChoice::Keep, HistoryReplaceChoice::Keep, true},
        {100, 3530, true, HistoryReplaceChoice::Replace, HistoryReplaceChoice::Replace, true},
        {100, 3530, false, HistoryReplaceChoice::Replace, HistoryReplaceChoice::Keep, false},
        {0, 3530, true, HistoryReplaceChoice::Replace, HistoryReplaceChoice::Keep, false},
        {0, 0, true, HistoryReplaceChoice::Replace, HistoryReplaceChoice::Keep, false},
        {1, 0, false, HistoryReplaceChoice::Keep, HistoryReplaceChoice::Replace, false},
    };
    for (const auto& c : cases) {
        // The record is shared by all cases, so it must be emptied for the size check to count
        // this case's questions alone.
        asked.clear();
        const auto choice = DecideHistoryReplacement(c.fresh, c.loaded, c.askable ? answer(c.answer) : nullptr);
        EXPECT_EQ(choice, c.expected) << c.fresh << " over " << c.loaded;
        EXPECT_EQ(asked.size(), c.asks ? 1u : 0u) << c.fresh << " over " << c.loaded;
        if (c.asks) {
            EXPECT_EQ(asked[0], std::make_pair(c.fresh, c.loaded));
        }
    }
}

TEST(HistoryReplace, QuestionNamesBothCounts) {
    EXPECT_EQ(FewerDrawsQuestionText(100, 3530), "下载的开奖数据只有100期，少于当前的3530期。是否替换当前的开奖数据？");
}
