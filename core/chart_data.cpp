/*
 * Reads the history on each call and keeps nothing between calls. ComputeHistogram and
 * ComputeTrend both get a condition's value from ValueAt, so they skip the same draws. Columns and
 * ticks come from the item tables, and a result must go to its tip function with the item number
 * it was computed for, since captions and labels are looked up by it.
 */
#include "core/chart_data.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "core/text.h"

namespace mirelk {

namespace {
// The condition's value for the draw at `index`; a previous-draw condition
// compares with the draw before it, and has no value for the oldest draw or one
// after a malformed entry.
std::optional<int> ValueAt(const DrawHistory& history, ConditionKind kind, int index, const Ticket& draw) {
    if (!Info(kind).needsPrevious) return ComputeCondition(kind, draw.reds);
    // The neighbour must be the entry directly before this one; a malformed neighbour is not
    // skipped in favour of an older draw.
    const std::optional<Ticket> before = index > 0 ? history.DrawAt(index - 1) : std::nullopt;
    if (!before) return std::nullopt;
    return ComputeCondition(kind, draw.reds, PreviousRedsOf(before->reds));
}
}  // namespace

int FitHistogramWindowEntry(int entry, int drawCount) {
    entry = std::clamp(entry, 0, kHistogramWindowEntries - 1);
    // With 42 draws, entry 9 (window 100) is too large and becomes 42 / 10 = 4, which is window
    // 50. The clamp keeps the last entry for very long histories.
    if (drawCount < HistogramWindowOf(entry)) entry = std::clamp(drawCount / 10, 0, kHistogramWindowEntries - 1);
    return entry;
}

Histogram ComputeHistogram(const DrawHistory& history, int item, int window) {
    Histogram result;
    result.window = window;
    result.counts.assign(static_cast<size_t>(HistogramColumnCount(item)), 0);
    // No columns means the item number is outside the table, so this return also protects the
    // index below.
    if (result.counts.empty()) return result;
    const ChartItem& it = HistogramItems()[static_cast<size_t>(item)];
    result.examined = std::clamp(window, 0, history.Count());
    for (int k = 0; k < result.examined; ++k) {
        // k counts back from the newest draw, which has the highest index.
        const int index = history.Count() - 1 - k;
        const std::optional<Ticket> draw = history.DrawAt(index);
        if (!draw) continue;
        if (it.subject == ChartSubject::RedFrequency) {
            ++result.counted;
            // The column needs no check here: a draw that DrawAt returns has reds in 1..33, and
            // red r belongs to column r - 1.
            for (auto red : draw->reds) ++result.counts[static_cast<size_t>(HistogramColumnOf(item, red))];
            continue;
        }
        const std::optional<int> value = ValueAt(history, it.condition, index, *draw);
        if (!value) continue;
        // Counted before the column is known, so a value outside the columns still enters the
        // total that the tooltip's share is taken of.
        ++result.counted;
        const int column = HistogramColumnOf(item, *value);
        if (column >= 0) ++result.counts[static_cast<size_t>(column)];
    }
    return result;
}

std::string HistogramColumnTip(const Histogram& histogram, int item, int column) {
    if (column < 0 || column >= static_cast<int>(histogram.counts.size())) return {};
    const int count = histogram.counts[static_cast<size_t>(column)];
    const double share = histogram.counted > 0 ? 100.0 * count / histogram.counted : 0.0;
    char figures[64];
    std::snprintf(figures, sizeof figures, "：%d 期，%.1f%%", count, share);
    return std::string(HistogramItems()[static_cast<size_t>(item)].caption) + ' ' + HistogramColumnLabel(item, column) +
           figures;
}

int TrendLastFirstRow(int drawCount) { return std::max(0, drawCount - kTrendRows); }

Trend ComputeTrend(const DrawHistory& history, int item, int firstRow) {
    Trend result;
    result.ticks = TrendTickCount(item);
    result.drawn = result.ticks > 0 && firstRow >= 0 && firstRow < history.Count();
    if (!result.drawn) return result;
    const ConditionKind kind = TrendItems()[static_cast<size_t>(item)].condition;
    for (int row = 0; row < kTrendRows && firstRow + row < history.Count(); ++row) {
        const int index = firstRow + row;
        // Set before the draw is checked, so a malformed entry keeps its issue text although it
        // gets no dot.
        result.issues[static_cast<size_t>(row)] = history.IssueText(index);
        const std::optional<Ticket> draw = history.DrawAt(index);
        if (!draw) continue;
        const std::optional<int> value = ValueAt(history, kind, index, *draw);
        if (!value) continue;
        result.points.push_back({row, index, *value, TrendTickOf(item, *value)});
    }
    return result;
}

std::string TrendPointTip(const DrawHistory& history, int item, const TrendPoint& point) {
    if (TrendTickCount(item) == 0 || point.draw < 0 || point.draw >= history.Count()) return {};
    const std::optional<Ticket> draw = history.DrawAt(point.draw);
    if (!draw) return {};
    const ChartItem& it = TrendItems()[static_cast<size_t>(item)];
    return history.IssueText(point.draw) + "期  " + FormatTicket(*draw) + "  " + std::string(it.caption) + "：" +
           ConditionValueText(it.condition, point.value);
}

}  // namespace mirelk
