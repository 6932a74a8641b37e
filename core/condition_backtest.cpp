/*
 * Judges the newest draws of a history with one ConditionJudge and tallies how each filter item,
 * and the filter as a whole, would have treated them. Every draw becomes a mask of the items it
 * falls outside, and all figures are read from that mask and the enabled mask. Draws must be taken
 * oldest to newest, because each one is compared with the draw before it.
 */
#include "core/condition_backtest.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "core/condition_judge.h"
#include "core/text.h"

namespace mirelk {

ConditionBacktest RunConditionBacktest(const ConditionFilter& filter, const DrawHistory& history, int window) {
    ConditionBacktest result;
    result.filter = filter;
    result.window = std::clamp(window, 0, history.Count());
    const ConditionJudge judge(filter);
    const ConditionMask enabled = judge.enabled();
    const int tolerance = std::max(filter.tolerance, 0);
    const int first = history.Count() - result.window;
    std::optional<Ticket> before = first > 0 ? history.DrawAt(first - 1) : std::nullopt;
    for (int d = first; d < history.Count(); ++d) {
        const auto draw = history.DrawAt(d);
        const PreviousReds previous = before ? PreviousRedsOf(before->reds) : kNoPreviousDraw;
        before = draw;
        // By now `before` already holds this empty result, so the draw that follows is judged
        // without a previous draw.
        if (!draw) {
            ++result.skipped;
            continue;
        }
        ++result.judged;
        const ConditionMask outside = judge.OutOfBoundsOfBits(RedBits(draw->reds), previous);
        // The mask also holds disabled items, so they are dropped before counting.
        if (std::popcount(outside & enabled) <= tolerance) ++result.passedAll;
        for (int k = 0; k < kFilterItemCount; ++k) {
            auto& figure = result.conditions[static_cast<size_t>(k)];
            // With tolerance 1, two failing enabled items give a count of 2 and both are charged;
            // with three failing, none is.
            const ConditionMask self = ConditionBit(k);
            if ((outside & self) == 0) ++figure.passedAlone;
            // Fails this condition and exactly as many others that are switched
            // on as the tolerance forgives: this one decides.
            if ((outside & self) != 0 && std::popcount(outside & (enabled | self)) == tolerance + 1)
                ++figure.marginalRejects;
        }
    }
    return result;
}

double SharePercent(int part, int whole) { return whole > 0 ? part * 100.0 / whole : 0.0; }

}  // namespace mirelk
