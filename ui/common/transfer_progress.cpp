/*
 * Connects a transfer's progress and cancellation to a dialog in two ways: with the work on the
 * calling thread, or on a worker through a JobControl that the dialog follows.
 */
#include "ui/common/transfer_progress.h"

#include "net/http_transfer.h"
#include "ui/common/background_job.h"
#include "ui/common/progress_dialog.h"

namespace mirelk {

void RunBehindProgressDialog(QWidget* parent, HttpTransfer& transfer, const QString& label,
                             const std::function<void()>& work) {
    ProgressDialog dialog(parent, label, "transferProgress");
    dialog.setMinimumDuration(0);
    dialog.ShowProgress(0, 0);
    // The dialog is the connection's context, so the captured reference is dropped with it if the
    // transfer lives longer.
    QObject::connect(&transfer, &HttpTransfer::progress, &dialog,
                     [&dialog](qint64 received, qint64 total) { dialog.ShowProgress(received, total); });
    QObject::connect(&dialog, &QProgressDialog::canceled, &transfer, &HttpTransfer::cancel);

    dialog.show();
    // Runs on this thread, so Cancel is noticed only while events are processed during the work.
    work();
    dialog.close();
}

bool RunTransferInBackground(QWidget* parent, const QString& label,
                             const std::function<void(HttpTransfer&, JobControl&)>& work) {
    JobDialog look;
    look.objectName = "transferProgress";
    look.showAfterMs = 0;  // a server may take its time: the dialog tells at once what is waited for
    // Capturing `work` by reference relies on RunInBackground returning only after the job has
    // ended.
    return RunInBackground(parent, label, look, [&work](JobControl& job) {
        HttpTransfer transfer;  // of the worker's thread, where its replies run
        transfer.watchCancelFlag(&job.cancel);
        // Without a context object the lambda runs directly on the emitting thread; the job's
        // counters are atomic, so the window's thread can read them meanwhile.
        QObject::connect(&transfer, &HttpTransfer::progress, [&job](qint64 received, qint64 total) {
            job.total = total > 0 ? total : 0;
            job.done = received;
        });
        work(transfer, job);
    });
}

}  // namespace mirelk
