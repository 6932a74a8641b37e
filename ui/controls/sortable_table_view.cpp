#include "ui/controls/sortable_table_view.h"

#include <QHeaderView>
#include <QStyle>
#include <algorithm>

#include "ui/controls/sort_list_model.h"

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
    const int cellWidth = fontMetrics().horizontalAdvance(widestText) + cellMargin;
    setColumnWidth(column, std::max({width, titleWidth, cellWidth}));
}

void SortableTableView::OnHeaderClicked(int column) {
    if (!model_) return;
    sort_.Click(column);
    model_->Sort(sort_);
}

}  // namespace mirelk
