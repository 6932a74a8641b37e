// DownloadToFile / HttpTransfer against our update server over loopback.

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "net/http_transfer.h"
#include "net/program_directory.h"
#include "net_test_support.h"

using namespace mirelk;
using namespace mirelk::test;
using update_server::ServerFault;

// The _data functions store these enums as table columns, and Qt Test keeps a column's values in
// QVariant. The macro has to stand outside any namespace, hence the full names.
Q_DECLARE_METATYPE(mirelk::DownloadOutcome)
Q_DECLARE_METATYPE(mirelk::DownloadFailure)

class HttpTransferTest : public QObject {
    Q_OBJECT
private slots:
    void downloadArrivesIdentical();
    void compressedBodyArrivesUnpacked_data();
    void compressedBodyArrivesUnpacked();
    void emptyBodyReplacesTheFile();
    void failedTransferLeavesTargetUntouched_data();
    void failedTransferLeavesTargetUntouched();
    void localFileThatCannotBeCreated_data();
    void localFileThatCannotBeCreated();
    void refusedDownloadKeepsTheOldFile();
    void cancelEndsTheTransfer();
    void memoryFetchStopsAtTheLimit();
    void bodyPastTheCapFails_data();
    void bodyPastTheCapFails();
    // Qt Test pairs a data function with its test by the "_data" ending, not by position, so it
    // does not matter that partialDownloadNames() is declared further down.
    void partialDownloadNames_data();
    void refusedRedirectSaysWhy_data();
    void refusedRedirectSaysWhy();
    void partialDownloadNames();
    void staleDownloadsAreRemovedAtStartup();
    void staleSaveTemporariesAreRemovedAtStartup();
    void saveTemporariesBesideALinksTargetAreRemovedAtStartup();
    void downloadThroughALinkReplacesItsTarget();
    void requestCarriesTheUserAgent();
};

void HttpTransferTest::downloadArrivesIdentical() {
    ServedFolder served;
    QVERIFY(served.started());
    // 700 KiB is 716800 bytes, the number both progress values must reach at the end.
    const QByteArray body = BinaryBytes(700 * 1024);
    QVERIFY(served.put(QStringLiteral("MirelkV2.0501.rar"), body));
    QTemporaryDir local;

    HttpTransfer transfer;
    // The spy has to be connected before the download starts: toFile() returns only when the
    // transfer is over, and by then the signals have been emitted.
    QSignalSpy progress(&transfer, &HttpTransfer::progress);
    const QString target = local.filePath(QStringLiteral("MirelkV2.0501.rar"));
    QCOMPARE(transfer.toFile(served.address(QStringLiteral("MirelkV2.0501.rar")), target), DownloadOutcome::Downloaded);

    QCOMPARE(ReadBytes(target), body);
    // The download must not leave a temporary file beside the finished one.
    QCOMPARE(EntryNames(local.path()), QStringList{QStringLiteral("MirelkV2.0501.rar")});
    // last() may not be called on an empty list, so this check has to come before the two below.
    QVERIFY(!progress.isEmpty());
    // The first argument is the bytes received so far and the second the announced total. At the
    // end of a whole, uncompressed download both equal the size of the body.
    QCOMPARE(progress.last().at(0).toLongLong(), qint64(body.size()));
    QCOMPARE(progress.last().at(1).toLongLong(), qint64(body.size()));
}

// `sent` is what the server holds and sends under the label `encoding`; `unpacked` is what must
// end up in the file.
void HttpTransferTest::compressedBodyArrivesUnpacked_data() {
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("unpacked");
    const QByteArray history = BundledHistory();
    const QByteArray half = history.left(history.size() / 2);
    QTest::newRow("gzip") << QByteArray("gzip") << Gzip(history) << history;
    // A gzip stream may consist of several members one after the other. An unpacker that stops at
    // the end of the first would deliver only half the history and still see no error. mid() takes
    // all that left() did not, so an odd size loses no byte.
    QTest::newRow("gzip in two members, as joined files")
        << QByteArray("gzip") << Gzip(half) + Gzip(history.mid(half.size())) << history;
    // "x-gzip" is an older name for the same encoding, and the names of encodings are not
    // case-sensitive.
    QTest::newRow("x-gzip, upper case") << QByteArray("X-GZIP") << Gzip(history) << history;
    // "identity" means not encoded at all, so the bytes must pass through unchanged and not be
    // refused as an unknown encoding.
    QTest::newRow("identity") << QByteArray("identity") << history << history;
    // Past the limit only once unpacked, and well within it as sent.
    QTest::newRow("unpacks to exactly the limit")
        << QByteArray("gzip") << Gzip(QByteArray(1 << 20, 'x')) << QByteArray(1 << 20, 'x');
}

void HttpTransferTest::compressedBodyArrivesUnpacked() {
    QFETCH(QByteArray, encoding);
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, unpacked);
    ServedFolder served(EncodingFault(encoding));
    QVERIFY(served.started());
    QVERIFY(served.put(QStringLiteral("his.xml"), sent));
    QTemporaryDir local;
    const QString target = local.filePath(QStringLiteral("his.xml"));

    HttpTransfer transfer;
    qint64 lastReceived = 0;
    connect(&transfer, &HttpTransfer::progress, [&](qint64 received, qint64) { lastReceived = received; });
    // The limit of 1 << 20 is 1048576 bytes, exactly the unpacked size in the last row. Reaching
    // the limit is therefore allowed, and only going past it fails.
    QCOMPARE(transfer.toFile(served.address(QStringLiteral("his.xml")), target, {}, 1 << 20),
             DownloadOutcome::Downloaded);
    QCOMPARE(ReadBytes(target), unpacked);
    QCOMPARE(lastReceived, qint64(sent.size()));  // the progress counts the bytes as sent
    QCOMPARE(transfer.error().failure, DownloadFailure::None);

    // The same transfer object is used for a second request. The limit of 100 counts unpacked
    // bytes, so the result is the start of the history and not the first 100 bytes of gzip data.
    const std::optional<QByteArray> memory = transfer.toMemory(served.address(QStringLiteral("his.xml")), 100);
    // A failed fetch would turn into an empty array here, which cannot match, since every row
    // unpacks to more than nothing.
    QCOMPARE(memory.value_or(QByteArray()), unpacked.left(100));
}

// At this level an empty body is a complete download like any other. Whether an empty file makes
// sense is for the caller to decide: DownloadHistory() refuses one because it has no draws.
void HttpTransferTest::emptyBodyReplacesTheFile() {
    ServedFolder served;
    QVERIFY(served.started());
    QVERIFY(served.put(QStringLiteral("empty.txt"), {}));
    QTemporaryDir local;
    const QString target = local.filePath(QStringLiteral("empty.txt"));
    QVERIFY(WriteBytes(target, "old content"));

    QCOMPARE(DownloadToFile(served.address(QStringLiteral("empty.txt")), target), DownloadOutcome::Downloaded);
    // Asked separately, so that an empty file is not mistaken for a target that was removed and
    // never written again.
    QVERIFY(QFileInfo::exists(target));
    QCOMPARE(ReadBytes(target), QByteArray());
}

// Each row names the failure expected and its full text. The limit in the test body is 1 MiB, and
// the rows not about size stay below it, so that the limit cannot be what ends them.
void HttpTransferTest::failedTransferLeavesTargetUntouched_data() {
    QTest::addColumn<ServerFault>("fault");
    QTest::addColumn<QString>("address");    // "%1": the served folder's base address
    QTest::addColumn<QByteArray>("served");  // "file.bin" on the server; empty: binary bytes
    QTest::addColumn<DownloadFailure>("failure");
    QTest::addColumn<QString>("reason");  // DownloadErrorText; "%1": the address

    // The test puts the served folder's base address in place of "%1". Rows with a complete
    // address of their own do without it.
    const QString file = QStringLiteral("%1/file.bin");
    const QByteArray binary;
    // Far more lines than arrive before the deadlines below.
    QByteArray lines;
    // Each line has 30 bytes, so the body is 30000 bytes, far below the 1 MiB limit. At one line
    // every 100 ms it would take 100 seconds, while the overall deadline is 2.
    for (int i = 0; i < 1000; ++i) lines += "2024001:01 02 03 04 05 06|07\r\n";
    QTest::newRow("404 error page") << StatusFault(404) << file << binary << DownloadFailure::ErrorStatus
                                    << QStringLiteral("服务器上没有这个文件（HTTP 404）。");
    QTest::newRow("500 error page") << StatusFault(500) << file << binary << DownloadFailure::ErrorStatus
                                    << QStringLiteral("服务器返回错误（HTTP 500）。");
    // The server works normally here and its 404 comes from a file that does not exist, not from a
    // fault set for every request.
    QTest::newRow("file missing on the server")
        << ServerFault{} << QStringLiteral("%1/missing.bin") << binary << DownloadFailure::ErrorStatus
        << QStringLiteral("服务器上没有这个文件（HTTP 404）。");
    QTest::newRow("body cut off mid-way") << CutOffFault() << file << binary << DownloadFailure::Incomplete
                                          << QStringLiteral("连接中途断开，文件不完整。");
    QTest::newRow("server stalls mid-way") << StallFault() << file << binary << DownloadFailure::IdleDeadline
                                           << QStringLiteral("服务器 1 秒没有发来数据，已超时。");
    // With 10 seconds between lines the idle deadline of 1 second passes first, though the
    // connection stays open and data would still come.
    QTest::newRow("a line now and then, slower than the idle deadline")
        << TrickleFault(10000) << file << lines << DownloadFailure::IdleDeadline
        << QStringLiteral("服务器 1 秒没有发来数据，已超时。");
    // A line every 100 ms keeps starting the idle time afresh, so that deadline never ends the
    // transfer. Only the limit on the whole duration can.
    QTest::newRow("lines within the idle deadline, never done")
        << TrickleFault(100) << file << lines << DownloadFailure::OverallDeadline
        << QStringLiteral("下载超过 2 秒仍未完成，已超时。");
    QTest::newRow("gzip bomb") << EncodingFault("gzip", EndlessFault()) << file << GzipBombPiece()
                               << DownloadFailure::DecodedTooLarge << QStringLiteral("文件解压后超过 1 MiB 的上限。");
    // 2 MiB sent as they are, against a limit of 1 MiB. The gzip bomb above must give
    // DecodedTooLarge instead, because there it is the unpacked data that grows too large.
    QTest::newRow("body past the limit") << ServerFault{} << file << BinaryBytes(2 << 20) << DownloadFailure::TooLarge
                                         << QStringLiteral("文件超过 1 MiB 的上限。");
    // Bytes that are not gzip at all under a gzip label: the data is wrong, not short, so this
    // must not be reported as a broken connection.
    QTest::newRow("damaged gzip") << EncodingFault("gzip") << file << binary << DownloadFailure::BadCompression
                                  << QStringLiteral("压缩的数据已损坏。");
    // The opposite case: the bytes are good gzip as far as they go, but the last 100 are missing.
    // The end of the stream never comes, and the failure is Incomplete rather than BadCompression.
    QTest::newRow("gzip cut short") << EncodingFault("gzip") << file << Gzip(lines).chopped(100)
                                    << DownloadFailure::Incomplete << QStringLiteral("连接中途断开，文件不完整。");
    // The bytes must not be saved packed as they are. The text quotes the encoding's name from the
    // answer.
    QTest::newRow("an encoding we cannot unpack")
        << EncodingFault("br") << file << binary << DownloadFailure::UnknownEncoding
        << QStringLiteral("服务器使用了不支持的压缩方式“br”。");
    // arg() fills in the port right here, so the address no longer contains "%1" when the test
    // body looks for it. The "%1" in the reason is still open and later gets the host and port.
    QTest::newRow("nothing listening") << ServerFault{}
                                       << QStringLiteral("http://127.0.0.1:%1/file.bin").arg(ClosedPort()) << binary
                                       << DownloadFailure::Refused << QStringLiteral("服务器“%1”拒绝连接。");
    QTest::newRow("ftp address") << ServerFault{} << QStringLiteral("ftp://127.0.0.1/file.bin") << binary
                                 << DownloadFailure::BadAddress
                                 << QStringLiteral("下载地址“%1”无效，只能使用 http 或 https 地址。");
    // A local file must not be reachable through the download either. The address is refused for
    // its scheme, whether or not the file exists.
    QTest::newRow("file address") << ServerFault{} << QStringLiteral("file:///etc/hostname") << binary
                                  << DownloadFailure::BadAddress
                                  << QStringLiteral("下载地址“%1”无效，只能使用 http 或 https 地址。");
    QTest::newRow("no scheme") << ServerFault{} << QStringLiteral("127.0.0.1/file.bin") << binary
                               << DownloadFailure::BadAddress
                               << QStringLiteral("下载地址“%1”无效，只能使用 http 或 https 地址。");
    // Filling the empty address into the reason leaves nothing between the quotation marks:
    // "下载地址“”无效…".
    QTest::newRow("empty address") << ServerFault{} << QString() << binary << DownloadFailure::BadAddress
                                   << QStringLiteral("下载地址“%1”无效，只能使用 http 或 https 地址。");
}

// Whatever went wrong, the old file stays, nothing is left beside it, and the
// transfer says why in words the status line can show.
void HttpTransferTest::failedTransferLeavesTargetUntouched() {
    QFETCH(ServerFault, fault);
    QFETCH(QString, address);
    QFETCH(QByteArray, served);
    QFETCH(DownloadFailure, failure);
    QFETCH(QString, reason);
    ServedFolder folder(fault);
    QVERIFY(folder.started());
    // An empty `served` stands for 256 KiB of binary bytes.
    QVERIFY(folder.put(QStringLiteral("file.bin"), served.isEmpty() ? BinaryBytes(256 * 1024) : served));
    // address({}) is the base address with a slash at the end. The slash is cut off because
    // "%1/file.bin" brings its own.
    if (address.contains(QLatin1String("%1"))) address = address.arg(folder.address({}).chopped(1));
    if (failure == DownloadFailure::Refused) reason = reason.arg(QUrl(address).authority());
    if (failure == DownloadFailure::BadAddress) reason = reason.arg(address);
    QTemporaryDir local;
    const QString target = local.filePath(QStringLiteral("file.bin"));
    const QByteArray old = "the file that was here before\r\n";
    QVERIFY(WriteBytes(target, old));

    HttpTransfer transfer;
    // Only the rows about a deadline get a short one: on a busy machine any
    // other transfer may well pause for a second.
    TransferDeadlines deadlines;
    // One deadline is shortened and the other keeps its default, so a row can end only by the one
    // it is about. A trickle of 10000 ms gets the short idle deadline, one of 100 ms the short
    // overall deadline. The values 1000 and 2000 appear in the expected texts as "1 秒" and "2 秒".
    if (fault.stall || fault.trickleMs >= 1000) deadlines.idleMs = 1000;
    if (fault.trickleMs > 0 && fault.trickleMs < 1000) deadlines.overallMs = 2000;
    transfer.setDeadlines(deadlines);
    // The empty third argument means no check of the finished file, and the fourth is the size
    // limit in bytes, 1 MiB.
    QCOMPARE(transfer.toFile(address, target, {}, 1 << 20), DownloadOutcome::ConnectFailed);
    QCOMPARE(ReadBytes(target), old);
    QCOMPARE(EntryNames(local.path()), QStringList{QStringLiteral("file.bin")});
    // Running into a deadline also ends a transfer early, but it must not look as if the user had
    // cancelled it.
    QVERIFY(!transfer.wasCancelled());
    QCOMPARE(transfer.error().failure, failure);
    QCOMPARE(DownloadErrorText(transfer.error()), reason);
}

void HttpTransferTest::localFileThatCannotBeCreated_data() {
    QTest::addColumn<QString>("localName");  // below the local temporary folder
    QTest::addColumn<QString>("served");     // name asked for on the server
    QTest::addColumn<DownloadOutcome>("expected");
    // Only the beginning is compared, because the path that follows lies in a temporary folder
    // with a new name in each run.
    QTest::addColumn<QString>("reason");  // what fileError() begins with

    // Missing parent folders are not created by the download; they are an error.
    QTest::newRow("parent folder missing")
        << "no/such/folder/file.bin"
        << "file.bin" << DownloadOutcome::CreateFailed << QString::fromUtf8("文件不存在：");
    QTest::newRow("parent is a file") << "plain-file/file.bin"
                                      << "file.bin" << DownloadOutcome::CreateFailed
                                      << QString::fromUtf8("路径中有一项不是目录：");
    // A folder in place of the target must be refused, not replaced or filled. The test checks
    // afterwards that it is still a folder.
    QTest::newRow("target is a folder") << "a-folder"
                                        << "file.bin" << DownloadOutcome::CreateFailed << QString::fromUtf8("是目录：");
    // The address is opened before the local file is made: a missing remote file
    // is reported as such even when the local one could not be made either.
    QTest::newRow("both fail") << "no/such/folder/file.bin"
                               << "missing.bin" << DownloadOutcome::ConnectFailed << QString();
}

void HttpTransferTest::localFileThatCannotBeCreated() {
    QFETCH(QString, localName);
    QFETCH(QString, served);
    QFETCH(DownloadOutcome, expected);
    QFETCH(QString, reason);
    ServedFolder folder;
    QVERIFY(folder.started());
    QVERIFY(folder.put(QStringLiteral("file.bin"), "payload"));
    QTemporaryDir local;
    QVERIFY(WriteBytes(local.filePath(QStringLiteral("plain-file")), "not a folder"));
    QVERIFY(QDir(local.path()).mkdir(QStringLiteral("a-folder")));
    // Taken after the test's own entries are made, so the comparison at the end shows only what
    // the transfer added or removed.
    const QStringList before = EntryNames(local.path());

    HttpTransfer transfer;
    QCOMPARE(transfer.toFile(folder.address(served), local.filePath(localName)), expected);
    // An expected text that is empty needs its own test: startsWith() with an empty string is true
    // for any text and would accept every error. In the "both fail" row nothing local was tried,
    // so fileError() must be empty.
    QVERIFY2(reason.isEmpty() ? transfer.fileError().isEmpty() : transfer.fileError().startsWith(reason),
             qPrintable(transfer.fileError()));
    QCOMPARE(EntryNames(local.path()), before);
    QVERIFY(QFileInfo(local.filePath(QStringLiteral("a-folder"))).isDir());
    QCOMPARE(ReadBytes(local.filePath(QStringLiteral("plain-file"))), QByteArray("not a folder"));
}

void HttpTransferTest::refusedDownloadKeepsTheOldFile() {
    ServedFolder served;
    QVERIFY(served.started());
    QVERIFY(served.put(QStringLiteral("file.bin"), "new"));
    QTemporaryDir local;
    const QString target = local.filePath(QStringLiteral("file.bin"));
    QVERIFY(WriteBytes(target, "old"));

    QString checked;
    // The check is given the path of the finished download before it takes the target's place.
    // Returning false refuses it, which must leave the old file alone.
    const auto refuse = [&](const QString& completed) {
        checked = ReadBytes(completed);
        return false;
    };
    HttpTransfer transfer;
    // A refusal by the check gives the same outcome as a failed connection; there is no separate
    // one for it.
    QCOMPARE(transfer.toFile(served.address(QStringLiteral("file.bin")), target, refuse),
             DownloadOutcome::ConnectFailed);
    QCOMPARE(checked, QStringLiteral("new"));  // the check saw the complete download
    QCOMPARE(ReadBytes(target), QByteArray("old"));
    QCOMPARE(EntryNames(local.path()), QStringList{QStringLiteral("file.bin")});
}

// The outcome of a cancelled transfer is ConnectFailed, as for any other failure. wasCancelled()
// is what tells the two apart.
void HttpTransferTest::cancelEndsTheTransfer() {
    // The server sends half and then waits; only the cancel can end this
    // transfer before the (long) timeout.
    ServedFolder served(StallFault());
    QVERIFY(served.started());
    QVERIFY(served.put(QStringLiteral("file.bin"), BinaryBytes(512 * 1024)));
    QTemporaryDir local;
    const QString target = local.filePath(QStringLiteral("file.bin"));
    QVERIFY(WriteBytes(target, "old"));

    HttpTransfer transfer;
    transfer.setDeadlines({.idleMs = 60000});
    // Qt lets a slot take fewer arguments than the signal sends, so cancel() can be connected
    // directly. It then runs at the first progress signal, inside the transfer's own emit, and
    // cancel() has to cope with being called from there.
    connect(&transfer, &HttpTransfer::progress, &transfer, &HttpTransfer::cancel);
    QCOMPARE(transfer.toFile(served.address(QStringLiteral("file.bin")), target), DownloadOutcome::ConnectFailed);
    QVERIFY(transfer.wasCancelled());
    // Half the body had been sent by then, and none of it may reach the target.
    QCOMPARE(ReadBytes(target), QByteArray("old"));
    QCOMPARE(EntryNames(local.path()), QStringList{QStringLiteral("file.bin")});
}

void HttpTransferTest::memoryFetchStopsAtTheLimit() {
    ServedFolder served;
    QVERIFY(served.put(QStringLiteral("big.bin"), BinaryBytes(300 * 1024)));
    QVERIFY(served.put(QStringLiteral("small.txt"), "V2.0427\r\n"));
    HttpTransfer transfer;

    // In memory the limit cuts the body short and the fetch still succeeds: 1000 of the 307200
    // bytes come back. toFile() treats its limit the other way and fails, since half a file is of
    // no use.
    const std::optional<QByteArray> cut = transfer.toMemory(served.address(QStringLiteral("big.bin")), 1000);
    QVERIFY(cut.has_value());
    QCOMPARE(*cut, BinaryBytes(300 * 1024).left(1000));

    // A body shorter than the limit is returned whole, here 9 bytes with the CRLF, without padding
    // or waiting for more.
    const std::optional<QByteArray> whole = transfer.toMemory(served.address(QStringLiteral("small.txt")), 1000);
    QVERIFY(whole.has_value());
    QCOMPARE(*whole, QByteArray("V2.0427\r\n"));

    // A failure has no value at all, so callers can tell it from a body that is empty.
    QVERIFY(!transfer.toMemory(served.address(QStringLiteral("missing.txt")), 1000).has_value());
}

// Three ways to learn that a body is too large: from the announced length before it arrives, from
// counting the bytes when no length is given, and from counting when the body would never end.
void HttpTransferTest::bodyPastTheCapFails_data() {
    QTest::addColumn<ServerFault>("fault");
    QTest::newRow("length announced past the cap") << ServerFault{};
    QTest::newRow("no length, body runs past the cap") << FirstLinesFault(1);
    QTest::newRow("endless body") << EndlessFault();
}

void HttpTransferTest::bodyPastTheCapFails() {
    QFETCH(ServerFault, fault);
    ServedFolder served(fault);
    QVERIFY(served.started());
    // One "line" of 2 MiB: the lines fault sends it whole, without a length.
    QVERIFY(served.put(QStringLiteral("file.bin"), QByteArray(2 << 20, 'x') + '\n'));
    QTemporaryDir local;
    const QString target = local.filePath(QStringLiteral("file.bin"));
    QVERIFY(WriteBytes(target, "old"));

    HttpTransfer transfer;
    qint64 lastReceived = 0;
    // Connected once and kept for both downloads below. The check against the cap is made before
    // the second one, which may go past 1 MiB.
    connect(&transfer, &HttpTransfer::progress, [&](qint64 received, qint64) { lastReceived = received; });
    QCOMPARE(transfer.toFile(served.address(QStringLiteral("file.bin")), target, {}, 1 << 20),
             DownloadOutcome::ConnectFailed);
    // The shift binds tighter than the comparison, so this reads lastReceived <= 1048576.
    QVERIFY(lastReceived <= 1 << 20);
    QCOMPARE(ReadBytes(target), QByteArray("old"));
    QCOMPARE(EntryNames(local.path()), QStringList{QStringLiteral("file.bin")});

    // Under the cap the same body arrives whole.
    if (!fault.endless) {
        // The same server and transfer again with a 4 MiB cap, which shows that the size alone was
        // the reason for the failure. An endless body would go past this cap as well, so that row
        // is left out.
        QCOMPARE(transfer.toFile(served.address(QStringLiteral("file.bin")), target, {}, 4 << 20),
                 DownloadOutcome::Downloaded);
        // 2097152 times 'x' and the line feed make 2097153 bytes.
        QCOMPARE(ReadBytes(target).size(), (2 << 20) + 1);
    }
}

// The name of a partial download is the target's name, a dot, six letters or digits and ".part".
// RemoveStaleDownloads() deletes files by such names, so a pattern that is too wide would cost
// users their own files.
void HttpTransferTest::partialDownloadNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("partial");
    QTest::newRow("history") << "his.xml.a1B2c3.part" << true;
    QTest::newRow("archive") << "MirelkV2.0501.rar.Zz09aa.part" << true;
    QTest::newRow("the history itself") << "his.xml" << false;
    // It has the right ending but no six characters before it, so it belongs to the user.
    QTest::newRow("a user's .part file") << "notes.part" << false;
    QTest::newRow("five letters") << "his.xml.a1B2c.part" << false;
    // Temporary files of an atomic save are built the other way round and are not partial
    // downloads. They are removed at startup too, but by the stricter rules tested further down.
    QTest::newRow("atomic save temporary") << "his.xml.tmp-a1B2c3" << false;
}

void HttpTransferTest::partialDownloadNames() {
    QFETCH(QString, name);
    QFETCH(bool, partial);
    QCOMPARE(IsPartialDownloadName(name), partial);
}

void HttpTransferTest::staleDownloadsAreRemovedAtStartup() {
    // What a run killed in mid-download leaves, beside files that must stay.
    QTemporaryDir root;
    const QString update = root.filePath(QStringLiteral("update"));
    QVERIFY(WriteBytes(root.filePath(QStringLiteral("his.xml")), SmallHistory()));
    QVERIFY(WriteBytes(root.filePath(QStringLiteral("his.xml.Ab12Cd.part")), "partial"));
    QVERIFY(WriteBytes(root.filePath(QStringLiteral("notes.part")), "the user's"));
    // Nothing else creates the "update" folder, so WriteBytes() has to make missing parent folders
    // itself.
    QVERIFY(WriteBytes(update + QStringLiteral("/MirelkV2.0501.rar.x9Y8z7.part"), "partial"));
    QVERIFY(WriteBytes(update + QStringLiteral("/MirelkV2.0427.rar"), "kept"));

    // One file from the folder itself and one from "update" make 2. The folder is passed with a
    // slash at its end.
    QCOMPARE(RemoveStaleDownloads(root.path() + QLatin1Char('/')), 2);
    QCOMPARE(EntryNames(root.path()),
             (QStringList{QStringLiteral("his.xml"), QStringLiteral("notes.part"), QStringLiteral("update")}));
    QCOMPARE(EntryNames(update), QStringList{QStringLiteral("MirelkV2.0427.rar")});
    // With no folder given there must be nothing to remove, rather than a search of whatever the
    // current folder is.
    QCOMPARE(RemoveStaleDownloads(QString()), 0);
}

void HttpTransferTest::staleSaveTemporariesAreRemovedAtStartup() {
    // What a run killed in mid-save leaves (the atomic writer's "<name>.tmp-XXXXXX"),
    // beside files of the same look that are not the program's and must stay.
    QTemporaryDir root;
    const QString exports = root.filePath(QString::fromUtf8(kExportFolder));
    // Names that must go: one of the data files or its ".bak" copy, then ".tmp-" and six letters
    // or digits.
    const QStringList stale{QStringLiteral("his.xml.tmp-a1B2c3"), QStringLiteral("his.xml.bak.tmp-Zz09aa"),
                            QStringLiteral("config.tmp-000000"), QStringLiteral("sysData.tmp-xYz123"),
                            QStringLiteral("config.bak.tmp-Qq11Rr")};
    // The last entry is the export folder itself. It is listed here because EntryNames() of the
    // root reports it along with the files.
    const QStringList kept{QStringLiteral("his.xml"),
                           QStringLiteral("config"),
                           QStringLiteral("notes.txt.tmp-a1B2c3"),    // not one of the data files
                           QStringLiteral("his.xml.tmp-a1B2c"),       // five characters
                           QStringLiteral("his.xml.tmp-a1B2c3.txt"),  // another name altogether
                           QString::fromUtf8(kExportFolder)};
    // The export folder's name is skipped, because writing a file under that name would stand in
    // the way of the folder made below.
    for (const QString& name : stale + kept)
        if (name != QString::fromUtf8(kExportFolder)) QVERIFY(WriteBytes(root.filePath(name), "x"));
    // In the export folder the part before ".tmp-" must look like a name the program gives: 14
    // digits, with or without a number such as "-2", and ".txt". "my list.txt" does not, so its
    // temporary file stays.
    QVERIFY(WriteBytes(exports + QStringLiteral("/20261215093000.txt.tmp-Ab12Cd"), "partial"));
    QVERIFY(WriteBytes(exports + QStringLiteral("/20261215093000-2.txt.tmp-Ab12Cd"), "partial"));
    QVERIFY(WriteBytes(exports + QStringLiteral("/20261215093000.txt"), "kept"));
    QVERIFY(WriteBytes(exports + QStringLiteral("/my list.txt.tmp-Ab12Cd"), "the user's"));

    // The five names in the root and two in the export folder make 7.
    QCOMPARE(RemoveStaleDownloads(root.path() + QLatin1Char('/')), stale.size() + 2);
    QStringList expected = kept;
    // The list above is grouped by reason, while EntryNames() is compared as a sorted list.
    expected.sort();
    QCOMPARE(EntryNames(root.path()), expected);
    QCOMPARE(EntryNames(exports),
             (QStringList{QStringLiteral("20261215093000.txt"), QStringLiteral("my list.txt.tmp-Ab12Cd")}));
}

void HttpTransferTest::saveTemporariesBesideALinksTargetAreRemovedAtStartup() {
    // "his.xml" and "config" shared from another folder under other names: a save
    // through them writes its temporary file beside the file they point at.
    QTemporaryDir root;
    const QString shared = root.filePath(QStringLiteral("shared"));
    const QString data = root.filePath(QStringLiteral("data"));
    // The data folder must exist before links can be made in it, and no file is written there that
    // would create it.
    QVERIFY(QDir().mkpath(data));
    QVERIFY(WriteBytes(shared + QStringLiteral("/draws.xml"), SmallHistory()));
    QVERIFY(WriteBytes(shared + QStringLiteral("/settings.ini"), "[Sys]\r\n"));
    // One relative link and one absolute. The relative one counts from the folder the link is in,
    // so "../shared" is the neighbour of "data", whatever the current folder is.
    QVERIFY(QFile::link(QStringLiteral("../shared/draws.xml"), data + QStringLiteral("/his.xml")));
    QVERIFY(QFile::link(shared + QStringLiteral("/settings.ini"), data + QStringLiteral("/config")));
    // The names start with those of the files pointed at, "draws.xml" and "settings.ini", not with
    // the names of the links.
    const QStringList stale{QStringLiteral("draws.xml.tmp-a1B2c3"), QStringLiteral("settings.ini.tmp-Zz09aa")};
    // In the shared folder only temporary files of the two linked files may go. Even
    // "his.xml.tmp-a1B2c3" stays, though the same name would be removed in the data folder.
    const QStringList kept{QStringLiteral("draws.xml"), QStringLiteral("settings.ini"),
                           QStringLiteral("other.xml.tmp-a1B2c3"),  // no data file points at it
                           QStringLiteral("his.xml.tmp-a1B2c3")};   // not in the data folder
    // Files already written are left alone. Otherwise "draws.xml" would be overwritten with "x"
    // and the last check of its contents would fail.
    for (const QString& name : stale + kept)
        if (!QFileInfo::exists(shared + QLatin1Char('/') + name))
            QVERIFY(WriteBytes(shared + QLatin1Char('/') + name, "x"));

    // Only the data folder is passed; the shared one has to be found by following the links.
    QCOMPARE(RemoveStaleDownloads(data + QLatin1Char('/')), stale.size());
    QStringList expected = kept;
    expected.sort();
    QCOMPARE(EntryNames(shared), expected);
    QCOMPARE(ReadBytes(shared + QStringLiteral("/draws.xml")), SmallHistory());
}

void HttpTransferTest::downloadThroughALinkReplacesItsTarget() {
    // A history shared into the data folder by a relative symbolic link.
    ServedFolder served;
    QVERIFY(served.put(QStringLiteral("his.xml"), BundledHistory()));
    QTemporaryDir root;
    const QString shared = root.filePath(QStringLiteral("shared/his.xml"));
    QVERIFY(WriteBytes(shared, SmallHistory()));
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("data"))));
    const QString link = root.filePath(QStringLiteral("data/his.xml"));
    QVERIFY(QFile::link(QStringLiteral("../shared/his.xml"), link));

    HttpTransfer transfer;
    QCOMPARE(transfer.toFile(served.address(QStringLiteral("his.xml")), link), DownloadOutcome::Downloaded);
    // Renaming the finished download over the link itself would leave an ordinary file in the data
    // folder and the old history in the shared one. The link has to be followed first.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(ReadBytes(shared), BundledHistory());
    // Neither folder may keep a temporary file, neither the one with the link nor the one with its
    // target.
    QCOMPARE(EntryNames(root.filePath(QStringLiteral("shared"))), QStringList{QStringLiteral("his.xml")});
    QCOMPARE(EntryNames(root.filePath(QStringLiteral("data"))), QStringList{QStringLiteral("his.xml")});
}

// The first three rows are redirects that are not followed to an end. The last two are followed
// and fail there, and their text begins with "转向…后：" to say where the failure happened.
void HttpTransferTest::refusedRedirectSaysWhy_data() {
    QTest::addColumn<QByteArray>("location");  // "%1": another server's base address; "%2": a closed port
    QTest::addColumn<DownloadFailure>("failure");
    QTest::addColumn<QString>("reason");  // "%1", "%2" as above; "%3": the redirecting server's base address

    QTest::newRow("to file:") << QByteArray("file:///etc/passwd") << DownloadFailure::RedirectScheme
                              << QStringLiteral(
                                     "服务器要求转向“file:///etc/passwd”，已拒绝：只能转向 http 或 https 地址。");
    QTest::newRow("to data:")
        << QByteArray("data:text/plain;base64,MjAyNDAwMQ==") << DownloadFailure::RedirectScheme
        << QStringLiteral(
               "服务器要求转向“data:text/plain;base64,MjAyNDAwMQ==”，已拒绝：只能转向 http 或 https "
               "地址。");
    // The address has no host, so it is taken relative to the redirecting server, which gives the
    // same answer every time. The text names the address where it stopped.
    QTest::newRow("a loop") << QByteArray("/file.bin") << DownloadFailure::RedirectLoop
                            << QStringLiteral("服务器转向次数过多（可能是循环转向），已停在“%3/file.bin”。");
    // Going from http to https is allowed, so the failure must be the refused connection and not
    // the scheme.
    QTest::newRow("to https: where nothing listens")
        << QByteArray("https://127.0.0.1:%2/file.bin") << DownloadFailure::Refused
        << QStringLiteral("转向“https://127.0.0.1:%2/file.bin”后：服务器“127.0.0.1:%2”拒绝连接。");
    // The other server runs but has no file at all, so its 404 must be reported, not the first
    // server's redirect.
    QTest::newRow("to a file missing where it led")
        << QByteArray("%1/missing.bin") << DownloadFailure::ErrorStatus
        << QStringLiteral("转向“%1/missing.bin”后：服务器上没有这个文件（HTTP 404）。");
}

// A redirect that is not followed, or that leads to a failure, says so and
// why, not the redirect's own status ("HTTP 302"); the old file stays.
void HttpTransferTest::refusedRedirectSaysWhy() {
    QFETCH(QByteArray, location);
    QFETCH(DownloadFailure, failure);
    QFETCH(QString, reason);
    ServedFolder other;
    QVERIFY(other.started());
    const QString otherBase = other.address({}).chopped(1);
    const QString closed = QString::number(ClosedPort());
    // The closed port and the other server's address are known only now, so the placeholders are
    // filled here rather than in the table. This must be done before the fault is handed to the
    // server below.
    location.replace("%1", otherBase.toUtf8()).replace("%2", closed.toUtf8());
    ServerFault fault;
    fault.location = location;
    ServedFolder folder(fault);
    QVERIFY(folder.started());
    QVERIFY(folder.put(QStringLiteral("file.bin"), "served\r\n"));
    // replace() and not arg(): arg() fills the lowest number present, so in the loop row, which
    // has only "%3", the first call would put the wrong address there. replace() leaves a text
    // without the placeholder as it is.
    reason.replace(QLatin1String("%1"), otherBase)
        .replace(QLatin1String("%2"), closed)
        .replace(QLatin1String("%3"), folder.address({}).chopped(1));
    QTemporaryDir local;
    const QString target = local.filePath(QStringLiteral("file.bin"));
    QVERIFY(WriteBytes(target, "old\r\n"));

    HttpTransfer transfer;
    QCOMPARE(transfer.toFile(folder.address(QStringLiteral("file.bin")), target), DownloadOutcome::ConnectFailed);
    QCOMPARE(transfer.error().failure, failure);
    QCOMPARE(DownloadErrorText(transfer.error()), reason);
    QCOMPARE(ReadBytes(target), QByteArray("old\r\n"));
}

void HttpTransferTest::requestCarriesTheUserAgent() {
    // A bare listener that records the request head and answers with one byte.
    QTcpServer listener;
    // Port 0 lets the system choose a free one; serverPort() gives it afterwards for the address.
    QVERIFY(listener.listen(QHostAddress::LocalHost, 0));
    QByteArray head;
    connect(&listener, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = listener.nextPendingConnection();
        connect(socket, &QTcpSocket::readyRead, [&head, socket] {
            head += socket->readAll();
            // The head may arrive in several pieces. The empty line marks its end, and until then
            // there is nothing to answer.
            if (!head.contains("\r\n\r\n")) return;
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1\r\nConnection: close\r\n\r\nx");
            // The socket closes only after the answer waiting in its buffer has been written, so
            // the byte is not lost.
            socket->disconnectFromHost();
        });
    });
    HttpTransfer transfer;
    // The listener lives in this same thread, so it can answer only because toMemory() keeps the
    // event loop running while it waits.
    const auto body = transfer.toMemory(QStringLiteral("http://127.0.0.1:%1/his.xml").arg(listener.serverPort()), 10);
    QCOMPARE(body.value_or(QByteArray()), QByteArray("x"));
    QVERIFY2(head.startsWith("GET /his.xml HTTP/1.1\r\n"), head.constData());
    // The line breaks on both sides make this match a whole header line, so neither a longer value
    // nor a header whose name merely ends the same way would pass.
    QVERIFY2(head.contains("\r\nUser-Agent: Velto\r\n"), head.constData());
    // Only what the transfer unpacks itself, within its limits, is offered.
    QVERIFY2(head.contains("\r\nAccept-Encoding: gzip\r\n"), head.constData());
}

// No display is needed here either; the event loop of the QCoreApplication serves both the
// transfers and the listener above.
QTEST_GUILESS_MAIN(HttpTransferTest)
#include "test_http_transfer.moc"
