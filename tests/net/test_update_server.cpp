// The update server: what it serves and what it refuses, and the program as the
// README starts it on the demonstration folder.

#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>

#include "net/history_download.h"
#include "net/online_update.h"
#include "net_test_support.h"
#include "update_server.h"

using namespace mirelk;
using namespace mirelk::test;

namespace {
// Sends raw request bytes and returns everything the server answers until it
// closes the connection.
QByteArray Exchange(quint16 port, const QByteArray& request) {
    QTcpSocket socket;
    QByteArray response;
    bool closed = false;
    // Both handlers are connected before connectToHost, so no data and no early close can be
    // missed.
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { response += socket.readAll(); });
    QObject::connect(&socket, &QTcpSocket::disconnected, [&] { closed = true; });
    socket.connectToHost(QHostAddress::LocalHost, port);
    // The connection is not up yet; the socket keeps the bytes and sends them once it is.
    socket.write(request);
    // The end of the answer is told by the server closing the connection, not by Content-Length.
    // If it stays open for ten seconds, the added prefix spoils the status line and the comparison
    // in the caller fails with a readable reason.
    if (!QTest::qWaitFor([&] { return closed; }, 10000)) return "(connection left open) " + response;
    return response + socket.readAll();
}

QByteArray StatusLine(const QByteArray& response) { return response.left(response.indexOf("\r\n")); }
// The header ends at the first blank line, and the 4 skips its CR LF CR LF. Used only after a 200
// status line has matched, so a header is there.
QByteArray Body(const QByteArray& response) { return response.mid(response.indexOf("\r\n\r\n") + 4); }
}  // namespace

// Reaches the server in two ways. Most tests send raw bytes to a server object in this process,
// which allows malformed requests that an HTTP client would not send; the last one starts the
// separate server program and talks to it through the program's own download code.
class UpdateServerTest : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void headSendsNoBody();
    void oversizedRequestIsRefused();
    void folderMustExist();
    void demonstrationFolderAsTheReadmeStartsIt_data();
    void demonstrationFolderAsTheReadmeStartsIt();
};

void UpdateServerTest::answers_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("statusLine");
    QTest::addColumn<QByteArray>("body");  // checked for 200 only

    QTest::newRow("file") << QByteArray("GET /his.xml HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")
                          << QByteArray("HTTP/1.1 200 OK") << SmallHistory();
    // Only the part before the question mark names the file.
    QTest::newRow("query and fragment ignored")
        << QByteArray("GET /his.xml?t=1#top HTTP/1.1\r\n\r\n") << QByteArray("HTTP/1.1 200 OK") << SmallHistory();
    // %61 is the letter a and %20 a space, so this asks for /sub/space name.txt. The answer says
    // HTTP/1.1 even to a 1.0 request.
    QTest::newRow("percent-encoded name") << QByteArray("GET /sub/sp%61ce%20name.txt HTTP/1.0\r\n\r\n")
                                          << QByteArray("HTTP/1.1 200 OK") << QByteArray("spaced");
    QTest::newRow("missing file") << QByteArray("GET /nothing.xml HTTP/1.1\r\n\r\n")
                                  << QByteArray("HTTP/1.1 404 Not Found") << QByteArray();
    // An existing folder is answered like a missing file, with no listing.
    QTest::newRow("folder") << QByteArray("GET /sub HTTP/1.1\r\n\r\n") << QByteArray("HTTP/1.1 404 Not Found")
                            << QByteArray();
    QTest::newRow("parent folder") << QByteArray("GET /../secret.txt HTTP/1.1\r\n\r\n")
                                   << QByteArray("HTTP/1.1 404 Not Found") << QByteArray();
    // %2e is a dot, so the path has to be judged after decoding.
    QTest::newRow("parent folder, encoded") << QByteArray("GET /%2e%2e/secret.txt HTTP/1.1\r\n\r\n")
                                            << QByteArray("HTTP/1.1 404 Not Found") << QByteArray();
    // The first .. cancels sub and the second leaves the served folder, ending at the file beside
    // it.
    QTest::newRow("parent folder, deeper") << QByteArray("GET /sub/../../secret.txt HTTP/1.1\r\n\r\n")
                                           << QByteArray("HTTP/1.1 404 Not Found") << QByteArray();
    // The name lies inside the served folder but the link's target does not; the target decides.
    QTest::newRow("link out of the folder")
        << QByteArray("GET /link-out.txt HTTP/1.1\r\n\r\n") << QByteArray("HTTP/1.1 404 Not Found") << QByteArray();
    QTest::newRow("other method") << QByteArray("POST /his.xml HTTP/1.1\r\nContent-Length: 0\r\n\r\n")
                                  << QByteArray("HTTP/1.1 405 Method Not Allowed") << QByteArray();
    QTest::newRow("absolute target") << QByteArray("GET http://127.0.0.1/his.xml HTTP/1.1\r\n\r\n")
                                     << QByteArray("HTTP/1.1 400 Bad Request") << QByteArray();
    QTest::newRow("not HTTP") << QByteArray("HELLO\r\n\r\n") << QByteArray("HTTP/1.1 400 Bad Request") << QByteArray();
}

void UpdateServerTest::answers() {
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, statusLine);
    QFETCH(QByteArray, body);
    // The served folder lies beside a file that must never be reachable.
    QTemporaryDir outside;
    const QString folder = outside.filePath(QStringLiteral("served"));
    QVERIFY(WriteBytes(outside.filePath(QStringLiteral("secret.txt")), "secret"));
    QVERIFY(WriteBytes(folder + QStringLiteral("/his.xml"), SmallHistory()));
    QVERIFY(WriteBytes(folder + QStringLiteral("/sub/space name.txt"), "spaced"));
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("secret.txt")), folder + QStringLiteral("/link-out.txt")));
    update_server::UpdateServer server(folder);
    // Port 0 lets the system pick a free port, which port() then reports, so parallel runs do not
    // collide.
    QVERIFY(server.listen(0));

    const QByteArray response = Exchange(server.port(), request);
    QCOMPARE(StatusLine(response), statusLine);
    // Holds for every row, whatever the status. As some requests name secret.txt, an error page
    // that repeated the path would fail here as well.
    QVERIFY(!response.contains("secret"));
    if (statusLine.contains(" 200 ")) {
        QCOMPARE(Body(response), body);
        QVERIFY(response.contains("\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n"));
    }
}

void UpdateServerTest::headSendsNoBody() {
    ServedFolder served;
    QVERIFY(served.put(QStringLiteral("version.xml"), "V2.0427\r\n"));
    const quint16 port = served.port();
    const QByteArray response = Exchange(port, "HEAD /version.xml HTTP/1.1\r\n\r\n");
    QCOMPARE(StatusLine(response), QByteArray("HTTP/1.1 200 OK"));
    // The length is what a GET would send: 7 characters of version plus CR LF make 9.
    QVERIFY(response.contains("\r\nContent-Length: 9\r\n"));
    QVERIFY(response.endsWith("\r\n\r\n"));
}

void UpdateServerTest::oversizedRequestIsRefused() {
    ServedFolder served;
    const quint16 port = served.port();
    // The closing blank line is never sent, so the server must refuse by the amount received and
    // not wait for the end of the header.
    const QByteArray request = "GET /his.xml HTTP/1.1\r\nX-Filler: " + QByteArray(20000, 'x');
    QCOMPARE(StatusLine(Exchange(port, request)), QByteArray("HTTP/1.1 431 Request Header Fields Too Large"));
}

void UpdateServerTest::folderMustExist() {
    QTemporaryDir dir;
    update_server::UpdateServer server(dir.filePath(QStringLiteral("missing")));
    // A missing folder is reported when the server starts, not at the first request.
    QVERIFY(!server.listen(0));
    QVERIFY(!server.errorString().isEmpty());
}

void UpdateServerTest::demonstrationFolderAsTheReadmeStartsIt_data() {
    QTest::addColumn<QStringList>("faultOptions");
    QTest::addColumn<DownloadOutcome>("history");
    QTest::newRow("as shipped") << QStringList{} << DownloadOutcome::Downloaded;
    // This fault and the two below lead to the same outcome, and the local history must survive
    // each of them.
    QTest::newRow("--status 503") << QStringList{QStringLiteral("--status"), QStringLiteral("503")}
                                  << DownloadOutcome::ConnectFailed;
    QTest::newRow("--cut-off") << QStringList{QStringLiteral("--cut-off")} << DownloadOutcome::ConnectFailed;
    // The plain history declared as compressed: no gzip data.
    QTest::newRow("--content-encoding gzip")
        << QStringList{QStringLiteral("--content-encoding"), QStringLiteral("gzip")} << DownloadOutcome::ConnectFailed;
}

void UpdateServerTest::demonstrationFolderAsTheReadmeStartsIt() {
    QFETCH(QStringList, faultOptions);
    QFETCH(DownloadOutcome, history);
    QProcess process;
    process.setProgram(QStringLiteral(MIRELK_UPDATE_SERVER_PROGRAM));
    // The fault options go before the folder, which is the last argument.
    process.setArguments(QStringList{QStringLiteral("--port"), QStringLiteral("0")} + faultOptions +
                         QStringList{QStringLiteral(MIRELK_UPDATE_DEMO_DIR)});
    process.start();
    QVERIFY(process.waitForStarted());
    // With port 0 the real port is known only from this line of output. It may arrive in pieces,
    // so it is gathered until a line end comes, or until ten seconds bring nothing new.
    QByteArray firstLine;
    while (!firstLine.contains('\n') && process.waitForReadyRead(10000)) firstLine += process.readAllStandardOutput();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Serving .* on (http://127\\.0\\.0\\.1:\\d+)/\n"))
            .match(QString::fromLocal8Bit(firstLine));
    QVERIFY2(match.hasMatch(), firstLine.constData());
    const QString base = match.captured(1);

    QTemporaryDir data;
    // An earlier history is already in place. Success must replace it with the bundled one, and a
    // failure must leave these bytes untouched.
    QVERIFY(WriteBytes(data.filePath(QStringLiteral("his.xml")), SmallHistory()));
    HttpTransfer transfer;
    // A stalled transfer gives up after five seconds without data, which bounds the time of the
    // fault rows.
    transfer.setDeadlines({.idleMs = 5000});
    const QString address = base + QStringLiteral("/his.xml");  // the settings' default, on another port
    QCOMPARE(DownloadHistory(transfer, address, data.path()).outcome, history);
    const QByteArray expected = history == DownloadOutcome::Downloaded ? BundledHistory() : SmallHistory();
    QCOMPARE(ReadBytes(data.filePath(QStringLiteral("his.xml"))), expected);

    if (faultOptions.isEmpty()) {
        // The version here must equal the one in the demonstration folder's version.xml; if one
        // changes, the other has to follow.
        UpdateState state{QStringLiteral("V2.0427"), {}, {}};
        const UpdateReport report = CheckForUpdate(transfer, state, address);
        QCOMPARE(report.statusText, QString::fromUtf8("当前版本:V2.0427,已是最新版。"));
        // Byte equality needs the demonstration file to be UTF-8 without a byte order mark, as
        // ParseVersionFile would drop the mark from the notes.
        QCOMPARE(state.notes.toUtf8(), ReadBytes(QStringLiteral(MIRELK_UPDATE_DEMO_DIR "/version.xml")));
    }
    process.terminate();
    // Checks that the server ends within ten seconds of being asked to; its exit code is not
    // looked at.
    QVERIFY(process.waitForFinished(10000));
}

QTEST_GUILESS_MAIN(UpdateServerTest)
#include "test_update_server.moc"
