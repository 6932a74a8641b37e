#include "ui/tickets/issue_list_model.h"

#include "ui/texts.h"

namespace mirelk {

void IssueListModel::Follow(const DrawHistory& history) {
    beginResetModel();
    live_ = &history;
    frozen_ = IssueChoices();
    endResetModel();
}

void IssueListModel::Freeze() {
    if (live_ == nullptr) return;
    // Same rows, same texts: nothing for the views to redo.
    frozen_ = IssueChoices(*live_);
    live_ = nullptr;
}

void IssueListModel::Clear() {
    beginResetModel();
    live_ = nullptr;
    frozen_ = IssueChoices();
    endResetModel();
}

int IssueListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return live_ != nullptr ? live_->Count() : frozen_.Count();
}

std::string IssueListModel::IssueAt(int row) const {
    // The store makes a packed issue's text on each call: it is returned by value.
    if (live_ != nullptr) return live_->IssueText(live_->Count() - 1 - row);
    return std::string(frozen_.At(row));
}

QVariant IssueListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole) return {};
    const std::string issue = IssueAt(index.row());
    return texts::Q(issue);
}

}  // namespace mirelk
