// "下载最新开奖结果": "his.xml" is replaced only by a complete, well-formed history.

#include <QTest>

#include "core/history.h"
#include "net/history_download.h"
#include "net_test_support.h"

using namespace mirelk;
using namespace mirelk::test;
using update_server::ServerFault;

namespace {
// Gives the byte offset just past the first `lines` line feeds: for "a\r\nb\r\n" and 1 it is 3,
// for 2 it is 6. The caller must not ask for more lines than there are. When no '\n' is found,
// indexOf() gives -1, the offset falls back to 0 and the next round starts again from the
// beginning.
qsizetype LengthOfFirstLines(const QByteArray& bytes, int lines) {
    qsizetype end = 0;
    for (int i = 0; i < lines; ++i) end = bytes.indexOf('\n', end) + 1;
    return end;
}
}  // namespace

// Tests that share nothing: each sets up its own server, temporary data folder and transfer, so
// they can run singly or in any order. The checks after a download are mostly the same three: the
// outcome and its status text, the bytes of "his.xml", and the names left in the folder.
class HistoryDownloadTest : public QObject {
    Q_OBJECT
private slots:
    void newHistoryReplacesTheOldFile_data();
    void newHistoryReplacesTheOldFile();
    void firstDownloadCreatesTheFile();
    void badDownloadKeepsTheOldFile_data();
    void badDownloadKeepsTheOldFile();
    void uncreatableFileSaysWhy();
    void fewerDrawsAsksWithBothCounts_data();
    void fewerDrawsAsksWithBothCounts();
    void fewerDrawsThanTheFileOnDiskIsKeptWithoutAsking();
    void endlessBodyStopsAtTheCap();
};

void HistoryDownloadTest::newHistoryReplacesTheOldFile_data() {
    // Both rows must end with the same file on disk. In the second one the server holds gzip bytes
    // and labels them so, which means that comparing with BundledHistory() also proves the
    // unpacking.
    QTest::addColumn<ServerFault>("fault");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("as it is") << ServerFault{} << BundledHistory();
    QTest::newRow("compressed") << EncodingFault("gzip") << Gzip(BundledHistory());
}

void HistoryDownloadTest::newHistoryReplacesTheOldFile() {
    QFETCH(ServerFault, fault);
    QFETCH(QByteArray, sent);
    ServedFolder served(fault);
    QVERIFY(served.started());
    QVERIFY(served.put(QStringLiteral("his.xml"), sent));
    QTemporaryDir data;
    // The old file has to hold no more draws than the new one. With no policy passed, a download
    // with fewer draws than the file on disk would be kept out, and this test would fail for that
    // reason instead.
    QVERIFY(WriteBytes(data.filePath(QStringLiteral("his.xml")), SmallHistory()));

    HttpTransfer transfer;
    const HistoryDownloadResult result =
        DownloadHistory(transfer, served.address(QStringLiteral("his.xml")), data.path());
    QCOMPARE(result.outcome, DownloadOutcome::Downloaded);
    QCOMPARE(result.statusText, QStringLiteral("下载成功。"));
    QVERIFY(result.loadHistory());
    QCOMPARE(ReadBytes(data.filePath(QStringLiteral("his.xml"))), BundledHistory());
    // The folder must hold nothing but the history: a temporary file left by the download would
    // show up here.
    QCOMPARE(EntryNames(data.path()), QStringList{QStringLiteral("his.xml")});

    // What the page does next: the ordinary load.
    DrawHistory history;
    // Load() is given the folder, not the file, and as a narrow string. QFile::encodeName() turns
    // the path into the bytes the file system uses, so a temporary folder with non-ASCII letters
    // still opens.
    const HistoryFileReport report = history.Load(QFile::encodeName(data.path()).toStdString());
    QVERIFY(report.ok);
    // Lines are numbered from 1, so 0 stands for "no malformed line".
    QCOMPARE(report.malformedLine, 0);
    // Each draw takes one line ending in CRLF, so counting the line ends gives the expected number
    // of draws without parsing the history a second time.
    QCOMPARE(history.Count(), int(BundledHistory().count("\r\n")));
}

void HistoryDownloadTest::firstDownloadCreatesTheFile() {
    ServedFolder served;
    QVERIFY(served.put(QStringLiteral("his.xml"), SmallHistory()));
    QTemporaryDir data;
    HttpTransfer transfer;
    // The data folder is empty here, so there is no old history to compare counts with and nothing
    // to ask about.
    const HistoryDownloadResult result =
        DownloadHistory(transfer, served.address(QStringLiteral("his.xml")), data.path());
    QCOMPARE(result.outcome, DownloadOutcome::Downloaded);
    QCOMPARE(ReadBytes(data.filePath(QStringLiteral("his.xml"))), SmallHistory());
    // An ordinary document, not the owner-only mode of a temporary file.
    QVERIFY(QFile::permissions(data.filePath(QStringLiteral("his.xml"))) & QFileDevice::ReadOther);
}

// One row for each way a download can go wrong: the server's answer, the transfer, the contents,
// the size and the address. In the rows that serve the full history the file itself is good, so
// only the answer or the transfer can be what is refused.
void HistoryDownloadTest::badDownloadKeepsTheOldFile_data() {
    QTest::addColumn<ServerFault>("fault");
    QTest::addColumn<QByteArray>("served");  // what the server holds as "his.xml"
    QTest::addColumn<QString>("reason");     // what the status line says after "下载失败。"
    QTest::addColumn<qint64>("sparseSize");  // > 0: the served file grown to this size, sparse

    const QByteArray history = BundledHistory();
    const QString noDraws = QStringLiteral("下载的文件不是开奖数据：其中没有开奖记录。");
    QTest::newRow("404") << StatusFault(404) << history << QStringLiteral("服务器上没有这个文件（HTTP 404）。")
                         << qint64(0);
    QTest::newRow("500") << StatusFault(500) << history << QStringLiteral("服务器返回错误（HTTP 500）。") << qint64(0);
    QTest::newRow("body cut off mid-way")
        << CutOffFault() << history << QStringLiteral("连接中途断开，文件不完整。") << qint64(0);
    // The "1 秒" in the text is the idleMs = 1000 that the test sets for the stalled server; change
    // one with the other.
    QTest::newRow("server stalls mid-way")
        << StallFault() << history << QStringLiteral("服务器 1 秒没有发来数据，已超时。") << qint64(0);
    QTest::newRow("an HTML page with status 200")
        << ServerFault{} << QByteArray("<html><body><h1>Welcome to nginx!</h1></body></html>\r\n")
        << QStringLiteral("下载的文件不是开奖数据：第 1 行格式不对。") << qint64(0);
    QTest::newRow("malformed line in the middle")
        << ServerFault{} << QByteArray("2024001:01 02 03 04 05 06|07\r\n\r\n2024002:05 09 13 20 27 33|16\r\n")
        << QStringLiteral("下载的文件不是开奖数据：第 2 行格式不对。") << qint64(0);
    // The layout of this line is right and only the value 34 is wrong, so a check of the shape
    // alone would let it through.
    QTest::newRow("a red number out of range")
        << ServerFault{} << QByteArray("2024001:01 02 03 04 05 34|07\r\n")
        << QStringLiteral("下载的文件不是开奖数据：第 1 行格式不对。") << qint64(0);
    QTest::newRow("binary bytes") << ServerFault{} << BinaryBytes(4096)
                                  << QStringLiteral("下载的文件不是开奖数据：第 1 行格式不对。") << qint64(0);
    // A history with no draw is no history: it would wipe every loaded draw.
    QTest::newRow("200 with an empty body") << EmptyBodyFault() << history << noDraws << qint64(0);
    // The server holds a full history here too, but a 204 answer carries no body. What arrives is
    // empty, and the result is the same as for an empty file.
    QTest::newRow("204 No Content") << NoContentFault() << history << noDraws << qint64(0);
    QTest::newRow("an empty file") << ServerFault{} << QByteArray() << noDraws << qint64(0);
    // A gzip bomb: stopped once it has unpacked to the limit, whatever it would
    // unpack to, and said so.
    QTest::newRow("gzip bomb") << EncodingFault("gzip", EndlessFault()) << GzipBombPiece()
                               << QStringLiteral("文件解压后超过 256 MiB 的上限。") << qint64(0);
    // The body is put as an empty file and then grown to one byte past the limit. The text lacks
    // "解压后", which is how a file too large as sent is told from one too large once unpacked.
    QTest::newRow("announced past the limit")
        << ServerFault{} << QByteArray() << QStringLiteral("文件超过 256 MiB 的上限。")
        << static_cast<qint64>(kMaxHistoryFileBytes) + 1;
    update_server::ServerFault toFile;
    // The redirect leads to a file that may well exist on the machine running the test. The
    // address must be refused by its scheme, and the text quotes it in full.
    toFile.location = "file:///etc/passwd";
    QTest::newRow("redirected to a local file")
        << toFile << history
        << QStringLiteral("服务器要求转向“file:///etc/passwd”，已拒绝：只能转向 http 或 https 地址。") << qint64(0);
}

void HistoryDownloadTest::badDownloadKeepsTheOldFile() {
    QFETCH(ServerFault, fault);
    QFETCH(QByteArray, served);
    QFETCH(QString, reason);
    QFETCH(qint64, sparseSize);
    ServedFolder server(fault);
    QVERIFY(server.started());
    QVERIFY(server.put(QStringLiteral("his.xml"), served));
    // This has to follow put(), which writes the file that is resized here. Growing it avoids
    // building more than 256 MiB in memory.
    if (sparseSize > 0) QVERIFY(QFile::resize(server.path() + QStringLiteral("/his.xml"), sparseSize));
    QTemporaryDir data;
    const QString path = data.filePath(QStringLiteral("his.xml"));
    QVERIFY(WriteBytes(path, SmallHistory()));

    HttpTransfer transfer;
    // A short deadline for the stalled server only: on a busy machine any other
    // download may well pause for a second.
    if (fault.stall) transfer.setDeadlines({.idleMs = 1000});
    const HistoryDownloadResult result =
        DownloadHistory(transfer, server.address(QStringLiteral("his.xml")), data.path());
    // The same outcome covers an unreachable server, an error status and a file with wrong
    // contents. Only the status text tells the rows apart, so it is compared in full on the next
    // line.
    QCOMPARE(result.outcome, DownloadOutcome::ConnectFailed);
    QCOMPARE(result.statusText, QStringLiteral("下载失败。") + reason);
    QVERIFY(!result.loadHistory());
    QCOMPARE(ReadBytes(path), SmallHistory());
    QCOMPARE(EntryNames(data.path()), QStringList{QStringLiteral("his.xml")});
}

void HistoryDownloadTest::uncreatableFileSaysWhy() {
    ServedFolder served;
    QVERIFY(served.put(QStringLiteral("his.xml"), SmallHistory()));
    QTemporaryDir data;
    // A plain file takes the place of the data folder. The server and the served history are both
    // good, so only the local side can fail, and the outcome must be CreateFailed rather than
    // ConnectFailed.
    QVERIFY(WriteBytes(data.filePath(QStringLiteral("plain-file")), "x"));
    HttpTransfer transfer;
    const HistoryDownloadResult result = DownloadHistory(transfer, served.address(QStringLiteral("his.xml")),
                                                         data.filePath(QStringLiteral("plain-file")));
    QCOMPARE(result.outcome, DownloadOutcome::CreateFailed);
    // The folder is a file here: the reason and the path, in Chinese.
    QVERIFY2(result.statusText.startsWith(QStringLiteral("下载的开奖数据无法保存：")), qPrintable(result.statusText));
    QVERIFY2(result.statusText.contains(QStringLiteral("plain-file")), qPrintable(result.statusText));
    QVERIFY(!result.loadHistory());
}

// The served history always has 100 draws against the full one on disk. Keeping the old file is
// not a failure: it has a status text of its own, without "下载失败。".
void HistoryDownloadTest::fewerDrawsAsksWithBothCounts_data() {
    QTest::addColumn<int>("answer");  // HistoryReplaceChoice; -1: no question asked
    QTest::addColumn<int>("servedLines");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QString>("status");
    QTest::newRow("No keeps the file") << int(HistoryReplaceChoice::Keep) << 100 << false
                                       << QStringLiteral("已保留当前的开奖数据。");
    QTest::newRow("Yes replaces it") << int(HistoryReplaceChoice::Replace) << 100 << true
                                     << QStringLiteral("下载成功。");
    // The policy still carries the loaded count here but has no `ask`. With nobody to answer, the
    // download must act as if the answer were No.
    QTest::newRow("no one to ask keeps the file") << -1 << 100 << false << QStringLiteral("已保留当前的开奖数据。");
}

void HistoryDownloadTest::fewerDrawsAsksWithBothCounts() {
    QFETCH(int, answer);
    QFETCH(int, servedLines);
    QFETCH(bool, replaced);
    QFETCH(QString, status);
    // The body ends early on a line boundary, with no length announced: every
    // line is well-formed, only the count tells.
    ServedFolder served(FirstLinesFault(servedLines));
    QVERIFY(served.started());
    QVERIFY(served.put(QStringLiteral("his.xml"), BundledHistory()));
    QTemporaryDir data;
    const QString path = data.filePath(QStringLiteral("his.xml"));
    QVERIFY(WriteBytes(path, BundledHistory()));
    const int loaded = int(BundledHistory().count("\r\n"));

    QList<QPair<int, int>> asked;
    HistoryReplacePolicy policy;
    // This is the second number the question has to show; the first is counted from the downloaded
    // file.
    policy.loadedCount = loaded;
    // For -1 `ask` stays unset. Otherwise it records the two counts and gives the row's answer. It
    // refers to locals of this function, which is enough because the question is asked before
    // DownloadHistory() returns.
    if (answer >= 0)
        policy.ask = [&](int newCount, int loadedCount) {
            asked.append({newCount, loadedCount});
            return HistoryReplaceChoice(answer);
        };
    HttpTransfer transfer;
    const HistoryDownloadResult result =
        DownloadHistory(transfer, served.address(QStringLiteral("his.xml")), data.path(), policy);
    // Comparing whole lists also proves that the question was asked exactly once, with the new
    // count before the loaded one.
    if (answer >= 0) QCOMPARE(asked, (QList<QPair<int, int>>{{servedLines, loaded}}));
    QCOMPARE(result.statusText, status);
    QCOMPARE(result.loadHistory(), replaced);
    // The expected file after a Yes: the bundled history cut after its first 100 lines, byte for
    // byte what the server sent.
    QByteArray firstLines = BundledHistory();
    firstLines.truncate(LengthOfFirstLines(firstLines, servedLines));
    QCOMPARE(ReadBytes(path), replaced ? firstLines : BundledHistory());
    if (replaced) {
        DrawHistory history;
        QVERIFY(history.Load(QFile::encodeName(data.path()).toStdString()).ok);
        QCOMPARE(history.Count(), servedLines);
    }
    QCOMPARE(EntryNames(data.path()), QStringList{QStringLiteral("his.xml")});
}

// No policy is passed, so no loaded count is known from the caller. The number to compare with can
// only come from the "his.xml" already in the folder, and 100 draws must not replace the longer
// history.
void HistoryDownloadTest::fewerDrawsThanTheFileOnDiskIsKeptWithoutAsking() {
    ServedFolder served(FirstLinesFault(100));
    QVERIFY(served.put(QStringLiteral("his.xml"), BundledHistory()));
    QTemporaryDir data;
    const QString path = data.filePath(QStringLiteral("his.xml"));
    QVERIFY(WriteBytes(path, BundledHistory()));
    HttpTransfer transfer;
    const HistoryDownloadResult result =
        DownloadHistory(transfer, served.address(QStringLiteral("his.xml")), data.path());
    QVERIFY(!result.loadHistory());
    QCOMPARE(ReadBytes(path), BundledHistory());
}

void HistoryDownloadTest::endlessBodyStopsAtTheCap() {
    // Well-formed lines without end: only the size cap stops it.
    ServedFolder served(EndlessFault());
    QVERIFY(served.put(QStringLiteral("his.xml"), BundledHistory()));
    QTemporaryDir data;
    const QString path = data.filePath(QStringLiteral("his.xml"));
    QVERIFY(WriteBytes(path, SmallHistory()));
    HttpTransfer transfer;
    qint64 lastReceived = 0;
    // The progress signal is emitted while DownloadHistory() is still running, so the last value
    // stored is how far the download got before it was stopped.
    connect(&transfer, &HttpTransfer::progress, [&](qint64 received, qint64) { lastReceived = received; });
    const HistoryDownloadResult result =
        DownloadHistory(transfer, served.address(QStringLiteral("his.xml")), data.path());
    QCOMPARE(result.outcome, DownloadOutcome::ConnectFailed);
    QCOMPARE(result.statusText, QStringLiteral("下载失败。文件超过 256 MiB 的上限。"));
    QCOMPARE(ReadBytes(path), SmallHistory());
    // Progress must not report bytes beyond the limit, even though the server would go on sending.
    QVERIFY(lastReceived <= qint64(kMaxHistoryFileBytes));
    QCOMPARE(EntryNames(data.path()), QStringList{QStringLiteral("his.xml")});
}

// Runs the tests under a QCoreApplication, which gives the network classes their event loop
// without needing a display. The .moc file is included after it because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_GUILESS_MAIN(HistoryDownloadTest)
#include "test_history_download.moc"
