// "历史回测" in the window: the command of the screening, scoring and prize check
// pages, the result dialog's table against the engine's figures, the per-draw
// chart, the window choice, and Cancel through the progress dialog.

#include <QComboBox>
#include <QDeadlineTimer>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include "chart_fixture.h"
#include "modal_answerer.h"
#include "page_test.h"
#include "replay/replay.h"
#include "replay/replay_chart.h"
#include "replay/replay_texts.h"
#include "screening/screening_engine.h"
#include "ui/common/background_job.h"
#include "ui/controls/ticket_edit.h"
#include "ui/controls/ticket_input_area.h"
#include "ui/replay/dlt_replay_dialog.h"
#include "ui/replay/replay_dialog.h"
#include "ui/screening/ball_button.h"
#include "ui/screening/screening_page.h"
#include "ui/tickets/prize_check_page.h"
#include "ui/tickets/scoring_page.h"

using namespace mirelk;

namespace {

// Fifteen draws, oldest first. Against the two tickets below every prize class
// comes up: 一等奖 in the oldest draw, then eight draws that win nothing, then
// 三等奖, 二等奖, 五等奖, 六等奖, 四等奖 with a 六等奖, and a last draw that wins
// nothing. A window of 10 leaves the 一等奖 out.
QByteArray HandMadeHistory() {
    QByteArray text = "2020001:01 02 03 04 05 06|01\r\n";
    for (int i = 2; i <= 9; ++i) text += "202000" + QByteArray::number(i) + ":16 17 18 19 20 21|09\r\n";
    text +=
        "2020010:01 02 03 04 05 07|01\r\n"  // 5 + blue: 三等奖 3000
        "2020011:10 11 12 13 14 15|02\r\n"  // the second ticket's six reds: 二等奖 200000
        "2020012:01 02 03 04 20 21|02\r\n"  // 4: 五等奖 10
        "2020013:22 23 24 25 26 27|01\r\n"  // the blue only: 六等奖 5
        "2020014:01 02 03 04 05 30|03\r\n"  // 5: 四等奖 200; the second ticket's blue: 六等奖 5
        "2020015:16 17 18 19 20 21|09\r\n";
    return text;
}
constexpr const char* kTickets = "01 02 03 04 05 06+01\r\n10 11 12 13 14 15+03\r\nnot a ticket\r\n";

// The figures the engine gives for the tickets of `text` over the newest `window` draws.
ReplayResult EngineFigures(const std::string& text, const DrawHistory& history, int window) {
    return Replay(MakeReplayInput(ReplayTicketsOfText(text).tickets, history, window));
}

constexpr replay_texts::Figures kGrouped = replay_texts::Figures::Grouped;
QString Grouped(std::int64_t value) { return QString::fromStdString(replay_texts::FigureText(value, kGrouped)); }

QString CellText(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

}  // namespace

class ReplayDialogTest : public test::PageTest {
    Q_OBJECT

    // Compares every figure the dialog shows with the engine's.
    static void CompareWithEngine(const ReplayDialog* dialog, const ReplayResult& engine) {
        QVERIFY(dialog->Result().has_value());
        const auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("replayTable"));
        QVERIFY(table);
        std::int64_t hits = 0;
        for (int level = 1; level <= kPrizeLevelCount; ++level) {
            const auto l = static_cast<size_t>(level);
            QCOMPARE(CellText(table, level - 1, 0), QString::fromUtf8(PrizeLevelTitle(level)));
            QCOMPARE(CellText(table, level - 1, 1), Grouped(engine.hits[l]));
            QCOMPARE(CellText(table, level - 1, 2),
                     QString::fromStdString(replay_texts::ExpectedText(engine.expected[l], kGrouped)));
            QCOMPARE(CellText(table, level - 1, 3), Grouped(engine.prizeTotal[l]));
            hits += engine.hits[l];
        }
        QCOMPARE(CellText(table, kPrizeLevelCount, 0), QStringLiteral("合计"));
        QCOMPARE(CellText(table, kPrizeLevelCount, 1), Grouped(hits));
        QCOMPARE(CellText(table, kPrizeLevelCount, 3), Grouped(engine.winnings));
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("replaySummary"))->text(),
                 QString::fromStdString(replay_texts::Summary(engine, kGrouped)));
        QCOMPARE(dialog->findChild<ReplayChart*>(QStringLiteral("replayChart"))->BarCount(),
                 static_cast<int>(engine.Draws()));
    }

    // Runs `open`, hands the replay dialog it opens to `inspect` and closes it.
    // The dialog opens after its first run, so it is looked for until it shows.
    template <typename Open, typename Inspect>
    static void WithReplayDialog(Open open, Inspect inspect) {
        QVERIFY2(test::WithModal<ReplayDialog>(open,
                                               [&](ReplayDialog* dialog) {
                                                   inspect(dialog);
                                                   dialog->reject();
                                               }),
                 "no replay dialog was shown");
    }

private slots:
    void initTestCase() { IsolateProfile(); }
    void init() { NewDataFolder(HandMadeHistory()); }
    void cleanup() { Stop(); }

    // The scoring page's input lines: every class once (六等奖 twice), the
    // invalid line left out and said so; then a narrower window.
    void theTableIsTheEngineFiguresForTheScoringInput() {
        ScoringPage* page = Start<ScoringPage>(false);
        page->InputArea()->Edit()->setPlainText(QString::fromUtf8(kTickets));
        QCOMPARE(Child<QPushButton>("replayButton")->accessibleName(), QStringLiteral("历史回测"));
        const std::string text = page->InputArea()->Utf8Text();
        WithReplayDialog(
            [&] { Click("replayButton"); },
            [&](ReplayDialog* dialog) {
                QVERIFY(dialog->Result().has_value());
                // The settings' window: 100, more than the fifteen draws there are.
                QCOMPARE(Shared().AnalysisWindow(), 100);
                QCOMPARE(dialog->findChild<QComboBox*>(QStringLiteral("replayWindowCombo"))->currentText(),
                         QStringLiteral("100"));
                const ReplayResult engine = EngineFigures(text, Shared().History(), 100);
                CompareWithEngine(dialog, engine);
                // The hand count of the history above.
                const ClassCounts byHand = {0, 1, 1, 1, 1, 1, 2};
                QCOMPARE(dialog->Result()->hits, byHand);
                QCOMPARE(dialog->Result()->winnings, std::int64_t{5'000'000 + 200'000 + 3'000 + 200 + 10 + 5 + 5});
                QCOMPARE(dialog->Result()->cost, std::int64_t{2 * 15 * 2});
                QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("replayBestDraw"))->text(),
                         QStringLiteral("最佳一期: 2020001 期，奖金 5,000,000 元"));
                QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("replaySkipped"))->text(),
                         QStringLiteral("不合规则未计入: 1 注"));

                auto* window = dialog->findChild<QComboBox*>(QStringLiteral("replayWindowCombo"));
                QCOMPARE(window->count(), kAnalysisWindowEntries);
                QCOMPARE(window->itemText(kAnalysisWindowEntries - 1), QStringLiteral("3000"));
                window->setCurrentIndex(0);  // 10
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("replayRunButton")), Qt::LeftButton);
                CompareWithEngine(dialog, EngineFigures(text, Shared().History(), 10));
                QCOMPARE(dialog->Result()->hits[1], std::int64_t{0});
                QCOMPARE(dialog->Result()->Draws(), std::int64_t{10});
                QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("replayBestDraw"))->text(),
                         QStringLiteral("最佳一期: 2020011 期，奖金 200,000 元"));
            });
    }

    // The "期望" panel prices the draw after the newest one: every level's
    // exact odds, one ticket's expected return and house edge, and the list of
    // the two valid tickets, whose expectation is twice one ticket's.
    void theExpectationPanelPricesTheNextDraw() {
        ScoringPage* page = Start<ScoringPage>(false);
        page->InputArea()->Edit()->setPlainText(QString::fromUtf8(kTickets));
        WithReplayDialog(
            [&] { Click("replayButton"); },
            [&](ReplayDialog* dialog) {
                auto* levels = dialog->findChild<QTableWidget*>(QStringLiteral("replayExpectationTable"));
                QVERIFY(levels);
                QCOMPARE(levels->rowCount(), kPrizeLevelCount);
                const QStringList first = {QStringLiteral("一等奖"), QStringLiteral("6+1"),
                                           QStringLiteral("1/17721088"), QStringLiteral("1/17721088"),
                                           QStringLiteral("5,000,000")};
                for (int column = 0; column < first.size(); ++column)
                    QCOMPARE(CellText(levels, 0, column), first[column]);
                QCOMPARE(CellText(levels, 3, 1), QStringLiteral("5+0、4+1"));
                const QString text = dialog->findChild<QLabel*>(QStringLiteral("replayExpectation"))->text();
                for (const char* part : {"奖级规则：双色球 2003001 起（按 2020016 期计）", "单注期望奖金 0.9377 元",
                                         "返奖率 46.89%，庄家优势（1 − 返奖率）53.11%",
                                         "2 注：成本 4 元，期望奖金 1.88 元（2 × 单注期望）", "期望只取决于注数"})
                    QVERIFY2(text.contains(QString::fromUtf8(part)), qPrintable(text));
            });
    }

    // The screening page replays the list it shows; the prize check page its
    // input lines. An empty list or input says so and opens nothing.
    void theOtherPagesReplayTheirOwnTickets() {
        ScreeningPage* screening = Start<ScreeningPage>(false);
        Click("replayButton");
        QCOMPARE(Status(), QStringLiteral("没有可回测的投注"));
        QVERIFY(!QApplication::activeModalWidget());
        for (int red : {1, 2, 3, 4, 5, 6, 7})
            QTest::mouseClick(Child<RedBallButton>(QStringLiteral("redBall%1").arg(red, 2, 10, QLatin1Char('0'))),
                              Qt::LeftButton);
        QTest::mouseClick(Child<BlueBallButton>("blueBall01"), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>("expandButton"), Qt::LeftButton);
        const auto shown = screening->Engine().shownTickets();
        QCOMPARE(shown.size(), size_t{7});
        const ReplayResult engine = Replay(MakeReplayInput(ReplayTicketsOf(shown).tickets, Shared().History(), 100));
        WithReplayDialog([&] { Click("replayButton"); },
                         [&](ReplayDialog* dialog) {
                             QCOMPARE(dialog->Result()->tickets, std::int64_t{7});
                             CompareWithEngine(dialog, engine);
                         });
        Stop();

        NewDataFolder(HandMadeHistory());
        PrizeCheckPage* prize = Start<PrizeCheckPage>(false);
        Click("replayButton");
        QCOMPARE(Status(), QStringLiteral("没有可回测的投注"));
        prize->InputArea()->Edit()->setPlainText(QString::fromUtf8(kTickets));
        const std::string text = prize->InputArea()->Utf8Text();
        WithReplayDialog([&] { Click("replayButton"); },
                         [&](ReplayDialog* dialog) {
                             QCOMPARE(dialog->Result()->tickets, std::int64_t{2});
                             CompareWithEngine(dialog, EngineFigures(text, Shared().History(), 100));
                         });

        // Lines, none of them a ticket: the dialog says why it shows nothing.
        prize->InputArea()->Edit()->setPlainText(QStringLiteral("01 02 03\r\nhello"));
        WithReplayDialog([&] { Click("replayButton"); },
                         [&](ReplayDialog* dialog) {
                             QVERIFY(dialog->findChild<QLabel*>(QStringLiteral("replayNote"))
                                         ->text()
                                         .startsWith(QStringLiteral("没有符合规则的投注")));
                             QVERIFY(!dialog->Result().has_value());
                         });
    }

    // One bar per draw: its tooltip names the issue and the winnings; a draw
    // that won has a bar of the bar colour, one that won nothing has none, and
    // the bars are as high as the winnings (the smallest still shows).
    void theChartHasABarPerDrawWithItsTip() {
        Start<ScoringPage>(false);
        ReplayDialog dialog(Shared().History(), 100, [] { return ReplayTicketsOfText(kTickets); });
        QVERIFY(dialog.Run());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* chart = dialog.findChild<ReplayChart*>(QStringLiteral("replayChart"));
        QCOMPARE(chart->BarCount(), 15);
        const ReplayResult& result = *dialog.Result();
        for (int i = 0; i < chart->BarCount(); ++i) {
            const ReplayDrawFigures& draw = result.perDraw[static_cast<size_t>(i)];
            QCOMPARE(
                chart->TipAt(chart->BarSlot(i).center()),
                QStringLiteral("%1 期: 奖金 %2 元").arg(QString::fromStdString(draw.issue), Grouped(draw.winnings)));
        }
        QCOMPARE(chart->TipAt(QPoint(1, 1)), QString());

        // The tooltip as the pointer brings it: over the 二等奖 draw.
        const QPoint over = chart->BarSlot(10).center();
        QHelpEvent help(QEvent::ToolTip, over, chart->mapToGlobal(over));
        QApplication::sendEvent(chart, &help);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("2020011 期: 奖金 200,000 元"));
        QToolTip::hideText();

        const QImage image = test::Grab(chart);
        const QColor bar = ReplayChart::BarColour();
        for (int i = 0; i < chart->BarCount(); ++i) {
            const bool won = result.perDraw[static_cast<size_t>(i)].winnings > 0;
            const int pixels = test::CountColour(image, chart->BarSlot(i), bar);
            QVERIFY2(won ? pixels > 0 : pixels == 0,
                     qPrintable(QStringLiteral("bar %1: %2 pixels").arg(i).arg(pixels)));
        }
        // The 一等奖 fills its slot to the top; the 5 yuan of 2020013 stays at the bottom.
        const QRect first = chart->BarSlot(0);
        QVERIFY(test::CountColour(image, QRect(first.left(), first.top(), first.width(), 1), bar) > 0);
        const QRect small = chart->BarSlot(12);
        QCOMPARE(test::CountColour(image, QRect(small.left(), small.top(), small.width(), small.height() - 4), bar), 0);
        QVERIFY(test::CountColour(image, QRect(small.left(), small.bottom() - 1, small.width(), 2), bar) > 0);
    }

    // The bars spread over the whole plot: with 100 draws on a plot some 590
    // pixels wide the newest draw's bar stands in the last column, at the right
    // end under the newest issue, and the oldest's at the left end.
    void theNewestBarStandsAtTheRightEnd() {
        Stop();
        QByteArray history = "2020001:01 02 03 04 05 06|01\r\n";
        for (int issue = 2020002; issue < 2020100; ++issue)
            history += QByteArray::number(issue) + ":16 17 18 19 20 21|09\r\n";
        NewDataFolder(history + "2020100:01 02 03 04 05 06|01\r\n");
        Start<ScoringPage>(false);
        ReplayDialog dialog(Shared().History(), 100, [] { return ReplayTicketsOfText("01 02 03 04 05 06+01"); });
        QVERIFY(dialog.Run());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* chart = dialog.findChild<ReplayChart*>(QStringLiteral("replayChart"));
        QCOMPARE(chart->BarCount(), 100);
        const int plotLeft = kReplayChartMarginLeft;
        const int plotRight = chart->width() - kReplayChartMarginRight;  // just past the plot
        const int plotWidth = plotRight - plotLeft;
        // Whole-pixel columns would leave more than a column empty at the right.
        QVERIFY2(plotWidth % 100 > plotWidth / 100 + 1, qPrintable(QString::number(plotWidth)));

        const QImage image = test::Grab(chart);
        const QColor bar = ReplayChart::BarColour();
        const int bottom = chart->height() - kReplayChartMarginBottom - 1;
        const int column = plotWidth / 100 + 1;  // the widest column
        const auto barPixels = [&](int from, int to) {
            return test::CountColour(
                image, QRect(from, kReplayChartMarginTop, to - from, bottom - kReplayChartMarginTop + 1), bar);
        };
        // The two 一等奖 bars, full height, in the first and the last column; nothing between.
        QVERIFY(barPixels(plotRight - column, plotRight) > 0);
        QVERIFY(barPixels(plotLeft, plotLeft + column) > 0);
        QCOMPARE(barPixels(plotLeft + column, plotRight - column), 0);
        QCOMPARE(barPixels(plotRight, chart->width()), 0);
        QVERIFY(test::CountColour(image, QRect(plotRight - column, kReplayChartMarginTop, column, 1), bar) > 0);
        QCOMPARE(chart->TipAt(QPoint(plotRight - 1, bottom)), QStringLiteral("2020100 期: 奖金 5,000,000 元"));
        QCOMPARE(chart->TipAt(QPoint(plotLeft, bottom)), QStringLiteral("2020001 期: 奖金 5,000,000 元"));
    }

    // Choosing another window in the drop-down replays over it at once, on a
    // worker thread, without "开始回测": the table and the chart show the new
    // window (ten bars over the whole plot, the newest columns as they won).
    void choosingAnotherWindowReplaysAtOnce() {
        Start<ScoringPage>(false);
        ReplayDialog dialog(Shared().History(), 100, [] { return ReplayTicketsOfText(kTickets); });
        QVERIFY(dialog.Run());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.Result()->Draws(), std::int64_t{15});

        int jobs = 0;
        bool offTheWindowsThread = true;
        SetJobStartHook([&](JobControl&) {
            ++jobs;
            offTheWindowsThread = offTheWindowsThread && QThread::currentThread() != qApp->thread();
        });
        auto* window = dialog.findChild<QComboBox*>(QStringLiteral("replayWindowCombo"));
        window->setFocus();
        QTest::keyClick(window, Qt::Key_Home);  // the first entry: 10
        SetJobStartHook({});
        QCOMPARE(window->currentText(), QStringLiteral("10"));
        QCOMPARE(jobs, 1);
        QVERIFY(offTheWindowsThread);
        QVERIFY(dialog.Result().has_value());
        CompareWithEngine(&dialog, EngineFigures(kTickets, Shared().History(), 10));

        // On the screen: draws 2020006 .. 2020015, of which 2020010 .. 2020014 won.
        auto* chart = dialog.findChild<ReplayChart*>(QStringLiteral("replayChart"));
        const QImage image = test::Grab(chart);
        const ReplayChartColumns columns{10, chart->width() - kReplayChartMarginLeft - kReplayChartMarginRight};
        for (int i = 0; i < 10; ++i) {
            const QRect column(kReplayChartMarginLeft + columns.ColumnLeft(i), kReplayChartMarginTop,
                               columns.ColumnRight(i) - columns.ColumnLeft(i),
                               chart->height() - kReplayChartMarginTop - kReplayChartMarginBottom);
            const bool won = i >= 4 && i <= 8;
            const int pixels = test::CountColour(image, column, ReplayChart::BarColour());
            QVERIFY2(won ? pixels > 0 : pixels == 0, qPrintable(QStringLiteral("column %1: %2").arg(i).arg(pixels)));
        }

        // The last entry (3000) takes in all fifteen draws again.
        QTest::keyClick(window, Qt::Key_End);
        QCOMPARE(dialog.Result()->Draws(), std::int64_t{15});
    }

    // With the prize file beside the history, the draws it knows are priced from
    // what they paid and the dialog says how many were; without it, no such line.
    void thePrizeFileBesideTheHistoryPricesTheDrawsItKnows() {
        test::WriteFile(DataFile("ssq-prizes.csv"),
                        "期号,销售额,奖池,奖级,追加,中奖注数,单注奖金\r\n2020001,,,1,0,1,7000000\r\n"
                        "2020011,,,2,0,3,150000\r\n");
        ScoringPage* page = Start<ScoringPage>(false);
        page->InputArea()->Edit()->setPlainText(QString::fromUtf8(kTickets));
        WithReplayDialog([&] { Click("replayButton"); },
                         [&](ReplayDialog* dialog) {
                             QVERIFY(dialog->Result().has_value());
                             QCOMPARE(dialog->Result()->winnings,
                                      std::int64_t{7'000'000 + 150'000 + 3'000 + 200 + 10 + 5 + 5});
                             const auto* pricing = dialog->findChild<QLabel*>(QStringLiteral("replayPricing"));
                             QCOMPARE(pricing->text(), QStringLiteral("按实际奖金计 2 期，按估计奖金计 13 期"));
                             QVERIFY(!pricing->isHidden());
                         });
        ReplayDialog plain(Shared().History(), 100, [] { return ReplayTicketsOfText(kTickets); });
        QVERIFY(plain.Run());
        QCOMPARE(plain.Result()->winnings, std::int64_t{5'000'000 + 200'000 + 3'000 + 200 + 10 + 5 + 5});
        QCOMPARE(plain.findChild<QLabel*>(QStringLiteral("replayPricing"))->text(), QString());
    }

    // The 大乐透 dialog prices from the prize file it is given and ends its
    // summary with the count.
    void theDltDialogPricesFromItsPrizeFile() {
        Start<ScoringPage>(false);
        DrawHistory history(Dlt);
        QCOMPARE(history.LoadText("21102:02 08 11 16 23|02 07\r\n21103:01 03 05 07 09|01 03\r\n").malformedLine, 0);
        test::WriteFile(DataFile("dlt-prizes.csv"),
                        "期号,销售额,奖池,奖级,追加,中奖注数,单注奖金\r\n21102,,,1,0,13,7523067\r\n");
        DltReplayDialog dialog(history, 100, false, DltReplayTicketsOfText("02 08 11 16 23 02 07\n").tickets);
        dialog.SetPrizeFile(DataFile("dlt-prizes.csv").toStdString());
        QVERIFY(dialog.Run());
        QCOMPARE(dialog.Result()->winnings, std::int64_t{7'523'067});
        const QString summary = dialog.findChild<QLabel*>(QStringLiteral("dltReplaySummary"))->text();
        QVERIFY2(summary.endsWith(QStringLiteral("\n按实际奖金计 1 期，按估计奖金计 1 期")), qPrintable(summary));
    }

    // Cancel in the progress dialog reaches the engine's flag; the dialog then
    // shows no figures (not even the last run's) and says it was cancelled.
    void cancelLeavesNoResult() {
        Start<ScoringPage>(false);
        ReplayDialog dialog(Shared().History(), 100, [] { return ReplayTicketsOfText(kTickets); });
        QVERIFY(dialog.Run());
        QVERIFY(dialog.Result().has_value());

        // A replay that lasts until it is told to stop, then lets the engine see the flag.
        bool engineStopped = false;
        std::int64_t total = 0;
        dialog.SetCounter([&](const ReplayInput& input, const ReplayProgress& progress) {
            const QDeadlineTimer deadline(30'000);
            while (!progress.cancel->load() && !deadline.hasExpired()) QThread::msleep(2);
            const ReplayResult result = Replay(input, &progress);
            engineStopped = result.cancelled;
            total = static_cast<std::int64_t>(input.tickets.size() * input.draws.size());
            return result;
        });
        test::ProgressCanceller canceller(QStringLiteral("jobProgress"));
        QVERIFY(!dialog.Run());
        QVERIFY(canceller.sawProgress);
        QVERIFY(canceller.cancelled);
        QVERIFY(engineStopped);
        QCOMPARE(total, std::int64_t{2 * 15});
        QVERIFY(!dialog.Result().has_value());
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("replayNote"))->text(),
                 QStringLiteral("回测已取消，没有得出结果。"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("replaySummary"))->text(), QString());
        const auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("replayTable"));
        for (int row = 0; row <= kPrizeLevelCount; ++row)
            for (int column = 1; column < 4; ++column) QCOMPARE(CellText(table, row, column), QString());
        QCOMPARE(dialog.findChild<ReplayChart*>(QStringLiteral("replayChart"))->BarCount(), 0);
    }
};

QTEST_MAIN(ReplayDialogTest)
#include "test_replay_dialog.moc"
