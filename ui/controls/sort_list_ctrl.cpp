#include "ui/controls/sort_list_ctrl.h"

#include <QHeaderView>
#include <QStyle>
#include <algorithm>

#include "ui/controls/sort_list_model.h"

namespace mirelk {

CSortListCtrl::CSortListCtrl(QWidget* parent) : QTableView(parent) {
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
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &CSortListCtrl::OnHeaderClicked);
}

void CSortListCtrl::SetListModel(SortListModel* model) {
    m_model = model;
    setModel(model);
}

void CSortListCtrl::FitColumn(int column, int width, const QString& widestText) {
    // The room an item view leaves on each side of a cell's text.
    const int cellMargin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
    const QString title = model() ? model()->headerData(column, Qt::Horizontal).toString() : QString();
    const int titleWidth = horizontalHeader()->fontMetrics().horizontalAdvance(title) + 2 * cellMargin;
    const int cellWidth = fontMetrics().horizontalAdvance(widestText) + cellMargin;
    setColumnWidth(column, std::max({width, titleWidth, cellWidth}));
}

void CSortListCtrl::OnHeaderClicked(int column) {
    if (!m_model) return;
    m_sort.Click(column);
    m_model->Sort(m_sort);
}

}  // namespace mirelk
