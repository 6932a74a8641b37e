#include "ui/common/background_job.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "ui/texts.h"

namespace mirelk {

namespace {
constexpr int kProgressSteps = 1000;
constexpr int kPollMs = 50;
constexpr int kShowAfterMs = 300;
}  // namespace

bool RunInBackground(QWidget* parent, const QString& label, const std::function<void(JobControl&)>& work) {
    JobControl control;
    QProgressDialog dialog(label, texts::Q(texts::kCancel), 0, kProgressSteps, parent);
    dialog.setObjectName(QStringLiteral("jobProgress"));
    dialog.setWindowTitle(texts::Q(texts::kWindowTitle));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(kShowAfterMs);
    dialog.setValue(0);
    QObject::connect(&dialog, &QProgressDialog::canceled, [&control] { control.cancel = true; });

    std::unique_ptr<QThread> thread(QThread::create([&work, &control] { work(control); }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&dialog, &control] {
        const std::int64_t total = control.total.load();
        if (total <= 0) {
            dialog.setRange(0, 0);  // size unknown: a busy indicator
            return;
        }
        dialog.setRange(0, kProgressSteps);
        dialog.setValue(static_cast<int>(std::min(control.done.load(), total) * kProgressSteps / total));
    });
    poll.start(kPollMs);
    thread->start();
    // While the worker runs the window keeps painting; the modal dialog keeps
    // every other command of the window from starting.
    loop.exec();
    thread->wait();
    poll.stop();
    // Closing a progress dialog emits canceled(): the job's outcome is read first.
    const bool ranToEnd = !control.Cancelled();
    QObject::disconnect(&dialog, &QProgressDialog::canceled, nullptr, nullptr);
    dialog.close();
    return ranToEnd;
}

}  // namespace mirelk
