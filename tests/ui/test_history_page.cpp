// The history page: the draw list and its chart (what they show, drawn pixel for
// pixel), scrolling, adding, deleting, saving and downloading draws.

#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>
#include <set>
#include <tuple>

#include "core/history.h"
#include "core/history_chart.h"
#include "core/stats.h"
#include "history_chart_cells.h"
#include "modal_answerer.h"
#include "net/http_transfer.h"
#include "net/net_test_support.h"
#include "page_test.h"
#include "ui/common/background_job.h"
#include "ui/common/fs_path.h"
#include "ui/history/add_draw_dialog.h"
#include "ui/history/draw_list_view.h"
#include "ui/history/history_chart_view.h"
#include "ui/history/history_page.h"
#include "ui/shell/main_window.h"
#include "ui/shell/page_stack.h"
#include "ui/state/history_files.h"

using namespace mirelk;
using mirelk::test::CellFilled;
using mirelk::test::Pixel;
using mirelk::test::Rgb;

namespace {

// Some pixel of the cell is (nearly) white: the token's text is written into it.
bool CellHasWhiteText(const QImage& chart, int left, int row) {
    const int top = kChartRowHeight * row;
    for (int x = left; x < left + kChartCellWidth; ++x)
        for (int y = top + 2; y < top + kChartRowHeight - 1; ++y)
            if (qGreen(chart.pixel(x, y)) > 160 && qRed(chart.pixel(x, y)) > 160) return true;
    return false;
}

// Every cell of every chart row is filled exactly where the entry's numbers are.
void VerifyChartRows(const QImage& chart, const DrawHistory& history, int firstRow) {
    for (int k = 0; k < kChartRows && firstRow + k < history.Count(); ++k) {
        const std::string numbers = history.NumbersText(firstRow + k);
        const auto marks = ChartMarks(numbers);
        QCOMPARE(int(marks.size()), 7);
        std::set<int> filled;
        for (const ChartMark& mark : marks) {
            QVERIFY2(CellFilled(chart, mark.left, k, mark.blue ? kChartBlueColour : kChartRedColour),
                     qPrintable(QStringLiteral("row %1 cell %2 entry %3 %4")
                                    .arg(k)
                                    .arg(mark.left)
                                    .arg(firstRow + k)
                                    .arg(QString::fromStdString(history.NumbersText(firstRow + k)))));
            filled.insert(mark.left);
        }
        for (int red = 1; red <= kRedMax; ++red)
            if (!filled.count(RedCellLeft(red)))
                QCOMPARE(Pixel(chart, RedCellLeft(red) + 4, kChartRowHeight * k + 1), Rgb(Qt::white));
    }
}

// The grid's vertical lines: x = 0, 10 .. 330 around the red columns, 331, then
// 341 .. 491 around the blue columns.
QList<int> ColumnLines() {
    QList<int> lines;
    for (int x = 0; x <= 330; x += 10) lines << x;
    lines << 331;
    for (int x = 341; x <= 491; x += 10) lines << x;
    return lines;
}

// The text of every cell of chart row `row` stays inside its cell with a gap:
// the cell's last pixel column and the grid lines on both sides are untouched
// by it, and the text is there.
void VerifyTextInsideCells(const QImage& chart, const std::vector<ChartMark>& marks, int row) {
    const int top = kChartRowHeight * row;
    for (const ChartMark& mark : marks) {
        const QString where = QStringLiteral("row %1 cell %2 «%3»")
                                  .arg(row)
                                  .arg(mark.left)
                                  .arg(QString::fromUtf8(mark.text.data(), int(mark.text.size())));
        const QRgb cell = Rgb(mark.blue ? kChartBlueColour : kChartRedColour);
        for (int y = top + 1; y < top + kChartRowHeight; ++y) {
            QVERIFY2(Pixel(chart, mark.left - 1, y) == Rgb(kChartGridColour), qPrintable(where + " left line"));
            QVERIFY2(Pixel(chart, mark.left + kChartCellWidth, y) == Rgb(kChartGridColour),
                     qPrintable(where + " right line"));
            QVERIFY2(Pixel(chart, mark.left, y) == cell, qPrintable(where + " gap on the left"));
            QVERIFY2(Pixel(chart, mark.left + kChartCellWidth - 1, y) == cell, qPrintable(where + " gap on the right"));
        }
        QVERIFY2(CellHasWhiteText(chart, mark.left, row), qPrintable(where + " text"));
    }
}

}  // namespace

class HistoryPageTest : public test::PageTest {
    Q_OBJECT
private:
    HistoryPage* Page() const { return View()->PageOfType<HistoryPage>(); }

    // Starts the program on `history` and shows the history page.
    void Start(const QByteArray& history) {
        test::WriteFile(DataFile("his.xml"), history);
        // These tests download a history file from the address (the official feeds have tests of their own).
        test::WriteFile(DataFile("sysData"), "[HistorySource]\r\nSsq=address\r\nDlt=address\r\n");
        PageTest::Start<HistoryPage>();
    }
    QImage ChartImage() const { return Page()->Chart()->grab().toImage(); }
    QPushButton* Button(const char* name) const { return Page()->findChild<QPushButton*>(QString::fromLatin1(name)); }

private slots:
    void initTestCase() { IsolateProfile(); }
    void init() { data_ = std::make_unique<QTemporaryDir>(); }
    void cleanup() { Stop(); }

    void controlsStandAtTheirDialogUnitPositions() {
        Start(test::HistoryText(5));
        DrawListView* list = Page()->List();
        QCOMPARE(list->geometry(), QRect(11, 11, 254, 486));
        // The chart's rows start where the list's rows do (below the list's frame
        // and header), the strip right above.
        const int rowsTop = list->viewport()->mapTo(Page(), QPoint(0, 0)).y();
        QCOMPARE(Page()->Chart()->geometry(), QRect(266, rowsTop, kChartWidth, kChartHeight));
        QCOMPARE(Page()->findChild<HistoryChartStrip*>()->geometry(),
                 QRect(266, rowsTop - kChartStripHeight, kChartWidth, kChartStripHeight));
        const QList<QPair<const char*, QString>> buttons = {{"loadButton", "载入"},
                                                            {"addButton", "添加"},
                                                            {"deleteButton", "删除"},
                                                            {"saveButton", "保存"},
                                                            {"downloadButton", "下载最新开奖结果"}};
        for (const auto& [name, text] : buttons) {
            QPushButton* button = Button(name);
            QVERIFY2(button, name);
            QCOMPARE(button->text(), text);
            QCOMPARE(button->accessibleName(), text);
            QVERIFY2(button->fontMetrics().horizontalAdvance(text) < button->width(), name);
        }
        QCOMPARE(list->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("期号"));
        QCOMPARE(list->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("开奖结果"));
        QCOMPARE(list->columnWidth(0), 80);
        QCOMPARE(list->columnWidth(1), 150);
        QCOMPARE(list->rowHeight(0), 14);
        QCOMPARE(list->RowHeight(), 14);
        // Exactly the chart's 33 rows fit the list.
        QCOMPARE(list->viewport()->height(), kChartRows * kChartRowHeight);
    }

    void listAndChartShowTheNewest33AfterALoad() {
        Start(test::HistoryText(100));
        DrawListView* list = Page()->List();
        QCOMPARE(list->TopVisibleRow(), 67);
        QCOMPARE(list->indexAt(QPoint(5, 7)).row(), 67);
        QCOMPARE(list->indexAt(QPoint(5, kChartRows * kChartRowHeight - 7)).row(), 99);
        QCOMPARE(Page()->Chart()->FirstRow(), 67);
        VerifyChartRows(ChartImage(), frame_->View()->Shared().History(), 67);

        // A short history: the chart starts at 0 and leaves the rows below empty.
        frame_.reset();
        init();
        Start(test::HistoryText(10));
        QCOMPARE(Page()->Chart()->FirstRow(), 0);
        QCOMPARE(Page()->List()->TopVisibleRow(), 0);
        const QImage chart = ChartImage();
        VerifyChartRows(chart, frame_->View()->Shared().History(), 0);
        for (int red = 1; red <= kRedMax; ++red)
            QCOMPARE(Pixel(chart, RedCellLeft(red) + 4, 14 * 10 + 7), Rgb(Qt::white));
    }

    // A draw's tooltip tells what it paid where the prize file knows it, and
    // follows the file when it is written again (as a feed refresh does).
    void aDrawsTooltipTellsWhatItPaid() {
        Start("2022057:12 15 20 26 30 33|16\r\n2022058:06 13 14 23 31 33|01\r\n");
        const QString header = QStringLiteral("期号,销售额,奖池,奖级,追加,中奖注数,单注奖金\r\n");
        test::WriteFile(DataFile("ssq-prizes.csv"),
                        (header + QStringLiteral("2022058,336926030,2046143432,1,0,10,6841671\r\n"
                                                 "2022058,336926030,2046143432,2,0,,262183.5\r\n"))
                            .toUtf8());
        const QAbstractItemModel* model = Page()->List()->model();
        const auto tip = [model](int row, int column) {
            return model->data(model->index(row, column), Qt::ToolTipRole).toString();
        };
        const QString paid = QStringLiteral(
            "一等奖：10 注，每注 6,841,671 元\n二等奖：未公布，每注 262,183.5 元\n"
            "销售额 336,926,030 元，奖池 2,046,143,432 元");
        QCOMPARE(tip(1, 0), paid);
        QCOMPARE(tip(1, 1), paid);
        QCOMPARE(tip(0, 0), QString());
        test::WriteFile(DataFile("ssq-prizes.csv"),
                        (header + QStringLiteral("2022057,,,1,0,0,\r\n2022057,,,3,0,412,3000\r\n")).toUtf8());
        QCOMPARE(tip(0, 0), QStringLiteral("一等奖：0 注，每注 未公布\n三等奖：412 注，每注 3,000 元"));
        QCOMPARE(tip(1, 0), QString());
    }

    // A load that brings the scroll bar into view (a short list, then a long
    // one) still shows the newest rows: the viewport's resize under the new bar
    // must not scroll the list back to its top.
    void aLoadThatBringsTheScrollBarShowsTheNewest() {
        Start(test::HistoryText(5));
        test::WriteFile(DataFile("his.xml"), test::HistoryText(100));
        QVERIFY(Shared().Files().Load(frame_.get()));
        QCOMPARE(Page()->List()->TopVisibleRow(), 67);
        QCOMPARE(Page()->Chart()->FirstRow(), 67);
    }

    void theChartFollowsEveryScrollOfTheList() {
        Start(test::HistoryText(100));
        QScrollBar* bar = Page()->List()->verticalScrollBar();
        bar->setValue(0);  // to the top
        QCOMPARE(Page()->Chart()->FirstRow(), 0);
        VerifyChartRows(ChartImage(), frame_->View()->Shared().History(), 0);

        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(Page()->List()->TopVisibleRow(), 1);
        QCOMPARE(Page()->Chart()->FirstRow(), 1);
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(Page()->Chart()->FirstRow(), Page()->List()->TopVisibleRow());

        // While the thumb is dragged, not only when it is let go.
        bar->setSliderDown(true);
        bar->setSliderPosition(40);
        QCOMPARE(Page()->Chart()->FirstRow(), 40);
        bar->setSliderPosition(45);
        QCOMPARE(Page()->Chart()->FirstRow(), 45);
        bar->setSliderDown(false);
        QCOMPARE(Page()->Chart()->FirstRow(), 45);
        VerifyChartRows(ChartImage(), frame_->View()->Shared().History(), 45);

        // The keyboard scrolls too.
        Page()->List()->setFocus();
        Page()->List()->setCurrentIndex(Page()->List()->model()->index(45, 0));
        QTest::keyClick(Page()->List(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(Page()->Chart()->FirstRow(), 0);
        // Home and End alone go to the first and the last draw as well.
        const int last = Page()->List()->model()->rowCount() - 1;
        QTest::keyClick(Page()->List(), Qt::Key_End);
        QCOMPARE(Page()->List()->SelectedRow(), last);
        QCOMPARE(Page()->List()->currentIndex().row(), last);
        QVERIFY(Page()->Chart()->FirstRow() > 0);
        QTest::keyClick(Page()->List(), Qt::Key_Home);
        QCOMPARE(Page()->List()->SelectedRow(), 0);
        QCOMPARE(Page()->Chart()->FirstRow(), 0);
    }

    void aDrawWithRed33AndBlue1FillsItsCells() {
        Start(test::HistoryText(3) + "2010004:01 05 09 17 28 33|01\r\n");
        const QImage chart = ChartImage();
        const int row = 3, top = 14 * row;
        for (int x = 321; x <= 329; ++x) {
            QCOMPARE(Pixel(chart, x, top + 1), Rgb(kChartRedColour));
            QCOMPARE(Pixel(chart, x, top + 13), Rgb(kChartRedColour));
        }
        for (int x = 332; x <= 340; ++x) {
            QCOMPARE(Pixel(chart, x, top + 1), Rgb(kChartBlueColour));
            QCOMPARE(Pixel(chart, x, top + 13), Rgb(kChartBlueColour));
        }
        // The grid around them: lines at 320, 330, 331 and 341, and above and below the row.
        for (int x : {320, 330, 331, 341})
            for (int y : {top + 1, top + 13}) QCOMPARE(Pixel(chart, x, y), Rgb(kChartGridColour));
        QCOMPARE(Pixel(chart, 325, top), Rgb(kChartGridColour));
        QCOMPARE(Pixel(chart, 325, top + 14), Rgb(kChartGridColour));
        // Cell heights are 13 pixels between the lines.
        QCOMPARE(Pixel(chart, 325, top + 15), Rgb(Qt::white));
        QVERIFY(CellHasWhiteText(chart, 321, row));
        QVERIFY(CellHasWhiteText(chart, 332, row));
        // The grid ends at the bitmap's size; below it the page shows.
        QCOMPARE(Pixel(chart, 0, kChartHeight - 1), Rgb(kChartGridColour));
        QCOMPARE(Pixel(chart, kChartWidth - 1, 5), Rgb(kChartGridColour));

        // The strip above names the columns in red and blue.
        const QImage strip = Page()->findChild<HistoryChartStrip*>()->grab().toImage();
        bool red = false, blue = false;
        for (int x = 0; x < kChartWidth; ++x)
            for (int y = 0; y < kChartStripHeight; ++y) {
                red = red || (x < 331 && qRed(strip.pixel(x, y)) > 200 && qGreen(strip.pixel(x, y)) < 120);
                blue = blue || (x > 331 && qBlue(strip.pixel(x, y)) > 200 && qRed(strip.pixel(x, y)) < 120);
            }
        QVERIFY(red && blue);
    }

    // Two-digit numbers side by side ("10" "11" "12" "13") stay in their own
    // cells with a gap before the next grid line, in red and blue cells alike;
    // the strip's numbers leave its grid lines whole.
    void numbersFitTheirCellsAndLeaveTheLinesWhole() {
        Start(
            QByteArray("2024001:10 11 12 13 26 28|11\r\n"
                       "2024002:01 02 03 31 32 33|16\r\n"
                       "2024003:18 19 20 21 22 23|01\r\n"
                       "2024004:08 09 10 29 30 31|10\r\n"));
        const QImage chart = ChartImage();
        const DrawHistory& history = Shared().History();
        for (int row = 0; row < history.Count(); ++row) {
            VerifyTextInsideCells(chart, ChartMarks(history.NumbersText(row)), row);
            if (QTest::currentTestFailed()) return;
        }
        // The empty cells beside the filled ones took no text: white on the gap column.
        for (int y = 1; y < kChartRowHeight; ++y) QCOMPARE(Pixel(chart, RedCellLeft(14) + 4, y), Rgb(Qt::white));

        const QImage strip = Page()->findChild<HistoryChartStrip*>()->grab().toImage();
        for (int x : ColumnLines())
            for (int y = 0; y < kChartStripHeight; ++y)
                QVERIFY2(Pixel(strip, x, y) == Rgb(kChartGridColour), qPrintable(QStringLiteral("line %1").arg(x)));
        // Each column number in its column's colour, clear of the column's first and last pixel.
        const auto verifyLabel = [&](int left, const QColor& colour) {
            int ink = 0;
            for (int y = 0; y < kChartStripHeight; ++y) {
                QVERIFY2(Pixel(strip, left, y) == Rgb(Qt::white) &&
                             Pixel(strip, left + kChartCellWidth - 1, y) == Rgb(Qt::white),
                         qPrintable(QStringLiteral("gap of %1").arg(left)));
                for (int x = left; x < left + kChartCellWidth; ++x) ink += Pixel(strip, x, y) == Rgb(colour);
            }
            QVERIFY2(ink > 4, qPrintable(QStringLiteral("label at %1").arg(left)));
        };
        for (int red = 1; red <= kRedMax; ++red) verifyLabel(RedCellLeft(red), kChartRedColour);
        for (int blue = 1; blue <= kBlueMax; ++blue) verifyLabel(BlueCellLeft(blue), kChartBlueColour);
    }

    // On the screen, chart row k covers the same pixel rows as list row k: its
    // top grid line on the row's top edge, its cells beside the row, for every
    // row in sight, before and after a scroll. The highlighted row shows it.
    void chartRowsLieOnTheListRowsOnTheScreen() {
        Start(test::HistoryText(100));
        DrawListView* list = Page()->List();
        const QRect chartRect = Page()->Chart()->geometry();
        for (int scrollTo : {-1, 10}) {
            if (scrollTo >= 0) list->verticalScrollBar()->setValue(scrollTo);
            const int topRow = list->TopVisibleRow();
            const int selected = topRow + 5;
            list->selectRow(selected);
            list->setFocus();
            QTRY_VERIFY(list->hasFocus());
            const QImage page = Page()->grab().toImage();
            const QRect rowRect(
                list->viewport()->mapTo(Page(), list->visualRect(list->model()->index(topRow, 0)).topLeft()),
                QSize(1, kChartRowHeight));
            // Chart rows from the list's first row on: the grid and the cells as the draws have them.
            VerifyChartRows(page.copy(chartRect.left(), rowRect.top(), kChartWidth, kChartHeight), Shared().History(),
                            topRow);
            if (QTest::currentTestFailed()) return;
            // The highlighted list row spans exactly the chart row between two grid lines.
            const int listX = list->viewport()->mapTo(Page(), QPoint(2, 0)).x();
            const int highlightTop = rowRect.top() + 5 * kChartRowHeight;
            QVERIFY(Pixel(page, listX, highlightTop - 1) != Rgb(kListHighlight));
            for (int y = highlightTop; y < highlightTop + kChartRowHeight; ++y)
                QCOMPARE(Pixel(page, listX, y), Rgb(kListHighlight));
            QVERIFY(Pixel(page, listX, highlightTop + kChartRowHeight) != Rgb(kListHighlight));
            const int gridX = chartRect.left() + RedCellLeft(1) + 4;
            QCOMPARE(Pixel(page, gridX, highlightTop), Rgb(kChartGridColour));
            QCOMPARE(Pixel(page, gridX, highlightTop + kChartRowHeight), Rgb(kChartGridColour));
            for (int y = highlightTop + 1; y < highlightTop + kChartRowHeight; ++y)
                QVERIFY(Pixel(page, gridX, y) != Rgb(kChartGridColour));
        }
        // The strip sits right above the chart.
        QCOMPARE(Page()->findChild<HistoryChartStrip*>()->geometry().bottom() + 1, chartRect.top());
    }

    // The wheel over the chart scrolls the list and the chart by the same rows,
    // up to the first draw and down to the newest 33.
    void theWheelOverTheChartScrollsListAndChart() {
        Start(test::HistoryText(100));
        HistoryChart* chart = Page()->Chart();
        const int lines = QApplication::wheelScrollLines();
        const struct {
            int notches;  // up is positive; one wheel event a notch
            int topRow;
        } cases[] = {{1, 67 - lines}, {2, 67 - 3 * lines}, {-3, 67}, {-1, 67}, {40, 0}, {1, 0}, {-2, 2 * lines}};
        for (const auto& c : cases) {
            for (int notch = 0; notch < std::abs(c.notches); ++notch) {
                const QPointF at(chart->width() / 2.0, 100.0);
                QWheelEvent wheel(at, chart->mapToGlobal(at), QPoint(), QPoint(0, c.notches > 0 ? 120 : -120),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(chart, &wheel);
            }
            QCOMPARE(Page()->List()->TopVisibleRow(), c.topRow);
            QCOMPARE(chart->FirstRow(), c.topRow);
            VerifyChartRows(ChartImage(), Shared().History(), c.topRow);
        }
    }

    // "添加" brings the new draw into sight at the bottom of the list and the
    // chart, wherever the list was; undoing a "删除" brings the draw back in sight.
    void anAddedDrawIsInSight() {
        Start(test::HistoryText(100));
        DrawListView* list = Page()->List();
        list->verticalScrollBar()->setValue(0);
        QCOMPARE(Page()->Chart()->FirstRow(), 0);
        QVERIFY(test::WithModal<AddDrawDialog>([&] { Button("addButton")->click(); },
                                               [&](AddDrawDialog* dialog) {
                                                   dialog->findChild<QLineEdit*>(QStringLiteral("numbersEdit"))
                                                       ->setText(QStringLiteral("03 09 14 20 27 33|05"));
                                                   dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
                                               }));
        QCOMPARE(Shared().History().Count(), 101);
        QCOMPARE(list->TopVisibleRow(), 101 - kChartRows);
        QCOMPARE(list->rowAt(kChartRows * kChartRowHeight - 1), 100);
        QCOMPARE(Page()->Chart()->FirstRow(), 101 - kChartRows);
        const QImage chart = ChartImage();
        VerifyChartRows(chart, Shared().History(), 101 - kChartRows);
        // The bottom chart row is the new draw.
        for (int red : {3, 9, 14, 20, 27, 33})
            QVERIFY(CellFilled(chart, RedCellLeft(red), kChartRows - 1, kChartRedColour));
        QVERIFY(CellFilled(chart, BlueCellLeft(5), kChartRows - 1, kChartBlueColour));

        // A draw deleted near the top comes back in sight with 撤销.
        list->selectRow(4);
        Button("deleteButton")->click();
        QCOMPARE(Shared().History().Count(), 100);
        Shared().HistoryUndo().undo();
        QCOMPARE(Shared().History().Count(), 101);
        QVERIFY(list->TopVisibleRow() <= 4 && 4 < list->TopVisibleRow() + kChartRows);
        QCOMPARE(Page()->Chart()->FirstRow(), list->TopVisibleRow());
        VerifyChartRows(ChartImage(), Shared().History(), list->TopVisibleRow());
    }

    void listRowsAreHighlightedOnlyWithTheFocus() {
        Start(test::HistoryText(40));
        DrawListView* list = Page()->List();
        list->selectRow(20);
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        const int y = list->rowViewportPosition(20) + 7;
        QImage image = list->viewport()->grab().toImage();
        for (int x : {0, 3, 79, 80, 229}) QCOMPARE(Pixel(image, x, y), Rgb(kListHighlight));
        bool whiteText = false;
        for (int x = kListTextInsetLeft; x < 80; ++x)
            for (int dy = -4; dy <= 4; ++dy) whiteText = whiteText || qRed(image.pixel(x, y + dy)) > 200;
        QVERIFY(whiteText);
        // The 5-pixel inset holds no text.
        for (int x = 0; x < kListTextInsetLeft; ++x)
            for (int dy = -6; dy <= 6; ++dy) QCOMPARE(Pixel(image, x, y + dy), Rgb(kListHighlight));

        Button("loadButton")->setFocus();
        QTRY_VERIFY(!list->hasFocus());
        image = list->viewport()->grab().toImage();
        QCOMPARE(Pixel(image, 0, y), Rgb(Qt::white));
        bool blackText = false;
        for (int x = kListTextInsetLeft; x < 80; ++x)
            for (int dy = -4; dy <= 4; ++dy) blackText = blackText || qRed(image.pixel(x, y + dy)) < 80;
        QVERIFY(blackText);
    }

    void addDialogRefusesWhatWouldBreakTheHistory() {
        Start(test::HistoryText(2));
        struct Case {
            const char* issue;
            const char* numbers;
            const char* status;  // nullptr: accepted
        };
        const Case cases[] = {
            {"", "6-12-17-19-31-32-6", "请填写期号和开奖结果"},
            {"156", "", "请填写期号和开奖结果"},
            {"156", "1 2 3 4 5 6", "请按照格式填写开奖结果"},
            {"156", "40 2 3 4 5 6 7", "请按照格式填写开奖结果"},
            {"156", "5 5 6 7 8 9 1", "请按照格式填写开奖结果"},
            {"156", "1 2 3 4 5 6 17", "请按照格式填写开奖结果"},
            {"156", "6-12-17-19-31-32-6", nullptr},
            {"156", "7a 2 3 4 5 6 7", nullptr},
        };
        for (const Case& c : cases) {
            AddDrawDialog dialog(QString::fromUtf8(c.issue), QString(), *frame_, frame_.get());
            dialog.findChild<QLineEdit*>(QStringLiteral("numbersEdit"))->setText(QString::fromUtf8(c.numbers));
            dialog.show();
            frame_->SetStatusText(QStringLiteral("-"));
            dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
            if (c.status) {
                QVERIFY2(dialog.isVisible(), c.numbers);
                QCOMPARE(frame_->StatusText(), QString::fromUtf8(c.status));
            } else {
                QVERIFY2(!dialog.isVisible(), c.numbers);
                QCOMPARE(dialog.result(), int(QDialog::Accepted));
            }
        }

        // The issue takes digits only, typed or pasted.
        AddDrawDialog dialog(QString(), QString(), *frame_, frame_.get());
        auto* issue = dialog.findChild<QLineEdit*>(QStringLiteral("issueEdit"));
        QTest::keyClicks(issue, QStringLiteral("12a3"));
        QCOMPARE(issue->text(), QStringLiteral("123"));
        issue->insert(QStringLiteral("4:5"));
        QCOMPARE(issue->text(), QStringLiteral("123"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("添加开奖结果"));
        for (QLabel* label : dialog.findChildren<QLabel*>())
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
    }

    void addProposesTheNextIssueAndAppendsAsTyped() {
        Start(test::HistoryText(20) + "155:01 02 03 04 05 06|07\r\n");
        const BallStats before = frame_->View()->Shared().Stats();
        QString proposed;
        QVERIFY(test::WithModal<AddDrawDialog>([&] { Button("addButton")->click(); },
                                               [&](AddDrawDialog* dialog) {
                                                   proposed = dialog->IssueText();
                                                   dialog->findChild<QLineEdit*>(QStringLiteral("numbersEdit"))
                                                       ->setText(QStringLiteral("6-12-17-19-31-32-6"));
                                                   dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
                                                   if (dialog->isVisible()) dialog->reject();
                                               }));
        QCOMPARE(proposed, QStringLiteral("156"));
        const DrawHistory& history = frame_->View()->Shared().History();
        QCOMPARE(history.Count(), 22);
        QCOMPARE(QString::fromStdString(history.IssueText(21)), QStringLiteral("156"));
        const QModelIndex last = Page()->List()->model()->index(21, 1);
        QCOMPARE(last.data().toString(), QStringLiteral("6-12-17-19-31-32-6"));
        // The statistics follow the added draw at once: red 6 was just drawn, red 1
        // one draw ago.
        const BallStats& after = frame_->View()->Shared().Stats();
        QCOMPARE(before.currentOmission[0], 0);
        QCOMPARE(after.currentOmission[0], 1);
        QCOMPARE(after.currentOmission[5], 0);

        // Cancel adds nothing.
        QVERIFY(test::WithModal<AddDrawDialog>([&] { Button("addButton")->click(); },
                                               [](AddDrawDialog* dialog) { dialog->reject(); }));
        QCOMPARE(history.Count(), 22);
    }

    void anEmptyHistoryProposesNoIssue() {
        Start(QByteArray());
        QString proposed = QStringLiteral("unset");
        QVERIFY(test::WithModal<AddDrawDialog>([&] { Button("addButton")->click(); },
                                               [&](AddDrawDialog* dialog) {
                                                   proposed = dialog->IssueText();
                                                   dialog->reject();
                                               }));
        QCOMPARE(proposed, QString());
    }

    void theChartWritesEachTokensOwnText() {
        Start(QByteArray("1:7a 2 3 4 5 6 7\r\n2:07 2 3 4 5 6 7\r\n"));
        const QImage chart = ChartImage();
        // Same cells, different text: «7a» and «07» leave different pixels.
        QVERIFY(CellFilled(chart, RedCellLeft(7), 0, kChartRedColour));
        QVERIFY(CellFilled(chart, RedCellLeft(7), 1, kChartRedColour));
        bool differs = false;
        for (int x = RedCellLeft(7); x < RedCellLeft(7) + kChartCellWidth; ++x)
            for (int y = 2; y < 13; ++y) differs = differs || chart.pixel(x, y) != chart.pixel(x, y + 14);
        QVERIFY(differs);
    }

    void deleteNeedsASelectedRow() {
        Start(test::HistoryText(50));
        Page()->List()->clearSelection();
        Button("deleteButton")->click();
        QCOMPARE(frame_->StatusText(), QStringLiteral("请选择要删除的内容!"));
        QCOMPARE(frame_->View()->Shared().History().Count(), 50);

        const std::string removed = frame_->View()->Shared().History().IssueText(40);
        Page()->List()->selectRow(40);
        Button("deleteButton")->click();
        QCOMPARE(frame_->View()->Shared().History().Count(), 49);
        QCOMPARE(frame_->View()->Shared().History().FindIssue(removed), -1);
        QCOMPARE(Page()->List()->TopVisibleRow(), 16);  // the list now holds 49 rows
        QCOMPARE(Page()->Chart()->FirstRow(), 16);
        VerifyChartRows(ChartImage(), frame_->View()->Shared().History(), 16);
    }

    void saveWritesTheListAndLoadDiscardsUnsavedChanges() {
        const QByteArray original = test::HistoryText(30);
        Start(original);
        Page()->List()->selectRow(0);
        Button("deleteButton")->click();
        {
            // Edits not yet saved: "载入" asks first (No by default) ...
            test::MessageBoxAnswerer no(QMessageBox::No);
            Button("loadButton")->click();
            QCOMPARE(no.texts, QStringList{QStringLiteral("开奖数据已修改且尚未保存，载入将丢弃这些修改。是否继续？")});
            QCOMPARE(no.defaultButtons[0], QMessageBox::No);
        }
        QCOMPARE(frame_->View()->Shared().History().Count(), 29);
        {
            // ... and on Yes the deletion is gone.
            test::MessageBoxAnswerer yes(QMessageBox::Yes);
            Button("loadButton")->click();
        }
        QCOMPARE(frame_->View()->Shared().History().Count(), 30);

        Page()->List()->selectRow(0);
        Button("deleteButton")->click();
        Button("saveButton")->click();
        QCOMPARE(test::ReadFile(DataFile("his.xml")), original.mid(original.indexOf('\n') + 1));
        QVERIFY(!QFile::exists(DataFile("his.xml.bak")));
        QCOMPARE(Status(), QStringLiteral("已保存开奖数据 29 期"));
        QVERIFY(!Shared().HistoryModified());
    }

    // A his.xml the window could not load (here: past the size bound, a valid
    // history of millions of draws would be) is not replaced by the empty list
    // without a question, neither by "保存" nor by a download.
    void aFileNotLoadedIsNeverReplacedWithoutAQuestion() {
        Start(test::HistoryText(5));
        QFile big(DataFile("his.xml"));
        QVERIFY(big.resize(static_cast<qint64>(kMaxHistoryFileBytes) + 1));  // sparse: nothing is written
        Button("loadButton")->click();
        QVERIFY(!Shared().HistoryWhole());
        const qint64 size = QFileInfo(DataFile("his.xml")).size();
        {
            test::MessageBoxAnswerer no(QMessageBox::No);
            Button("saveButton")->click();
            QCOMPARE(no.texts.size(), 1);
            QVERIFY2(no.texts[0].contains(QStringLiteral("his.xml.bak")), qPrintable(no.texts[0]));
            QCOMPARE(no.defaultButtons[0], QMessageBox::No);
        }
        {
            test::MessageBoxAnswerer no(QMessageBox::No);
            Button("downloadButton")->click();
            QCOMPARE(
                no.texts,
                QStringList{QStringLiteral(
                    "开奖数据文件“his.xml”没有完整读入。下载将替换该文件（原文件保留为“his.xml.bak”）。是否继续？")});
        }
        QCOMPARE(QFileInfo(DataFile("his.xml")).size(), size);
        QVERIFY(!QFile::exists(DataFile("his.xml.bak")));
    }

    // Something that is no file (a FIFO) as his.xml: the load fails without
    // hanging, and saving over it is refused, as no backup can be kept.
    void aHistoryThatIsNoFileIsKeptAndSaidSo() {
        Start(test::HistoryText(5));
        QVERIFY(QFile::remove(DataFile("his.xml")));
        QCOMPARE(::mkfifo(QFile::encodeName(DataFile("his.xml")).constData(), 0600), 0);
        Button("loadButton")->click();
        QCOMPARE(Shared().History().Count(), 5);
        QVERIFY(!Shared().HistoryWhole());
        {
            test::MessageBoxAnswerer yes(QMessageBox::Yes);
            Button("saveButton")->click();
            QCOMPARE(yes.texts.size(), 1);
        }
        QVERIFY2(Status().startsWith(QStringLiteral("无法保留原文件")), qPrintable(Status()));
        QVERIFY(!QFileInfo(DataFile("his.xml")).isFile());
    }

    void deleteLeavesNothingSelected() {
        Start(test::HistoryText(50));
        Page()->List()->selectRow(40);
        Button("deleteButton")->click();
        QCOMPARE(Status(), QStringLiteral("已删除第 2010041 期"));
        QCOMPARE(Page()->List()->SelectedRow(), -1);
        // A second click deletes nothing unseen.
        Button("deleteButton")->click();
        QCOMPARE(Status(), QStringLiteral("请选择要删除的内容!"));
        QCOMPARE(Shared().History().Count(), 49);
    }

    // A click selects the whole row under the mouse, from either column; a
    // click below the last row selects nothing new.
    void aClickSelectsTheRowUnderTheMouse() {
        Start(test::HistoryText(100));
        DrawListView* list = Page()->List();
        QCOMPARE(list->TopVisibleRow(), 67);
        const struct {
            int x;
            int row;
        } clicks[] = {{10, 70}, {list->columnWidth(0) + 10, 75}, {list->columnWidth(0) - 2, 99}, {3, 67}};
        for (const auto& click : clicks) {
            const QPoint at(click.x, list->rowViewportPosition(click.row) + 7);
            QCOMPARE(list->indexAt(at).row(), click.row);
            QCOMPARE(list->indexAt(at).column(), click.x < list->columnWidth(0) ? 0 : 1);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QCOMPARE(list->SelectedRow(), click.row);
            QCOMPARE(list->currentIndex().row(), click.row);
            QVERIFY(list->selectionModel()->isRowSelected(click.row, {}));
        }
        QCOMPARE(list->TopVisibleRow(), 67);  // every click was on a row in view

        Stop();
        init();
        Start(test::HistoryText(5));
        list = Page()->List();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->rowViewportPosition(2) + 7));
        QCOMPARE(list->SelectedRow(), 2);
        QVERIFY(!list->indexAt(QPoint(10, list->rowViewportPosition(5) + 7)).isValid());
        QCOMPARE(list->rowAt(list->rowViewportPosition(5) + 7), -1);
    }

    // Home and End go to the first and last draw, without Ctrl as with it.
    void homeAndEndReachTheEndsOfTheList() {
        Start(test::HistoryText(50));
        DrawListView* list = Page()->List();
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        list->selectRow(20);
        for (const auto& [key, modifiers, row] :
             {std::tuple{Qt::Key_Home, Qt::NoModifier, 0}, std::tuple{Qt::Key_End, Qt::NoModifier, 49},
              std::tuple{Qt::Key_Home, Qt::ControlModifier, 0}, std::tuple{Qt::Key_End, Qt::ControlModifier, 49}}) {
            QTest::keyClick(list, key, modifiers);
            QCOMPARE(list->currentIndex().row(), row);
            QCOMPARE(list->SelectedRow(), row);
        }
    }

    // Leaving the window with draws added or deleted asks; 取消 stays, 否 leaves
    // without saving, 是 saves first.
    void leavingWithUnsavedEditsAsks() {
        const QByteArray original = test::HistoryText(30);
        Start(original);
        Page()->List()->selectRow(0);
        Button("deleteButton")->click();
        {
            // A download would replace the edits too: asked first, No keeps them.
            test::MessageBoxAnswerer no(QMessageBox::No);
            Button("downloadButton")->click();
            QCOMPARE(no.texts, QStringList{QStringLiteral("开奖数据已修改且尚未保存，下载将丢弃这些修改。是否继续？")});
        }
        QCOMPARE(Shared().History().Count(), 29);
        {
            test::MessageBoxAnswerer cancel(QMessageBox::Cancel);
            QVERIFY(!frame_->close());
            QCOMPARE(cancel.texts, QStringList{QStringLiteral("开奖数据已修改，是否保存？")});
        }
        QVERIFY(frame_->isVisible());
        {
            test::MessageBoxAnswerer no(QMessageBox::No);
            QVERIFY(frame_->close());
        }
        QCOMPARE(test::ReadFile(DataFile("his.xml")), original);

        Stop();
        data_ = std::make_unique<QTemporaryDir>();
        Start(original);
        Page()->List()->selectRow(0);
        Button("deleteButton")->click();
        {
            test::MessageBoxAnswerer yes(QMessageBox::Yes);
            QVERIFY(frame_->close());
        }
        QCOMPARE(test::ReadFile(DataFile("his.xml")), original.mid(original.indexOf('\n') + 1));

        // A session end cannot ask: the edits go to his.xml.unsaved, his.xml stays.
        Stop();
        data_ = std::make_unique<QTemporaryDir>();
        Start(original);
        Page()->List()->selectRow(0);
        Button("deleteButton")->click();
        QVERIFY(Shared().KeepUnsavedHistory(ToFsPath(data_->path())).ok);
        QCOMPARE(test::ReadFile(DataFile("his.xml.unsaved")), original.mid(original.indexOf('\n') + 1));
        QCOMPARE(test::ReadFile(DataFile("his.xml")), original);
        // The session went on (a checkpoint): a save makes the kept file stale.
        QVERIFY(Shared().Files().Save(frame_.get()));
        QVERIFY(!QFileInfo::exists(DataFile("his.xml.unsaved")));
    }

    // At start a kept "his.xml.unsaved" is offered back only when it differs from
    // "his.xml", with its draw count, newest issue and time; a restore is an
    // edit not yet saved, and its save removes the file.
    void aKeptUnsavedHistoryIsOfferedOnlyWhenItDiffers() {
        const QByteArray original = test::HistoryText(5);
        NewDataFolder(original);
        test::WriteFile(DataFile("his.xml.unsaved"), original);
        {
            test::MessageBoxAnswerer answerer(QMessageBox::Yes);
            frame_ = test::StartProgram(data_->path());
            QVERIFY(answerer.texts.isEmpty());
            QCOMPARE(Status(), QStringLiteral("已载入开奖数据 5 期"));
        }
        frame_.reset();
        const QByteArray kept = test::HistoryText(7);
        test::WriteFile(DataFile("his.xml.unsaved"), kept);
        const QString written = QFileInfo(DataFile("his.xml.unsaved")).lastModified().toString("yyyy-MM-dd HH:mm");
        {
            test::MessageBoxAnswerer answerer(QMessageBox::No);
            frame_ = test::StartProgram(data_->path());
            QCOMPARE(answerer.texts.size(), 1);
            QVERIFY2(answerer.texts[0].contains(QStringLiteral("共 7 期，最新一期 2010007，写于 %1").arg(written)),
                     qPrintable(answerer.texts[0]));
            QCOMPARE(answerer.defaultButtons, QList<QMessageBox::StandardButton>{QMessageBox::No});
            QCOMPARE(Shared().History().Count(), 5);
            QVERIFY(!Shared().HistoryModified());
        }
        frame_.reset();
        {
            test::MessageBoxAnswerer answerer(QMessageBox::Yes);
            frame_ = test::StartProgram(data_->path());
            QCOMPARE(answerer.texts.size(), 1);
        }
        pageUnderTest_ = View()->PageOfType<HistoryPage>();
        QCOMPARE(Shared().History().Count(), 7);
        QVERIFY(Shared().HistoryModified());
        QCOMPARE(Status(), QStringLiteral("已恢复“his.xml.unsaved”中的开奖数据 7 期，尚未保存。"));
        QCOMPARE(test::ReadFile(DataFile("his.xml")), original);
        QVERIFY(Shared().Files().Save(frame_.get()));
        QCOMPARE(test::ReadFile(DataFile("his.xml")), kept);
        QVERIFY(!QFileInfo::exists(DataFile("his.xml.unsaved")));
    }

    void addingARepeatedIssueAsksFirst() {
        Start("2024001:01 02 03 04 05 06|07\r\n");
        const auto add = [&](const char* issue, QMessageBox::StandardButton answer) {
            test::MessageBoxAnswerer answerer(answer);
            const bool shown = test::WithModal<AddDrawDialog>(
                [&] { Button("addButton")->click(); },
                [&](AddDrawDialog* dialog) {
                    dialog->findChild<QLineEdit*>(QStringLiteral("issueEdit"))->setText(QString::fromLatin1(issue));
                    dialog->findChild<QLineEdit*>(QStringLiteral("numbersEdit"))
                        ->setText(QStringLiteral("01-02-03-04-05-06-08"));
                    dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
                });
            if (!shown) QTest::qFail("no add-a-draw dialog was shown", __FILE__, __LINE__);
            return answerer.texts;
        };
        QCOMPARE(add("2024001", QMessageBox::No),
                 QStringList{QStringLiteral("期号“2024001”已在历史开奖数据中。是否仍然添加？")});
        QCOMPARE(Shared().History().Count(), 1);
        QCOMPARE(add("2024001", QMessageBox::Yes).size(), 1);
        QCOMPARE(Shared().History().Count(), 2);
        QVERIFY(add("2024002", QMessageBox::No).isEmpty());
        QCOMPARE(Shared().History().Count(), 3);
        QCOMPARE(Status(), QStringLiteral("已添加第 2024002 期"));
    }

    void fileErrorsKeepTheStoreAndTheList() {
        Start(test::HistoryText(50));
        QVERIFY(QFile::remove(DataFile("his.xml")));
        Button("loadButton")->click();
        QVERIFY2(!frame_->StatusText().isEmpty() && !frame_->StatusText().startsWith(QStringLiteral("已载入")),
                 qPrintable(frame_->StatusText()));
        QCOMPARE(frame_->View()->Shared().History().Count(), 50);
        QCOMPARE(Page()->List()->model()->rowCount(), 50);
        QCOMPARE(Page()->Chart()->FirstRow(), 17);

        // "his.xml" cannot be replaced: a folder stands in its place.
        QVERIFY(QDir(data_->path()).mkdir(QStringLiteral("his.xml")));
        frame_->SetStatusText(QStringLiteral("-"));
        {
            test::MessageBoxAnswerer yes(QMessageBox::Yes);  // the failed load: asked first
            Button("saveButton")->click();
            QCOMPARE(yes.texts.size(), 1);
        }
        QVERIFY(frame_->StatusText() != QStringLiteral("-"));
        QVERIFY(QFileInfo(DataFile("his.xml")).isDir());
        QCOMPARE(frame_->View()->Shared().History().Count(), 50);
    }

    // "载入" of a file that stops at a malformed line: the box names that line,
    // wherever it is, and the draws before it are loaded.
    void theFormatBoxNamesTheMalformedLine() {
        Start(test::HistoryText(5));
        const struct {
            QByteArray text;
            int line;
            int loaded;
        } cases[] = {
            {"2010001 01 02 03 04 05 06 07\r\n" + test::HistoryText(3), 1, 0},
            {test::HistoryText(1) + "2010002:40 02 03 04 05 06|07\r\n", 2, 1},
            {test::HistoryText(6) + "2010007:01 02 03\r\n" + test::HistoryText(2), 7, 6},
        };
        for (const auto& c : cases) {
            test::WriteFile(DataFile("his.xml"), c.text);
            test::MessageBoxAnswerer format;
            Button("loadButton")->click();
            QCOMPARE(format.texts, QStringList{QStringLiteral("历史数据文件格式错误，请重新安装软件!\n"
                                                              "（“his.xml”第%1行，此行及其后的内容没有载入）")
                                                   .arg(c.line)});
            QCOMPARE(Shared().History().Count(), c.loaded);
            QCOMPARE(Shared().IncompleteLoadLine(), c.line);
        }
    }

    void saveAfterAnIncompleteLoadAsksFirst() {
        const QByteArray original = test::HistoryText(3) + "\r\n" + test::HistoryText(2);
        {
            test::MessageBoxAnswerer format;
            Start(original);
            QCOMPARE(format.texts, QStringList{QStringLiteral("历史数据文件格式错误，请重新安装软件!\n"
                                                              "（“his.xml”第4行，此行及其后的内容没有载入）")});
        }
        QCOMPARE(frame_->View()->Shared().History().Count(), 3);
        QCOMPARE(frame_->View()->Shared().IncompleteLoadLine(), 4);

        {
            test::MessageBoxAnswerer no(QMessageBox::No);
            Button("saveButton")->click();
            QCOMPARE(no.texts.size(), 1);
            QVERIFY2(no.texts[0].contains(QStringLiteral("第4行")), qPrintable(no.texts[0]));
            QVERIFY2(no.texts[0].contains(QStringLiteral("3期")), qPrintable(no.texts[0]));
            QCOMPARE(no.defaultButtons[0], QMessageBox::No);
        }
        QCOMPARE(test::ReadFile(DataFile("his.xml")), original);
        QVERIFY(!QFile::exists(DataFile("his.xml.bak")));

        {
            test::MessageBoxAnswerer yes(QMessageBox::Yes);
            Button("saveButton")->click();
            QCOMPARE(yes.texts.size(), 1);
        }
        QCOMPARE(test::ReadFile(DataFile("his.xml.bak")), original);
        QCOMPARE(test::ReadFile(DataFile("his.xml")), test::HistoryText(3));
        QCOMPARE(frame_->View()->Shared().IncompleteLoadLine(), 0);

        // The file is whole again: the next save asks nothing.
        test::MessageBoxAnswerer none;
        Button("saveButton")->click();
        QVERIFY(none.texts.isEmpty());
    }

    void downloadReplacesAndLoadsTheHistory() {
        Start(test::HistoryText(40));
        test::ServedFolder served;
        QVERIFY(served.started());
        const QByteArray newer = test::HistoryText(120);
        QVERIFY(served.put(QStringLiteral("his.xml"), newer));
        frame_->View()->Shared().SetHistoryAddress(served.address(QStringLiteral("his.xml")));
        frame_->View()->Shared().SetAnalysisWindow(50);

        Button("downloadButton")->click();
        QCOMPARE(frame_->StatusText(), QStringLiteral("下载成功。"));
        QCOMPARE(test::ReadFile(DataFile("his.xml")), newer);
        QCOMPARE(frame_->View()->Shared().History().Count(), 120);
        QCOMPARE(Page()->List()->TopVisibleRow(), 87);
        QCOMPARE(Page()->Chart()->FirstRow(), 87);
        VerifyChartRows(ChartImage(), frame_->View()->Shared().History(), 87);
        BallStats expected;
        RecomputeBallStats(expected, frame_->View()->Shared().History(), 50);
        QCOMPARE(frame_->View()->Shared().Stats().currentOmission, expected.currentOmission);
        QCOMPARE(frame_->View()->Shared().Stats().togetherCount, expected.togetherCount);
    }

    void aShorterDownloadReplacesTheHistoryOnlyOnYes() {
        const QByteArray own = test::HistoryText(40);
        Start(own);
        test::ServedFolder served;
        QVERIFY(served.started());
        const QByteArray shorter = test::HistoryText(25);
        QVERIFY(served.put(QStringLiteral("his.xml"), shorter));
        frame_->View()->Shared().SetHistoryAddress(served.address(QStringLiteral("his.xml")));
        {
            test::MessageBoxAnswerer no(QMessageBox::No);
            Button("downloadButton")->click();
            QCOMPARE(no.texts.size(), 1);
            QVERIFY2(no.texts[0].contains(QStringLiteral("25期")) && no.texts[0].contains(QStringLiteral("40期")),
                     qPrintable(no.texts[0]));
            QCOMPARE(no.defaultButtons[0], QMessageBox::No);
        }
        QCOMPARE(frame_->StatusText(), QStringLiteral("已保留当前的开奖数据。"));
        QCOMPARE(test::ReadFile(DataFile("his.xml")), own);
        QCOMPARE(frame_->View()->Shared().History().Count(), 40);
        {
            test::MessageBoxAnswerer yes(QMessageBox::Yes);
            Button("downloadButton")->click();
            QCOMPARE(yes.texts.size(), 1);
        }
        QCOMPARE(frame_->StatusText(), QStringLiteral("下载成功。"));
        QCOMPARE(test::ReadFile(DataFile("his.xml")), shorter);
        QCOMPARE(frame_->View()->Shared().History().Count(), 25);
    }

    void failedOrCancelledDownloadsLeaveEverythingAsItWas() {
        const QByteArray own = test::HistoryText(40);
        Start(own);
        const QStringList entries = test::EntryNames(data_->path());
        {
            test::ServedFolder missing;  // nothing served: 404
            frame_->View()->Shared().SetHistoryAddress(missing.address(QStringLiteral("his.xml")));
            Button("downloadButton")->click();
            QCOMPARE(frame_->StatusText(), QStringLiteral("下载失败。服务器上没有这个文件（HTTP 404）。"));
        }
        {
            test::ServedFolder stalled(test::StallFault());
            QVERIFY(stalled.put(QStringLiteral("his.xml"), test::HistoryText(3000)));
            frame_->View()->Shared().SetHistoryAddress(stalled.address(QStringLiteral("his.xml")));
            test::ProgressCanceller canceller;
            Button("downloadButton")->click();
            QVERIFY(canceller.sawProgress);
            QVERIFY(canceller.cancelled);
            QCOMPARE(frame_->StatusText(), QStringLiteral("已取消下载，开奖数据未改变。"));
        }
        {
            // A server that never finishes: the deadline ends the download and names itself.
            HttpTransfer::SetDefaultDeadlines({.overallMs = 600, .idleMs = 10000});
            test::ServedFolder trickling(test::TrickleFault(50));
            QVERIFY(trickling.put(QStringLiteral("his.xml"), test::HistoryText(3000)));
            frame_->View()->Shared().SetHistoryAddress(trickling.address(QStringLiteral("his.xml")));
            Button("downloadButton")->click();
            HttpTransfer::SetDefaultDeadlines({});
            QCOMPARE(frame_->StatusText(), QStringLiteral("下载失败。下载超过 0.6 秒仍未完成，已超时。"));
        }
        QCOMPARE(test::ReadFile(DataFile("his.xml")), own);
        QCOMPARE(test::EntryNames(data_->path()), entries);
        QCOMPARE(frame_->View()->Shared().History().Count(), 40);
    }

    // A cancel at any point of a download, the reading of a long history
    // included, leaves the file and the list as they were and says so: never
    // "下载成功。" over a list that does not hold the file, which the next "保存"
    // would write over the downloaded draws without a question.
    void aCancelledDownloadLeavesTheFileAndTheListAgreeing() {
        const QByteArray own = test::HistoryText(40);
        Start(own);
        test::ServedFolder served;
        QVERIFY(served.put(QStringLiteral("his.xml"), test::HistoryText(3000)));
        Shared().SetHistoryAddress(served.address(QStringLiteral("his.xml")));
        {
            test::JobCanceller cancel{QString()};  // whatever progress dialog shows
            Button("downloadButton")->click();
            QVERIFY(cancel.Cancelled());
        }
        QCOMPARE(Status(), QStringLiteral("已取消下载，开奖数据未改变。"));
        QCOMPARE(test::ReadFile(DataFile("his.xml")), own);
        QCOMPARE(Shared().History().Count(), 40);
        QVERIFY(Shared().HistoryWhole());
        QCOMPARE(test::EntryNames(data_->path()).filter(QStringLiteral(".part")), QStringList{});

        // Not cancelled, the same download is in place and in the list at once.
        Button("downloadButton")->click();
        QCOMPARE(Status(), QStringLiteral("下载成功。"));
        QCOMPARE(test::ReadFile(DataFile("his.xml")), test::HistoryText(3000));
        QCOMPARE(Shared().History().Count(), 3000);
        QVERIFY(Shared().HistoryWhole());
        QVERIFY(!Shared().HistoryModified());
    }

    // The copy of a file not read whole is kept by the job, off the window's
    // thread, before "保存" or a download replaces the file.
    void theBackupIsKeptOffTheWindowsThread() {
        const QByteArray original = test::HistoryText(3) + "\r\n" + test::HistoryText(2);
        {
            test::MessageBoxAnswerer format;
            Start(original);
        }
        test::ServedFolder served;
        QVERIFY(served.put(QStringLiteral("his.xml"), test::HistoryText(60)));
        Shared().SetHistoryAddress(served.address(QStringLiteral("his.xml")));
        bool backupBeforeTheJob = true;
        SetJobStartHook([&](JobControl&) { backupBeforeTheJob = QFile::exists(DataFile("his.xml.bak")); });
        {
            test::MessageBoxAnswerer yes(QMessageBox::Yes);
            Button("downloadButton")->click();
            QCOMPARE(yes.texts.size(), 1);
        }
        SetJobStartHook({});
        QVERIFY(!backupBeforeTheJob);
        QCOMPARE(test::ReadFile(DataFile("his.xml.bak")), original);
        QCOMPARE(test::ReadFile(DataFile("his.xml")), test::HistoryText(60));
        QCOMPARE(Shared().History().Count(), 60);

        // The same for "保存" after a load that stopped at a malformed line.
        QVERIFY(QFile::remove(DataFile("his.xml.bak")));
        test::WriteFile(DataFile("his.xml"), original);
        {
            test::MessageBoxAnswerer format;
            Button("loadButton")->click();
        }
        QVERIFY(!Shared().HistoryWhole());
        backupBeforeTheJob = true;
        SetJobStartHook([&](JobControl&) { backupBeforeTheJob = QFile::exists(DataFile("his.xml.bak")); });
        {
            test::MessageBoxAnswerer yes(QMessageBox::Yes);
            Button("saveButton")->click();
            QCOMPARE(yes.texts.size(), 1);
        }
        SetJobStartHook({});
        QVERIFY(!backupBeforeTheJob);
        QCOMPARE(test::ReadFile(DataFile("his.xml.bak")), original);
        QCOMPARE(test::ReadFile(DataFile("his.xml")), test::HistoryText(3));
    }

    // Closing the window while a download waits on a silent server: the window
    // system's close is not dropped (no modal dialog blocks the window), the
    // download is cancelled and the window closes once it has stopped.
    void closingTheWindowDuringADownloadCancelsItAndCloses() {
        const QByteArray own = test::HistoryText(40);
        Start(own);
        test::ServedFolder stalled(test::StallFault());
        QVERIFY(stalled.put(QStringLiteral("his.xml"), test::HistoryText(3000)));
        Shared().SetHistoryAddress(stalled.address(QStringLiteral("his.xml")));
        const QStringList entries = test::EntryNames(data_->path());

        // Qt drops the window system's close of a window a modal dialog blocks,
        // and tells the window it is blocked.
        struct BlockedSpy : QObject {
            bool blocked = false;
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::WindowBlocked) blocked = true;
                return false;
            }
        } spy;
        frame_->installEventFilter(&spy);
        bool sawDialog = false;
        bool saveRan = false;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->objectName() == QLatin1String("transferProgress") && window->isVisible()) sawDialog = true;
            if (!sawDialog) return;
            closer.stop();
            // Clicks on the window are held back while the download runs.
            frame_->SetStatusText(QStringLiteral("-"));
            QTest::mouseClick(Button("saveButton"), Qt::LeftButton);
            saveRan = Status() != QStringLiteral("-");
            frame_->windowHandle()->close();
        });
        closer.start(20);
        Button("downloadButton")->click();
        frame_->removeEventFilter(&spy);

        QVERIFY(sawDialog);
        QVERIFY(!spy.blocked);
        QVERIFY(!saveRan);
        QCOMPARE(Status(), QStringLiteral("已取消下载，开奖数据未改变。"));
        QTRY_VERIFY(!frame_->isVisible());
        QCOMPARE(test::ReadFile(DataFile("his.xml")), own);
        QCOMPARE(test::EntryNames(data_->path()), entries);
    }
};

QTEST_MAIN(HistoryPageTest)
#include "test_history_page.moc"
