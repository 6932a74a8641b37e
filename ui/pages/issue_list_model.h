#pragma once
// The prize check page's draw chooser ("issueList") over the engine's packed
// issue snapshot: the combo box asks only for the rows it shows, so a history
// of millions of draws fills it in one pass without a string per draw.

#include <QAbstractListModel>

#include "prize/check_run.h"

namespace mirelk {

class IssueListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Replaces the entries (a model reset).
    void Fill(IssueChoices choices);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    IssueChoices choices_;
};

}  // namespace mirelk
