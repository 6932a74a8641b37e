// Long work on a worker thread behind the job progress dialog: the result comes
// back whole, the window keeps answering, and Cancel stops the work.

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include "ui/common/background_job.h"

using namespace mirelk;

class BackgroundJobTest : public QObject {
    Q_OBJECT
private slots:
    void runsOffTheWindowThreadAndKeepsTheLoopAnswering() {
        QThread* windowThread = QThread::currentThread();
        QThread* workerThread = nullptr;
        int ticks = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
        tick.start(10);
        long long sum = 0;
        const bool finished = RunInBackground(nullptr, QStringLiteral("计算中"), [&](JobControl& control) {
            workerThread = QThread::currentThread();
            control.total = 50;
            for (int i = 1; i <= 50; ++i) {
                QThread::msleep(5);
                sum += i;
                control.done = i;
            }
        });
        QVERIFY(finished);
        QCOMPARE(sum, 1275LL);
        QVERIFY(workerThread && workerThread != windowThread);
        QVERIFY2(ticks > 5, "the window's event loop ran while the job worked");
    }

    // A dialog's command runs its job with the dialog as the parent; a job that
    // ran to its end says so, however quick.
    void aQuickJobUnderAParentRanToItsEnd() {
        QWidget parent;
        bool ran = false;
        QVERIFY(RunInBackground(&parent, QStringLiteral("计算中"), [&ran](JobControl&) { ran = true; }));
        QVERIFY(ran);
        QWidget shown;
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        QVERIFY(RunInBackground(&shown, QStringLiteral("计算中"), [](JobControl& control) {
            control.total = 1;
            control.done = 1;
        }));
    }

    void cancelStopsTheWorkAndSaysSo() {
        bool sawDialog = false;
        QTimer press;
        connect(&press, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != QLatin1String("jobProgress") || !dialog->isVisible()) return;
            sawDialog = dialog->windowModality() == Qt::ApplicationModal;
            if (auto* cancel = dialog->findChild<QPushButton*>()) cancel->click();
        });
        press.start(20);
        int steps = 0;
        const bool finished = RunInBackground(nullptr, QStringLiteral("计算中"), [&](JobControl& control) {
            while (!control.Cancelled() && steps < 100000) {
                QThread::msleep(1);
                ++steps;
            }
        });
        QVERIFY(!finished);
        QVERIFY(sawDialog);
        QVERIFY(steps < 100000);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
    // Before the dialog shows, keys and clicks on the window are held back: the
    // job's input cannot change under it. Afterwards the window takes them again.
    void theWindowTakesNoInputWhileAJobRuns() {
        QLineEdit edit;
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&edit));
        QTimer::singleShot(20, &edit, [&edit] { QTest::keyClicks(&edit, QStringLiteral("12")); });
        QVERIFY(RunInBackground(&edit, QStringLiteral("计算中"), [](JobControl&) { QThread::msleep(150); }));
        QCOMPARE(edit.text(), QString());
        QTest::keyClicks(&edit, QStringLiteral("3"));
        QCOMPARE(edit.text(), QStringLiteral("3"));
    }

    // The user closes the window while the job runs: the job is cancelled, and
    // the window closes once it has stopped.
    void closingTheWindowCancelsTheJobThenCloses() {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTimer::singleShot(20, &window, &QWidget::close);
        bool sawCancel = false;
        const bool finished = RunInBackground(&window, QStringLiteral("计算中"), [&](JobControl& control) {
            for (int i = 0; i < 5000 && !control.Cancelled(); ++i) QThread::msleep(1);
            sawCancel = control.Cancelled();
        });
        QVERIFY(!finished);
        QVERIFY(sawCancel);
        QVERIFY(window.isVisible());  // not while the worker ran
        QTRY_VERIFY(!window.isVisible());
        QVERIFY(!JobRunning());
    }

    // The application quits (the session ends) while a job runs: the job is
    // cancelled and waited for, nothing is left running.
    void quittingCancelsTheJob() {
        QTimer::singleShot(20, [] { QCoreApplication::exit(0); });
        bool sawCancel = false;
        const bool finished = RunInBackground(nullptr, QStringLiteral("计算中"), [&](JobControl& control) {
            for (int i = 0; i < 5000 && !control.Cancelled(); ++i) QThread::msleep(1);
            sawCancel = control.Cancelled();
        });
        QVERIFY(!finished);
        QVERIFY(sawCancel);
        QVERIFY(!JobRunning());
    }
};

QTEST_MAIN(BackgroundJobTest)
#include "test_background_job.moc"
