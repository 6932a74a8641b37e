/*
 * Serves an engine run to a table view through the virtual functions of a concrete model. A list
 * position goes through Order() to a run row before its text, refusal or line is asked for, so a
 * sort changes the order and not the rows.
 */
#include "ui/controls/sort_list_model.h"

#include "ui/texts.h"

namespace mirelk {

// A valid parent is a cell, and cells of a flat table have no children.
int SortListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : RunRowCount(); }

int SortListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount(); }

QString SortListModel::CellAt(int row, int column) const {
    // The row is not checked here; data() checks it before calling.
    return QString::fromStdString(RunCellText(Order()[static_cast<size_t>(row)], column));
}

QVariant SortListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= RunRowCount()) return {};
    switch (role) {
        case Qt::DisplayRole: return CellAt(index.row(), index.column());
        case Qt::TextAlignmentRole: return QVariant::fromValue(ColumnAlignment(index.column()) | Qt::AlignVCenter);
        case Qt::ToolTipRole: {
            // A refused line tells why, and where it stands in the input area.
            const int runRow = Order()[static_cast<size_t>(index.row())];
            const std::string why = RunRowRefusal(runRow);
            // An empty variant means no tooltip is shown for a valid row.
            if (why.empty()) return {};
            return QStringLiteral("%1（输入区第 %2 行，双击选中该行）")
                .arg(QString::fromStdString(why))
                .arg(RunRowLine(runRow));
        }
        default: return {};
    }
}

QVariant SortListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) {
        const std::string_view title = ColumnTitle(section);
        return texts::Q(title);
    }
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(ColumnAlignment(section) | Qt::AlignVCenter);
    return {};
}

void SortListModel::Sort(const SortState& state) {
    // The order may change just between these two calls, so that views drop their old indexes.
    beginResetModel();
    SortRun(state);
    endResetModel();
}

// Inverts Order(), which must hold each run row once: {2, 0, 1} gives {1, 2, 0}.
std::vector<int> SortListModel::PositionsOfRunRows() const {
    std::vector<int> positionOf(Order().size());
    for (size_t position = 0; position < Order().size(); ++position)
        positionOf[static_cast<size_t>(Order()[position])] = static_cast<int>(position);
    return positionOf;
}

}  // namespace mirelk
