/*
 * Presents the workspace's history to Qt views as a flat table of two columns without keeping a
 * copy: counts and texts are read from the store at each call. A change comes as a pair of
 * signals, the first opening Qt's reset, insert or remove bracket and the second closing it. The
 * store must be altered between the two, or views would hold row counts that disagree with it.
 */
#include "ui/history/history_list_model.h"

#include "ui/state/workspace.h"
#include "ui/texts.h"

namespace mirelk {

HistoryListModel::HistoryListModel(const Workspace& workspace, QObject* parent)
    : QAbstractTableModel(parent), workspace_(workspace) {
    connect(&workspace, &Workspace::historyAboutToChange, this, &HistoryListModel::AboutToChange);
    connect(&workspace, &Workspace::historyChanged, this, &HistoryListModel::Changed);
}

int HistoryListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children; only the root has rows.
    return parent.isValid() ? 0 : workspace_.History().Count();
}

int HistoryListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant HistoryListModel::data(const QModelIndex& index, int role) const {
    const DrawHistory& history = workspace_.History();
    // Other roles get an empty QVariant, which leaves fonts, colours and alignment to the view.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= history.Count()) return {};
    // Formatted only when a row is painted; the store keeps the texts as read.
    const std::string& text =
        index.column() == IssueColumn ? history.IssueText(index.row()) : history.NumbersText(index.row());
    return QString::fromStdString(text);
}

QVariant HistoryListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    if (section == IssueColumn) return texts::Q(texts::kHistoryColumnIssue);
    if (section == NumbersColumn) return texts::Q(texts::kHistoryColumnNumbers);
    return {};
}

void HistoryListModel::AboutToChange(const HistoryChange& change) {
    switch (change.kind) {
        case HistoryChange::Replaced: beginResetModel(); break;
        case HistoryChange::Appended:
        // First and last are the same row because one change carries one draw; Qt expects the
        // number the row will have once inserted.
        case HistoryChange::Inserted: beginInsertRows({}, change.row, change.row); break;
        case HistoryChange::Removed: beginRemoveRows({}, change.row, change.row); break;
    }
}

void HistoryListModel::Changed(const HistoryChange& change) {
    switch (change.kind) {
        case HistoryChange::Replaced: endResetModel(); break;
        case HistoryChange::Appended:
        case HistoryChange::Inserted: endInsertRows(); break;
        case HistoryChange::Removed: endRemoveRows(); break;
    }
}

}  // namespace mirelk
