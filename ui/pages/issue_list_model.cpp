/*
 * Serves the issue snapshot as list rows: Fill swaps it between the two reset signals, and data
 * builds a row's string only on request.
 */
#include "ui/pages/issue_list_model.h"

#include <utility>

namespace mirelk {

void IssueListModel::Fill(IssueChoices choices) {
    beginResetModel();
    choices_ = std::move(choices);
    endResetModel();
}

// A valid parent is an entry, and entries of a flat list have no children.
int IssueListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : choices_.Count(); }

QVariant IssueListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= choices_.Count()) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole) return {};
    const std::string_view issue = choices_.At(index.row());
    return QString::fromUtf8(issue.data(), static_cast<qsizetype>(issue.size()));
}

}  // namespace mirelk
