#pragma once
// DrawListView: a report list with owner-drawn rows of a fixed height. A row is
// white on RGB(90,162,0) when it is selected while the list has the keyboard
// focus, black on white otherwise; each cell's text is inset 5 pixels left and
// 1 pixel right, on one line, vertically centred.

#include <QColor>
#include <QTableView>

namespace mirelk {

inline const QColor kListHighlight{90, 162, 0};
inline constexpr int kListTextInsetLeft = 5;
inline constexpr int kListTextInsetRight = 1;

class DrawListView : public QTableView {
    Q_OBJECT
public:
    explicit DrawListView(QWidget* parent = nullptr);

    // Row height in pixels; 0 or less keeps the style's height.
    void SetRowHeight(int pixels);
    int RowHeight() const { return rowHeight_; }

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

    int rowHeight_ = 0;
    int pendingTopRow_ = -1;
};

}  // namespace mirelk
