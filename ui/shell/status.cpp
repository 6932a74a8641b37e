/*
 * Forwards status texts to the main window, looked up anew at each call; with none, the text is
 * dropped.
 */
#include "ui/shell/status.h"

#include "ui/shell/main_window.h"

namespace mirelk {

void ShowStatus(const QString& text) {
    if (MainWindow* frame = TheMainWindow()) frame->SetStatusText(text);
}

void ShowWrittenFileStatus(const QString& text, const QString& folder) {
    if (MainWindow* frame = TheMainWindow()) frame->SetStatusText(text, folder);
}

}  // namespace mirelk
