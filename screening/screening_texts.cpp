#include "screening/screening_texts.h"

#include <cstdio>

namespace mirelk::screening_texts {

namespace {
template <typename... Args>
std::string Format(const char* format, Args... args) {
    char buffer[128];
    const int n = std::snprintf(buffer, sizeof buffer, format, args...);
    return std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0);
}

double Percent(int part, int whole) { return whole != 0 ? part * 100.0 / whole : 0.0; }
}  // namespace

std::string CountLabel(int expandedCount) {
    return Format("共选择注数:%d      资金:%d", expandedCount, expandedCount * 2);
}

std::string ReductionLabel(int reducedCount, int expandedCount) {
    return Format("缩水后注数:%d  缩水比例:%.2f", reducedCount, Percent(reducedCount, expandedCount));
}

std::string WaterLabel(int waterCount, int factor) { return Format("注水后注数:%d  注水比例%d:1", waterCount, factor); }

std::string FilterLabel(int keptCount, int sourceCount) {
    return Format("过滤后注数:%d\r\n过滤比例:%.2f", keptCount, Percent(keptCount, sourceCount));
}

std::string RowNumber(int row) { return Format("%d", row + 1); }

}  // namespace mirelk::screening_texts
