#pragma once
// Answers the modal windows a command opens, so a test can run the command as a
// user would: a dialog is inspected and closed, message boxes are read and
// answered, a progress dialog can be cancelled.
//
// Nothing here polls on a timer: a window is answered when it is shown (its
// Show event), from the event loop that shows it, so the answer comes neither
// before the window is up nor after a time that a slow or a fast machine could
// miss; and nothing depends on which window is active or has the focus.

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <atomic>
#include <functional>
#include <utility>

#include "ui/common/background_job.h"

namespace mirelk::test {

// While it lives, calls `shown` with each window that is shown, once control is
// back in an event loop (so a dialog's exec() is running when it is answered).
class WindowShownWatch : public QObject {
public:
    explicit WindowShownWatch(std::function<void(QWidget*)> shown) : shown_(std::move(shown)) {
        qApp->installEventFilter(this);
    }
    ~WindowShownWatch() override { qApp->removeEventFilter(this); }
    WindowShownWatch(const WindowShownWatch&) = delete;
    WindowShownWatch& operator=(const WindowShownWatch&) = delete;

    // Looks at every window already shown, the same way.
    void LookAtShownWindows() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible()) Later(window);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            Later(static_cast<QWidget*>(watched));
        return false;
    }

private:
    void Later(QWidget* window) {
        QMetaObject::invokeMethod(
            this,
            [this, window = QPointer<QWidget>(window)] {
                if (window && window->isVisible()) shown_(window);
            },
            Qt::QueuedConnection);
    }

    std::function<void(QWidget*)> shown_;
};

// Runs `open`, a command that shows a modal window, and hands that window to
// `answer` once it is shown as the application's modal window of type `Modal`
// (it may come after a background job's run). `answer` closes it. Returns
// whether such a window was shown.
template <typename Modal = QWidget, typename Open, typename Answer>
[[nodiscard]] bool WithModal(Open open, Answer answer) {
    bool seen = false;
    WindowShownWatch watch([&](QWidget* window) {
        auto* modal = qobject_cast<Modal*>(window);
        if (seen || !modal || QApplication::activeModalWidget() != window) return;
        seen = true;
        answer(modal);
    });
    open();
    return seen;
}

// While it lives, every message box that is shown as the modal window is
// recorded and answered with `answer` (or closed when it has no such button).
class MessageBoxAnswerer {
public:
    explicit MessageBoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : answer_(answer), watch_([this](QWidget* window) { Answer(window); }) {}

    QStringList texts;                                  // in the order they opened
    QList<QMessageBox::StandardButton> defaultButtons;  // the default button of each
    QList<QMessageBox::Icon> icons;

private:
    void Answer(QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (!box || QApplication::activeModalWidget() != box) return;
        texts << box->text();
        defaultButtons << box->standardButton(box->defaultButton());
        icons << box->icon();
        if (QAbstractButton* button = box->button(answer_))
            button->click();
        else
            box->reject();
    }

    QMessageBox::StandardButton answer_;
    WindowShownWatch watch_;
};

// The visible progress dialog of this object name (empty: any), modal or not;
// null for none.
inline QProgressDialog* VisibleProgress(const QString& objectName) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QProgressDialog*>(window);
            dialog && dialog->isVisible() && (objectName.isEmpty() || dialog->objectName() == objectName))
            return dialog;
    return nullptr;
}

// While it lives, presses Cancel on the first progress dialog of this object
// name (a transfer's, by default; "jobProgress" for a background job; empty:
// any) that is shown while `when` holds, after noting what it saw. When `when`
// comes to hold later, call Look() (from any thread) to look again.
class ProgressCanceller {
public:
    explicit ProgressCanceller(QString objectName = QStringLiteral("transferProgress"), std::function<bool()> when = {})
        : objectName_(std::move(objectName)), when_(std::move(when)), watch_([this](QWidget*) { TryCancel(); }) {
        watch_.LookAtShownWindows();
    }

    void Look() {
        QMetaObject::invokeMethod(
            &watch_, [this] { TryCancel(); }, Qt::QueuedConnection);
    }

    bool sawProgress = false;       // the dialog was shown
    bool sawModalProgress = false;  // shown application-modal (the update check's is)
    bool cancelled = false;

private:
    void TryCancel() {
        QProgressDialog* dialog = cancelled || (when_ && !when_()) ? nullptr : VisibleProgress(objectName_);
        if (!dialog) return;
        sawProgress = true;
        sawModalProgress = dialog->windowModality() == Qt::ApplicationModal;
        if (auto* button = dialog->findChild<QPushButton*>()) {
            button->click();
            cancelled = true;
        }
    }

    QString objectName_;
    std::function<bool()> when_;
    WindowShownWatch watch_;
};

// While it lives, every background job of a command waits on its worker until
// Cancel is pressed, and Cancel is pressed on its progress dialog (of this
// object name; empty: any) once it shows: a command's cancel path, however
// small its input. Only a held job's dialog is cancelled. The worker gives up
// waiting after a minute, past the test's own time limit, so a fault fails the
// test instead of hanging it.
class JobCanceller {
public:
    explicit JobCanceller(const QString& objectName = QStringLiteral("jobProgress"))
        : canceller_(objectName, [this] { return holding_.load(); }) {
        SetJobStartHook([this](JobControl& control) {
            holding_ = true;
            canceller_.Look();  // the dialog may be up already
            const QDeadlineTimer deadline(60'000);
            while (!control.Cancelled() && !deadline.hasExpired()) QThread::msleep(2);
            holding_ = false;
        });
    }
    ~JobCanceller() { SetJobStartHook({}); }
    JobCanceller(const JobCanceller&) = delete;
    JobCanceller& operator=(const JobCanceller&) = delete;

    bool Cancelled() const { return canceller_.cancelled; }

private:
    std::atomic<bool> holding_{false};
    ProgressCanceller canceller_;
};

}  // namespace mirelk::test
