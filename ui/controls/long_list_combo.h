#pragma once
// A combo box over a list of millions of entries (one a draw): set up so that
// neither filling it nor opening its list walks every entry.

class QComboBox;

namespace mirelk {

// Fixes the box's size to its place instead of its widest entry, shows its list
// in a view of fixed-height rows that keeps nothing per row (a model reset over
// millions of entries does no work), with a vertical scroll bar, where Home and
// End go to the first and the last entry, and drops the list straight below the
// box (the style's menu-like popup would first measure every entry's width to
// size itself: seconds for millions of draws).
void ScaleToLongLists(QComboBox* box);

}  // namespace mirelk
