#include "ui/common/background_job.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "ui/common/progress_dialog.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
constexpr int kPollMs = 50;

int runningJobs = 0;
std::function<void(JobControl&)> jobStartHook;
std::function<void(bool)> jobEndedListener;

constexpr const char* kUsableDuringJobs = "mirelkUsableDuringJobs";

// An action kept usable, or a tool bar button of one.
bool UsableDuringJobs(QObject* object) {
    if (auto* action = qobject_cast<QAction*>(object)) return action->property(kUsableDuringJobs).toBool();
    if (auto* button = qobject_cast<QToolButton*>(object))
        return button->defaultAction() && UsableDuringJobs(button->defaultAction());
    return false;
}

bool IsMouseClick(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick;
}

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::Drop: return true;
        default: return false;
    }
}

// Holds back the window's keys and clicks while a job runs (the progress
// dialog's own pass), and turns closing a window into cancelling the job; the
// window is closed again once the job has stopped.
class JobInputGuard : public QObject {
public:
    JobInputGuard(ProgressDialog& dialog, JobControl& control) : dialog_(dialog), control_(control) {
        qApp->installEventFilter(this);
    }
    ~JobInputGuard() override { qApp->removeEventFilter(this); }
    JobInputGuard(const JobInputGuard&) = delete;
    JobInputGuard& operator=(const JobInputGuard&) = delete;

    const std::vector<QPointer<QWidget>>& ClosesAsked() const { return closesAsked_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Shortcuts reach their actions whatever the focus widget does with
        // the key: only the ones kept usable go through.
        if (!watched->isWidgetType()) return event->type() == QEvent::Shortcut && !UsableDuringJobs(watched);
        auto* widget = static_cast<QWidget*>(watched);
        const bool inDialog = widget == &dialog_ || dialog_.isAncestorOf(widget);
        if (inDialog) return false;
        if (event->type() == QEvent::Close && widget->isWindow()) {
            control_.cancel = true;
            closesAsked_.emplace_back(widget);
            event->ignore();
            return true;
        }
        if (IsMouseClick(event->type()) && UsableDuringJobs(widget)) return false;
        return IsUserInput(event->type());
    }

private:
    ProgressDialog& dialog_;
    JobControl& control_;
    std::vector<QPointer<QWidget>> closesAsked_;
};

}  // namespace

bool JobRunning() { return runningJobs > 0; }

void KeepUsableDuringJobs(QAction* action) { action->setProperty(kUsableDuringJobs, true); }

void SetJobEndedListener(std::function<void(bool)> listener) { jobEndedListener = std::move(listener); }

bool ExportInBackground(QWidget* parent, const std::function<std::filesystem::path()>& work) {
    std::filesystem::path written;
    if (RunInBackground(parent, texts::Q(texts::kExportingJob), [&](JobControl&) { written = work(); })) return true;
    std::error_code ignored;
    if (!written.empty()) std::filesystem::remove(written, ignored);
    return false;
}

void SetJobStartHook(std::function<void(JobControl&)> hook) { jobStartHook = std::move(hook); }

bool RunInBackground(QWidget* parent, const QString& label, const std::function<void(JobControl&)>& work) {
    return RunInBackground(parent, label, JobDialog{}, work);
}

bool RunInBackground(QWidget* parent, const QString& label, const JobDialog& look,
                     const std::function<void(JobControl&)>& work) {
    JobControl control;
    ProgressDialog dialog(parent, label, look.objectName);
    // The guard below holds back every command but the ones kept usable
    // (switching pages): a modal dialog would hold those back too, and would
    // have the window system's close of the window dropped.
    dialog.setWindowModality(Qt::NonModal);
    dialog.setMinimumDuration(look.showAfterMs);
    dialog.setValue(0);
    QObject::connect(&dialog, &QProgressDialog::canceled, [&control] { control.cancel = true; });

    std::unique_ptr<QThread> thread(QThread::create([&work, &control, hook = jobStartHook] {
        if (hook) hook(control);
        work(control);
    }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &dialog,
                     [&dialog, &control] { dialog.ShowProgress(control.done.load(), control.total.load()); });
    std::vector<QPointer<QWidget>> closesAsked;
    {
        JobInputGuard guard(dialog, control);
        ++runningJobs;
        poll.start(kPollMs);
        thread->start();
        // While the worker runs the window keeps painting; the guard and then the
        // modal dialog keep every other command of the window from starting.
        loop.exec();
        if (!thread->isFinished()) {
            // The loop was left early: the application is quitting.
            control.cancel = true;
        }
        thread->wait();
        poll.stop();
        --runningJobs;
        closesAsked = guard.ClosesAsked();
    }
    const bool finished = !control.Cancelled();
    // Closing the dialog counts as Cancel to it; the job is over by now.
    QObject::disconnect(&dialog, &QProgressDialog::canceled, nullptr, nullptr);
    dialog.close();
    if (jobEndedListener) jobEndedListener(finished);
    for (const QPointer<QWidget>& window : closesAsked)
        if (window)
            QTimer::singleShot(0, window, [window] {
                if (window) window->close();
            });
    return finished;
}

}  // namespace mirelk
