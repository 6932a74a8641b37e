/*
 * Builds the label, list and tooltip texts of the compound screening from plain numbers and enums.
 * The functions hold no state, so they can be called in any order. Counts go through one
 * printf-style helper, while ratios and coverage shares go through Fixed2 and are joined on
 * afterwards. An empty string is the answer when there is nothing to show.
 */
#include "screening/screening_texts.h"

#include <cstdio>

#include "core/decimal_text.h"
#include "screening/reduction.h"

namespace mirelk::screening_texts {

namespace {
template <typename... Args>
std::string Format(const char* format, Args... args) {
    char buffer[128];
    const int n = std::snprintf(buffer, sizeof buffer, format, args...);
    // A negative result from snprintf means a formatting error and gives an empty text.
    return std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0);
}

// A zero whole gives 0 instead of dividing by it; 30 of 120 gives 25.0.
double Percent(int part, int whole) { return whole != 0 ? part * 100.0 / whole : 0.0; }

// Ratios are written with a decimal point whatever the process locale.
std::string Ratio(int part, int whole) { return Fixed2(Percent(part, whole)); }
}  // namespace

std::string CountLabel(int expandedCount) {
    return Format("共选择注数:%d      资金:%d", expandedCount, expandedCount * 2);
}

std::string ReductionLabel(int reducedCount, int expandedCount) {
    // The ratio is appended rather than formatted with %.2f, whose decimal point would follow the
    // process locale.
    return Format("缩水后注数:%d  缩水比例:", reducedCount) + Ratio(reducedCount, expandedCount);
}

std::string WaterLabel(int waterCount, int factor) { return Format("注水后注数:%d  注水比例%d:1", waterCount, factor); }

std::string ShownListNote(ShownList list, int count, ListFreshness freshness) {
    const char* name = nullptr;
    switch (list) {
        case ShownList::Expansion: name = "复式展开结果"; break;
        case ShownList::Reduction: name = "缩水结果"; break;
        case ShownList::Water: name = "注水结果"; break;
        case ShownList::Filtered: name = "过滤结果"; break;
        case ShownList::None: return {};
    }
    const char* why = nullptr;
    // Only Current returns from here; the other cases just pick the reason for the shared sentence
    // below.
    switch (freshness) {
        case ListFreshness::Current: return Format("列表：%s %d 注", name, count);
        case ListFreshness::SelectionChanged: why = "选号已改变"; break;
        case ListFreshness::CoverageChanged: why = "覆盖率已改变"; break;
        case ListFreshness::FilterChanged: why = "过滤条件已改变"; break;
    }
    return Format("%s，列表仍是改变前的%s %d 注", why, name, count);
}

std::string FilterLabel(int keptCount, int sourceCount) {
    return Format("过滤后注数:%d\r\n过滤比例:", keptCount) + Ratio(keptCount, sourceCount);
}

std::string RowNumber(int row) { return Format("%d", row + 1); }

std::string PickCountItem(int position) { return Format("%02d", position); }

std::string WaterItem(int position) { return Format("%d", position); }

std::string BoundItem(ConditionKind kind, int position) {
    int value = 0;
    if (!BoundValueAt(kind, position, value)) return {};
    // Zone codes keep their leading zeros, so 6 becomes "006".
    return Format(kind == ConditionKind::ZoneRatio ? "%03d" : "%d", value);
}

std::string CoverageTip(WheelGuarantee guarantee, int redCount, int perCover) {
    const WheelCoverage coverage = ReductionCoverage(guarantee, redCount, perCover);
    if (coverage.rowsUsed == 0) return {};
    const auto g = static_cast<size_t>(guarantee);
    // Guards the array index below against an enum value without an item.
    if (g >= kGuaranteeItems.size()) return {};
    return "此缩水: " + std::string(kGuaranteeItems[g]) + " 覆盖 " + Fixed2(coverage.share * 100.0) +
           "%，全中(中6保6)机会 " + Fixed2(coverage.fullMatchChance * 100.0) + "%";
}

std::string WheelFiguresText(const Guarantee& g, const WheelCoverage& figures, bool filtered) {
    if (figures.subsetsTotal == 0) return {};
    // With k = 5, a 中5保4 wheel has its full-match chance labelled 中5保5.
    const Guarantee full{g.k, g.k, g.k};
    return std::string(filtered ? "过滤后(按通过过滤的开奖): " : "此缩水: ") + GuaranteeName(g) + " 覆盖 " +
           Fixed2(figures.share * 100.0) + "%，全中(" + GuaranteeName(full) + ")机会 " +
           Fixed2(figures.fullMatchChance * 100.0) + "%";
}

}  // namespace mirelk::screening_texts
