/*
 * A progress dialog with a fixed scale of steps, onto which 64-bit counts are mapped.
 */
#include "ui/common/progress_dialog.h"

#include <algorithm>

#include "ui/texts.h"

namespace mirelk {

namespace {
constexpr int kProgressSteps = 1000;  // the sizes counted may not fit an int
}

ProgressDialog::ProgressDialog(QWidget* parent, const QString& label, QAnyStringView objectName)
    : QProgressDialog(label, texts::Q(texts::kCancel), 0, kProgressSteps, parent) {
    setObjectName(objectName);
    setWindowTitle(texts::Q(texts::kWindowTitle));
    setWindowModality(Qt::ApplicationModal);
    // With auto-close and auto-reset on, reaching the maximum would reset and hide the dialog
    // before its owner is done.
    setAutoClose(false);
    setAutoReset(false);
}

void ProgressDialog::ShowProgress(std::int64_t done, std::int64_t total) {
    if (total <= 0) {
        setRange(0, 0);
        return;
    }
    setRange(0, kProgressSteps);
    // Multiplies before dividing to keep the fraction: 1500 of 6000 gives 250. The cap holds the
    // bar at full when done exceeds total.
    setValue(static_cast<int>(std::min(done, total) * kProgressSteps / total));
}

}  // namespace mirelk
