/*
 * Serves the entries of an IssueChoices to a view, replacing them as a whole inside a model reset.
 */
#include "ui/tickets/issue_list_model.h"

#include "ui/texts.h"

namespace mirelk {

void IssueListModel::Follow(const DrawHistory& history) {
    beginResetModel();
    choices_ = IssueChoices(history);
    endResetModel();
}

void IssueListModel::Clear() {
    beginResetModel();
    choices_ = IssueChoices();
    endResetModel();
}

int IssueListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: only the invisible root has rows, an entry has no children.
    if (parent.isValid()) return 0;
    return choices_.Count();
}

QVariant IssueListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole) return {};
    return texts::Q(choices_.At(index.row()));
}

}  // namespace mirelk
