// The 复式筛选 page while 大乐透 is in play: the typical use through the real
// page (pick, bankers, count and cost, expansion, filter, export through the
// file chooser), each game's state and undo across switches, the balls on the
// keyboard and the accessibility bus, the layout in the fixed window, and the
// 大乐透 filter in config's "GuoLvDlt".

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QUndoStack>
#include <QtTest>

#include <QAction>
#include <QDir>
#include <bit>
#include "core/game_ticket.h"
#include "file_chooser_answer.h"
#include "modal_answerer.h"
#include "page_test.h"
#include "screening/dlt_wheel_reduction.h"
#include "screening/screening_texts.h"
#include "screening/ticket_filter.h"
#include "screening/ticket_store.h"
#include "screening/wheel_catalogue.h"
#include "screening/wheel_figures.h"
#include "screening/wheel_file.h"
#include "screening/wheel_search.h"
#include "settings/app_settings.h"
#include "ui/common/dialog_units.h"
#include "ui/common/fs_path.h"
#include "ui/replay/dlt_replay_dialog.h"
#include "ui/screening/ball_button.h"
#include "ui/screening/ball_tips_popup.h"
#include "ui/screening/dlt_more_conditions_dialog.h"
#include "ui/screening/dlt_screening_panel.h"
#include "ui/screening/screening_page.h"
#include "ui/screening/wheel_tools.h"
#include "ui/screening/zone_ball_button.h"
#include "ui/shell/page_stack.h"
#include "ui/state/workspace.h"

using namespace mirelk;

namespace {

// Ten 大乐透 draws, issues 10001 upwards.
QByteArray DltHistory() {
    QByteArray text;
    for (int d = 0; d < 10; ++d)
        text += QByteArray::number(10001 + d) + ":0" + QByteArray::number(d % 5 + 1) + " 12 18 25 3" +
                QByteArray::number(d % 5) + "|0" + QByteArray::number(d % 9 + 1) + " 11\r\n";
    return text;
}

// The text a control shows and the room it has for it (0 for none).
int TextRoom(QWidget* w, QString& text) {
    QStyle* style = w->style();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        text = label->wordWrap() ? QString() : label->text();
        return w->width();
    }
    QStyleOptionButton option;
    option.initFrom(w);
    if (auto* check = qobject_cast<QCheckBox*>(w)) {
        text = check->text();
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, check).width();
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        text = button->text();
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < combo->count(); ++i)
            if (combo->fontMetrics().horizontalAdvance(combo->itemText(i)) >
                combo->fontMetrics().horizontalAdvance(text))
                text = combo->itemText(i);
        QStyleOptionComboBox box;
        box.initFrom(combo);
        box.frame = true;
        return style->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, combo).width();
    }
    return 0;
}

}  // namespace

class DltScreeningTest : public test::PageTest {
    Q_OBJECT
private:
    ScreeningPage* page_ = nullptr;
    DltScreeningPanel* Panel() const { return page_->DltPanel(); }
    template <typename T = QWidget>
    T* Item(const QString& name) const {
        T* found = Panel()->findChild<T*>(name);
        if (!found) qWarning("no control %s", qPrintable(name));
        return found;
    }
    template <typename T = QWidget>
    T* Item(const char* name) const {
        return Item<T>(QString::fromLatin1(name));
    }
    ZoneBallButton* Front(int n) const {
        return Item<ZoneBallButton>(QStringLiteral("frontBall%1").arg(n, 2, 10, QLatin1Char('0')));
    }
    ZoneBallButton* Back(int n) const {
        return Item<ZoneBallButton>(QStringLiteral("backBall%1").arg(n, 2, 10, QLatin1Char('0')));
    }
    QString Count() const { return Item<QLabel>("dltCountLabel")->text(); }
    QString Row(int row) const { return Item<QTableView>("dltResultList")->model()->index(row, 1).data().toString(); }
    int Rows() const { return Item<QTableView>("dltResultList")->model()->rowCount(); }
    void ChooseGuarantee(int item) {
        auto* combo = Item<QComboBox>("dltGuaranteeCombo");
        combo->setCurrentIndex(item);
        emit combo->activated(item);
    }
    void Trigger(const char* action) { Panel()->findChild<QAction*>(QString::fromLatin1(action))->trigger(); }
    void PointTo(QWidget* widget, QPoint local) {
        QTest::mouseMove(frame_->windowHandle(), widget->mapTo(frame_.get(), local));
    }
    // The distinct front numbers of the shown list, as masks.
    std::vector<unsigned long long> ShownFronts() const {
        std::vector<unsigned long long> masks;
        for (Ticket t : Panel()->ShownTickets()) {
            unsigned long long m = 0;
            for (int i = 0; i < DltShape::kFrontPicks; ++i) m |= 1ull << (SlotOf(t, FrontSlot<DltShape>(i)) - 1);
            if (std::find(masks.begin(), masks.end(), m) == masks.end()) masks.push_back(m);
        }
        return masks;
    }
    // p-subsets of 1..n (as front numbers) no mask shares t with, by brute force.
    static long long Holes(const std::vector<unsigned long long>& masks, int n, int p, int t) {
        long long holes = 0;
        for (unsigned long long s = 0; s < (1ull << n); ++s) {
            if (std::popcount(s) != p) continue;
            holes += std::none_of(masks.begin(), masks.end(),
                                  [&](unsigned long long m) { return std::popcount(m & s) >= t; });
        }
        return holes;
    }
    void Dlt() { View()->SwitchGame(mirelk::Dlt); }

private slots:
    void initTestCase() { IsolateProfile(); }
    void init() {
        NewDataFolder(test::HistoryText(30));
        test::WriteFile(DataFile("dlt.xml"), DltHistory());
        page_ = Start<ScreeningPage>();
        QVERIFY(page_);
        QVERIFY(!page_->DltPanel());  // made when 大乐透 first comes into play
        Dlt();
        QVERIFY(Panel() && Panel()->isVisible());
    }
    void cleanup() { Stop(); }

    // Pick with bankers on both zones, the count and cost, expand, filter on
    // one back row, export through the file chooser with the chosen separators.
    void theTypicalUse() {
        for (int n = 1; n <= 7; ++n) QTest::mouseClick(Front(n), Qt::LeftButton);
        QTest::mousePress(Front(1), Qt::RightButton);
        for (int n = 1; n <= 3; ++n) QTest::mouseClick(Back(n), Qt::LeftButton);
        QTest::mousePress(Back(1), Qt::RightButton);
        QCOMPARE(Front(1)->State(), BallState::Banker);
        QCOMPARE(Back(1)->State(), BallState::Banker);
        // C(6,4) x C(2,1) tickets at 2 元, 3 元 with 追加.
        QCOMPARE(Count(), QStringLiteral("30 注，60 元"));
        Item<QCheckBox>("additionalCheck")->click();
        QCOMPARE(Count(), QStringLiteral("30 注，90 元"));
        // A second back banker and a fifth front banker are refused.
        QTest::mousePress(Back(2), Qt::RightButton);
        QCOMPARE(Back(2)->State(), BallState::Unselected);
        QVERIFY2(Status().contains(QStringLiteral("后区胆码最多1个")), qPrintable(Status()));
        QTest::mouseClick(Back(2), Qt::LeftButton);
        for (int n : {2, 3, 4}) QTest::mousePress(Front(n), Qt::RightButton);
        QTest::mousePress(Front(5), Qt::RightButton);
        QCOMPARE(Front(5)->State(), BallState::Unselected);
        QVERIFY2(Status().contains(QStringLiteral("前区胆码最多4个")), qPrintable(Status()));
        for (int n : {2, 3, 4}) QTest::mouseClick(Front(n), Qt::LeftButton);  // chosen again, no bankers
        QTest::mouseClick(Front(5), Qt::LeftButton);
        QCOMPARE(Count(), QStringLiteral("30 注，90 元"));

        Click("dltExpandButton");
        QCOMPARE(Rows(), 30);
        QCOMPARE(Row(0), QStringLiteral("01 02 03 04 05|01 02"));
        QCOMPARE(Row(29), QStringLiteral("01 04 05 06 07|01 03"));

        // Only 后区和值 3..3: of the back pairs 01 02 and 01 03 the first passes.
        for (QCheckBox* check : Panel()->findChildren<QCheckBox*>())
            if (check->objectName().startsWith(QStringLiteral("dltConditionCheck"))) check->setChecked(false);
        const FilterSettings& filter = Shared().DltFilterSettings();
        QVERIFY(std::none_of(filter.conditions.begin(), filter.conditions.begin() + 20,
                             [](const ConditionSetting& row) { return row.enabled; }));
        Item<QCheckBox>("dltConditionCheck21")->setChecked(true);
        Item<QComboBox>("dltConditionLower21")->setCurrentText(QStringLiteral("3"));
        Item<QComboBox>("dltConditionUpper21")->setCurrentText(QStringLiteral("3"));
        QCOMPARE(Shared().DltFilterSettings()[BackConditionKind::BackSum].upper.value, 3);
        // The row's backtest over the ten draws: each back pair there sums to 12 or more.
        QVERIFY2(Item<QCheckBox>("dltConditionCheck21")->toolTip().startsWith(QStringLiteral("近10期: 单独通过 0 期")),
                 qPrintable(Item<QCheckBox>("dltConditionCheck21")->toolTip()));
        QCOMPARE(Item<QLabel>("dltConditionLabel21")->toolTip(), Item<QCheckBox>("dltConditionCheck21")->toolTip());
        Trigger("dltFilterExpansionAction");
        QCOMPARE(Rows(), 15);
        for (int r = 0; r < 15; ++r) QVERIFY2(Row(r).endsWith(QStringLiteral("|01 02")), qPrintable(Row(r)));
        QCOMPARE(Item<QLabel>("dltFilterLabel")->text(), QStringLiteral("过滤后剩 15 注"));
        QVERIFY2(Item<QLabel>("dltFilterLabel")->toolTip().contains(QStringLiteral("后区和值")),
                 qPrintable(Item<QLabel>("dltFilterLabel")->toolTip()));

        Item<QComboBox>("dltNumberSeparatorCombo")->setCurrentIndex(1);  // ","
        QCOMPARE(Row(0), QStringLiteral("01,02,03,04,05|01,02"));
        const QString path = DataFile("out.txt");
        test::FileChooserAnswerer chooser(path);
        Click("dltExportButton");
        QCOMPARE(chooser.asked.size(), 1);
        QCOMPARE(chooser.asked[0].mode, FileChoice::Mode::Save);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 16);  // fifteen lines, each with CR LF
        QCOMPARE(lines[0], QByteArray("01,02,03,04,05|01,02\r"));
        QVERIFY2(Status().contains(path), qPrintable(Status()));
        // A cancelled filter or expansion leaves the list as it was.
        QTest::mouseClick(Back(3), Qt::LeftButton);
        {
            test::JobCanceller cancel;
            Click("dltExpandButton");
            QVERIFY(cancel.Cancelled());
        }
        QCOMPARE(Rows(), 15);
        QTest::mouseClick(Back(3), Qt::LeftButton);
        Click("dltClipboardButton");
        QCOMPARE(QApplication::clipboard()->text().split(QStringLiteral("\r\n")).first(),
                 QStringLiteral("01,02,03,04,05|01,02"));
        // The note says when the list is behind the rows or the balls.
        QLabel* note = Item<QLabel>("dltListNote");
        QVERIFY2(!note->text().contains(QStringLiteral("已改变")) && note->styleSheet().isEmpty(),
                 qPrintable(note->text()));
        Item<QCheckBox>("dltConditionCheck22")->setChecked(true);
        QVERIFY2(note->text().contains(QStringLiteral("过滤条件已改变")) && !note->styleSheet().isEmpty(),
                 qPrintable(note->text()));
        QTest::mouseClick(Front(20), Qt::LeftButton);
        QVERIFY2(note->text().contains(QStringLiteral("选号已改变")), qPrintable(note->text()));
        // Zone codes in three digits, as on the 双色球 page.
        QCOMPARE(Item<QComboBox>("dltConditionLower20")->itemText(0), QStringLiteral("005"));
    }

    // Each game's balls, filter rows, list and undo stack come back as they
    // were left; 撤销 acts on the game in play only.
    void switchingKeepsEachGamesStateAndUndo() {
        View()->SwitchGame(Ssq);
        QVERIFY(!Panel()->isVisible());
        auto* red = page_->findChild<RedBallButton*>(QStringLiteral("redBall03"));
        QVERIFY(red->isVisible());
        QTest::mouseClick(red, Qt::LeftButton);
        QCOMPARE(Shared().SelectionUndo().count(), 1);

        Dlt();
        QVERIFY(!red->isVisible());
        QCOMPARE(Shared().SelectionUndo().count(), 0);
        for (int n : {1, 2, 3, 4, 5}) QTest::mouseClick(Front(n), Qt::LeftButton);
        for (int n : {6, 7}) QTest::mouseClick(Back(n), Qt::LeftButton);
        Click("dltExpandButton");
        for (int step = 0; step < 7; ++step) Shared().SelectionUndo().undo();
        QCOMPARE(Shared().SelectionUndo().index(), 0);
        QTest::mouseClick(Front(9), Qt::LeftButton);  // a new edit: the undone steps go
        QTest::mouseClick(Front(10), Qt::LeftButton);
        Item<QCheckBox>("dltConditionCheck22")->setChecked(false);  // 后区跨度 off
        QCOMPARE(Shared().SelectionUndo().count(), 3);

        View()->SwitchGame(Ssq);
        QCOMPARE(red->State(), BallState::Selected);
        QCOMPARE(Shared().SelectionUndo().count(), 1);
        QVERIFY(Shared().ConditionFilterSettings()[ConditionKind::OddCount].enabled);
        Shared().SelectionUndo().undo();
        QCOMPARE(red->State(), BallState::Unselected);

        Dlt();
        QCOMPARE(Front(9)->State(), BallState::Selected);
        QVERIFY(!Item<QCheckBox>("dltConditionCheck22")->isChecked());
        QCOMPARE(Rows(), 1);  // the expanded list, as it was left
        QCOMPARE(Row(0), QStringLiteral("01 02 03 04 05|06 07"));
        QCOMPARE(Shared().SelectionUndo().count(), 3);
        Shared().SelectionUndo().undo();
        QVERIFY(Item<QCheckBox>("dltConditionCheck22")->isChecked());
        Shared().SelectionUndo().undo();
        QCOMPARE(Front(10)->State(), BallState::Unselected);
        QCOMPARE(Front(9)->State(), BallState::Selected);
        QCOMPARE(Shared().SelectionUndoOf(GameId::Ssq).count(), 1);
        QCOMPARE(Shared().SelectionUndoOf(GameId::Ssq).index(), 0);  // left undone
    }

    // Every ball on the keyboard and the accessibility bus: the zone and the
    // number name it; the arrows move in its grid, Space chooses, Shift+Space banks.
    void ballsByKeyboardAndScreenReader() {
        QCOMPARE(Panel()->findChildren<ZoneBallButton*>().size(), 47);
        QCOMPARE(Front(7)->accessibleName(), QStringLiteral("前区 07"));
        QCOMPARE(Back(11)->accessibleName(), QStringLiteral("后区 11"));
        for (ZoneBallButton* ball : Panel()->findChildren<ZoneBallButton*>())
            QVERIFY(ball->focusPolicy() & Qt::TabFocus);
        Front(1)->setFocus();
        QTest::keyClick(Front(1), Qt::Key_Down);
        QVERIFY(Front(12)->hasFocus());
        QTest::keyClick(Front(12), Qt::Key_Space);
        QCOMPARE(Front(12)->State(), BallState::Selected);
        QTest::keyClick(Front(12), Qt::Key_Space, Qt::ShiftModifier);
        QCOMPARE(Front(12)->State(), BallState::Banker);
        QVERIFY(Front(12)->accessibleDescription().contains(QStringLiteral("胆码")));
        Back(1)->setFocus();
        QTest::keyClick(Back(1), Qt::Key_Right);
        QVERIFY(Back(2)->hasFocus());
        // On the bus: the name, the checked state, the press that chooses, the
        // omission of the 大乐透 draws (front 01 last came in the fifth newest).
        const auto bus = [](QWidget* ball) { return QAccessible::queryAccessibleInterface(ball); };
        QCOMPARE(bus(Back(11))->text(QAccessible::Name), QStringLiteral("后区 11"));
        QCOMPARE(bus(Back(11))->text(QAccessible::Description), QStringLiteral("遗漏 0 期"));
        QCOMPARE(bus(Front(1))->text(QAccessible::Description), QStringLiteral("遗漏 4 期"));
        bus(Front(1))->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(Front(1)->State(), BallState::Selected);
        QVERIFY(bus(Front(1))->state().checked);
        QCOMPARE(bus(Front(1))->text(QAccessible::Description), QStringLiteral("已选，遗漏 4 期"));
    }

    // The 大乐透 controls fit the fixed page: inside it, none over another
    // (group boxes only frame), every text in its control; the 双色球
    // controls are hidden meanwhile and the wheel and water notes say why.
    void everyControlFitsThePageAndItsText() {
        const QRect page = DluRect(0, 0, kPageWidthDlu, kPageHeightDlu);
        QVERIFY(page.width() <= page_->width() && page.height() <= page_->height());
        for (QWidget* w : page_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != Panel()) QVERIFY2(!w->isVisibleTo(page_), qPrintable(w->objectName()));
        QList<QWidget*> controls;
        int texts = 0;
        for (QWidget* w : Panel()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isVisibleTo(Panel())) continue;
            QVERIFY2(page.contains(w->geometry()), qPrintable(w->objectName()));
            if (!qobject_cast<QGroupBox*>(w)) controls << w;
            QString text;
            const int room = TextRoom(w, text);
            if (text.isEmpty()) continue;
            ++texts;
            QVERIFY2(w->fontMetrics().horizontalAdvance(text) <= room,
                     qPrintable(QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                                    .arg(w->objectName(), text)
                                    .arg(w->fontMetrics().horizontalAdvance(text))
                                    .arg(room)));
        }
        QVERIFY(texts > 60);
        for (int i = 0; i < controls.size(); ++i)
            for (int j = i + 1; j < controls.size(); ++j)
                QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                         qPrintable(controls[i]->objectName() + QStringLiteral(" / ") + controls[j]->objectName()));
        // The longest count.
        for (int n = 1; n <= 35; ++n) QTest::mouseClick(Front(n), Qt::LeftButton);
        for (int n = 1; n <= 12; ++n) QTest::mouseClick(Back(n), Qt::LeftButton);
        QCOMPARE(Count(), QStringLiteral("21425712 注，42851424 元"));
        QLabel* count = Item<QLabel>("dltCountLabel");
        QVERIFY(count->fontMetrics().horizontalAdvance(count->text()) <= count->width());
        auto* wheels = Item<QComboBox>("dltGuaranteeCombo");
        QVERIFY(wheels->isEnabled() && wheels->count() == 4);
        QVERIFY(!Item<QLabel>("dltWaterNote")->isEnabled() && !Item<QLabel>("dltWaterNote")->toolTip().isEmpty());
    }

    // The wheel drop-down offers 大乐透's guarantees; the reduction through the
    // panel is the engine's, its count and coverage figures beside it; the
    // choice is one undo step.
    void theWheelReducesTheFrontNumbers() {
        QStringList items;
        auto* combo = Item<QComboBox>("dltGuaranteeCombo");
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        QCOMPARE(items, (QStringList{"中5保4", "中4保4", "中4保3", "中3保3"}));
        for (int n = 1; n <= 10; ++n) QTest::mouseClick(Front(n), Qt::LeftButton);
        QTest::mousePress(Front(1), Qt::RightButton);  // a banker counts as a front number
        for (int n = 1; n <= 3; ++n) QTest::mouseClick(Back(n), Qt::LeftButton);
        const int steps = Shared().SelectionUndo().count();
        ChooseGuarantee(1);  // 中4保4
        QCOMPARE(Shared().SelectionUndo().count(), steps + 1);
        Click("dltDefaultReductionButton");

        const Guarantee g{5, 4, 4};
        const DltCompound compound = MakeDltCompound(Panel()->Selection().front, Panel()->Selection().back);
        TicketStore expected(100000);
        const int count = ReduceDltWithWheel(compound, g, Shared().CoverageRate(), expected);
        QVERIFY(count > 0);
        const std::span<const Ticket> shown = Panel()->ShownTickets();
        QCOMPARE(static_cast<int>(shown.size()), count);
        QVERIFY(std::equal(shown.begin(), shown.end(), expected.tickets().begin(), expected.tickets().end()));
        QCOMPARE(Rows(), count);
        QCOMPARE(Holes(ShownFronts(), 10, 4, 4), 0LL);
        const QLabel* label = Item<QLabel>("dltReductionLabel");
        QVERIFY2(label->text().startsWith(QStringLiteral("缩水后注数:%1").arg(count)), qPrintable(label->text()));
        QVERIFY2(label->toolTip().contains(QStringLiteral("中4保4 覆盖 100.00%")), qPrintable(label->toolTip()));
        QVERIFY(Item<QLabel>("dltListNote")->text().contains(QStringLiteral("缩水结果")));

        Shared().SelectionUndo().undo();
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(Panel()->Selection().guarantee, 0);
        QVERIFY(Item<QLabel>("dltListNote")->text().contains(QStringLiteral("选号已改变")));
    }

    // 过滤缩水结果 from the filter menu: the list filter over the reduction,
    // and the reduction's tooltip gains the filtered figures over the draws
    // that pass, as the command line measures them; a new reduction drops them.
    void filteringTheReductionThroughTheMenu() {
        auto* menu = Item<QMenu>("dltFilterMenu");
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("过滤模式"));
        QStringList items;
        for (const QAction* action : menu->actions()) items << action->text();
        QCOMPARE(items, (QStringList{"过滤全复式", "过滤缩水结果"}));
        // The button opens it below itself, so a double click cannot reach an item.
        auto* button = Item<QPushButton>("dltFilterButton");
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(menu->isVisible());
        QVERIFY(!menu->geometry().intersects(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
        menu->hide();
        for (int n = 1; n <= 10; ++n) QTest::mouseClick(Front(n), Qt::LeftButton);
        for (int n = 1; n <= 3; ++n) QTest::mouseClick(Back(n), Qt::LeftButton);
        ChooseGuarantee(1);  // 中4保4
        Click("dltDefaultReductionButton");
        const QLabel* label = Item<QLabel>("dltReductionLabel");
        QCOMPARE(label->toolTip().split(QLatin1Char('\n')).size(), 1);
        // The front sum within 22..32 (row 03) alone: some of the reduction passes, not all.
        for (int row = 1; row <= 24; ++row)
            Item<QCheckBox>(QStringLiteral("dltConditionCheck%1").arg(row, 2, 10, QLatin1Char('0')))->setChecked(false);
        Item<QCheckBox>("dltConditionCheck03")->setChecked(true);
        Item<QComboBox>("dltConditionLower03")->setCurrentText(QStringLiteral("22"));
        Item<QComboBox>("dltConditionUpper03")->setCurrentText(QStringLiteral("32"));
        Trigger("dltFilterReductionAction");

        const Guarantee g = Panel()->ChosenGuarantee();
        const int rate = Shared().CoverageRate();
        const DltConditionFilter filter = Shared().CurrentDltFilter();
        const DltCompound compound = MakeDltCompound(Panel()->Selection().front, Panel()->Selection().back);
        TicketStore reduced(100000);
        QVERIFY(ReduceDltWithWheel(compound, g, rate, reduced) > 0);
        TicketStore expected(reduced.length());
        DltTicketFilter(filter).Filter(reduced, expected);
        QVERIFY(expected.length() > 0 && expected.length() < reduced.length());
        const std::span<const Ticket> shown = Panel()->ShownTickets();
        QVERIFY(std::equal(shown.begin(), shown.end(), expected.tickets().begin(), expected.tickets().end()));
        QCOMPARE(Rows(), expected.length());

        // The draws that pass: the fronts of the filtered expansion, as positions of the ten front numbers.
        TicketStore expansion(static_cast<int>(DltTicketCount(compound)));
        std::vector<std::uint64_t> frontSets, backPairs;
        ExpandDltCompound(compound, expansion, frontSets, backPairs);
        TicketStore passed(expansion.length());
        DltTicketFilter(filter).FilterExpansion(expansion, static_cast<int>(backPairs.size()), passed);
        const std::vector<int> fronts = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        const auto positions = [&](std::span<const Ticket> tickets) {
            std::vector<wheel_subsets::Mask> masks;
            for (const Ticket& t : tickets) {
                const auto front = FrontOf<DltShape>(t);
                masks.push_back(DrawPositions(fronts, std::vector<int>(front.begin(), front.end())));
            }
            return masks;
        };
        const std::vector<wheel_subsets::Mask> draws = positions(passed.tickets());
        const std::vector<wheel_subsets::Mask> kept = positions(expected.tickets());
        const FilteredDraws filtered{draws, kept};
        const std::string line =
            screening_texts::WheelFiguresText(g, MeasureWheelFigures(FindReductionWheel(g, 10), rate, &filtered), true);
        QVERIFY(!line.empty());
        const QStringList tip = label->toolTip().split(QLatin1Char('\n'));
        QCOMPARE(tip.size(), 2);
        QCOMPARE(tip[1], QString::fromStdString(line));

        Click("dltDefaultReductionButton");
        QCOMPARE(label->toolTip().split(QLatin1Char('\n')).size(), 1);
    }

    // 生成旋转矩阵… for a front count with no shipped table: proved, saved and
    // reduced with; 检查旋转矩阵… counts a bad wheel's holes as a brute force does.
    void wheelToolsServeTheFrontNumbers() {
        SetWheelSearchSeconds(0);  // the greedy start only
        for (int n = 1; n <= 21; ++n) QTest::mouseClick(Front(n), Qt::LeftButton);
        for (int n = 1; n <= 2; ++n) QTest::mouseClick(Back(n), Qt::LeftButton);
        QVERIFY(Item<QLabel>("dltReductionLabel")->text().startsWith(QStringLiteral("缩水后注数:0")));
        {
            // A cancelled search changes nothing.
            test::JobCanceller cancel;
            test::MessageBoxAnswerer answer;
            Trigger("dltGenerateWheelAction");
            QVERIFY(cancel.Cancelled());
            QCOMPARE(answer.texts, QStringList{QStringLiteral("已取消生成旋转矩阵")});
            QVERIFY(!QFile::exists(DataFile("wheels/dlt-5-4-n21.txt")));
        }
        {
            test::MessageBoxAnswerer answer(QMessageBox::No);
            Trigger("dltGenerateWheelAction");
            QCOMPARE(answer.texts.size(), 1);
            QVERIFY2(answer.texts[0].contains(QStringLiteral("中5保4，21 个前区号码：")), qPrintable(answer.texts[0]));
            QVERIFY2(answer.texts[0].contains(QStringLiteral("已穷举验证：20349 个 5 码组合全部满足")),
                     qPrintable(answer.texts[0]));
        }
        SetWheelSearchSeconds(20);
        QVERIFY(QFile::exists(DataFile("wheels/dlt-5-4-n21.txt")));
        Click("dltDefaultReductionButton");
        QVERIFY(Rows() > 0);
        QCOMPARE(Holes(ShownFronts(), 21, 5, 4), 0LL);

        // A wheel saved in an earlier run (none offered in this one) reduces at once.
        Stop();
        const Guarantee g{5, 4, 3};
        WheelSearchOptions options;
        options.seconds = 0;
        const auto wheel = GenerateWheel(g, 22, options);
        QVERIFY(wheel);
        NewDataFolder(test::HistoryText(30));
        test::WriteFile(DataFile("dlt.xml"), DltHistory());
        QVERIFY(QDir().mkpath(DataFile("wheels")));
        const std::string saved = WheelText(g, 22, wheel->rows, "");
        test::WriteFile(DataFile("wheels/dlt-4-3-n22.txt"), QByteArray(saved.data(), static_cast<int>(saved.size())));
        page_ = Start<ScreeningPage>();
        Dlt();
        for (int n = 1; n <= 22; ++n) QTest::mouseClick(Front(n), Qt::LeftButton);
        for (int n = 1; n <= 2; ++n) QTest::mouseClick(Back(n), Qt::LeftButton);
        ChooseGuarantee(2);  // 中4保3
        Click("dltDefaultReductionButton");
        QCOMPARE(Rows(), wheel->rowCount);
        QCOMPARE(Holes(ShownFronts(), 22, 4, 3), 0LL);
        for (int n = 11; n <= 22; ++n) QTest::mouseClick(Front(n), Qt::LeftButton);

        // Two rows of 10 positions for 中3保3: the holes as counted by brute force.
        ChooseGuarantee(3);
        const QString file = DataFile("bad.txt");
        test::WriteFile(file, "1 2 3 4 5\r\n6 7 8 9 10\r\n");
        test::FileChooserAnswerer chooser(file);
        test::MessageBoxAnswerer answer;
        Trigger("dltCheckWheelAction");
        QCOMPARE(answer.texts.size(), 1);
        const long long holes = Holes({0x1Full, 0x3E0ull}, 10, 3, 3);
        QVERIFY2(answer.texts[0].contains(QStringLiteral("中3保3 不成立（10 个号码，2 注）")),
                 qPrintable(answer.texts[0]));
        QVERIFY2(answer.texts[0].contains(QStringLiteral("共 %1 个").arg(holes)), qPrintable(answer.texts[0]));
    }

    // The ball tips popup follows the pointer over the 大乐透 balls: a front
    // number charts the 35 front numbers, a back one the 12 back numbers.
    void ballTipsOfTheDltBalls() {
        BallTipsPopup* tips = View()->BallTips();
        const QRgb shown = qRgb(50, 200, 50);
        PointTo(Front(7), QPoint(5, 5));
        QTRY_COMPARE(View()->ShownBall(), 7);
        QVERIFY(tips->isVisible());
        QCOMPARE(tips->pos(), page_->BallTipsPosition(7, tips->size()));
        QCOMPARE(tips->Data().game, GameId::Dlt);
        QVERIFY(tips->Data().isRed);
        QCOMPARE(tips->Data().barCount, 35);
        QCOMPARE(tips->Data().currentOmission, Shared().Stats().CurrentOmission(6));
        QImage image = tips->grab().toImage();
        QCOMPARE(image.pixel(33 + 7 * 6 + 3, 199) & 0xFFFFFF, shown & 0xFFFFFF);

        PointTo(Back(11), QPoint(4, 4));
        QTRY_COMPARE(View()->ShownBall(), 35 + 11);
        QVERIFY(!tips->Data().isRed);
        QCOMPARE(tips->Data().barCount, 12);
        image = tips->grab().toImage();
        QCOMPARE(image.pixel(34 + 14 * 10 + 7, 199) & 0xFFFFFF, shown & 0xFFFFFF);

        PointTo(page_, Item<QWidget>("dltGroupFilter")->geometry().center());
        QTRY_COMPARE(View()->ShownBall(), 0);
        QVERIFY(!tips->isVisible());
    }

    // 历史回测 of the shown list: the newest draw's numbers win 一等奖 there,
    // and 二等奖 on the draw that has one back number other.
    void theShownListReplays() {
        for (int n : {5, 12, 18, 25, 34}) QTest::mouseClick(Front(n), Qt::LeftButton);
        for (int n : {1, 11}) QTest::mouseClick(Back(n), Qt::LeftButton);
        Click("dltExpandButton");
        QCOMPARE(Rows(), 1);
        std::optional<DltReplayResult> result;
        const bool shown = test::WithModal<DltReplayDialog>([this] { Click("dltReplayButton"); },
                                                            [&](DltReplayDialog* dialog) {
                                                                result = dialog->Result();
                                                                dialog->reject();
                                                            });
        QVERIFY(shown && result);
        QCOMPARE(result->tickets, 1);
        QCOMPARE(result->draws, 10);
        QCOMPARE(result->hits[1], 1);
        QCOMPARE(result->hits[2], 1);
        QCOMPARE(result->cost, 20);
        // A list behind the balls is replayed only when the player says so.
        QTest::mouseClick(Front(1), Qt::LeftButton);
        test::MessageBoxAnswerer no(QMessageBox::No);
        Click("dltReplayButton");
        QCOMPARE(no.texts.size(), 1);
        QVERIFY2(no.texts[0].contains(QStringLiteral("选号已改变")), qPrintable(no.texts[0]));
    }

    // 更多条件…: every front and back row with sets, and the groups; a bad
    // entry is named and changes nothing; a good dialog is one undo step.
    void moreConditionsReachEveryRow() {
        QString refusal;
        const bool shown = test::WithModal<DltMoreConditionsDialog>(
            [this] { Click("dltMoreConditionsButton"); },
            [&](DltMoreConditionsDialog* dialog) {
                dialog->SetField(26)->setText(QStringLiteral("13-14,20"));  // 后区和值
                dialog->OnBox(21)->setChecked(true);                        // an appended front row
                dialog->GroupField(1)->setText(QStringLiteral("1,2,3:1-2"));
                dialog->SetField(0)->setText(QStringLiteral("7"));  // no odd count of five numbers
                refusal = dialog->Apply();
                dialog->SetField(0)->clear();
                QVERIFY(dialog->Apply().isEmpty());
                dialog->accept();
            });
        QVERIFY(shown);
        QVERIFY2(refusal.contains(QStringLiteral("无法识别“7”")), qPrintable(refusal));
        const FilterSettings& filter = Shared().DltFilterSettings();
        QCOMPARE(filter[BackConditionKind::BackSum].allowed, std::string("13-14,20"));
        QVERIFY(filter.conditions[21].enabled);
        QVERIFY2(filter.groups[0].find(":1-2") != std::string::npos && filter.groups[1].empty(),
                 filter.groups[0].c_str());  // without gaps
        QVERIFY(filter[ConditionKind::OddCount].allowed.empty());
        QVERIFY(Item<QCheckBox>("dltConditionCheck21")->toolTip().startsWith(QStringLiteral("允许值：13-14,20")));
        QVERIFY(!Item<QComboBox>("dltConditionLower21")->isEnabled());
        // The set filters: of the pairs of 01 02 03 only 01 02 is outside 13-14,20.
        const DltConditionFilter parsed = Shared().CurrentDltFilter();
        QCOMPARE(parsed[BackConditionKind::BackSum].allowed, (std::vector<int>{13, 14, 20}));
        QCOMPARE(parsed.groups.size(), size_t{1});
        Shared().SelectionUndo().undo();
        QVERIFY(Shared().DltFilterSettings()[BackConditionKind::BackSum].allowed.empty());
        QVERIFY(Item<QComboBox>("dltConditionLower21")->isEnabled());
    }

    // A scheme says its game: each page loads its own and refuses the other
    // game's by name, changing nothing.
    void schemesOfEachGame() {
        QTest::mouseClick(Front(4), Qt::LeftButton);
        QTest::mousePress(Front(6), Qt::RightButton);
        QTest::mousePress(Back(12), Qt::RightButton);
        const DltSelection saved = Panel()->Selection();
        Click("dltSaveSchemeButton");
        const QString prefix = QStringLiteral("复式选号已保存文件:");
        QVERIFY2(Status().startsWith(prefix), qPrintable(Status()));
        const QString file = Status().mid(prefix.size());
        QVERIFY(QFile::exists(file));
        Click("frontClearButton");
        QCOMPARE(Front(6)->State(), BallState::Unselected);
        {
            test::FileChooserAnswerer chooser(file);
            Click("dltLoadSchemeButton");
        }
        QCOMPARE(Panel()->Selection(), saved);
        Shared().SelectionUndo().undo();  // the load is one step
        QCOMPARE(Front(6)->State(), BallState::Unselected);

        // A 双色球 scheme on the 大乐透 page.
        const QString ssqScheme = DataFile("ssq.sch");
        test::WriteFile(ssqScheme, "1  1  1  1  1  1  1\r\n1\r\n0  0  0  0  0  ");
        const DltSelection before = Panel()->Selection();
        {
            test::FileChooserAnswerer chooser(ssqScheme);
            test::MessageBoxAnswerer boxes;
            Click("dltLoadSchemeButton");
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY2(boxes.texts[0].contains(QStringLiteral("ssq.sch")) &&
                         boxes.texts[0].contains(QStringLiteral("是双色球的")),
                     qPrintable(boxes.texts[0]));
        }
        QCOMPARE(Panel()->Selection(), before);

        // The 大乐透 scheme on the 双色球 page.
        View()->SwitchGame(Ssq);
        auto* red = page_->findChild<RedBallButton*>(QStringLiteral("redBall05"));
        QTest::mouseClick(red, Qt::LeftButton);
        {
            test::FileChooserAnswerer chooser(file);
            test::MessageBoxAnswerer boxes;
            QTest::mouseClick(page_->findChild<QPushButton*>(QStringLiteral("loadSchemeButton")), Qt::LeftButton);
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY2(boxes.texts[0].contains(QStringLiteral("是大乐透的复式方案")), qPrintable(boxes.texts[0]));
        }
        QCOMPARE(red->State(), BallState::Selected);
        QCOMPARE(page_->findChild<RedBallButton*>(QStringLiteral("redBall06"))->State(), BallState::Unselected);
        // The 双色球 scheme loads there as ever.
        {
            test::FileChooserAnswerer chooser(ssqScheme);
            QTest::mouseClick(page_->findChild<QPushButton*>(QStringLiteral("loadSchemeButton")), Qt::LeftButton);
        }
        QCOMPARE(page_->findChild<RedBallButton*>(QStringLiteral("redBall07"))->State(), BallState::Selected);
    }

    // The 大乐透 rows are kept in config's "GuoLvDlt"; a config whose 大乐透
    // filter was never changed is written without that section.
    void theFilterIsKeptInItsOwnSection() {
        const std::filesystem::path directory = ToFsPath(DataFile(""));
        QVERIFY(SaveAppSettings(directory, Shared().Settings()));
        QFile config(DataFile("config"));
        QVERIFY(config.open(QIODevice::ReadOnly));
        QVERIFY(!config.readAll().contains("[GuoLvDlt]"));
        config.close();
        Item<QCheckBox>("dltConditionCheck24")->setChecked(false);
        QVERIFY(SaveAppSettings(directory, Shared().Settings()));
        QVERIFY(config.open(QIODevice::ReadOnly));
        const QByteArray text = config.readAll();
        QVERIFY(text.contains("[GuoLv]") && text.contains("[GuoLvDlt]"));
        config.close();
        const AppSettings read = LoadAppSettings(directory);
        QVERIFY(!read.dltFilter[BackConditionKind::BackBigCount].enabled);
        QVERIFY(read.dltFilter[BackConditionKind::BackSum].enabled);
        QCOMPARE(read.ssqFilter, Shared().ConditionFilterSettings());
    }
};

QTEST_MAIN(DltScreeningTest)
#include "test_dlt_screening.moc"
