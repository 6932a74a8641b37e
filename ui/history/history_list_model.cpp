/*
 * Serves the workspace's draws to a table view without a copy: each row count and cell text is
 * read from the store on request. The workspace's signals before and after a change are turned
 * into the matching begin and end calls, so the view's rows stay in step with the store. Tooltips
 * take a separate path, through a cached copy of the game's prize file.
 */
#include "ui/history/history_list_model.h"

#include <system_error>

#include "prize/paid_draw_text.h"
#include "ui/replay/window_prize_file.h"
#include "ui/state/workspace.h"
#include "ui/texts.h"

namespace mirelk {

HistoryListModel::HistoryListModel(const Workspace& workspace, QObject* parent)
    : QAbstractTableModel(parent), workspace_(workspace) {
    connect(&workspace, &Workspace::historyAboutToChange, this, &HistoryListModel::AboutToChange);
    // Slots run in the order they were connected, so the page, which connects after creating this
    // model, finds the row already inserted when it scrolls to it.
    connect(&workspace, &Workspace::historyChanged, this, &HistoryListModel::Changed);
}

int HistoryListModel::rowCount(const QModelIndex& parent) const {
    // Cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : workspace_.History().Count();
}

int HistoryListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant HistoryListModel::data(const QModelIndex& index, int role) const {
    const DrawHistory& history = workspace_.History();
    if (!index.isValid() || index.row() >= history.Count()) return {};
    if (role == Qt::ToolTipRole) {
        // The file is checked only for this role, so painting never touches the disk.
        const PaidPrizes* prizes = Prizes();
        const PaidDraw* draw = prizes ? prizes->Find(history.IssueText(index.row())) : nullptr;
        if (draw == nullptr) return {};
        const std::string text = PaidDrawText(*draw, history.Game().id);
        if (text.empty()) return {};
        return QString::fromStdString(text);
    }
    if (role != Qt::DisplayRole) return {};
    // Formatted only when a row is painted; the store keeps the texts as read.
    const std::string& text =
        index.column() == IssueColumn ? history.IssueText(index.row()) : history.NumbersText(index.row());
    return QString::fromStdString(text);
}

// The pointer leads into `seen_` and holds only until a later call replaces that.
const PaidPrizes* HistoryListModel::Prizes() const {
    const std::filesystem::path file = WindowPrizeFile(workspace_.History().Game());
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(file, ec);
    if (ec) {
        seen_ = {};
        return nullptr;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // The path differs after a change of game; the size catches a rewrite that leaves the time the
    // same. A failed read is remembered too, and not repeated until one of the three differs.
    if (file != seen_.file || written != seen_.written || size != seen_.size)
        seen_ = {file, written, size, ReadPrizeFile(file)};
    return seen_.prizes ? &*seen_.prizes : nullptr;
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
        // First and last are the same row: an insert at 5 announces 5..5, and the old row 5
        // becomes 6.
        case HistoryChange::Inserted: beginInsertRows({}, change.row, change.row); break;
        case HistoryChange::Removed: beginRemoveRows({}, change.row, change.row); break;
    }
}

// Must switch on the same kind as AboutToChange, since Qt needs each begin closed by its own end.
void HistoryListModel::Changed(const HistoryChange& change) {
    switch (change.kind) {
        case HistoryChange::Replaced: endResetModel(); break;
        case HistoryChange::Appended:
        case HistoryChange::Inserted: endInsertRows(); break;
        case HistoryChange::Removed: endRemoveRows(); break;
    }
}

}  // namespace mirelk
