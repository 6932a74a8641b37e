#pragma once
// The texts that tell the player what the conditions cost: the backtest figures
// of each condition row and of the whole filter (tooltips of the screening page,
// the command line's summary) and the removal funnel of a filter run.

#include <optional>
#include <string>
#include <vector>

#include "core/condition_backtest.h"
#include "core/decimal_text.h"
#include "screening/dlt_filter.h"
#include "screening/filter_funnel.h"

namespace mirelk::screening_texts {

// A condition row: «近100期: 单独通过 92 期 (92.0%)；其余条件都通过时被它排除 3 期»,
// with a tolerance k «…；其余条件恰有 k 个不符时被它排除 3 期»;
// a previous-draw condition with no previous draw adds kNoPreviousDrawNote on a
// line of its own.
std::string BacktestConditionTip(const ConditionBacktest& backtest, ConditionKind kind);
// The same for any filter item (conditions, then number groups).
std::string BacktestItemTip(const ConditionBacktest& backtest, int item);
inline constexpr const char* kNoPreviousDrawNote = "没有上期开奖号码：此条件不会不符";

// The item's name in the funnel: the condition's chart label, or «定胆组1» … «定胆组6».
inline constexpr const char* kGroupLabel = "定胆组";
std::string FilterItemLabel(int item);

// The whole filter: «近100期开奖号码中有 61 期 (61.0%) 能通过当前全部条件», with a
// tolerance followed by «（容错 1：至多 1 个条件不符）».
std::string BacktestFilterTip(const ConditionBacktest& backtest);
std::string BacktestFilterTip(const DltConditionBacktest& backtest);

// «容错 1：至多 1 个条件不符».
std::string ToleranceText(int tolerance);

// One line per condition that removed anything, largest first (dialog order
// among equals): «号码和值: 剔除 412,300 注». A run with a tolerance states it
// first: «容错 1：至多 1 个条件不符，剔除的注计入其第 2 个不符的条件».
std::vector<std::string> FunnelLines(const FilterFunnel& funnel);

// The 大乐透 items in the funnel: the front conditions by their chart labels,
// then «后区和值», «后区跨度», «后区奇数个数», «后区大号个数», then «定胆组1» … «定胆组6».
std::string DltFilterItemLabel(int item);
// FunnelLines of a 大乐透 run, over those labels.
std::vector<std::string> DltFunnelLines(const DltFilterFunnel& funnel);

// "filterLabel"'s tooltip: the whole filter's figure for the conditions shown
// now, then, after a filter run that kept its funnel, «上次过滤剔除：» (with
// «（容错 0）» when that run had none) and the run's funnel lines, one a line.
std::string FilterLabelTip(const ConditionBacktest& backtest, const FilterFunnel* funnel);
// The same with the engine's funnel(), empty before a run that kept one.
inline std::string FilterLabelTip(const ConditionBacktest& backtest, const std::optional<FilterFunnel>& funnel) {
    return FilterLabelTip(backtest, funnel ? &*funnel : nullptr);
}

// 412300 as "412,300" (core/decimal_text.h; the replay dialog writes its figures the same way).
using mirelk::GroupedNumber;

}  // namespace mirelk::screening_texts
