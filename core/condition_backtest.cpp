#include "core/condition_backtest.h"

#include <algorithm>

#include "core/condition_judge.h"
#include "core/text.h"

namespace mirelk {

ConditionBacktest RunConditionBacktest(const ConditionFilter& filter, const DrawHistory& history, int window) {
    ConditionBacktest result;
    result.filter = filter;
    result.window = std::clamp(window, 0, history.Count());
    const ConditionJudge judge(filter);
    const ConditionMask enabled = judge.enabled();
    for (int d = history.Count() - result.window; d < history.Count(); ++d) {
        const auto draw = ParseTicketLine(history.NumbersText(d));
        if (!draw) {
            ++result.skipped;
            continue;
        }
        ++result.judged;
        const ConditionMask outside = judge.OutOfBounds(draw->reds);
        if ((outside & enabled) == 0) ++result.passedAll;
        for (int k = 0; k < kConditionCount; ++k) {
            auto& figure = result.conditions[static_cast<size_t>(k)];
            const ConditionMask self = ConditionBit(k);
            if ((outside & self) == 0) ++figure.passedAlone;
            // Fails this condition and nothing else that is switched on.
            if ((outside & (enabled | self)) == self) ++figure.marginalRejects;
        }
    }
    return result;
}

double SharePercent(int part, int whole) { return whole > 0 ? part * 100.0 / whole : 0.0; }

}  // namespace mirelk
