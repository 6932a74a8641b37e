#pragma once
// DrawListView: a report list with owner-drawn rows of a fixed height. A row is
// white on RGB(90,162,0) when it is selected while the list has the keyboard
// focus, black on white otherwise; each cell's text is inset 5 pixels left and
// 1 pixel right, on one line, vertically centred.
//
// The rows are placed by arithmetic and nothing is kept per row, so a model
// reset over millions of draws costs nothing until rows are painted (a table
// view sizes every row in its row header first). The scroll bar counts rows:
// its value is the top row. The column header is a header view over the list.

#include <QColor>

#include "ui/controls/row_list_view.h"

class QHeaderView;

namespace mirelk {

inline const QColor kListHighlight{90, 162, 0};
inline constexpr int kListTextInsetLeft = 5;
inline constexpr int kListTextInsetRight = 1;

class DrawListView : public RowListView {
    Q_OBJECT
public:
    explicit DrawListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    // Row height in pixels; 0 or less keeps the style's height.
    void SetRowHeight(int pixels);
    int RowHeight() const { return rowHeight_; }

    // As a table view gives them.
    QHeaderView* horizontalHeader() const { return header_; }
    int columnWidth(int column) const;
    void setColumnWidth(int column, int width);
    int rowHeight(int row) const;
    // The row's top in the viewport; the row at `y` of the viewport, -1 below the last.
    int rowViewportPosition(int row) const;
    int rowAt(int y) const;
    // Selects the whole row and makes it the current one.
    void selectRow(int row);

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    int sizeHintForRow(int row) const override;

    // The row at the top of the visible part; 0 for an empty list.
    int TopVisibleRow() const;
    // Scrolls so that `row` is the top visible row (as far as the list allows).
    // Until the list has its size (it is created hidden) the wish is kept and
    // applied when it gets one.
    void ScrollToTopRow(int row);
    // Brings the rows and the scroll range up to date with the model at once
    // instead of on the next pass of the event loop, so TopVisibleRow is the row
    // the user will see after a row was added or removed.
    void UpdateLayoutNow();
    // The selected row, -1 when none.
    int SelectedRow() const;

signals:
    // The top visible row changed: every scroll step, drag move and release.
    void topRowChanged(int row);

protected:
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void paintEvent(QPaintEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Home and End go to the first and the last draw, as in a report list,
    // not to the first and last column of the row.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void ApplyPendingScroll();
    void EmitTopRow();
    int RowCount() const;
    int TopRow() const;
    int EffectiveRowHeight() const;
    // Rows wholly in view: a page, and the last rows the scroll range shows.
    int WholeRows() const;

    QHeaderView* header_ = nullptr;
    int rowHeight_ = 0;
    int pendingTopRow_ = -1;
};

}  // namespace mirelk
