// mirelk-cli history refresh, run in-process against a local stand-in for the
// feeds and for a history file's address.

#include <QTemporaryDir>
#include <QTest>

#include "cli/command.h"
#include "cli_run.h"
#include "feed_fixtures.h"
#include "feed_server.h"
#include "net_test_support.h"

using namespace mirelk;
using namespace mirelk::test;

namespace {
// 双色球 2022058 and 2022057 (the saved page) on every page asked.
FeedServer::Handler SavedPage() {
    // The request is ignored, so asking for a second page would bring the same two draws again;
    // two of the tests count the requests to notice that.
    return [](const FeedRequest&) { return FeedReply{200, SavedSsqPage()}; };
}
}  // namespace

// A slot that needs a server or a folder makes its own. The exit status tells the outcomes apart:
// 0 for a finished refresh, even one with conflicts, 1 for a failed one, 2 for refused options.
class CliHistoryRefreshTest : public QObject {
    Q_OBJECT
private slots:
    void officialFeedAddsTheNewDrawsAndTheirPrizes();
    void conflictIsReportedAndTheHistoryKeepsItsNumbers();
    void historyFileAtAnAddressMergesToo();
    void feedAddressSettingOfTheDataFolderStandsInForTheOption();
    void failureWritesNothingAndSaysWhy();
    void optionsThatDoNotGoTogetherAreRefused();
};

void CliHistoryRefreshTest::officialFeedAddsTheNewDrawsAndTheirPrizes() {
    FeedServer server(SavedPage());
    QTemporaryDir dir;
    const QString his = dir.filePath(QStringLiteral("his.xml"));
    QVERIFY(WriteBytes(his, "2022056:01 02 03 04 05 06|07\r\n"));

    CliRun run = Cli({"history", "refresh", "--game", "ssq", "--into", his.toStdString(), "--feed-address",
                      server.base().toStdString()});
    QCOMPARE(run.status, 0);
    // Standard output carries the added draws alone, oldest first with bare newlines, though the
    // page lists the newest first. The summary goes to standard error, and the file keeps its CRLF
    // line ends.
    QCOMPARE(run.out, std::string("2022057:01 05 09 16 22 28|12\n2022058:06 13 14 23 31 33|01\n"));
    QVERIFY2(Has(run.err, "新增2期，相同0期，冲突0期"), run.err.c_str());
    QCOMPARE(ReadBytes(his), QByteArray("2022056:01 02 03 04 05 06|07\r\n2022057:01 05 09 16 22 28|12\r\n"
                                        "2022058:06 13 14 23 31 33|01\r\n"));
    // The amounts land beside the history, in a file named after the game. They are in yuan here:
    // 336926030 is the sales figure that the feed reader holds as 33692603000 fen. The pool of
    // 2022057 is not published, which leaves its column empty.
    const QByteArray prizes = ReadBytes(dir.filePath(QStringLiteral("ssq-prizes.csv")));
    QVERIFY(prizes.contains("2022058,336926030,2046143432,1,0,10,6841671\r\n"));
    QVERIFY(prizes.contains("2022057,359102446,,1,0,4,8000000\r\n"));
    QCOMPARE(server.requests().size(), 1);

    // Up to date: one page asked, the history not rewritten.
    const QByteArray before = ReadBytes(his);
    // Without --game the refresh is still one of 双色球. The newest draw is now held, so the request
    // count goes from 1 to 2 and nothing is printed as added.
    run = Cli({"history", "refresh", "--into", his.toStdString(), "--feed-address", server.base().toStdString()});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, std::string());
    QVERIFY2(Has(run.err, "历史数据已是最新"), run.err.c_str());
    QCOMPARE(server.requests().size(), 2);
    QCOMPARE(ReadBytes(his), before);
}

void CliHistoryRefreshTest::conflictIsReportedAndTheHistoryKeepsItsNumbers() {
    FeedServer server(SavedPage());
    QTemporaryDir dir;
    const QString his = dir.filePath(QStringLiteral("his.xml"));
    QVERIFY(WriteBytes(his, "2022057:01 02 03 04 05 06|07\r\n"));
    const CliRun run =
        Cli({"history", "refresh", "--into", his.toStdString(), "--feed-address", server.base().toStdString()});
    QCOMPARE(run.status, 0);
    QVERIFY2(Has(run.err, "冲突：期号2022057原为 01 02 03 04 05 06|07，下载的为 01 05 09 16 22 28|12，保留原号码"),
             run.err.c_str());
    QVERIFY2(Has(run.err, "新增1期，相同0期，冲突1期"), run.err.c_str());
    QCOMPARE(ReadBytes(his), QByteArray("2022057:01 02 03 04 05 06|07\r\n2022058:06 13 14 23 31 33|01\r\n"));
    // The amounts published for 2022057 belong to the numbers that were not taken, so they must
    // not be stored for the held draw either.
    QVERIFY(!ReadBytes(dir.filePath(QStringLiteral("ssq-prizes.csv"))).contains("2022057"));
}

void CliHistoryRefreshTest::historyFileAtAnAddressMergesToo() {
    FeedServer server([](const FeedRequest&) {
        return FeedReply{200, "07001:22 24 29 31 35|04 11\r\n07002:05 08 18 23 25|02 10\r\n"};
    });
    QTemporaryDir dir;
    const QString his = dir.filePath(QStringLiteral("dlt.xml"));
    QVERIFY(WriteBytes(his, "07001:22 24 29 31 35|04 11\r\n"));
    const CliRun run = Cli({"history", "refresh", "--game", "dlt", "--into", his.toStdString(), "--source", "address",
                            "--address", (server.base() + QStringLiteral("/dlt.xml")).toStdString()});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, std::string("07002:05 08 18 23 25|02 10\n"));
    QVERIFY2(Has(run.err, "新增1期，相同1期，冲突0期"), run.err.c_str());
    QCOMPARE(server.requests().first().path, QStringLiteral("/dlt.xml"));
    // A history file holds issues and numbers without amounts, so this source leaves no prize
    // file.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("dlt-prizes.csv"))));
}

void CliHistoryRefreshTest::feedAddressSettingOfTheDataFolderStandsInForTheOption() {
    FeedServer server(SavedPage());
    // The window's data folder of the test's own profile.
    const QString folder = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Velto/Mirelk");
    // Stops the slot before anything is written: with the variable unset, the path above would
    // start at the root of the file system.
    QVERIFY(!qgetenv("XDG_DATA_HOME").isEmpty());
    QVERIFY(WriteBytes(folder + QStringLiteral("/sysData"),
                       "[HistorySource]\r\nFeedAddress=" + server.base().toUtf8() + "\r\n"));
    QTemporaryDir dir;
    const QString his = dir.filePath(QStringLiteral("his.xml"));
    // No --feed-address is given, so the one request that reaches the local server shows that the
    // setting was read.
    const CliRun run = Cli({"history", "refresh", "--into", his.toStdString()});
    QCOMPARE(run.status, 0);
    QCOMPARE(server.requests().size(), 1);
    QVERIFY2(Has(run.err, "新增2期"), run.err.c_str());
    // The server ends with this slot, so a setting left behind would send a later run without
    // --feed-address to an address that no longer answers.
    QFile::remove(folder + QStringLiteral("/sysData"));
}

void CliHistoryRefreshTest::failureWritesNothingAndSaysWhy() {
    QTemporaryDir dir;
    const QString his = dir.filePath(QStringLiteral("his.xml"));
    QVERIFY(WriteBytes(his, "2022056:01 02 03 04 05 06|07\r\n"));
    const std::string closed = QStringLiteral("http://127.0.0.1:%1").arg(ClosedPort()).toStdString();
    CliRun run = Cli({"history", "refresh", "--into", his.toStdString(), "--feed-address", closed});
    QCOMPARE(run.status, 1);
    QVERIFY2(Has(run.err, "拒绝连接") && Has(run.err, "什么也没有写入"), run.err.c_str());

    // Status 200 with a page of markup: the transfer itself succeeds, so the refusal has to come
    // from reading the body, once as a feed and once as a history file.
    FeedServer html([](const FeedRequest&) { return FeedReply{200, "<html>维护中</html>"}; });
    run = Cli({"history", "refresh", "--into", his.toStdString(), "--feed-address", html.base().toStdString()});
    QCOMPARE(run.status, 1);
    QVERIFY2(Has(run.err, "不是 JSON"), run.err.c_str());
    run = Cli({"history", "refresh", "--into", his.toStdString(), "--source", "address", "--address",
               html.base().toStdString() + "/his.xml"});
    QCOMPARE(run.status, 1);
    QVERIFY2(Has(run.err, "下载的文件不是双色球的开奖数据"), run.err.c_str());

    // Checked once after all three failed runs. The listing below includes hidden entries, so
    // neither a temporary download nor a prize file may remain.
    QCOMPARE(ReadBytes(his), QByteArray("2022056:01 02 03 04 05 06|07\r\n"));
    QCOMPARE(EntryNames(dir.path()), QStringList{QStringLiteral("his.xml")});
}

// Refused in turn: no --into, an unknown source, the address source without an address, an address
// without that source, and a pause that is no number.
void CliHistoryRefreshTest::optionsThatDoNotGoTogetherAreRefused() {
    const std::vector<std::vector<std::string>> refused = {
        {"history", "refresh"},
        {"history", "refresh", "--into", "h.xml", "--source", "mirror"},
        {"history", "refresh", "--into", "h.xml", "--source", "address"},
        {"history", "refresh", "--into", "h.xml", "--address", "http://127.0.0.1:1/his.xml"},
        {"history", "refresh", "--into", "h.xml", "--page-pause", "soon"},
    };
    for (const auto& argv : refused) QCOMPARE(Cli(argv).status, 2);
}

QTEST_GUILESS_MAIN(CliHistoryRefreshTest)
#include "test_cli_history_refresh.moc"
