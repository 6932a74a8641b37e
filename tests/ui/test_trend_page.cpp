// The trend page: its controls, the trackbar that starts at the 30 newest draws,
// the chart as drawn (ticks, grid, rows, line and dots), and the wheel, keys and
// tooltips over it.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QWheelEvent>
#include <utility>

#include "chart_fixture.h"
#include "core/chart_geometry.h"
#include "core/conditions.h"
#include "page_test.h"
#include "ui/charts/chart_page.h"
#include "ui/charts/trend_page.h"
#include "ui/common/dialog_units.h"
#include "ui/common/fs_path.h"
#include "ui/state/workspace.h"

using namespace mirelk;

namespace {
// Colours the pixel checks look for: kInk at the corners of the axes, kTrend for the line and its
// dots, kGrid for the grid lines.
const QColor kInk(0, 64, 128);
const QColor kTrend(128, 20, 0);
const QColor kGrid(100, 100, 110);
// Number of the radio button for the sum of the six reds, used both to find the button and to
// compare with SelectedItem().
constexpr int kSumItem = 2;
// One tick for each sum from 21 to 183: 183 - 21 + 1 = 163. A sum's tick is therefore sum - 20, so
// 21 is tick 1 and 183 is tick 163.
constexpr int kSumTicks = 163;

// 1+2+3+4+5+6 = 21 is the smallest sum six different reds from 1 to 33 can have, and 28+…+33 = 183
// the largest, so the two draws land on opposite edges of the chart.
constexpr const char* kSum21 = "01 02 03 04 05 06|01";
constexpr const char* kSum183 = "28 29 30 31 32 33|02";

// `old` draws of sum 21, then `recent` draws of sum 183.
QByteArray LowThenHigh(int old, int recent) {
    // The recent draws are numbered from 2021001, while the repeated ones count from 2020001, so
    // an issue number in a tooltip tells which group a row came from.
    QByteArray text = test::RepeatedDraws(old, kSum21);
    for (int i = 0; i < recent; ++i) text += QByteArray::number(2021001 + i) + ':' + kSum183 + "\r\n";
    return text;
}

// Gives null when the page has no such button. The callers use the result at once, so the item
// number must exist on the page.
QRadioButton* Radio(QWidget* page, int item) {
    return page->findChild<QRadioButton*>(QStringLiteral("itemRadio%1").arg(item));
}

// Centre of the dot for a tick counted from 1 and a row counted from 0, in page coordinates. It
// goes through the chart geometry functions, so the checks hold no pixel positions of their own.
QPoint Dot(const TrendPage* page, int ticks, int tick, int row) {
    const ChartRect c = ChartRectOf(page->ChartArea());
    return {TrendTickX(c, ticks, tick), TrendRowY(c, row)};
}

// Looks at a single pixel. The joining line has the same colour as the dots, so this is also true
// where the line runs through the point.
bool DotAt(const QImage& image, const QPoint& centre) { return test::SameColour(image.pixel(centre), kTrend); }

// Sends the event straight to the page, even when pos lies over a child widget, so the page itself
// has to decide by position whether to scroll. Only the angle delta is filled in; 120 is one
// notch.
void Wheel(QWidget* page, const QPoint& pos, int delta) {
    QWheelEvent event(QPointF(pos), QPointF(page->mapToGlobal(pos)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(page, &event);
}
}  // namespace

class TrendPageTest : public test::PageTest {
    Q_OBJECT
private slots:
    void initTestCase() { IsolateProfile(); }

    void controlsInThisPagesOrder() {
        test::RunningProgram program(test::HistoryText(40), kTrendPage);
        auto* page = program.PageAs<TrendPage>(kTrendPage);
        QVERIFY(Radio(page, 0)->isChecked());
        QCOMPARE(Radio(page, 19)->text(), QStringLiteral("三区比值"));
        QCOMPARE(Radio(page, 20)->text(), QStringLiteral("红球频率（无法画走势）"));
        // isHidden() tells whether the button itself was hidden, whatever its parents do. Item 20
        // exists and can be selected from code, but the player gets no button for it.
        QVERIFY(Radio(page, 20)->isHidden());
        QVERIFY(!Radio(page, 19)->isHidden());
        QCOMPARE(page->ChartArea(), QRect(155, 18, 597, 470));
        QCOMPARE(page->Trackbar()->objectName(), QStringLiteral("trendTrackbar"));
        QCOMPARE(page->Trackbar()->geometry(), QRect(758, 11, 26, 486));
        QCOMPARE(page->Trackbar()->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        // Measured with each label's own font, so a text that outgrows its fixed width fails here
        // with the text in the message.
        for (QLabel* label : page->findChildren<QLabel*>())
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
        for (QRadioButton* radio : page->findChildren<QRadioButton*>())
            QVERIFY2(test::RadioTextExtent(radio) <= radio->width(), qPrintable(radio->text()));
        // "分析条件:" stands inside the group box, clear of its border, where the
        // data analysis page has its label.
        auto* label = page->findChild<QLabel*>(QStringLiteral("itemLabel"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("分析条件:"));
        // geometry() is relative to the parent. Comparing the group with the label, and using
        // group.x() as an image column below, needs both to be direct children of the page.
        const QRect group = page->findChild<QWidget*>(QStringLiteral("trendGroup"))->geometry();
        QVERIFY(label->x() >= group.x() + 3);
        QVERIFY(group.contains(label->geometry()));
        QCOMPARE(label->x(), DluRect(9, 0, 0, 0).x());
        const QImage image = test::Grab(page);
        const QColor ink = label->palette().color(QPalette::WindowText);
        // Walks down the group's left border beside the label and counts pixels in the label's
        // text colour. Even one would mean that the text runs over the border.
        int inkOnBorder = 0;
        for (int y = label->geometry().top(); y <= label->geometry().bottom(); ++y)
            inkOnBorder += test::SameColour(image.pixel(group.x(), y), ink) ? 1 : 0;
        QCOMPARE(inkOnBorder, 0);
    }

    // The trackbar follows the history: an added draw can be reached, a loaded
    // file shows its own 30 newest draws.
    void trackbarFollowsEveryChangeOfTheHistory() {
        test::RunningProgram program(test::HistoryText(40), kTrendPage);
        auto* page = program.PageAs<TrendPage>(kTrendPage);
        Workspace& shared = program.frame->View()->Shared();
        // The chart shows 30 rows, so the last possible first row is 40 - 30 = 10. One more draw
        // makes it 11.
        QCOMPARE(page->Trackbar()->maximum(), 10);
        shared.AppendDraw("2099001", "01 02 03 04 05 06|16");
        QCOMPARE(page->Trackbar()->maximum(), 11);
        QCOMPARE(page->FirstRow(), 11);  // the thumb was at the end and stays there
        // With the thumb away from the end, a removal keeps the position, not the draws: row 3
        // stays the first row although the draws behind it have moved up by one.
        page->Trackbar()->setValue(3);
        shared.RemoveDraw(0);
        QCOMPARE(page->Trackbar()->maximum(), 10);
        QCOMPARE(page->FirstRow(), 3);

        // The file is replaced behind the running program and then loaded from the data folder.
        // With 50 draws the trackbar has to end at 50 - 30 = 20.
        test::WriteFile(program.data->filePath(QStringLiteral("his.xml")), test::HistoryText(50));
        QVERIFY(shared.LoadHistory(ToFsPath(program.data->path())).ok);
        QCOMPARE(page->Trackbar()->maximum(), 20);
        QCOMPARE(page->FirstRow(), 20);
        const Trend trend = ComputeTrend(shared.History(), page->SelectedItem(), page->FirstRow());
        QVERIFY(trend.drawn);
        // First row 20 plus 29 more rows ends at index 49, the newest of the 50 draws.
        QCOMPARE(QString::fromStdString(trend.issues.back()), QString::fromStdString(shared.History().IssueText(49)));
        // A shorter history leaves no blank chart: the dots of the new rows are drawn.
        QVERIFY(test::CountColour(test::Grab(page), page->ChartArea(), kTrend) > 0);
    }

    void startsAtTheThirtyNewestDrawsNewestLowest() {
        test::RunningProgram program(test::HistoryText(40), kTrendPage);
        auto* page = program.PageAs<TrendPage>(kTrendPage);
        QCOMPARE(page->Trackbar()->minimum(), 0);
        QCOMPARE(page->Trackbar()->maximum(), 10);
        QCOMPARE(page->FirstRow(), 10);
        const DrawHistory& history = program.frame->View()->Shared().History();
        const QImage image = test::Grab(page);
        // Odd counts: tick = value + 1 of 7; the newest draw on the lowest row.
        for (int row : {0, 29}) {
            // Row 0 shows history index 10 and row 29 index 39, the newest of 40. An odd count of
            // 0 to 6 becomes tick 1 to 7.
            const int odd = ComputeOddCount(history.NumbersAt(10 + row).reds);
            QVERIFY(DotAt(image, Dot(page, 7, odd + 1, row)));
            // An odd count of 3 sits on tick 4 and is checked against tick 1; a count of 2 sits on
            // tick 3 and is checked against tick 7. The joining line meets a row's height only at
            // that row's dot, so it can't colour the other tick.
            const int elsewhere = odd >= 3 ? 1 : 7;  // a tick at least two away
            QVERIFY(!DotAt(image, Dot(page, 7, elsewhere, row)));
        }
        // Grid lines on every row and on every labelled tick.
        const ChartRect c = ChartRectOf(page->ChartArea());
        QVERIFY(test::SameColour(image.pixel(c.left + 2, TrendGridY(c, 17)), kGrid));
        QVERIFY(test::SameColour(image.pixel(TrendTickX(c, 7, 4), c.top + 7), kGrid));
    }

    void sumsOf21And183LandOnTheFirstAndLastTick() {
        QByteArray history;
        // Exactly 30 draws fill the chart without scrolling. Even rows hold sum 21 and odd rows
        // 183, so the line swings across the whole width between neighbouring rows.
        for (int i = 0; i < 30; ++i)
            history += QByteArray::number(2020001 + i) + ':' + (i % 2 ? kSum183 : kSum21) + "\r\n";
        test::RunningProgram program(history, kTrendPage);
        auto* page = program.PageAs<TrendPage>(kTrendPage);
        Radio(page, kSumItem)->click();
        QCOMPARE(page->SelectedItem(), kSumItem);
        const QImage image = test::Grab(page);
        QVERIFY(DotAt(image, Dot(page, kSumTicks, 1, 0)));
        QVERIFY(DotAt(image, Dot(page, kSumTicks, kSumTicks, 1)));
        QVERIFY(!DotAt(image, Dot(page, kSumTicks, kSumTicks, 0)));
        // The line joins them: its middle is drawn.
        const QPoint a = Dot(page, kSumTicks, 1, 0), b = Dot(page, kSumTicks, kSumTicks, 1);
        // A 3 by 3 square is searched because halving the coordinates rounds them, and the drawn
        // line may miss the exact middle pixel.
        const QPoint middle = (a + b) / 2;
        QVERIFY(test::CountColour(image, QRect(middle - QPoint(1, 1), QSize(3, 3)), kTrend) > 0);
        // Only every tenth tick of the sum carries a grid line: 30, 40, …, 180.
        const ChartRect c = ChartRectOf(page->ChartArea());
        // Tick 10 is sum 30 and tick 15 is sum 35. Both are sampled at the same height, so the
        // missing grid colour at tick 15 shows that the hit at tick 10 comes from the vertical
        // line, not from a row's line.
        QVERIFY(test::SameColour(image.pixel(TrendTickX(c, kSumTicks, 10), c.top + 7), kGrid));
        QVERIFY(!test::SameColour(image.pixel(TrendTickX(c, kSumTicks, 15), c.top + 7), kGrid));
    }

    void theTrackbarAtTheTopShowsTheThirtyOldest() {
        test::RunningProgram program(LowThenHigh(10, 30), kTrendPage);
        auto* page = program.PageAs<TrendPage>(kTrendPage);
        Radio(page, kSumItem)->click();
        const ChartRect c = ChartRectOf(page->ChartArea());
        // At the start rows 10 to 39 are in view, all with sum 183 on the right edge. A strip 8
        // pixels wide at the left must then hold no trend colour; an old draw of sum 21 would
        // leave a dot there.
        QCOMPARE(test::CountColour(test::Grab(page), QRect(c.left, c.top, 8, c.Height()), kTrend), 0);

        page->Trackbar()->setValue(0);
        QCOMPARE(page->FirstRow(), 0);
        const QImage image = test::Grab(page);
        for (int row = 0; row < 10; ++row) QVERIFY(DotAt(image, Dot(page, kSumTicks, 1, row)));
        for (int row = 10; row < 30; ++row) QVERIFY(DotAt(image, Dot(page, kSumTicks, kSumTicks, row)));
    }

    // Five draws stand on the five lowest rows, the newest at the bottom as with
    // a long history; the rows above stay empty; the tooltips follow the dots.
    void fewerThanThirtyDrawsStandOnTheLowestRows() {
        test::RunningProgram program(test::RepeatedDraws(5, kSum21), kTrendPage);
        auto* page = program.PageAs<TrendPage>(kTrendPage);
        QCOMPARE(page->Trackbar()->maximum(), 0);
        QCOMPARE(page->FirstRow(), 0);
        Radio(page, kSumItem)->click();
        const QImage image = test::Grab(page);
        const ChartRect c = ChartRectOf(page->ChartArea());
        for (int row = 25; row < 30; ++row) QVERIFY(DotAt(image, Dot(page, kSumTicks, 1, row)));
        const int above = TrendRowY(c, 25) - 5;
        QCOMPARE(test::CountColour(image, QRect(c.left - 10, c.top, c.Width() + 20, above - c.top), kTrend), 0);
        QVERIFY(
            test::SameColour(image.pixel(c.left + 2, TrendGridY(c, 30)), kGrid));  // the empty rows keep their lines
        // The newest draw's tooltip is at the bottom row, the oldest's five rows up.
        QVERIFY(page->TipAt(Dot(page, kSumTicks, 1, 29)).startsWith(QStringLiteral("2020005")));
        QVERIFY(page->TipAt(Dot(page, kSumTicks, 1, 25)).startsWith(QStringLiteral("2020001")));
        QCOMPARE(page->TipAt(Dot(page, kSumTicks, 1, 0)), QString());
    }

    // A scroll or a new item repaints the whole page: the last tick label,
    // centred on the chart's right edge, and the row labels are never left
    // half drawn.
    void aChangeRepaintsEveryLabel() {
        test::RunningProgram program(LowThenHigh(10, 30), kTrendPage);
        auto* page = program.PageAs<TrendPage>(kTrendPage);
        Radio(page, 0)->click();
        // Created after the click, so that the paint caused by choosing the item isn't counted
        // with the scroll below.
        test::PaintRecorder recorder(page);
        const ChartRect c = ChartRectOf(page->ChartArea());
        // 40 pixels wide and centred on the right edge, so half of it lies outside the chart. An
        // update limited to the chart's rectangle would miss that half.
        const QRect lastTickLabel(c.right - 20, c.bottom, 40, 30);
        // The thumb starts at 10, so moving it to 0 is a real change; a slider set to the value it
        // already has sends no signal and would cause no repaint.
        QRegion painted = test::PaintedAfter(page, recorder, [&] { page->Trackbar()->setValue(0); });
        QVERIFY(test::Covers(painted, lastTickLabel));
        QVERIFY(test::Covers(painted, page->visibleRegion()));
        painted = test::PaintedAfter(page, recorder, [&] { Radio(page, kSumItem)->click(); });
        QVERIFY(test::Covers(painted, page->visibleRegion()));
    }

    void theHiddenItemDrawsOnlyTheAxes() {
        test::RunningProgram program(test::HistoryText(40), kTrendPage);
        auto* page = program.PageAs<TrendPage>(kTrendPage);
        // click() works on a hidden button as long as it is enabled, which is how the test reaches
        // an item the player can't choose.
        Radio(page, 20)->click();
        QCOMPARE(page->SelectedItem(), 20);
        const QImage image = test::Grab(page);
        const QRect area = page->ChartZone();
        QCOMPARE(test::CountColour(image, area, kTrend), 0);
        QCOMPARE(test::CountColour(image, area, kGrid), 0);
        const ChartRect c = ChartRectOf(page->ChartArea());
        QVERIFY(test::SameColour(image.pixel(c.left, c.top), kInk));
        QVERIFY(test::SameColour(image.pixel(c.right, c.bottom), kInk));
    }

    void tooltipOverADotNamesTheDraw() {
        test::RunningProgram program(LowThenHigh(10, 30), kTrendPage);
        auto* page = program.PageAs<TrendPage>(kTrendPage);
        Radio(page, kSumItem)->click();
        page->Trackbar()->setValue(0);
        // Row 3 is the fourth old draw, 2020004. The point lies 2 pixels off the centre, so a near
        // hit counts as well.
        QCOMPARE(page->TipAt(Dot(page, kSumTicks, 1, 3) + QPoint(2, -2)),
                 QStringLiteral("2020004期  01 02 03 04 05 06|01  号码和值：21"));
        // Row 29 is the 30th draw in view: 10 old ones and then the 20th recent one, 2021020.
        QCOMPARE(page->TipAt(Dot(page, kSumTicks, kSumTicks, 29)),
                 QStringLiteral("2021020期  28 29 30 31 32 33|02  号码和值：183"));
        // Tick 80 would be sum 100, far from this row's dot at tick 1, so there is no tip.
        QCOMPARE(page->TipAt(Dot(page, kSumTicks, 80, 3)), QString());
    }

    void theWheelOverTheChartMovesTheTrackbar() {
        test::RunningProgram program(test::HistoryText(100), kTrendPage);
        auto* page = program.PageAs<TrendPage>(kTrendPage);
        // Lines per notch is a setting of the platform, so it is read rather than assumed. With 3
        // lines the first notch goes from 70 to 67.
        const int lines = QApplication::wheelScrollLines();
        const QPoint centre = page->ChartArea().center();
        Wheel(page, centre, 120);  // away from the user: older draws
        QCOMPARE(page->FirstRow(), 70 - lines);
        // -60 is half of a notch of 120. The page has to keep it, since the second half then moves
        // by the full number of lines.
        Wheel(page, centre, -60);  // half a notch waits for the other half
        QCOMPARE(page->FirstRow(), 70 - lines);
        Wheel(page, centre, -60);
        QCOMPARE(page->FirstRow(), 70);
        Wheel(page, centre, -120);  // already at the newest
        QCOMPARE(page->FirstRow(), 70);
        QRadioButton* radio = Radio(page, 10);
        // The position is converted from the button's own coordinates to the page's, because the
        // event goes to the page.
        Wheel(page, radio->mapTo(page, radio->rect().center()), 120);  // over the radio buttons: nothing
        QCOMPARE(page->FirstRow(), 70);
    }

    void theTrackbarKeysStepAsOnAVerticalTrackbar() {
        test::RunningProgram program(test::HistoryText(100), kTrendPage);
        auto* page = program.PageAs<TrendPage>(kTrendPage);
        QSlider* bar = page->Trackbar();
        // 100 draws give 100 - 30 = 70 as the end position.
        QCOMPARE(bar->value(), 70);
        // Each key and the position it leaves; Left steps like Up toward the
        // older draws, Right like Down.
        const std::pair<Qt::Key, int> steps[] = {
            {Qt::Key_Up, 69},  {Qt::Key_PageUp, 39}, {Qt::Key_Home, 0},  {Qt::Key_Down, 1},   {Qt::Key_PageDown, 31},
            {Qt::Key_End, 70}, {Qt::Key_Left, 69},   {Qt::Key_Left, 68}, {Qt::Key_Right, 69},
        };
        // Each key starts from where the one before left the thumb, so the order of the table
        // matters: PageUp goes from 69 to 39, a page of 30 rows. Up lowers the value here, while a
        // vertical QSlider raises it by default.
        for (const auto& [key, position] : steps) {
            QTest::keyClick(bar, key);
            QCOMPARE(bar->value(), position);
        }
        // The keys went to the trackbar, so this checks that the page moved along with it.
        QCOMPARE(page->FirstRow(), 69);
    }
};

QTEST_MAIN(TrendPageTest)
#include "test_trend_page.moc"
