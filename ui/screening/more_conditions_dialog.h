#pragma once
// "更多条件…": every condition as one row of a scrollable table (on, lower and
// upper bound, or a set of allowed values in place of the bounds) with its
// backtest figure, and the six number groups. Today's twenty rows mirror the
// screening page's; "确定" writes everything into the workspace at once, after
// checking every set and group: a malformed one is named with its bad token and
// nothing changes.

#include <QDialog>
#include <array>

#include "core/condition_filter.h"

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace mirelk {

class Workspace;

class MoreConditionsDialog : public QDialog {
    Q_OBJECT
public:
    MoreConditionsDialog(Workspace& workspace, QWidget* parent = nullptr);

    // Checks the table and, when every set and group parses, writes it into the
    // workspace; otherwise returns the message naming the bad entry and changes
    // nothing.
    QString Apply();

    QTableWidget* ConditionTable() const { return conditions_; }
    QTableWidget* GroupTable() const { return groups_; }

private:
    void Fill();

    Workspace& workspace_;
    QTableWidget* conditions_ = nullptr;  // "conditionTable"
    QTableWidget* groups_ = nullptr;      // "groupTable"
    std::array<QComboBox*, 2 * kConditionCount> bounds_{};
    std::array<QLineEdit*, kConditionCount> sets_{};
    std::array<QLineEdit*, kMaxNumberGroups> groupEdits_{};
};

}  // namespace mirelk
