// The main window: fixed frame, main menu, toolbar with labels, status bar panes,
// page switching with its checks, the label switch in the profile, the about box.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <atomic>

#include "page_test.h"
#include "ui/common/background_job.h"
#include "ui/common/fs_path.h"
#include "ui/history/import_texts.h"
#include "ui/pages/page.h"
#include "ui/shell/about_dialog.h"
#include "ui/shell/lock_keys.h"
#include "ui/shell/main_window.h"
#include "ui/shell/page_registry.h"
#include "ui/shell/page_stack.h"
#include "ui/texts.h"

using namespace mirelk;
using texts::Q;

namespace {
// The lookup goes by object name through the window's whole child tree and yields null when no
// action bears the name. Most callers dereference the result at once, so the object names used
// below have to match those the window sets.
QAction* ActionNamed(const MainWindow& frame, const char* name) {
    return frame.findChild<QAction*>(QString::fromLatin1(name));
}

// Separators sit in the toolbar's action list too, but their widgets are not QToolButtons, so the
// cast drops them. What remains keeps the toolbar's order, which the fly-by help test relies on.
QList<QToolButton*> ToolButtons(const MainWindow& frame) {
    QList<QToolButton*> buttons;
    for (QAction* action : frame.ToolBar()->actions())
        if (auto* button = qobject_cast<QToolButton*>(frame.ToolBar()->widgetForAction(action))) buttons << button;
    return buttons;
}

// Whether the icon has drawn pixels: a missing resource gives an empty image.
bool IconHasPixels(const QIcon& icon) {
    // A null pixmap turns into an image of height 0, so the loops never run and the answer is
    // false. An image that is there but fully transparent gives false as well.
    const QImage image = icon.pixmap(21, 21).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) return true;
    return false;
}

}  // namespace

class MainWindowTest : public test::PageTest {
    Q_OBJECT
private:
private slots:
    void initTestCase() { IsolateProfile(); }
    // Qt Test calls this before every test function and again before every data row. The profile
    // has to be emptied each time because the label switch is stored there: a "0" left by one test
    // would break the check that a program with nothing stored starts with labels on.
    void init() {
        test::ClearProfile();
        NewDataFolder(test::HistoryText(40));
    }

    void windowIsFixedAt800x650WithoutMaximise() {
        auto frame = test::StartProgram(data_->path());
        frame->show();
        QCOMPARE(frame->windowTitle(), QStringLiteral("Mirelk — 双色球"));
        QCOMPARE(frame->size(), QSize(800, 650));
        QCOMPARE(frame->minimumSize(), QSize(800, 650));
        QCOMPARE(frame->maximumSize(), QSize(800, 650));
        QVERIFY(!(frame->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(frame->windowFlags() & Qt::WindowCloseButtonHint);
    }

    // An edit field's right-click menu is on the accessibility bus while it is
    // open, as the window's last child, and its items can be pressed there.
    void anEditFieldsMenuIsReachableByAssistiveTools() {
        auto frame = test::StartProgram(data_->path());
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        auto* field = frame->findChild<QLineEdit*>(QStringLiteral("randomN"));
        QVERIFY(field);
        // The field needs text before the menu opens, since "Select All" must be enabled and must
        // have something to select.
        field->setText(QStringLiteral("123"));
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(frame.get());
        QVERIFY(window);
        // The count before the menu opens serves twice: as the base for "one more child", and as
        // the index of that child. With 4 children at 0 to 3, the menu has to appear at index 4.
        const int own = window->childCount();

        // The event is sent directly rather than posted, so the field has handled it when
        // sendEvent returns. QLineEdit pops its menu up without blocking, which lets the test go
        // on while the menu is open.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(4, 4), field->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(field, &click);
        QMenu* menu = nullptr;
        // A popup menu is a top-level widget of its own. The menus of the menu bar can turn up in
        // this list too, so only a visible one counts as the field's.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* open = qobject_cast<QMenu*>(top); open && open->isVisible()) menu = open;
        QVERIFY(menu);
        QCOMPARE(window->childCount(), own + 1);
        QAccessibleInterface* menuFace = window->child(own);
        QVERIFY(menuFace);
        QCOMPARE(menuFace->object(), menu);
        QCOMPARE(menuFace->role(), QAccessible::PopupMenu);
        // Both directions must agree: child(own) gives the menu, and asking for the menu's index
        // gives own again.
        QCOMPARE(window->indexOfChild(menuFace), own);

        // "Select All" is the menu's last item.
        QAction* selectAll = menu->actions().isEmpty() ? nullptr : menu->actions().constLast();
        QVERIFY(selectAll && !selectAll->isSeparator() && selectAll->isEnabled());
        // A menu's accessible children follow its action list, separators included, so the
        // action's position in that list is also its child index.
        QAccessibleInterface* item = menuFace->child(static_cast<int>(menu->actions().indexOf(selectAll)));
        QVERIFY(item && item->actionInterface());
        // The accessible name leaves out the mnemonic mark, so "Select &All" would be read as
        // "Select All".
        QCOMPARE(item->text(QAccessible::Name), selectAll->text().remove(QLatin1Char('&')));
        // The press goes through the accessibility interface alone, with no mouse or key event.
        // The selection in the field then proves that the item ran its command on this field.
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(field->selectedText(), QStringLiteral("123"));
        // Once closed, the menu is no longer listed.
        menu->close();
        // The menu may leave the list only after further events have run, so this polls instead of
        // comparing once.
        QTRY_COMPARE(window->childCount(), own);
    }

    void menuHoldsEveryItemInOrder() {
        auto frame = test::StartProgram(data_->path());
        const QList<QPair<QString, QStringList>> expected = {
            {"文件(&F)", {"退出(&X)"}},
            {"编辑(&E)", {"撤销", "重做", "", "操作历史(&H)..."}},
            {"设置(&S)", {"软件设置(&B)"}},
            {"视图(&V)", {"工具栏(&T)", "状态栏(&S)", "文本标签(&W)"}},
            {"工具(&G)",
             {"复式筛选(&P)", "单式评分(&P)", "历史开奖(&L)", "数据分析(&S)", "走势分析(&F)", "智能推荐(&Z)",
              "中将核对(&H)"}},
            {"游戏(&Y)", {"双色球", "大乐透"}},
            {"帮助(&H)", {"关于 Mirelk(&A)..."}},
        };
        const QList<QAction*> menus = frame->menuBar()->actions();
        QCOMPARE(menus.size(), expected.size());
        for (int m = 0; m < menus.size(); ++m) {
            QCOMPARE(menus[m]->text(), expected[m].first);
            QStringList items;
            for (QAction* item : menus[m]->menu()->actions()) items << item->text();
            QCOMPARE(items, expected[m].second);
        }
    }

    void toolbarShowsLabelsImagesAndSeparatorsInOrder() {
        auto frame = test::StartProgram(data_->path());
        const QStringList expected = {"复式筛选", "单式评分", "历史开奖", "统计分析", "走势分析",
                                      "智能推荐", "中奖核对", "|",        "软件设置", "|",
                                      "关于",     "退出",     "|",        "[游戏]"};
        QStringList labels;
        for (QAction* action : frame->ToolBar()->actions()) {
            if (action->isSeparator()) {
                labels << QStringLiteral("|");
                continue;
            }
            // The game's drop-down, named for assistive tools.
            if (auto* combo = qobject_cast<QComboBox*>(frame->ToolBar()->widgetForAction(action))) {
                labels << QStringLiteral("[%1]").arg(combo->accessibleName());
                continue;
            }
            labels << action->iconText();
            QVERIFY2(IconHasPixels(action->icon()), qPrintable(action->iconText()));
        }
        QCOMPARE(labels, expected);
        // The toolbar buttons run the same commands as the menu items.
        QCOMPARE(frame->ToolBar()->actions().at(2), ActionNamed(*frame, "actionHistory"));
    }

    // On a screen smaller than the design the window takes what the screen has
    // and its pages scroll; on a large one it is the design's 800 × 650 again.
    void theWindowFitsASmallerScreen() {
        auto frame = test::StartProgram(data_->path());
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        const QSize margins = frame->frameGeometry().size() - frame->size();
        frame->FitInto(QSize(960, 540));
        // As tall as the screen allows, wider by the scroll bar the page now needs.
        const int bar = frame->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, frame.get());
        QCOMPARE(frame->size(), QSize(800 + bar, 540 - margins.height()));
        QCOMPARE(frame->maximumSize(), frame->size());
        auto* scroller = frame->findChild<QScrollArea*>(QStringLiteral("pageScroller"));
        QVERIFY(scroller);
        QTRY_VERIFY(scroller->verticalScrollBar()->isVisible());
        QVERIFY(!scroller->horizontalScrollBar()->isVisible());
        QVERIFY(frame->statusBar()->geometry().bottom() < frame->height());
        frame->FitInto(QSize(700, 1000));
        QCOMPARE(frame->size(), QSize(700 - margins.width(), 650));
        frame->FitInto(QSize(1920, 1080));
        QCOMPARE(frame->size(), QSize(800, 650));
        QTRY_VERIFY(!scroller->verticalScrollBar()->isVisible());
        QVERIFY(!scroller->horizontalScrollBar()->isVisible());
    }

    void statusBarHasFivePanesWithTheirWidths() {
        auto frame = test::StartProgram(data_->path());
        frame->show();
        const QStringList names = {"statusPane0", "statusPane1", "statusPaneCaps", "statusPaneNum", "statusPaneScrl"};
        // Starting at -1 lets the first pane begin at x = 0. QRect::right() is the last pixel
        // inside the pane, so a pane at 0 with width 380 ends at 379 and the next one must begin
        // at 380 or later.
        int right = -1;
        for (const QString& name : names) {
            auto* pane = frame->statusBar()->findChild<QLabel*>(name);
            QVERIFY2(pane, qPrintable(name));
            QVERIFY2(pane->isVisible(), qPrintable(name));
            // Left to right in this order, all inside the window.
            QVERIFY2(pane->geometry().left() > right, qPrintable(name));
            right = pane->geometry().right();
            QVERIFY2(right < frame->statusBar()->width(), qPrintable(name));
            // No pane clips its text.
            const int textWidth = pane->fontMetrics().horizontalAdvance(pane->text());
            // contentsRect leaves out the label's frame and margins, so this measures the room
            // that the text really has.
            QVERIFY2(pane->contentsRect().width() >= textWidth, qPrintable(name));
        }
        // These two widths take 660 of the window's 800 pixels, which leaves the three lock panes
        // at most 140 together.
        QCOMPARE(frame->statusBar()->findChild<QLabel*>("statusPane0")->width(), 380);
        QCOMPARE(frame->statusBar()->findChild<QLabel*>("statusPane1")->width(), 280);
        QCOMPARE(frame->statusBar()->findChild<QLabel*>("statusPaneCaps")->text(), QStringLiteral("CAP"));
        QCOMPARE(frame->statusBar()->findChild<QLabel*>("statusPaneNum")->text(), QStringLiteral("NUM"));
        QCOMPARE(frame->statusBar()->findChild<QLabel*>("statusPaneScrl")->text(), QStringLiteral("SCRL"));
    }

    // A status text longer than its pane takes the room of the pane beside it
    // and shows whole; one longer still ends in "…", its tooltip whole; a short
    // one gives the room back.
    void longStatusTextsShowWhole() {
        auto frame = test::StartProgram(data_->path());
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        auto* pane = frame->statusBar()->findChild<QLabel*>("statusPane0");
        auto* info = frame->statusBar()->findChild<QLabel*>("statusPane1");
        const QString notice = QStringLiteral(
            "数据文件夹“/home/player/.local/share/Velto/Mirelk”只能读取（权限不够）："
            "开奖数据和各页照常使用，但不能保存。");
        QVERIFY(pane->fontMetrics().horizontalAdvance(notice) > 380);
        frame->SetStatusText(notice);
        QCOMPARE(pane->text(), notice);
        QVERIFY(pane->contentsRect().width() >= pane->fontMetrics().horizontalAdvance(notice));
        QVERIFY(!info->isVisible());
        QCOMPARE(pane->toolTip(), notice);
        QTRY_VERIFY(pane->geometry().right() < frame->statusBar()->findChild<QLabel*>("statusPaneCaps")->x());
        // The end of the text is drawn, past where the narrow pane ended.
        const QImage shown = pane->grab().toImage();
        int dark = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 400; x < shown.width(); ++x) dark += qGray(shown.pixel(x, y)) < 100;
        QVERIFY2(dark > 30, "the text runs on past 380 px");

        const QString longer = notice + notice;
        frame->SetStatusText(longer);
        QVERIFY(pane->text().endsWith(QStringLiteral("…")));
        QCOMPARE(pane->toolTip(), longer);
        QCOMPARE(frame->StatusText(), longer);
        QCOMPARE(QAccessible::queryAccessibleInterface(pane)->text(QAccessible::Name), longer);

        frame->SetStatusText(QStringLiteral("下载成功。"));
        QCOMPARE(pane->text(), QStringLiteral("下载成功。"));
        QCOMPARE(pane->width(), 380);
        QVERIFY(info->isVisible());

        // While a tool bar button's tip is shown in the bar (the pointer on the
        // button that switches pages), a new text does not bring the program-name
        // pane up over the tip; it comes back with the message pane after it.
        frame->SetStatusText(notice);
        QVERIFY(!info->isVisible());
        frame->statusBar()->showMessage(QStringLiteral("历史开奖"));
        frame->SetStatusText(QStringLiteral("下载成功。"));
        QVERIFY(!info->isVisible());
        QVERIFY(!pane->isVisible());
        frame->statusBar()->clearMessage();
        QVERIFY(info->isVisible());
        QVERIFY(pane->isVisible());
    }

    // The lock panes follow the keyboard's lock states, read after every key and
    // on focus changes; where nothing tells them they stay grey.
    void lockPanesFollowTheLockStates() {
        std::optional<LockStates> keyboard;
        // The reader captures the local variable by reference, so each assignment to it below is
        // what the next read returns. An empty optional means that the lock states are not known.
        // It is installed before the program starts so that the real keyboard has no say in the
        // first check.
        SetLockStateReader([&] { return keyboard; });
        auto frame = test::StartProgram(data_->path());
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        // One digit per pane in the order Caps, Num, Scroll, 1 for enabled and 0 for grey.
        // LockStates{false, true, false} should therefore read as "010".
        const auto enabled = [&] {
            QString on;
            for (const char* name : {"statusPaneCaps", "statusPaneNum", "statusPaneScrl"})
                on += frame->statusBar()->findChild<QLabel*>(name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
            return on;
        };
        QCOMPARE(enabled(), QStringLiteral("000"));

        keyboard = LockStates{true, false, false};
        // The simulated key does not alter the reader's answer; it only makes the window read
        // again. The key goes to the native window handle, not to a chosen widget, so the result
        // does not hang on which widget has the focus.
        QTest::keyClick(frame->windowHandle(), Qt::Key_CapsLock);
        QCOMPARE(enabled(), QStringLiteral("100"));
        keyboard = LockStates{true, true, true};
        QTest::keyClick(frame->windowHandle(), Qt::Key_NumLock);
        QCOMPARE(enabled(), QStringLiteral("111"));

        // Switched in another window: seen when the focus comes back.
        keyboard = LockStates{false, true, false};
        // The extra field exists only to cause a focus change without a key press. The frame is
        // its parent and deletes it.
        auto* edit = new QLineEdit(frame.get());
        edit->show();
        frame->activateWindow();
        // A widget gets the keyboard focus only in an active window, so the activation has to be
        // complete before setFocus().
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        edit->setFocus();
        QCOMPARE(enabled(), QStringLiteral("010"));

        // The panes showed "010" just before, so this proves that losing the states turns them
        // grey again instead of keeping the last known ones.
        keyboard.reset();
        QTest::keyClick(frame->windowHandle(), Qt::Key_A);
        QCOMPARE(enabled(), QStringLiteral("000"));
        // The order matters: the window goes first, so that nothing can call the reader any more,
        // and then the reader is removed, because it refers to a variable that ends with this
        // function.
        frame.reset();
        SetLockStateReader(nullptr);
    }

    // The rows follow the page index from 0 to 7, which is neither the menu's nor the toolbar's
    // order. The class names carry their namespace because QMetaObject::className() returns the
    // qualified name.
    void pageCommandSwitchesPageAndMovesCheck_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("pageClass");
        QTest::newRow("复式筛选") << "actionScreening" << 0 << "mirelk::ScreeningPage";
        QTest::newRow("历史开奖") << "actionHistory" << 1 << "mirelk::HistoryPage";
        QTest::newRow("数据分析") << "actionAnalysis" << 2 << "mirelk::AnalysisPage";
        QTest::newRow("智能推荐") << "actionRecommend" << 3 << "mirelk::RecommendPage";
        QTest::newRow("走势分析") << "actionTrend" << 4 << "mirelk::TrendPage";
        QTest::newRow("单式评分") << "actionScoring" << 5 << "mirelk::ScoringPage";
        QTest::newRow("软件设置") << "actionSettings" << 6 << "mirelk::SettingsPage";
        QTest::newRow("中将核对") << "actionPrize" << 7 << "mirelk::PrizeCheckPage";
    }
    void pageCommandSwitchesPageAndMovesCheck() {
        QFETCH(QString, action);
        QFETCH(int, page);
        QFETCH(QString, pageClass);
        auto frame = test::StartProgram(data_->path());
        frame->show();
        PageStack* view = frame->View();

        // At start the screening page is shown and only its item is checked.
        QCOMPARE(view->CurrentPage(), 0);
        for (int p = 0; p < kPageCount; ++p) QCOMPARE(frame->PageAction(p)->isChecked(), p == 0);

        // Leave page 0 first, so every row moves the check away from somewhere.
        frame->PageAction(page == 0 ? 1 : 0)->trigger();
        ActionNamed(*frame, qPrintable(action))->trigger();
        QCOMPARE(view->CurrentPage(), page);
        QCOMPARE(QString::fromLatin1(view->PageAt(page)->metaObject()->className()), pageClass);
        for (int p = 0; p < kPageCount; ++p) {
            // isVisible() is true only when the parents are shown too, which is why this test
            // shows the frame first.
            QCOMPARE(view->PageAt(p)->isVisible(), p == page);
            QCOMPARE(frame->PageAction(p)->isChecked(), p == page);
        }

        // Choosing the current page again keeps it shown and checked.
        ActionNamed(*frame, qPrintable(action))->trigger();
        QCOMPARE(view->CurrentPage(), page);
        // Triggering a checkable action by itself flips its check, so a second trigger would clear
        // it unless the actions are kept exclusive.
        QVERIFY(frame->PageAction(page)->isChecked());
        QVERIFY(view->PageAt(page)->isVisible());
    }

    // The 工具 menu marks the page in view with a plain check mark, not only a
    // faint frame around its icon: the check column holds dark pixels on the
    // checked item and none on the others.
    void theToolsMenuChecksThePageInView() {
        auto frame = test::StartProgram(data_->path());
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        frame->PageAction(kHistoryPage)->trigger();
        auto* tools = frame->menuBar()->findChild<QMenu*>(QStringLiteral("menuTools"));
        QVERIFY(tools);
        tools->popup(frame->mapToGlobal(QPoint(100, 30)));
        QVERIFY(QTest::qWaitForWindowExposed(tools));
        const QImage shown = tools->grab().toImage();
        const auto dark = [&](QAction* action) {
            const QRect item = tools->actionGeometry(action);
            int n = 0;
            for (int y = item.top(); y <= item.bottom(); ++y)
                for (int x = item.left(); x < item.left() + item.height(); ++x) n += qGray(shown.pixel(x, y)) < 80;
            return n;
        };
        QVERIFY2(dark(frame->PageAction(kHistoryPage)) > 10, "the check mark");
        QCOMPARE(dark(frame->PageAction(kScreeningPage)), 0);
        tools->close();
    }

    // A status message belongs to the page that showed it: it stays there until
    // that page's next one, and no other page shows it.
    void statusMessageStaysWithItsPageUntilTheNext() {
        auto frame = test::StartProgram(data_->path());
        frame->show();
        const QString startup = frame->StatusText();  // the start page's: what the start-up load found
        ActionNamed(*frame, "actionHistory")->trigger();
        frame->View()->Shared().Status().Show(QStringLiteral("请选择要删除的内容!"));
        QCOMPARE(frame->StatusText(), QStringLiteral("请选择要删除的内容!"));
        ActionNamed(*frame, "actionPrize")->trigger();
        QCOMPARE(frame->StatusText(), QStringLiteral(" "));
        frame->View()->Shared().Status().Show(QStringLiteral("预计奖金为：0元。"));
        ActionNamed(*frame, "actionScreening")->trigger();
        QCOMPARE(frame->StatusText(), startup);
        ActionNamed(*frame, "actionHistory")->trigger();
        QCOMPARE(frame->StatusText(), QStringLiteral("请选择要删除的内容!"));
        frame->View()->Shared().Status().Show(QStringLiteral("下载成功。"));
        QCOMPARE(frame->StatusText(), QStringLiteral("下载成功。"));
        ActionNamed(*frame, "actionPrize")->trigger();
        QCOMPARE(frame->StatusText(), QStringLiteral("预计奖金为：0元。"));
    }

    // A job runs: a page button still switches pages (that changes no job's
    // input); 关于 waits. A cancelled job's "已取消……" goes once another job
    // has run to its end.
    void pagesSwitchDuringAJobAndACancelNoticeGoesWithTheNextJob() {
        auto frame = test::StartProgram(data_->path());
        frame->show();
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        PageStack* view = frame->View();
        QToolBar* bar = frame->ToolBar();
        // The clicks come while the job runs: it waits for them (once its loop
        // runs, the posted clicks are handled), however fast or slow the machine.
        std::atomic<bool> clicked{false};
        QTimer::singleShot(0, frame.get(), [&] {
            QTest::mouseClick(bar->widgetForAction(ActionNamed(*frame, "actionHistory")), Qt::LeftButton);
            QTest::mouseClick(bar->widgetForAction(ActionNamed(*frame, "actionAbout")), Qt::LeftButton);
            clicked = true;
        });
        QVERIFY(RunInBackground(frame.get(), QStringLiteral("计算中"), [&clicked](JobControl&) {
            const QDeadlineTimer deadline(60'000);
            while (!clicked && !deadline.hasExpired()) QThread::msleep(1);
        }));
        QVERIFY(clicked);
        QCOMPARE(view->CurrentPage(), kHistoryPage);
        QVERIFY(frame->PageAction(kHistoryPage)->isChecked());
        QVERIFY(!QApplication::activeModalWidget());  // no about box

        for (const char* cancelled :
             {texts::kHistoryLoadCancelled, texts::kJobCancelled, texts::kExportCancelled, texts::kImportCancelled}) {
            view->Shared().Status().Show(Q(cancelled));
            QVERIFY(RunInBackground(frame.get(), QStringLiteral("计算中"), [](JobControl&) {}));
            QCOMPARE(frame->StatusText(), Q(texts::kStatusPane0Initial));
        }
        // Any other text stays until the next text.
        view->Shared().Status().Show(QStringLiteral("已载入开奖数据 40 期"));
        QVERIFY(RunInBackground(frame.get(), QStringLiteral("计算中"), [](JobControl&) {}));
        QCOMPARE(frame->StatusText(), QStringLiteral("已载入开奖数据 40 期"));
    }

    // The pointer on a toolbar button tells in the status bar what it does, and
    // the message line comes back when it leaves.
    void toolbarButtonsGiveFlyByHelp() {
        auto frame = test::StartProgram(data_->path());
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        frame->View()->Shared().Status().Show(QStringLiteral("已载入"));
        QStringList tips;
        for (QToolButton* button : ToolButtons(*frame)) {
            QAction* action = button->defaultAction();
            // This sends the status tip event that hovering would cause, so no pointer has to be
            // moved. The event travels from the button up to the main window, which puts the text
            // into the status bar as a temporary message.
            QVERIFY2(action->showStatusText(button), qPrintable(action->objectName()));
            tips << frame->statusBar()->currentMessage();
        }
        // One text per button in toolbar order, with the separators left out by ToolButtons.
        QCOMPARE(tips,
                 (QStringList{"显示“复式筛选”页面", "显示“单式评分”页面", "显示“历史开奖”页面", "显示“统计分析”页面",
                              "显示“走势分析”页面", "显示“智能推荐”页面", "显示“中奖核对”页面", "显示“软件设置”页面",
                              "显示程序信息和版本号", "退出 Mirelk"}));
        // A temporary message covers the status bar's normal widgets without changing them.
        // Clearing it stands for the pointer leaving: the pane must be visible again and still
        // hold the text set at the start.
        frame->statusBar()->clearMessage();
        QCOMPARE(frame->StatusText(), QStringLiteral("已载入"));
        QVERIFY(frame->findChild<QLabel*>(QStringLiteral("statusPane0"))->isVisible());
    }

    void viewItemsShowAndHideTheBars() {
        auto frame = test::StartProgram(data_->path());
        frame->show();
        QAction* toolBar = ActionNamed(*frame, "actionToolBar");
        QAction* statusBar = ActionNamed(*frame, "actionStatusBar");
        QVERIFY(toolBar->isChecked());
        QVERIFY(statusBar->isChecked());

        // The same action carries both the command and the check mark, so each trigger must change
        // the bar and the mark together.
        toolBar->trigger();
        QVERIFY(!frame->ToolBar()->isVisible());
        QVERIFY(!toolBar->isChecked());
        statusBar->trigger();
        QVERIFY(!frame->statusBar()->isVisible());
        QVERIFY(!statusBar->isChecked());
        // The status line keeps its text while hidden.
        frame->View()->Shared().Status().Show(QStringLiteral("下载失败。"));

        toolBar->trigger();
        statusBar->trigger();
        QVERIFY(frame->ToolBar()->isVisible());
        QVERIFY(frame->statusBar()->isVisible());
        QCOMPARE(frame->StatusText(), QStringLiteral("下载失败。"));
    }

    void textLabelSwitchChangesButtonSizeAndSurvivesRestart() {
        auto frame = test::StartProgram(data_->path());
        QAction* labels = ActionNamed(*frame, "actionTextLabels");
        // Never stored: labels on.
        QCOMPARE(frame->TextTips(), 1);
        QVERIFY(labels->isChecked());
        const QSize labelled = frame->LabelSize();
        // 28 by 27 is the size of a button without its label, as checked further down; a labelled
        // button has to be larger in both directions.
        QVERIFY(labelled.width() > 28 && labelled.height() > 27);
        for (QToolButton* button : ToolButtons(*frame)) {
            QCOMPARE(button->size(), labelled);
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            // The largest label fits its button.
            QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < labelled.width());
        }

        labels->trigger();
        QCOMPARE(frame->TextTips(), 0);
        QVERIFY(!labels->isChecked());
        for (QToolButton* button : ToolButtons(*frame)) {
            QCOMPARE(button->size(), QSize(28, 27));
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        }

        // The first window is destroyed before the stored value is read and before the second
        // start, as in a real restart. The labels pointer dies with it and is looked up again in
        // the new window.
        frame.reset();
        QCOMPARE(test::StoredTextTips(), QStringLiteral("0"));
        frame = test::StartProgram(data_->path());
        labels = ActionNamed(*frame, "actionTextLabels");
        QCOMPARE(frame->TextTips(), 0);
        QVERIFY(!labels->isChecked());
        for (QToolButton* button : ToolButtons(*frame)) QCOMPARE(button->size(), QSize(28, 27));

        // Checking it again restores the labelled size measured at start.
        labels->trigger();
        QVERIFY(labels->isChecked());
        // This program started with its labels off, yet it must reach the same size as the first
        // one, so the labelled size has to be known even when the labels are hidden at start.
        for (QToolButton* button : ToolButtons(*frame)) QCOMPARE(button->size(), labelled);
        frame.reset();
        QCOMPARE(test::StoredTextTips(), QStringLiteral("1"));
    }

    void aFontChangeMeasuresTheLabelsAgain() {
        auto frame = test::StartProgram(data_->path());
        frame->show();
        const QSize before = frame->LabelSize();
        QFont larger = frame->font();
        larger.setPointSizeF(larger.pointSizeF() * 2);
        frame->setFont(larger);
        // The sizes may settle only through posted events such as layout requests, so these are
        // handled before anything is measured.
        QCoreApplication::processEvents();
        const QSize after = frame->LabelSize();
        QVERIFY(after.width() > before.width() && after.height() > before.height());
        for (QToolButton* button : ToolButtons(*frame)) QCOMPARE(button->size(), after);
    }

    void aboutBoxShowsTheSettingsVersionAndClosesWithEsc() {
        auto frame = test::StartProgram(data_->path());
        frame->show();
        // A version read from the settings after start-up shows too.
        test::WriteFile(data_->filePath(QStringLiteral("sysData")), "[Config]\r\nVersion=V2.0501\r\n");
        frame->View()->Shared().LoadSettings(ToFsPath(data_->path()));
        QString caption;
        QString version;
        bool closedByEsc = false;
        QVERIFY(test::WithModal<AboutDialog>([&] { ActionNamed(*frame, "actionAbout")->trigger(); },
                                             [&](AboutDialog* about) {
                                                 caption = about->windowTitle();
                                                 version = about->VersionText();
                                                 QTest::keyClick(about, Qt::Key_Escape);
                                                 closedByEsc =
                                                     !about->isVisible() && about->result() == QDialog::Rejected;
                                             }));
        QCOMPARE(caption, QStringLiteral("关于 Mirelk"));
        QCOMPARE(version, QStringLiteral("V2.0501"));
        QVERIFY(closedByEsc);
    }

    // The box says its version on a line of its own and the data folder in use,
    // and its 确定 button closes it.
    void aboutBoxNamesTheVersionAndTheDataFolderAndHasOk() {
        auto frame = test::StartProgram(data_->path());
        frame->show();
        bool accepted = false;
        QString folder;
        QString versionLine;
        QVERIFY(test::WithModal<AboutDialog>([&] { ActionNamed(*frame, "actionAbout")->trigger(); },
                                             [&](AboutDialog* about) {
                                                 folder = about->DataFolderText();
                                                 auto* version = about->findChild<QLabel*>("versionLabel");
                                                 for (QLabel* label : about->findChildren<QLabel*>())
                                                     if (label != version && label->y() == version->y())
                                                         versionLine =
                                                             label->text() + QLatin1Char(' ') + version->text();
                                                 auto* buttons = about->findChild<QDialogButtonBox*>();
                                                 QVERIFY(buttons);
                                                 QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
                                                 QCOMPARE(ok->text(), QStringLiteral("确定"));
                                                 QVERIFY(ok->isVisible());
                                                 ok->click();
                                                 accepted = about->result() == QDialog::Accepted;
                                             }));
        QVERIFY(accepted);
        QCOMPARE(versionLine, QStringLiteral("版本 V2.0427"));
        QCOMPARE(folder, QStringLiteral("数据文件夹：") + QDir::toNativeSeparators(data_->path()));
        QCOMPARE(ActionNamed(*frame, "actionAbout")->text().remove(QStringLiteral("(&A)...")),
                 QStringLiteral("关于 Mirelk"));
    }

    void aboutBoxClosesWithTheCloseButtonAndFitsItsText() {
        auto frame = test::StartProgram(data_->path());
        AboutDialog about(frame->View()->Shared().Version(), data_->path(), frame.get());
        about.show();
        QCOMPARE(about.VersionText(), QStringLiteral("V2.0427"));
        for (QLabel* label : about.findChildren<QLabel*>())
            if (label->pixmap().isNull())
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        QVERIFY(about.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(about.close());
        QVERIFY(!about.isVisible());
    }

    void exitClosesTheWindow() {
        auto frame = test::StartProgram(data_->path());
        frame->show();
        ActionNamed(*frame, "actionExit")->trigger();
        // No events are processed between the trigger and this check, so the exit command has to
        // close the window directly and not through a posted event.
        QVERIFY(!frame->isVisible());
    }
};

// The macro supplies main() with an application object and runs the private slots as tests, apart
// from the set-up and _data ones. The .moc file has to be included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
