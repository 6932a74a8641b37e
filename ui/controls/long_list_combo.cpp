#include "ui/controls/long_list_combo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCursor>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <algorithm>

#include "ui/controls/row_list_view.h"

namespace mirelk {

namespace {

class ListDropStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The list of a long combo box: one column of rows of one height, placed by
// arithmetic, as wide as its viewport, beside the scroll bar. It keeps nothing
// per row, so a model reset over millions of entries costs nothing until rows
// are painted, and then only the rows in view (a list or table view lays out or
// sizes every row first). The scroll bar counts rows: its value is the top row.
// Home and End go to the first and the last entry.
class FixedRowListView final : public RowListView {
public:
    FixedRowListView(int rowHeight, QWidget* parent) : RowListView(parent), rowHeight_(std::max(rowHeight, 1)) {
        setObjectName(QStringLiteral("longListView"));
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    QRect visualRect(const QModelIndex& index) const override {
        if (!IsOurs(index)) return {};
        return {0, (index.row() - TopRow()) * rowHeight_, viewport()->width(), rowHeight_};
    }

    void scrollTo(const QModelIndex& index, ScrollHint hint) override {
        if (!IsOurs(index)) return;
        verticalScrollBar()->setValue(TopRowAfterScrollTo(index.row(), TopRow(), WholeRows(), hint));
    }

    QModelIndex indexAt(const QPoint& point) const override {
        if (point.y() < 0 || point.x() < 0 || point.x() >= viewport()->width()) return {};
        const int row = TopRow() + point.y() / rowHeight_;
        return row < RowCount() ? model()->index(row, 0, rootIndex()) : QModelIndex();
    }

    int sizeHintForRow(int) const override { return rowHeight_; }

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers) override {
        const int count = RowCount();
        if (count == 0) return {};
        const QModelIndex current = currentIndex();
        const int row = RowAfterCursorMove(current.isValid() ? current.row() : 0, count, WholeRows(), action);
        return model()->index(row, 0, rootIndex());
    }

    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override { return TopRow() * rowHeight_; }
    bool isIndexHidden(const QModelIndex&) const override { return false; }

    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) override {
        const int count = RowCount();
        const QRect rows = rect.normalized();
        const int first = std::max(TopRow() + std::max(rows.top(), 0) / rowHeight_, 0);
        const int last = std::min(TopRow() + std::max(rows.bottom(), 0) / rowHeight_, count - 1);
        if (count == 0 || first > last) {
            selectionModel()->select(QItemSelection(), flags);
            return;
        }
        const QItemSelection selection(model()->index(first, 0, rootIndex()), model()->index(last, 0, rootIndex()));
        selectionModel()->select(selection, flags);
    }

    QRegion visualRegionForSelection(const QItemSelection& selection) const override {
        QRegion region;
        const int top = TopRow();
        const int bottom = top + VisibleRows();
        for (const QItemSelectionRange& range : selection) {
            if (range.parent() != rootIndex()) continue;
            const int first = std::max(range.top(), top);
            const int last = std::min(range.bottom(), bottom);
            if (first <= last)
                region += QRect(0, (first - top) * rowHeight_, viewport()->width(), (last - first + 1) * rowHeight_);
        }
        return region;
    }

    void paintEvent(QPaintEvent* event) override {
        QPainter painter(viewport());
        const int count = RowCount();
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QStyle::State base = option.state;
        const QPoint mouse = viewport()->mapFromGlobal(QCursor::pos());
        for (int row = TopRow(); row < count; ++row) {
            const QModelIndex index = model()->index(row, 0, rootIndex());
            option.rect = visualRect(index);
            if (option.rect.top() >= viewport()->height()) break;
            if (!event->region().intersects(option.rect)) continue;
            option.state = base;
            if (selectionModel() && selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
            if (index == currentIndex() && hasFocus()) option.state |= QStyle::State_HasFocus;
            if (option.rect.contains(mouse)) option.state |= QStyle::State_MouseOver;
            itemDelegateForIndex(index)->paint(&painter, option, index);
        }
    }

    void updateGeometries() override {
        const int visible = WholeRows();
        QScrollBar* bar = verticalScrollBar();
        bar->setSingleStep(1);
        bar->setPageStep(visible);
        bar->setRange(0, std::max(RowCount() - visible, 0));
        QAbstractItemView::updateGeometries();
    }

    // The scroll bar counts rows: everything in view moves, so it is all painted again.
    void scrollContentsBy(int, int) override { viewport()->update(); }

    // The box sets the list's size and scroll bar policy while it is hidden,
    // when no scroll area lays out its bars: the rows and the bar are placed
    // again for the size it drops down with.
    void showEvent(QShowEvent* event) override {
        QAbstractItemView::showEvent(event);
        updateGeometries();
        QEvent layout(QEvent::LayoutRequest);
        QAbstractItemView::event(&layout);
    }

private:
    bool IsOurs(const QModelIndex& index) const {
        return index.isValid() && index.model() == model() && index.column() == 0 && index.parent() == rootIndex();
    }
    int RowCount() const { return model() ? model()->rowCount(rootIndex()) : 0; }
    int TopRow() const { return verticalScrollBar()->value(); }
    // Rows wholly or partly in view.
    int VisibleRows() const { return std::max((viewport()->height() + rowHeight_ - 1) / rowHeight_, 1); }
    // Rows wholly in view: a page, and the last rows the scroll range shows.
    int WholeRows() const { return std::max(viewport()->height() / rowHeight_, 1); }

    int rowHeight_;
};

}  // namespace

void ScaleToLongLists(QComboBox* box) {
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* view = new FixedRowListView(box->fontMetrics().height() + 2, box);
    box->setView(view);
    auto* style = new ListDropStyle();
    style->setParent(box);
    box->setStyle(style);
    // The box turns the scroll bar off when it takes the view, as for a menu-like
    // popup that scrolls by arrows at its ends; this list drops down instead,
    // and thousands of entries need a bar to find their way.
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

}  // namespace mirelk
