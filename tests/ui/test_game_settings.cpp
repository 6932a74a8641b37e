// The settings page in both games: each game's own history address,
// separators and source of draws, edited in its game alone and kept across a
// restart; 大乐透's download from its own address; the page laid out whole in
// both games.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <set>

#include "core/history.h"
#include "net/net_test_support.h"
#include "page_test.h"
#include "result_list_checks.h"
#include "settings/app_settings.h"
#include "settings/history_sources.h"
#include "ui/common/fs_path.h"
#include "ui/history/history_page.h"
#include "ui/settings/settings_page.h"
#include "ui/shell/main_window.h"
#include "ui/shell/page_stack.h"

using namespace mirelk;

namespace {
// A "dlt.xml" body of `count` draws, issues 10001 upwards.
QByteArray DltHistoryText(int count) {
    QByteArray text;
    for (int d = 0; d < count; ++d) {
        std::set<int> fronts;
        for (int k = 0; fronts.size() < 5; ++k) fronts.insert((d * 7 + k * 11 + d % 5) % 35 + 1);
        QStringList parts;
        for (int f : fronts) parts << QStringLiteral("%1").arg(f, 2, 10, QLatin1Char('0'));
        text += QStringLiteral("%1:%2|%3 %4\r\n")
                    .arg(10001 + d)
                    .arg(parts.join(QLatin1Char(' ')))
                    .arg(d % 11 + 1, 2, 10, QLatin1Char('0'))
                    .arg(12, 2, 10, QLatin1Char('0'))
                    .toUtf8();
    }
    return text;
}

// Every visible text of `page`'s labels and buttons fits its control.
void EveryTextFits(QWidget* page) {
    for (auto* label : page->findChildren<QLabel*>())
        if (label->isVisibleTo(page) && !label->wordWrap())
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
    for (auto* button : page->findChildren<QPushButton*>())
        if (button->isVisibleTo(page))
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(),
                     qPrintable(button->text()));
    for (auto* group : page->findChildren<QGroupBox*>())
        if (group->isVisibleTo(page))
            QVERIFY2(group->fontMetrics().horizontalAdvance(group->title()) < group->width(),
                     qPrintable(group->title()));
}

// No control covers another, in every group and in the page's content.
void NothingCovered(QWidget* page) {
    for (auto* group : page->findChildren<QGroupBox*>()) test::NoControlCoversAnother(group);
    test::NoControlCoversAnother(page->findChild<QWidget*>(QStringLiteral("settingsContent")));
}
}  // namespace

class GameSettingsTest : public test::PageTest {
    Q_OBJECT
private:
    SettingsPage* Page() const { return View()->PageOfType<SettingsPage>(); }
    QComboBox* Combo(const char* name) const { return Child<QComboBox>(name); }
    QLineEdit* Address() const { return Child<QLineEdit>("addressEdit"); }

    void StartBoth() {
        NewDataFolder(test::HistoryText(30));
        test::WriteFile(DataFile("dlt.xml"), DltHistoryText(20));
        Start<SettingsPage>();
    }
    void Restart() {
        frame_.reset();
        Start<SettingsPage>();
    }
    QString GroupTitle(const char* name) const { return Child<QGroupBox>(name)->title(); }

private slots:
    void initTestCase() { IsolateProfile(); }
    void cleanup() { Stop(); }

    // The page serves 大乐透: it shows 大乐透's own address, separators and
    // source; edits there leave every key of 双色球 as it was, and both games'
    // settings come back after a restart.
    void eachGameEditsItsOwnSettingsAndKeepsThemAcrossARestart() {
        StartBoth();
        auto* stack = View()->findChild<QStackedWidget*>(QStringLiteral("pages"));
        QCOMPARE(Address()->text(), QStringLiteral("http://127.0.0.1:8080/his.xml"));
        Combo("numberSeparatorCombo")->setCurrentIndex(1);
        Combo("redBlueSeparatorCombo")->setCurrentIndex(2);
        Click("saveSettingsButton");
        QTRY_COMPARE(Status(), QStringLiteral("设置已保存"));
        const QByteArray ssqSysData = test::ReadFile(DataFile("sysData"));

        View()->SwitchGame(Dlt);
        QCOMPARE(stack->currentWidget(), static_cast<QWidget*>(Page()));
        QCOMPARE(GroupTitle("historyFileGroup"), QStringLiteral("历史开奖数据文件（大乐透）"));
        QCOMPARE(GroupTitle("separatorGroup"), QStringLiteral("默认分隔符（大乐透）"));
        QCOMPARE(Child<QLabel>("redBlueSeparatorLabel")->text(), QStringLiteral("前后区分隔："));
        QCOMPARE(Address()->text(), QStringLiteral("http://127.0.0.1:8080/dlt.xml"));
        QCOMPARE(Combo("numberSeparatorCombo")->currentIndex(), 0);  // 大乐透's own, not 双色球's
        QCOMPARE(Combo("redBlueSeparatorCombo")->currentIndex(), 0);
        QVERIFY(Combo("dltSourceCombo")->isVisibleTo(Page()));
        QVERIFY(!Combo("ssqSourceCombo")->isVisibleTo(Page()));

        // 大乐透's address (written at once), separators and source.
        Address()->setText(QStringLiteral("http://mirror.example/dlt.xml"));
        Click("addressOkButton");
        QCOMPARE(Status(), QStringLiteral("下载地址已保存"));
        Combo("numberSeparatorCombo")->setCurrentIndex(2);
        Combo("redBlueSeparatorCombo")->setCurrentIndex(3);
        Combo("dltSourceCombo")->setCurrentIndex(2);
        emit Combo("dltSourceCombo")->activated(2);
        Click("saveSettingsButton");
        QTRY_COMPARE(Status(), QStringLiteral("设置已保存"));
        const AppSettings stored = LoadAppSettings(ToFsPath(data_->path()));
        QCOMPARE(stored.dlt, (GameOwnSettings{"http://mirror.example/dlt.xml", 2, 3}));
        QCOMPARE(stored.Own(GameId::Ssq), (GameOwnSettings{kDefaultHistoryAddress, 1, 2}));
        QCOMPARE(stored.historySources.For(GameId::Ssq), HistorySourceKind::Official);
        QCOMPARE(stored.historySources.For(GameId::Dlt), HistorySourceKind::File);
        QCOMPARE(stored.game, GameId::Dlt);
        // 双色球's keys stand as they were, byte for byte, ahead of 大乐透's.
        QVERIFY(test::ReadFile(DataFile("sysData")).startsWith(ssqSysData));
        QVERIFY(test::ReadFile(DataFile("config")).contains("NumSplit=1\r\nRedBlueSplit=2\r\n"));

        // Back in 双色球 the page shows 双色球's settings, as they were.
        View()->SwitchGame(Ssq);
        QCOMPARE(GroupTitle("historyFileGroup"), QStringLiteral("历史开奖数据文件"));
        QCOMPARE(Child<QLabel>("redBlueSeparatorLabel")->text(), QStringLiteral("红蓝分隔："));
        QCOMPARE(Address()->text(), QStringLiteral("http://127.0.0.1:8080/his.xml"));
        QCOMPARE(Combo("numberSeparatorCombo")->currentIndex(), 1);
        QCOMPARE(Combo("redBlueSeparatorCombo")->currentIndex(), 2);
        View()->SwitchGame(Dlt);

        // After a restart, in 大乐透 as it was left, each game's own again.
        Restart();
        QCOMPARE(&Shared().Game(), &Dlt);
        QCOMPARE(Address()->text(), QStringLiteral("http://mirror.example/dlt.xml"));
        QCOMPARE(Combo("numberSeparatorCombo")->currentIndex(), 2);
        QCOMPARE(Combo("redBlueSeparatorCombo")->currentIndex(), 3);
        QCOMPARE(Combo("dltSourceCombo")->currentIndex(), 2);
        View()->SwitchGame(Ssq);
        QCOMPARE(Address()->text(), QStringLiteral("http://127.0.0.1:8080/his.xml"));
        QCOMPARE(Combo("numberSeparatorCombo")->currentIndex(), 1);
        QCOMPARE(Combo("redBlueSeparatorCombo")->currentIndex(), 2);
    }

    // "下载最新开奖结果" of 大乐透 from its own address (the source "history
    // file at an address") replaces "dlt.xml" and loads it; "his.xml" and the
    // 双色球 draws stay as they were.
    void dltDownloadsFromItsOwnAddress() {
        StartBoth();
        test::ServedFolder served;
        QVERIFY(served.started());
        const QByteArray newer = DltHistoryText(45);
        QVERIFY(served.put(QStringLiteral("dlt.xml"), newer));
        HistorySources sources;
        sources.Set(GameId::Dlt, HistorySourceKind::Address);
        QVERIFY(SaveHistorySources(ToFsPath(data_->path()), sources));
        const QByteArray ssqBefore = test::ReadFile(DataFile("his.xml"));

        View()->SwitchGame(Dlt);
        Address()->setText(served.address(QStringLiteral("dlt.xml")));
        Click("addressOkButton");
        for (int index = 0; index < kPageCount; ++index)
            if (View()->PageAt(index) == View()->PageOfType<HistoryPage>()) View()->SetCurrentPage(index);
        View()->PageOfType<HistoryPage>()->findChild<QPushButton*>(QStringLiteral("downloadButton"))->click();
        QCOMPARE(Status(), QStringLiteral("下载成功。"));
        QCOMPARE(test::ReadFile(DataFile("dlt.xml")), newer);
        QCOMPARE(Shared().History().Count(), 45);
        QCOMPARE(&Shared().History().Game(), &Dlt);
        QCOMPARE(test::ReadFile(DataFile("his.xml")), ssqBefore);
        QCOMPARE(Shared().HistoryOf(GameId::Ssq).Count(), 30);
        // 双色球's address is untouched by 大乐透's.
        QCOMPARE(Shared().HistoryAddressOf(GameId::Ssq), QStringLiteral("http://127.0.0.1:8080/his.xml"));
    }

    // The page laid out whole in both games: no control covers another, every
    // text fits, and all of it inside the page.
    void theLayoutHoldsInBothGames() {
        StartBoth();
        for (const GameDescription* game : {&Ssq, &Dlt, &Ssq}) {
            View()->SwitchGame(*game);
            QCoreApplication::processEvents();
            NothingCovered(Page());
            EveryTextFits(Page());
            for (QWidget* child : Page()->findChildren<QWidget*>())
                if (child->isVisible())
                    QVERIFY2(Page()->rect().contains(QRect(child->mapTo(Page(), QPoint(0, 0)), child->size())),
                             qPrintable(child->objectName()));
        }
    }
};

QTEST_MAIN(GameSettingsTest)
#include "test_game_settings.moc"
