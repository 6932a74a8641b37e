// The typical session of the README, once per game, through the whole window
// over the bundled histories: choose the game, pick balls and bankers, filter
// with a tolerance, export the list, score the exported file, check it against
// a draw, and replay it. Every figure the window shows is compared
// with what the engine makes of the same balls, filter and lines.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <algorithm>
#include <set>
#include <span>
#include <vector>

#include "core/game_ticket.h"
#include "file_chooser_answer.h"
#include "modal_answerer.h"
#include "page_test.h"
#include "prize/check_run.h"
#include "prize/dlt_check_run.h"
#include "replay/dlt_replay.h"
#include "replay/replay.h"
#include "scoring/dlt_scoring_run.h"
#include "scoring/scoring_run.h"
#include "screening/screening_texts.h"
#include "screening/ticket_filter.h"
#include "screening/ticket_output.h"
#include "screening/ticket_store.h"
#include "ui/controls/sort_list_model.h"
#include "ui/controls/sortable_table_view.h"
#include "ui/replay/dlt_replay_dialog.h"
#include "ui/replay/replay_dialog.h"
#include "ui/screening/ball_button.h"
#include "ui/screening/dlt_screening_panel.h"
#include "ui/screening/screening_page.h"
#include "ui/screening/zone_ball_button.h"
#include "ui/tickets/prize_check_page.h"
#include "ui/tickets/scoring_page.h"

using namespace mirelk;

namespace {

// Every way to take `picks` numbers of `chosen` that holds all of `bankers`, ascending.
std::vector<std::vector<int>> ZoneCombinations(const std::vector<int>& chosen, const std::vector<int>& bankers,
                                               int picks) {
    // Walks the subsets of chosen as bit masks, keeping those with picks bits set and all bankers
    // in them. Eight reds with one banker and six picks give 256 masks, 28 with six bits, and 21
    // of those hold the banker.
    std::vector<std::vector<int>> out;
    const int n = static_cast<int>(chosen.size());
    // The shift needs n below the width of unsigned, and the work doubles with each number added,
    // so this suits the handful of balls a session picks and not a whole zone.
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        if (std::popcount(mask) != picks) continue;
        std::vector<int> combination;
        // Bits are read from the lowest up, so a combination keeps the order of chosen. It is
        // ascending because the sessions pass lists made by Numbers, which are sorted.
        for (int i = 0; i < n; ++i)
            if (mask & (1u << i)) combination.push_back(chosen[static_cast<size_t>(i)]);
        // With no bankers all_of is true and each combination of the right size stays, which is
        // how the blue zone is passed. A banker that is not among chosen leaves the result empty.
        if (std::all_of(bankers.begin(), bankers.end(), [&](int b) {
                return std::find(combination.begin(), combination.end(), b) != combination.end();
            }))
            out.push_back(combination);
    }
    return out;
}

// The compound's tickets as the engine lays them out, in no particular order.
template <class Shape>
std::vector<Ticket> Compound(const std::vector<int>& front, const std::vector<int>& frontBankers,
                             const std::vector<int>& back, const std::vector<int>& backBankers) {
    // Pairs each front combination with each back combination, so the count is the product of the
    // two: 21 red sets and 2 blues make 42 tickets. If either zone has no combination, the
    // compound is empty.
    std::vector<Ticket> tickets;
    for (const auto& f : ZoneCombinations(front, frontBankers, Shape::kFrontPicks))
        for (const auto& b : ZoneCombinations(back, backBankers, Shape::kBackPicks)) {
            // ZoneCombinations returns exactly the number of picks asked for, so the loops below
            // fill the slots of one ticket from index 0 without running past them.
            FrontNumbers<Shape> fronts{};
            BackNumbers<Shape> backs{};
            for (size_t i = 0; i < f.size(); ++i) fronts[i] = static_cast<std::int8_t>(f[i]);
            for (size_t j = 0; j < b.size(); ++j) backs[j] = static_cast<std::int8_t>(b[j]);
            tickets.push_back(MakeTicket<Shape>(fronts, backs));
        }
    return tickets;
}

// The engine's filter of `tickets` with `filter`.
template <class Shape>
std::vector<Ticket> Filtered(const std::vector<Ticket>& tickets, const GameFilter<Shape>& filter) {
    // The store is sized first, filled through data(), and only then given its length. The output
    // store gets the same size because the filter may keep all the tickets.
    TicketStore source(static_cast<int>(tickets.size()));
    std::copy(tickets.begin(), tickets.end(), source.data());
    source.set_length(static_cast<int>(tickets.size()));
    TicketStore out(static_cast<int>(tickets.size()));
    GameTicketListFilter<Shape>(filter).Filter(source, out);
    // Copies the kept tickets into a vector, since both stores end with this function.
    return {out.tickets().begin(), out.tickets().end()};
}

// Tickets as (front bits, back bits), sorted: the same set whatever the order and separators.
template <class T>
std::vector<std::pair<std::uint64_t, std::uint64_t>> Bits(const std::vector<T>& tickets) {
    // A sorted vector rather than a set, so a ticket that appears twice on one side and once on
    // the other still makes the comparison fail.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> bits;
    for (const T& t : tickets) bits.emplace_back(ReplayFrontBits(t), ReplayBackBits(t));
    std::sort(bits.begin(), bits.end());
    return bits;
}

// Adds one new number for each entry of more, starting at that entry and stepping up past numbers
// already taken. With 01 03 09 and {1, 1}, the first entry finds 1 taken and adds 2, the second
// passes 1, 2 and 3 and adds 4. There is no upper limit, so the caller must start low enough to
// stay inside the zone.
std::vector<int> Numbers(const std::vector<int>& numbers, std::initializer_list<int> more) {
    std::set<int> all(numbers.begin(), numbers.end());
    for (int m : more)
        for (int candidate = m; all.size() < numbers.size() + more.size(); ++candidate)
            if (all.insert(candidate).second) break;
    return {all.begin(), all.end()};
}

// Dropping empty parts keeps the line end after the last ticket from counting as a row, so the
// size of the list is the number of tickets in the file.
QStringList FileLines(const QString& path) {
    return QString::fromUtf8(test::ReadFile(path)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

}  // namespace

// Both sessions follow one pattern: act on the widgets, then work out the same result by calling
// the engine directly, and compare. The helpers hold the steps the two games share, and each
// session starts its own window, so neither depends on what the other left behind.
class TypicalUseTest : public test::PageTest {
    Q_OBJECT

    ScreeningPage* screening_ = nullptr;

    // The bundled histories in a fresh data folder, the window on 复式筛选.
    void StartOnBundledHistories() {
        // Both history files are in the folder before Start opens the window, because the sessions
        // switch games without adding files later.
        NewDataFolder(test::ReadFile(QStringLiteral(MIRELK_RES_DIR "/his.xml")));
        test::WriteFile(DataFile("dlt.xml"), test::ReadFile(QStringLiteral(MIRELK_RES_DIR "/dlt.xml")));
        screening_ = Start<ScreeningPage>();
    }
    // The game chosen in the 游戏 menu; its history read whole.
    void ChooseGame(const char* action, int draws) {
        // The action is found by its object name. The history is then polled for up to 20 seconds
        // while events run, and draws must equal the number of draws in the bundled file, so a
        // changed history file means a changed number in the session.
        frame_->findChild<QAction*>(QString::fromLatin1(action))->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(Shared().History().Count(), draws, 20000);
    }
    template <class P>
    P* Show() {
        P* page = View()->PageOfType<P>();
        // SetCurrentPage takes an index, so the page found by type is looked up again by its
        // position.
        for (int index = 0; index < kPageCount; ++index)
            if (View()->PageAt(index) == page) View()->SetCurrentPage(index);
        // Moves the page under test along with the visible page. Button names repeat between
        // pages: importButton is clicked both after ScoringPage and after PrizeCheckPage is shown.
        pageUnderTest_ = page;
        return page;
    }
    // The numbers of the draw at `index`, front then back.
    std::pair<std::vector<int>, std::vector<int>> DrawNumbers(int index) const {
        // A draw is held as one ticket with the front slots first and the back slots behind them.
        // The split comes from the game in force, so the game has to be chosen before this is
        // called: six and one for 双色球, five and two for 大乐透.
        const Ticket draw = Shared().History().NumbersAt(index);
        std::vector<int> front;
        std::vector<int> back;
        const GameDescription& game = Shared().Game();
        for (int i = 0; i < game.front.picks; ++i) front.push_back(SlotOf(draw, i));
        for (int j = 0; j < game.back.picks; ++j) back.push_back(SlotOf(draw, game.front.picks + j));
        return {front, back};
    }
    static QString Cell(SortableTableView* list, int row, int column) { return list->ListModel()->CellAt(row, column); }

    // 单式评分: the exported file imported and scored; every cell as the engine scores the file.
    template <class Run>
    void ScoreTheFile(const QString& file, int rows, int columns, const Run& expected) {
        auto* page = Show<ScoringPage>();
        {
            // The answer must be waiting before the click that asks for a file. The inner scope
            // ends it straight after, so it cannot answer a later chooser.
            test::FileChooserAnswerer chooser(file);
            Click("importButton");
        }
        QCOMPARE(Status(), QStringLiteral("共导入%1个单式投注").arg(rows));
        Click("scoreButton");
        SortableTableView* list = page->List();
        // The rows may arrive after the click returns, so the count is polled before any cell is
        // read.
        QTRY_COMPARE_WITH_TIMEOUT(list->model()->rowCount(), rows, 20000);
        QCOMPARE(list->model()->columnCount(), columns);
        // Cells are compared by row number, which requires the list to stand in the order of the
        // file.
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                QCOMPARE(Cell(list, row, column), QString::fromStdString(expected.CellText(row, column)));
        // Guards against a table that agrees only because it is blank or zero: text that is not a
        // number converts to 0 and fails here too.
        QVERIFY(Cell(list, 0, 2).toDouble() > 0.0);
    }
    // 中奖核对: the exported file imported, the draw at `index` chosen; null when it is not offered.
    PrizeCheckPage* CheckTheFile(const QString& file, int index) {
        auto* page = Show<PrizeCheckPage>();
        {
            test::FileChooserAnswerer chooser(file);
            Click("importButton");
        }
        const QString issue = QString::fromStdString(Shared().History().IssueText(index));
        // The issue is searched by its text, so the order of the combo box does not matter. If it
        // is missing, findText gives -1, the selection is cleared, and the text comparison below
        // returns null to the caller.
        page->IssueList()->setCurrentIndex(page->IssueList()->findText(issue));
        return page->IssueList()->currentText() == issue ? page : nullptr;
    }

private slots:
    void initTestCase() { IsolateProfile(); }
    // Qt Test calls this after each session, including one that failed halfway. The page pointer
    // is dropped because the window it belonged to is gone after Stop.
    void cleanup() {
        Stop();
        screening_ = nullptr;
    }

    // 双色球: the newest draw's reds and one more with a banker, two blues;
    // 过滤全复式 at 容错 1; the list exported, scored, checked and replayed.
    void aSessionOfSsq() {
        StartOnBundledHistories();
        ChooseGame("actionGame_ssq", 3530);
        QCOMPARE(frame_->windowTitle(), QStringLiteral("Mirelk — 双色球"));
        const int newest = Shared().History().Count() - 1;
        const auto [drawReds, drawBlue] = DrawNumbers(newest);
        // The six drawn reds and the two lowest numbers not among them, eight in all. The full
        // drawn set therefore stays in the compound, which the prize check further down relies on.
        const std::vector<int> reds = Numbers(drawReds, {1, 1});
        const std::vector<int> blues = Numbers(drawBlue, {1});
        const std::vector<int> bankers = {drawReds[0]};
        // Buttons are found by object name with the number padded to two digits, as in redBall07.
        const auto red = [this](int n) {
            return screening_->findChild<RedBallButton*>(QStringLiteral("redBall%1").arg(n, 2, 10, QLatin1Char('0')));
        };
        const auto blue = [this](int n) {
            return screening_->findChild<BlueBallButton*>(QStringLiteral("blueBall%1").arg(n, 2, 10, QLatin1Char('0')));
        };
        // All reds are picked with the left button first, and only then is one of them made a
        // banker with a right press.
        for (int n : reds) QTest::mouseClick(red(n), Qt::LeftButton);
        QTest::mousePress(red(bankers[0]), Qt::RightButton);
        for (int n : blues) QTest::mouseClick(blue(n), Qt::LeftButton);
        const std::vector<Ticket> compound = Compound<SsqShape>(reds, bankers, blues, {});
        QCOMPARE(compound.size(), size_t{21 * 2});  // C(7,5) x 2
        QCOMPARE(Child<QLabel>("countLabel")->text(),
                 QString::fromStdString(screening_texts::CountLabel(static_cast<int>(compound.size()))));

        Child<QComboBox>("toleranceCombo")->setCurrentIndex(1);
        screening_->findChild<QAction*>(QStringLiteral("filterExpansionAction"))->trigger();
        QCOMPARE(Shared().CurrentConditionFilter().tolerance, 1);
        // The expected list takes the filter from the window but the tickets from this test, so a
        // ball the page misread shows up as a different result.
        const std::vector<Ticket> expected = Filtered<SsqShape>(compound, Shared().CurrentConditionFilter());
        // The filter has to drop some tickets and keep some, or the later comparisons would prove
        // little. This session sets only the tolerance, so the conditions already in force must do
        // the rejecting.
        QVERIFY(!expected.empty() && expected.size() < compound.size());
        QTRY_COMPARE(Child<QTableView>("resultList")->model()->rowCount(), static_cast<int>(expected.size()));

        // The 双色球 page writes the list into the data folder's 导出的投注结果 and names the file.
        Click("exportButton");
        const QString exportedPrefix = QString::fromUtf8("结果已导出文件:");
        QVERIFY2(Status().startsWith(exportedPrefix), qPrintable(Status()));
        // What follows the prefix is the path itself, and the rest of the session reads the file
        // from there.
        const QString file = Status().mid(exportedPrefix.size());
        QVERIFY2(file.startsWith(DataFile("导出的投注结果/")), qPrintable(file));
        const int rows = static_cast<int>(FileLines(file).size());
        QCOMPARE(rows, static_cast<int>(expected.size()));
        const std::string text = test::ReadFile(file).toStdString();
        const ReplayTickets exported = ReplayTicketsOfText(text);
        // Equal row counts could hide wrong tickets, so the contents are compared as well.
        QCOMPARE(Bits(exported.tickets), Bits(ReplayTicketsOf(expected).tickets));

        ScoreTheFile(file, rows, kScoringColumnCount, RunScoring(Shared().History(), text));
        // A failed QCOMPARE inside ScoreTheFile returns from that helper alone. Without this test
        // the session would carry on and pile up follow-on failures.
        if (QTest::currentTestFailed()) return;

        PrizeCheckPage* check = CheckTheFile(file, newest);
        QVERIFY(check);
        Click("checkButton");
        const std::string issue = Shared().History().IssueText(newest);
        // The same history, issue and file text go straight to the engine, so a difference from
        // the page can only come from how the window passed or showed them.
        const CheckOutcome outcome = RunPrizeCheckOfIssue(Shared().History(), issue, text);
        QVERIFY(outcome.ran);
        QTRY_COMPARE(check->List()->model()->rowCount(), rows);
        QCOMPARE(check->LevelCounts()->accessibleName(), QString::fromStdString(PrizeLevelCountsText(outcome.run)));
        for (int row = 0; row < outcome.run.RowCount(); ++row)
            QCOMPARE(Cell(check->List(), row, 2), QString::number(outcome.run.AmountOf(row)));
        // The newest draw's reds are all picked: some ticket wins more than the smallest prize.
        QVERIFY(std::any_of(outcome.run.levelCounts.begin() + 1, outcome.run.levelCounts.begin() + 5,
                            [](std::int64_t n) { return n > 0; }));

        // The replay button is on the screening page, so that page must be current again after the
        // check.
        Show<ScreeningPage>();
        std::optional<ReplayResult> result;
        QVERIFY(test::WithModal<ReplayDialog>([this] { Click("replayButton"); },
                                              [&](ReplayDialog* dialog) {
                                                  // The result is copied before the dialog closes, and
                                                  // reject is what lets the click that opened it
                                                  // return. If the dialog never appears, the optional
                                                  // stays empty and the check below fails.
                                                  result = dialog->Result();
                                                  dialog->reject();
                                              }));
        QVERIFY(result);
        QCOMPARE(result->tickets, static_cast<std::int64_t>(expected.size()));
        // The engine replays the tickets read from the file over the window the dialog reports, so
        // both sides cover the same draws.
        const ReplayResult engine =
            ReplayOnePairAtATime(MakeReplayInput(exported.tickets, Shared().History(), result->window));
        QCOMPARE(result->hits, engine.hits);
        QCOMPARE(result->winnings, engine.winnings);
        QCOMPARE(result->cost, engine.cost);
    }

    // 大乐透: the numbers of draw 25001 and more, a banker on each zone, 追加;
    // a back condition (后区和值) and 容错 1; the list exported, scored,
    // checked with 追加 and replayed.
    void aSessionOfDlt() {
        StartOnBundledHistories();
        ChooseGame("actionGame_dlt", 2950);
        QCOMPARE(frame_->windowTitle(), QStringLiteral("Mirelk — 大乐透"));
        QCOMPARE(frame_->GameCombo()->currentText(), QStringLiteral("大乐透"));
        DltScreeningPanel* panel = screening_->DltPanel();
        QVERIFY(panel && panel->isVisible());
        // A draw of the nine-level rules, where 追加 raises the amounts.
        const int checked = Shared().History().FindIssue("25001");
        // A missing issue gives a negative index, which must be caught before it is used to read a
        // draw.
        QVERIFY(checked >= 0);
        const auto [drawFront, drawBack] = DrawNumbers(checked);
        // Five drawn numbers and two more make seven fronts; the backs below become four in the
        // same way. One banker in each zone leaves four of six and one of three to choose.
        const std::vector<int> fronts = Numbers(drawFront, {1, 1});
        const std::vector<int> backs = Numbers(drawBack, {1, 1});
        const std::vector<int> frontBankers = {drawFront[0]};
        const std::vector<int> backBankers = {drawBack[0]};
        const auto ball = [panel](const char* zone, int n) {
            return panel->findChild<ZoneBallButton*>(QString::fromLatin1(zone) +
                                                     QStringLiteral("Ball%1").arg(n, 2, 10, QLatin1Char('0')));
        };
        for (int n : fronts) QTest::mouseClick(ball("front", n), Qt::LeftButton);
        QTest::mousePress(ball("front", frontBankers[0]), Qt::RightButton);
        for (int n : backs) QTest::mouseClick(ball("back", n), Qt::LeftButton);
        QTest::mousePress(ball("back", backBankers[0]), Qt::RightButton);
        // Confirms that the right press turned a picked ball into a banker, on which the count of
        // 45 depends.
        QCOMPARE(ball("front", frontBankers[0])->State(), BallState::Banker);
        QCOMPARE(ball("back", backBankers[0])->State(), BallState::Banker);
        const std::vector<Ticket> compound = Compound<DltShape>(fronts, frontBankers, backs, backBankers);
        QCOMPARE(compound.size(), size_t{15 * 3});  // C(6,4) x C(3,1)
        Child<QCheckBox>("additionalCheck")->click();
        // With 追加 ticked each ticket costs 3 元, so 45 tickets come to 135.
        QCOMPARE(Child<QLabel>("dltCountLabel")->text(), QStringLiteral("45 注，135 元"));

        // 后区和值 from the smallest pair's sum to one below the largest's.
        std::vector<int> sums;
        // Each back pair holds the banker, so the possible sums are the banker plus one other
        // number. With a drawn pair 03 08 the backs are 1, 2, 3 and 8, the sums 4, 5 and 11, and
        // the range becomes 4 to 10, which leaves 03 08 outside.
        for (int other : backs)
            if (other != backBankers[0]) sums.push_back(backBankers[0] + other);
        std::sort(sums.begin(), sums.end());
        Child<QCheckBox>("dltConditionCheck21")->setChecked(true);
        Child<QComboBox>("dltConditionLower21")->setCurrentText(QString::number(sums.front()));
        Child<QComboBox>("dltConditionUpper21")->setCurrentText(QString::number(sums.back() - 1));
        // Reading the setting back shows that the controls numbered 21 drive the back sum and that
        // the upper number was accepted. A combo box that is not editable ignores a text it does
        // not list.
        QCOMPARE(Shared().DltFilterSettings()[BackConditionKind::BackSum].upper.value, sums.back() - 1);
        Child<QComboBox>("dltToleranceCombo")->setCurrentIndex(1);
        screening_->findChild<QAction*>(QStringLiteral("dltFilterExpansionAction"))->trigger();
        QCOMPARE(Shared().CurrentDltFilter().tolerance, 1);
        const std::vector<Ticket> expected = Filtered<DltShape>(compound, Shared().CurrentDltFilter());
        QVERIFY(!expected.empty() && expected.size() < compound.size());
        QTRY_COMPARE(Child<QTableView>("dltResultList")->model()->rowCount(), static_cast<int>(expected.size()));
        QCOMPARE(Child<QLabel>("dltFilterLabel")->text(), QStringLiteral("过滤后剩 %1 注").arg(expected.size()));

        // This game's export asks for a file, so the test names the path itself instead of reading
        // it from the status line.
        const QString file = DataFile("dlt.txt");
        {
            test::FileChooserAnswerer chooser(file);
            Click("dltExportButton");
        }
        const int rows = static_cast<int>(FileLines(file).size());
        QCOMPARE(rows, static_cast<int>(expected.size()));
        const std::string text = test::ReadFile(file).toStdString();
        const DltReplayTickets exported = DltReplayTicketsOfText(text);
        // The expected tickets are written as text and parsed again, so both sides of the
        // comparison pass through the same parser.
        std::string expectedText;
        AppendDltTicketLines(expected, Separators{}, expectedText);
        QCOMPARE(Bits(exported.tickets), Bits(DltReplayTicketsOfText(expectedText).tickets));

        ScoreTheFile(file, rows, kDltScoringColumnCount, RunDltScoring(Shared().History(), text));
        if (QTest::currentTestFailed()) return;

        // The check uses the draw the balls were taken from, not the newest one as in the other
        // session.
        PrizeCheckPage* check = CheckTheFile(file, checked);
        QVERIFY(check);
        // Has to be ticked before the check runs; the engine call below passes true to match it.
        check->Additional()->setChecked(true);
        Click("checkButton");
        const DltCheckOutcome outcome = RunDltPrizeCheck(Shared().History(), checked, text, true);
        QVERIFY(outcome.ran);
        QTRY_COMPARE(check->List()->model()->rowCount(), rows);
        // The whole line (the label cuts it where it does not fit).
        QCOMPARE(check->LevelCounts()->accessibleName(), QString::fromStdString(DltLevelCountsText(outcome.run)));
        for (int row = 0; row < outcome.run.RowCount(); ++row)
            QCOMPARE(Cell(check->List(), row, 2), QString::number(outcome.run.AmountOf(row)));
        // Covers indexes 1 to 4 of the level counts, the end being exclusive. Amounts that agree
        // on a list without such wins would say little about the prize rules.
        QVERIFY(std::any_of(outcome.run.levelCounts.begin() + 1, outcome.run.levelCounts.begin() + 5,
                            [](std::int64_t n) { return n > 0; }));
        // 追加 is what the list was priced with.
        QVERIFY(outcome.run.total > RunDltPrizeCheck(Shared().History(), checked, text, false).run.total);

        Show<ScreeningPage>();
        std::optional<DltReplayResult> result;
        QVERIFY(test::WithModal<DltReplayDialog>([this] { Click("dltReplayButton"); },
                                                 [&](DltReplayDialog* dialog) {
                                                     result = dialog->Result();
                                                     dialog->reject();
                                                 }));
        QVERIFY(result);
        QCOMPARE(result->tickets, static_cast<std::int64_t>(expected.size()));
        // The replay takes 追加 from the box ticked while picking the balls, and the engine run
        // below is given the same value.
        QVERIFY(result->additional);
        const DltReplayResult engine = ReplayDltOnePairAtATime(
            MakeDltReplayInput(exported.tickets, Shared().History(), result->window, result->additional));
        QCOMPARE(result->draws, engine.draws);
        QCOMPARE(result->hits, engine.hits);
        QCOMPARE(result->winnings, engine.winnings);
        QCOMPARE(result->cost, engine.cost);
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TypicalUseTest)
#include "test_typical_use.moc"
