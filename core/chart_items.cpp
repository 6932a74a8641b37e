#include "core/chart_items.h"

#include <cstdio>

namespace mirelk {

namespace {

using enum ConditionKind;

ChartItem ConditionItem(ConditionKind kind) { return {ChartSubject::Condition, kind, Info(kind).chartLabel}; }

// How a condition's values spread over the two charts. Plain values start at
// `first`; a histogram column holds `width` consecutive values; the trend has one
// tick per value and labels every `labelEvery`-th tick.
struct ConditionAxis {
    int first;
    int columns;
    int width;
    int ticks;
    int labelEvery;
};

// In ConditionKind order. The zone ratio's columns and ticks are the table's codes.
constexpr std::array<ConditionAxis, kConditionCount> kAxes = {{
    {0, 7, 1, 7, 1},                              // OddCount
    {0, 7, 1, 7, 1},                              // BigCount
    {21, 17, 10, 163, 10},                        // Sum: 21-30 … 181-190; ticks 21 … 183
    {3, 10, 5, 49, 5},                            // TailSum: 3-7 … 48-52; ticks 3 … 51
    {6, 28, 1, 28, 1},                            // MaxNumber
    {1, 28, 1, 28, 1},                            // MinNumber
    {0, 7, 1, 7, 1},                              // OddRun
    {0, 7, 1, 7, 1},                              // EvenRun
    {5, 28, 1, 28, 1},                            // Span
    {1, 28, 1, 28, 1},                            // MaxGap
    {1, 6, 1, 6, 1},                              // MinGap
    {0, 17, 1, 17, 1},                            // AcValue: 0 … 16, although values above 10 never occur
    {0, 7, 1, 7, 1},                              // ConsecutiveCount
    {0, 4, 1, 4, 1},                              // ConsecutiveGroups
    {0, 7, 1, 7, 1},                              // PrimeCount
    {0, 7, 1, 7, 1},                              // TailGroups
    {0, 7, 1, 7, 1},                              // Zone1Count
    {0, 7, 1, 7, 1},                              // Zone2Count
    {0, 7, 1, 7, 1},                              // Zone3Count
    {0, kZoneRatioCount, 1, kZoneRatioCount, 1},  // ZoneRatio
}};

constexpr int kRedFrequencyColumns = kRedMax;

const ChartItem* ItemAt(const std::array<ChartItem, kChartItemCount>& items, int item) {
    if (item < 0 || item >= kChartItemCount) return nullptr;
    return &items[static_cast<size_t>(item)];
}

const ConditionAxis& AxisOf(ConditionKind kind) { return kAxes[static_cast<size_t>(Index(kind))]; }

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
    static const std::array<ChartItem, kChartItemCount> items = {{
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
    return items;
}

const std::array<ChartItem, kChartItemCount>& TrendItems() {
    static const std::array<ChartItem, kChartItemCount> items = [] {
        std::array<ChartItem, kChartItemCount> list{};
        for (int i = 0; i < kConditionCount; ++i) list[static_cast<size_t>(i)] = ConditionItem(KindAt(i));
        list[kConditionCount] = {ChartSubject::Nothing, OddCount, kTrendHiddenCaption};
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
    if (value < axis.first || value >= axis.first + axis.columns * axis.width) return -1;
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
    if (!it || it->subject != ChartSubject::Condition) return 0;
    return AxisOf(it->condition).ticks;
}

int TrendTickOf(int item, int value) {
    if (TrendTickCount(item) == 0) return 0;
    const ConditionKind kind = TrendItems()[static_cast<size_t>(item)].condition;
    if (kind == ZoneRatio) return ZoneRatioPosition(value) + 1;
    return value - AxisOf(kind).first + 1;
}

std::string TrendTickLabel(int item, int tick) {
    const int ticks = TrendTickCount(item);
    if (tick < 1 || tick > ticks) return {};
    const ConditionKind kind = TrendItems()[static_cast<size_t>(item)].condition;
    if (kind == ZoneRatio) return Format("%03d", kZoneRatioCodes[static_cast<size_t>(tick - 1)]);
    const ConditionAxis& axis = AxisOf(kind);
    if (tick % axis.labelEvery != 0) return {};
    return Format("%d", tick + axis.first - 1);
}

std::string ConditionValueText(ConditionKind kind, int value) {
    return Format(kind == ZoneRatio ? "%03d" : "%d", value);
}

}  // namespace mirelk
