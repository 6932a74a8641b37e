#pragma once
// The status line: pane 0 of the main window's status bar, where every page
// reports results and non-fatal errors.

#include <QString>

namespace mirelk {

// Puts `text` into the status line and redraws it at once; it stays until the
// next call. Does nothing when there is no main window.
void ShowStatus(const QString& text);

// The same for a file just written into `folder`: the status bar also offers
// to open the folder ("打开文件夹") until the next status text.
void ShowWrittenFileStatus(const QString& text, const QString& folder);

}  // namespace mirelk
