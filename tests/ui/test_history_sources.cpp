// Each game's history source in the window: chosen on the settings page, and
// "下载最新开奖结果" from the official feed (here a local stand-in) merging the
// new draws as one edit that only 保存 writes.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

#include "file_chooser_answer.h"
#include "modal_answerer.h"
#include "net/feed_fixtures.h"
#include "net/feed_server.h"
#include "net/net_test_support.h"
#include "page_test.h"
#include "settings/history_sources.h"
#include "ui/common/fs_path.h"
#include "ui/history/history_page.h"
#include "ui/settings/settings_page.h"

namespace mirelk {

namespace {
// One draw, issue 2022056, just before the two (2022057 and 2022058) that the saved feed page
// adds, so a merge finds neither a duplicate nor a conflict. The CRLF matters because the file is
// later compared with these bytes exactly.
const QByteArray kHeld = "2022056:01 02 03 04 05 06|07\r\n";
}

// Drives the real pages against a temporary data folder and local servers. A test prepares the
// folder and the stored sources, starts a page, clicks through it, then checks four places: the
// status line, the shared history, the files on disk and the requests the server recorded.
class HistorySourcesTest : public test::PageTest {
    Q_OBJECT

    // The history page on `history`, the official feed of 双色球 asked at `feed`.
    void StartOnFeed(const QByteArray& history, const test::FeedServer& feed) {
        NewDataFolder(history);
        HistorySources sources;
        // Only the address is set; the game keeps its default source, the official feed.
        sources.feedAddress = feed.base().toStdString();
        QVERIFY(SaveHistorySources(ToFsPath(data_->path()), sources));
        Start<HistoryPage>();
    }
    void Download() { Click("downloadButton"); }

private slots:
    void initTestCase() { IsolateProfile(); }
    // Runs after a failed test too, so no page is carried into the next one.
    void cleanup() { Stop(); }

    void settingsPageChoosesEachGamesSourceAndWritesItAtOnce() {
        NewDataFolder(kHeld);
        Start<SettingsPage>();
        auto* ssq = Child<QComboBox>("ssqSourceCombo");
        auto* dlt = Child<QComboBox>("dltSourceCombo");
        QCOMPARE(ssq->currentText(), QStringLiteral("官方开奖公告"));  // a fresh install
        QCOMPARE(dlt->currentText(), QStringLiteral("官方开奖公告"));
        QCOMPARE(ssq->count(), 3);

        ssq->setCurrentIndex(1);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test emits
        // it itself.
        emit ssq->activated(1);
        QCOMPARE(Status(), QStringLiteral("开奖数据来源已保存。"));
        HistorySources stored = LoadHistorySources(ToFsPath(data_->path()));
        QCOMPARE(stored.For(GameId::Ssq), HistorySourceKind::Address);
        QCOMPARE(stored.For(GameId::Dlt), HistorySourceKind::Official);

        auto* feed = Child<QLineEdit>("feedAddressEdit");
        feed->setText(QStringLiteral("http://mirror.example/feeds"));
        // setText clears the modified flag; setting it again makes the text look typed.
        feed->setModified(true);
        emit feed->editingFinished();
        QVERIFY2(Status().contains(QStringLiteral("开奖公告地址“http://mirror.example/feeds”无效")),
                 qPrintable(Status()));
        // The refused address leaves the stored one empty.
        QCOMPARE(LoadHistorySources(ToFsPath(data_->path())).feedAddress, std::string());

        // The spaces around the address must be gone from the stored value, and plain http is
        // accepted for this loopback address.
        feed->setText(QStringLiteral(" http://127.0.0.1:18080 "));
        feed->setModified(true);
        emit feed->editingFinished();
        stored = LoadHistorySources(ToFsPath(data_->path()));
        QCOMPARE(stored.feedAddress, std::string("http://127.0.0.1:18080"));
        QCOMPARE(stored.For(GameId::Ssq), HistorySourceKind::Address);
    }

    void feedRefreshIsOneEditWrittenOnlyBySave() {
        test::FeedServer feed([](const test::FeedRequest&) { return test::FeedReply{200, test::SavedSsqPage()}; });
        StartOnFeed(kHeld, feed);
        {
            test::MessageBoxAnswerer none;
            Download();
            QVERIFY(none.texts.isEmpty());
        }
        QCOMPARE(Status(), QStringLiteral("从开奖公告新增 2 期（相同 0 期，冲突 0 期），保存后写入开奖数据文件。"));
        QCOMPARE(Shared().History().Count(), 3);
        QCOMPARE(Shared().History().IssueText(2), std::string("2022058"));
        QCOMPARE(test::ReadBytes(DataFile("his.xml")), kHeld);  // not written yet
        // Unlike the history file, the prize file is written by the download itself, before any
        // save.
        QVERIFY(test::ReadBytes(DataFile("ssq-prizes.csv")).contains("2022058,336926030,2046143432,1,0,10,6841671"));
        QCOMPARE(feed.requests().size(), 1);

        QCOMPARE(Shared().HistoryUndo().count(), 1);
        QCOMPARE(Shared().HistoryUndo().undoText(), QStringLiteral("从开奖公告更新"));
        // One undo takes both new draws away (3 to 1); the redo puts them back so that the save
        // below writes all three.
        Shared().HistoryUndo().undo();
        QCOMPARE(Shared().History().Count(), 1);
        Shared().HistoryUndo().redo();
        QCOMPARE(Shared().History().Count(), 3);

        Click("saveButton");
        QVERIFY(test::ReadBytes(DataFile("his.xml")).endsWith("2022058:06 13 14 23 31 33|01\r\n"));

        // Up to date now: one page asked, nothing changes.
        Download();
        QCOMPARE(Status(), QStringLiteral("开奖数据已是最新：开奖公告没有新的开奖（相同 2 期，冲突 0 期）。"));
        // A refresh that finds nothing new pushes no empty step onto the undo stack.
        QCOMPARE(Shared().HistoryUndo().count(), 1);
        QCOMPARE(feed.requests().size(), 2);
    }

    void conflictIsListedAndNeverApplied() {
        test::FeedServer feed([](const test::FeedRequest&) { return test::FeedReply{200, test::SavedSsqPage()}; });
        // The same issue as a draw on the feed page but with other numbers: 2022057 conflicts and
        // only 2022058 is new, which makes two draws in the end.
        StartOnFeed("2022057:01 02 03 04 05 06|07\r\n", feed);
        test::MessageBoxAnswerer ok;
        Download();
        QCOMPARE(ok.texts.size(), 1);
        QVERIFY2(
            ok.texts[0].contains(QStringLiteral("第 2022057 期：现有 01 02 03 04 05 06|07，公告 01 05 09 16 22 28|12")),
            qPrintable(ok.texts[0]));
        QCOMPARE(Status(), QStringLiteral("从开奖公告新增 1 期（相同 0 期，冲突 1 期），保存后写入开奖数据文件。"));
        QCOMPARE(Shared().History().NumbersText(0), std::string("01 02 03 04 05 06|07"));
        QCOMPARE(Shared().History().Count(), 2);
    }

    // The other two sources: the history file at the address (as before), and a
    // file on disk through the import's file chooser.
    void otherSourcesRunTheirOwnFlows() {
        test::FeedServer feed([](const test::FeedRequest&) { return test::FeedReply{200, test::SavedSsqPage()}; });
        test::ServedFolder served;
        QVERIFY(
            served.put(QStringLiteral("his.xml"), "2022001:01 02 03 04 05 06|07\r\n2022002:02 03 04 05 06 07|08\r\n"));
        NewDataFolder(kHeld);
        HistorySources sources;
        sources.Set(GameId::Ssq, HistorySourceKind::Address);
        // The feed address is set although this source does not use it, so a request sent there by
        // mistake would be recorded.
        sources.feedAddress = feed.base().toStdString();
        QVERIFY(SaveHistorySources(ToFsPath(data_->path()), sources));
        Start<HistoryPage>();
        Shared().SetHistoryAddress(served.address(QStringLiteral("his.xml")));
        Download();
        QCOMPARE(Status(), QStringLiteral("下载成功。"));
        // The downloaded file replaces the history: merging its two draws with the held one would
        // give 3.
        QCOMPARE(Shared().History().Count(), 2);
        QVERIFY(feed.requests().isEmpty());

        // The page is not restarted, so the next click must pick up the newly stored source.
        sources.Set(GameId::Ssq, HistorySourceKind::File);
        QVERIFY(SaveHistorySources(ToFsPath(data_->path()), sources));
        test::FileChooserAnswerer cancel;
        Download();
        QCOMPARE(cancel.asked.size(), 1);
        QCOMPARE(cancel.asked[0].mode, FileChoice::Mode::Open);
        QVERIFY(feed.requests().isEmpty());
    }

    void failureSaysWhyAndChangesNothing() {
        test::FeedServer feed([](const test::FeedRequest&) { return test::FeedReply{500, "{}"}; });
        StartOnFeed(kHeld, feed);
        Download();
        QVERIFY2(Status().startsWith(QStringLiteral("从开奖公告获取开奖数据失败。服务器返回错误（HTTP 500）。")),
                 qPrintable(Status()));
        QCOMPARE(Shared().History().Count(), 1);
        QCOMPARE(Shared().HistoryUndo().count(), 0);
        // A successful refresh writes this file at once, so its absence shows that the failure
        // stopped before any write.
        QVERIFY(!QFile::exists(DataFile("ssq-prizes.csv")));
    }
};

}  // namespace mirelk

QTEST_MAIN(mirelk::HistorySourcesTest)
#include "test_history_sources.moc"
