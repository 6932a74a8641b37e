#pragma once
// The prize check page's draw chooser ("issueList"): the issues newest first.
// Filled, it reads them straight from the history, so filling it over millions
// of draws copies nothing; before the history changes under it (a draw added
// or deleted, which does not refresh the chooser) it keeps the entries it shows
// in the engine's packed snapshot.

#include <QAbstractListModel>

#include "prize/check_run.h"

namespace mirelk {

class IssueListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Shows the issues of `history` as they are now (a model reset). The history
    // must outlive the model or be let go with Freeze or Clear first.
    void Follow(const DrawHistory& history);
    // Keeps the entries as they are now, whatever becomes of the history.
    void Freeze();
    // No entries (a model reset).
    void Clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::string IssueAt(int row) const;

    const DrawHistory* live_ = nullptr;  // when set, the entries are read from it
    IssueChoices frozen_;
};

}  // namespace mirelk
