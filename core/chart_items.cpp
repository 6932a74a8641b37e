/*
 * Holds the item tables of the two chart pages and converts values to columns, ticks and labels.
 * An item number is a position in HistogramItems or TrendItems; the two are filled separately, so
 * a number is only meaningful with the functions of its own table. Conditions are placed by the
 * axis in their Info entry, except that zone ratios use their position in the code table.
 * Histogram columns count from 0 and trend ticks from 1.
 */
#include "core/chart_items.h"

#include <algorithm>
#include <cstdio>

namespace mirelk {

namespace {

using enum ConditionKind;

ChartItem ConditionItem(ConditionKind kind) { return {ChartSubject::Condition, kind, Info(kind).chartLabel}; }

constexpr int kRedFrequencyColumns = kRedMax;

// Returns null for a number outside the table, which callers turn into 0 or -1 instead of
// indexing.
const ChartItem* ItemAt(const std::array<ChartItem, kChartItemCount>& items, int item) {
    if (item < 0 || item >= kChartItemCount) return nullptr;
    return &items[static_cast<size_t>(item)];
}

const ConditionAxis& AxisOf(ConditionKind kind) { return Info(kind).axis; }

// A format with one %d ignores b. The 32-byte buffer holds two full-size ints and a dash.
std::string Format(const char* format, int a, int b = 0) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

// Position of a zone code in the table, the last one for a code not in it.
int ZoneRatioPosition(int code) {
    const int index = ZoneRatioIndex(code);
    return index < 0 ? kZoneRatioCount - 1 : index;
}

}  // namespace

const std::array<ChartItem, kChartItemCount>& HistogramItems() {
    // The position in this list is the item number, so reordering or inserting a row changes what
    // existing numbers mean.
    static const std::array<ChartItem, kRadioChartItemCount> items = {{
        ConditionItem(OddCount),
        ConditionItem(BigCount),
        ConditionItem(Sum),
        ConditionItem(TailSum),
        ConditionItem(MaxNumber),
        ConditionItem(MinNumber),
        ConditionItem(OddRun),
        ConditionItem(EvenRun),
        ConditionItem(Span),
        ConditionItem(MaxGap),
        ConditionItem(MinGap),
        ConditionItem(AcValue),
        ConditionItem(ConsecutiveCount),
        ConditionItem(ConsecutiveGroups),
        ConditionItem(PrimeCount),
        ConditionItem(TailGroups),
        ConditionItem(Zone1Count),
        ConditionItem(Zone2Count),
        ConditionItem(Zone3Count),
        {ChartSubject::RedFrequency, OddCount, kRedFrequencyCaption},
        ConditionItem(ZoneRatio),
    }};
    static_assert(kRadioChartItemCount == 21, "today's radio items stay as they are");
    static const std::array<ChartItem, kChartItemCount> all = [] {
        std::array<ChartItem, kChartItemCount> list{};
        std::copy(items.begin(), items.end(), list.begin());
        // Condition k goes to position k + 1 because one item ahead of it, the red frequency, is
        // not a condition. TrendItems shifts by one for its hidden item, so these later conditions
        // have the same number in both tables.
        for (int k = kScoredConditionCount; k < kConditionCount; ++k)
            list[static_cast<size_t>(k + 1)] = ConditionItem(KindAt(k));
        return list;
    }();
    return all;
}

const std::array<ChartItem, kChartItemCount>& TrendItems() {
    static const std::array<ChartItem, kChartItemCount> items = [] {
        std::array<ChartItem, kChartItemCount> list{};
        for (int i = 0; i < kScoredConditionCount; ++i) list[static_cast<size_t>(i)] = ConditionItem(KindAt(i));
        list[kScoredConditionCount] = {ChartSubject::Nothing, OddCount, kTrendHiddenCaption};
        for (int k = kScoredConditionCount; k < kConditionCount; ++k)
            list[static_cast<size_t>(k + 1)] = ConditionItem(KindAt(k));
        return list;
    }();
    return items;
}

int HistogramColumnCount(int item) {
    const ChartItem* it = ItemAt(HistogramItems(), item);
    if (!it) return 0;
    if (it->subject == ChartSubject::RedFrequency) return kRedFrequencyColumns;
    return AxisOf(it->condition).columns;
}

int HistogramColumnOf(int item, int value) {
    const ChartItem* it = ItemAt(HistogramItems(), item);
    if (!it) return -1;
    if (it->subject == ChartSubject::RedFrequency) return value >= 1 && value <= kRedMax ? value - 1 : -1;
    if (it->condition == ZoneRatio) return ZoneRatioPosition(value);
    const ConditionAxis& axis = AxisOf(it->condition);
    // The lower bound must be tested before dividing: integer division rounds toward zero, so a
    // value just below the first would otherwise land in column 0.
    if (value < axis.first || value >= axis.first + axis.columns * axis.width) return -1;
    // On an axis starting at 21 with width 10, value 95 gives 74 / 10 = 7, and the label of column
    // 7 starts at 21 + 70 = 91.
    return (value - axis.first) / axis.width;
}

std::string HistogramColumnLabel(int item, int column) {
    const int columns = HistogramColumnCount(item);
    if (column < 0 || column >= columns) return {};
    const ChartItem& it = HistogramItems()[static_cast<size_t>(item)];
    if (it.subject == ChartSubject::RedFrequency) return Format("%d", column + 1);
    if (it.condition == ZoneRatio) return Format("%03d", kZoneRatioCodes[static_cast<size_t>(column)]);
    const ConditionAxis& axis = AxisOf(it.condition);
    const int low = axis.first + column * axis.width;
    if (axis.width == 1) return Format("%d", low);
    return Format("%d-%d", low, low + axis.width - 1);
}

int TrendTickCount(int item) {
    const ChartItem* it = ItemAt(TrendItems(), item);
    // The hidden item has no axis, and its 0 ticks are what makes ComputeTrend leave the chart
    // undrawn.
    if (!it || it->subject != ChartSubject::Condition) return 0;
    return AxisOf(it->condition).ticks;
}

int TrendTickOf(int item, int value) {
    // Also rejects item numbers outside the table before it is indexed below. Tick 0 stands for no
    // tick, as real ticks start at 1.
    if (TrendTickCount(item) == 0) return 0;
    const ConditionKind kind = TrendItems()[static_cast<size_t>(item)].condition;
    if (kind == ZoneRatio) return ZoneRatioPosition(value) + 1;
    // Not limited to the tick count, so a value outside the axis gives a tick outside it. With an
    // axis starting at 0, value 3 is tick 4.
    return value - AxisOf(kind).first + 1;
}

std::string TrendTickLabel(int item, int tick) {
    const int ticks = TrendTickCount(item);
    if (tick < 1 || tick > ticks) return {};
    const ConditionKind kind = TrendItems()[static_cast<size_t>(item)].condition;
    if (kind == ZoneRatio) return Format("%03d", kZoneRatioCodes[static_cast<size_t>(tick - 1)]);
    const ConditionAxis& axis = AxisOf(kind);
    // The spacing is tested on the tick, not on the value it stands for: with labelEvery 5 and an
    // axis starting at 1, the labels are 5, 10, 15 and so on.
    if (tick % axis.labelEvery != 0) return {};
    return Format("%d", tick + axis.first - 1);
}

std::string ConditionValueText(ConditionKind kind, int value) {
    // Zone codes are padded to three digits to keep a leading zero, so 15 reads 015.
    return Format(kind == ZoneRatio ? "%03d" : "%d", value);
}

}  // namespace mirelk
