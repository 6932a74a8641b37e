#include "ui/controls/sortable_table_view.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "ui/controls/row_number_column.h"
#include "ui/controls/sort_list_model.h"
#include "ui/controls/ticket_input_area.h"

namespace mirelk {

SortableTableView::SortableTableView(QWidget* parent) : QTableView(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setSortingEnabled(false);  // sorting is ours; the header shows no sort mark
    // A report list has no row header; rows are one line high, all alike, so a
    // million of them lay out without measuring any.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicatorShown(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The selection looks the same whether or not the list has the focus.
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &SortableTableView::OnHeaderClicked);
}

void SortableTableView::SetListModel(SortListModel* model) {
    model_ = model;
    setModel(model);
}

void SortableTableView::FitColumn(int column, int width, const QString& widestText) {
    // The room an item view leaves on each side of a cell's text.
    const int cellMargin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
    const QString title = model() ? model()->headerData(column, Qt::Horizontal).toString() : QString();
    const int titleWidth = horizontalHeader()->fontMetrics().horizontalAdvance(title) + 2 * cellMargin;
    const int cellWidth = CellWidthFor(this, widestText);
    setColumnWidth(column, std::max({width, titleWidth, cellWidth}));
}

void SortableTableView::OnHeaderClicked(int column) {
    if (!model_) return;
    sort_.Click(column);
    // The sort resets the model; the selection, the current row and the scroll
    // position are taken by run row and put back at the rows' new places.
    std::vector<int> selectedRuns;
    for (const QModelIndex& row : selectionModel()->selectedRows()) selectedRuns.push_back(model_->RunRowAt(row.row()));
    const QModelIndex current = currentIndex();
    const int currentRun = current.isValid() ? model_->RunRowAt(current.row()) : -1;
    const int top = verticalScrollBar()->value();

    model_->Sort(sort_);

    if (currentRun < 0 && selectedRuns.empty()) return;
    const std::vector<int> positionOf = model_->PositionsOfRunRows();
    const int lastColumn = model_->columnCount() - 1;
    if (currentRun >= 0)
        selectionModel()->setCurrentIndex(model_->index(positionOf[static_cast<size_t>(currentRun)], current.column()),
                                          QItemSelectionModel::NoUpdate);
    QItemSelection selection;
    for (int run : selectedRuns) {
        const int row = positionOf[static_cast<size_t>(run)];
        selection.select(model_->index(row, 0), model_->index(row, lastColumn));
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    verticalScrollBar()->setValue(top);
}

void SelectInputLineOnDoubleClick(SortableTableView* list, TicketInputArea* input) {
    QObject::connect(list, &QAbstractItemView::doubleClicked, input, [list, input](const QModelIndex& index) {
        const SortListModel* model = list->ListModel();
        if (!model || !index.isValid()) return;
        const int row = index.row();
        if (model->LineOfRow(row) > 0)
            input->SelectListedLine(model->EditMark(), model->OffsetOfRow(row), model->TextOfRow(row),
                                    model->LineOfRow(row));
    });
}

}  // namespace mirelk
