// The data directory and the folders made at start-up.

#include <QTest>

#include "net/program_directory.h"
#include "net_test_support.h"

using namespace mirelk;
using namespace mirelk::test;

class ProgramDirectoryTest : public QObject {
    Q_OBJECT
private slots:
    void makeDirectoriesCreatesEveryMissingLevel();
    void startupFoldersAreMadeInTheDataDirectory();
    void requestedDataDirectoryIsCreated();
};

void ProgramDirectoryTest::makeDirectoriesCreatesEveryMissingLevel() {
    QTemporaryDir root;
    const QString deep = root.filePath(QStringLiteral("a/b/复式选号方案"));
    QVERIFY(MakeDirectories(deep));
    QVERIFY(QFileInfo(deep).isDir());
    QVERIFY(MakeDirectories(deep));  // already there: not an error

    QVERIFY(WriteBytes(root.filePath(QStringLiteral("plain-file")), "x"));
    QVERIFY(!MakeDirectories(root.filePath(QStringLiteral("plain-file/sub"))));
    QVERIFY(!MakeDirectories(QString()));
}

void ProgramDirectoryTest::startupFoldersAreMadeInTheDataDirectory() {
    QTemporaryDir root;
    SetProgramDirectory(root.path());
    QCOMPARE(ProgramDirectory(), root.path() + QLatin1Char('/'));
    QVERIFY(MakeStartupFolders());
    QStringList expected{QStringLiteral("update"), QString::fromUtf8("复式选号方案"), QString::fromUtf8("导出的投注结果")};
    expected.sort();
    QStringList made = EntryNames(root.path());
    made.sort();
    QCOMPARE(made, expected);
    SetProgramDirectory({});
}

void ProgramDirectoryTest::requestedDataDirectoryIsCreated() {
    QTemporaryDir root;
    const QString requested = root.filePath(QStringLiteral("data/mirelk"));
    QCOMPARE(ChooseDataDirectory(requested), requested + QLatin1Char('/'));
    QVERIFY(QFileInfo(requested).isDir());

    QVERIFY(WriteBytes(root.filePath(QStringLiteral("plain-file")), "x"));
    QCOMPARE(ChooseDataDirectory(root.filePath(QStringLiteral("plain-file/data"))), QString());
}

QTEST_GUILESS_MAIN(ProgramDirectoryTest)
#include "test_program_directory.moc"
