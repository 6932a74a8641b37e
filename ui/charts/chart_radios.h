#pragma once
// The item radio buttons of a chart page (the twenty conditions, then the red
// frequency), one group, the first checked.

#include <QPoint>
#include <array>

#include "core/chart_items.h"

class QButtonGroup;
class QWidget;

namespace mirelk {

// Where a page puts its radio buttons, in dialog units: every condition but the
// last at x, firstY + 12·i (48×10, "AC值" 33×10); the last condition and the
// frequency item at places of their own, below the group's column; the
// drop-down of the appended conditions at `more`, `moreWidth` wide.
struct ChartRadioLayout {
    int x;
    int firstY;
    QPoint lastCondition;
    QPoint frequency;
    int frequencyWidth;
    QPoint more;
    int moreWidth;
};

// The red-frequency item comes after today's twenty conditions.
inline constexpr int kFrequencyItem = kScoredConditionCount;

// Buttons "itemRadio0" … "itemRadio<kFrequencyItem>" with the items' captions,
// ids as their items. The appended conditions (items kRadioChartItemCount …)
// are chosen in the drop-down "moreItemsCombo" ("更多条件…" first, then their
// captions): choosing one checks its hidden button of the group and clicks it,
// so the page follows the group as for any radio; a radio click puts the
// drop-down back to "更多条件…".
QButtonGroup* MakeChartRadios(QWidget* page, const std::array<ChartItem, kChartItemCount>& items,
                              const ChartRadioLayout& layout);

}  // namespace mirelk
