#include "ui/common/transfer_progress.h"

#include "net/http_transfer.h"
#include "ui/common/progress_dialog.h"

namespace mirelk {

void RunBehindProgressDialog(QWidget* parent, HttpTransfer& transfer, const QString& label,
                             const std::function<void()>& work) {
    ProgressDialog dialog(parent, label, "transferProgress");
    dialog.setMinimumDuration(0);
    dialog.ShowProgress(0, 0);
    QObject::connect(&transfer, &HttpTransfer::progress, &dialog,
                     [&dialog](qint64 received, qint64 total) { dialog.ShowProgress(received, total); });
    QObject::connect(&dialog, &QProgressDialog::canceled, &transfer, &HttpTransfer::cancel);

    dialog.show();
    work();
    dialog.close();
}

}  // namespace mirelk
