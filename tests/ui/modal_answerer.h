#pragma once
// Answers the modal windows a command opens, so a test can run the command as a
// user would: a dialog is inspected and closed, message boxes are read and
// answered, a progress dialog can be cancelled.

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <functional>
#include <utility>

#include "ui/common/background_job.h"

namespace mirelk::test {

// Runs `open`, a command that shows a modal window, and hands that window to
// `answer` once it is the visible active modal window of type `Modal` (it may
// come after a background job's run). `answer` closes it. Returns whether such
// a window was shown.
template <typename Modal = QWidget, typename Open, typename Answer>
[[nodiscard]] bool WithModal(Open open, Answer answer) {
    bool seen = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* modal = qobject_cast<Modal*>(QApplication::activeModalWidget());
        if (seen || !modal || !modal->isVisible()) return;
        seen = true;
        poll.stop();
        answer(modal);
    });
    poll.start();
    open();
    return seen;
}

// While it lives, every message box that becomes the active modal window is
// recorded and answered with `answer` (or closed when it has no such button).
class MessageBoxAnswerer {
public:
    explicit MessageBoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok) : answer_(answer) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    QStringList texts;                                  // in the order they opened
    QList<QMessageBox::StandardButton> defaultButtons;  // the default button of each
    QList<QMessageBox::Icon> icons;

private:
    void Poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        texts << box->text();
        defaultButtons << box->standardButton(box->defaultButton());
        icons << box->icon();
        if (QAbstractButton* button = box->button(answer_))
            button->click();
        else
            box->reject();
    }

    QMessageBox::StandardButton answer_;
    QTimer timer_;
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
// any) it finds shown while `when` holds, after noting what it saw.
class ProgressCanceller {
public:
    explicit ProgressCanceller(QString objectName = QStringLiteral("transferProgress"), std::function<bool()> when = {})
        : objectName_(std::move(objectName)), when_(std::move(when)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    bool sawProgress = false;       // the dialog was shown
    bool sawModalProgress = false;  // shown application-modal (the update check's is)
    bool cancelled = false;

private:
    void Poll() {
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
    QTimer timer_;
};

// While it lives, every background job of a command waits on its worker until
// Cancel is pressed (at most ten seconds), and Cancel is pressed on its progress
// dialog (of this object name; empty: any) once it shows: a command's cancel
// path, however small its input. Only a held job's dialog is cancelled.
class JobCanceller {
public:
    explicit JobCanceller(const QString& objectName = QStringLiteral("jobProgress"))
        : canceller_(objectName, [this] { return holding_.load(); }) {
        SetJobStartHook([this](JobControl& control) {
            holding_ = true;
            const QDeadlineTimer deadline(10'000);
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
