// Long work on a worker thread behind the job progress dialog: the result comes
// back whole, the window keeps answering, and Cancel stops the work.

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QShortcut>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <vector>

#include "modal_answerer.h"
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
            QProgressDialog* dialog = test::VisibleProgress(QStringLiteral("jobProgress"));
            if (!dialog) return;
            sawDialog = true;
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
        QVERIFY(!test::VisibleProgress(QStringLiteral("jobProgress")));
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

    // Commands kept usable (switching pages) work while a job runs, from their
    // tool bar button or their shortcut; every other command waits, its
    // shortcut included. The listener hears how each job ended.
    void onlyCommandsKeptUsableWorkDuringAJob() {
        QWidget window;
        auto* bar = new QToolBar(&window);
        auto* pageAction = bar->addAction(QStringLiteral("数据分析"));
        auto* otherAction = bar->addAction(QStringLiteral("清除"));
        pageAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_2));
        otherAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
        window.addAction(pageAction);
        window.addAction(otherAction);
        KeepUsableDuringJobs(pageAction);
        QSignalSpy page(pageAction, &QAction::triggered);
        QSignalSpy other(otherAction, &QAction::triggered);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        std::vector<bool> ended;
        SetJobEndedListener([&ended](bool ranToEnd) { ended.push_back(ranToEnd); });
        QTimer::singleShot(20, &window, [&] {
            QTest::mouseClick(bar->widgetForAction(pageAction), Qt::LeftButton);
            QTest::mouseClick(bar->widgetForAction(otherAction), Qt::LeftButton);
            QTest::keyClick(&window, Qt::Key_2, Qt::ControlModifier);
            QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        });
        QVERIFY(RunInBackground(&window, QStringLiteral("计算中"), [](JobControl&) { QThread::msleep(200); }));
        QCOMPARE(page.count(), 2);
        QCOMPARE(other.count(), 0);
        QTest::mouseClick(bar->widgetForAction(otherAction), Qt::LeftButton);
        QCOMPARE(other.count(), 1);

        test::ProgressCanceller canceller(QStringLiteral("jobProgress"));
        QVERIFY(!RunInBackground(&window, QStringLiteral("计算中"), [](JobControl& control) {
            for (int i = 0; i < 5000 && !control.Cancelled(); ++i) QThread::msleep(1);
        }));
        SetJobEndedListener({});
        QCOMPARE(ended, (std::vector<bool>{true, false}));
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
