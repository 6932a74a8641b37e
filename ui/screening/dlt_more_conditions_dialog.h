#pragma once
// "更多条件…" while 大乐透 is in play: every front and back condition of the
// 大乐透 filter as one row (on, lower and upper bound, or a set of allowed
// values over the 大乐透 domain) with its backtest over the newest 大乐透
// draws, and the six number groups over the front numbers. "确定" checks every
// set and group first: a malformed one is named and nothing changes;
// otherwise the whole dialog is one step of the 大乐透 selection stack.

#include <QDialog>
#include <array>

#include "core/game_filter.h"
#include "settings/app_settings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace mirelk {

class Workspace;

class DltMoreConditionsDialog : public QDialog {
    Q_OBJECT
public:
    DltMoreConditionsDialog(Workspace& workspace, QWidget* parent = nullptr);

    // Writes the rows, sets and groups into the workspace when every one
    // parses; otherwise returns the message naming the bad entry.
    QString Apply();

    // Row `item` (0..29: the 26 front conditions, then the back four):
    // "dltMoreOn<item+1>", "dltMoreLower…", "dltMoreUpper…", "dltMoreAllowed…",
    // "dltMoreBacktest…"; group g: "dltMoreGroup<g+1>".
    QCheckBox* OnBox(int item) const { return on_[static_cast<size_t>(item)]; }
    QLineEdit* SetField(int item) const { return sets_[static_cast<size_t>(item)]; }
    QLabel* BacktestLabel(int item) const { return figures_[static_cast<size_t>(item)]; }
    QLineEdit* GroupField(int g) const { return groups_[static_cast<size_t>(g)]; }

private:
    void Fill();
    // The settings the dialog shows, unparsed; `problem` gets the first bad entry.
    FilterSettings Pending(QString* problem) const;
    void ShowBacktest();

    Workspace& workspace_;
    bool filling_ = false;
    std::array<QCheckBox*, kDltConditionItemCount> on_{};
    std::array<QComboBox*, kDltConditionItemCount> lowers_{};
    std::array<QComboBox*, kDltConditionItemCount> uppers_{};
    std::array<QLineEdit*, kDltConditionItemCount> sets_{};
    std::array<QLabel*, kDltConditionItemCount> figures_{};
    std::array<QLineEdit*, kMaxNumberGroups> groups_{};
};

}  // namespace mirelk
