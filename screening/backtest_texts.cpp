/*
 * Turns backtest figures and funnel counts into the Chinese tips and lines of the screening views.
 * Items are numbered with the conditions first and the groups after them; the Dlt numbering puts
 * its back-area conditions in between, and the label functions undo that numbering. Both games
 * share one template for the filter sentence and one for the funnel lines, which takes the label
 * function as a parameter. FilterLabelTip joins the sentence and the lines.
 */
#include "screening/backtest_texts.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace mirelk::screening_texts {

namespace {

// "近100期" and the share of the judged draws, "(92.0%)".
std::string WindowText(const ConditionBacktest& backtest) { return "近" + std::to_string(backtest.window) + "期"; }

std::string ShareText(int part, int whole) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "(%.1f%%)", SharePercent(part, whole));
    return buffer;
}

}  // namespace

std::string BacktestItemTip(const ConditionBacktest& backtest, int item) {
    const auto& figure = backtest.conditions[static_cast<size_t>(item)];
    // With a tolerance k the margin is the draws that fail exactly k of the
    // other items: this one is the failure too many.
    const int k = backtest.filter.tolerance;
    // With k = 2, a draw that fails two other items is still let through, and failing this one as
    // well rejects it. With k = 0 the others must all pass, which gets its own wording.
    const std::string margin = k > 0 ? "；其余条件恰有 " + std::to_string(k) + " 个不符时被它排除 "
                                     : std::string("；其余条件都通过时被它排除 ");
    std::string text = WindowText(backtest) + ": 单独通过 " + std::to_string(figure.passedAlone) + " 期 " +
                       ShareText(figure.passedAlone, backtest.judged) + margin +
                       std::to_string(figure.marginalRejects) + " 期";
    // The index test has to come first: a group item lies past the conditions and has no
    // ConditionKind to look up.
    if (item < kConditionCount && Info(KindAt(item)).needsPrevious && backtest.filter.previous == kNoPreviousDraw)
        text += std::string("\n") + kNoPreviousDrawNote;
    return text;
}

std::string BacktestConditionTip(const ConditionBacktest& backtest, ConditionKind kind) {
    return BacktestItemTip(backtest, Index(kind));
}

std::string FilterItemLabel(int item) {
    if (item >= 0 && item < kConditionCount) return std::string(Info(KindAt(item)).chartLabel);
    return std::string(kGroupLabel) + std::to_string(item - kConditionCount + 1);
}

namespace {
template <class Backtest>
std::string FilterTipOf(const Backtest& backtest) {
    // The count is set against the judged draws, not the window, so the share can differ from
    // passedAll / window.
    std::string text = "近" + std::to_string(backtest.window) + "期开奖号码中有 " + std::to_string(backtest.passedAll) +
                       " 期 " + ShareText(backtest.passedAll, backtest.judged) + " 能通过当前全部条件";
    if (backtest.filter.tolerance > 0) text += "（" + ToleranceText(backtest.filter.tolerance) + "）";
    return text;
}
}  // namespace

std::string BacktestFilterTip(const ConditionBacktest& backtest) { return FilterTipOf(backtest); }
std::string BacktestFilterTip(const DltConditionBacktest& backtest) { return FilterTipOf(backtest); }

std::string ToleranceText(int tolerance) {
    return "容错 " + std::to_string(tolerance) + "：至多 " + std::to_string(tolerance) + " 个条件不符";
}

namespace {
// The funnel's lines over any list of items, named by `label`.
template <std::size_t N, class Label>
std::vector<std::string> FunnelLinesOf(const std::array<int, N>& removedBy, int tolerance, Label label) {
    std::array<int, N> order;
    std::iota(order.begin(), order.end(), 0);
    // Sorts item indices rather than counts, so each line can still find its label. Being stable,
    // it keeps items with equal counts in item order: counts 5, 9, 5 give the order 1, 0, 2.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return removedBy[static_cast<size_t>(a)] > removedBy[static_cast<size_t>(b)];
    });
    std::vector<std::string> lines;
    // With tolerance 2 this line says that a removed ticket is counted at its third failing
    // condition, the one that exceeded the tolerance.
    if (tolerance > 0)
        lines.push_back(ToleranceText(tolerance) + "，剔除的注计入其第 " + std::to_string(tolerance + 1) +
                        " 个不符的条件");
    for (int k : order) {
        const int removed = removedBy[static_cast<size_t>(k)];
        // Counts are in descending order, so the first zero means that nothing but zeros follows.
        if (removed <= 0) break;
        lines.push_back(label(k) + ": 剔除 " + GroupedNumber(removed) + " 注");
    }
    return lines;
}
}  // namespace

std::vector<std::string> FunnelLines(const FilterFunnel& funnel) {
    return FunnelLinesOf(funnel.removed, funnel.tolerance, FilterItemLabel);
}

std::string DltFilterItemLabel(int item) {
    static constexpr const char* kBackLabels[kBackConditionCount] = {"后区和值", "后区跨度", "后区奇数个数",
                                                                     "后区大号个数"};
    if (item >= kConditionCount && item < kDltConditionItemCount) return kBackLabels[item - kConditionCount];
    // Groups must be caught before the fallback: FilterItemLabel counts them from kConditionCount
    // and would include the back conditions in the group number.
    if (item >= DltGroupItem(0)) return std::string(kGroupLabel) + std::to_string(item - DltGroupItem(0) + 1);
    return FilterItemLabel(item);
}

std::vector<std::string> DltFunnelLines(const DltFilterFunnel& funnel) {
    return FunnelLinesOf(funnel.removed, funnel.tolerance, DltFilterItemLabel);
}

std::string FilterLabelTip(const ConditionBacktest& backtest, const FilterFunnel* funnel) {
    std::string text = BacktestFilterTip(backtest);
    if (!funnel) return text;
    // The run may be older than the conditions and tolerance shown now: its
    // lines say they are the last run's, and under which tolerance it ran (a
    // run with one states it on its first line).
    text += funnel->tolerance > 0 ? "\n上次过滤剔除：" : "\n上次过滤（容错 0）剔除：";
    // A run without tolerance that removed nothing yields no lines, which leaves the heading
    // standing alone.
    for (const std::string& line : FunnelLines(*funnel)) text += "\n" + line;
    return text;
}

}  // namespace mirelk::screening_texts
