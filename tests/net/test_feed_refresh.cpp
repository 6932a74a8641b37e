// Refreshing from the official feeds against a local stand-in: the pages read,
// the draws and amounts taken from them, the merge, and every failure's words.

#include <QTest>

#include <atomic>

#include "core/feed_draw.h"
#include "core/history.h"
#include "feed_fixtures.h"
#include "feed_server.h"
#include "net/feed_refresh.h"
#include "net_test_support.h"

using namespace mirelk;
using namespace mirelk::test;

namespace {
QString U(const char* text) { return QString::fromUtf8(text); }

// `text` with the first `from` replaced by `to` (a fault put into a good record).
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    // An absent `from` gives an empty text, not the untouched one, so a pattern that no longer
    // fits the record cannot pass for a fault put into it.
    if (at == std::string::npos) return {};
    return text.substr(0, at) + to + text.substr(at + from.size());
}

// A feed of the made-up draws first..last of `game`, newest first, `pageSize` a page.
FeedServer::Handler MadeFeed(const GameDescription& game, int first, int last, int pageSize) {
    // `game` is held by reference and has to outlive the server; the tests pass Ssq and Dlt.
    return [&game, first, last, pageSize](const FeedRequest& request) {
        std::vector<std::string> records;
        // With last 10 and 3 a page, page 2 starts at 10 - 1 * 3 = 7 and holds 7, 6, 5. Page 4
        // starts at 1, and `first` stops it after one draw; a page beyond that is empty.
        const int newest = last - (request.page() - 1) * pageSize;
        for (int n = newest; n > newest - pageSize && n >= first; --n)
            records.push_back(game.id == GameId::Dlt ? DltRecord(MadeDltDraw(n)) : SsqRecord(MadeSsqDraw(n)));
        const int count = last - first + 1;
        // Rounded up: 10 draws at 3 a page make (10 + 2) / 3 = 4 pages. Only the Dlt page is given
        // this count, so an Ssq refresh has to tell the end from a short page.
        const int pages = (count + pageSize - 1) / pageSize;
        return FeedReply{200, game.id == GameId::Dlt ? DltPageOf(records, request.page(), pages) : SsqPageOf(records)};
    };
}

// The made-up draws first..last as a history of `game`.
DrawHistory MadeHistory(const GameDescription& game, int first, int last) {
    // With `last` below `first` the loop does not run and the history stays empty, which is how
    // the rows that hold nothing are made.
    DrawHistory history(game);
    for (int n = first; n <= last; ++n) {
        const MadeDraw d = game.id == GameId::Dlt ? MadeDltDraw(n) : MadeSsqDraw(n);
        history.Append(d.issue, Joined(d.front, " ") + "|" + Joined(d.back, " "));
    }
    return history;
}

FeedOptions LocalOptions(const FeedServer& server, int pageSize = 3) {
    FeedOptions options;
    options.feedBase = server.base();
    options.pageSize = pageSize;
    options.pauseMs = 0;
    return options;
}

QList<int> PagesAsked(const FeedServer& server) {
    QList<int> pages;
    for (const FeedRequest& request : server.requests()) pages.append(request.page());
    return pages;
}
}  // namespace

// Qt Test runs a slot once for each row added by the slot of the same name with _data. The tests
// follow the data: ReadFeedPage turns one body into draws, FetchFeedDraws gathers pages until it
// meets the newest held draw, and MergeFeedDraws joins the result with the held history and fills
// the prizes.
class FeedRefreshTest : public QObject {
    Q_OBJECT
private slots:
    void savedAnswersReadWithTheirAmounts();
    void pageThatDoesNotFitNamesTheField_data();
    void pageThatDoesNotFitNamesTheField();
    void pagesBackToTheNewestDrawHeld_data();
    void pagesBackToTheNewestDrawHeld();
    void upToDateHistoryAsksForOnePage();
    void conflictIsShownAndNeverApplied();
    void malformedRecordOnALaterPageFailsTheWholeRefresh();
    void transferFailuresSayWhyAndWhatToDo_data();
    void transferFailuresSayWhyAndWhatToDo();
    void pageLongerThanTheLimitIsRefusedAsSuch();
    void officialHostUnreachableSaysTheFeedMayBeBlockedAbroad();
    void overallDeadlineCoversEveryPage();
    void cancelDuringThePauseStops();
    void feedBaseReplacesOnlySchemeAndHost();
};

// Reads the saved answers directly, with no server. Amounts come out in fen, a hundredth of a
// yuan: a first prize of 6841671 yuan is 684167100.
void FeedRefreshTest::savedAnswersReadWithTheirAmounts() {
    FeedPage page;
    FeedProblem problem;
    QVERIFY(ReadFeedPage(Ssq, SavedSsqPage(), page, problem));
    QCOMPARE(page.draws.size(), std::size_t(2));
    const FeedDraw& ssq = page.draws[0];
    QCOMPARE(ssq.draw.issue, std::string("2022058"));
    QCOMPARE(ImportedNumbersText(ssq.draw, Ssq), std::string("06 13 14 23 31 33|01"));
    QCOMPARE(ssq.draw.date, 20220524u);
    QCOMPARE(ssq.paid.sales, std::optional<Fen>(33692603000));
    QCOMPARE(ssq.paid.levels.size(), std::size_t(6));  // the unused seventh level left out
    QCOMPARE(ssq.paid.levels[0].winners, std::optional<std::int64_t>(10));
    QCOMPARE(ssq.paid.levels[0].amount, std::optional<Fen>(684167100));
    QCOMPARE(page.draws[1].paid.sales, std::optional<Fen>(35910244600));  // commas
    QCOMPARE(page.draws[1].paid.pool, std::optional<Fen>());              // empty: not published

    QVERIFY(ReadFeedPage(Dlt, SavedDltPage(), page, problem));
    QCOMPARE(page.pages, 1);
    QCOMPARE(page.draws.size(), std::size_t(1));
    const FeedDraw& dlt = page.draws[0];
    QCOMPARE(ImportedNumbersText(dlt.draw, Dlt), std::string("02 08 11 16 23|02 07"));
    QCOMPARE(dlt.paid.pool, std::optional<Fen>(98232027884));
    QCOMPARE(dlt.paid.levels.size(), std::size_t(4));
    PaidPrizes prizes;
    prizes.Put(dlt.paid);
    QCOMPARE(prizes.Amount("21102", 1), std::optional<Fen>(752306700));
    // The third argument picks a second amount kept under the same issue and level, beside the
    // plain one.
    QCOMPARE(prizes.Amount("21102", 1, true), std::optional<Fen>(601845300));
    // Four levels are listed, yet the last is level 9: levels go by their own number and not by
    // their place in the list.
    QCOMPARE(prizes.Find("21102")->levels.back().level, 9);
    QCOMPARE(prizes.Find("21102")->levels.back().winners, std::optional<std::int64_t>(15092338));

    // A level nobody won tells no amount; a dash is a figure not published.
    const std::string unwon =
        Replaced(Replaced(DltRecord(MadeDltDraw(4)), "\"stakeCount\":\"1\"", "\"stakeCount\":\"0\""),
                 "\"stakeAmount\":\"10,000,000\"", "\"stakeAmount\":\"0\"");
    const std::string dashed = Replaced(DltRecord(MadeDltDraw(3)), "\"800,000,000.50\"", "\"---\"");
    QVERIFY(ReadFeedPage(Dlt, DltPageOf({unwon, dashed}, 1, 1), page, problem));
    QCOMPARE(page.draws[0].paid.levels.size(), std::size_t(1));
    // Zero winners is a published figure and is kept as 0, while the amount stated as 0 is read as
    // absent; the two must stay distinguishable.
    QCOMPARE(page.draws[0].paid.levels[0].winners, std::optional<std::int64_t>(0));
    QCOMPARE(page.draws[0].paid.levels[0].amount, std::optional<Fen>());
    QCOMPARE(page.draws[1].paid.pool, std::optional<Fen>());
}

void FeedRefreshTest::pageThatDoesNotFitNamesTheField_data() {
    QTest::addColumn<bool>("dlt");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("reason");
    const std::string good = SsqRecord(MadeSsqDraw(5));
    // The fault goes into the second record, behind a good one, so the reason has to name index 1,
    // and the good record must not be handed out alone.
    const auto ssqWith = [&](const char* from, const char* to) { return SsqPageOf({good, Replaced(good, from, to)}); };
    QTest::newRow("html") << false << QByteArray("<html>502 Bad Gateway</html>") << U(kFeedNotJson);
    QTest::newRow("no result") << false << QByteArray(R"({"state":0})") << U("字段“result”不符");
    QTest::newRow("site refuses") << false << QByteArray(R"({"state":1,"message":"访问过于频繁"})")
                                  << U("开奖公告返回错误：访问过于频繁。");
    QTest::newRow("red not a number") << false << ssqWith("\"red\":\"06", "\"red\":\"x6")
                                      << U("字段“result[1].red”不符");
    QTest::newRow("issue not digits") << false << ssqWith("\"code\":\"2022005", "\"code\":\"2022O05")
                                      << U("字段“result[1].code”不符");
    // Renaming the key keeps the JSON well-formed, so the field is missing and the syntax is not
    // at fault.
    QTest::newRow("blue missing") << false << ssqWith("\"blue\":", "\"blau\":") << U("字段“result[1].blue”不符");
    QTest::newRow("amount garbage") << false << ssqWith("\"typemoney\":\"5000000", "\"typemoney\":\"5百万")
                                    << U("字段“result[1].prizegrades[0].typemoney”不符");
    // 36 reads as a number, unlike x6 above, but 双色球 reds end at 33; the reason is then about the
    // rules and names the issue.
    QTest::newRow("red out of range") << false << ssqWith("\"red\":\"06", "\"red\":\"36")
                                      << U("第 2022005 期的号码不合规则（字段“result[1].red”）");
    QTest::newRow("five reds") << false << ssqWith(",16\"", "\"") << U("第 2022005 期的号码不合规则");
    QTest::newRow("record not an object") << false << SsqPageOf({good, "17"}) << U("字段“result[1]”不符");
    QTest::newRow("dlt refuses") << true
                                 << QByteArray(R"({"success":false,"errorCode":"500","errorMessage":"系统繁忙"})")
                                 << U("开奖公告返回错误：系统繁忙。");
    QTest::newRow("dlt no list") << true << QByteArray(R"({"success":true,"value":{}})") << U("字段“value.list”不符");
    // Cuts the last number off, leaving six where a Dlt draw needs five and two.
    const std::string six = Replaced(DltRecord(MadeDltDraw(3)), " 12\"", "\"");
    QTest::newRow("dlt six numbers") << true << DltPageOf({six}, 1, 1) << U("第 22003 期的号码不合规则");
    const std::string level = Replaced(DltRecord(MadeDltDraw(3)), "一等奖", "特别奖");
    QTest::newRow("dlt level unknown") << true << DltPageOf({level}, 1, 1)
                                       << U("字段“value.list[0].prizeLevelList[0].prizeLevel”不符");
}

void FeedRefreshTest::pageThatDoesNotFitNamesTheField() {
    QFETCH(bool, dlt);
    QFETCH(QByteArray, body);
    QFETCH(QString, reason);
    FeedPage page;
    FeedProblem problem;
    QVERIFY(!ReadFeedPage(dlt ? Dlt : Ssq, body, page, problem));
    // Reading is all or nothing: some rows have a good record before the bad one, and that must
    // not stay in the page.
    QVERIFY(page.draws.empty());
    const QString text = FeedProblemText(problem);
    QVERIFY2(text.startsWith(U(kFeedFailed)) && text.contains(reason), qPrintable(text));
}

void FeedRefreshTest::pagesBackToTheNewestDrawHeld_data() {
    QTest::addColumn<bool>("dlt");
    QTest::addColumn<int>("heldLast");
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<int>("added");
    // Draws 1..10 published, 3 a page: pages 10-8, 7-5, 4-2, 1.
    QTest::newRow("held up to 5") << false << 5 << QList<int>{1, 2} << 5;
    // Page 2 ends at 5, right after the held 4, but paging goes on until the held draw itself is
    // seen on page 3, at the cost of one more request.
    QTest::newRow("held up to 4") << false << 4 << QList<int>{1, 2, 3} << 6;
    // No held draw can stop the paging here. Page 4 has one draw where 3 were asked, and that ends
    // it.
    QTest::newRow("empty history, ssq: until a short page") << false << 0 << QList<int>{1, 2, 3, 4} << 10;
    QTest::newRow("empty history, dlt: until the last page") << true << 0 << QList<int>{1, 2, 3, 4} << 10;
    QTest::newRow("dlt held up to 8") << true << 8 << QList<int>{1} << 2;
}

void FeedRefreshTest::pagesBackToTheNewestDrawHeld() {
    QFETCH(bool, dlt);
    QFETCH(int, heldLast);
    QFETCH(QList<int>, pages);
    QFETCH(int, added);
    const GameDescription& game = dlt ? Dlt : Ssq;
    FeedServer server(MadeFeed(game, 1, 10, 3));
    QVERIFY(server.started());
    const DrawHistory held = MadeHistory(game, 1, heldLast);

    HttpTransfer transfer;
    const FeedFetch fetch = FetchFeedDraws(transfer, game, NewestIssue(held), LocalOptions(server));
    QVERIFY2(fetch.ok, qPrintable(fetch.failureText));
    QCOMPARE(PagesAsked(server), pages);
    PaidPrizes prizes;
    const FeedMerge merged = MergeFeedDraws(held, fetch.draws, prizes);
    QCOMPARE(merged.merge.added, added);
    QVERIFY(merged.merge.conflicts.empty());
    // Whatever the overlap between the pages and the held draws, the merge must give draws 1 to 10
    // once each, oldest first, so index 9 is draw 10.
    QCOMPARE(merged.merge.history.Count(), 10);
    QCOMPARE(merged.merge.history.IssueText(9), MadeHistory(game, 10, 10).IssueText(0));
    // Amounts are taken for each draw fetched, not just the added ones: with draws held up to 5,
    // the two pages bring 6 draws, of which 5 are new.
    QCOMPARE(prizes.Count(), static_cast<int>(fetch.draws.size()));

    // Each page asked at the official path and parameters, with the site's headers.
    const FeedRequest& first = server.requests().first();
    QCOMPARE(first.path, dlt ? U("/gateway/lottery/getHistoryPageListV1.qry")
                             : U("/cwl_admin/front/cwlkj/search/kjxx/findDrawNotice"));
    QCOMPARE(first.query.queryItemValue(dlt ? U("gameNo") : U("name")), dlt ? U("85") : U("ssq"));
    QCOMPARE(first.query.queryItemValue(U("pageSize")), U("3"));
    QVERIFY(first.headers.at("user-agent").startsWith("Mozilla/5.0"));
    QVERIFY(first.headers.at("accept").startsWith("application/json"));
    QCOMPARE(first.headers.count("referer"), std::size_t(1));
}

// With 30 a page, page 1 holds draws 40 to 11 and so already meets the newest held draw. 30 draws
// count as the same, not 40, because the merge compares only what was fetched.
void FeedRefreshTest::upToDateHistoryAsksForOnePage() {
    for (const GameDescription* game : {&Ssq, &Dlt}) {
        FeedServer server(MadeFeed(*game, 1, 40, 30));
        const DrawHistory held = MadeHistory(*game, 1, 40);
        HttpTransfer transfer;
        const FeedFetch fetch = FetchFeedDraws(transfer, *game, NewestIssue(held), LocalOptions(server, 30));
        QVERIFY2(fetch.ok, qPrintable(fetch.failureText));
        QCOMPARE(PagesAsked(server), QList<int>{1});
        PaidPrizes prizes;
        const FeedMerge merged = MergeFeedDraws(held, fetch.draws, prizes);
        QCOMPARE(merged.merge.added, 0);
        QCOMPARE(merged.merge.same, 30);
        QVERIFY(!merged.merge.Changes());
    }
}

void FeedRefreshTest::conflictIsShownAndNeverApplied() {
    // The history holds 2022057 with other numbers than the notice.
    DrawHistory held(Ssq);
    held.Append("2022057", "01 02 03 04 05 06|07");
    FeedServer server([](const FeedRequest&) { return FeedReply{200, SavedSsqPage()}; });
    HttpTransfer transfer;
    // The newest held issue, 2022057, is on the first page, so one answer brings both the
    // conflicting draw and the new 2022058.
    const FeedFetch fetch = FetchFeedDraws(transfer, Ssq, NewestIssue(held), LocalOptions(server, 30));
    QVERIFY2(fetch.ok, qPrintable(fetch.failureText));
    PaidPrizes prizes;
    const FeedMerge merged = MergeFeedDraws(held, fetch.draws, prizes);
    QCOMPARE(merged.merge.added, 1);
    QCOMPARE(merged.merge.conflicts.size(), std::size_t(1));
    QCOMPARE(merged.merge.conflicts[0].issue, std::string("2022057"));
    QCOMPARE(merged.merge.conflicts[0].theirs, std::string("01 05 09 16 22 28|12"));
    // The merged history must keep the held numbers; the other ones are reported in the conflict
    // and go no further.
    QCOMPARE(merged.merge.history.NumbersText(0), std::string("01 02 03 04 05 06|07"));
    // The conflicting draw's amounts are not taken either.
    QCOMPARE(prizes.Count(), 1);
    QVERIFY(prizes.Find("2022057") == nullptr);
    QCOMPARE(merged.paidKept, 1);
}

void FeedRefreshTest::malformedRecordOnALaterPageFailsTheWholeRefresh() {
    FeedServer server([](const FeedRequest& request) {
        // Page 1 is good and full, three draws for a page size of 3, so the refresh has to go on
        // to the broken page 2.
        if (request.page() == 1)
            return FeedReply{
                200, SsqPageOf({SsqRecord(MadeSsqDraw(9)), SsqRecord(MadeSsqDraw(8)), SsqRecord(MadeSsqDraw(7))})};
        // Puts an empty array under "red" and moves the old text to another key: still valid JSON,
        // but with the wrong type in the field.
        const std::string broken = Replaced(SsqRecord(MadeSsqDraw(6)), "\"red\":\"", "\"red\":[],\"was\":\"");
        return FeedReply{200, SsqPageOf({broken})};
    });
    HttpTransfer transfer;
    const FeedFetch fetch = FetchFeedDraws(transfer, Ssq, {}, LocalOptions(server));
    QVERIFY(!fetch.ok);
    // The three good draws of page 1 are given up too. Merging them alone would make 9 the newest
    // held draw, and the next refresh would stop there without asking for 6 and older.
    QVERIFY(fetch.draws.empty());
    QVERIFY2(fetch.failureText.contains(U("字段“result[0].red”不符")), qPrintable(fetch.failureText));
    QCOMPARE(PagesAsked(server), (QList<int>{1, 2}));
}

void FeedRefreshTest::transferFailuresSayWhyAndWhatToDo_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("mode");  // FeedReply::Mode, or -1: nothing listens
    QTest::addColumn<QStringList>("says");
    QTest::newRow("refused") << 0 << -1 << QStringList{U("拒绝连接"), U(kFeedRetryLater)};
    QTest::newRow("HTTP 403") << 403 << 0 << QStringList{U("HTTP 403"), U(kFeedTooFast)};
    QTest::newRow("HTTP 500") << 500 << 0 << QStringList{U("HTTP 500"), U(kFeedRetryLater)};
    QTest::newRow("stalled") << 200 << int(FeedReply::Mode::Stall)
                             << QStringList{U("服务器 0.3 秒没有发来数据，已超时。"), U(kFeedRetryLater)};
    QTest::newRow("slow") << 200 << int(FeedReply::Mode::Trickle)
                          << QStringList{U("下载超过 0.6 秒仍未完成，已超时。"), U(kFeedRetryLater)};
}

void FeedRefreshTest::transferFailuresSayWhyAndWhatToDo() {
    QFETCH(int, status);
    QFETCH(int, mode);
    QFETCH(QStringList, says);
    // Only a 200 carries the saved page; with the error statuses the body is an empty object, so
    // the text has to come from the status.
    FeedServer server([&](const FeedRequest&) {
        return FeedReply{status, status == 200 ? SavedSsqPage() : QByteArray("{}"), FeedReply::Mode(mode), 50};
    });
    FeedOptions options = LocalOptions(server);
    if (mode < 0) options.feedBase = QStringLiteral("http://127.0.0.1:%1").arg(ClosedPort());
    HttpTransfer transfer;
    // Short deadlines: the stalled server sends nothing after half the page; the
    // slow one sends a byte every 50 ms, never silent for 0.3 s but never done in 0.6.
    transfer.setDeadlines({.overallMs = mode == int(FeedReply::Mode::Trickle) ? 600 : 60000, .idleMs = 300});
    const FeedFetch fetch = FetchFeedDraws(transfer, Ssq, {}, options);
    QVERIFY(!fetch.ok);
    QVERIFY(fetch.draws.empty());
    QVERIFY2(fetch.failureText.startsWith(U(kFeedFailed)), qPrintable(fetch.failureText));
    for (const QString& part : says) QVERIFY2(fetch.failureText.contains(part), qPrintable(fetch.failureText));
    QVERIFY(!fetch.failureText.contains(U(kFeedMaybeAbroad)));  // a mirror is no host abroad
}

void FeedRefreshTest::pageLongerThanTheLimitIsRefusedAsSuch() {
    FeedServer server([](const FeedRequest&) { return FeedReply{200, SavedSsqPage()}; });
    FeedOptions options = LocalOptions(server);
    options.maxPageBytes = 512;  // the saved page is longer
    HttpTransfer transfer;
    const FeedFetch fetch = FetchFeedDraws(transfer, Ssq, {}, options);
    QVERIFY(!fetch.ok);
    QVERIFY2(fetch.failureText.contains(U("文件超过 512 字节 的上限")), qPrintable(fetch.failureText));
    // The limit is inclusive. The same transfer is used again, so the refusal before must leave
    // nothing behind that spoils the next fetch.
    options.maxPageBytes = SavedSsqPage().size();  // exactly as long: read
    QVERIFY(FetchFeedDraws(transfer, Ssq, {}, options).ok);
}

void FeedRefreshTest::officialHostUnreachableSaysTheFeedMayBeBlockedAbroad() {
    // Said of the official hosts only, when their name does not resolve or they stay silent.
    const DownloadFailure failures[] = {DownloadFailure::HostNotFound, DownloadFailure::IdleDeadline,
                                        DownloadFailure::OverallDeadline};
    for (DownloadFailure failure : failures) {
        DownloadError error;
        error.failure = failure;
        error.detail = QStringLiteral("www.cwl.gov.cn");
        error.milliseconds = 30000;
        // The second argument tells whether the official host was asked; with the same error and
        // false, the hint about hosts abroad must be absent.
        QVERIFY(FeedTransferFailureText(error, true).endsWith(U(kFeedMaybeAbroad)));
        QVERIFY(!FeedTransferFailureText(error, false).contains(U(kFeedMaybeAbroad)));
    }
    DownloadError notFound;
    notFound.failure = DownloadFailure::HostNotFound;
    notFound.detail = QStringLiteral("www.cwl.gov.cn");
    QCOMPARE(FeedTransferFailureText(notFound, true),
             U(kFeedFailed) + U("找不到服务器“www.cwl.gov.cn”。") + U(kFeedMaybeAbroad));
    DownloadError noNetwork;
    noNetwork.failure = DownloadFailure::NoNetwork;
    QCOMPARE(FeedTransferFailureText(noNetwork, true), U(kFeedFailed) + U("没有网络连接。") + U(kFeedCheckNetwork));
}

// The overall deadline counts for the refresh as a whole, pauses included, and not afresh for each
// page: with 60 s in all, a pause of 120 s leaves no time for page 2.
void FeedRefreshTest::overallDeadlineCoversEveryPage() {
    // The pause before page 2 would pass the deadline of the whole refresh.
    FeedServer server(MadeFeed(Ssq, 1, 10, 3));
    FeedOptions options = LocalOptions(server);
    options.pauseMs = 120000;
    HttpTransfer transfer;
    transfer.setDeadlines({.overallMs = 60000, .idleMs = 30000});
    const FeedFetch fetch = FetchFeedDraws(transfer, Ssq, {}, options);
    QVERIFY(!fetch.ok);
    QCOMPARE(PagesAsked(server), QList<int>{1});
    QVERIFY2(fetch.failureText.contains(U("下载超过 1 分钟仍未完成")), qPrintable(fetch.failureText));
    QCOMPARE(transfer.deadlines().overallMs, 60000);  // the transfer's own deadlines are back
}

void FeedRefreshTest::cancelDuringThePauseStops() {
    FeedServer server(MadeFeed(Ssq, 1, 10, 3));
    FeedOptions options = LocalOptions(server);
    // A pause that did not look at the flag would hold the test far past ctest's timeout.
    options.pauseMs = 10 * 60 * 1000;
    // Declared before the transfer that watches it by pointer, so it is destroyed after it.
    std::atomic<bool> cancel{false};
    HttpTransfer transfer;
    // One hour is longer than the ten-minute pause, so the deadline cannot end the refresh during
    // it and only the flag can.
    transfer.setDeadlines({.overallMs = 60 * 60 * 1000, .idleMs = 30000});
    transfer.watchCancelFlag(&cancel);
    // Cancelled as soon as the first page has been answered.
    QObject::connect(&transfer, &HttpTransfer::progress, &transfer, [&] { cancel = true; });
    const FeedFetch fetch = FetchFeedDraws(transfer, Ssq, {}, options);
    QVERIFY(!fetch.ok);
    QVERIFY(fetch.cancelled);
    QCOMPARE(fetch.failureText, U(kFeedCancelled));
    QCOMPARE(PagesAsked(server), QList<int>{1});
}

// A base is a scheme and host with an optional port. Path and query stay those of the official
// feed, and a slash at the end of the base is dropped so that none is doubled.
void FeedRefreshTest::feedBaseReplacesOnlySchemeAndHost() {
    QCOMPARE(
        FeedPageAddress(Ssq, QStringLiteral("http://127.0.0.1:18080"), 2, 30),
        U("http://127.0.0.1:18080/cwl_admin/front/cwlkj/search/kjxx/findDrawNotice"
          "?name=ssq&issueCount=&issueStart=&issueEnd=&dayStart=&dayEnd=&pageNo=2&pageSize=30&week=&systemType=PC"));
    QCOMPARE(FeedPageAddress(Dlt, QStringLiteral("https://mirror.example/"), 1, 30),
             U("https://mirror.example/gateway/lottery/getHistoryPageListV1.qry"
               "?gameNo=85&provinceId=0&pageSize=30&isVerify=1&pageNo=1"));
    QVERIFY(OfficialFeedAddress(Ssq).startsWith(U("https://www.cwl.gov.cn/")));
    QVERIFY(OfficialFeedAddress(Dlt).startsWith(U("https://webapi.sporttery.cn/")));
    // Refused with an empty address: a scheme other than http or https, a base with a path, no
    // scheme, and no host.
    for (const char* bad : {"ftp://mirror.example", "http://mirror.example/feeds", "mirror.example", "http://"})
        QVERIFY2(FeedPageAddress(Ssq, QString::fromUtf8(bad), 1, 30).isEmpty(), bad);
}

// This main creates a QCoreApplication, which gives the transfers an event loop without needing a
// display.
QTEST_GUILESS_MAIN(FeedRefreshTest)
#include "test_feed_refresh.moc"
