#pragma once
// The item radio buttons of a chart page (the twenty conditions, then the red
// frequency), one group, the first checked; and the drop-down of the page's
// 大乐透 items, which stands in for them while 大乐透 is played.

#include <QPoint>
#include <QRect>
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "core/chart_dlt.h"
#include "core/chart_items.h"

class QButtonGroup;
class QComboBox;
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

// The drop-down "dltItemsCombo" of a page's 大乐透 items, their captions in
// order, `label` its accessible name, at `placeDlu` (at least its own height);
// chosen(index) for each item chosen.
QComboBox* MakeDltItemsCombo(QWidget* page, const std::vector<DltChartItem>& items, std::string_view label,
                             const QRect& placeDlu, const std::function<void(int)>& chosen);

// Shows a page's item controls for the game in play: for 双色球 the radios
// (ids below kRadioChartItemCount) that radioShown(id) lets through and the
// "moreItemsCombo" drop-down, for 大乐透 only `dltItems`.
void ShowChartItemsOfGame(QWidget* page, QButtonGroup* radios, QComboBox* dltItems, bool dlt,
                          const std::function<bool(int)>& radioShown);

}  // namespace mirelk
