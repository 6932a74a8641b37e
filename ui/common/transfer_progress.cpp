#include "ui/common/transfer_progress.h"

#include <QProgressDialog>

#include "net/http_transfer.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
constexpr int kProgressSteps = 1000;  // the body size may not fit an int
}

void RunBehindProgressDialog(QWidget* parent, HttpTransfer& transfer, const QString& label,
                             const std::function<void()>& work) {
    QProgressDialog dialog(label, texts::Q(texts::kCancel), 0, 0, parent);
    dialog.setObjectName(QStringLiteral("transferProgress"));
    dialog.setWindowTitle(texts::Q(texts::kWindowTitle));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(0);

    QObject::connect(&transfer, &HttpTransfer::progress, &dialog, [&dialog](qint64 received, qint64 total) {
        if (total <= 0) {
            dialog.setRange(0, 0);  // size unknown: a busy indicator
            return;
        }
        dialog.setRange(0, kProgressSteps);
        dialog.setValue(static_cast<int>(std::min(received, total) * kProgressSteps / total));
    });
    QObject::connect(&dialog, &QProgressDialog::canceled, &transfer, &HttpTransfer::cancel);

    dialog.show();
    work();
    dialog.close();
}

}  // namespace mirelk
