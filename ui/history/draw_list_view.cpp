/*
 * Shows model rows of one fixed height below a column header, computing every position from the
 * row number. The scroll bar's value is the top row; painting, hit testing and selection combine
 * it with EffectiveRowHeight, and take column positions from the header. Model changes and resizes
 * lead to updateGeometries, which sets the scroll range from RowCount and WholeRows. A top row
 * asked for too early waits in pendingTopRow_, and topRowChanged is held back until that wish is
 * applied.
 */
#include "ui/history/draw_list_view.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

namespace mirelk {

namespace {
// Draws background and display text itself instead of asking the style, so icons, check boxes and
// a focus rectangle do not appear even if the model or the option asks for them.
class MyListRowDelegate : public QStyledItemDelegate {
public:
    explicit MyListRowDelegate(DrawListView* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The list does not keep its selection visible without the focus.
        const bool highlighted = (option.state & QStyle::State_Selected) && list_->hasFocus();
        // One painter serves all cells of a paint pass. Without save and restore the clip set for
        // this cell's text would still hold when the next cell fills its background.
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

DrawListView::DrawListView(QWidget* parent) : RowListView(parent), header_(new QHeaderView(Qt::Horizontal, this)) {
    setItemDelegate(new MyListRowDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Nothing scrolls sideways, as horizontalOffset is 0 too: columns reaching past the viewport
    // are cut off at its edge.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header_->setObjectName(QStringLiteral("drawListHeader"));
    header_->setHighlightSections(false);
    header_->setSectionsClickable(false);
    header_->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Columns resized by the page move what the rows show.
    connect(header_, &QHeaderView::sectionResized, this, [this] { viewport()->update(); });
    connect(header_, &QHeaderView::geometriesChanged, this, &DrawListView::updateGeometries);

    QScrollBar* bar = verticalScrollBar();
    // A release or a new range emits even when the value has not moved, so receivers of
    // topRowChanged can get the same row twice in a row.
    connect(bar, &QScrollBar::valueChanged, this, &DrawListView::EmitTopRow);
    connect(bar, &QScrollBar::sliderReleased, this, &DrawListView::EmitTopRow);
    connect(bar, &QScrollBar::rangeChanged, this, &DrawListView::EmitTopRow);
}

void DrawListView::setModel(QAbstractItemModel* model) {
    // A replaced model may live on; its signals must no longer refresh this list.
    if (QAbstractItemModel* old = this->model()) disconnect(old, nullptr, this, nullptr);
    QAbstractItemView::setModel(model);
    header_->setModel(model);
    if (!model) return;
    // Any change of the row count moves the scroll range.
    const auto refresh = [this] {
        // When rows go away the range shrinks and the bar pulls its value back into it, which
        // moves the top row and reports it through EmitTopRow.
        updateGeometries();
        viewport()->update();
    };
    connect(model, &QAbstractItemModel::rowsInserted, this, refresh);
    connect(model, &QAbstractItemModel::rowsRemoved, this, refresh);
    connect(model, &QAbstractItemModel::modelReset, this, refresh);
    connect(model, &QAbstractItemModel::layoutChanged, this, refresh);
}

void DrawListView::SetRowHeight(int pixels) {
    rowHeight_ = pixels;
    // Measure the rows again.
    doItemsLayout();
}

// The result is at least 1 because rowAt, WholeRows and setSelection divide by it.
int DrawListView::EffectiveRowHeight() const {
    if (rowHeight_ > 0) return rowHeight_;
    return std::max(style()->pixelMetric(QStyle::PM_HeaderDefaultSectionSizeVertical, nullptr, this), 1);
}

int DrawListView::RowCount() const { return model() ? model()->rowCount(rootIndex()) : 0; }

int DrawListView::TopRow() const { return verticalScrollBar()->value(); }

// A row cut off at the bottom does not count: 205 pixels with rows of 20 give 10. The minimum of 1
// keeps paging alive in a viewport lower than one row.
int DrawListView::WholeRows() const { return std::max(viewport()->height() / EffectiveRowHeight(), 1); }

int DrawListView::columnWidth(int column) const { return header_->sectionSize(column); }

void DrawListView::setColumnWidth(int column, int width) { header_->resizeSection(column, width); }

int DrawListView::rowHeight(int row) const { return row >= 0 && row < RowCount() ? EffectiveRowHeight() : 0; }

int DrawListView::rowViewportPosition(int row) const { return (row - TopRow()) * EffectiveRowHeight(); }

int DrawListView::rowAt(int y) const {
    // Integer division rounds toward zero, so without this test y = -5 would hit the top row. With
    // top row 100 and rows of 20 pixels, y = 45 gives 100 + 2 = 102.
    if (y < 0) return -1;
    const int row = TopRow() + y / EffectiveRowHeight();
    return row < RowCount() ? row : -1;
}

void DrawListView::selectRow(int row) {
    if (!model() || row < 0 || row >= RowCount() || !selectionModel()) return;
    const QModelIndex index = model()->index(row, 0, rootIndex());
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

int DrawListView::sizeHintForRow(int) const { return EffectiveRowHeight(); }

int DrawListView::verticalOffset() const { return TopRow() * EffectiveRowHeight(); }

// Rows out of view get a rectangle too, outside the viewport: with top row 100 and rows of 20
// pixels, row 98 starts at -40. An empty one means an index that is not of this list.
QRect DrawListView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex()) return {};
    return {header_->sectionViewportPosition(index.column()), rowViewportPosition(index.row()),
            header_->sectionSize(index.column()), EffectiveRowHeight()};
}

void DrawListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || index.model() != model()) return;
    verticalScrollBar()->setValue(TopRowAfterScrollTo(index.row(), TopRow(), WholeRows(), hint));
}

QModelIndex DrawListView::indexAt(const QPoint& point) const {
    const int row = rowAt(point.y());
    const int column = header_->logicalIndexAt(point.x());
    // The column is -1 beside the last section. Without a model RowCount is 0 and rowAt gives -1,
    // so this return also guards the model access below.
    if (row < 0 || column < 0) return {};
    return model()->index(row, column, rootIndex());
}

// Selects whole rows whatever the horizontal extent of `rect`. With top row 10 and rows of 20
// pixels, y from 30 to 75 selects rows 11 to 13; the end is cut to the last row.
void DrawListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) {
    if (!model() || !selectionModel()) return;
    const QRect area = rect.normalized();
    const int count = RowCount();
    const int height = EffectiveRowHeight();
    const int first = std::max(TopRow() + std::max(area.top(), 0) / height, 0);
    const int last = std::min(TopRow() + std::max(area.bottom(), 0) / height, count - 1);
    const int columns = model()->columnCount(rootIndex());
    if (count == 0 || columns == 0 || first > last) {
        // The empty selection still carries the flags, so a drag below the last row clears the old
        // selection when they include Clear.
        selectionModel()->select(QItemSelection(), flags);
        return;
    }
    selectionModel()->select(
        QItemSelection(model()->index(first, 0, rootIndex()), model()->index(last, columns - 1, rootIndex())), flags);
}

QRegion DrawListView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const int top = TopRow();
    // WholeRows leaves out the row cut off at the bottom, so the limit reaches beyond it. Cutting
    // each range to the view keeps the rectangle small even when a selection spans millions of
    // rows.
    const int bottom = top + WholeRows() + 1;
    for (const QItemSelectionRange& range : selection) {
        if (range.parent() != rootIndex()) continue;
        const int first = std::max(range.top(), top);
        const int last = std::min(range.bottom(), bottom);
        if (first > last) continue;
        const int left = header_->sectionViewportPosition(range.left());
        const int right = header_->sectionViewportPosition(range.right()) + header_->sectionSize(range.right());
        region += QRect(left, rowViewportPosition(first), right - left, (last - first + 1) * EffectiveRowHeight());
    }
    return region;
}

void DrawListView::paintEvent(QPaintEvent* event) {
    if (!model()) return;
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State base = option.state;
    const int count = RowCount();
    const int columns = model()->columnCount(rootIndex());
    // Starts at the top row and stops at the first one below the viewport, so the cost depends on
    // the rows in view and not on the size of the model.
    for (int row = TopRow(); row < count; ++row) {
        if (rowViewportPosition(row) >= viewport()->height()) break;
        for (int column = 0; column < columns; ++column) {
            const QModelIndex index = model()->index(row, column, rootIndex());
            option.rect = visualRect(index);
            if (option.rect.isEmpty() || !event->region().intersects(option.rect)) continue;
            // The option is reused for all cells; without this reset a selected cell would pass
            // its state on to those after it.
            option.state = base;
            if (selectionModel() && selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
            if (index == currentIndex() && hasFocus()) option.state |= QStyle::State_HasFocus;
            itemDelegateForIndex(index)->paint(&painter, option, index);
        }
    }
}

void DrawListView::updateGeometries() {
    // The header over the rows, as tall as it is made to be.
    int headerHeight = 0;
    if (!header_->isHidden()) {
        headerHeight = std::max(header_->minimumHeight(), header_->sizeHint().height());
        headerHeight = std::min(headerHeight, header_->maximumHeight());
    }
    // The margin must be set before the viewport's geometry is read: the header is then placed in
    // the strip freed above the rows.
    setViewportMargins(0, headerHeight, 0, 0);
    const QRect rows = viewport()->geometry();
    header_->setGeometry(rows.left(), rows.top() - headerHeight, rows.width(), headerHeight);
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(1);
    bar->setPageStep(WholeRows());
    // The last top row is the one that still fills the page: 100 rows with 10 in view give 0 to
    // 90. When all rows fit, the range is 0 to 0.
    bar->setRange(0, std::max(RowCount() - WholeRows(), 0));
    QAbstractItemView::updateGeometries();
}

// The scroll bar counts rows: everything in view moves, so it is all painted again.
void DrawListView::scrollContentsBy(int, int) { viewport()->update(); }

QModelIndex DrawListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int count = RowCount();
    if (!model() || count == 0) return {};
    const QModelIndex current = currentIndex();
    const int column = current.isValid() ? current.column() : 0;
    // Without a current row the move starts from row 0. The column is kept, so only the row
    // changes.
    const int row = RowAfterCursorMove(current.isValid() ? current.row() : 0, count, WholeRows(), action);
    return model()->index(row, column, rootIndex());
}

// The bar can still hold an old value after rows were removed: 90 with 50 rows left gives 49. The
// inner max keeps the upper bound from falling below 0 for an empty list.
int DrawListView::TopVisibleRow() const { return std::clamp(TopRow(), 0, std::max(RowCount() - 1, 0)); }

void DrawListView::ScrollToTopRow(int row) {
    // Negative rows become 0 because -1 in pendingTopRow_ means that no wish is waiting.
    pendingTopRow_ = row < 0 ? 0 : row;
    ApplyPendingScroll();
}

void DrawListView::UpdateLayoutNow() {
    // Runs a layout pass only if one is pending, so the range is set separately afterwards.
    executeDelayedItemsLayout();
    updateGeometries();
}

int DrawListView::SelectedRow() const {
    const QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList{};
    return rows.isEmpty() ? -1 : rows.first().row();
}

// Tries to carry out the waiting wish and does nothing without one or without a height. Called on
// request, on show and on each resize, as any of these may be the first moment the row can be
// reached.
void DrawListView::ApplyPendingScroll() {
    if (pendingTopRow_ < 0 || viewport()->height() <= 0) return;
    updateGeometries();  // the scroll range for the current rows and size
    // The scroll bar coming into view resizes the viewport, and that resize
    // has applied the row already: a second setValue would scroll to -1, the top.
    if (pendingTopRow_ < 0) return;
    // One row per scroll step, so the value is the top row.
    verticalScrollBar()->setValue(pendingTopRow_);
    if (!isVisible()) return;  // applied again when shown
    // Cleared only after setValue, so the signals of that step stay silent and the single call
    // below reports the final row. A wish for row 95 in a range up to 90 is reported as 90.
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
    QAbstractItemView::showEvent(event);
    ApplyPendingScroll();
}

void DrawListView::resizeEvent(QResizeEvent* event) {
    // The base class updates the geometries here, so the page step and range follow the new height
    // even when no wish is waiting.
    QAbstractItemView::resizeEvent(event);
    ApplyPendingScroll();
}

void DrawListView::focusInEvent(QFocusEvent* event) {
    QAbstractItemView::focusInEvent(event);
    viewport()->update();  // the selected row changes colour with the focus
}

void DrawListView::focusOutEvent(QFocusEvent* event) {
    QAbstractItemView::focusOutEvent(event);
    viewport()->update();
}

}  // namespace mirelk
