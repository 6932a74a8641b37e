// Each game's own history files: the edits not yet saved when the session
// ends, kept in the game's own unsaved file whichever game is in play and both
// offered back at the next start; and the texts that name the history file
// naming the game's.

#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include "core/history.h"
#include "modal_answerer.h"
#include "page_test.h"
#include "ui/history/history_page.h"
#include "ui/shell/main_window.h"
#include "ui/shell/page_stack.h"
#include "ui/state/history_files.h"

using namespace mirelk;

namespace {
// A "dlt.xml" body of `count` draws, issues 10001 upwards.
QByteArray DltHistoryText(int count) {
    QByteArray text;
    for (int d = 0; d < count; ++d)
        text += QStringLiteral("%1:01 02 03 04 %2|%3 12\r\n")
                    .arg(10001 + d)
                    .arg(d % 30 + 5, 2, 10, QLatin1Char('0'))
                    .arg(d % 11 + 1, 2, 10, QLatin1Char('0'))
                    .toUtf8();
    return text;
}
}  // namespace

class GameHistoryFilesTest : public test::PageTest {
    Q_OBJECT
private:
    void StartBoth() {
        NewDataFolder(test::HistoryText(5));
        test::WriteFile(DataFile("dlt.xml"), DltHistoryText(5));
        Start<HistoryPage>();
    }
    // Edits of both games, 大乐透 left in play, and the session ends.
    void EditBothAndEndTheSession() {
        Shared().RemoveDraw(0);
        View()->SwitchGame(Dlt);
        Shared().AppendDraw("10006", "01 02 03 04 05|06 07");
        frame_->KeepUnsavedEditsForSessionEnd();
        frame_.reset();  // no question at a session end
    }

private slots:
    void initTestCase() { IsolateProfile(); }
    void cleanup() { Stop(); }

    void aSessionEndKeepsEachGamesEditsInItsOwnFile() {
        StartBoth();
        const QByteArray ssq = test::ReadFile(DataFile("his.xml"));
        const QByteArray dlt = test::ReadFile(DataFile("dlt.xml"));
        EditBothAndEndTheSession();
        QCOMPARE(test::ReadFile(DataFile("his.xml.unsaved")), ssq.mid(ssq.indexOf('\n') + 1));
        QCOMPARE(test::ReadFile(DataFile("dlt.xml.unsaved")), dlt + "10006:01 02 03 04 05|06 07\r\n");
        // The history files stay as they were.
        QCOMPARE(test::ReadFile(DataFile("his.xml")), ssq);
        QCOMPARE(test::ReadFile(DataFile("dlt.xml")), dlt);

        // A session end with only 大乐透 edited leaves 双色球's kept file alone.
        QVERIFY(QFile::remove(DataFile("his.xml.unsaved")));
        {
            test::MessageBoxAnswerer no(QMessageBox::No);
            Start<HistoryPage>();
        }
        QCOMPARE(&Shared().Game(), &Dlt);
        Shared().AppendDraw("10007", "01 02 03 04 06|06 07");
        frame_->KeepUnsavedEditsForSessionEnd();
        QVERIFY(!QFileInfo::exists(DataFile("his.xml.unsaved")));
        QVERIFY(test::ReadFile(DataFile("dlt.xml.unsaved")).endsWith("10007:01 02 03 04 06|06 07\r\n"));
    }

    // At start both games' kept edits are offered, the game in play's first,
    // each question naming its game and files; restored, each game holds its
    // edits as edits not yet saved, and the game in play is the one left.
    void bothGamesEditsAreOfferedBackAtStart() {
        StartBoth();
        EditBothAndEndTheSession();
        {
            test::MessageBoxAnswerer yes(QMessageBox::Yes);
            frame_ = test::StartProgram(data_->path());  // the status line as start-up left it
            QCOMPARE(yes.texts.size(), 2);
            QVERIFY2(yes.texts[0].startsWith(
                         QStringLiteral("上次退出时尚未保存的大乐透开奖数据保留在“dlt.xml.unsaved”中：共 6 "
                                        "期，最新一期 10006")),
                     qPrintable(yes.texts[0]));
            QVERIFY2(yes.texts[0].contains(QStringLiteral("才会写入“dlt.xml”")), qPrintable(yes.texts[0]));
            QVERIFY2(yes.texts[1].startsWith(
                         QStringLiteral("上次退出时尚未保存的双色球开奖数据保留在“his.xml.unsaved”中：共 4 "
                                        "期")),
                     qPrintable(yes.texts[1]));
        }
        QCOMPARE(&Shared().Game(), &Dlt);
        QCOMPARE(Shared().History().Count(), 6);
        QVERIFY(Shared().HistoryModified());
        QCOMPARE(Shared().HistoryOf(GameId::Ssq).Count(), 4);
        QVERIFY(!Shared().HistoryUndoOf(GameId::Ssq).isClean());
        QVERIFY2(Status().contains(QStringLiteral("已恢复“dlt.xml.unsaved”中的开奖数据 6 期，尚未保存。")) &&
                     Status().contains(QStringLiteral("已恢复“his.xml.unsaved”中的开奖数据 4 期，尚未保存。")),
                 qPrintable(Status()));

        // Each game's save writes its file and removes its kept file alone.
        QVERIFY(Shared().Files().Save(frame_.get()));
        QVERIFY(!QFileInfo::exists(DataFile("dlt.xml.unsaved")));
        QVERIFY(QFileInfo::exists(DataFile("his.xml.unsaved")));
        View()->SwitchGame(Ssq);
        QCOMPARE(Shared().History().Count(), 4);  // still the restored edits
        QVERIFY(Shared().Files().Save(frame_.get()));
        QVERIFY(!QFileInfo::exists(DataFile("his.xml.unsaved")));
        frame_.reset();

        // Nothing kept any more: no question at the next start.
        test::MessageBoxAnswerer none;
        Start<HistoryPage>();
        QVERIFY(none.texts.isEmpty());
    }

    // Declined, neither store changes and the kept files stay for later.
    void declinedOffersChangeNothing() {
        StartBoth();
        EditBothAndEndTheSession();
        test::MessageBoxAnswerer no(QMessageBox::No);
        Start<HistoryPage>();
        QCOMPARE(no.texts.size(), 2);
        QCOMPARE(&Shared().Game(), &Dlt);
        QCOMPARE(Shared().History().Count(), 5);
        QVERIFY(!Shared().HistoryModified());
        QCOMPARE(Shared().HistoryOf(GameId::Ssq).Count(), 5);
        QVERIFY(Shared().HistoryUndoOf(GameId::Ssq).isClean());
        QVERIFY(QFileInfo::exists(DataFile("his.xml.unsaved")));
        QVERIFY(QFileInfo::exists(DataFile("dlt.xml.unsaved")));
    }

    // A 大乐透 file read up to a malformed line: the load's message, 保存's
    // question and its backup name "dlt.xml".
    void historyTextsNameTheGamesFile() {
        NewDataFolder(test::HistoryText(5));
        test::WriteFile(DataFile("dlt.xml"), DltHistoryText(2) + "10003:01 02\r\n" + DltHistoryText(1));
        Start<HistoryPage>();
        {
            test::MessageBoxAnswerer ok;
            View()->SwitchGame(Dlt);
            QCOMPARE(ok.texts.size(), 1);
            QVERIFY2(ok.texts[0].endsWith(QStringLiteral("（“dlt.xml”第3行，此行及其后的内容没有载入）")),
                     qPrintable(ok.texts[0]));
        }
        test::MessageBoxAnswerer no(QMessageBox::No);
        QVERIFY(!Shared().Files().Save(frame_.get()));
        QCOMPARE(no.texts.size(), 1);
        QVERIFY2(no.texts[0].startsWith(QStringLiteral("上次载入的“dlt.xml”在第3行格式错误")) &&
                     no.texts[0].contains(QStringLiteral("只剩这2期")) &&
                     no.texts[0].contains(QStringLiteral("另存为“dlt.xml.bak”")),
                 qPrintable(no.texts[0]));
    }
};

QTEST_MAIN(GameHistoryFilesTest)
#include "test_game_history_files.moc"
