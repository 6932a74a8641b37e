#pragma once
// The status line: pane 0 of the main window's status bar, where every page
// reports results and non-fatal errors.

#include <QString>

namespace mirelk {

// Puts `text` into the status line and redraws it at once; it stays until the
// next call. Does nothing when there is no main window.
void ShowStatus(const QString& text);

}  // namespace mirelk
