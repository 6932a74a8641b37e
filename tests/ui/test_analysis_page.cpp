// The data analysis page: its controls, the window rule of the drop-down, the
// shared axes, and the histogram as drawn (bars, scale, labels), on small
// histories whose counts are known.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolTip>

#include "chart_fixture.h"
#include "core/chart_geometry.h"
#include "core/chart_items.h"
#include "page_test.h"
#include "ui/charts/analysis_page.h"
#include "ui/charts/chart_page.h"
#include "ui/common/gdi_paint.h"

using namespace mirelk;

namespace {
// Expected colour of the axes, their arrowheads and the bar outlines; the label test also measures
// text pixels against it.
const QColor kInk(0, 64, 128);
// Expected colour of the inside of a bar. The tests count or sample it apart from kInk, so an
// outline or an axis is never taken for a filled bar.
const QColor kBarFill(23, 45, 67);

// Ten draws of three odd reds (1, 3, 5): the odd-count chart has one full column.
QByteArray TenOddThrees() { return test::RepeatedDraws(10, "01 02 03 04 05 06|01"); }

// The lookup goes by object name, so renaming the control in the page makes this return null.
QComboBox* WindowCombo(AnalysisPage* page) { return page->findChild<QComboBox*>(QStringLiteral("windowCombo")); }
// The item number is part of the object name: item 19 is found as "itemRadio19". The same numbers
// go to HistogramColumnCount and HistogramColumnLabel.
QRadioButton* Radio(QWidget* page, int item) {
    return page->findChild<QRadioButton*>(QStringLiteral("itemRadio%1").arg(item));
}
}  // namespace

// Each test starts its own RunningProgram with a history made for it, so a choice made in one test
// does not carry over to the next. Expected pixels are worked out from ChartRectOf and
// HistogramColumnWidth, not typed in as screen positions, except where the layout itself is under
// test.
class AnalysisPageTest : public test::PageTest {
    Q_OBJECT
private slots:
    void initTestCase() { IsolateProfile(); }

    void controlsStartWithHundredDrawsAndTheFirstItem() {
        test::RunningProgram program(TenOddThrees(), kAnalysisPage);
        auto* page = program.PageAs<AnalysisPage>(kAnalysisPage);
        QComboBox* combo = WindowCombo(page);
        QVERIFY(combo);
        // 300 entries from 10 to 3000 fit steps of ten: entry i reads 10 * (i + 1), so index 0 is
        // 10 and index 299 is 3000.
        QCOMPARE(combo->count(), 300);
        QCOMPARE(combo->itemText(0), QStringLiteral("10"));
        QCOMPARE(combo->itemText(299), QStringLiteral("3000"));
        QCOMPARE(combo->currentText(), QStringLiteral("100"));
        QVERIFY(Radio(page, 0)->isChecked());
        QCOMPARE(Radio(page, 0)->text(), QStringLiteral("奇数个数"));
        QCOMPARE(Radio(page, 19)->text(), QStringLiteral("红球频率"));
        QCOMPARE(Radio(page, 20)->text(), QStringLiteral("三区比值"));
        QCOMPARE(Radio(page, 19)->accessibleName(), QStringLiteral("红球频率"));
        // The chart rectangle: 117,11 398×289 dialog units.
        QCOMPARE(page->ChartArea(), QRect(176, 18, 597, 470));
        // The zone encloses the chart rectangle with room for what is drawn round it: 50 pixels on
        // the left (176 - 126), 10 above, 5 on the right (778 - 773) and 30 below (518 - 488).
        QCOMPARE(page->ChartZone(), QRect(126, 8, 652, 510));
        QVERIFY(page->findChild<QGroupBox*>(QStringLiteral("analysisGroup")));
    }

    void textsFitTheirControls() {
        test::RunningProgram program(TenOddThrees(), kAnalysisPage);
        auto* page = program.PageAs<AnalysisPage>(kAnalysisPage);
        for (QLabel* label : page->findChildren<QLabel*>())
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
        // A radio button's width must hold its indicator as well as its text, so the plain text
        // width used for the labels is not enough here.
        for (QRadioButton* radio : page->findChildren<QRadioButton*>())
            QVERIFY2(test::RadioTextExtent(radio) <= radio->width(), qPrintable(radio->text()));
    }

    // 1000 … 3000 show their four digits, in the drop-down and in its list.
    void theWindowDropDownShowsFourDigits() {
        test::RunningProgram program(TenOddThrees(), kAnalysisPage);
        auto* page = program.PageAs<AnalysisPage>(kAnalysisPage);
        QComboBox* combo = WindowCombo(page);
        {
            // Shown only: ten draws would move the window to the smallest entry above them.
            const QSignalBlocker quiet(combo);
            // With signals on, the rule for windows above the draws would apply: ten draws and
            // 3000 chosen would end at 20, and no four-digit text would be left to measure.
            combo->setCurrentIndex(combo->count() - 1);
        }
        QCOMPARE(combo->currentText(), QStringLiteral("3000"));
        auto* group = page->findChild<QGroupBox*>(QStringLiteral("analysisGroup"));
        // geometry() is relative to the parent widget, so this check and the label check below
        // hold only while the group, the labels and the drop-down are siblings.
        QVERIFY(group->geometry().contains(combo->geometry()));
        for (QLabel* label : page->findChildren<QLabel*>())
            if (label->text() == QStringLiteral("最近开奖"))
                QVERIFY(label->geometry().right() < combo->geometry().left());

        // The same pixels as a drop-down far wider: nothing of "3000" is cut.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        // The strip runs from the widget's left edge to just past the digits. It must end inside
        // the edit field, because the arrow button moves when the drop-down is widened and would
        // make the two pictures differ.
        const QRect text(0, 0, field.left() + combo->fontMetrics().horizontalAdvance(QStringLiteral("3000")) + 2,
                         combo->height());
        QVERIFY(text.right() <= field.right());
        const QImage shown = combo->grab(text).toImage();
        const QRect fitted = combo->geometry();
        // Only the right edge moves, by 200 pixels, so the text keeps its place. The fitted
        // geometry is put back afterwards so that the list opens at its real width.
        combo->setGeometry(fitted.adjusted(0, 0, 200, 0));
        QCOMPARE(combo->grab(text).toImage(), shown);
        combo->setGeometry(fitted);

        combo->showPopup();
        QAbstractItemView* list = combo->view();
        // Qt's common style keeps this margin, the focus frame's plus one pixel, on both sides of
        // an item's text, hence twice in the width below.
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        QVERIFY(list->visualRect(list->model()->index(combo->count() - 1, 0)).width() >=
                list->fontMetrics().horizontalAdvance(QStringLiteral("3000")) + 2 * margin);
        combo->hidePopup();
    }

    // A new item or window repaints the whole page, so the count above a
    // full-height bar (drawn above the chart) is never left half drawn.
    void aChangeRepaintsEveryLabel() {
        test::RunningProgram program(TenOddThrees(), kAnalysisPage);
        auto* page = program.PageAs<AnalysisPage>(kAnalysisPage);
        test::PaintRecorder recorder(page);
        const QRect chart = page->ChartArea();
        // The strip from the page's top edge down to the chart, 18 pixels high, where the count of
        // a full-height bar is drawn.
        const QRect aboveTheChart(chart.left(), 0, chart.width(), chart.top());
        QRegion painted = test::PaintedAfter(page, recorder, [&] { Radio(page, 1)->click(); });
        QVERIFY(test::Covers(painted, aboveTheChart));
        QVERIFY(test::Covers(painted, page->visibleRegion()));
        // Entry 0 is a window of 10. Ten draws fill it, so the choice stands and the window really
        // changes from 100.
        painted = test::PaintedAfter(page, recorder, [&] { WindowCombo(page)->setCurrentIndex(0); });
        QVERIFY(test::Covers(painted, page->visibleRegion()));
    }

    // A choice up to the number of draws is kept. A larger one becomes the first entry strictly
    // above the draws: 95 draws give 100, but 100 draws give 110, not 100.
    void aWindowAboveTheDrawsMovesToTheSmallestEntryAboveThem_data() {
        QTest::addColumn<int>("draws");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("shown");
        QTest::newRow("95 draws, 200 chosen") << 95 << QStringLiteral("200") << QStringLiteral("100");
        QTest::newRow("100 draws, 200 chosen") << 100 << QStringLiteral("200") << QStringLiteral("110");
        QTest::newRow("100 draws, 100 chosen") << 100 << QStringLiteral("100") << QStringLiteral("100");
        QTest::newRow("100 draws, 50 chosen") << 100 << QStringLiteral("50") << QStringLiteral("50");
    }
    void aWindowAboveTheDrawsMovesToTheSmallestEntryAboveThem() {
        QFETCH(int, draws);
        QFETCH(QString, chosen);
        QFETCH(QString, shown);
        test::RunningProgram program(test::HistoryText(draws), kAnalysisPage);
        auto* page = program.PageAs<AnalysisPage>(kAnalysisPage);
        QComboBox* combo = WindowCombo(page);
        // The page corrects the choice while setCurrentIndex is still running, so the text can be
        // compared at once, without waiting for events.
        combo->setCurrentIndex(combo->findText(chosen));
        QCOMPARE(combo->currentText(), shown);
        QCOMPARE(page->Window(), shown.toInt());
    }

    void axesHaveTheirArrowheadsAndLeaveOutEndPoints() {
        test::RunningProgram program(QByteArray(), kAnalysisPage);
        auto* page = program.PageAs<AnalysisPage>(kAnalysisPage);
        const QImage image = test::Grab(page);
        const ChartRect c = ChartRectOf(page->ChartArea());
        QVERIFY(test::SameColour(image.pixel(c.left, c.top - 9), kInk));
        QVERIFY(test::SameColour(image.pixel(c.left, c.bottom + 19), kInk));
        // The vertical axis has ink at bottom + 19 and none at bottom + 20: a line's end point is
        // not painted. The horizontal axis is held to the same rule at its right end.
        QVERIFY(!test::SameColour(image.pixel(c.left, c.bottom + 20), kInk));
        QVERIFY(test::SameColour(image.pixel(c.left - 20, c.bottom), kInk));
        QVERIFY(test::SameColour(image.pixel(c.right + 4, c.bottom), kInk));
        QVERIFY(!test::SameColour(image.pixel(c.right + 6, c.bottom), kInk));
        // Arrowhead strokes start at their given points.
        QVERIFY(test::SameColour(image.pixel(c.left - 6, c.top - 4), kInk));
        QVERIFY(test::SameColour(image.pixel(c.right - 1, c.bottom - 6), kInk));
        QVERIFY(!test::SameColour(image.pixel(c.left + 7, c.top - 3), kInk));
        // An empty history: no bars, only axes, ticks and labels.
        QCOMPARE(test::CountColour(image, page->ChartArea(), kBarFill), 0);
    }

    void aColumnOfNDrawsReachesTheTop() {
        test::RunningProgram program(TenOddThrees(), kAnalysisPage);
        auto* page = program.PageAs<AnalysisPage>(kAnalysisPage);
        // The scale is window / chart height, so ten draws in a window of 10 give 10 / (10 / 470)
        // = 470 pixels, the whole chart.
        WindowCombo(page)->setCurrentIndex(0);  // N = 10 = D
        const QImage image = test::Grab(page);
        const ChartRect c = ChartRectOf(page->ChartArea());
        // Six reds can hold 0 to 6 odd ones, hence seven columns, and column 3 is the fourth from
        // the left.
        const int cw = HistogramColumnWidth(c, 7);
        const int x = c.left + 3 * cw + 3;  // inside column "3", clear of its count label
        QVERIFY(test::SameColour(image.pixel(x, c.top + 2), kBarFill));
        QVERIFY(test::SameColour(image.pixel(x, c.bottom - 2), kBarFill));
        QVERIFY(!test::SameColour(image.pixel(x, c.top - 2), kBarFill));
        // The outline is the axes' ink, shared along the bar's edge.
        QVERIFY(test::SameColour(image.pixel(c.left + 3 * cw, c.top + 100), kInk));
        // Empty columns draw no bar.
        QCOMPARE(test::CountColour(image, QRect(c.left + 1, c.top, cw - 2, c.Height() - 1), kBarFill), 0);
    }

    void withFewerDrawsThanTheWindowTheBarsAreProportionallyLow() {
        test::RunningProgram program(TenOddThrees(), kAnalysisPage);
        auto* page = program.PageAs<AnalysisPage>(kAnalysisPage);
        // Starting the page does not move the window down to fit the draws; that rule would have
        // given 20 here.
        QCOMPARE(page->Window(), 100);  // still the initial window: ten draws of 100
        const QImage image = test::Grab(page);
        const ChartRect c = ChartRectOf(page->ChartArea());
        const int cw = HistogramColumnWidth(c, 7);
        const int x = c.left + 3 * cw + 3;
        const int top = c.bottom - 47;  // 10 / (100 / 470)
        // One draw is worth 4.7 pixels, so ten make 47. The outline lies exactly on that row, the
        // fill starts one row lower, and the row above has neither.
        QVERIFY(test::SameColour(image.pixel(x, top), kInk));
        QVERIFY(test::SameColour(image.pixel(x, top + 1), kBarFill));
        QVERIFY(!test::SameColour(image.pixel(x, top - 1), kBarFill));
        QVERIFY(!test::SameColour(image.pixel(x, top - 1), kInk));
    }

    void redFrequencyHasThirtyThreeColumnsAndSixBarsHere() {
        test::RunningProgram program(TenOddThrees(), kAnalysisPage);
        auto* page = program.PageAs<AnalysisPage>(kAnalysisPage);
        WindowCombo(page)->setCurrentIndex(0);
        Radio(page, 19)->click();
        QCOMPARE(page->SelectedItem(), 19);
        const QImage image = test::Grab(page);
        const ChartRect c = ChartRectOf(page->ChartArea());
        const int cw = HistogramColumnWidth(c, 33);
        for (int column = 0; column < 33; ++column) {
            // Column 0 stands for red 1, so the drawn bars are columns 0 to 5. Each of these reds
            // has a count of 10 in a window of 10; columns 6 to 32 must show no fill.
            const bool drawn = column < 6;  // reds 1..6, ten times each: full height
            QCOMPARE(test::SameColour(image.pixel(c.left + column * cw + cw / 2, c.top + 20), kBarFill), drawn);
        }
    }

    // The sums' range labels are wider than their columns: every second one is
    // drawn a line lower, so on each line the labels stand apart.
    void wideColumnLabelsStandApart() {
        test::RunningProgram program(TenOddThrees(), kAnalysisPage);
        auto* page = program.PageAs<AnalysisPage>(kAnalysisPage);
        Radio(page, 2)->click();
        const int columns = HistogramColumnCount(2);
        // Each sum column covers ten values starting at 21, so column 8 starts at 21 + 8 * 10 =
        // 101.
        QCOMPARE(QString::fromStdString(HistogramColumnLabel(2, 8)), QStringLiteral("101-110"));
        const QImage image = test::Grab(page);
        const ChartRect c = ChartRectOf(page->ChartArea());
        const QFontMetrics metrics(PointFont("Arial", 7));
        // Tells whether pixel column x has ink anywhere within one text line starting at top.
        // Smoothed glyph edges are only near kInk, so the three channel differences are added up
        // and must stay below 120; pure white is 573 away.
        const auto inked = [&](int x, int top) {
            for (int y = top; y < top + metrics.height(); ++y) {
                const QColor p(image.pixel(x, y));
                if (std::abs(p.red() - kInk.red()) + std::abs(p.green() - kInk.green()) +
                        std::abs(p.blue() - kInk.blue()) <
                    120)
                    return true;
            }
            return false;
        };
        // Runs of inked columns, apart by more than the gaps inside a label (its
        // thin «-» may not count as ink); from right of the vertical axis, which
        // reaches down past the labels.
        const auto groups = [&](int top) {
            // Starting with 20 blanks lets the first inked column open a group. After that a gap
            // of 19 blank columns still belongs to the same label, and one of 20 starts the next.
            int n = 0, blank = 20;
            for (int x = c.left + 2; x < c.left + columns * HistogramColumnWidth(c, columns); ++x) {
                if (inked(x, top)) {
                    if (blank >= 20) ++n;
                    blank = 0;
                } else {
                    ++blank;
                }
            }
            return n;
        };
        const int first = c.bottom + 6 + 1, second = first + metrics.height();
        // With 17 columns the upper line holds the 9 even-numbered labels and the lower one the
        // other 8. Labels that ran into each other would merge into one group and lower the count.
        QCOMPARE(groups(first), (columns + 1) / 2);
        QCOMPARE(groups(second), columns / 2);
    }

    void tooltipNamesTheColumnItsCountAndShare() {
        test::RunningProgram program(TenOddThrees(), kAnalysisPage);
        auto* page = program.PageAs<AnalysisPage>(kAnalysisPage);
        const ChartRect c = ChartRectOf(page->ChartArea());
        const int cw = HistogramColumnWidth(c, 7);
        // The share is taken of the draws counted, not of the window: ten of ten draws make
        // 100.0%, although the window is still 100.
        QCOMPARE(page->TipAt(QPoint(c.left + 3 * cw + 5, c.bottom - 5)), QStringLiteral("奇数个数 3：10 期，100.0%"));
        // The whole height of a column answers, so an empty column has a tip even near the top of
        // the chart. Left of the axis there is no column and the text is empty.
        QCOMPARE(page->TipAt(QPoint(c.left + 5, c.top + 5)), QStringLiteral("奇数个数 0：0 期，0.0%"));
        QCOMPARE(page->TipAt(QPoint(c.left - 5, c.bottom - 5)), QString());
        Radio(page, 2)->click();
        // The reds 1 to 6 add up to 21, the lowest possible sum, so all ten draws fall into the
        // first of the 17 columns, 21-30.
        const int sumWidth = HistogramColumnWidth(c, 17);
        QCOMPARE(page->TipAt(QPoint(c.left + sumWidth / 2, c.bottom - 1)),
                 QStringLiteral("号码和值 21-30：10 期，100.0%"));

        // The help event shows it; away from the columns the event is left unhandled.
        const QPoint over(c.left + sumWidth / 2, c.bottom - 1);
        // Sending the event directly avoids waiting for the hover delay. It carries the position
        // twice, in page and in screen coordinates, and both must name the same point.
        QHelpEvent help(QEvent::ToolTip, over, page->mapToGlobal(over));
        QApplication::sendEvent(page, &help);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("号码和值 21-30：10 期，100.0%"));
        const QPoint away(c.left - 30, c.top);
        QHelpEvent elsewhere(QEvent::ToolTip, away, page->mapToGlobal(away));
        QApplication::sendEvent(page, &elsewhere);
        // A new event starts out accepted, so finding it not accepted shows that the page ignored
        // it.
        QVERIFY(!elsewhere.isAccepted());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(AnalysisPageTest)
#include "test_analysis_page.moc"
