#include "replay/replay_chart.h"

#include <algorithm>

namespace mirelk {

int ReplayChartColumns::ColumnLeft(int index) const {
    if (count <= 0) return 0;
    return static_cast<int>(static_cast<std::int64_t>(index) * width / count);
}

int ReplayChartColumns::BarWidth() const {
    const int narrowest = count > 0 ? width / count : 0;
    return std::clamp(narrowest * 2 / 3, kReplayMinColumnWidth - 1, kReplayMaxBarWidth);
}

int ReplayChartColumns::BarLeft(int index) const {
    const int left = ColumnLeft(index);
    return left + (ColumnRight(index) - left - BarWidth()) / 2;
}

int ReplayChartColumns::ColumnAt(int x) const {
    if (count <= 0 || width <= 0 || x < 0 || x >= width) return -1;
    // The last column whose left edge is at or before x: ⌊i · width / count⌋ ≤ x
    // holds exactly for i < (x + 1) · count / width.
    const std::int64_t below = (static_cast<std::int64_t>(x) + 1) * count;
    return static_cast<int>((below + width - 1) / width) - 1;
}

int ReplayBarHeight(std::int64_t winnings, std::int64_t top, int plotHeight) {
    if (winnings <= 0 || top <= 0) return 0;
    const double share = static_cast<double>(winnings) / static_cast<double>(top);
    return std::max(kReplayMinBarHeight, static_cast<int>(share * plotHeight + 0.5));
}

}  // namespace mirelk
