// 撤销 and 重做 in the window: every edit of the screening page taken back and
// made again exactly, the history page's edits against "his.xml" with the
// title mark and the closing question following it, the 编辑 menu's names and
// keys, and an input box keeping its own undo.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QUndoGroup>
#include <QUndoStack>
#include <QUndoView>
#include <QtTest>
#include <algorithm>
#include <random>

#include "core/conditions.h"
#include "modal_answerer.h"
#include "page_test.h"
#include "scoring/input_area.h"
#include "screening/screening_engine.h"
#include "ui/controls/ticket_edit.h"
#include "ui/controls/ticket_input_area.h"
#include "ui/history/draw_list_view.h"
#include "ui/history/history_page.h"
#include "ui/screening/ball_button.h"
#include "ui/screening/more_conditions_dialog.h"
#include "ui/screening/screening_page.h"
#include "ui/shell/main_window.h"
#include "ui/shell/page_registry.h"
#include "ui/shell/undo_history_dialog.h"
#include "ui/tickets/prize_check_page.h"
#include "ui/tickets/scoring_page.h"

using namespace mirelk;

namespace {

// Everything the screening page shows of the player's state: the engine's
// selection, the condition rows and 容错 of the workspace, and every control and
// label that follows from them.
struct ShownPage {
    // The selection is copied out of the engine, and the fields from flags to groups come from the
    // shared workspace, so a step that restores one of the two but not the other makes the
    // comparison fail.
    ScreeningState state;
    std::array<int, kConditionCount> flags{};
    std::array<int, 2 * kConditionCount> bounds{};
    int tolerance = 0;
    std::array<std::string, kConditionCount> sets;
    std::array<std::string, kMaxNumberGroups> groups;
    // What the widgets display, as one flat list in the order ShownScreening visits them. It
    // catches a control left stale after an undo even when the data beneath it is right again.
    QStringList controls;

    // The defaulted comparison goes through every member, so a field added here joins the undo
    // checks by itself once ShownScreening fills it.
    bool operator==(const ShownPage&) const = default;
};

}  // namespace

// Qt Test runs the private slots: initTestCase once, then init and cleanup around each test.
// Helpers such as Start, Child, Click and Shared come from PageTest. The tests share no program
// state, because each begins with a new data folder and starts its own window.
class UndoTest : public test::PageTest {
    Q_OBJECT
private:
    // Looks the action up by object name under the main window. The name has to exist, since the
    // tests use the result without a null check.
    QAction* Action(const char* name) const { return frame_->findChild<QAction*>(QString::fromLatin1(name)); }
    QString Title() const { return frame_->windowTitle(); }

    // Finds the page through View() by its type and not as the page in view, so a snapshot can
    // also be taken while another page is showing, as the settings test does.
    ShownPage ShownScreening() const {
        auto* page = View()->PageOfType<ScreeningPage>();
        ShownPage shown;
        shown.state = page->Engine().State();
        shown.flags = Shared().ConditionFlags();
        shown.bounds = Shared().BoundPositions();
        shown.tolerance = Shared().Tolerance();
        shown.sets = Shared().AllowedSets();
        shown.groups = Shared().NumberGroups();
        for (const char* label : {"countLabel", "reductionLabel", "waterLabel"}) {
            const auto* l = page->findChild<QLabel*>(QString::fromLatin1(label));
            shown.controls << l->text() << l->toolTip();
        }
        // findChildren gives the widgets in the order of the object tree. Two snapshots therefore
        // match entry by entry only while the page keeps the same widgets; one added or removed
        // between them would make the lists differ.
        for (QComboBox* combo : page->findChildren<QComboBox*>()) shown.controls << combo->currentText();
        // The tick and the tool tip go into one entry, "1" or "0" followed by the tip, so a row
        // whose hint was not refreshed differs even when its tick is right.
        for (QCheckBox* check : page->findChildren<QCheckBox*>())
            shown.controls << QString::number(check->isChecked()) + check->toolTip();
        for (QRadioButton* radio : page->findChildren<QRadioButton*>())
            shown.controls << QString::number(radio->isChecked());
        for (BallButton* ball : page->findChildren<BallButton*>())
            shown.controls << QString::number(static_cast<int>(ball->State()));
        return shown;
    }

    // One edit as the player makes it, chosen at random among every kind of
    // edit the page offers.
    void RandomEdit(std::mt19937& rng) {
        // Gives a number from 0 to n - 1. n must be at least 1, because the distribution needs its
        // lower end not to exceed its upper one.
        const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        // Builds an object name with a two-digit number, so "redBall" and 5 give "redBall05". The
        // numbers in these names count from 1, which is why callers add 1 to pick.
        const auto name = [](const char* stem, int n) {
            return QString::fromLatin1(stem) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        };
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user.
        // It is emitted by hand here so that the page's handler for a player's choice runs.
        const auto choose = [](QComboBox* combo, int index) {
            combo->setCurrentIndex(index);
            emit combo->activated(index);
        };
        // The rows the page shows (the engine may know more conditions than it has rows).
        const int rows = static_cast<int>(pageUnderTest_->findChildren<QCheckBox*>().size());
        // The 18 kinds are weighted by ranges: 0 to 3 click a red ball, with 3 using the right
        // button, and 4 and 5 click a blue one. Most other kinds have one number each, and 15 has
        // no branch of its own and falls to the last else.
        const int kind = pick(18);
        if (kind <= 3) {
            QTest::mouseClick(Child<QWidget>(name("redBall", 1 + pick(kRedMax))),
                              kind == 3 ? Qt::RightButton : Qt::LeftButton);
        } else if (kind <= 5) {
            QTest::mouseClick(Child<QWidget>(name("blueBall", 1 + pick(kBlueMax))), Qt::LeftButton);
        } else if (kind == 6) {
            Child<QComboBox>("redCountCombo")->setCurrentIndex(pick(kRedMax + 1));
            Click(pick(2) ? "redRandomButton" : "redSmartButton");
        } else if (kind == 7) {
            Child<QComboBox>("blueCountCombo")->setCurrentIndex(pick(kBlueMax + 1));
            // The three buttons are equally likely: clear comes up in one case of three, and the
            // remaining two thirds are split evenly between random and smart.
            Click(pick(3) == 0 ? "blueClearButton" : (pick(2) ? "blueRandomButton" : "blueSmartButton"));
        } else if (kind == 8) {
            choose(Child<QComboBox>("expansionModeCombo"), pick(kExpansionModeCount));
        } else if (kind == 9) {
            choose(Child<QComboBox>("guaranteeCombo"), pick(kGuaranteeChoices));
        } else if (kind == 10) {
            Child<QRadioButton>(pick(2) ? "standardRadio" : "withBankersRadio")->click();
        } else if (kind == 11) {
            choose(Child<QComboBox>(pick(2) ? "water1Combo" : "water2Combo"), pick(kWaterPositions));
        } else if (kind == 12) {
            Child<QCheckBox>(name("conditionCheck", 1 + pick(rows)))->click();
        } else if (kind == 13) {
            auto* bound = Child<QComboBox>(name(pick(2) ? "conditionLower" : "conditionUpper", 1 + pick(rows)));
            // The range is taken from the list itself, since different conditions may offer
            // different numbers of bounds. Picking the entry already chosen is allowed and is one
            // of the edits that change nothing.
            bound->setCurrentIndex(pick(bound->count()));
        } else if (kind == 14) {
            Child<QComboBox>("toleranceCombo")->setCurrentIndex(pick(kMaxTolerance + 1));
        } else if (kind == 16) {
            // "更多条件…": a set of allowed values given or taken away, then 确定.
            MoreConditionsDialog dialog(Shared());
            // The dialog is never shown. Its field is filled and Apply is called directly, which
            // avoids a modal loop in the middle of the walk.
            const int k = pick(kConditionCount);
            const ConditionInfo& info = Info(KindAt(k));
            QString set;
            // An empty set takes the allowed values away. That happens in one pick of three, and
            // every time for ZoneRatio, for which no plain number range is made up here.
            if (info.kind != ConditionKind::ZoneRatio && pick(3) != 0) {
                const int low = info.minValue + pick(info.maxValue - info.minValue + 1);
                // The upper end is drawn from low up to maxValue, so the range is never reversed.
                // With a maxValue of 6 and low at 4, pick(3) adds 0 to 2 and the text runs from
                // "4-4" to "4-6".
                set = QStringLiteral("%1-%2").arg(low).arg(low + pick(info.maxValue - low + 1));
            }
            dialog.findChild<QLineEdit*>(QStringLiteral("moreAllowed%1").arg(k + 1))->setText(set);
            // An empty result means that the dialog accepted the text. A failed QCOMPARE returns
            // from this helper only, so the test is marked as failed while the caller's loop goes
            // on.
            QCOMPARE(dialog.Apply(), QString());
        } else if (kind == 17) {
            // "更多条件…": a number group given or taken away, then 确定.
            MoreConditionsDialog dialog(Shared());
            QString group;
            if (pick(3) != 0) {
                // Stopping at kRedMax - 2 leaves room for the two numbers after it, so first + 2
                // is still a valid red ball.
                const int first = 1 + pick(kRedMax - 2);
                const int least = pick(3);
                // The group is three neighbouring numbers with a least and a most count, the most
                // being at least the least and at most 3. With first 5, least 1 and pick(3) giving
                // 2, the text is "5,6,7:1-3".
                group = QStringLiteral("%1,%2,%3:%4-%5")
                            .arg(first)
                            .arg(first + 1)
                            .arg(first + 2)
                            .arg(least)
                            .arg(least + pick(4 - least));
            }
            dialog.findChild<QLineEdit*>(QStringLiteral("moreGroup%1").arg(1 + pick(kMaxNumberGroups)))->setText(group);
            QCOMPARE(dialog.Apply(), QString());
        } else {
            Click(pick(2) ? "defaultReductionButton" : "redClearButton");
        }
        // Small selections keep every recount quick.
        if (View()->PageOfType<ScreeningPage>()->Engine().selection().redCount > 16) Click("redClearButton");
    }

private slots:
    void initTestCase() { IsolateProfile(); }
    // Runs before every test, so each finds a history of 120 draws. A test that needs another
    // history has to overwrite "his.xml" before it calls Start, because the file is read at
    // start-up.
    void init() { NewDataFolder(test::HistoryText(120)); }
    // Qt Test calls this after a failed test as well, so a window left open by an early return
    // does not reach the next test.
    void cleanup() { Stop(); }

    void aThousandScreeningEditsUndoToTheStartAndRedoToTheEnd() {
        Start<ScreeningPage>();
        QUndoStack& stack = Shared().SelectionUndo();
        // The menu and its keys work on the group's active stack. If another stack were active
        // here, the key presses further down would not move this one.
        QCOMPARE(Shared().Undo().activeStack(), &stack);
        const ShownPage start = ShownScreening();
        // The fixed seed makes a failing walk repeat on the same build. Another standard library
        // may draw different numbers from the same seed, since the distribution's method is left
        // to the library.
        std::mt19937 rng(20261215);
        for (int i = 0; i < 1000; ++i) RandomEdit(rng);
        const ShownPage end = ShownScreening();
        // Without this the test could pass on a walk that did nothing, as undoing and redoing
        // nothing also gives equal snapshots.
        QVERIFY(!(end == start));
        // The walk reached the sets and groups of "更多条件…" too.
        const auto given = [](const auto& texts) {
            return std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return !t.empty(); });
        };
        QVERIFY(given(end.sets));
        QVERIFY(given(end.groups));
        const int steps = stack.count();
        // Edits that changed nothing make no step; the clear after a large pick makes one more.
        QVERIFY2(steps > 600, qPrintable(QString::number(steps)));

        // The first steps back by the keys, the rest through the stack.
        QWidget* ball = Child<QWidget>("redBall01");
        // The focus sits on a ball because an input box would take Ctrl+Z for its own text.
        ball->setFocus();
        for (int i = 0; i < 5; ++i) QTest::keyClick(ball, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(stack.index(), steps - 5);
        while (stack.canUndo()) stack.undo();
        QCOMPARE(ShownScreening(), start);

        for (int i = 0; i < 3; ++i) QTest::keyClick(ball, Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(ball, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        // Counted from the starting point: three presses of Ctrl+Y and one of Ctrl+Shift+Z make
        // four steps, so both redo keys have to work.
        QCOMPARE(stack.index(), 4);
        while (stack.canRedo()) stack.redo();
        QCOMPARE(ShownScreening(), end);
    }

    // "操作历史…" lists the steps of the page in view under its starting point;
    // choosing a row undoes or redoes up to it at once.
    void theStepListJumpsToAStep() {
        Start<ScreeningPage>();
        for (const char* ball : {"redBall05", "redBall06", "blueBall07"})
            QTest::mouseClick(Child<QWidget>(ball), Qt::LeftButton);
        // The test goes on while the dialog is open, so the action has to show it without
        // blocking.
        Action("actionUndoHistory")->trigger();
        auto* dialog = frame_->findChild<UndoHistoryDialog*>(QStringLiteral("undoHistoryDialog"));
        QVERIFY(dialog && dialog->isVisible());
        QAbstractItemModel* model = dialog->View()->model();
        QStringList rows;
        for (int r = 0; r < model->rowCount(); ++r) rows << model->index(r, 0).data().toString();
        // Row 0 is the state before any step, so row r stands for stack index r, and three clicks
        // give four rows.
        QCOMPARE(rows, (QStringList{"（起点）", "选中红球 05", "选中红球 06", "选中蓝球 07"}));

        QUndoStack& stack = Shared().SelectionUndo();
        // Goes from index 3 to 1 in one move, which takes back blue 07 and red 06 and leaves red
        // 05 chosen, as the next checks confirm.
        dialog->View()->setCurrentIndex(model->index(1, 0));
        QCOMPARE(stack.index(), 1);
        QCOMPARE(View()->PageOfType<ScreeningPage>()->Engine().redState(6), BallState::Unselected);
        QCOMPARE(View()->PageOfType<ScreeningPage>()->Engine().redState(5), BallState::Selected);
        dialog->View()->setCurrentIndex(model->index(3, 0));
        QCOMPARE(stack.index(), 3);
        QCOMPARE(View()->PageOfType<ScreeningPage>()->Engine().blueState(7), BallState::Selected);
        // A row clicked: the status line says where the page now stands.
        QTest::mouseClick(dialog->View()->viewport(), Qt::LeftButton, {},
                          dialog->View()->visualRect(model->index(2, 0)).center());
        // One step back from 3. The status line names the last step still in force, which is red
        // 06, and not the step just taken back.
        QCOMPARE(stack.index(), 2);
        QCOMPARE(Status(), QStringLiteral("已回到：选中红球 06"));

        // The list follows the page in view.
        View()->SetCurrentPage(kHistoryPage);
        // The extra row is the starting point again. The model fetched earlier is read here, so
        // the view has to keep the same model when the page changes.
        QCOMPARE(model->rowCount(), Shared().HistoryUndo().count() + 1);
    }

    void theEditMenuNamesTheStepAndFollowsThePage() {
        Start<ScreeningPage>();
        const QList<QAction*> menus = frame_->menuBar()->actions();
        QCOMPARE(menus.size(), 7);
        QCOMPARE(menus[0]->menu()->objectName(), QStringLiteral("menuFile"));
        QCOMPARE(menus[1]->menu()->objectName(), QStringLiteral("menuEdit"));
        QCOMPARE(menus[1]->text(), QStringLiteral("编辑(&E)"));
        QCOMPARE(menus[2]->menu()->objectName(), QStringLiteral("menuSettings"));

        QAction* undo = Action("actionUndo");
        QAction* redo = Action("actionRedo");
        QVERIFY(!undo->isEnabled() && !redo->isEnabled());
        QCOMPARE(undo->text(), QStringLiteral("撤销"));
        // The lists are compared in order, so Ctrl+Y must stay first; it is also the key Qt shows
        // beside the menu item.
        QCOMPARE(redo->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                                         QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));

        struct Case {
            std::function<void()> edit;
            QString step;
        };
        // The order matters, since each edit builds on the one before: red 05 must already be
        // chosen for the right click to make it a banker, and the clear needs a red ball to
        // remove. The third check box belongs to KindAt(2), because the names count from 1 and the
        // kinds from 0.
        const Case cases[] = {
            {[&] { QTest::mouseClick(Child<QWidget>("redBall05"), Qt::LeftButton); }, QStringLiteral("选中红球 05")},
            {[&] { QTest::mouseClick(Child<QWidget>("redBall05"), Qt::RightButton); },
             QStringLiteral("红球 05 设为胆码")},
            {[&] { QTest::mouseClick(Child<QWidget>("blueBall07"), Qt::LeftButton); }, QStringLiteral("选中蓝球 07")},
            {[&] { Click("redClearButton"); }, QStringLiteral("清除红球")},
            {[&] { Child<QCheckBox>("conditionCheck03")->click(); },
             QStringLiteral("取消勾选 ") + QString::fromUtf8(Info(KindAt(2)).filterLabel.data(),
                                                             static_cast<int>(Info(KindAt(2)).filterLabel.size()))},
            {[&] { Child<QComboBox>("toleranceCombo")->setCurrentIndex(2); }, QStringLiteral("容错 2")},
        };
        for (const Case& c : cases) {
            c.edit();
            QCOMPARE(undo->text(), QStringLiteral("撤销 ") + c.step);
            // The undo moves the step's name over to the redo item, and the redo then puts the
            // edit back, so the next case starts from the state it expects.
            undo->trigger();
            QCOMPARE(redo->text(), QStringLiteral("重做 ") + c.step);
            redo->trigger();
        }

        // Three steps on one bound drop-down are one step; back where it began is none.
        auto* lower = Child<QComboBox>("conditionLower01");
        const int index = Shared().SelectionUndo().index();
        const int first = lower->currentIndex();
        // The drop-down needs at least two entries after its starting one, otherwise these two
        // changes would not be the ones meant.
        lower->setCurrentIndex(first + 1);
        lower->setCurrentIndex(first + 2);
        QCOMPARE(Shared().SelectionUndo().index(), index + 1);
        // The merged step has to carry the latest value in its name, not the one from the first
        // change.
        QVERIFY2(undo->text().endsWith(lower->currentText()), qPrintable(undo->text()));
        lower->setCurrentIndex(first);
        QCOMPARE(Shared().SelectionUndo().index(), index);

        // A page without edits of its own: nothing to undo there.
        View()->SetCurrentPage(kSettingsPage);
        // The screening stack still holds its steps at this point, so a disabled item shows that
        // the menu looks only at the page in view.
        QVERIFY(!undo->isEnabled());
        QCOMPARE(undo->text(), QStringLiteral("撤销"));
    }

    void historyEditsUndoBackToTheSavedFile() {
        const QByteArray original = test::HistoryText(30);
        // Replaces the longer history that init wrote, and must come before Start for the page to
        // load these 30 draws.
        test::WriteFile(DataFile("his.xml"), original);
        auto* page = Start<HistoryPage>();
        auto* deleteButton = page->findChild<QPushButton*>(QStringLiteral("deleteButton"));
        QAction* undo = Action("actionUndo");
        QCOMPARE(Title(), QStringLiteral("Mirelk — 双色球"));
        QVERIFY(!undo->isEnabled());  // the start-up load is no step

        Shared().AppendDraw("2099001", "01 02 03 04 05 06|07");
        QCOMPARE(Title(), QStringLiteral("Mirelk — 双色球 *"));
        // The issue is noted before the deletion, while index 3 still points at it. The draw added
        // above went to the end, so it did not shift this index, and the list's rows follow the
        // same order.
        const QString deleted = QString::fromStdString(Shared().History().IssueText(3));
        page->List()->selectRow(3);
        deleteButton->click();
        QCOMPARE(undo->text(), QStringLiteral("撤销 删除第 %1 期").arg(deleted));
        undo->trigger();
        QCOMPARE(QString::fromStdString(Shared().History().IssueText(3)), deleted);
        QCOMPARE(Action("actionRedo")->text(), QStringLiteral("重做 删除第 %1 期").arg(deleted));
        QCOMPARE(undo->text(), QStringLiteral("撤销 添加第 2099001 期"));
        undo->trigger();
        // Compares the whole text byte for byte, so the deleted draw must be back in its old place
        // and not merely present.
        QCOMPARE(QByteArray::fromStdString(Shared().History().ToText()), original);
        QVERIFY(!Shared().HistoryModified());
        QCOMPARE(Title(), QStringLiteral("Mirelk — 双色球"));
        {
            // Back at the saved history: leaving asks nothing.
            test::MessageBoxAnswerer answerer(QMessageBox::Cancel);
            // Cancel would have kept the window open had a question come up, so a successful close
            // and an empty list of texts both show that none was asked.
            QVERIFY(frame_->close());
            QVERIFY(answerer.texts.isEmpty());
        }
    }

    void saveAndLoadSetTheCleanStateTheTitleAndTheQuestionFollow() {
        const QByteArray original = test::HistoryText(30);
        test::WriteFile(DataFile("his.xml"), original);
        auto* page = Start<HistoryPage>();
        QUndoStack& stack = Shared().HistoryUndo();
        page->List()->selectRow(0);
        page->findChild<QPushButton*>(QStringLiteral("deleteButton"))->click();
        page->findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
        QCOMPARE(Title(), QStringLiteral("Mirelk — 双色球"));
        // Holds 29 draws, the 30 written less the deleted one. The later checks compare the
        // history with these bytes.
        const QByteArray saved = test::ReadFile(DataFile("his.xml"));

        // Undoing past the save: the history differs from the file again.
        stack.undo();
        QCOMPARE(Title(), QStringLiteral("Mirelk — 双色球 *"));
        {
            test::MessageBoxAnswerer cancel(QMessageBox::Cancel);
            QVERIFY(!frame_->close());
            // Comparing with a list of one text also checks that the question came up only once.
            QCOMPARE(cancel.texts, QStringList{QStringLiteral("开奖数据已修改，是否保存？")});
        }
        stack.redo();
        QCOMPARE(Title(), QStringLiteral("Mirelk — 双色球"));

        // 载入 is one step holding the history it replaced; its end is clean.
        Shared().AppendDraw("2099001", "01 02 03 04 05 06|07");
        {
            // The added draw is not in the file, so loading would lose it and the program asks
            // first. The answerer is in a scope of its own so that it covers this click alone.
            test::MessageBoxAnswerer yes(QMessageBox::Yes);
            page->findChild<QPushButton*>(QStringLiteral("loadButton"))->click();
        }
        QCOMPARE(Title(), QStringLiteral("Mirelk — 双色球"));
        QCOMPARE(QByteArray::fromStdString(Shared().History().ToText()), saved);
        QCOMPARE(Action("actionUndo")->text(), QStringLiteral("撤销 载入开奖数据"));
        stack.undo();
        // One draw deleted and one added bring the count back to 30, with the added draw last at
        // index 29. The step must have kept the unsaved draw too, not just what the file held.
        QCOMPARE(Shared().History().Count(), 30);
        QCOMPARE(Shared().History().IssueText(29), std::string("2099001"));
        QCOMPARE(Title(), QStringLiteral("Mirelk — 双色球 *"));
        stack.redo();
        QCOMPARE(Title(), QStringLiteral("Mirelk — 双色球"));

        // An import replaces the whole history as one step.
        DrawHistory imported;
        imported.Append("2100001", "01 02 03 04 05 06|07");
        // Unlike a load, an import leaves the title mark on, because the file still holds the old
        // draws. Undoing it returns to the end of the load, which is the clean point.
        Shared().ReplaceHistory(std::move(imported), QStringLiteral("导入"));
        QCOMPARE(Shared().History().Count(), 1);
        QCOMPARE(Title(), QStringLiteral("Mirelk — 双色球 *"));
        stack.undo();
        QCOMPARE(QByteArray::fromStdString(Shared().History().ToText()), saved);
        QCOMPARE(Title(), QStringLiteral("Mirelk — 双色球"));
    }

    // 清空输入区, 随机N注到输入, the filter and 从文件导入 replace the player's lines
    // as one step of the box: 编辑 → 撤销 brings them back with the box out of
    // focus, names the step and says what it did; an empty N changes nothing.
    void theInputBoxCommandsAreStepsOfTheEditMenu() {
        Start<ScoringPage>();
        auto* box = Child<TicketEdit>("ticketEdit");
        QAction* undo = Action("actionUndo");
        QAction* redo = Action("actionRedo");
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("01 02 03 04 05 06+07"));
        const std::string typed = box->Utf8Text();
        // Typing has one general name in the menu, while the commands below each have their own.
        QCOMPARE(undo->text(), QStringLiteral("撤销 输入区的编辑"));

        Click("clearButton");
        QCOMPARE(box->Utf8Text(), std::string());
        Child<QWidget>("scoreButton")->setFocus();  // the box out of focus
        QCOMPARE(undo->text(), QStringLiteral("撤销 清空输入区"));
        undo->trigger();
        QCOMPARE(box->Utf8Text(), typed);
        QCOMPARE(Status(), QStringLiteral("已撤销：清空输入区"));
        QCOMPARE(redo->text(), QStringLiteral("重做 清空输入区"));

        Child<QLineEdit>("randomN")->clear();
        Click("randomButton");
        QCOMPARE(box->Utf8Text(), typed);
        QCOMPARE(Status(), QString::fromUtf8(kRandomCountMissing));
        // As many as the page makes: some of them surely fail the conditions,
        // so the filter changes the box.
        Child<QLineEdit>("randomN")->setText(QStringLiteral("1000"));
        Click("randomButton");
        QCOMPARE(box->LineCount(), 1000);
        Click("filterButton");
        // Strictly fewer lines are needed, because a filter that removed nothing would leave no
        // step for the menu to name.
        QVERIFY(box->LineCount() < 1000);
        QCOMPARE(undo->text(), QStringLiteral("撤销 用“复式筛选”界面中条件过滤"));
        undo->trigger();
        QCOMPARE(box->LineCount(), 1000);
        QCOMPARE(undo->text(), QStringLiteral("撤销 随机N注到输入"));
        undo->trigger();
        // Two undos are enough: the clear had already been taken back, and filling the box with
        // random lines discarded it as a step to redo.
        QCOMPARE(box->Utf8Text(), typed);

        // The status line is the page's own: another page shows its own, or none.
        View()->SetCurrentPage(kPrizePage);
        // With no message the line holds a single space, not an empty text.
        QCOMPARE(Status(), QStringLiteral(" "));
        auto* prizeArea = View()->PageOfType<PrizeCheckPage>()->findChild<TicketInputArea*>();
        QTest::keyClicks(prizeArea->Edit(), QStringLiteral("01 02 03 04 05 06+07"));
        const QString file = DataFile("tickets.txt");
        test::WriteFile(file, QByteArrayLiteral("11 12 13 14 15 16+01\r\n"));
        QVERIFY(prizeArea->ImportFile(file));
        // The file's CRLF line end becomes a plain newline in the box, and the typed line is
        // replaced, not added to.
        QCOMPARE(prizeArea->Utf8Text(), std::string("11 12 13 14 15 16+01\n"));
        QCOMPARE(undo->text(), QStringLiteral("撤销 从文件导入"));
        undo->trigger();
        QCOMPARE(prizeArea->Utf8Text(), std::string("01 02 03 04 05 06+07"));
        View()->SetCurrentPage(kScoringPage);
        // The message set before the visit to the prize page is still there, so the undo made on
        // that page did not overwrite it.
        QCOMPARE(Status(), QStringLiteral("已撤销：随机N注到输入"));
    }

    // 恢复软件最初设置 and 读取设置 are steps of the screening page's undo: 撤销
    // there takes each back, and every step offered does what it says.
    void theSettingsPageChangesAreScreeningSteps() {
        Start<ScreeningPage>();
        QAction* undo = Action("actionUndo");
        auto* upper = Child<QComboBox>("conditionUpper01");
        const ShownPage original = ShownScreening();
        // The entry below is chosen, so the bound must not already stand at its first one.
        upper->setCurrentIndex(upper->currentIndex() - 1);
        const ShownPage edited = ShownScreening();
        const QString boundStep = undo->text();
        QVERIFY2(boundStep.contains(QStringLiteral("上限")), qPrintable(boundStep));

        View()->SetCurrentPage(kSettingsPage);
        QTest::mouseClick(
            View()->PageAt(kSettingsPage)->findChild<QPushButton*>(QStringLiteral("restoreDefaultsButton")),
            Qt::LeftButton);
        // Written after the window has started, so only the button can bring it in. Allow3 is
        // checked below as the allowed values of the sum and RongCuo as the tolerance.
        test::WriteFile(DataFile("config"), "[GuoLv]\r\nCheck2=0\r\nSel6=162\r\nAllow3=90-110\r\nRongCuo=2\r\n");
        QTest::mouseClick(View()->PageAt(kSettingsPage)->findChild<QPushButton*>(QStringLiteral("loadSettingsButton")),
                          Qt::LeftButton);
        QCOMPARE(Shared().AllowedValues(ConditionKind::Sum), std::string("90-110"));
        QCOMPARE(Shared().Tolerance(), 2);
        const ShownPage read = ShownScreening();

        View()->SetCurrentPage(kScreeningPage);
        QCOMPARE(undo->text(), QStringLiteral("撤销 读取设置"));
        undo->trigger();
        QCOMPARE(Status(), QStringLiteral("已撤销：读取设置"));
        QCOMPARE(Shared().AllowedValues(ConditionKind::Sum), std::string());
        QCOMPARE(Shared().Tolerance(), 0);
        QCOMPARE(undo->text(), QStringLiteral("撤销 恢复软件最初设置"));
        undo->trigger();
        // Undoing the reset has to bring back the lowered bound exactly, and that bound's own step
        // must still lie beneath it with its name unchanged.
        QCOMPARE(ShownScreening(), edited);
        QCOMPARE(undo->text(), boundStep);
        undo->trigger();
        QCOMPARE(ShownScreening(), original);
        QVERIFY(!undo->isEnabled());
        // Runs forward through the bound, the reset and the read settings, and must end at the
        // snapshot taken while the settings page was in view.
        for (int i = 0; i < 3; ++i) Action("actionRedo")->trigger();
        QCOMPARE(ShownScreening(), read);
        QCOMPARE(Status(), QStringLiteral("已重做：读取设置"));
    }

    // 更多条件… 确定 is a step named after what changed.
    void theConditionsDialogStepNamesTheChange() {
        Start<ScreeningPage>();
        struct Case {
            const char* field;
            QString text;
            QString step;
        };
        const int sum = Index(ConditionKind::Sum) + 1;
        // The order matters: the last two cases take away what the first two gave. The sum's set
        // can be cancelled at the end only if the dialogs opened in between carried it along
        // unchanged.
        const Case cases[] = {
            {"moreAllowed", QStringLiteral("90-110"), QStringLiteral("允许值 号码和值 90-110")},
            {"moreGroup", QStringLiteral("1,5,9:1-2"), QStringLiteral("定胆组 1 1,5,9:1-2")},
            {"moreGroup", QString(), QStringLiteral("取消定胆组 1")},
            {"moreAllowed", QString(), QStringLiteral("取消允许值 号码和值")},
        };
        for (const Case& c : cases) {
            MoreConditionsDialog dialog(Shared());
            const int row = QString::fromLatin1(c.field) == QStringLiteral("moreAllowed") ? sum : 1;
            dialog.findChild<QLineEdit*>(QString::fromLatin1(c.field) + QString::number(row))->setText(c.text);
            QCOMPARE(dialog.Apply(), QString());
            QCOMPARE(Shared().SelectionUndo().undoText(), c.step);
        }
        // Groups are kept without gaps: taking out the first moves the second
        // up, and the step names the one taken out.
        {
            MoreConditionsDialog dialog(Shared());
            dialog.findChild<QLineEdit*>(QStringLiteral("moreGroup1"))->setText(QStringLiteral("1,5,9:1-2"));
            dialog.findChild<QLineEdit*>(QStringLiteral("moreGroup2"))->setText(QStringLiteral("3,7,11:0-1"));
            // The same dialog is applied twice, so the second Apply has to measure its changes
            // against the first one's result.
            QCOMPARE(dialog.Apply(), QString());
            dialog.findChild<QLineEdit*>(QStringLiteral("moreGroup1"))->clear();
            QCOMPARE(dialog.Apply(), QString());
        }
        QCOMPARE(Shared().NumberGroups()[0], std::string("3,7,11:0-1"));
        QCOMPARE(Shared().SelectionUndo().undoText(), QStringLiteral("取消定胆组 1"));
    }

    void anInputBoxWithTheFocusUndoesItsOwnTyping() {
        auto* page = Start<ScreeningPage>();
        QTest::mouseClick(Child<QWidget>("redBall05"), Qt::LeftButton);
        QUndoStack& stack = Shared().SelectionUndo();
        QCOMPARE(stack.index(), 1);

        // Input boxes on a page with edits of its own.
        auto* line = new QLineEdit(page);
        auto* box = new TicketEdit(page);
        // A child added to a page already on screen stays hidden until shown, and a hidden widget
        // cannot take the focus the loop needs.
        line->show();
        box->show();
        for (QWidget* input : {static_cast<QWidget*>(line), static_cast<QWidget*>(box)}) {
            input->setFocus();
            QTest::keyClicks(input, QStringLiteral("12"));
            const auto text = [&] { return input == line ? line->text() : QString::fromStdString(box->Utf8Text()); };
            QCOMPARE(text(), QStringLiteral("12"));
            QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
            // One undo may take back a single character or the whole word, depending on how the
            // box groups its typing, so either result passes.
            QVERIFY2(text().size() < 2, qPrintable(text()));
            // If the undo took both characters back one at a time, each key redoes one; if one
            // redo restores everything, the second key finds nothing left to do. The text is "12"
            // either way.
            QTest::keyClick(input, Qt::Key_Y, Qt::ControlModifier);
            QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(text(), QStringLiteral("12"));
            // The menu item chosen while the box has the focus acts on the box too.
            Action("actionUndo")->trigger();
            QVERIFY2(text().size() < 2, qPrintable(text()));
            // Neither the keys nor the menu item may have touched the page's stack, so red 05
            // stays chosen through both rounds.
            QCOMPARE(stack.index(), 1);
            QCOMPARE(page->Engine().redState(5), BallState::Selected);
        }
        Child<QWidget>("redBall01")->setFocus();
        // The same key now goes to the page, since a ball has no undo of its own, and takes the
        // one screening step back.
        QTest::keyClick(Child<QWidget>("redBall01"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(stack.index(), 0);
        QCOMPARE(page->Engine().redState(5), BallState::Unselected);
    }
};

// Supplies main with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(UndoTest)
#include "test_undo.moc"
