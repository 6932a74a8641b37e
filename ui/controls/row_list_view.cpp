/*
 * Holds the row arithmetic of cursor keys and scrollTo as pure functions of their arguments,
 * touching no view state.
 */
#include "ui/controls/row_list_view.h"

#include <algorithm>

namespace mirelk {

int RowListView::RowAfterCursorMove(int row, int count, int wholeRows, CursorAction action) {
    switch (action) {
        case MoveUp:
        case MovePrevious: --row; break;
        case MoveDown:
        case MoveNext: ++row; break;
        case MovePageUp: row -= wholeRows; break;
        case MovePageDown: row += wholeRows; break;
        case MoveHome: row = 0; break;
        case MoveEnd: row = count - 1; break;
        case MoveLeft:
        case MoveRight: break;
    }
    // Page Down from row 95 of 100 by 10 gives 105, clamped to 99. A count of zero would leave no
    // valid range.
    return std::clamp(row, 0, count - 1);
}

int RowListView::TopRowAfterScrollTo(int row, int top, int wholeRows, ScrollHint hint) {
    switch (hint) {
        case PositionAtTop: return row;
        // With 10 whole rows, row 30 gives top 21, showing 21 to 30.
        case PositionAtBottom: return row - wholeRows + 1;
        case PositionAtCenter: return row - wholeRows / 2;
        case EnsureVisible:
            if (row < top) return row;
            if (row >= top + wholeRows) return row - wholeRows + 1;
            return top;
    }
    return top;
}

}  // namespace mirelk
