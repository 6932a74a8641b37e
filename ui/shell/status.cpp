#include "ui/shell/status.h"

#include "ui/shell/main_frame.h"

namespace mirelk {

void ShowStatus(const QString& text) {
    if (CMainFrame* frame = TheFrame()) frame->SetStatusText(text);
}

}  // namespace mirelk
