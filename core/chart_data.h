#pragma once
// The figures the two chart pages draw, computed afresh from the history at every
// paint: the histogram of an item over the newest draws, and the 30-draw trend of
// a condition. Entries whose numbers break the line rule are skipped, as the
// statistics skip them.

#include <array>
#include <string>
#include <vector>

#include "core/chart_items.h"
#include "core/history.h"

namespace mirelk {

// ---- Histogram window (the drop-down of the data analysis page).

inline constexpr int kHistogramWindowEntries = 300;     // 10, 20, …, 3000
inline constexpr int kHistogramDefaultWindowEntry = 9;  // "100"

constexpr int HistogramWindowOf(int entry) { return (entry + 1) * 10; }
// The entry to show after the user chose `entry`: a window above the number of
// draws moves to the smallest entry above it (95 draws: 100; 100 draws: 110).
int FitHistogramWindowEntry(int entry, int drawCount);

struct Histogram {
    std::vector<int> counts;  // one counter per column
    int window = 0;           // N: the top of the vertical scale
    int examined = 0;         // M = min(N, draws): the newest entries looked at
    int counted = 0;          // of those, the draws that were counted (line rule kept)
};

// Counts the item over the newest min(window, draws) entries. For RedFrequency
// each draw adds one to the column of each of its six reds; for a condition, one
// to the column of its value (a sum or tail sum outside the columns adds nothing).
Histogram ComputeHistogram(const DrawHistory& history, int item, int window);

// The label of the k-th of the ten steps of the vertical scale: k · (N / 10).
constexpr int HistogramScaleValue(int window, int step) { return step * (window / 10); }

// The tooltip of a column: "号码和值 91-100：23 期，23.0%", the share taken of the
// draws counted.
std::string HistogramColumnTip(const Histogram& histogram, int item, int column);

// ---- Trend (30 consecutive draws, oldest at the top).

inline constexpr int kTrendRows = 30;

// The trackbar runs from 0 (the 30 oldest draws) to this value (the 30 newest),
// where it starts; 0 when there are fewer than 30 draws.
int TrendLastFirstRow(int drawCount);

struct TrendPoint {
    int row = 0;    // 0 … 29 from the top
    int draw = 0;   // history index
    int value = 0;  // the condition value
    int tick = 0;   // the tick it is plotted on, 1 … TrendTickCount
};

struct Trend {
    // False when nothing but the axes is drawn: the hidden item, or a first row
    // outside the history.
    bool drawn = false;
    int ticks = 0;
    // The issue texts of the rows, top first; empty past the newest draw.
    std::array<std::string, kTrendRows> issues;
    // The dots, top first; a row past the newest draw, or whose entry breaks the
    // line rule, has none.
    std::vector<TrendPoint> points;
};

Trend ComputeTrend(const DrawHistory& history, int item, int firstRow);

// The tooltip of a dot: "2026133期  06 12 17 19 31 32|06  号码和值：107".
std::string TrendPointTip(const DrawHistory& history, int item, const TrendPoint& point);

}  // namespace mirelk
