#include "core/condition_backtest.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "core/condition_judge.h"
#include "core/text.h"

namespace mirelk {

namespace {

// The front numbers of a draw as the previous-draw conditions take them.
template <class Shape>
PreviousReds FrontSetOf(const Ticket& draw) {
    if constexpr (Shape::kId == GameId::Ssq)
        return PreviousRedsOf(draw.reds);
    else
        return FrontBits<Shape>(draw);
}

template <class Shape>
GameConditionBacktest<Shape> RunBacktestOf(const GameFilter<Shape>& filter, const DrawHistory& history, int window) {
    GameConditionBacktest<Shape> result;
    result.filter = filter;
    result.window = std::clamp(window, 0, history.Count());
    const GameConditionJudge<Shape> judge(filter);
    const ConditionMask enabled = judge.enabled();
    const int tolerance = std::max(filter.tolerance, 0);
    const int first = history.Count() - result.window;
    // The draw before: its front numbers, none when it breaks the line rule.
    PreviousReds previous = kNoPreviousDraw;
    if (first > 0)
        if (const auto before = history.DrawAt(first - 1)) previous = FrontSetOf<Shape>(*before);
    for (int d = first; d < history.Count(); ++d) {
        const auto draw = history.DrawAt(d);
        if (!draw) {
            previous = kNoPreviousDraw;
            ++result.skipped;
            continue;
        }
        ++result.judged;
        const ConditionMask outside =
            judge.OutOfBoundsOfBits(FrontBits<Shape>(*draw), previous) | judge.OutOfBoundsOfBack(*draw);
        if (std::popcount(outside & enabled) <= tolerance) ++result.passedAll;
        for (int k = 0; k < kFilterItemsOf<Shape>; ++k) {
            auto& figure = result.conditions[static_cast<size_t>(k)];
            const ConditionMask self = ConditionBit(k);
            if ((outside & self) == 0) ++figure.passedAlone;
            // Fails this condition and exactly as many others that are switched
            // on as the tolerance forgives: this one decides.
            if ((outside & self) != 0 && std::popcount(outside & (enabled | self)) == tolerance + 1)
                ++figure.marginalRejects;
        }
        previous = FrontSetOf<Shape>(*draw);
    }
    return result;
}

}  // namespace

ConditionBacktest RunConditionBacktest(const ConditionFilter& filter, const DrawHistory& history, int window) {
    return RunBacktestOf<SsqShape>(filter, history, window);
}

DltConditionBacktest RunConditionBacktest(const DltConditionFilter& filter, const DrawHistory& history, int window) {
    return RunBacktestOf<DltShape>(filter, history, window);
}

double SharePercent(int part, int whole) { return whole > 0 ? part * 100.0 / whole : 0.0; }

}  // namespace mirelk
