#include "ui/shell/status.h"

#include "ui/shell/main_window.h"

namespace mirelk {

void ShowStatus(const QString& text) {
    if (MainWindow* frame = TheMainWindow()) frame->SetStatusText(text);
}

}  // namespace mirelk
