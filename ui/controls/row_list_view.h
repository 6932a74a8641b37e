#pragma once
// RowListView: the base of the list views whose rows are all one height and
// whose vertical scroll bar counts rows (the draw list, the draw chooser's
// drop-down). It keeps nothing per row, so a list of millions costs nothing
// more than a short one; what the two share is how the keys and scrollTo move.

#include <QAbstractItemView>

namespace mirelk {

class RowListView : public QAbstractItemView {
public:
    using QAbstractItemView::QAbstractItemView;

protected:
    // The row the cursor goes to from `row` (of `count`, at least one) on
    // `action`, a page being `wholeRows` rows. As in a report list, Home and
    // End go to the first and the last row; left and right keep the row.
    static int RowAfterCursorMove(int row, int count, int wholeRows, CursorAction action);
    // The first row the list shows once scrollTo has brought `row` into view
    // as `hint` asks, when it now shows `wholeRows` whole rows from `top` on.
    // The scroll bar clamps what lies past either end.
    static int TopRowAfterScrollTo(int row, int top, int wholeRows, ScrollHint hint);
};

}  // namespace mirelk
