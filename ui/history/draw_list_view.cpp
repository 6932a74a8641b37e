#include "ui/history/draw_list_view.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace mirelk {

namespace {
class MyListRowDelegate : public QStyledItemDelegate {
public:
    explicit MyListRowDelegate(DrawListView* list) : QStyledItemDelegate(list), list_(list) {}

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
    DrawListView* list_;
};
}  // namespace

DrawListView::DrawListView(QWidget* parent) : QTableView(parent) {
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
    connect(bar, &QScrollBar::valueChanged, this, &DrawListView::EmitTopRow);
    connect(bar, &QScrollBar::sliderReleased, this, &DrawListView::EmitTopRow);
    connect(bar, &QScrollBar::rangeChanged, this, &DrawListView::EmitTopRow);
}

void DrawListView::SetRowHeight(int pixels) {
    rowHeight_ = pixels;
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

QModelIndex DrawListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (action == MoveHome || action == MoveEnd) modifiers |= Qt::ControlModifier;
    return QTableView::moveCursor(action, modifiers);
}

int DrawListView::TopVisibleRow() const {
    const int row = rowAt(0);
    return row < 0 ? 0 : row;
}

void DrawListView::ScrollToTopRow(int row) {
    pendingTopRow_ = row < 0 ? 0 : row;
    ApplyPendingScroll();
}

void DrawListView::UpdateLayoutNow() {
    executeDelayedItemsLayout();
    updateGeometries();
}

int DrawListView::SelectedRow() const {
    const QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList{};
    return rows.isEmpty() ? -1 : rows.first().row();
}

void DrawListView::ApplyPendingScroll() {
    if (pendingTopRow_ < 0 || viewport()->height() <= 0) return;
    updateGeometries();  // the scroll range for the current rows and size
    // One row per scroll step, so the value is the top row.
    verticalScrollBar()->setValue(pendingTopRow_);
    if (!isVisible()) return;  // applied again when shown
    pendingTopRow_ = -1;
    EmitTopRow();
}

void DrawListView::EmitTopRow() {
    // While a wished-for top row waits for the list's size, the scroll position
    // is not yet the one the user will see.
    if (pendingTopRow_ >= 0) return;
    emit topRowChanged(TopVisibleRow());
}

void DrawListView::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    ApplyPendingScroll();
}

void DrawListView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    ApplyPendingScroll();
}

void DrawListView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    viewport()->update();  // the selected row changes colour with the focus
}

void DrawListView::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    viewport()->update();
}

}  // namespace mirelk
