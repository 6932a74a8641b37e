#pragma once
// The prize check page's draw chooser ("issueList"): the issues newest first,
// as they were when it was filled (see IssueChoices). It reads them straight
// from the history and is told of each added, put back or deleted draw before
// the history changes, so neither filling it nor an edit of the history copies
// the issues of millions of draws.

#include <QAbstractListModel>

#include "prize/check_run.h"

namespace mirelk {

class IssueListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Shows the issues of `history` as they are now (a model reset). The history
    // must outlive the model or be let go with Clear first.
    void Follow(const DrawHistory& history);
    // Before a draw is put at `index` of the history, or the draw at `index`
    // goes: the entries stay as they are (same rows, same texts).
    void BeforeInsert(int index) { choices_.BeforeInsert(index); }
    void BeforeRemove(int index) { choices_.BeforeRemove(index); }
    // No entries (a model reset).
    void Clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    IssueChoices choices_;
};

}  // namespace mirelk
