// The compound screening page in the window: layout, ball buttons, live labels,
// the filter menu, the result list, output and schemes, the settings, and the
// ball tips popup.

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>
#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <vector>

#include "core/ball_tips.h"
#include "core/condition_filter.h"
#include "core/conditions.h"
#include "file_chooser_answer.h"
#include "modal_answerer.h"
#include "net/program_directory.h"
#include "page_test.h"
#include "screening/screening_engine.h"
#include "screening/screening_texts.h"
#include "screening/wheel_catalogue.h"
#include "screening/wheel_figures.h"
#include "ui/common/dialog_units.h"
#include "ui/common/fs_path.h"
#include "ui/history/history_page.h"
#include "ui/screening/ball_button.h"
#include "ui/screening/ball_tips_popup.h"
#include "ui/screening/screening_page.h"
#include "ui/settings/settings_page.h"
#include "ui/shell/main_window.h"
#include "ui/shell/page_stack.h"
#include "ui/state/edit_commands.h"
#include "ui/state/workspace.h"

using namespace mirelk;

namespace {

// 26 draws: red 33 last came 25 draws ago, reds 1..6 and blue 1 in the newest.
QByteArray OmissionHistory() {
    // The three patterns have the red sums 183, 57 and 21 and the largest reds 33, 12 and 6, and
    // the tests of the condition tips compute their percentages from these. Reds 13 to 27 and
    // blues 3 to 15 are never drawn. A changed or added line here shifts the expected counts in
    // those tests and the colours in the omission test.
    QByteArray text = "2010001:28 29 30 31 32 33|16\r\n";
    // With i from 2 to 25 this gives 24 equal draws, 2010002 to 2010025, so the history has 1 + 24
    // + 1 = 26 draws.
    for (int i = 2; i <= 25; ++i) text += QByteArray::number(2010000 + i) + ":07 08 09 10 11 12|02\r\n";
    text += "2010026:01 02 03 04 05 06|01\r\n";
    return text;
}

// Text pixels: the glyph rasteriser may miss the pen colour by a few units.
int CountNearPixels(const QImage& image, const QRect& area, const QColor& colour) {
    // The area has to lie within the image. QRect::bottom() and right() name the last pixel inside
    // the rectangle, hence the <= in both loops. A match allows 4 units on each channel, which
    // still keeps two nearby figure colours such as (60, 60, 60) and (79, 60, 60) apart.
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= 4 && std::abs(c.green() - colour.green()) <= 4 &&
                std::abs(c.blue() - colour.blue()) <= 4)
                ++n;
        }
    return n;
}

// Counts exact matches, which suits flat fills such as a ball face but not the softened edges of
// text. QColor::rgb() leaves out the alpha value, so a fully transparent pixel compares as black;
// a test that cares about transparency has to read the alpha itself.
int CountPixels(const QImage& image, const QRect& area, const QColor& colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb()) ++n;
    return n;
}

}  // namespace

class ScreeningPageTest : public test::PageTest {
    Q_OBJECT
private:
    // A borrowed pointer into the widget tree of frame_. Destroying the frame destroys the page
    // too, so after frame_.reset() it must be assigned again from Start before any helper that
    // uses it is called.
    ScreeningPage* page_ = nullptr;
    // The number is padded to two digits, so 7 looks up "redBall07". An unpadded name would miss
    // the balls 1 to 9.
    RedBallButton* Red(int n) const {
        return Child<RedBallButton>(QStringLiteral("redBall%1").arg(n, 2, 10, QLatin1Char('0')));
    }
    BlueBallButton* Blue(int n) const {
        return Child<BlueBallButton>(QStringLiteral("blueBall%1").arg(n, 2, 10, QLatin1Char('0')));
    }
    // The label is dereferenced at once, so the name has to belong to an existing QLabel.
    QString LabelText(const char* name) const { return Child<QLabel>(name)->text(); }
    QString DataPath(const QString& name) const { return DataFile(name); }
    // A left click toggles, so listing a red that is already chosen takes it out again; some tests
    // use this to shrink a selection.
    void ClickReds(std::initializer_list<int> reds) {
        for (int r : reds) QTest::mouseClick(Red(r), Qt::LeftButton);
    }
    // Sends the press without a release, because the ball changes its banker state on the press
    // itself. A second call on the same ball takes the banker away again.
    void RightPress(int red) { QTest::mousePress(Red(red), Qt::RightButton); }
    // The pointer moves over the window as the window system reports it.
    void PointTo(QWidget* widget, QPoint local) {
        // The move goes to the native window in frame coordinates, not straight to the widget, so
        // Qt works out enter, leave and hover by itself. The effect may come only after events
        // have run, which is why callers wait with QTRY_COMPARE.
        QTest::mouseMove(frame_->windowHandle(), widget->mapTo(frame_.get(), local));
    }
    // Finds a command by its object name, so that a test can trigger it without opening the menu
    // first.
    QAction* FilterAction(const char* name) const { return page_->findChild<QAction*>(QString::fromLatin1(name)); }
    // The tooltip of condition row `row` (1..20), the same on its four controls.
    QString RowTip(int row) const {
        // The tick box gives the reference text and the other three controls are compared with it.
        // If one of them disagrees the result is "differs", which matches no expected tip, so the
        // caller's comparison fails and shows the word.
        const QString n = QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
        const QString tip = Child<QCheckBox>(QStringLiteral("conditionCheck") + n)->toolTip();
        for (const char* part : {"conditionLower", "conditionLabel", "conditionUpper"})
            if (page_->findChild<QWidget*>(QString::fromLatin1(part) + n)->toolTip() != tip)
                return QStringLiteral("differs");
        return tip;
    }
    // The first line is the backtest of the conditions as they stand now. After a filter run
    // further lines follow with what that run removed, so the two parts can speak of different
    // settings.
    QString FilterTip() const { return Child<QLabel>("filterLabel")->toolTip(); }
    // Unticks every check box of the page before ticking the one named. The bounds in the
    // drop-downs stay as they are.
    void OnlyCondition(const char* check) {
        for (QCheckBox* box : page_->findChildren<QCheckBox*>()) box->setChecked(false);
        Child<QCheckBox>(check)->setChecked(true);
    }

private slots:
    void initTestCase() { IsolateProfile(); }
    void init() {
        // The folder has to be filled before the window starts, because the omission figures and
        // the condition tips are computed from this history from the first moment on.
        NewDataFolder(OmissionHistory());
        page_ = Start<ScreeningPage>();
        QVERIFY(page_);
    }
    void cleanup() { Stop(); }

    void everyControlFitsThePageAndItsText() {
        // The layout is given in dialog units and converted to pixels, so the limit follows the
        // font in use. The page widget may be larger than this rectangle but not smaller.
        const QRect page = DluRect(0, 0, 530, 332);
        QVERIFY2(page.width() <= page_->width() && page.height() <= page_->height(),
                 qPrintable(QStringLiteral("page %1 x %2").arg(page_->width()).arg(page_->height())));
        int texts = 0;
        // Direct children only: their geometry() is in page coordinates and can be compared with
        // the page rectangle. A nested widget would report a position relative to its own parent.
        for (QWidget* w : page_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // isVisibleTo asks whether the widget would show when the page does, so it skips just
            // the controls hidden on purpose and doesn't depend on the window being on screen.
            if (!w->isVisibleTo(page_)) continue;
            QVERIFY2(page.contains(w->geometry()), qPrintable(w->objectName()));
            QString text;
            // The full width is the room for a plain label. For buttons and drop-downs the style
            // is asked below for the part left over for text, once the indicator, frame or arrow
            // has been taken off.
            int room = w->width();
            QStyle* style = w->style();
            if (auto* label = qobject_cast<QLabel*>(w)) {
                text = label->text();
            } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
                QStyleOptionButton option;
                option.initFrom(check);
                text = check->text();
                room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, check).width();
            } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
                QStyleOptionButton option;
                option.initFrom(radio);
                text = radio->text();
                room = style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio).width();
            } else if (auto* button = qobject_cast<QPushButton*>(w)) {
                QStyleOptionButton option;
                option.initFrom(button);
                text = button->text();
                room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
            } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
                // The widest item against the field the drop-down shows it in.
                for (int i = 0; i < combo->count(); ++i)
                    if (combo->fontMetrics().horizontalAdvance(combo->itemText(i)) >
                        combo->fontMetrics().horizontalAdvance(text))
                        text = combo->itemText(i);
                QStyleOptionComboBox option;
                option.initFrom(combo);
                // The frame must be switched on by hand, as initFrom copies only general widget
                // state. Without it the edit field could come out wider than the one really drawn.
                option.frame = true;
                room = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
            }
            // Live labels that are still empty, and widgets of a kind not handled above, have no
            // text to measure.
            if (text.isEmpty()) continue;
            ++texts;
            const int needed = w->fontMetrics().horizontalAdvance(text);
            QVERIFY2(
                needed <= room,
                qPrintable(
                    QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(w->objectName(), text).arg(needed).arg(room)));
        }
        // Guards against a loop that passes because it measured nothing: at least 61 texts must
        // have been checked.
        QVERIFY(texts > 60);
        // The longest texts the live labels take.
        for (int r = 1; r <= 25; ++r) QTest::mouseClick(Red(r), Qt::LeftButton);
        // 25 reds and 16 blues give 177100 x 16 = 2833600 tickets and twice that in money, so both
        // numbers in the count label have seven digits. These labels were measured before with the
        // short texts of an empty selection.
        for (int b = 1; b <= 16; ++b) QTest::mouseClick(Blue(b), Qt::LeftButton);
        for (const char* name : {"countLabel", "reductionLabel"}) {
            QLabel* label = Child<QLabel>(name);
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), name);
        }
    }

    void controlsHaveObjectNamesAndAccessibleNames() {
        QCOMPARE(page_->findChildren<RedBallButton*>().size(), 33);
        QCOMPARE(page_->findChildren<BlueBallButton*>().size(), 16);
        for (int k = 1; k <= 20; ++k) {
            const QString row = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
            QVERIFY(Child<QCheckBox>(QStringLiteral("conditionCheck") + row));
            QVERIFY(Child<QComboBox>(QStringLiteral("conditionLower") + row));
            QVERIFY(Child<QComboBox>(QStringLiteral("conditionUpper") + row));
            QLabel* label = Child<QLabel>(QStringLiteral("conditionLabel") + row);
            QCOMPARE(Child<QCheckBox>(QStringLiteral("conditionCheck") + row)->accessibleName(), label->text());
        }
        QCOMPARE(Red(7)->accessibleName(), QStringLiteral("红球 07"));
        QCOMPARE(Child<QLabel>("conditionLabel12")->text(), QStringLiteral("≤ 红球AC  ≤"));
        for (QAbstractButton* b : page_->findChildren<QAbstractButton*>())
            if (!b->text().isEmpty() && !qobject_cast<BallButton*>(b)) QCOMPARE(b->accessibleName(), b->text());
    }

    void dropDownsAreFilledWithTheirDefaults() {
        // One condition row of the page: the names of its two drop-downs, the number of entries,
        // the first and last entry, and the texts chosen at the start. The first entry is checked
        // on the lower drop-down and the last on the upper one, so the two are expected to offer
        // the same list.
        struct Row {
            const char* lower;
            const char* upper;
            int count;
            const char* first;
            const char* last;
            const char* lowerDefault;
            const char* upperDefault;
        };
        // The sizes follow from the ranges: six different reds add up to at least 1+2+3+4+5+6 = 21
        // and at most 28+29+30+31+32+33 = 183, which makes 183 - 21 + 1 = 163 entries. The last
        // row lists the ways to split six balls over three places, from 006 to 600, and there are
        // 28 of them.
        const Row rows[] = {
            {"conditionLower01", "conditionUpper01", 7, "0", "6", "2", "4"},
            {"conditionLower03", "conditionUpper03", 163, "21", "183", "60", "160"},
            {"conditionLower09", "conditionUpper09", 28, "5", "32", "18", "29"},
            {"conditionLower12", "conditionUpper12", 17, "0", "16", "4", "10"},
            {"conditionLower20", "conditionUpper20", 28, "006", "600", "006", "600"},
        };
        for (const Row& r : rows) {
            QComboBox* lower = Child<QComboBox>(r.lower);
            QComboBox* upper = Child<QComboBox>(r.upper);
            QCOMPARE(lower->count(), r.count);
            QCOMPARE(lower->itemText(0), QString::fromUtf8(r.first));
            QCOMPARE(upper->itemText(r.count - 1), QString::fromUtf8(r.last));
            QCOMPARE(lower->currentText(), QString::fromUtf8(r.lowerDefault));
            QCOMPARE(upper->currentText(), QString::fromUtf8(r.upperDefault));
        }
        for (QCheckBox* check : page_->findChildren<QCheckBox*>()) QVERIFY(check->isChecked());
        // The number drop-downs begin with a zero entry, so the index equals the number shown:
        // index 33 is "33", and the blue count has 17 entries for 0 to 16. Other tests choose a
        // count by setting the index and depend on this.
        QCOMPARE(Child<QComboBox>("redCountCombo")->itemText(33), QStringLiteral("33"));
        QCOMPARE(Child<QComboBox>("blueCountCombo")->count(), 17);
        QCOMPARE(Child<QComboBox>("water1Combo")->itemText(33), QStringLiteral("33"));
        QCOMPARE(Child<QComboBox>("expansionModeCombo")->currentText(), QStringLiteral("乘积展开"));
        QCOMPARE(Child<QComboBox>("guaranteeCombo")->currentText(), QStringLiteral("中6保5"));
        QCOMPARE(Child<QComboBox>("numberSeparatorCombo")->itemText(0), QStringLiteral("Space"));
        // The two separator lists are ordered differently: Space is first for the numbers but has
        // index 3 between red and blue. An index from one list can't be used for the other.
        QCOMPARE(Child<QComboBox>("redBlueSeparatorCombo")->itemText(3), QStringLiteral("Space"));
        QVERIFY(Child<QRadioButton>("standardRadio")->isChecked());
    }

    void rightClickRingAppearsAndClears() {
        RedBallButton* ball = Red(9);
        // Leaves out the outer three pixels, so the colour of the face is counted apart from the
        // banker ring. The thresholds below stay low because the digits and the round shape cover
        // part of this square.
        const QRect inner = ball->rect().adjusted(3, 3, -3, -3);
        const QColor ring(200, 50, 200), green(50, 200, 50), red(200, 0, 0);
        QCOMPARE(CountPixels(ball->grab().toImage(), ball->rect(), ring), 0);
        QVERIFY(CountPixels(ball->grab().toImage(), inner, red) > 20);

        // An unselected ball goes straight to banker, without being chosen first: green face, ring
        // around it, and the engine in the same state.
        RightPress(9);
        QImage face = ball->grab().toImage();
        QVERIFY(CountPixels(face, ball->rect(), ring) > 10);
        QVERIFY(CountPixels(face, inner, green) > 20);
        QCOMPARE(page_->Engine().redState(9), BallState::Banker);

        // The second press returns the ball to unselected, not to an ordinary selected one, so the
        // face is red again and the ring is gone.
        RightPress(9);
        face = ball->grab().toImage();
        QCOMPARE(CountPixels(face, ball->rect(), ring), 0);
        QVERIFY(CountPixels(face, inner, red) > 20);
        QCOMPARE(page_->Engine().redState(9), BallState::Unselected);

        // Left clicks: chosen green, then red again; blue balls toggle their own face.
        QTest::mouseClick(ball, Qt::LeftButton);
        // A ball chosen by left click has the same green face as a banker. What sets the banker
        // apart in the picture is the ring.
        QVERIFY(CountPixels(ball->grab().toImage(), inner, green) > 20);
        // The square taken from the red ball is reused for the blue one, which is right only as
        // long as a blue ball is no smaller than a red one.
        QVERIFY(CountPixels(Blue(3)->grab().toImage(), inner, QColor(50, 50, 150)) > 20);
        QTest::mouseClick(Blue(3), Qt::LeftButton);
        QVERIFY(CountPixels(Blue(3)->grab().toImage(), inner, green) > 20);
    }

    // Assistive tools tell a chosen ball, a banker and an unchosen one apart.
    void ballStatesReachAssistiveTools() {
        QTest::mouseClick(Red(3), Qt::LeftButton);
        RightPress(14);
        const auto state = [](QWidget* ball) { return QAccessible::queryAccessibleInterface(ball)->state(); };
        const auto description = [](QWidget* ball) {
            return QAccessible::queryAccessibleInterface(ball)->text(QAccessible::Description);
        };
        for (int red : {3, 4, 14}) QVERIFY(state(Red(red)).checkable);
        QVERIFY(state(Red(3)).checked);
        QVERIFY(state(Red(14)).checked);
        QVERIFY(!state(Red(4)).checked);
        // The state first, then the omission figure drawn under the ball.
        QCOMPARE(description(Red(14)), QStringLiteral("胆码，遗漏 26 期"));
        QCOMPARE(description(Red(3)), QStringLiteral("已选，遗漏 0 期"));
        QCOMPARE(description(Red(4)), QStringLiteral("遗漏 0 期"));
        // A click through the bus is a click: the state follows the engine.
        QAccessible::queryAccessibleInterface(Red(3))->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(page_->Engine().redState(3), BallState::Unselected);
        QVERIFY(!state(Red(3)).checked);
        QTest::mouseClick(Blue(5), Qt::LeftButton);
        QVERIFY(state(Blue(5)).checked);
    }

    // Over the bus the balls are told apart by zone, toggled as a click picks
    // them, and carry the omission figure drawn under them.
    void ballsOnTheAccessibilityBus() {
        const auto bus = [](QWidget* ball) { return QAccessible::queryAccessibleInterface(ball); };
        QCOMPARE(bus(Red(5))->text(QAccessible::Name), QStringLiteral("红球 05"));
        QCOMPARE(bus(Blue(5))->text(QAccessible::Name), QStringLiteral("蓝球 05"));
        QVERIFY(bus(Red(5))->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        // Toggle picks the ball in the engine, and the count follows, as a click.
        const QString toggle = QAccessibleActionInterface::toggleAction();
        bus(Red(5))->actionInterface()->doAction(toggle);
        QCOMPARE(page_->Engine().redState(5), BallState::Selected);
        QVERIFY(bus(Red(5))->state().checked);
        bus(Blue(2))->actionInterface()->doAction(toggle);
        QCOMPARE(page_->Engine().blueState(2), BallState::Selected);
        bus(Red(5))->actionInterface()->doAction(toggle);
        QCOMPARE(page_->Engine().redState(5), BallState::Unselected);
        QVERIFY(!bus(Red(5))->state().checked);
        // A banker toggled becomes a plain chosen ball, as its left click makes it
        // (a flip of the checked state would have cleared it).
        RightPress(9);
        QCOMPARE(page_->Engine().redState(9), BallState::Banker);
        bus(Red(9))->actionInterface()->doAction(toggle);
        QCOMPARE(page_->Engine().redState(9), BallState::Selected);
        QVERIFY(bus(Red(9))->state().checked);
        QCOMPARE(bus(Red(9))->text(QAccessible::Description), QStringLiteral("已选，遗漏 1 期"));
        // The omission figures: red 33 last came 25 draws ago, blue 1 in the newest,
        // blue 16 in the oldest; a new draw changes them.
        QCOMPARE(bus(Red(33))->text(QAccessible::Description), QStringLiteral("遗漏 25 期"));
        QCOMPARE(bus(Blue(1))->text(QAccessible::Description), QStringLiteral("遗漏 0 期"));
        QCOMPARE(bus(Blue(16))->text(QAccessible::Description), QStringLiteral("遗漏 25 期"));
        Shared().AppendDraw("2010027", "08 13 14 15 16 33 16");
        QCOMPARE(bus(Red(33))->text(QAccessible::Description), QStringLiteral("遗漏 0 期"));
        QCOMPARE(bus(Blue(1))->text(QAccessible::Description), QStringLiteral("遗漏 1 期"));
    }

    // A typed ball number: two digits with less than a second between them, or
    // one digit and a separator, or one digit and a pause of a second. The clock
    // is the test's own.
    void typedBallNumbersWaitForTheSecondDigit() {
        auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
        BallButton::SetTypingClock([&now] { return now; });
        const auto type = [](QWidget* ball, Qt::Key key) { QTest::keyClick(ball, key); };
        // Two digits 0.9 s apart still make one number.
        type(Red(1), Qt::Key_2);
        now += std::chrono::milliseconds(900);
        type(Red(1), Qt::Key_5);
        QCOMPARE(page_->Engine().redState(25), BallState::Selected);
        QCOMPARE(page_->Engine().redState(2), BallState::Unselected);
        // One digit and a separator: that ball; the Chinese comma too.
        type(Red(1), Qt::Key_7);
        type(Red(1), Qt::Key_Comma);
        QCOMPARE(page_->Engine().redState(7), BallState::Selected);
        QTest::keyClick(Red(1), Qt::Key_8);
        QKeyEvent fullWidthComma(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("，"));
        QApplication::sendEvent(Red(1), &fullWidthComma);
        QCOMPARE(page_->Engine().redState(8), BallState::Selected);
        // One digit and a pause of a second: that ball, when the pause ends
        // (the timer's call) or when the next digit comes after it.
        type(Red(1), Qt::Key_3);
        now += std::chrono::milliseconds(999);
        BallButton::TypingPaused();
        QCOMPARE(page_->Engine().redState(3), BallState::Unselected);
        now += std::chrono::milliseconds(1);
        BallButton::TypingPaused();
        QCOMPARE(page_->Engine().redState(3), BallState::Selected);
        type(Blue(1), Qt::Key_4);
        now += std::chrono::seconds(2);
        type(Blue(1), Qt::Key_6);  // blue 4 alone, then 6 waits
        QCOMPARE(page_->Engine().blueState(4), BallState::Selected);
        QCOMPARE(page_->Engine().blueState(6), BallState::Unselected);
        type(Blue(1), Qt::Key_Period);
        QCOMPARE(page_->Engine().blueState(6), BallState::Selected);
        // A number no ball has picks nothing.
        type(Red(1), Qt::Key_4);
        type(Red(1), Qt::Key_4);
        QCOMPARE(page_->Engine().redState(4), BallState::Unselected);
        BallButton::SetTypingClock({});
    }

    void ballGridsByKeyboard() {
        frame_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
        const auto focused = [] { return QApplication::focusWidget(); };
        const auto key = [&](int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(focused(), static_cast<Qt::Key>(k), modifiers);
        };

        // Tab enters the red grid; the arrows move within it and stop at its edges.
        QPushButton* clear = Child<QPushButton>("redClearButton");
        clear->setFocus(Qt::TabFocusReason);
        key(Qt::Key_Tab);
        QCOMPARE(focused(), Red(1));
        key(Qt::Key_Right);
        QCOMPARE(focused(), Red(2));
        key(Qt::Key_Down);
        QCOMPARE(focused(), Red(13));
        key(Qt::Key_Left);
        key(Qt::Key_Left);
        QCOMPARE(focused(), Red(12));
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QCOMPARE(focused(), Red(23));
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        QCOMPARE(focused(), Red(1));

        // Space is the left click, Shift+Space and the menu key the right click.
        key(Qt::Key_Space);
        QCOMPARE(page_->Engine().redState(1), BallState::Selected);
        key(Qt::Key_Right);
        key(Qt::Key_Space, Qt::ShiftModifier);
        QCOMPARE(page_->Engine().redState(2), BallState::Banker);
        key(Qt::Key_Right);
        key(Qt::Key_Menu);
        QCOMPARE(page_->Engine().redState(3), BallState::Banker);
        key(Qt::Key_Menu);
        QCOMPARE(page_->Engine().redState(3), BallState::Unselected);
        QCOMPARE(Red(3)->accessibleName(), QStringLiteral("红球 03"));

        // The focus ring: the face and the banker ring keep their colours, and the
        // focused face differs from the same face without focus.
        key(Qt::Key_Left);
        QCOMPARE(focused(), Red(2));
        const QImage withFocus = Red(2)->grab().toImage();
        const QRect inner = Red(2)->rect().adjusted(3, 3, -3, -3);
        QVERIFY(CountPixels(withFocus, inner, QColor(50, 200, 50)) > 20);
        QVERIFY(CountPixels(withFocus, Red(2)->rect(), QColor(200, 50, 200)) > 10);
        QVERIFY(CountPixels(withFocus, Red(2)->rect(), Qt::white) >
                CountPixels(Red(4)->grab().toImage(), Red(4)->rect(), Qt::white));
        QVERIFY(CountPixels(Red(4)->grab().toImage(), inner, QColor(200, 0, 0)) > 20);

        // Two digits pick that ball of the grid.
        key(Qt::Key_2);
        key(Qt::Key_5);
        QCOMPARE(focused(), Red(25));
        QCOMPARE(page_->Engine().redState(25), BallState::Selected);

        // Tab leaves the grid as one stop, both ways.
        key(Qt::Key_Tab);
        QVERIFY(!qobject_cast<BallButton*>(focused()));
        QVERIFY(focused() != nullptr);
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), Red(33));
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), clear);

        // The blue grid: eight to a row.
        Blue(1)->setFocus(Qt::TabFocusReason);
        key(Qt::Key_Down);
        QCOMPARE(focused(), Blue(9));
        key(Qt::Key_Space);
        QCOMPARE(page_->Engine().blueState(9), BallState::Selected);
        QCOMPARE(Blue(9)->accessibleName(), QStringLiteral("蓝球 09"));
    }

    // A seven-digit water count shows whole, on two lines, clear of the button.
    void theWaterLabelHoldsASevenDigitCount() {
        QLabel* label = Child<QLabel>("waterLabel");
        const QString text = QString::fromStdString(screening_texts::WaterLabel(2893312, 1));
        // The text is set directly on the label instead of being reached through clicks, so the
        // test concerns the room for it and not the calculation.
        label->setText(text);
        // geometry() is relative to the parent, so the comparisons with the button and the group
        // box hold only while all three have the same parent.
        QVERIFY(!label->geometry().intersects(Child<QPushButton>("waterButton")->geometry()));
        // Wraps the text within the label's width and lets the height grow. If the result needs
        // more height than the label has, or a part that can't be broken is wider than the label,
        // the rectangle sticks out and the check below fails.
        const QRect needed = label->fontMetrics().boundingRect(label->contentsRect(), Qt::TextWordWrap, text);
        QVERIFY2(label->contentsRect().contains(needed),
                 qPrintable(QStringLiteral("%1x%2").arg(needed.width()).arg(needed.height())));
        QVERIFY(label->geometry().bottom() < Child<QWidget>("groupWater")->geometry().bottom());

        // Drawn: ink on both lines, none past the label's right edge.
        const QImage page = page_->grab().toImage();
        const QColor ink = label->palette().color(QPalette::WindowText);
        const QRect area = label->geometry();
        // Splits the label into an upper and a lower half that share no pixel row. With top 100
        // and height 30 the split is at 115: the upper part covers rows 100 to 114, and the lower
        // one has 129 - 115 + 1 = 15 rows, 115 to 129.
        const int half = area.top() + area.height() / 2;
        QVERIFY(CountNearPixels(page, QRect(area.left(), area.top(), area.width(), half - area.top()), ink) > 10);
        QVERIFY(CountNearPixels(page, QRect(area.left(), half, area.width(), area.bottom() - half + 1), ink) > 10);
    }

    void aSeventhBankerIsRefused() {
        for (int r = 1; r <= 6; ++r) RightPress(r);
        // Six bankers are the limit. The seventh is turned down with a message, and both the
        // engine and the button are checked because a button showing a state the engine refused
        // would mislead the user.
        RightPress(7);
        QCOMPARE(frame_->StatusText(), QStringLiteral("胆码最多6个!"));
        QCOMPARE(page_->Engine().redState(7), BallState::Unselected);
        QCOMPARE(Red(7)->State(), BallState::Unselected);
    }

    void omissionFiguresTakeTheirColour() {
        // One picture of the whole page serves all checks, since the figures stand below the balls
        // and would not be part of a picture of the ball alone.
        const QImage page = page_->grab().toImage();
        const auto under = [&](QWidget* ball) {
            const QRect r = ball->geometry();
            // The strip with the figure starts 20 pixels below the top of the ball, is 14 pixels
            // high, and reaches 2 pixels past the ball on both sides to take in wide numbers.
            // Moving the figures in the layout means adjusting these numbers.
            return QRect(r.left() - 2, r.top() + 20, r.width() + 4, 14);
        };
        // Red 1 came in the newest draw, red 33 25 draws ago, blue 1 just now.
        QVERIFY(CountNearPixels(page, under(Red(1)), QColor(60, 60, 60)) > 5);
        // An omission of 0 must leave no trace of the strong red used for 25. The colour grows
        // with the omission: 0 gives a red part of 60, one draw gives 79, and 25 draws give 255.
        QCOMPARE(CountNearPixels(page, under(Red(1)), QColor(255, 60, 60)), 0);
        QVERIFY(CountNearPixels(page, under(Red(33)), QColor(255, 60, 60)) > 5);
        QVERIFY(CountNearPixels(page, under(Blue(1)), QColor(60, 60, 60)) > 5);
        // Red 7 was last drawn one draw ago: RGB(79, 60, 60).
        QVERIFY(CountNearPixels(page, under(Red(7)), QColor(79, 60, 60)) > 5);
    }

    void ballClicksGiveTheLabelsAtOnce() {
        ClickReds({3, 5, 8, 12, 17, 21, 26, 30, 33});
        // Nine reds without a blue make no ticket yet, so the label stays empty and does not show
        // a zero.
        QCOMPARE(LabelText("countLabel"), QString());
        QTest::mouseClick(Blue(7), Qt::LeftButton);
        // Nine reds give 84 combinations of six, times one blue, and each ticket costs 2, hence
        // 168. The reduction keeps 9 of them: 9 / 84 = 10.71 %.
        QCOMPARE(LabelText("countLabel"), QStringLiteral("共选择注数:84      资金:168"));
        QCOMPARE(LabelText("reductionLabel"), QStringLiteral("缩水后注数:9  缩水比例:10.71"));
        // The quick pick counts follow what was clicked by hand, and are two digits wide.
        QCOMPARE(Child<QComboBox>("redCountCombo")->currentText(), QStringLiteral("09"));
        QCOMPARE(Child<QComboBox>("blueCountCombo")->currentText(), QStringLiteral("01"));
        const CompoundSelection& selection = page_->Engine().selection();
        // The selection keeps its balls in an array with a separate count. Only the first
        // normalCount entries are meaningful, so the comparison stops there.
        QCOMPARE(std::vector<int>(selection.normalReds.begin(), selection.normalReds.begin() + selection.normalCount),
                 (std::vector<int>{3, 5, 8, 12, 17, 21, 26, 30, 33}));
        QCOMPARE(selection.bankerCount, 0);
        QCOMPARE(std::vector<int>(selection.blues.begin(), selection.blues.begin() + selection.blueCount),
                 std::vector<int>{7});
        // The tooltip gives the honest figures of the nine-red table.
        QVERIFY2(Child<QLabel>("reductionLabel")
                     ->toolTip()
                     .startsWith(QStringLiteral("此缩水: 中6保5 覆盖 100.00%，全中(中6保6)机会 ")),
                 qPrintable(Child<QLabel>("reductionLabel")->toolTip()));
        QCOMPARE(Child<QLabel>("reductionNote")->toolTip(), Child<QLabel>("reductionLabel")->toolTip());

        // Another guarantee and the bankers mode reduce again.
        QComboBox* guarantee = Child<QComboBox>("guaranteeCombo");
        guarantee->setFocus();
        // One step down the list chooses the next guarantee, and the label changes without a press
        // of any button: 34 / 84 = 40.48 %.
        QTest::keyClick(guarantee, Qt::Key_Down);
        QCOMPARE(LabelText("reductionLabel"), QStringLiteral("缩水后注数:34  缩水比例:40.48"));
        QVERIFY(Child<QLabel>("reductionLabel")->toolTip().contains(QStringLiteral("中5保5")));

        // Unselecting below six reds empties both labels.
        ClickReds({3, 5, 8, 12});
        QCOMPARE(LabelText("countLabel"), QString());
        QCOMPARE(LabelText("reductionLabel"), QString());
    }

    void quickPicksAndExpansion() {
        QComboBox* count = Child<QComboBox>("redCountCombo");
        // Index 8 stands for eight balls. The picking itself happens with the button.
        count->setCurrentIndex(8);
        QTest::mouseClick(Child<QPushButton>("redRandomButton"), Qt::LeftButton);
        QCOMPARE(page_->Engine().selection().redCount, 8);
        // Counts the green faces as well, because the engine could hold eight reds while the
        // buttons still show the old selection.
        int green = 0;
        for (int r = 1; r <= 33; ++r) green += Red(r)->State() == BallState::Selected ? 1 : 0;
        QCOMPARE(green, 8);
        QTest::mouseClick(Child<QPushButton>("blueSmartButton"), Qt::LeftButton);  // count 0: none
        QCOMPARE(page_->Engine().selection().blueCount, 0);
        // Eight reds are chosen but no blue, so the expansion is refused with a message.
        QTest::mouseClick(Child<QPushButton>("expandButton"), Qt::LeftButton);
        QCOMPARE(frame_->StatusText(), QStringLiteral("请选择6个以上红球，1个以上篮球!"));
        Child<QComboBox>("blueCountCombo")->setCurrentIndex(2);
        QTest::mouseClick(Child<QPushButton>("blueRandomButton"), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>("expandButton"), Qt::LeftButton);
        auto* list = Child<QTableView>("resultList");
        // Eight reds give 28 combinations, and each is paired with both blues: 56 tickets.
        QCOMPARE(list->model()->rowCount(), 28 * 2);
        QCOMPARE(list->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("单式"));
        // The first column counts from 1, so the row with index 55 shows 56.
        QCOMPARE(list->model()->index(55, 0).data().toString(), QStringLiteral("56"));

        // Sequential expansion: one ticket per red combination.
        QComboBox* mode = Child<QComboBox>("expansionModeCombo");
        mode->setFocus();
        QTest::keyClick(mode, Qt::Key_Down);
        // In this mode the two blues no longer multiply the number: 28 tickets and not 56. The
        // label follows the mode without a new expansion.
        QCOMPARE(LabelText("countLabel"), QStringLiteral("共选择注数:28      资金:56"));
        QTest::mouseClick(Child<QPushButton>("redClearButton"), Qt::LeftButton);
        QCOMPARE(page_->Engine().selection().redCount, 0);
        // Clearing the reds also takes the quick pick count back to zero.
        QCOMPARE(count->currentText(), QStringLiteral("00"));
    }

    void theLargestExpansionFillsTheList() {
        for (int r = 1; r <= 25; ++r) QTest::mouseClick(Red(r), Qt::LeftButton);
        for (int b = 1; b <= 16; ++b) QTest::mouseClick(Blue(b), Qt::LeftButton);
        QCOMPARE(LabelText("countLabel"), QStringLiteral("共选择注数:2833600      资金:5667200"));
        QTest::mouseClick(Child<QPushButton>("expandButton"), Qt::LeftButton);
        auto* list = Child<QTableView>("resultList");
        // The model must report every ticket as a row, with no upper limit of its own.
        QCOMPARE(list->model()->rowCount(), 2833600);
        list->scrollToBottom();
        QCOMPARE(list->model()->index(2833599, 0).data().toString(), QStringLiteral("2833600"));
        // The last row pairs the last combination of the 25 reds with the highest blue, which
        // shows that the order is kept to the end and the list is not cut short.
        QCOMPARE(list->model()->index(2833599, 1).data().toString(), QStringLiteral("20 21 22 23 24 25|16"));
        const QModelIndex last = list->model()->index(2833599, 1);
        // After the scroll the last row must really lie in the visible part. This would fail if
        // the view could not reach so many rows.
        QVERIFY(list->viewport()->rect().intersects(list->visualRect(last)));
        // The seven-digit row number shows whole: the same pixels as in a far wider column.
        const QRect number = list->visualRect(list->model()->index(2833599, 0));
        QVERIFY(number.width() > 40);
        // If the column were too narrow, the number would be drawn shortened, and the picture
        // would change once the column is widened. Both pictures cover the same rectangle, so a
        // difference can come only from the drawing inside it.
        const QImage shown = list->viewport()->grab(number).toImage();
        list->setColumnWidth(0, 300);
        QCOMPARE(list->viewport()->grab(number).toImage(), shown);
        // Puts back the width the column had before the comparison.
        list->setColumnWidth(0, number.width());

        // A 26th red is counted but never expanded; the list keeps the last expansion.
        QTest::mouseClick(Red(26), Qt::LeftButton);
        // 26 reds give 230230 combinations, times 16 blues is 3683680. The count label still shows
        // the figure, while the reduction reports 0.
        QCOMPARE(LabelText("countLabel"), QStringLiteral("共选择注数:3683680      资金:7367360"));
        QCOMPARE(LabelText("reductionLabel"), QStringLiteral("缩水后注数:0  缩水比例:0.00"));
        QTest::mouseClick(Child<QPushButton>("expandButton"), Qt::LeftButton);
        QCOMPARE(frame_->StatusText(),
                 QStringLiteral("输出复式进行筛选时最多选择25红球，本软件不推荐此类接近全包的赌博购买方式!"));
        // The refused expansion must not empty or replace the rows that are already shown.
        QCOMPARE(list->model()->rowCount(), 2833600);
    }

    void theResultListFollowsTheShownListAndItsSeparators() {
        ClickReds({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        QTest::mouseClick(Blue(7), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>("defaultReductionButton"), Qt::LeftButton);
        QAbstractItemModel* model = Child<QTableView>("resultList")->model();
        QCOMPARE(model->rowCount(), 15);
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("01 02 03 04 05 06|07"));

        // Watches for a data change rather than a rebuilt model. A new separator alters the text
        // of the rows but not their number, and it is announced once for the whole list.
        QSignalSpy repaint(model, &QAbstractItemModel::dataChanged);
        QComboBox* numbers = Child<QComboBox>("numberSeparatorCombo");
        numbers->setFocus();
        QTest::keyClick(numbers, Qt::Key_Down);  // ","
        QCOMPARE(repaint.count(), 1);
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("01,02,03,04,05,06|07"));

        // A ball click changes the shown reduction: the list follows at once.
        ClickReds({11});
        // The list shows the reduction, and the reduction is computed again with each ball click:
        // ten reds gave 15 tickets, eleven give 29. Nobody pressed the button a second time.
        QCOMPARE(model->rowCount(), 29);
        QTest::mouseClick(Child<QPushButton>("shuffleButton"), Qt::LeftButton);
        // Shuffling may change the order of the rows but must not lose or add one.
        QCOMPARE(model->rowCount(), 29);
    }

    // "shownListNote" names the list the rows are, and says when a click, a
    // new coverage rate or changed conditions have left it behind; 历史回测 of
    // such a list asks first. A new coverage rate reduces at once.
    // After 过滤并输出 of the reduction, its tooltip adds the figures over the
    // draws that pass the filter, measured in a job: here the passing draws are
    // what the page's own filter of the expansion keeps (one blue).
    void theReductionTipGivesTheFilteredFigures() {
        ClickReds({2, 5, 8, 11, 13, 16, 19, 22, 24, 27, 30, 33});
        QTest::mouseClick(Blue(1), Qt::LeftButton);
        const auto positions = [this] {
            static constexpr std::array<int, 12> kChosen{2, 5, 8, 11, 13, 16, 19, 22, 24, 27, 30, 33};
            std::vector<wheel_subsets::Mask> masks;
            for (const Ticket& ticket : page_->Engine().shownTickets()) {
                const std::vector<int> drawn(ticket.reds.begin(), ticket.reds.end());
                masks.push_back(DrawPositions(kChosen, drawn));
            }
            return masks;
        };
        FilterAction("filterExpansionAction")->trigger();
        const std::vector<wheel_subsets::Mask> passing = positions();
        QVERIFY(!passing.empty() && passing.size() < 924);  // the filter bites
        QVERIFY(!Child<QLabel>("reductionLabel")->toolTip().contains(QStringLiteral("过滤后")));

        FilterAction("filterReductionAction")->trigger();
        const std::vector<wheel_subsets::Mask> kept = positions();
        QVERIFY(!kept.empty());
        const Guarantee g = SsqGuarantee(page_->Engine().guarantee());
        const FilteredDraws filtered{passing, kept};
        const std::string expected =
            screening_texts::WheelFiguresText(g, MeasureWheelFigures(FindReductionWheel(g, 12), 0, &filtered), true);
        QVERIFY(!expected.empty());
        const QStringList lines = Child<QLabel>("reductionLabel")->toolTip().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[1], QString::fromStdString(expected));
        QCOMPARE(Child<QLabel>("reductionNote")->toolTip(), Child<QLabel>("reductionLabel")->toolTip());
    }

    // "shownListNote" names the list the rows are, and says when a click, a
    // new coverage rate or changed conditions have left it behind; 历史回测 of
    // such a list asks first. A new coverage rate reduces at once.
    void theListNoteSaysWhenTheListIsOld() {
        QLabel* note = Child<QLabel>("shownListNote");
        QCOMPARE(note->text(), QString());
        // With no condition ticked the filter lets everything through, so the run leaves a list to
        // talk about.
        for (QCheckBox* box : page_->findChildren<QCheckBox*>()) box->setChecked(false);
        ClickReds({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        QTest::mouseClick(Blue(7), Qt::LeftButton);
        FilterAction("filterReductionAction")->trigger();
        // Copied as a number, because the note must go on naming the size of the list as it was
        // made, whatever is clicked afterwards.
        const int kept = page_->Engine().filteredCount();
        QVERIFY(kept > 0);
        QCOMPARE(note->text(), QStringLiteral("列表：过滤结果 %1 注").arg(kept));

        ClickReds({11});
        QCOMPARE(note->text(), QStringLiteral("选号已改变，列表仍是改变前的过滤结果 %1 注").arg(kept));
        // 历史回测 of the old list asks, and No opens nothing.
        QVERIFY(test::WithModal<QMessageBox>(
            [this] { QTest::mouseClick(Child<QPushButton>("replayButton"), Qt::LeftButton); },
            [](QMessageBox* box) {
                QCOMPARE(box->objectName(), QStringLiteral("replayOldListQuestion"));
                QVERIFY(box->text().startsWith(QStringLiteral("选号已改变")));
                box->button(QMessageBox::No)->click();
            }));
        // Takes back the click on red 11. The note becomes current again without a new run, so it
        // depends on whether the present selection equals the one behind the list, and not on a
        // mark that stays set after the first change. It also leaves the tolerance below as the
        // one difference to report.
        Shared().SelectionUndo().undo();
        QCOMPARE(note->text(), QStringLiteral("列表：过滤结果 %1 注").arg(kept));

        // The tolerance counts as part of the conditions, and setting it back to 0 makes the list
        // current again in the same way.
        Child<QComboBox>("toleranceCombo")->setCurrentIndex(1);
        QCOMPARE(note->text(), QStringLiteral("过滤条件已改变，列表仍是改变前的过滤结果 %1 注").arg(kept));
        Child<QComboBox>("toleranceCombo")->setCurrentIndex(0);
        QCOMPARE(note->text(), QStringLiteral("列表：过滤结果 %1 注").arg(kept));

        const QString reduced = LabelText("reductionLabel");
        Shared().SetCoverageRate(5);
        // A new coverage rate changes the reduction label at once, while the filtered list in the
        // table stays and is merely marked as old.
        QVERIFY2(LabelText("reductionLabel") != reduced, qPrintable(reduced));
        QCOMPARE(note->text(), QStringLiteral("覆盖率已改变，列表仍是改变前的过滤结果 %1 注").arg(kept));
        QTest::mouseClick(Child<QPushButton>("defaultReductionButton"), Qt::LeftButton);
        // Pressing the button shows the new reduction, so the note changes both the kind of list
        // and its size, and no longer speaks of a change.
        QCOMPARE(note->text(), QStringLiteral("列表：缩水结果 %1 注").arg(page_->Engine().reducedCount()));
    }

    // The red note is shown whole, the longest one too: both of its lines are
    // inside the label, and the second is drawn.
    void theListNoteShowsWhole() {
        QLabel* note = Child<QLabel>("shownListNote");
        ClickReds({1, 2, 3, 4, 5, 6, 7});
        QTest::mouseClick(Blue(7), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>("expandButton"), Qt::LeftButton);
        ClickReds({8});
        QVERIFY(note->text().startsWith(QStringLiteral("选号已改变，列表仍是改变前的")));
        for (const QString& text :
             {note->text(), QStringLiteral("过滤条件已改变，列表仍是改变前的过滤结果 2833600 注")}) {
            const QRect needed =
                note->fontMetrics().boundingRect(QRect(0, 0, note->width(), 1000), Qt::TextWordWrap, text);
            QVERIFY2(needed.height() <= note->height() && needed.height() > note->fontMetrics().height(),
                     qPrintable(
                         QStringLiteral("%1 needs %2 px, has %3").arg(text).arg(needed.height()).arg(note->height())));
        }
        const QImage shown = note->grab().toImage();
        const auto redRows = [&](int top, int bottom) {
            int n = 0;
            for (int y = top; y < bottom; ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    const QColor c = shown.pixelColor(x, y);
                    n += c.red() > 120 && c.green() < 90 && c.blue() < 90;
                }
            return n;
        };
        const int line = note->fontMetrics().lineSpacing();
        QVERIFY(redRows(0, line) > 20);
        QVERIFY2(redRows(line, std::min(shown.height(), 2 * line)) > 20, "the second line is drawn");
        // Nothing of the page stands over it.
        for (QWidget* w : page_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != note && !qobject_cast<QGroupBox*>(w))
                QVERIFY2(!w->geometry().intersects(note->geometry()), qPrintable(w->objectName()));
    }

    void waterChoicesByMouseOrKeyboardReachTheEngine() {
        ClickReds({3, 5, 8, 12, 17, 21, 26, 30, 33});
        QTest::mouseClick(Blue(7), Qt::LeftButton);
        QComboBox* water = Child<QComboBox>("water1Combo");
        water->setFocus();
        QTest::keyClick(water, Qt::Key_Down);  // "1"
        QCOMPARE(page_->Engine().waterPosition(WaterBox::First), 1);
        // The reduction of nine reds has 9 tickets, and water makes 63 of them: 63 / 9 is the 7:1
        // in the label.
        QCOMPARE(LabelText("waterLabel"), QStringLiteral("注水后注数:63  注水比例7:1"));
        // Two steps go from "1" through "2" to "3". Red 3 is part of the selection, so it is
        // refused with a message and the box falls back to "0" rather than to its previous value.
        QTest::keyClick(water, Qt::Key_Down);
        QTest::keyClick(water, Qt::Key_Down);  // "3": a chosen red
        QCOMPARE(frame_->StatusText(), QStringLiteral("注水号码不能是已经选择的红球号码!"));
        QCOMPARE(water->currentText(), QStringLiteral("0"));
        Child<QComboBox>("water2Combo")->setFocus();
        QTest::keyClick(Child<QComboBox>("water2Combo"), Qt::Key_End);  // "33": chosen as well
        QCOMPARE(Child<QComboBox>("water2Combo")->currentText(), QStringLiteral("0"));
        // Starts from the "0" left by the refusal, so two steps reach "2", a red that isn't
        // chosen. Had the box kept 33, these keys would not get there.
        QTest::keyClick(Child<QComboBox>("water2Combo"), Qt::Key_Down);
        QTest::keyClick(Child<QComboBox>("water2Combo"), Qt::Key_Down);  // "2"
        QCOMPARE(page_->Engine().waterPosition(WaterBox::Second), 2);
        QTest::mouseClick(Child<QPushButton>("waterButton"), Qt::LeftButton);
        QCOMPARE(Child<QTableView>("resultList")->model()->rowCount(), 63);
        // The next ball click reduces again and puts both back to "0".
        QTest::mouseClick(Red(1), Qt::LeftButton);
        QCOMPARE(Child<QComboBox>("water2Combo")->currentText(), QStringLiteral("0"));
        QCOMPARE(LabelText("waterLabel"), QString());
    }

    void filterMenuAndItsThreeCommands() {
        QPushButton* filter = Child<QPushButton>("filterButton");
        QMenu* menu = page_->findChild<QMenu*>(QStringLiteral("filterMenu"));
        QVERIFY(menu);
        QTest::mouseClick(filter, Qt::LeftButton);
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->title(), QStringLiteral("过滤模式"));
        QCOMPARE(menu->actions().size(), 3);
        QCOMPARE(menu->actions()[0]->text(), QStringLiteral("过滤全复式"));
        // The commands below are triggered directly, so the popup has to be closed first or it
        // would still hold the mouse.
        menu->hide();

        // Nothing chosen yet: nothing to filter.
        FilterAction("filterReductionAction")->trigger();
        QCOMPARE(frame_->StatusText(), QStringLiteral("错误：没有用于可筛选的投注"));

        ClickReds({1, 2, 3, 4, 5, 6, 7});
        QTest::mouseClick(Blue(1), Qt::LeftButton);
        // Only the sum, 60..160: none of the seven small tickets survives.
        for (QCheckBox* check : page_->findChildren<QCheckBox*>()) check->setChecked(false);
        Child<QCheckBox>("conditionCheck03")->setChecked(true);
        FilterAction("filterExpansionAction")->trigger();
        // A run that keeps nothing is still a valid result: the label shows zeros and the list
        // becomes empty.
        QCOMPARE(LabelText("filterLabel"), QStringLiteral("过滤后注数:0\n过滤比例:0.00"));
        QCOMPARE(Child<QTableView>("resultList")->model()->rowCount(), 0);

        // No condition on: everything survives.
        Child<QCheckBox>("conditionCheck03")->setChecked(false);
        FilterAction("filterReductionAction")->trigger();
        // The reduction of seven reds is a single ticket, and it survives: 1 of 1 is 100 %. The
        // water run below gives the same figures, so the source is checked in the engine to tell
        // the two runs apart.
        QCOMPARE(LabelText("filterLabel"), QStringLiteral("过滤后注数:1\n过滤比例:100.00"));
        FilterAction("filterWaterAction")->trigger();
        QCOMPARE(LabelText("filterLabel"), QStringLiteral("过滤后注数:1\n过滤比例:100.00"));
        QCOMPARE(page_->Engine().filterSource(), FilterSource::Water);

        // Crossed bounds of a ticked condition stop the run.
        Child<QCheckBox>("conditionCheck01")->setChecked(true);
        // Lower bound "5" against the default upper bound "4". A run with such a pair would keep
        // nothing, so it is stopped with a message instead.
        Child<QComboBox>("conditionLower01")->setCurrentIndex(5);
        FilterAction("filterExpansionAction")->trigger();
        QCOMPARE(frame_->StatusText(), QStringLiteral("错误：的过滤条件中左边大于右边"));
    }

    void filterMenuOpensBelowTheButtonAndIsOnTheAccessibilityBus() {
        QPushButton* filter = Child<QPushButton>("filterButton");
        QMenu* menu = page_->findChild<QMenu*>(QStringLiteral("filterMenu"));
        // The click returns while the menu is open, so the menu doesn't wait in a loop of its own
        // and the test can look at it.
        QTest::mouseClick(filter, Qt::LeftButton);
        QVERIFY(menu->isVisible());
        // The second click of a double click cannot reach an item.
        const QRect button(filter->mapToGlobal(QPoint(0, 0)), filter->size());
        QVERIFY2(!menu->geometry().intersects(button), "the menu covers the button");
        menu->hide();

        // The menu is the button's accessible child, named, with its three items.
        QAccessibleInterface* buttonFace = QAccessible::queryAccessibleInterface(filter);
        QVERIFY(buttonFace);
        QCOMPARE(buttonFace->text(QAccessible::Name), QStringLiteral("过滤并输出"));
        QCOMPARE(buttonFace->childCount(), 1);
        QAccessibleInterface* menuFace = buttonFace->child(0);
        QVERIFY(menuFace);
        QCOMPARE(menuFace->object(), menu);
        QCOMPARE(menuFace->role(), QAccessible::PopupMenu);
        QCOMPARE(menuFace->text(QAccessible::Name), QStringLiteral("过滤模式"));
        // The link is checked in both directions: the button gives the menu as child 0, and it
        // finds the same index when asked for the menu.
        QCOMPARE(buttonFace->indexOfChild(menuFace), 0);
        QCOMPARE(menuFace->childCount(), 3);
        const QStringList items{QStringLiteral("过滤全复式"), QStringLiteral("过滤缩水结果"),
                                QStringLiteral("过滤注水结果")};
        for (int i = 0; i < 3; ++i) QCOMPARE(menuFace->child(i)->text(QAccessible::Name), items[i]);

        // Pressed through the bus: the button opens the menu, an item runs its command.
        QAccessibleActionInterface* press = buttonFace->actionInterface();
        QVERIFY(press);
        press->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(menu->isVisible());
        // Item 1 is the filter for the reduction. Nothing is chosen, so its error message is the
        // proof that the command really ran.
        menuFace->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(frame_->StatusText(), QStringLiteral("错误：没有用于可筛选的投注"));
        // …and the menu closes, leaving the next click to the page.
        QVERIFY(!menu->isVisible());
    }

    // The clipboard's text is made off the window's thread, behind the job
    // dialog: cancelled, the clipboard keeps what it held; finished, it holds
    // the lines as UTF-8 for other programs and as text for this one.
    void clipboardCopyIsABackgroundJob() {
        ClickReds({1, 2, 3, 4, 5, 6, 7});
        QTest::mouseClick(Blue(16), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>("expandButton"), Qt::LeftButton);
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        {
            test::JobCanceller canceller;
            QTest::mouseClick(Child<QPushButton>("clipboardButton"), Qt::LeftButton);
            QVERIFY(canceller.Cancelled());
        }
        QCOMPARE(frame_->StatusText(), QStringLiteral("已取消复制，剪贴板未改变。"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));

        QTest::mouseClick(Child<QPushButton>("clipboardButton"), Qt::LeftButton);
        QCOMPARE(frame_->StatusText(), QStringLiteral("结果已放入剪贴板"));
        const QByteArray lines = "01 02 03 04 05 06|16\r\n01 02 03 04 05 07|16\r\n";
        const QMimeData* mime = QApplication::clipboard()->mimeData();
        QVERIFY(mime);
        QCOMPARE(mime->data(QStringLiteral("text/plain;charset=utf-8")).left(lines.size()), lines);
        QCOMPARE(mime->data(QStringLiteral("text/plain")).size(), 7 * 22);
        QVERIFY(QApplication::clipboard()->text().startsWith(QString::fromLatin1(lines)));
    }

    void exportClipboardAndSchemeRoundTrip() {
        ClickReds({1, 2, 3, 4, 5, 6, 7});
        RightPress(3);
        QTest::mouseClick(Blue(16), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>("defaultReductionButton"), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>("exportButton"), Qt::LeftButton);
        const QString status = frame_->StatusText();
        QVERIFY2(status.startsWith(QStringLiteral("结果已导出文件:")), qPrintable(status));
        const QString exported = status.mid(QStringLiteral("结果已导出文件:").size());
        QVERIFY(exported.startsWith(DataPath(QStringLiteral("导出的投注结果/"))));
        QCOMPARE(test::ReadFile(exported), QByteArray("01 02 03 04 05 06|16\r\n"));
        // A cancelled export leaves no file behind.
        const QStringList exports = QDir(DataPath(QStringLiteral("导出的投注结果"))).entryList(QDir::Files);
        {
            test::JobCanceller canceller;
            QTest::mouseClick(Child<QPushButton>("exportButton"), Qt::LeftButton);
            QVERIFY(canceller.Cancelled());
        }
        QCOMPARE(frame_->StatusText(), QStringLiteral("已取消导出，没有写入文件。"));
        QCOMPARE(QDir(DataPath(QStringLiteral("导出的投注结果"))).entryList(QDir::Files), exports);

        QTest::mouseClick(Child<QPushButton>("clipboardButton"), Qt::LeftButton);
        QCOMPARE(frame_->StatusText(), QStringLiteral("结果已放入剪贴板"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("01 02 03 04 05 06|16\r\n"));

        Child<QRadioButton>("withBankersRadio")->click();
        QTest::mouseClick(Child<QPushButton>("saveSchemeButton"), Qt::LeftButton);
        const QString saved = frame_->StatusText().mid(QStringLiteral("复式选号已保存文件:").size());
        QVERIFY2(QFileInfo(saved).isFile(), qPrintable(frame_->StatusText()));
        QVERIFY(saved.startsWith(DataPath(QStringLiteral("复式选号方案/"))));

        // A fresh start loads the scheme back through the open-file dialog.
        frame_.reset();
        page_ = Start<ScreeningPage>(false);
        // The check boxes are the one condition filter: a scheme load leaves them as the user set them.
        Child<QCheckBox>("conditionCheck05")->setChecked(false);
        // The real dialog opens in the scheme folder for scheme files.
        QVERIFY(test::WithModal<QFileDialog>(
            [&] { QTest::mouseClick(Child<QPushButton>("loadSchemeButton"), Qt::LeftButton); },
            [&](QFileDialog* dialog) {
                QCOMPARE(dialog->windowTitle(), Child<QPushButton>("loadSchemeButton")->text());
                QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
                QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
                QCOMPARE(QDir(dialog->directory()).absolutePath(),
                         QDir(DataPath(QStringLiteral("复式选号方案"))).absolutePath());
                QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("Scheme Files(*.sch)")});
                test::AnswerFileDialog(dialog, saved);
            }));
        QCOMPARE(frame_->StatusText(), QStringLiteral("已从文件中导入复式方案"));
        QCOMPARE(Red(3)->State(), BallState::Banker);
        QCOMPARE(Red(7)->State(), BallState::Selected);
        QCOMPARE(Blue(16)->State(), BallState::Selected);
        QVERIFY(Child<QRadioButton>("withBankersRadio")->isChecked());
        QVERIFY(!Child<QCheckBox>("conditionCheck05")->isChecked());
        QCOMPARE(LabelText("countLabel"), QStringLiteral("共选择注数:6      资金:12"));
    }

    void aSchemeWithSevenBankersIsRefused() {
        const QString file = DataPath(QStringLiteral("seven.sch"));
        test::WriteFile(file, "2  2  2  2  2  2  2  1\r\n1\r\n0  0  0  0  0  ");
        ClickReds({20});
        // The format message box follows once the file is chosen.
        test::MessageBoxAnswerer answerer;
        {
            test::FileChooserAnswerer chooser(file);
            QTest::mouseClick(Child<QPushButton>("loadSchemeButton"), Qt::LeftButton);
        }
        QCOMPARE(answerer.texts, QStringList{QStringLiteral("方案内容格式错误。")});
        QCOMPARE(Red(1)->State(), BallState::Unselected);
        QCOMPARE(Red(20)->State(), BallState::Selected);
    }

    void settingsReachTheControlsAndBack() {
        test::WriteFile(DataPath(QStringLiteral("config")),
                        "[GuoLv]\r\nCheck2=0\r\nCheck20=0\r\nSel5=0\r\nSel6=162\r\nSel39=3\r\n"
                        "[Sys]\r\nNumSplit=2\r\nRedBlueSplit=2\r\n");
        frame_->View()->Shared().LoadSettings(ToFsPath(ProgramDirectory()));
        QVERIFY(!Child<QCheckBox>("conditionCheck02")->isChecked());
        QVERIFY(!Child<QCheckBox>("conditionCheck20")->isChecked());
        QVERIFY(Child<QCheckBox>("conditionCheck01")->isChecked());
        QCOMPARE(Child<QComboBox>("conditionLower03")->currentText(), QStringLiteral("21"));
        QCOMPARE(Child<QComboBox>("conditionUpper03")->currentText(), QStringLiteral("183"));
        QCOMPARE(Child<QComboBox>("conditionLower20")->currentText(), QStringLiteral("033"));
        QCOMPARE(Child<QComboBox>("numberSeparatorCombo")->currentText(), QStringLiteral("-"));
        QCOMPARE(Child<QComboBox>("redBlueSeparatorCombo")->currentText(), QStringLiteral("+"));

        Workspace& shared = frame_->View()->Shared();
        const ConditionFilter filter = shared.CurrentConditionFilter();
        QVERIFY(!filter[ConditionKind::BigCount].enabled);
        QCOMPARE(filter[ConditionKind::Sum].lower, 21);
        QCOMPARE(filter[ConditionKind::ZoneRatio].lower, 33);

        QSignalSpy changed(&shared, &Workspace::conditionFilterChanged);
        Child<QCheckBox>("conditionCheck02")->setChecked(true);
        QCOMPARE(changed.count(), 1);
        shared.Commands().RestoreDefaultBounds();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(Child<QComboBox>("conditionLower03")->currentText(), QStringLiteral("60"));
        QVERIFY(shared.CurrentConditionFilter()[ConditionKind::BigCount].enabled);

        // The workspace holds what the controls show, ready to be saved.
        Child<QCheckBox>("conditionCheck07")->setChecked(false);
        Child<QComboBox>("conditionUpper01")->setCurrentIndex(6);
        const FilterSettings& collected = shared.Settings().ssqFilter;
        QVERIFY(!collected.conditions[6].enabled);
        QVERIFY(!collected.conditions[19].enabled);
        QVERIFY(collected[ConditionKind::OddCount].upper == BoundSetting::Of(6));
        QVERIFY(collected[ConditionKind::Sum].lower == FilterSettings::Defaults(GameId::Ssq)[ConditionKind::Sum].lower);
    }

    // The fixture's sums: 183 once, 57 in 24 draws, 21 in the newest draw.
    void conditionTipsFollowBoundsChecksWindowAndHistory() {
        // Present from the start, before any control is touched.
        QVERIFY(RowTip(3).startsWith(QStringLiteral("近26期: 单独通过 0 期")));
        QVERIFY(FilterTip().startsWith(QStringLiteral("近26期开奖号码中有 0 期")));
        OnlyCondition("conditionCheck03");
        // None of the sums 183, 57 and 21 lies in the default range 60 to 160. As the one
        // condition ticked, it is alone responsible for all 26 draws.
        QCOMPARE(RowTip(3), QStringLiteral("近26期: 单独通过 0 期 (0.0%)；其余条件都通过时被它排除 26 期"));
        QCOMPARE(FilterTip(), QStringLiteral("近26期开奖号码中有 0 期 (0.0%) 能通过当前全部条件"));

        // A bound: the sum from 21 up lets the two small draws through.
        Child<QComboBox>("conditionLower03")->setCurrentIndex(0);
        QCOMPARE(RowTip(3), QStringLiteral("近26期: 单独通过 25 期 (96.2%)；其余条件都通过时被它排除 1 期"));
        QCOMPARE(FilterTip(), QStringLiteral("近26期开奖号码中有 25 期 (96.2%) 能通过当前全部条件"));

        // A check box: the maximum 12..12 keeps only the 24 middle draws.
        Child<QComboBox>("conditionLower05")->setCurrentText(QStringLiteral("12"));
        Child<QComboBox>("conditionUpper05")->setCurrentText(QStringLiteral("12"));
        // The new bounds of row 5 don't count yet, because its box is not ticked. The row's own
        // tip already tells what it would do: of the 25 draws that pass the sum, it would exclude
        // the newest one, whose largest red is 6.
        QCOMPARE(FilterTip(), QStringLiteral("近26期开奖号码中有 25 期 (96.2%) 能通过当前全部条件"));
        QCOMPARE(RowTip(5), QStringLiteral("近26期: 单独通过 24 期 (92.3%)；其余条件都通过时被它排除 1 期"));
        Child<QCheckBox>("conditionCheck05")->setChecked(true);
        QCOMPARE(FilterTip(), QStringLiteral("近26期开奖号码中有 24 期 (92.3%) 能通过当前全部条件"));
        // The sum now excludes nothing by itself. The one draw it rejects, with the sum 183, has
        // 33 as its largest red and fails row 5 as well.
        QCOMPARE(RowTip(3), QStringLiteral("近26期: 单独通过 25 期 (96.2%)；其余条件都通过时被它排除 0 期"));

        // The window chosen on the settings page: the newest ten draws.
        frame_->View()
            ->PageOfType<SettingsPage>()
            ->findChild<QComboBox*>(QStringLiteral("windowCombo"))
            ->setCurrentIndex(0);
        QCOMPARE(frame_->View()->Shared().AnalysisWindow(), 10);
        // The newest ten draws are nine with the sum 57 and one with 21, and all pass the sum. The
        // maximum of 12 then leaves the nine.
        QCOMPARE(RowTip(3), QStringLiteral("近10期: 单独通过 10 期 (100.0%)；其余条件都通过时被它排除 0 期"));
        QCOMPARE(FilterTip(), QStringLiteral("近10期开奖号码中有 9 期 (90.0%) 能通过当前全部条件"));

        // A new history through "载入": two draws, the second past the maximum.
        test::WriteFile(DataPath(QStringLiteral("his.xml")),
                        "2011001:01 02 03 04 05 12|01\r\n2011002:01 02 03 04 05 13|01\r\n");
        frame_->View()->PageOfType<HistoryPage>()->findChild<QPushButton*>(QStringLiteral("loadButton"))->click();
        // The window is still ten draws, but the new history has just two, and the tip names the
        // number really used. The sums 27 and 28 both pass, while the second draw fails with 13 as
        // its largest red.
        QCOMPARE(FilterTip(), QStringLiteral("近2期开奖号码中有 1 期 (50.0%) 能通过当前全部条件"));
    }

    // "filterLabel": the funnel of the last run, largest first, adding up to what it cut.
    void theFunnelFollowsAFilterRun() {
        ClickReds({2, 5, 8, 11, 13, 16, 19, 22, 24, 27, 30, 33});
        QTest::mouseClick(Blue(1), Qt::LeftButton);
        QCOMPARE(FilterTip().count(QLatin1Char('\n')), 0);  // no run yet: the backtest line only

        // Runs the filter and reads the tooltip back as pairs of condition name and number of
        // removed tickets, in the order shown.
        const auto run = [this] {
            FilterAction("filterExpansionAction")->trigger();
            QStringList lines = FilterTip().split(QLatin1Char('\n'));
            lines.removeFirst();  // the backtest of the conditions shown
            // The run's own lines follow their heading; none shows as a removal of 0.
            if (lines.isEmpty() || lines.takeFirst() != QStringLiteral("上次过滤（容错 0）剔除："))
                lines = QStringList{QStringLiteral("no heading: 剔除 0 注")};
            std::vector<std::pair<QString, long long>> removed;
            for (const QString& line : lines) {
                const qsizetype colon = line.indexOf(QStringLiteral(": 剔除 "));
                // The separator ": 剔除 " is five characters long, and the last two are a space and
                // the unit. From "X: 剔除 1,234 注" this leaves "1,234", and without the comma 1234.
                const QString figure = line.mid(colon + 5).chopped(2).remove(QLatin1Char(','));
                removed.emplace_back(line.left(colon), figure.toLongLong());
            }
            return removed;
        };
        const QString sum = QString::fromUtf8(Info(ConditionKind::Sum).chartLabel);
        auto removed = run();
        // A reference to the live engine, so its counts below are those of the latest run.
        const ScreeningEngine& engine = page_->Engine();
        // Twelve reds give 924 combinations of six, and there is one blue.
        QCOMPARE(engine.expandedCount(), 924);
        long long total = 0;
        for (size_t i = 0; i < removed.size(); ++i) {
            QVERIFY(removed[i].second > 0);
            if (i > 0) QVERIFY(removed[i - 1].second >= removed[i].second);
            total += removed[i].second;
        }
        // The parts add up exactly to the tickets lost, so a ticket that fails several conditions
        // must not be counted more than once.
        QCOMPARE(total, static_cast<long long>(engine.expandedCount() - engine.filteredCount()));
        QVERIFY(std::any_of(removed.begin(), removed.end(), [&](const auto& r) { return r.first == sum; }));

        // The sum switched off removes nothing; the others take up what it cut.
        Child<QCheckBox>("conditionCheck03")->setChecked(false);
        removed = run();
        total = 0;
        for (const auto& r : removed) total += r.second;
        QVERIFY(std::none_of(removed.begin(), removed.end(), [&](const auto& r) { return r.first == sum; }));
        // The engine's own figure is asked too, because a missing line in the tooltip could also
        // come from the way the text is put together.
        QCOMPARE(engine.funnel()->Removed(ConditionKind::Sum), 0);
        QCOMPARE(total, static_cast<long long>(engine.expandedCount() - engine.filteredCount()));
    }

    // "容错": one choice in the workspace, shown here, used by the engine and the
    // backtest, written with "保存设置" and read back with "读取设置".
    void toleranceReachesTheEngineAndTheSettingsFiles() {
        auto* combo = Child<QComboBox>("toleranceCombo");
        // The choices run from 0 to kMaxTolerance, so the index is the tolerance itself.
        QCOMPARE(combo->count(), kMaxTolerance + 1);
        QCOMPARE(combo->currentText(), QStringLiteral("0"));
        QCOMPARE(combo->accessibleName(), QStringLiteral("容错"));
        QCOMPARE(Child<QLabel>("toleranceLabel")->text(), QStringLiteral("容错"));
        QVERIFY(!FilterTip().contains(QStringLiteral("容错")));

        // The engine keeps no tolerance of its own: each filter run takes the
        // workspace's, and its funnel states the one it used.
        for (int r = 1; r <= 8; ++r) QTest::mouseClick(Red(r), Qt::LeftButton);
        QTest::mouseClick(Blue(1), Qt::LeftButton);
        // Runs the filter first, then reads the tolerance recorded with that run. The -1 stands
        // for a run that left no funnel, and can't be mistaken for a tolerance.
        const auto runTolerance = [this] {
            FilterAction("filterExpansionAction")->trigger();
            return page_->Engine().funnel() ? page_->Engine().funnel()->tolerance : -1;
        };
        Workspace& shared = Shared();
        QSignalSpy changed(&shared, &Workspace::conditionFilterChanged);
        combo->setCurrentIndex(2);
        // One choice by the user must cause one signal, or everything listening would calculate
        // more than once.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(shared.Tolerance(), 2);
        QCOMPARE(shared.CurrentConditionFilter().tolerance, 2);
        QCOMPARE(runTolerance(), 2);
        QVERIFY2(FilterTip().contains(QStringLiteral("容错 2")), qPrintable(FilterTip()));

        auto* settings = View()->PageOfType<SettingsPage>();
        settings->findChild<QPushButton*>(QStringLiteral("saveSettingsButton"))->click();
        const QByteArray config = test::ReadFile(DataPath(QStringLiteral("config")));
        QVERIFY2(config.contains("RongCuo=2\r\n"), config.constData());

        // Before the next run the header is for the tolerance shown, the funnel
        // lines for the run that made the list.
        combo->setCurrentIndex(0);
        // Only the first line is looked at here. It speaks of the current setting, while the lines
        // below still belong to the run with tolerance 2, so the whole text contains both.
        QVERIFY2(!FilterTip().section(QLatin1Char('\n'), 0, 0).contains(QStringLiteral("容错")),
                 qPrintable(FilterTip()));
        QVERIFY2(FilterTip().contains(QStringLiteral("容错 2")), qPrintable(FilterTip()));
        QCOMPARE(runTolerance(), 0);
        QVERIFY2(FilterTip().contains(QStringLiteral("上次过滤（容错 0）剔除")), qPrintable(FilterTip()));
        settings->findChild<QPushButton*>(QStringLiteral("loadSettingsButton"))->click();
        // The file was saved with 2 and the page was at 0 in the meantime, so the value can only
        // come from the file.
        QCOMPARE(combo->currentIndex(), 2);
        QCOMPARE(shared.Tolerance(), 2);
        QCOMPARE(runTolerance(), 2);

        // A file written before the key existed: no tolerance. One out of range
        // filters with the largest the list offers.
        test::WriteFile(DataPath(QStringLiteral("config")), "[GuoLv]\r\nCheck1=1\r\n");
        settings->findChild<QPushButton*>(QStringLiteral("loadSettingsButton"))->click();
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(runTolerance(), 0);
        test::WriteFile(DataPath(QStringLiteral("config")), "[GuoLv]\r\nRongCuo=9\r\n");
        settings->findChild<QPushButton*>(QStringLiteral("loadSettingsButton"))->click();
        // The 9 from the file is brought down to the largest choice. The drop-down, the workspace
        // and the next run must agree on it.
        QCOMPARE(combo->currentIndex(), kMaxTolerance);
        QCOMPARE(shared.CurrentConditionFilter().tolerance, kMaxTolerance);
        QCOMPARE(runTolerance(), kMaxTolerance);
    }

    // With tolerance k a ticket passes when at most k enabled conditions fail:
    // the page's result against a count of failures ticket by ticket.
    void toleranceLetsTicketsFailUpToKConditions() {
        // In ascending order, so that the combinations built from it below are sorted as well.
        const std::array<int, 12> reds = {2, 5, 8, 11, 13, 16, 19, 22, 24, 27, 30, 33};
        for (int r : reds) QTest::mouseClick(Red(r), Qt::LeftButton);
        QTest::mouseClick(Blue(1), Qt::LeftButton);
        auto* combo = Child<QComboBox>("toleranceCombo");
        const ScreeningEngine& engine = page_->Engine();
        // Lower than any possible result, so the comparison with the previous run also holds in
        // the first round, even if nothing passes.
        int previous = -1;
        for (int k = 0; k <= kMaxTolerance; ++k) {
            combo->setCurrentIndex(k);
            FilterAction("filterExpansionAction")->trigger();
            const ConditionFilter filter = Shared().CurrentConditionFilter();
            int expected = 0;
            // Walks through all 4096 subsets of the twelve reds and keeps the 924 with exactly six
            // members. Bit i stands for reds[i]: the mask 63 gives 2, 5, 8, 11, 13, 16.
            for (int mask = 0; mask < (1 << 12); ++mask) {
                if (std::popcount(static_cast<unsigned>(mask)) != 6) continue;
                RedCombo combo6{};
                size_t n = 0;
                for (size_t i = 0; i < reds.size(); ++i)
                    if (mask & (1 << i)) combo6[n++] = static_cast<std::int8_t>(reds[i]);
                int failed = 0;
                for (int c = 0; c < kConditionCount; ++c) {
                    const ConditionFilter::Entry& entry = filter[KindAt(c)];
                    const int value = ComputeCondition(KindAt(c), combo6);
                    // Both bounds belong to the allowed range. A condition that isn't ticked adds
                    // 0, however far off its value is.
                    failed += entry.enabled && (value < entry.lower || value > entry.upper);
                }
                expected += failed <= k;
            }
            QCOMPARE(engine.filteredCount(), expected);
            QCOMPARE(Child<QTableView>("resultList")->model()->rowCount(), expected);
            // A higher tolerance can only let more tickets through. Step 1 must gain some, or the
            // test would pass with a tolerance that has no effect.
            QVERIFY(engine.filteredCount() >= previous);
            if (k == 1) QVERIFY2(engine.filteredCount() > previous, "the default bounds fail some tickets once only");
            previous = engine.filteredCount();
        }
        // The funnel says which tolerance it counted with.
        QVERIFY2(FilterTip().contains(QStringLiteral("容错 3")), qPrintable(FilterTip()));
    }

    void ballTipsFollowThePointer() {
        PageStack* view = frame_->View();
        BallTipsPopup* tips = view->BallTips();
        QVERIFY(tips);
        QVERIFY(!tips->isVisible());

        PointTo(Red(33), QPoint(5, 5));
        QTRY_COMPARE(view->ShownBall(), 33);
        QVERIFY(tips->isVisible());
        QCOMPARE(tips->pos(), page_->BallTipsPosition(33, tips->size()));
        QCOMPARE(tips->size(), QSize(300, 214));
        QCOMPARE(tips->Data().ball, 33);
        QVERIFY(tips->Data().isRed);
        QVERIFY(tips->FadeStarted());
        QVERIFY(!tips->isActiveWindow());

        PointTo(Blue(1), QPoint(4, 4));
        QTRY_COMPARE(view->ShownBall(), 34);
        QCOMPARE(tips->pos(), page_->BallTipsPosition(34, tips->size()));
        QVERIFY(!tips->Data().isRed);

        // Off the balls, onto the page: hidden.
        PointTo(page_, Child<QWidget>("groupFilter")->geometry().center());
        QTRY_COMPARE(view->ShownBall(), 0);
        QVERIFY(!tips->isVisible());

        // Leaving the page hides it, and so does another window taking the focus.
        PointTo(Red(2), QPoint(5, 5));
        QTRY_COMPARE(view->ShownBall(), 2);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(page_, &leave);
        QCOMPARE(view->ShownBall(), 0);
        QVERIFY(!tips->isVisible());
        frame_->activateWindow();
        QTRY_VERIFY(frame_->isActiveWindow());
        PointTo(Red(3), QPoint(5, 5));
        QTRY_COMPARE(view->ShownBall(), 3);
        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_VERIFY(other.isActiveWindow());
        QTRY_COMPARE(view->ShownBall(), 0);
        QVERIFY(!tips->isVisible());
        frame_->activateWindow();
        QTRY_VERIFY(frame_->isActiveWindow());

        // A page switch hides it as well.
        PointTo(Red(2), QPoint(5, 5));
        QTRY_COMPARE(view->ShownBall(), 2);
        view->SetCurrentPage(1);
        QCOMPARE(view->ShownBall(), 0);
        QVERIFY(!tips->isVisible());
    }

    // Whichever ball it tells, the popup leaves free every control the player
    // takes after a ball, and the mouse passes through it to what lies beneath.
    void ballTipsLeaveTheNextControlsFree() {
        PageStack* view = frame_->View();
        BallTipsPopup* tips = view->BallTips();
        const QRect leftColumn =
            Child<QWidget>("groupSelection")->geometry().united(Child<QWidget>("groupWater")->geometry());
        int checked = 0;
        for (int ball = 1; ball <= 49; ++ball) {
            view->ShowBallTips(ball);
            QVERIFY(tips->isVisible());
            const QRect covered = tips->geometry();
            // Level with the ball's row.
            QCOMPARE(covered.top(), page_->BallScreenRect(ball).top());
            for (QWidget* control : page_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!leftColumn.intersects(control->geometry())) continue;
                const QRect on(control->mapToGlobal(QPoint(0, 0)), control->size());
                QVERIFY2(!covered.intersects(on) || qobject_cast<QGroupBox*>(control),
                         qPrintable(QStringLiteral("ball %1 covers %2").arg(ball).arg(control->objectName())));
                ++checked;
            }
        }
        QVERIFY(checked > 49 * 60);
        // 复式展开 and the count with its 资金 in particular, under a blue ball.
        view->ShowBallTips(49);
        for (const char* name : {"expandButton", "countLabel", "blueCountCombo"}) {
            QWidget* control = Child<QWidget>(name);
            QVERIFY2(!tips->geometry().intersects(QRect(control->mapToGlobal(QPoint(0, 0)), control->size())), name);
        }
        // A window near the screen's right edge: the popup, kept on the screen,
        // still never stands over its own ball (it would be under the pointer).
        const QPoint home = frame_->pos();
        frame_->move(page_->screen()->availableGeometry().right() - 450, home.y());
        QTRY_VERIFY(frame_->x() > home.x());
        for (int ball = 1; ball <= 49; ++ball) {
            const QRect placed(page_->BallTipsPosition(ball, tips->size()), tips->size());
            QVERIFY2(!placed.intersects(page_->BallScreenRect(ball)), qPrintable(QString::number(ball)));
            QVERIFY(page_->screen()->availableGeometry().contains(placed));
        }
        frame_->move(home);
        QTRY_COMPARE(frame_->pos(), home);
        view->ShowBallTips(49);
        // A click on the popup goes to the control beneath it: a condition's check box.
        QCheckBox* beneath = nullptr;
        for (QCheckBox* box : page_->findChildren<QCheckBox*>())
            if (tips->geometry().contains(box->mapToGlobal(box->rect().center()))) beneath = box;
        QVERIFY(beneath);
        QVERIFY(beneath->isChecked());
        QTest::mouseClick(tips, Qt::LeftButton, {},
                          tips->mapFromGlobal(beneath->mapToGlobal(beneath->rect().center())));
        QVERIFY(!beneath->isChecked());
        QCOMPARE(view->ShownBall(), 0);
        QVERIFY(!tips->isVisible());
        // The pointer coming onto it, never over a ball, takes it away.
        view->ShowBallTips(20);
        QMouseEvent move(QEvent::MouseMove, QPointF(150, 100), tips->mapToGlobal(QPointF(150, 100)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tips, &move);
        QCOMPARE(view->ShownBall(), 0);
        // The pointer back on the page, where the next test finds it.
        PointTo(page_, Child<QWidget>("groupWater")->geometry().center());
    }

    void ballTipsFollowAnAddedOrDeletedDraw() {
        PageStack* view = frame_->View();
        Workspace& shared = view->Shared();
        view->ShowBallTips(8);
        const BallTipsPopup* tips = view->BallTips();
        // Red 8 was last drawn one draw ago.
        QCOMPARE(tips->Data().currentOmission, 1);
        // Six reds and then the blue. Red 8 is in the new draw, so its omission falls to 0, while
        // red 1 was in the draw before and rises from 0 to 1.
        shared.AppendDraw("2010027", "08 13 14 15 16 17 03");
        // The popup shown and the statistics 智能 reads follow at once.
        QCOMPARE(tips->Data().currentOmission, 0);
        QCOMPARE(MakeBallTips(shared.Stats(), 1).currentOmission, 1);
        // Count() - 1 is the newest draw, the one just added. Both figures must return to their
        // old values in the popup that is still open.
        shared.RemoveDraw(shared.History().Count() - 1);
        QCOMPARE(tips->Data().currentOmission, 1);
        QCOMPARE(MakeBallTips(shared.Stats(), 1).currentOmission, 0);
    }

    void ballTipsPaintTheirFigures() {
        PageStack* view = frame_->View();
        view->ShowBallTips(33);
        BallTipsPopup* tips = view->BallTips();
        // An image with an alpha channel, cleared to transparent, so that the places the popup
        // doesn't paint can be recognised afterwards.
        QImage image(tips->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        tips->render(&image);
        // Six friend and six repulsive circles, the highlighted bar of red 33.
        QVERIFY(CountPixels(image, QRect(80, 20, 200, 52), QColor(233, 100, 100)) > 500);
        // The bars are 7 pixels wide and start at x = 33, so the one for red 33 begins at 33 + 7 x
        // 32 = 257. Fourteen pixels are two full rows of it.
        QVERIFY(CountPixels(image, QRect(33 + 7 * 32, 120, 7, 80), QColor(50, 200, 50)) >= 14);
        // The 32 bars to the left, x from 33 to 256, must not have the highlight colour.
        QCOMPARE(CountPixels(image, QRect(33, 120, 7 * 32, 80), QColor(50, 200, 50)), 0);
        // The corners stay transparent.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QVERIFY(qAlpha(image.pixel(150, 100)) > 200);

        view->ShowBallTips(34 + 4);  // blue 5: no circles
        // Cleared again because the popup leaves parts unpainted, where the circles of the first
        // picture would otherwise remain.
        image.fill(Qt::transparent);
        tips->render(&image);
        QCOMPARE(CountPixels(image, QRect(80, 20, 200, 52), QColor(233, 100, 100)), 0);
        // Blue bars are twice as wide: blue 5 begins at 34 + 14 x 4 = 90, and 28 pixels are again
        // two rows.
        QVERIFY(CountPixels(image, QRect(34 + 14 * 4, 100, 14, 100), QColor(50, 200, 50)) >= 28);
    }
};

// Supplies main with a QApplication and runs the private slots. The .moc file must be included
// after it because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(ScreeningPageTest)
#include "test_screening_page.moc"
