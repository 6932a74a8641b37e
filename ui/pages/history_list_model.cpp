/*
 * Presents a DrawHistory as a flat two-column table without copying it. Reads go straight to the
 * history, and each change made here is wrapped in the matching begin and end calls so that
 * attached views stay in step. Changes made to the history directly would go unnoticed by them.
 * The model holds only a reference, so the history must outlive it.
 */
#include "ui/pages/history_list_model.h"

#include "ui/texts.h"

namespace mirelk {

HistoryListModel::HistoryListModel(DrawHistory& history, QObject* parent)
    : QAbstractTableModel(parent), history_(history) {}

// Cells have no children, so a valid parent yields 0, as table models require.
int HistoryListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : history_.Count(); }

int HistoryListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant HistoryListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= history_.Count()) return {};
    // Formatted only when a row is painted; the store keeps the texts as read.
    const std::string& text =
        index.column() == IssueColumn ? history_.IssueText(index.row()) : history_.NumbersText(index.row());
    return QString::fromStdString(text);
}

QVariant HistoryListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    if (section == IssueColumn) return texts::Q(texts::kHistoryColumnIssue);
    if (section == NumbersColumn) return texts::Q(texts::kHistoryColumnNumbers);
    return {};
}

HistoryFileReport HistoryListModel::Load(const std::filesystem::path& directory) {
    // A load can replace every row, so views are told to drop their indexes and start again. The
    // reset is closed before the report is returned, whatever it says.
    beginResetModel();
    HistoryFileReport report = history_.Load(directory);
    endResetModel();
    return report;
}

void HistoryListModel::Append(const QString& issue, const QString& numbers) {
    // Taken before the insertion: with 5 draws the new one becomes row 5, the index announced to
    // the views.
    const int row = history_.Count();
    beginInsertRows({}, row, row);
    history_.Append(issue.toStdString(), numbers.toStdString());
    endInsertRows();
}

void HistoryListModel::Remove(int row) {
    // Also covers the -1 of an empty selection; no removal may be announced for a row that doesn't
    // exist.
    if (row < 0 || row >= history_.Count()) return;
    beginRemoveRows({}, row, row);
    history_.Remove(row);
    endRemoveRows();
}

}  // namespace mirelk
