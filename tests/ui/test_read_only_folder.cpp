// A data folder that cannot be written (no permission, a read-only file system,
// a full disk) opens read-only: no lock, the draws and the pages work, the status
// line says so and why, and every save says so instead of failing half-way.

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>

#include "net/program_directory.h"
#include "read_only_dir.h"
#include "shell_fixture.h"
#include "ui/history/history_page.h"
#include "ui/settings/settings_page.h"
#include "ui/shell/data_folder_access.h"
#include "ui/shell/data_folder_lock.h"
#include "ui/shell/main_window.h"
#include "ui/shell/page_stack.h"
#include "ui/state/history_files.h"

using namespace mirelk;

// Runs the program's start by hand over a folder made unwritable: ClaimDataFolder judges the
// folder, ApplyDataFolderAccess passes the verdict to the view, and InitialUpdate follows. The
// first test then triggers the save paths one after another and compares the status text, and at
// the end the bytes of both files with those written at the start. The second is table-driven and
// checks only how errno values are sorted, with no folder involved.
class ReadOnlyFolderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(profile_.isValid());
        test::IsolateProfile(profile_.path());
        // Qt by default ends the application when its last window closes; the test run has to
        // outlast its windows.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void aFolderThatCannotBeWrittenOpensReadOnly() {
        QTemporaryDir data;
        // Kept in variables because the closing checks compare the files with these same bytes.
        const QByteArray history = test::HistoryText(7);
        const QByteArray config = "[Sys]\r\nFenXiTimes=50\r\n";
        test::WriteFile(data.filePath(QStringLiteral("his.xml")), history);
        test::WriteFile(data.filePath(QStringLiteral("config")), config);
        // Comes after the two writes, which still need a writable folder. Declared after data, it
        // is also destroyed before QTemporaryDir removes the folder.
        const test::ReadOnlyDir readOnly(data.path());
        if (!readOnly.Holds()) QSKIP("this file system lets the folder be written");

        const DataFolderAccess access = ClaimDataFolder(data.path(), nullptr);
        // Read-only is the combination of open, no lock, an empty refusal and a filled reason; a
        // refused start would carry its text in refusal.
        QVERIFY(access.open);
        QVERIFY(!access.lock);
        QVERIFY(access.refusal.isEmpty());
        QCOMPARE(access.readOnlyReason, QStringLiteral("没有权限"));
        QVERIFY(!QFileInfo::exists(data.filePath(QString::fromLatin1(kDataFolderLockName))));

        // Started as the program starts.
        SetProgramDirectory(data.path());
        MainWindow frame;
        // The access is applied before InitialUpdate, the order in which the view learns of the
        // read-only state first.
        ApplyDataFolderAccess(access, data.path(), *frame.View());
        frame.View()->InitialUpdate();
        QCOMPARE(frame.View()->Shared().History().Count(), 7);
        QCOMPARE(frame.View()->Shared().AnalysisWindow(), 50);
        QCOMPARE(frame.StatusText(),
                 QStringLiteral("数据文件夹“%1”只能读取（没有权限）：开奖数据和各页照常使用，但不能保存。")
                     .arg(QDir::toNativeSeparators(data.path())));

        // Every save says why it is not made.
        const QString refused = QStringLiteral("数据文件夹只能读取（没有权限），不能保存。");
        auto* historyPage = frame.View()->PageOfType<HistoryPage>();
        // Puts an unsaved draw in memory, so a save that got through would show in the comparison
        // of his.xml below.
        frame.View()->Shared().AppendDraw("2099001", "01 02 03 04 05 06|07");
        QVERIFY(!frame.View()->Shared().Files().Save(&frame));
        QCOMPARE(frame.StatusText(), refused);
        // Cleared before each further attempt; otherwise the text left by the previous refusal
        // would satisfy the next check.
        frame.SetStatusText(QString());
        historyPage->findChild<QPushButton*>(QStringLiteral("downloadButton"))->click();
        QCOMPARE(frame.StatusText(), refused);
        auto* settingsPage = frame.View()->PageOfType<SettingsPage>();
        for (const char* button : {"saveSettingsButton", "downloadUpdateButton"}) {
            frame.SetStatusText(QString());
            settingsPage->findChild<QPushButton*>(QString::fromLatin1(button))->click();
            // QVERIFY2 names the button in the failure message, which a plain comparison inside
            // the loop would not.
            QVERIFY2(frame.StatusText() == refused, button);
        }
        QCOMPARE(test::ReadFile(data.filePath(QStringLiteral("his.xml"))), history);
        QCOMPARE(test::ReadFile(data.filePath(QStringLiteral("config"))), config);
    }

    // The errors that mean "nothing can be written here" open read-only; any
    // other still refuses the start with its reason.
    void whichLockErrorsMeanAReadOnlyFolder_data() {
        // Column names and types must match the QFETCH lines of the test function, which runs once
        // per row.
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("no permission") << EACCES << true;
        QTest::newRow("not permitted (immutable)") << EPERM << true;
        QTest::newRow("read-only file system") << EROFS << true;
        QTest::newRow("disk full") << ENOSPC << true;
        QTest::newRow("quota") << EDQUOT << true;
        QTest::newRow("not a directory") << ENOTDIR << false;
        QTest::newRow("i/o error") << EIO << false;
        QTest::newRow("exists") << EEXIST << false;
    }
    void whichLockErrorsMeanAReadOnlyFolder() {
        QFETCH(int, code);
        QFETCH(bool, readOnly);
        QCOMPARE(MeansReadOnlyFolder(code), readOnly);
    }

private:
    QTemporaryDir profile_;
};

QTEST_MAIN(ReadOnlyFolderTest)
#include "test_read_only_folder.moc"
