#include "ui/pages/my_list_ctrl.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace mirelk {

namespace {
class MyListRowDelegate : public QStyledItemDelegate {
public:
    explicit MyListRowDelegate(CMyListCtrl* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The list does not keep its selection visible without the focus.
        const bool highlighted = (option.state & QStyle::State_Selected) && list_->hasFocus();
        painter->save();
        painter->fillRect(option.rect, highlighted ? kListHighlight : QColor(Qt::white));
        painter->setPen(highlighted ? QColor(Qt::white) : QColor(Qt::black));
        painter->setFont(option.font);
        const QRect textRect = option.rect.adjusted(kListTextInsetLeft, 0, -kListTextInsetRight, 0);
        painter->setClipRect(textRect);
        // drawText does no ampersand (mnemonic) processing without TextShowMnemonic.
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

private:
    CMyListCtrl* list_;
};
}  // namespace

CMyListCtrl::CMyListCtrl(QWidget* parent) : QTableView(parent) {
    setItemDelegate(new MyListRowDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    QScrollBar* bar = verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &CMyListCtrl::EmitTopRow);
    connect(bar, &QScrollBar::sliderReleased, this, &CMyListCtrl::EmitTopRow);
    connect(bar, &QScrollBar::rangeChanged, this, &CMyListCtrl::EmitTopRow);
}

void CMyListCtrl::SetRowHeight(int pixels) {
    m_rowHeight = pixels;
    QHeaderView* rows = verticalHeader();
    if (pixels > 0) {
        rows->setMinimumSectionSize(pixels);
        rows->setDefaultSectionSize(pixels);
        rows->setSectionResizeMode(QHeaderView::Fixed);
    } else {
        rows->setDefaultSectionSize(style()->pixelMetric(QStyle::PM_HeaderDefaultSectionSizeVertical, nullptr, this));
    }
    // Measure the rows again.
    doItemsLayout();
}

int CMyListCtrl::TopVisibleRow() const {
    const int row = rowAt(0);
    return row < 0 ? 0 : row;
}

void CMyListCtrl::ScrollToTopRow(int row) {
    m_pendingTopRow = row < 0 ? 0 : row;
    ApplyPendingScroll();
}

void CMyListCtrl::UpdateLayoutNow() {
    executeDelayedItemsLayout();
    updateGeometries();
}

int CMyListCtrl::SelectedRow() const {
    const QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList{};
    return rows.isEmpty() ? -1 : rows.first().row();
}

void CMyListCtrl::ApplyPendingScroll() {
    if (m_pendingTopRow < 0 || viewport()->height() <= 0) return;
    updateGeometries();  // the scroll range for the current rows and size
    // One row per scroll step, so the value is the top row.
    verticalScrollBar()->setValue(m_pendingTopRow);
    if (!isVisible()) return;  // applied again when shown
    m_pendingTopRow = -1;
    EmitTopRow();
}

void CMyListCtrl::EmitTopRow() {
    // While a wished-for top row waits for the list's size, the scroll position
    // is not yet the one the user will see.
    if (m_pendingTopRow >= 0) return;
    emit topRowChanged(TopVisibleRow());
}

void CMyListCtrl::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    ApplyPendingScroll();
}

void CMyListCtrl::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    ApplyPendingScroll();
}

void CMyListCtrl::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    viewport()->update();  // the selected row changes colour with the focus
}

void CMyListCtrl::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    viewport()->update();
}

}  // namespace mirelk
