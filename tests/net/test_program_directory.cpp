// The data directory and the folders made at start-up.

#include <QStandardPaths>
#include <QTest>

#include "net/program_directory.h"
#include "net_test_support.h"

using namespace mirelk;
using namespace mirelk::test;

// Checks where the program keeps its data and how the folders there are made, using real folders
// under temporary directories. ChooseDataDirectory prefers a requested folder, then a writable
// executable folder, but sends a copy that IsInstalledCopy recognises to the per-user location.
// The chosen path ends in a slash, and an empty one means failure. SetProgramDirectory holds
// process-wide state that MakeStartupFolders works on, so the test that sets it also resets it.
class ProgramDirectoryTest : public QObject {
    Q_OBJECT
private slots:
    void makeDirectoriesCreatesEveryMissingLevel();
    void startupFoldersAreMadeInTheDataDirectory();
    void requestedDataDirectoryIsCreated();
    void writableExecutableFolderIsTheDataDirectory();
    void installedCopyKeepsItsDataPerUser();
};

void ProgramDirectoryTest::makeDirectoriesCreatesEveryMissingLevel() {
    QTemporaryDir root;
    const QString deep = root.filePath(QStringLiteral("a/b/复式选号方案"));
    QVERIFY(MakeDirectories(deep));
    QVERIFY(QFileInfo(deep).isDir());
    QVERIFY(MakeDirectories(deep));  // already there: not an error

    QVERIFY(WriteBytes(root.filePath(QStringLiteral("plain-file")), "x"));
    // A plain file stands where a parent folder is needed, so this must fail, as must the empty
    // path below.
    QVERIFY(!MakeDirectories(root.filePath(QStringLiteral("plain-file/sub"))));
    QVERIFY(!MakeDirectories(QString()));
}

void ProgramDirectoryTest::startupFoldersAreMadeInTheDataDirectory() {
    QTemporaryDir root;
    SetProgramDirectory(root.path());
    QCOMPARE(ProgramDirectory(), root.path() + QLatin1Char('/'));
    QVERIFY(MakeStartupFolders());
    QStringList expected{QStringLiteral("update"), QString::fromUtf8("复式选号方案"),
                         QString::fromUtf8("导出的投注结果")};
    expected.sort();
    QStringList made = EntryNames(root.path());
    made.sort();
    QCOMPARE(made, expected);
    // The temporary folder is deleted on return, and without this reset later tests would still
    // point at it.
    SetProgramDirectory({});
}

void ProgramDirectoryTest::requestedDataDirectoryIsCreated() {
    QTemporaryDir root;
    const QString requested = root.filePath(QStringLiteral("data/mirelk"));
    QCOMPARE(ChooseDataDirectory(requested), requested + QLatin1Char('/'));
    QVERIFY(QFileInfo(requested).isDir());

    QVERIFY(WriteBytes(root.filePath(QStringLiteral("plain-file")), "x"));
    // A requested folder that cannot be made is an error; no other folder is taken in its place.
    QCOMPARE(ChooseDataDirectory(root.filePath(QStringLiteral("plain-file/data"))), QString());
}

void ProgramDirectoryTest::writableExecutableFolderIsTheDataDirectory() {
    // A build folder, or a bin/ folder that no installation made.
    QTemporaryDir root;
    // The second case shows that the name bin alone does not mark an installation: the desktop
    // entry is absent.
    for (const char* folder : {"build/app", "portable/bin"}) {
        const QString executableDir = root.filePath(QString::fromLatin1(folder));
        QVERIFY(MakeDirectories(executableDir));
        QVERIFY(!IsInstalledCopy(executableDir));
        QCOMPARE(ChooseDataDirectory({}, executableDir), executableDir + QLatin1Char('/'));
    }
}

void ProgramDirectoryTest::installedCopyKeepsItsDataPerUser() {
    QStandardPaths::setTestModeEnabled(true);  // keeps the user's real data folder out of it
    QTemporaryDir root;
    const QString prefix = root.filePath(QStringLiteral("prefix"));
    const QString bin = prefix + QStringLiteral("/bin");
    QVERIFY(MakeDirectories(bin));
    QVERIFY(WriteBytes(prefix + QStringLiteral("/share/applications/" MIRELK_APP_ID ".desktop"), "[Desktop Entry]\n"));
    QVERIFY(IsInstalledCopy(bin));
    // Seen from here, ../share/applications holds the same desktop entry, so the entry alone is
    // not enough either; the executable's own folder counts too.
    QVERIFY(!IsInstalledCopy(prefix + QStringLiteral("/share")));

    // Writable (as for root, or an installation in ~/.local), yet not the data directory.
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // cleanPath takes off any trailing slash, so exactly one is expected at the end.
    QCOMPARE(ChooseDataDirectory({}, bin), QDir::cleanPath(perUser) + QLatin1Char('/'));
    // --data-dir still wins.
    const QString requested = root.filePath(QStringLiteral("chosen"));
    QCOMPARE(ChooseDataDirectory(requested, bin), requested + QLatin1Char('/'));
}

QTEST_GUILESS_MAIN(ProgramDirectoryTest)
#include "test_program_directory.moc"
