// The data folder's lock at start-up: only a Mirelk that runs on this machine
// keeps a second window out; any other lock file is described (file, process,
// host, age) with a way to open anyway, and every refusal says why.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <ctime>

#include "modal_answerer.h"
#include "shell_fixture.h"
#include "ui/shell/data_folder_access.h"
#include "ui/shell/data_folder_lock.h"
#include "ui/shell/window_raise.h"

using namespace mirelk;
using Outcome = DataFolderLock::Outcome;

namespace {
QString LockFileOf(const QTemporaryDir& dir) { return dir.filePath(QString::fromLatin1(kDataFolderLockName)); }

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// Dates the lock file (or the link itself) `seconds` back.
void Age(const QString& path, qint64 seconds) {
    const timespec then{static_cast<time_t>(std::time(nullptr) - seconds), 0};
    const timespec times[2] = {then, then};
    QCOMPARE(::utimensat(AT_FDCWD, Native(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// What a QLockFile writes: pid, program, host.
QByteArray LockText(qint64 pid, const QByteArray& app, const QString& host) {
    return QByteArray::number(pid) + '\n' + app + '\n' + host.toUtf8() + '\n';
}

}  // namespace

class DataFolderLockTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // A second window of a running Mirelk is refused, naming the process; a lock
    // left by a run that crashed is taken over without a word.
    void aLiveMirelkRefusesAndADeadOneIsTakenOver() {
        QTemporaryDir data;
        DataFolderLock first = LockDataFolder(data.path());
        QCOMPARE(first.outcome, Outcome::Locked);
        const DataFolderLock second = LockDataFolder(data.path());
        QCOMPARE(second.outcome, Outcome::InUse);
        QVERIFY2(second.message.contains(QStringLiteral("正由另一个 Mirelk 窗口")), qPrintable(second.message));
        QVERIFY2(second.message.contains(QString::number(QCoreApplication::applicationPid())),
                 qPrintable(second.message));
        // The window is not asked about a live lock: it is refused with the reason.
        test::MessageBoxAnswerer answerer(QMessageBox::Open);
        const DataFolderAccess access = ClaimDataFolder(data.path(), nullptr);
        QVERIFY(!access.open);
        QCOMPARE(access.refusal, second.message);
        QVERIFY(answerer.texts.isEmpty());
        first.lock.reset();

        // What a killed run leaves: a lock naming a process that no longer runs.
        QTemporaryDir other;
        test::WriteFile(LockFileOf(other), LockText(2147480000, "mirelk", QSysInfo::machineHostName()));
        QCOMPARE(LockDataFolder(other.path()).outcome, Outcome::Locked);
    }

    // A second start on a held folder asks the window holding it to come to the
    // front: through the folder's socket, whatever path names the folder; a
    // peer's other bytes raise nothing; a socket file left by a crash is replaced.
    void aSecondStartRaisesTheRunningWindow() {
        QTemporaryDir data;
        QTemporaryDir other;
        // What a run that crashed leaves where the socket goes.
        test::WriteFile(RaiseSocketPath(data.path()), "stale");
        int raised = 0;
        RaiseServer server(data.path(), [&raised] { ++raised; });
        QVERIFY(server.Listening());
        QVERIFY(AskRunningWindowToRaise(data.path()));
        QTRY_COMPARE(raised, 1);
        QVERIFY(QFile::link(data.path(), other.filePath(QStringLiteral("link"))));
        QVERIFY(AskRunningWindowToRaise(other.filePath(QStringLiteral("link"))));
        QTRY_COMPARE(raised, 2);
        // No window holds the other folder.
        QVERIFY(!AskRunningWindowToRaise(other.path()));

        QLocalSocket peer;
        peer.connectToServer(RaiseSocketPath(data.path()));
        QVERIFY(peer.waitForConnected(1000));
        peer.write("rm -rf\n");
        QTRY_COMPARE(peer.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(raised, 2);
    }

    // Every lock file that no live Mirelk of this machine is known to hold gets a
    // question naming the file, the process, the host and the age; "仍然打开"
    // replaces it and the window holds the folder.
    void aLockNoLiveMirelkHoldsIsDescribedAndCanBeReplaced_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("process");
        QTest::addColumn<QString>("host");
        QTest::newRow("empty") << "empty"
                               << "锁文件中没有可识别的进程信息"
                               << "未知"
                               << "未知";
        QTest::newRow("garbage") << "garbage"
                                 << "锁文件中没有可识别的进程信息"
                                 << "未知"
                                 << "未知";
        QTest::newRow("directory") << "directory"
                                   << "无法读取锁文件（是目录："
                                   << "未知"
                                   << "未知";
        QTest::newRow("dangling link") << "dangling"
                                       << "无法读取锁文件（文件不存在："
                                       << "未知"
                                       << "未知";
        QTest::newRow("link loop") << "loop"
                                   << "无法读取锁文件（符号链接层数过多："
                                   << "未知"
                                   << "未知";
        QTest::newRow("fifo") << "fifo"
                              << "无法读取锁文件（不是普通文件："
                              << "未知"
                              << "未知";
        QTest::newRow("other host") << "host"
                                    << "锁文件属于另一台计算机“far-away”上的程序"
                                    << "4242（mirelk）"
                                    << "far-away";
        if (::geteuid() != 0)
            QTest::newRow("unreadable") << "unreadable"
                                        << "无法读取锁文件（没有权限："
                                        << "未知"
                                        << "未知";
    }
    void aLockNoLiveMirelkHoldsIsDescribedAndCanBeReplaced() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QFETCH(QString, process);
        QFETCH(QString, host);
        QTemporaryDir data;
        const QString lock = LockFileOf(data);
        if (kind == "empty") test::WriteFile(lock, {});
        if (kind == "garbage") test::WriteFile(lock, "\x01\x02not a lock\n");
        if (kind == "directory") QVERIFY(QDir().mkdir(lock));
        if (kind == "dangling") QCOMPARE(::symlink("gone", Native(lock).constData()), 0);
        if (kind == "loop") QCOMPARE(::symlink(kDataFolderLockName, Native(lock).constData()), 0);
        if (kind == "fifo") QCOMPARE(::mkfifo(Native(lock).constData(), 0600), 0);
        if (kind == "host") test::WriteFile(lock, LockText(4242, "mirelk", QStringLiteral("far-away")));
        if (kind == "unreadable") {
            test::WriteFile(lock, LockText(4242, "mirelk", QSysInfo::machineHostName()));
            QVERIFY(QFile::setPermissions(lock, {}));
        }
        Age(lock, 2 * 3600 + 5);

        const DataFolderLock found = LockDataFolder(data.path());
        QCOMPARE(found.outcome, Outcome::Unverified);
        QVERIFY(!found.lock);
        for (const QString& part : {QDir::toNativeSeparators(lock), reason, QStringLiteral("锁文件已存在，"),
                                    QStringLiteral("进程：") + process, QStringLiteral("主机：") + host,
                                    QStringLiteral("锁文件已存在：2 小时")})
            QVERIFY2(found.message.contains(part), qPrintable(part + QStringLiteral(" / ") + found.message));

        // Quitting leaves the lock file as it was ...
        {
            test::MessageBoxAnswerer answerer(QMessageBox::Close);
            const DataFolderAccess access = ClaimDataFolder(data.path(), nullptr);
            QVERIFY(!access.open);
            QVERIFY(access.refusal.isEmpty());
            QCOMPARE(answerer.texts, QStringList{found.message});
            QCOMPARE(answerer.defaultButtons.value(0), QMessageBox::Close);
            struct stat info {};
            QCOMPARE(::lstat(Native(lock).constData(), &info), 0);
        }
        // ... opening anyway replaces it with this window's lock.
        test::MessageBoxAnswerer answerer(QMessageBox::Open);
        const DataFolderAccess access = ClaimDataFolder(data.path(), nullptr);
        QVERIFY(access.open);
        QVERIFY(access.lock && access.lock->isLocked());
        QVERIFY(access.notice.isEmpty());
        QCOMPARE(LockDataFolder(data.path()).outcome, Outcome::InUse);
    }

    // A directory with files in it is not deleted: the window opens without a
    // lock when the player asks for it, and the status line will say why.
    void aLockThatCannotBeReplacedStillLetsThePlayerOpen() {
        QTemporaryDir data;
        const QString lock = LockFileOf(data);
        QVERIFY(QDir().mkdir(lock));
        test::WriteFile(QDir(lock).filePath(QStringLiteral("keep")), "x");
        test::MessageBoxAnswerer answerer(QMessageBox::Open);
        const DataFolderAccess access = ClaimDataFolder(data.path(), nullptr);
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(access.open);
        QVERIFY(!access.lock);
        QVERIFY2(access.notice.startsWith(QStringLiteral("未能替换锁文件")), qPrintable(access.notice));
        QVERIFY2(access.notice.contains(QStringLiteral("目录不为空")), qPrintable(access.notice));
        QCOMPARE(test::ReadFile(QDir(lock).filePath(QStringLiteral("keep"))), QByteArray("x"));
    }

    // A lock file that cannot be made at all refuses the start with the lock's
    // error and the reason in Chinese, naming the lock file.
    void aLockThatCannotBeMadeRefusesWithTheReason() {
        QTemporaryDir data;
        test::WriteFile(data.filePath(QStringLiteral("plain")), "x");
        const QString unusable = data.filePath(QStringLiteral("plain"));
        const DataFolderLock found = LockDataFolder(unusable);
        QCOMPARE(found.outcome, Outcome::Failed);
        QCOMPARE(found.errorCode, ENOTDIR);
        for (const QString& part : {QStringLiteral("路径中有一项不是目录"), QStringLiteral("建立锁文件出错"),
                                    QDir(unusable).filePath(QString::fromLatin1(kDataFolderLockName))})
            QVERIFY2(found.message.contains(part), qPrintable(found.message));
        test::MessageBoxAnswerer answerer(QMessageBox::Open);
        const DataFolderAccess access = ClaimDataFolder(unusable, nullptr);
        QVERIFY(!access.open);
        QCOMPARE(access.refusal, found.message);
    }

    void theAgeIsToldInTheLargestWholeUnit_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0 秒";
        QTest::newRow("59 s") << qint64(59) << "59 秒";
        QTest::newRow("1 min") << qint64(60) << "1 分钟";
        QTest::newRow("59 min") << qint64(3599) << "59 分钟";
        QTest::newRow("1 h") << qint64(3600) << "1 小时";
        QTest::newRow("23 h") << qint64(86399) << "23 小时";
        QTest::newRow("400 d") << qint64(400) * 86400 << "400 天";
    }
    void theAgeIsToldInTheLargestWholeUnit() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(LockAgeText(seconds), text);
    }
};

QTEST_MAIN(DataFolderLockTest)
#include "test_data_folder_lock.moc"
