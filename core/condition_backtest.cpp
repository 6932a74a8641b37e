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
    std::array<int, kFilterItemsOf<Shape>> outsideCount{};  // by item: judged draws outside it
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
        const int failed = std::popcount(outside & enabled);
        if (failed <= tolerance) ++result.passedAll;
        // Fails an item and exactly as many others that are switched on as the
        // tolerance forgives: this one decides. So an enabled item decides
        // when `failed` is one beyond the tolerance, a disabled one when it is
        // the tolerance.
        const ConditionMask deciding = (failed == tolerance + 1 ? enabled : 0) | (failed == tolerance ? ~enabled : 0);
        // Only the few items outside are visited; passedAlone is counted from them below.
        for (ConditionMask rest = outside & kEveryItemOf<Shape>; rest != 0; rest &= rest - 1)
            ++outsideCount[static_cast<size_t>(std::countr_zero(rest))];
        for (ConditionMask rest = outside & deciding & kEveryItemOf<Shape>; rest != 0; rest &= rest - 1)
            ++result.conditions[static_cast<size_t>(std::countr_zero(rest))].marginalRejects;
        previous = FrontSetOf<Shape>(*draw);
    }
    for (size_t k = 0; k < outsideCount.size(); ++k) result.conditions[k].passedAlone = result.judged - outsideCount[k];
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
