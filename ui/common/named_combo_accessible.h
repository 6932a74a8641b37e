#pragma once
// A drop-down that a screen reader speaks by its own accessible name. On Linux
// Qt names a combo box on the accessibility bus by its current text and expects
// a label beside it for the rest; a grid of bound drop-downs (a row's lower and
// upper bound next to one row label) has no such label per box, so each box
// would be heard as a bare number. Here the box keeps its accessible name
// ("奇数个数下限"), tells its current item as its value, takes a value (an
// item's text) set over the bus, and steps through its items with the increase
// and decrease actions.

class QComboBox;

namespace mirelk {

// Call before the box is named or shown: Qt keeps the first interface made for it.
void SpeakComboByName(QComboBox* combo);

}  // namespace mirelk
