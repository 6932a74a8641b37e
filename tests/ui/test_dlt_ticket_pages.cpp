// The scoring, prize check and recommendation pages with 大乐透 in play, over
// the real 大乐透 history: tickets typed or imported, scored with the 大乐透
// tables, checked with the rules in force at the chosen draw (its levels as
// the list's columns, 追加), the zones named; each game keeps its own input
// and chosen draw across switches; the ball tips popup charts 大乐透's zones;
// the layouts hold for both games.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QtTest>

#include "core/game_ticket.h"
#include "core/recommend.h"
#include "core/text_reader.h"
#include "file_chooser_answer.h"
#include "modal_answerer.h"
#include "page_test.h"
#include "prize/prize_rules.h"
#include "replay/dlt_replay.h"
#include "result_list_checks.h"
#include "scoring/dlt_scoring_run.h"
#include "screening/ticket_filter.h"
#include "screening/ticket_store.h"
#include "ui/charts/recommend_page.h"
#include "ui/controls/sort_list_model.h"
#include "ui/controls/sortable_table_view.h"
#include "ui/controls/ticket_edit.h"
#include "ui/controls/ticket_input_area.h"
#include "ui/replay/dlt_replay_dialog.h"
#include "ui/screening/ball_tips_popup.h"
#include "ui/state/filter_steps.h"
#include "ui/state/workspace.h"
#include "ui/texts.h"
#include "ui/tickets/prize_check_page.h"
#include "ui/tickets/scoring_page.h"

using namespace mirelk;

namespace {

// Tickets against the draws 25001 (05 08 16 17 27|04 07, nine levels) and
// 26020 (01 10 21 23 29|10 12, seven levels): each draw's own numbers, a 4+1 of
// 25001, one that wins nothing at either, and a line that is no 大乐透 ticket.
const QString kTickets = QStringLiteral(
    "05 08 16 17 27+04 07\n"
    "05 08 16 17 01+04 01\n"
    "01 10 21 23 29+10 12\n"
    "02 03 04 06 07+01 02\n"
    "01 02 03 04 05 06 13\n");

QStringList Titles(const QAbstractItemModel* model) {
    QStringList titles;
    for (int column = 0; column < model->columnCount(); ++column)
        titles << model->headerData(column, Qt::Horizontal).toString();
    return titles;
}

// The visible buttons' and labels' texts fit their controls, and so do the
// visible lists' column titles.
void EveryTextFits(QWidget* page) {
    for (auto* button : page->findChildren<QPushButton*>())
        if (button->isVisibleTo(page))
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(),
                     qPrintable(button->objectName()));
    for (auto* box : page->findChildren<QCheckBox*>())
        if (box->isVisibleTo(page)) QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(box->objectName()));
    for (auto* label : page->findChildren<QLabel*>())
        if (label->isVisibleTo(page) && !label->wordWrap())
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
    for (auto* list : page->findChildren<SortableTableView*>()) {
        if (!list->isVisibleTo(page)) continue;
        QHeaderView* header = list->horizontalHeader();
        for (int column = 0; column < list->model()->columnCount(); ++column)
            QVERIFY2(header->fontMetrics().horizontalAdvance(
                         list->model()->headerData(column, Qt::Horizontal).toString()) < header->sectionSize(column),
                     qPrintable(list->objectName()));
    }
}

}  // namespace

class DltTicketPagesTest : public test::PageTest {
    Q_OBJECT

    // 40 draws of 双色球 and the real 大乐透 history; the window on page P with 大乐透 in play.
    template <typename P>
    P* StartDlt() {
        NewDataFolder(test::HistoryText(40));
        test::WriteFile(DataFile("dlt.xml"), test::ReadFile(QStringLiteral(MIRELK_RES_DIR "/dlt.xml")));
        P* page = Start<P>();
        View()->SwitchGame(Dlt);
        // Its first switch reads "dlt.xml" off the window's thread. Null when
        // it did not come in whole.
        return QTest::qWaitFor([&] { return Shared().History().Count() == 2950; }, 20000) ? page : nullptr;
    }
    static void Type(TicketInputArea* area, const QString& text) { area->Edit()->setPlainText(text); }
    static QStringList Lines(const TicketInputArea* area) {
        return QString::fromStdString(area->Utf8Text())
            .split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    }
    static QString Cell(SortableTableView* list, int row, int column) { return list->ListModel()->CellAt(row, column); }
    void ChooseIssue(PrizeCheckPage* page, const char* issue) {
        const int index = page->IssueList()->findText(QString::fromLatin1(issue));
        QVERIFY(index >= 0);
        page->IssueList()->setCurrentIndex(index);
    }

private slots:
    void initTestCase() { IsolateProfile(); }
    void cleanup() { Stop(); }

    // Imported tickets are scored with the tables of the 大乐透 history: every
    // cell as the engine gives it, the refused line marked; the CSV holds the list.
    void scoringDltTickets() {
        ScoringPage* page = StartDlt<ScoringPage>();
        QVERIFY(page);
        const QString file = DataFile("tickets.txt");
        test::WriteFile(file, kTickets.toUtf8());
        {
            test::FileChooserAnswerer chooser(file);
            Click("importButton");
        }
        QCOMPARE(Status(), QStringLiteral("共导入5个单式投注"));
        Click("scoreButton");
        SortableTableView* list = page->List();
        QCOMPARE(list->objectName(), QStringLiteral("scoringListDlt"));
        QCOMPARE(list->model()->rowCount(), 5);
        QCOMPARE(list->model()->columnCount(), kDltScoringColumnCount);
        QCOMPARE(Titles(list->model()).last(), QString::fromUtf8(DltScoringColumnTitle(kDltScoringColumnCount - 1)));

        const DltScoringRun expected = RunDltScoring(Shared().History(), kTickets.toStdString());
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < kDltScoringColumnCount; ++column)
                QCOMPARE(Cell(list, row, column), QString::fromStdString(expected.CellText(row, column)));
        QCOMPARE(Cell(list, 4, 2), QStringLiteral("输入错误"));
        QVERIFY(Cell(list, 0, 2).toDouble() > 0.0);

        const QString csv = DataFile("list.csv");
        QVERIFY(page->ExportCsv(csv));
        const QStringList rows = QString::fromUtf8(test::ReadFile(csv)).split(QStringLiteral("\r\n"));
        QCOMPARE(rows.size(), 1 + 5 + 1);  // the header, the rows, the end of the last
        QVERIFY(rows[0].endsWith(QString::fromUtf8(DltScoringColumnTitle(kDltScoringColumnCount - 1))));
        QVERIFY(rows[1].startsWith(QStringLiteral("1,05 08 16 17 27+04 07,") + Cell(list, 0, 2)));
        // "复制到剪贴板" takes the lines above the threshold, in the list's order.
        Child<QComboBox>("threshold")->setCurrentIndex(0);
        Click("copyButton");
        QStringList above;
        for (int row = 0; row < 5; ++row)
            if (Cell(list, row, 2).toDouble() > 0.0) above << Cell(list, row, 1);
        QVERIFY(!above.isEmpty());
        QCOMPARE(
            QApplication::clipboard()->text().split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts),
            above);
        // Every command serves 大乐透: none is greyed, none carries the tip of one that does not.
        for (QPushButton* button : page->findChildren<QPushButton*>())
            if (button->isVisibleTo(page))
                QVERIFY2(button->isEnabled() && button->toolTip().isEmpty(), qPrintable(button->objectName()));
    }

    // 随机N注 draws 大乐透 tickets, the screening filter keeps the typed lines the
    // 大乐透 list filter keeps, 历史回测 gives the 大乐透 replay's figures; each
    // change of the input is one undo step.
    void dltInputCommands() {
        ScoringPage* page = StartDlt<ScoringPage>();
        QVERIFY(page);
        QAction* undo = frame_->findChild<QAction*>(QStringLiteral("actionUndo"));
        TicketEdit* box = page->InputArea()->Edit();
        Child<QLineEdit>("randomN")->setText(QStringLiteral("300"));
        Click("randomButton");
        QCOMPARE(Status(), QStringLiteral("共随机300个单式投注"));
        const QStringList drawn = Lines(page->InputArea());
        QCOMPARE(drawn.size(), 300);
        const QRegularExpression form(QStringLiteral("^\\d\\d( \\d\\d){4}\\+\\d\\d \\d\\d$"));
        std::vector<Ticket> tickets;
        for (const QString& line : drawn) {
            QVERIFY2(form.match(line).hasMatch(), qPrintable(line));
            const TicketRead read = ReadDltTicketLine(line.toStdString());
            QVERIFY2(read.accepted(), qPrintable(line));
            const auto front = FrontOf<DltShape>(read.ticket);
            const auto back = BackOf<DltShape>(read.ticket);
            QVERIFY2(std::is_sorted(front.begin(), front.end()) && back[0] < back[1], qPrintable(line));
            tickets.push_back(read.ticket);
        }
        QVERIFY(QSet<QString>(drawn.begin(), drawn.end()).size() > 290);
        QCOMPARE(page->PickN(), 150);
        Child<QWidget>("scoreButton")->setFocus();
        QCOMPARE(undo->text(), QStringLiteral("撤销 ") + QString::fromUtf8(texts::kRandomButton));

        // Only 后区和值 3..12 on the screening page, and the line that is no 大乐透 ticket goes too.
        FilterSettings only = Shared().DltFilterSettings();
        for (ConditionSetting& row : only.conditions) row.enabled = false;
        only[BackConditionKind::BackSum].enabled = true;
        only[BackConditionKind::BackSum].lower = BoundSetting::Of(3);
        only[BackConditionKind::BackSum].upper = BoundSetting::Of(12);
        DltFilterStep(Shared(), Shared().DltFilterSettings(), only, QStringLiteral("filter")).redo();
        const QString typed = drawn.join(QLatin1Char('\n')) + QStringLiteral("\n01 02 03 04 05 06 13\n");
        Type(page->InputArea(), typed);
        // Cancelled, the filter and the reading of the lines to replay leave the input as it was.
        for (const char* button : {"filterButton", "replayButton"}) {
            test::JobCanceller canceller;
            Click(button);
            QVERIFY2(canceller.Cancelled(), button);
            QVERIFY2(Status().startsWith(QStringLiteral("已取消")), qPrintable(Status()));
            QCOMPARE(box->toPlainText(), typed);
            QVERIFY(!QApplication::activeModalWidget());
        }
        Click("filterButton");
        TicketStore source(static_cast<int>(tickets.size()));
        TicketStore passed(source.capacity());
        std::copy(tickets.begin(), tickets.end(), source.data());
        source.set_length(source.capacity());
        DltTicketFilter(Shared().CurrentDltFilter()).Filter(source, passed);
        const QStringList kept = Lines(page->InputArea());
        QCOMPARE(Status(), QStringLiteral("过滤后共%1个投注").arg(passed.length()));
        QCOMPARE(kept.size(), passed.length());
        QVERIFY(passed.length() > 0 && passed.length() < 300);
        for (int i = 0; i < passed.length(); ++i) {
            const Ticket ticket = ReadDltTicketLine(kept[i].toStdString()).ticket;
            QCOMPARE(ticket, passed.tickets()[static_cast<size_t>(i)]);
            QVERIFY2(BackOf<DltShape>(ticket)[0] + BackOf<DltShape>(ticket)[1] <= 12, qPrintable(kept[i]));
        }
        Child<QWidget>("scoreButton")->setFocus();
        QCOMPARE(undo->text(), QStringLiteral("撤销 ") + QString::fromUtf8(texts::kFilterButton));
        undo->trigger();
        QCOMPARE(box->toPlainText(), typed);
        frame_->findChild<QAction*>(QStringLiteral("actionRedo"))->trigger();
        QCOMPARE(Lines(page->InputArea()), kept);

        // 历史回测 of the kept lines over the 大乐透 history, each draw at its own rules.
        const std::vector<Ticket> survivors(passed.tickets().begin(), passed.tickets().end());
        const DltReplayResult engine = ReplayDlt(
            MakeDltReplayInput(DltReplayTicketsOf(survivors), Shared().History(), Shared().AnalysisWindow(), false));
        std::optional<DltReplayResult> shown;
        bool additionalOffered = false;
        QVERIFY(test::WithModal<DltReplayDialog>([&] { Click("replayButton"); },
                                                 [&](DltReplayDialog* dialog) {
                                                     shown = dialog->Result();
                                                     auto* additional = dialog->findChild<QCheckBox*>(
                                                         QStringLiteral("dltReplayAdditionalCheck"));
                                                     additionalOffered = additional && !additional->isChecked();
                                                     dialog->reject();
                                                 }));
        QVERIFY(shown && additionalOffered);
        QCOMPARE(shown->tickets, static_cast<std::int64_t>(survivors.size()));
        QCOMPARE(shown->draws, engine.draws);
        QVERIFY(shown->draws > 0);
        QCOMPARE(shown->hits, engine.hits);
        QCOMPARE(shown->prizeTotal, engine.prizeTotal);
        QCOMPARE(shown->winnings, engine.winnings);
        QCOMPARE(shown->rules, engine.rules);
        // An input with no 大乐透 ticket opens nothing and says so.
        Type(page->InputArea(), QStringLiteral("01 02 03 04 05 06 13\n"));
        Click("replayButton");
        QCOMPARE(Status(), QString::fromUtf8(texts::kReplayNothingShown));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // 历史回测 of the prize check page replays its 大乐透 lines as checked, with
    // 追加 when its box is ticked: the figures of the 大乐透 replay.
    void prizeCheckReplaysDltLines() {
        PrizeCheckPage* page = StartDlt<PrizeCheckPage>();
        QVERIFY(page);
        Type(page->InputArea(), kTickets);
        page->Additional()->setChecked(true);
        QVERIFY(Child<QPushButton>("replayButton")->isEnabled());
        std::vector<Ticket> tickets;
        for (const QString& line : Lines(page->InputArea()))
            if (const TicketRead read = ReadDltTicketLine(line.toStdString()); read.accepted())
                tickets.push_back(read.ticket);
        QCOMPARE(tickets.size(), size_t{4});
        const DltReplayResult engine = ReplayDlt(
            MakeDltReplayInput(DltReplayTicketsOf(tickets), Shared().History(), Shared().AnalysisWindow(), true));
        std::optional<DltReplayResult> shown;
        QVERIFY(test::WithModal<DltReplayDialog>([&] { Click("replayButton"); },
                                                 [&](DltReplayDialog* dialog) {
                                                     shown = dialog->Result();
                                                     dialog->reject();
                                                 }));
        QVERIFY(shown && shown->additional);
        QCOMPARE(shown->tickets, std::int64_t{4});
        QCOMPARE(shown->cost, 3 * 4 * engine.draws);
        QCOMPARE(shown->hits, engine.hits);
        QCOMPARE(shown->winnings, engine.winnings);
    }

    // A draw of the nine-level rules, then one of the seven-level rules: the
    // columns, the version named, the amounts (追加 raising them) and the counts.
    void prizeCheckOfDltDraws() {
        PrizeCheckPage* page = StartDlt<PrizeCheckPage>();
        QVERIFY(page);
        Type(page->InputArea(), kTickets);
        QVERIFY(page->Additional()->isVisible());
        const PrizeRuleBook& rules = PrizeRulesOf(GameId::Dlt);

        ChooseIssue(page, "25001");
        QCOMPARE(page->RuleVersion()->text(), QStringLiteral("奖级规则：大乐透 19019 起"));
        Click("checkButton");
        SortableTableView* list = page->List();
        QCOMPARE(list->objectName(), QStringLiteral("prizeListDlt"));
        QCOMPARE(Titles(list->model()), QStringList({"序号", "单式", "奖金(元)", "一等奖", "二等奖", "三等奖", "四等奖",
                                                     "五等奖", "六等奖", "七等奖", "八等奖", "九等奖"}));
        const auto amount = [&](const char* issue, int front, int back, bool additional) {
            return QString::number(AwardAt(rules, issue, front, back, additional).amount);
        };
        QCOMPARE(Cell(list, 0, 2), amount("25001", 5, 2, false));
        QCOMPARE(Cell(list, 0, 3), QStringLiteral("√"));
        QCOMPARE(Cell(list, 1, 2), amount("25001", 4, 1, false));
        QCOMPARE(Cell(list, 3, 2), QStringLiteral("0"));
        QCOMPARE(Cell(list, 4, 2), QStringLiteral("输入错误"));
        // Nine levels and 未中奖 do not fit in the line: it names the levels won
        // and says the rest once, whole, with every level in the accessible name.
        const QLabel* counts = page->LevelCounts();
        QVERIFY(counts->text().startsWith(QStringLiteral("注数：一等奖 1，")));
        QVERIFY2(
            counts->text().contains(QStringLiteral("其余奖级 0，未中奖 ")) && !counts->text().contains(QChar(0x2026)),
            qPrintable(counts->text()));
        QVERIFY(counts->fontMetrics().horizontalAdvance(counts->text()) <= counts->contentsRect().width());
        QCOMPARE(counts->accessibleName(), QString::fromStdString(DltLevelCountsText(page->LastDltRun())));
        QVERIFY(counts->accessibleName().contains(QStringLiteral("九等奖 0，未中奖")));
        const QString plain = Cell(list, 0, 2);
        EveryTextFits(page);
        // Nine levels fit beside a few rows, with no vertical scroll bar.
        int nineWidth = 0;
        for (int column = 0; column < list->model()->columnCount(); ++column) nineWidth += list->columnWidth(column);
        QVERIFY(nineWidth + 2 * list->frameWidth() <= list->width());

        page->Additional()->setChecked(true);
        Click("checkButton");
        QCOMPARE(Cell(list, 0, 2), amount("25001", 5, 2, true));
        QVERIFY(Cell(list, 0, 2).toLongLong() > plain.toLongLong());

        ChooseIssue(page, "26020");
        QCOMPARE(page->RuleVersion()->text(), QStringLiteral("奖级规则：大乐透 26014 起"));
        Click("checkButton");
        QCOMPARE(Titles(list->model()), QStringList({"序号", "单式", "奖金(元)", "一等奖", "二等奖", "三等奖", "四等奖",
                                                     "五等奖", "六等奖", "七等奖"}));
        QCOMPARE(Cell(list, 2, 2), amount("26020", 5, 2, true));
        QCOMPARE(Cell(list, 2, 3), QStringLiteral("√"));
        QVERIFY(!page->LevelCounts()->text().contains(QStringLiteral("八等奖")));
        // Every column's title fits it, for nine levels as for seven; the
        // seven of today's rules show without scrolling sideways, however many rows.
        EveryTextFits(page);
        int columnsWidth = 0;
        for (int column = 0; column < list->model()->columnCount(); ++column) columnsWidth += list->columnWidth(column);
        QVERIFY(columnsWidth + list->verticalScrollBar()->sizeHint().width() + 2 * list->frameWidth() <= list->width());
    }

    // Each game keeps its tickets, its list and its chosen draw while the
    // other is in play; no page shows a figure of the game not in play.
    void switchingBackKeepsEachGamesInput() {
        PrizeCheckPage* prize = StartDlt<PrizeCheckPage>();
        QVERIFY(prize);
        ScoringPage* scoring = View()->PageOfType<ScoringPage>();
        Type(prize->InputArea(), QStringLiteral("05 08 16 17 27+04 07"));
        Type(scoring->InputArea(), QStringLiteral("01 02 03 04 05+06 07"));
        ChooseIssue(prize, "25001");
        Click("checkButton");
        const QString dltCounts = prize->LevelCounts()->text();

        View()->SwitchGame(Ssq);
        QTRY_COMPARE(Shared().History().Count(), 40);
        QVERIFY(prize->InputArea()->Edit()->toPlainText().isEmpty());
        QVERIFY(scoring->InputArea()->Edit()->toPlainText().isEmpty());
        QCOMPARE(prize->List()->model()->rowCount(), 0);
        QVERIFY(prize->LevelCounts()->text().isEmpty());
        QVERIFY(!prize->Additional()->isVisible() && !prize->RuleVersion()->isVisible());
        Type(prize->InputArea(), QStringLiteral("01 02 03 04 05 06+07"));
        Type(scoring->InputArea(), QStringLiteral("08 09 10 11 12 13+14"));
        prize->IssueList()->setCurrentIndex(3);
        const QString ssqIssue = prize->IssueList()->currentText();

        View()->SwitchGame(Dlt);
        QCOMPARE(prize->InputArea()->Edit()->toPlainText(), QStringLiteral("05 08 16 17 27+04 07"));
        QCOMPARE(scoring->InputArea()->Edit()->toPlainText(), QStringLiteral("01 02 03 04 05+06 07"));
        QCOMPARE(prize->IssueList()->currentText(), QStringLiteral("25001"));
        QCOMPARE(prize->List()->model()->rowCount(), 1);
        QCOMPARE(prize->LevelCounts()->text(), dltCounts);

        // A draw added meanwhile moves the chosen one down the chooser: it is found by its issue.
        Shared().AppendDraw("26133", "01 02 03 04 05|01 02");
        View()->SwitchGame(Ssq);
        View()->SwitchGame(Dlt);
        QCOMPARE(prize->IssueList()->currentText(), QStringLiteral("25001"));
        QCOMPARE(prize->IssueList()->itemText(0), QStringLiteral("26133"));

        View()->SwitchGame(Ssq);
        QCOMPARE(prize->InputArea()->Edit()->toPlainText(), QStringLiteral("01 02 03 04 05 06+07"));
        QCOMPARE(scoring->InputArea()->Edit()->toPlainText(), QStringLiteral("08 09 10 11 12 13+14"));
        QCOMPARE(prize->IssueList()->currentText(), ssqIssue);
        QCOMPARE(Titles(prize->List()->model()).size(), 9);
    }

    // 编辑 → 撤销 acts on the box of the game in play, and only on it.
    void undoActsOnTheBoxOfTheGameInPlay() {
        ScoringPage* page = StartDlt<ScoringPage>();
        QVERIFY(page);
        QAction* undo = frame_->findChild<QAction*>(QStringLiteral("actionUndo"));
        TicketEdit* box = page->InputArea()->Edit();
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("01 02 03 04 05+06 07"));
        QCOMPARE(undo->text(), QStringLiteral("撤销 输入区的编辑"));
        Click("clearButton");
        Child<QWidget>("scoreButton")->setFocus();  // the box out of focus
        QCOMPARE(undo->text(), QStringLiteral("撤销 清空输入区"));
        undo->trigger();
        QCOMPARE(box->toPlainText(), QStringLiteral("01 02 03 04 05+06 07"));
        View()->SwitchGame(Ssq);
        QTRY_COMPARE(Shared().History().Count(), 40);
        QVERIFY(page->InputArea()->Edit() != box);
        QVERIFY(!undo->isEnabled());  // the 双色球 box has no step
    }

    // 智能推荐 shows the recommendations of the 大乐透 history under its zone names.
    void recommendationsOfDlt() {
        RecommendPage* page = StartDlt<RecommendPage>();
        QVERIFY(page);
        QCOMPARE(page->Picks().omission.reds, ComputeRecommendations(Shared().History()).omission.reds);
        QStringList labels;
        for (QLabel* label : page->findChildren<QLabel*>()) labels << label->text();
        QCOMPARE(labels.count(QStringLiteral("前区:")), 3);
        QCOMPARE(labels.count(QStringLiteral("后区:")), 3);
        QVERIFY(!labels.contains(QStringLiteral("红球:")));
        for (int n = 0; n < 18; ++n) {
            const int number = page->NumberText(n).toInt();
            QVERIFY(number >= 1 && number <= (n % 6 < 4 ? 35 : 12));
        }
        View()->SwitchGame(Ssq);
        QCOMPARE(labels.size(), page->findChildren<QLabel*>().size());
        QVERIFY(!page->findChildren<QLabel*>().isEmpty());
        int red = 0;
        for (QLabel* label : page->findChildren<QLabel*>()) red += label->text() == QStringLiteral("红球:") ? 1 : 0;
        QCOMPARE(red, 3);
    }

    // The ball tips popup of a 大乐透 front number charts the 35 front numbers
    // with its friends; a back number (ball 36 on) charts the 12 back numbers.
    void ballTipsOfDlt() {
        QVERIFY(StartDlt<PrizeCheckPage>());
        BallTipsPopup* popup = View()->BallTips();
        const QRgb bar = qRgb(50, 100, 50);
        const QRgb shown = qRgb(50, 200, 50);
        View()->ShowBallTips(7);
        QCOMPARE(popup->Data().game, GameId::Dlt);
        QVERIFY(popup->Data().isRed);
        QCOMPARE(popup->Data().barCount, 35);
        QCOMPARE(popup->Data().currentOmission, Shared().Stats().CurrentOmission(6));
        QVERIFY(popup->Data().friends[0].count > 0);
        QImage image = popup->grab().toImage();
        QCOMPARE(image.pixel(33 + 7 * 6 + 3, 199) & 0xFFFFFF, shown & 0xFFFFFF);
        QCOMPARE(image.pixel(33 + 7 * 34 + 3, 199) & 0xFFFFFF, bar & 0xFFFFFF);  // front 35, inside the card

        View()->ShowBallTips(36 + 10);  // back number 11
        QVERIFY(!popup->Data().isRed);
        QCOMPARE(popup->Data().barCount, 12);
        QCOMPARE(popup->Data().dueScore, Shared().Stats().DueScore(45));
        image = popup->grab().toImage();
        QCOMPARE(image.pixel(34 + 14 * 10 + 7, 199) & 0xFFFFFF, shown & 0xFFFFFF);
        QCOMPARE(image.pixel(34 + 14 * 11 + 7, 199) & 0xFFFFFF, bar & 0xFFFFFF);
        QCOMPARE(image.pixel(34 + 14 * 12 + 7, 199) & 0xFFFFFF, image.pixel(34 + 14 * 12 + 7, 140) & 0xFFFFFF);
    }

    // The layout tests of the three pages, for both games.
    void layoutsHoldForBothGames() {
        QVERIFY(StartDlt<PrizeCheckPage>());
        for (const GameDescription* game : {&Dlt, &Ssq}) {
            View()->SwitchGame(*game);
            for (QWidget* page : {static_cast<QWidget*>(View()->PageOfType<ScoringPage>()),
                                  static_cast<QWidget*>(View()->PageOfType<PrizeCheckPage>())}) {
                test::NoControlCoversAnother(page);
                EveryTextFits(page);
            }
            // The recommendation page's labels stand inside its group boxes: their texts fit.
            EveryTextFits(View()->PageOfType<RecommendPage>());
        }
    }
};

QTEST_MAIN(DltTicketPagesTest)
#include "test_dlt_ticket_pages.moc"
