#pragma once
// "更多条件…": every condition as one row of a scrolled grid (on, lower and upper
// bound, or a set of allowed values in place of the bounds) with its backtest
// figure, and the six number groups. Today's twenty rows mirror the screening
// page's; "确定" writes everything into the workspace at once, after checking
// every set and group: a malformed one is named with its bad token and nothing
// changes.
//
// The rows are plain widgets, not cells of an item view, so that each box,
// drop-down and field is on the accessibility tree under its row's name and a
// screen reader can read and change it. The backtest figures follow every edit
// made in the dialog at once; a row holding a set rests its drop-downs.

#include <QDialog>
#include <array>

#include "core/condition_filter.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace mirelk {

class Workspace;

class MoreConditionsDialog : public QDialog {
    Q_OBJECT
public:
    MoreConditionsDialog(Workspace& workspace, QWidget* parent = nullptr);

    // Checks the rows and, when every set and group parses, writes them into the
    // workspace; otherwise returns the message naming the bad entry and changes
    // nothing.
    QString Apply();

    // The controls of condition row k (0..kConditionCount-1): "moreOn<k+1>",
    // "moreLower<k+1>", "moreUpper<k+1>", "moreAllowed<k+1>", "moreBacktest<k+1>".
    QCheckBox* OnBox(int k) const { return on_[static_cast<size_t>(k)]; }
    QComboBox* Bound(int k, bool upper) const { return bounds_[static_cast<size_t>(2 * k + (upper ? 1 : 0))]; }
    QLineEdit* SetField(int k) const { return sets_[static_cast<size_t>(k)]; }
    QLabel* BacktestLabel(int k) const { return figures_[static_cast<size_t>(k)]; }
    // Group g (0..5): "moreGroup<g+1>", "moreGroupBacktest<g+1>".
    QLineEdit* GroupField(int g) const { return groupEdits_[static_cast<size_t>(g)]; }
    QLabel* GroupBacktestLabel(int g) const { return groupFigures_[static_cast<size_t>(g)]; }
    QScrollArea* ConditionArea() const { return area_; }

private:
    void Fill();
    // The backtest of the rows as they stand in the dialog (a set or group that
    // does not parse counts as not given), and each row's drop-downs resting
    // while it holds a set.
    void ShowPendingState();

    Workspace& workspace_;
    bool filling_ = false;
    QScrollArea* area_ = nullptr;  // "conditionArea"
    std::array<QCheckBox*, kConditionCount> on_{};
    std::array<QComboBox*, 2 * kConditionCount> bounds_{};
    std::array<QLineEdit*, kConditionCount> sets_{};
    std::array<QLabel*, kConditionCount> figures_{};
    std::array<QLineEdit*, kMaxNumberGroups> groupEdits_{};
    std::array<QLabel*, kMaxNumberGroups> groupFigures_{};
};

}  // namespace mirelk
