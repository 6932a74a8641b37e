#pragma once
// The 21 item radio buttons of a chart page, one group, the first checked.

#include <QPoint>
#include <array>

#include "core/chart_items.h"

class QButtonGroup;
class QWidget;

namespace mirelk {

// Where a page puts its radio buttons, in dialog units: item i < 19 at
// x, firstY + 12·i (48×10, "AC值" 33×10); items 19 and 20 at their own places.
struct ChartRadioLayout {
    int x;
    int firstY;
    QPoint item19;
    QPoint item20;
    int item20Width;
};

// Buttons "itemRadio0" … "itemRadio20" with the items' captions, ids 0 … 20.
QButtonGroup* MakeChartRadios(QWidget* page, const std::array<ChartItem, kChartItemCount>& items,
                              const ChartRadioLayout& layout);

}  // namespace mirelk
