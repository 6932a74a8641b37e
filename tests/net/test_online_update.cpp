// "检查更新", "下载更新", "更新内容简介" and where their files lie.

#include <QTest>

#include "core/encoding.h"
#include "net/online_update.h"
#include "net/update_server_layout.h"
#include "net/version_file.h"
#include "net_test_support.h"

using namespace mirelk;
using namespace mirelk::test;

namespace {
// The Chinese literals must reach this function as UTF-8 bytes, so the compiler's execution
// character set has to be UTF-8. With another one the expected messages would be garbled before
// the comparison.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// A failed conversion gives an empty array. The rows built from it expect the version V2.0501,
// which zero bytes cannot supply, so a broken converter shows up as a failed row and not as a
// skipped one.
QByteArray Gb18030(const QString& text) {
    std::string out;
    const QByteArray utf8 = text.toUtf8();
    if (!Utf8ToGb18030(std::string_view(utf8.constData(), size_t(utf8.size())), out)) return {};
    return QByteArray::fromStdString(out);
}

// The state before a check: the running version is known, while the new version and the notes are
// still empty. The fields are filled by position, in the order currentVersion, newVersion, notes.
UpdateState FreshState() { return {QStringLiteral("V2.0427"), {}, {}}; }
}  // namespace

// addColumn and QFETCH carry an UpdateState through the table of downloadFailures, which needs the
// type registered with QMetaType. The macro specialises a Qt template, so it has to stand outside
// the namespaces and take the qualified name.
Q_DECLARE_METATYPE(mirelk::UpdateState)

class OnlineUpdateTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order they are declared. A slot ending in _data fills
    // a table first, and the slot with the same name without the ending then runs once for each
    // row of it.
    void serverLayout_data();
    void serverLayout();
    void versionTextAcceptance_data();
    void versionTextAcceptance();
    void versionFileParsing_data();
    void versionFileParsing();
    void checkForUpdate_data();
    void checkForUpdate();
    void checkFailuresSayWhy();
    void longVersionFileIsCutAtALineEnd();
    void downloadAndNotesNeedACheckFirst();
    void downloadFromTheDataDirectoryOfTheServer();
    void downloadFailures_data();
    void downloadFailures();
};

void OnlineUpdateTest::serverLayout_data() {
    QTest::addColumn<QString>("historyAddress");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("versionAddress");
    QTest::addColumn<QString>("archiveAddress");  // for V2.0501

    QTest::newRow("data folder") << "http://example.com/data/his.xml"
                                 << "http://example.com/data"
                                 << "http://example.com/data/version.xml"
                                 << "http://example.com/data/MirelkV2.0501.rar";
    QTest::newRow("default address") << "http://127.0.0.1:8080/his.xml"
                                     << "http://127.0.0.1:8080"
                                     << "http://127.0.0.1:8080/version.xml"
                                     << "http://127.0.0.1:8080/MirelkV2.0501.rar";
    // With no slash to cut at, the base is empty, but the joining slash is still added. That is
    // why the expected addresses begin with one.
    QTest::newRow("no slash") << "his.xml"
                              << ""
                              << "/version.xml"
                              << "/MirelkV2.0501.rar";
}

void OnlineUpdateTest::serverLayout() {
    QFETCH(QString, historyAddress);
    QFETCH(QString, base);
    QFETCH(QString, versionAddress);
    QFETCH(QString, archiveAddress);
    QCOMPARE(ServerBase(historyAddress), base);
    QCOMPARE(VersionFileAddress(historyAddress), versionAddress);
    QCOMPARE(UpdateArchiveAddress(historyAddress, QStringLiteral("V2.0501")), archiveAddress);
    // The local path depends on the program directory and the version, not on the server, so this
    // comparison is the same in each row. The directory is passed with its trailing slash, since
    // the expected path has no second one before "update".
    QCOMPARE(UpdateArchivePath(QStringLiteral("/home/u/Mirelk/"), QStringLiteral("V2.0501")),
             QStringLiteral("/home/u/Mirelk/update/MirelkV2.0501.rar"));
}

// An accepted version becomes part of a download address and of a local file name, so the rows
// allow letters, digits, dot, dash and underscore, and refuse characters that carry meaning in a
// path or an address.
void OnlineUpdateTest::versionTextAcceptance_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("usual") << "V2.0501" << true;
    QTest::newRow("dash and underscore") << "V2.0501-beta_2" << true;
    // The two sides of the length limit: 32 characters pass and 33 do not. Digits alone are
    // enough, so no leading V is asked for.
    QTest::newRow("32 characters") << QString(32, QLatin1Char('9')) << true;
    QTest::newRow("33 characters") << QString(33, QLatin1Char('9')) << false;
    QTest::newRow("empty") << "" << false;
    // Set into the archive path, this text would give update/Mirelk/../../.bashrc.rar, which
    // resolves to a file in the program directory and no longer in its update folder.
    QTest::newRow("parent folder") << "/../../.bashrc" << false;
    QTest::newRow("backslash") << "..\\..\\x" << false;
    QTest::newRow("space") << "V2 0501" << false;
    // White space is refused here although the parser drops it around the version line. Trimming
    // belongs to the parsing, and this function judges the text exactly as it is given.
    QTest::newRow("trailing space") << "V2.0501 " << false;
    QTest::newRow("percent escape") << "%2e%2e%2fx" << false;
    QTest::newRow("query") << "V2?x=1" << false;
    QTest::newRow("Chinese") << U("V2.0501正式版") << false;
    // The zero character is appended as a QChar because a C string would end at it. The text is
    // then three characters long, and the row shows that the whole length is examined.
    QTest::newRow("NUL") << QStringLiteral("V2") + QChar(0) << false;
}

void OnlineUpdateTest::versionTextAcceptance() {
    QFETCH(QString, version);
    QFETCH(bool, accepted);
    QCOMPARE(IsAcceptableVersionText(version), accepted);
}

// The version is the first line that holds more than white space, with the white space around it
// removed. The notes are the whole decoded text, version line and line breaks included, so nearly
// every row expects its own input back as notes.
void OnlineUpdateTest::versionFileParsing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("notes");

    const QString notes = U("V2.0501\r\n1. 修正投注导出。\r\n");
    QTest::newRow("UTF-8, CR LF") << notes.toUtf8() << "V2.0501" << notes;
    // The same text as in the row above, from different bytes. Nothing in the call names the
    // encoding, so the parser has to find it from the content.
    QTest::newRow("GB18030") << Gb18030(notes) << "V2.0501" << notes;
    QTest::newRow("leading blank lines") << QByteArray("\r\n\r\n\nV2.0501\r\nnotes") << "V2.0501"
                                         << "\r\n\r\n\nV2.0501\r\nnotes";
    // A lone carriage return ends a line too. If it did not, the version would swallow the notes
    // behind it.
    QTest::newRow("CR only") << QByteArray("\rV2.0501\rnotes\r") << "V2.0501"
                             << "\rV2.0501\rnotes\r";
    QTest::newRow("no line end") << QByteArray("V2.0501") << "V2.0501"
                                 << "V2.0501";
    // The mark belongs to the encoding and not to the text, so it is missing from the version and
    // from the notes. The escape \xBF ends before the V, which is not a hexadecimal digit.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBFV2.0501\n") << "V2.0501"
                                     << "V2.0501\n";
    // With no line to take a version from, the version is empty while the notes keep the breaks.
    // CheckForUpdate turns this case into the message about an invalid version, see the row of the
    // same name there.
    QTest::newRow("line breaks only") << QByteArray("\r\n\r\n") << ""
                                      << "\r\n\r\n";
    // The first line holds one space and is passed over. The second loses its tabs and spaces and
    // leaves V2.0501, but the notes keep all of them.
    QTest::newRow("white space around the version") << QByteArray(" \r\n\t V2.0501 \t\r\nnotes") << "V2.0501"
                                                    << " \r\n\t V2.0501 \t\r\nnotes";
}

void OnlineUpdateTest::versionFileParsing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, version);
    QFETCH(QString, notes);
    const VersionFile file = ParseVersionFile(bytes);
    QCOMPARE(file.version, version);
    QCOMPARE(file.notes, notes);
}

void OnlineUpdateTest::checkForUpdate_data() {
    QTest::addColumn<QByteArray>("versionFile");  // empty name: no file on the server
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("newVersion");  // after the check; "Vprevious" when unchanged
    QTest::addColumn<QString>("notes");       // after the check; "previous" when unchanged

    const QString gbNotes = U("V2.0501\r\n1. 新增复式方案。\r\n");
    // An equal version still counts as a finished check: newVersion and notes are stored, so the
    // notes can be shown afterwards even though there is nothing to download.
    QTest::newRow("same version") << QByteArray("V2.0427\r\nnotes\r\n") << true << U("当前版本:V2.0427,已是最新版。")
                                  << "V2.0427"
                                  << "V2.0427\r\nnotes\r\n";
    // Versions are compared for being different and not for their order. V2.0426 is lower than the
    // running V2.0427 and is still offered, which lets the server take users back to an earlier
    // release.
    QTest::newRow("older version is still new")
        << QByteArray("V2.0426\r\n") << true << U("已有新版本。当前版本:V2.0427；新版本:V2.0426") << "V2.0426"
        << "V2.0426\r\n";
    QTest::newRow("leading blank lines") << QByteArray("\r\n\r\nV2.0501\r\n") << true
                                         << U("已有新版本。当前版本:V2.0427；新版本:V2.0501") << "V2.0501"
                                         << "\r\n\r\nV2.0501\r\n";
    QTest::newRow("UTF-8 notes") << gbNotes.toUtf8() << true << U("已有新版本。当前版本:V2.0427；新版本:V2.0501")
                                 << "V2.0501" << gbNotes;
    QTest::newRow("GB18030 notes") << Gb18030(gbNotes) << true << U("已有新版本。当前版本:V2.0427；新版本:V2.0501")
                                   << "V2.0501" << gbNotes;
    // A hand-edited file: white space around the version line is no part of it.
    QTest::newRow("white space around the version")
        << QByteArray("V2.0501 \r\n") << true << U("已有新版本。当前版本:V2.0427；新版本:V2.0501") << "V2.0501"
        << "V2.0501 \r\n";
    // The trimming has to come before the comparison with the running version. If the tabs around
    // V2.0427 stayed, the same version would be announced as a new one or refused.
    QTest::newRow("blank lines of spaces and tabs first")
        << QByteArray(" \t\r\n\tV2.0427\t\r\n") << true << U("当前版本:V2.0427,已是最新版。") << "V2.0427"
        << " \t\r\n\tV2.0427\t\r\n";
    // The server answered, but with a version we refuse: said as such, not as
    // an unreachable server.
    const QString invalid = U("升级服务器返回的版本信息无效。");
    // A refused version must leave the state as it was, so the result of an earlier check stays
    // usable. The same holds for the rows below this one.
    QTest::newRow("hostile version") << QByteArray("../../../../home/u/.profile\r\n") << true << invalid << "Vprevious"
                                     << "previous";
    QTest::newRow("version too long") << QByteArray(40, 'V') << true << invalid << "Vprevious"
                                      << "previous";
    QTest::newRow("space inside the version") << QByteArray("V2 0501\r\n") << true << invalid << "Vprevious"
                                              << "previous";
    QTest::newRow("line breaks only") << QByteArray("\r\n\r\n") << true << invalid << "Vprevious"
                                      << "previous";
    // A file of zero bytes is a case of its own: no message at all and an unchanged state. A file
    // with just line breaks, in the row above, is reported as invalid instead.
    QTest::newRow("empty file: no message") << QByteArray() << true << QString() << "Vprevious"
                                            << "previous";
    // The reasons of the history download: the server answered, but had no file.
    QTest::newRow("no version file") << QByteArray() << false
                                     << U("检查更新失败。服务器上没有这个文件（HTTP 404）。地址：%1") << "Vprevious"
                                     << "previous";
}

// The check is given the address of his.xml, which is not put into the served folder. It has to
// derive the address of version.xml from it and must not depend on the history file being there.
void OnlineUpdateTest::checkForUpdate() {
    QFETCH(QByteArray, versionFile);
    QFETCH(bool, present);
    QFETCH(QString, status);
    QFETCH(QString, newVersion);
    QFETCH(QString, notes);
    ServedFolder served;
    QVERIFY(served.started());
    if (present) QVERIFY(served.put(QStringLiteral("version.xml"), versionFile));

    // The new version and the notes start with marker texts, not empty. An untouched field can
    // then be told from one that was cleared, as both would look the same if they started empty.
    UpdateState state{QStringLiteral("V2.0427"), QStringLiteral("Vprevious"), QStringLiteral("previous")};
    HttpTransfer transfer;
    const UpdateReport report = CheckForUpdate(transfer, state, served.address(QStringLiteral("his.xml")));
    // A failure names the address it asked.
    if (status.contains(QStringLiteral("%1"))) status = status.arg(served.address(QStringLiteral("version.xml")));
    QCOMPARE(report.statusText, status);
    QVERIFY(report.messageBox.isEmpty());
    QCOMPARE(state.currentVersion, QStringLiteral("V2.0427"));
    QCOMPARE(state.newVersion, newVersion);
    QCOMPARE(state.notes, notes);
}

// A check that fails says why, with the history download's reasons: an
// unreachable server as such, and a server that answered with what it answered.
void OnlineUpdateTest::checkFailuresSayWhy() {
    // Nothing listens on this port, so the connection itself is refused. That is the one case here
    // with the message about connecting; the other two servers do answer.
    const quint16 closed = ClosedPort();
    ServedFolder failing(StatusFault(500));
    // The redirect points at the address that was asked for, so following it leads back to the
    // same place until the transfer gives up.
    update_server::ServerFault loop;
    loop.location = "/version.xml";
    ServedFolder redirecting(loop);
    QVERIFY(failing.started() && redirecting.started());
    // Where a message holds %1 twice, a single arg() call fills both places, because QString::arg
    // replaces each occurrence of the lowest numbered marker. The port and the redirect address
    // rely on this.
    const struct {
        QString historyAddress;
        QString status;
    } cases[] = {
        {QStringLiteral("http://127.0.0.1:%1/his.xml").arg(closed),
         U("连接升级服务器失败。服务器“127.0.0.1:%1”拒绝连接。地址：http://127.0.0.1:%1/version.xml").arg(closed)},
        {failing.address(QStringLiteral("his.xml")),
         U("检查更新失败。服务器返回错误（HTTP 500）。地址：%1").arg(failing.address(QStringLiteral("version.xml")))},
        {redirecting.address(QStringLiteral("his.xml")),
         U("检查更新失败。服务器转向次数过多（可能是循环转向），已停在“%1”。地址：%1")
             .arg(redirecting.address(QStringLiteral("version.xml")))},
    };
    // QCOMPARE returns from the slot when it fails, so the cases after a failing one are not run.
    for (const auto& c : cases) {
        UpdateState state{QStringLiteral("V2.0427"), {}, {}};
        HttpTransfer transfer;
        QCOMPARE(CheckForUpdate(transfer, state, c.historyAddress).statusText, c.status);
        // The new version stays empty after a failed check, and an empty version makes
        // DownloadUpdate ask for a check first.
        QVERIFY(state.newVersion.isEmpty());
    }
}

void OnlineUpdateTest::longVersionFileIsCutAtALineEnd() {
    // Three-byte characters: the cut at 64 KiB falls inside one unless the
    // partial line is dropped, and the whole text would then read as GB18030.
    QByteArray body = "V2.0501\r\n";
    while (body.size() < 3 * kMaxVersionFileBytes) body += U("修正若干问题\r\n").toUtf8();
    ServedFolder served;
    QVERIFY(served.put(QStringLiteral("version.xml"), body));

    // The notes are compared in UTF-8 bytes below, as the limit counts bytes while QString counts
    // UTF-16 units. A body line has 6 characters of 3 bytes plus CR LF, 20 bytes, after a first
    // line of 9. With a limit of 65536, 3276 whole lines fit and end at 65529; the 7 bytes left
    // are two characters and a third of the next.
    UpdateState state = FreshState();
    HttpTransfer transfer;
    CheckForUpdate(transfer, state, served.address(QStringLiteral("his.xml")));
    QCOMPARE(state.newVersion, QStringLiteral("V2.0501"));
    QVERIFY(state.notes.toUtf8().size() <= kMaxVersionFileBytes);
    // The lower bound catches a cut that drops more than the partial line. One line is 20 bytes,
    // so 100 leaves some room.
    QVERIFY(state.notes.toUtf8().size() > kMaxVersionFileBytes - 100);
    // Being a prefix of the body shows that the text was read as UTF-8. Read as GB18030, it would
    // not convert back to the same bytes.
    QVERIFY(body.startsWith(state.notes.toUtf8()));
    QVERIFY(state.notes.endsWith(U("修正若干问题\r\n")));
}

void OnlineUpdateTest::downloadAndNotesNeedACheckFirst() {
    // Neither call may change the state, and the missing version has to be noticed before any
    // network or file work. The address and directory are useless on purpose: an attempt to use
    // them would end in a different message.
    const UpdateState state = FreshState();
    HttpTransfer transfer;
    const UpdateReport download =
        DownloadUpdate(transfer, state, QStringLiteral("http://127.0.0.1:1/his.xml"), QStringLiteral("/nonexistent/"));
    QCOMPARE(download.statusText, U("请先检查是否有新版本。"));
    QVERIFY(download.messageBox.isEmpty());
    const UpdateReport notes = ShowUpdateNotes(state);
    QCOMPARE(notes.statusText, U("请先检查是否有新版本。"));
    QVERIFY(notes.messageBox.isEmpty());
}

void OnlineUpdateTest::downloadFromTheDataDirectoryOfTheServer() {
    ServedFolder served;
    QVERIFY(served.started());
    const QString versionFile = U("V2.0501\r\n1. 新增复式方案。\r\n");
    const QByteArray archive = BinaryBytes(300 * 1024);
    QVERIFY(served.put(QStringLiteral("data/version.xml"), versionFile.toUtf8()));
    QVERIFY(served.put(QStringLiteral("data/MirelkV2.0501.rar"), archive));
    // A decoy at the root of the server. If the archive were looked for there and not beside
    // his.xml, the download would succeed with these bytes and the comparison with the archive
    // would fail.
    QVERIFY(served.put(QStringLiteral("MirelkV2.0501.rar"), "the wrong folder"));
    const QString address = served.address(QStringLiteral("data/his.xml"));
    QTemporaryDir data;
    const QString programDirectory = data.path() + QLatin1Char('/');

    // One state goes through the three steps in the order a user takes them. The check writes the
    // new version and the notes into it, and the notes display and the download just read it.
    UpdateState state = FreshState();
    HttpTransfer transfer;
    QCOMPARE(CheckForUpdate(transfer, state, address).statusText, U("已有新版本。当前版本:V2.0427；新版本:V2.0501"));

    const UpdateReport notes = ShowUpdateNotes(state);
    QVERIFY(notes.statusText.isEmpty());
    QCOMPARE(notes.messageBox, versionFile);

    // The update folder does not exist yet; the download has to create it. Success is told in the
    // message box with an empty status line, while the failures below do the opposite.
    const UpdateReport download = DownloadUpdate(transfer, state, address, programDirectory);
    const QString localPath = programDirectory + QStringLiteral("update/MirelkV2.0501.rar");
    QVERIFY(download.statusText.isEmpty());
    QCOMPARE(download.messageBox, U("升级文件下载成功,将%1压缩包解压，覆盖现有程序目录下的文件。").arg(localPath));
    QCOMPARE(ReadBytes(localPath), archive);
    // The finished archive must be the sole entry, so a temporary file left over from the transfer
    // would fail here.
    QCOMPARE(EntryNames(programDirectory + QStringLiteral("update")), QStringList{QStringLiteral("MirelkV2.0501.rar")});
}

void OnlineUpdateTest::downloadFailures_data() {
    QTest::addColumn<UpdateState>("state");
    QTest::addColumn<bool>("archiveOnServer");
    QTest::addColumn<bool>("dataDirectoryIsAFile");
    QTest::addColumn<QString>("status");

    const UpdateState fresh = FreshState();
    // The archive is on the server in this row, so a download would succeed if it were tried. The
    // equal version alone has to stop it.
    QTest::newRow("same version") << UpdateState{fresh.currentVersion, QStringLiteral("V2.0427"), QStringLiteral("n")}
                                  << true << false << U("当前版本:V2.0427,已是最新版。");
    QTest::newRow("archive missing") << UpdateState{fresh.currentVersion, QStringLiteral("V2.0501"),
                                                    QStringLiteral("n")}
                                     << false << false << U("升级失败。服务器上没有这个文件（HTTP 404）。地址：%1");
    // The program directory is the path of a plain file with a slash added, so no folder can be
    // created beneath it. The archive is on the server, which leaves the folder as the one cause
    // of failure.
    QTest::newRow("update folder cannot be made")
        << UpdateState{fresh.currentVersion, QStringLiteral("V2.0501"), QStringLiteral("n")} << true << true
        << U("建立升级文件失败。");
    // The state is plain data; a version set around the check is not trusted.
    QTest::newRow("hostile version in the state")
        << UpdateState{fresh.currentVersion, QStringLiteral("/../../x"), QStringLiteral("n")} << true << false
        << U("请先检查是否有新版本。");
}

void OnlineUpdateTest::downloadFailures() {
    QFETCH(UpdateState, state);
    QFETCH(bool, archiveOnServer);
    QFETCH(bool, dataDirectoryIsAFile);
    QFETCH(QString, status);
    ServedFolder served;
    QVERIFY(served.started());
    if (archiveOnServer) QVERIFY(served.put(QStringLiteral("MirelkV2.0501.rar"), "archive"));
    QTemporaryDir data;
    QString programDirectory = data.path() + QLatin1Char('/');
    if (dataDirectoryIsAFile) {
        QVERIFY(WriteBytes(data.filePath(QStringLiteral("plain-file")), "x"));
        programDirectory = data.filePath(QStringLiteral("plain-file")) + QLatin1Char('/');
    }
    // Taken after the plain file is written, so that file is in both lists and just the entries
    // made by the download can differ.
    const QStringList before = EntryNames(data.path());

    HttpTransfer transfer;
    const UpdateReport report =
        DownloadUpdate(transfer, state, served.address(QStringLiteral("his.xml")), programDirectory);
    // The marker is looked for first because QString::arg prints a warning when the text has no
    // place to fill.
    if (status.contains(QStringLiteral("%1"))) status = status.arg(served.address(QStringLiteral("MirelkV2.0501.rar")));
    QCOMPARE(report.statusText, status);
    QVERIFY(report.messageBox.isEmpty());
    QStringList after = EntryNames(data.path());
    after.removeAll(QStringLiteral("update"));  // made before the download is tried
    QCOMPARE(after, before);
    // A failed download may leave the folder behind but no partial file in it. In the row with the
    // plain file this folder does not exist, and EntryNames has to give an empty list for that
    // too.
    QVERIFY(EntryNames(data.filePath(QStringLiteral("update"))).isEmpty());
}

// The guiless main creates a QCoreApplication, which supplies the event loop for the transfers and
// needs no display.
QTEST_GUILESS_MAIN(OnlineUpdateTest)
#include "test_online_update.moc"
