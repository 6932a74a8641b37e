/*
 * Turns a 大乐透 history into histogram counts, trend points and their labels. Two item lists drive
 * everything: an index is looked up in the histogram list or the trend list, and the item found
 * there says which value of a draw to take and how to place it on the axis. ValuesAt computes the
 * condition values of one draw for both charts, using the entry just before it for the conditions
 * that need a previous draw. 三区比值 is handled apart throughout, because its codes are placed by
 * their position in a table and not by their value. An index outside its list gives an empty
 * result, a count of 0 or column -1.
 */
#include "core/chart_dlt.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "core/chart_items.h"

namespace mirelk {

namespace {

using Rules = FrontRules<DltShape>;

// `b` may be passed to a format with a single conversion, as printf ignores surplus arguments.
std::string Format(const char* format, int a, int b = 0) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

const DltChartItem* ItemAt(int item) {
    const auto& items = DltHistogramItems();
    if (item < 0 || item >= static_cast<int>(items.size())) return nullptr;
    return &items[static_cast<size_t>(item)];
}

// The trend list has its own order and lacks the frequencies, so an index of one list must not be
// used with the other.
const DltChartItem* TrendItemAt(int item) {
    const auto& items = DltTrendItems();
    if (item < 0 || item >= static_cast<int>(items.size())) return nullptr;
    return &items[static_cast<size_t>(item)];
}

// Where the columns of a condition start and how wide each is: the 双色球
// axis's width, its start moved to the first range that holds 大乐透's least
// value (sums 11-20 …, as 双色球's 21-30 …).
struct Axis {
    // Lowest value of column 0; for 三区比值 this is a table position instead of a value.
    int first = 0;
    int columns = 0;
    int width = 1;
};

Axis AxisOf(const DltChartItem& item) {
    if (item.subject == DltChartSubject::FrontFrequency) return {1, Dlt.front.pool, 1};
    if (item.subject == DltChartSubject::BackFrequency) return {1, Dlt.back.pool, 1};
    if (item.subject == DltChartSubject::BackCondition) {
        const ConditionDomain& domain = DltBackConditionTable()[static_cast<size_t>(item.kind)].domain;
        return {domain.minValue, domain.maxValue - domain.minValue + 1, 1};
    }
    const auto kind = static_cast<ConditionKind>(item.kind);
    // Must come before the domain arithmetic, which assumes that columns follow consecutive
    // values.
    if (kind == ConditionKind::ZoneRatio) return {0, Rules::kZoneRatioCount, 1};
    const ConditionDomain& domain = FrontConditionDomains<DltShape>()[static_cast<size_t>(item.kind)];
    const int width = Info(kind).axis.width;
    // The start of the 双色球 ranges modulo the width, with the second modulo keeping it
    // non-negative. For a start of 21, width 10 and a least value of 15, the offset is 1 and
    // `first` becomes 15 - 4 = 11.
    const int offset = ((Info(kind).axis.first % width) + width) % width;
    int first = domain.minValue - ((domain.minValue - offset) % width + width) % width;
    // No range of negative values (tail sums from 2: 2-6, 7-11 …).
    if (first < 0) first = domain.minValue;
    // Rounded so that the largest value still has a column: from 11 to 165 in tens gives 154 / 10
    // + 1 = 16 columns, the last reaching past the maximum to 170.
    return {first, (domain.maxValue - first) / width + 1, width};
}

// The values of every condition of the draw at `index`, with the previous
// draw's fronts when there is one.
struct DrawValues {
    ConditionValues front{};
    // When false, the front values that depend on the previous draw have nothing to compare with
    // and must not be used.
    bool previousKnown = false;
    BackConditionValues back{};
};

PreviousReds FrontSetOf(const Ticket& draw) {
    PreviousReds set = 0;
    // Number n sets bit n, leaving bit 0 unused. The 1 has the set's own type because numbers go
    // up to 35, too far for shifting a 32-bit int.
    for (int i = 0; i < Dlt.front.picks; ++i) set |= PreviousReds{1} << draw.reds[static_cast<size_t>(i)];
    return set;
}

DrawValues ValuesAt(const DrawHistory& history, int index, const Ticket& draw) {
    DrawValues values;
    FrontNumbers<DltShape> fronts{};
    for (int i = 0; i < Dlt.front.picks; ++i) fronts[static_cast<size_t>(i)] = draw.reds[static_cast<size_t>(i)];
    // Only the entry directly before is tried. If DrawAt gives nothing for it, the previous draw
    // counts as unknown, just as for index 0, and no older entry takes its place.
    const std::optional<Ticket> before = index > 0 ? history.DrawAt(index - 1) : std::nullopt;
    values.previousKnown = before.has_value();
    values.front = ComputeFrontConditions<DltShape>(fronts, before ? FrontSetOf(*before) : kNoPreviousDraw);
    // A 大乐透 ticket keeps its five front numbers in reds[0] to reds[4] and its two back numbers in
    // reds[5] and blue.
    values.back = ComputeBackConditions(BackNumbers<DltShape>{draw.reds[5], draw.blue});
    return values;
}

// The value of a condition item for the draw at `index`; none for a
// previous-draw condition of the oldest draw.
std::optional<int> ConditionValueAt(const DrawHistory& history, const DltChartItem& item, int index,
                                    const Ticket& draw) {
    const DrawValues values = ValuesAt(history, index, draw);
    // Back items leave first, because their `kind` is an index into another enumeration and would
    // be misread as a ConditionKind below.
    if (item.subject == DltChartSubject::BackCondition) return values.back[static_cast<size_t>(item.kind)];
    if (Info(static_cast<ConditionKind>(item.kind)).needsPrevious && !values.previousKnown) return std::nullopt;
    return values.front[static_cast<size_t>(item.kind)];
}

bool IsZoneRatio(const DltChartItem& item) {
    return item.subject == DltChartSubject::FrontCondition && item.kind == Index(ConditionKind::ZoneRatio);
}

// The first value of a trend item's ticks.
int TrendFirst(const DltChartItem& item) {
    if (item.subject == DltChartSubject::BackCondition)
        return DltBackConditionTable()[static_cast<size_t>(item.kind)].domain.minValue;
    return FrontConditionDomains<DltShape>()[static_cast<size_t>(item.kind)].minValue;
}

}  // namespace

const std::vector<DltChartItem>& DltTrendItems() {
    static const std::vector<DltChartItem> items = [] {
        std::vector<DltChartItem> list;
        for (int k = 0; k < kConditionCount; ++k)
            list.push_back({DltChartSubject::FrontCondition, k, Info(KindAt(k)).chartLabel});
        // The back items are copied from the histogram list, so both pages show the same captions.
        // That list must therefore never be built from this one.
        for (const DltChartItem& item : DltHistogramItems())
            if (item.subject == DltChartSubject::BackCondition) list.push_back(item);
        return list;
    }();
    return items;
}

int DltTrendTickCount(int item) {
    const DltChartItem* it = TrendItemAt(item);
    if (!it) return 0;
    if (IsZoneRatio(*it)) return Rules::kZoneRatioCount;
    const ConditionDomain& domain = it->subject == DltChartSubject::BackCondition
                                        ? DltBackConditionTable()[static_cast<size_t>(it->kind)].domain
                                        : FrontConditionDomains<DltShape>()[static_cast<size_t>(it->kind)];
    return domain.maxValue - domain.minValue + 1;
}

int DltTrendTickOf(int item, int value) {
    const DltChartItem* it = TrendItemAt(item);
    if (!it) return 0;
    // Ticks start at 1, so the table position is raised by one; a position of -1 would become 0,
    // the result for no tick.
    if (IsZoneRatio(*it)) return ZoneRatioIndexOf<DltShape>(value) + 1;
    // With a least value of 15, value 17 falls on tick 3. Values outside the domain give 0 and are
    // not plotted.
    const int tick = value - TrendFirst(*it) + 1;
    return tick >= 1 && tick <= DltTrendTickCount(item) ? tick : 0;
}

std::string DltTrendTickLabel(int item, int tick) {
    const DltChartItem* it = TrendItemAt(item);
    if (!it || tick < 1 || tick > DltTrendTickCount(item)) return {};
    if (IsZoneRatio(*it)) return Format("%03d", Rules::kZoneRatioCodes[static_cast<size_t>(tick - 1)]);
    const int value = TrendFirst(*it) + tick - 1;
    const int every =
        it->subject == DltChartSubject::FrontCondition ? Info(static_cast<ConditionKind>(it->kind)).axis.labelEvery : 1;
    // An empty label is normal here and does not mean a bad tick. With a least value of 15 and a
    // label at every tenth value, tick 5 (19) stays blank and tick 6 shows 20.
    if (every > 1 && value % every != 0) return {};
    return Format("%d", value);
}

Trend ComputeDltTrend(const DrawHistory& history, int item, int firstRow) {
    Trend result;
    result.ticks = DltTrendTickCount(item);
    // A tick count above zero also proves that the item exists, so the pointer dereferenced below
    // cannot be null.
    result.drawn = result.ticks > 0 && firstRow >= 0 && firstRow < history.Count();
    if (!result.drawn) return result;
    const DltChartItem& it = *TrendItemAt(item);
    for (int row = 0; row < kTrendRows && firstRow + row < history.Count(); ++row) {
        const int index = firstRow + row;
        // Stored before the draw is examined, so a row without a dot still has its issue text.
        result.issues[static_cast<size_t>(row)] = history.IssueText(index);
        const std::optional<Ticket> draw = history.DrawAt(index);
        if (!draw) continue;
        const std::optional<int> value = ConditionValueAt(history, it, index, *draw);
        if (!value) continue;
        const int tick = DltTrendTickOf(item, *value);
        if (tick > 0) result.points.push_back({row, index, *value, tick});
    }
    return result;
}

std::string DltTrendPointTip(const DrawHistory& history, int item, const TrendPoint& point) {
    const DltChartItem* it = TrendItemAt(item);
    if (!it || point.draw < 0 || point.draw >= history.Count() || !history.DrawAt(point.draw)) return {};
    // Three digits keep the leading zero of a zone code: 14 is shown as 014.
    const std::string value = IsZoneRatio(*it) ? Format("%03d", point.value) : Format("%d", point.value);
    return history.IssueText(point.draw) + "期  " + history.NumbersText(point.draw) + "  " + std::string(it->caption) +
           "：" + value;
}

const std::vector<DltChartItem>& DltHistogramItems() {
    static const std::vector<DltChartItem> items = [] {
        std::vector<DltChartItem> list;
        for (const ChartItem& item : HistogramItems()) {
            // The single red frequency of the 双色球 list becomes two items in its place, which
            // shifts the indexes of whatever follows it.
            if (item.subject == ChartSubject::RedFrequency) {
                list.push_back({DltChartSubject::FrontFrequency, 0, kFrontFrequencyCaption});
                list.push_back({DltChartSubject::BackFrequency, 0, kBackFrequencyCaption});
            } else {
                list.push_back(
                    {DltChartSubject::FrontCondition, Index(item.condition), Info(item.condition).chartLabel});
            }
        }
        // Indexed by the same k as the item's `kind`, so the captions have to stay in the order of
        // the back condition table.
        static constexpr std::string_view kBackCaptions[kBackConditionCount] = {"后区和值", "后区跨度", "后区奇数",
                                                                                "后区大号"};
        for (int k = 0; k < kBackConditionCount; ++k)
            list.push_back({DltChartSubject::BackCondition, k, kBackCaptions[k]});
        return list;
    }();
    return items;
}

int DltHistogramColumnCount(int item) {
    const DltChartItem* it = ItemAt(item);
    return it ? AxisOf(*it).columns : 0;
}

int DltHistogramColumnOf(int item, int value) {
    const DltChartItem* it = ItemAt(item);
    if (!it) return -1;
    if (it->subject == DltChartSubject::FrontCondition && it->kind == Index(ConditionKind::ZoneRatio))
        return ZoneRatioIndexOf<DltShape>(value);
    const Axis axis = AxisOf(*it);
    // The lower test is needed because integer division cuts toward zero: with `first` 11 and
    // width 10, value 5 would otherwise land in column 0. Value 107 gives 96 / 10 = column 9.
    if (value < axis.first || value >= axis.first + axis.columns * axis.width) return -1;
    return (value - axis.first) / axis.width;
}

std::string DltHistogramColumnLabel(int item, int column) {
    const DltChartItem* it = ItemAt(item);
    if (!it || column < 0 || column >= DltHistogramColumnCount(item)) return {};
    if (it->subject == DltChartSubject::FrontCondition && it->kind == Index(ConditionKind::ZoneRatio))
        return Format("%03d", Rules::kZoneRatioCodes[static_cast<size_t>(column)]);
    const Axis axis = AxisOf(*it);
    // The inverse of DltHistogramColumnOf: column 9 of an axis from 11 in tens starts at 101 and
    // reads 101-110.
    const int low = axis.first + column * axis.width;
    if (axis.width == 1) return Format("%d", low);
    return Format("%d-%d", low, low + axis.width - 1);
}

Histogram ComputeDltHistogram(const DrawHistory& history, int item, int window) {
    Histogram result;
    result.window = window;
    result.counts.assign(static_cast<size_t>(DltHistogramColumnCount(item)), 0);
    const DltChartItem* it = ItemAt(item);
    if (!it || result.counts.empty()) return result;
    // A negative window examines nothing, and one longer than the history examines all of it.
    result.examined = std::clamp(window, 0, history.Count());
    const auto add = [&](int value) {
        const int column = DltHistogramColumnOf(item, value);
        // A value outside the columns is dropped, yet its draw still counts in `counted` and so in
        // the shares.
        if (column >= 0) ++result.counts[static_cast<size_t>(column)];
    };
    for (int k = 0; k < result.examined; ++k) {
        // The newest entry has the highest index, so the loop runs backward in time.
        const int index = history.Count() - 1 - k;
        const std::optional<Ticket> draw = history.DrawAt(index);
        if (!draw) continue;
        switch (it->subject) {
            case DltChartSubject::FrontFrequency:
                for (int i = 0; i < Dlt.front.picks; ++i) add(draw->reds[static_cast<size_t>(i)]);
                break;
            case DltChartSubject::BackFrequency:
                add(draw->reds[5]);
                add(draw->blue);
                break;
            case DltChartSubject::BackCondition:
                add(ValuesAt(history, index, *draw).back[static_cast<size_t>(it->kind)]);
                break;
            case DltChartSubject::FrontCondition: {
                // The comparison with the previous draw is not bound by the window: the oldest
                // entry examined still looks at the one just before the window.
                const DrawValues values = ValuesAt(history, index, *draw);
                // `continue` goes on to the next draw and passes over ++counted; a `break` would
                // only leave the switch and count a draw that has no value.
                if (Info(static_cast<ConditionKind>(it->kind)).needsPrevious && !values.previousKnown) continue;
                add(values.front[static_cast<size_t>(it->kind)]);
                break;
            }
        }
        // Raised once per draw even when a frequency adds several numbers, so the shares of the
        // front frequency add up to about 500% and not 100%.
        ++result.counted;
    }
    return result;
}

// `histogram` must have been computed for the same `item`, since the count comes from one and the
// caption and label from the other. With no draws counted the share is 0.0%.
std::string DltHistogramColumnTip(const Histogram& histogram, int item, int column) {
    const DltChartItem* it = ItemAt(item);
    if (!it || column < 0 || column >= static_cast<int>(histogram.counts.size())) return {};
    const int count = histogram.counts[static_cast<size_t>(column)];
    const double share = histogram.counted > 0 ? 100.0 * count / histogram.counted : 0.0;
    char figures[64];
    std::snprintf(figures, sizeof figures, "：%d 期，%.1f%%", count, share);
    return std::string(it->caption) + ' ' + DltHistogramColumnLabel(item, column) + figures;
}

}  // namespace mirelk
