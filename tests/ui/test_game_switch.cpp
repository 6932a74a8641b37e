// The game in play: the 游戏 menu, the tool bar's drop-down and the start-up
// choice; each game's own history and undo across switches; the history page
// for 大乐透 (list, chart pixel for pixel, add, delete, import, export); and
// the notice that stands in for every page that serves 双色球 only.

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QUndoGroup>
#include <QUndoStack>
#include <QtTest>
#include <set>

#include "core/chart_dlt.h"
#include "core/history.h"
#include "core/history_chart.h"
#include "core/history_csv.h"
#include "core/history_line.h"
#include "file_chooser_answer.h"
#include "history_chart_cells.h"
#include "modal_answerer.h"
#include "net/program_directory.h"
#include "page_test.h"
#include "result_list_checks.h"
#include "settings/history_sources.h"
#include "ui/charts/analysis_page.h"
#include "ui/charts/chart_page.h"
#include "ui/charts/chart_radios.h"
#include "ui/charts/trend_page.h"
#include "ui/common/fs_path.h"
#include "ui/history/add_draw_dialog.h"
#include "ui/history/draw_list_view.h"
#include "ui/history/history_chart_view.h"
#include "ui/history/history_page.h"
#include "ui/history/history_transfer.h"
#include "ui/history/import_preview_dialog.h"
#include "ui/shell/main_window.h"
#include "ui/shell/page_stack.h"

using namespace mirelk;
using mirelk::test::CellFilled;
using mirelk::test::Pixel;
using mirelk::test::Rgb;

namespace {

// A "dlt.xml" body of `count` draws, issues 10001 upwards, each with five
// ascending fronts of 1..35 and two ascending backs of 1..12 that vary from
// draw to draw (front 35 and back 12 among them).
QByteArray DltHistoryText(int count) {
    QByteArray text;
    for (int d = 0; d < count; ++d) {
        std::set<int> fronts;
        for (int k = 0; fronts.size() < 5; ++k) fronts.insert((d * 7 + k * 11 + d % 5) % 35 + 1);
        const int b1 = d % 12 + 1;
        const int b2 = (d * 5 + 3) % 12 + 1;
        std::set<int> backs = b1 == b2 ? std::set<int>{b1, b1 % 12 + 1} : std::set<int>{b1, b2};
        // The last cells of both zones, every tenth draw.
        if (d % 10 == 3) {
            fronts = {3, 9, 17, 28, 35};
            backs = {5, 12};
        }
        QStringList parts;
        for (int f : fronts) parts << QStringLiteral("%1").arg(f, 2, 10, QLatin1Char('0'));
        QStringList backParts;
        for (int b : backs) backParts << QStringLiteral("%1").arg(b, 2, 10, QLatin1Char('0'));
        text += QStringLiteral("%1:%2|%3\r\n")
                    .arg(10001 + d)
                    .arg(parts.join(QLatin1Char(' ')), backParts.join(QLatin1Char(' ')))
                    .toUtf8();
    }
    return text;
}

// Every text of the page's buttons and labels, and of the list's header, fits its control.
void EveryTextFits(QWidget* page) {
    for (auto* button : page->findChildren<QPushButton*>())
        if (button->isVisibleTo(page))
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(),
                     qPrintable(button->objectName()));
    for (auto* label : page->findChildren<QLabel*>())
        if (label->isVisibleTo(page) && !label->wordWrap())
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->objectName()));
    for (auto* list : page->findChildren<DrawListView*>()) {
        QHeaderView* header = list->horizontalHeader();
        for (int column = 0; column < list->model()->columnCount(); ++column)
            QVERIFY(header->fontMetrics().horizontalAdvance(
                        list->model()->headerData(column, Qt::Horizontal).toString()) < header->sectionSize(column));
        // The numbers of every row shown fit their column.
        for (int row = 0; row < list->model()->rowCount(); ++row)
            QVERIFY2(list->fontMetrics().horizontalAdvance(list->model()->index(row, 1).data().toString()) <
                         header->sectionSize(1),
                     qPrintable(list->model()->index(row, 1).data().toString()));
    }
}

// Every item's caption fits the drop-down's field beside its arrow.
void EveryItemFits(QComboBox* items) {
    QStyleOptionComboBox option;
    option.initFrom(items);
    option.rect = QRect(QPoint(0, 0), items->size());
    const QRect field =
        items->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, items);
    for (int i = 0; i < items->count(); ++i)
        QVERIFY2(items->fontMetrics().horizontalAdvance(items->itemText(i)) + 2 <= field.width(),
                 qPrintable(items->itemText(i)));
}
}  // namespace

class GameSwitchTest : public test::PageTest {
    Q_OBJECT
private:
    HistoryPage* Page() const { return View()->PageOfType<HistoryPage>(); }
    QImage ChartImage() const { return Page()->Chart()->grab().toImage(); }
    QPushButton* Button(const char* name) const { return Page()->findChild<QPushButton*>(QString::fromLatin1(name)); }
    QAction* Action(const char* name) const { return frame_->findChild<QAction*>(QString::fromLatin1(name)); }

    // Both histories in a fresh folder, the window on the history page.
    void StartBoth(int ssqDraws, int dltDraws) {
        NewDataFolder(test::HistoryText(ssqDraws));
        test::WriteFile(DataFile("dlt.xml"), DltHistoryText(dltDraws));
        PageTest::Start<HistoryPage>();
    }
    void SwitchByMenu(const char* key) {
        Action(key == std::string_view("dlt") ? "actionGame_dlt" : "actionGame_ssq")->trigger();
    }

private slots:
    void initTestCase() { IsolateProfile(); }
    void cleanup() { Stop(); }

    // Each game keeps its draws, its edits and its undo stack while the other is
    // in play; the menu, the drop-down and the title follow the game.
    void switchingBackAndForthKeepsEachGamesHistoryAndUndo() {
        StartBoth(40, 30);
        Workspace& shared = Shared();
        QCOMPARE(&shared.Game(), &Ssq);
        QCOMPARE(frame_->windowTitle(), QStringLiteral("Mirelk — 双色球"));
        QVERIFY(frame_->GameAction(GameId::Ssq)->isChecked());
        QCOMPARE(frame_->GameCombo()->currentText(), QStringLiteral("双色球"));

        shared.AppendDraw("2010041", "01 02 03 04 05 06|07");
        QCOMPARE(shared.History().Count(), 41);
        QCOMPARE(frame_->windowTitle(), QStringLiteral("Mirelk — 双色球 *"));

        SwitchByMenu("dlt");
        QCOMPARE(&shared.Game(), &Dlt);
        QCOMPARE(&shared.History().Game(), &Dlt);
        QCOMPARE(shared.History().Count(), 30);
        QCOMPARE(shared.HistoryUndo().count(), 0);
        QCOMPARE(Page()->List()->model()->rowCount(), 30);
        QCOMPARE(frame_->windowTitle(), QStringLiteral("Mirelk — 大乐透"));
        QVERIFY(frame_->GameAction(GameId::Dlt)->isChecked());
        QVERIFY(!frame_->GameAction(GameId::Ssq)->isChecked());
        QCOMPARE(frame_->GameCombo()->currentText(), QStringLiteral("大乐透"));
        QCOMPARE(frame_->findChild<QLabel*>(QStringLiteral("statusPane1"))->text(),
                 QStringLiteral("大乐透开奖数据与分析 V2.0427"));
        // 撤销 acts on this game's stack: nothing to take back yet.
        QVERIFY(!Action("actionUndo")->isEnabled());

        shared.AppendDraw("10031", "01 02 03 04 05|06 07");
        shared.RemoveDraw(0);
        QCOMPARE(shared.History().Count(), 30);
        QCOMPARE(shared.HistoryUndo().count(), 2);
        QCOMPARE(frame_->windowTitle(), QStringLiteral("Mirelk — 大乐透 *"));

        // Back by the drop-down, as the player picks it.
        frame_->GameCombo()->setCurrentIndex(0);
        emit frame_->GameCombo()->activated(0);
        QCOMPARE(&shared.Game(), &Ssq);
        QCOMPARE(shared.History().Count(), 41);
        QCOMPARE(shared.History().IssueText(40), std::string("2010041"));
        QCOMPARE(shared.HistoryUndo().count(), 1);
        QCOMPARE(Page()->List()->model()->rowCount(), 41);
        QCOMPARE(frame_->windowTitle(), QStringLiteral("Mirelk — 双色球 *"));
        Action("actionUndo")->trigger();
        QCOMPARE(shared.History().Count(), 40);
        QCOMPARE(frame_->windowTitle(), QStringLiteral("Mirelk — 双色球"));

        // 大乐透's edits and steps are as they were left, and its file is not read again.
        test::WriteFile(DataFile("dlt.xml"), DltHistoryText(3));
        SwitchByMenu("dlt");
        QCOMPARE(shared.History().Count(), 30);
        QCOMPARE(shared.History().IssueText(29), std::string("10031"));
        QCOMPARE(shared.History().IssueText(0), std::string("10002"));
        QCOMPARE(shared.HistoryUndo().count(), 2);
        Action("actionUndo")->trigger();
        QCOMPARE(shared.History().IssueText(0), std::string("10001"));
        QCOMPARE(shared.History().Count(), 31);
        // The 双色球 stack kept its redo meanwhile.
        QCOMPARE(shared.HistoryUndoOf(GameId::Ssq).index(), 0);
        QVERIFY(shared.HistoryUndoOf(GameId::Ssq).canRedo());
    }

    // The choice is remembered in sysData; the next start comes back to it, and
    // --game (SetStartGame) decides for one run without changing what is stored.
    void theGameIsRememberedAndTheStartGameOverridesIt() {
        StartBoth(10, 12);
        SwitchByMenu("dlt");
        QVERIFY(test::ReadFile(DataFile("sysData")).contains("Game=dlt"));
        frame_.reset();

        frame_ = test::StartProgram(data_->path());
        pageUnderTest_ = Page();
        QCOMPARE(&Shared().Game(), &Dlt);
        QCOMPARE(Shared().History().Count(), 12);
        QCOMPARE(frame_->windowTitle(), QStringLiteral("Mirelk — 大乐透"));
        frame_.reset();

        SetProgramDirectory(data_->path());
        frame_ = std::make_unique<MainWindow>();
        View()->SetStartGame(Ssq);
        View()->InitialUpdate();
        QCOMPARE(&Shared().Game(), &Ssq);
        QCOMPARE(Shared().History().Count(), 10);
        QVERIFY(test::ReadFile(DataFile("sysData")).contains("Game=dlt"));
    }

    // A first start writes both bundled histories; 大乐透's is read when it
    // first comes into play.
    void aFirstStartWritesTheBundledDltHistory() {
        data_ = std::make_unique<QTemporaryDir>();
        PageTest::Start<HistoryPage>(false);
        const QByteArray bundled = test::ReadFile(QStringLiteral(MIRELK_RES_DIR "/dlt.xml"));
        QVERIFY(!bundled.isEmpty());
        QCOMPARE(test::ReadFile(DataFile("dlt.xml")), bundled);
        View()->SwitchGame(Dlt);
        QCOMPARE(Shared().History().Count(), 2950);
        QCOMPARE(Shared().History().IssueText(0), std::string("07001"));
    }

    // The list shows each draw's issue and its five fronts and two backs; the
    // chart, 472 pixels wide, fills the red cells of 01..35 and the blue cells
    // of 01..12 exactly where the draws' numbers are, on the grid of the game.
    void theDltListAndChartShowTheDraws() {
        StartBoth(5, 40);
        DrawListView* list = Page()->List();
        View()->SwitchGame(Dlt);
        const DrawHistory& history = Shared().History();
        QCOMPARE(list->model()->rowCount(), 40);
        QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("10001"));
        QCOMPARE(list->model()->index(0, 1).data().toString(), QString::fromStdString(history.NumbersText(0)));
        QCOMPARE(list->TopVisibleRow(), 7);
        QCOMPARE(Page()->Chart()->FirstRow(), 7);
        QCOMPARE(Page()->Chart()->width(), 472);
        auto* strip = Page()->findChild<HistoryChartStrip*>();
        QCOMPARE(strip->width(), 472);
        QCOMPARE(strip->accessibleName(), QStringLiteral("号码表头：前区01-35，后区01-12"));

        const QImage chart = ChartImage();
        QCOMPARE(chart.width(), 472);
        bool sawFront35 = false;
        bool sawBack12 = false;
        for (int k = 0; k < kChartRows; ++k) {
            const int entry = 7 + k;
            const std::optional<Ticket> draw = ParseDrawLine(history.NumbersText(entry), Dlt);
            QVERIFY(draw);
            std::set<int> fronts;
            std::set<int> backs;
            for (int i = 0; i < 5; ++i) fronts.insert(draw->reds[static_cast<size_t>(i)]);
            backs = {draw->reds[5], draw->blue};
            sawFront35 = sawFront35 || fronts.count(35);
            sawBack12 = sawBack12 || backs.count(12);
            for (int front = 1; front <= 35; ++front) {
                if (fronts.count(front))
                    QVERIFY2(CellFilled(chart, FrontCellLeft(front), k, kChartRedColour),
                             qPrintable(QStringLiteral("row %1 front %2").arg(k).arg(front)));
                else
                    QCOMPARE(Pixel(chart, FrontCellLeft(front) + 4, kChartRowHeight * k + 1), Rgb(Qt::white));
            }
            for (int back = 1; back <= 12; ++back) {
                const int left = BackCellLeft(Dlt, back);
                if (backs.count(back))
                    QVERIFY2(CellFilled(chart, left, k, kChartBlueColour),
                             qPrintable(QStringLiteral("row %1 back %2").arg(k).arg(back)));
                else
                    QCOMPARE(Pixel(chart, left + 4, kChartRowHeight * k + 1), Rgb(Qt::white));
            }
        }
        QVERIFY(sawFront35 && sawBack12);
        // The grid's vertical lines: around 01..35 (0 … 340, then 350), 351, and
        // around 01..12 (361 … 471); nothing of the 双色球 grid past them.
        QList<int> lines;
        for (int x = 0; x <= 350; x += 10) lines << x;
        lines << 351;
        for (int x = 361; x <= 471; x += 10) lines << x;
        const std::vector<int> dltLines = ChartColumnLines(Dlt);
        QCOMPARE(QList<int>(dltLines.begin(), dltLines.end()), lines);
        for (int y : {5, 200, kChartHeight - 5})
            for (int x = 0; x < 472; ++x)
                if (lines.contains(x)) QCOMPARE(Pixel(chart, x, y), Rgb(kChartGridColour));
        // The strip names 01..35 in red and 01..12 in blue, each in its cell.
        const QImage stripImage = strip->grab().toImage();
        const auto hasColour = [&](int left, const QColor& colour) {
            for (int x = left; x < left + kChartCellWidth; ++x)
                for (int y = 0; y < kChartStripHeight; ++y)
                    if (Pixel(stripImage, x, y) == Rgb(colour)) return true;
            return false;
        };
        QVERIFY(hasColour(FrontCellLeft(35), kChartRedColour));
        QVERIFY(hasColour(BackCellLeft(Dlt, 12), kChartBlueColour));
        QVERIFY(!hasColour(BackCellLeft(Dlt, 1), kChartRedColour));

        // Back to 双色球: its own 492-pixel chart with its reds and blue.
        View()->SwitchGame(Ssq);
        QCOMPARE(Page()->Chart()->width(), kChartWidth);
        const QImage ssqChart = ChartImage();
        QCOMPARE(ssqChart.width(), kChartWidth);
        const std::string first = Shared().History().NumbersText(Page()->Chart()->FirstRow());
        for (const ChartMark& mark : ChartMarks(first))
            QVERIFY(CellFilled(ssqChart, mark.left, 0, mark.blue ? kChartBlueColour : kChartRedColour));
    }

    // 添加 proposes the next five-digit issue, takes a 大乐透 draw and refuses a
    // 双色球 one; 删除 and 撤销 act on the 大乐透 history.
    void addDeleteAndUndoOfADltDraw() {
        StartBoth(5, 20);
        View()->SwitchGame(Dlt);
        {
            // The dialog's rule is 大乐透's, and its hint fits the dialog.
            const QList<QPair<const char*, bool>> cases = {{"01 02 03 04 05 06|07", false},
                                                           {"01 02 03 04 36|01 02", false},
                                                           {"01 01 03 04 05|01 02", false},
                                                           {"01 02 03 04 05|01 13", false},
                                                           {"01 02 03 04 05|01 12", true}};
            for (const auto& [numbers, accepted] : cases) {
                AddDrawDialog dialog(Dlt, QStringLiteral("10021"), QString::fromUtf8(numbers), *frame_, frame_.get());
                dialog.show();
                dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
                QVERIFY2(dialog.isVisible() != accepted, numbers);
                for (QLabel* label : dialog.findChildren<QLabel*>()) {
                    QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                             qPrintable(label->text()));
                    QVERIFY2(dialog.rect().contains(label->geometry()), qPrintable(label->text()));
                }
            }
        }
        const DrawHistory& history = Shared().History();
        QString proposed;
        QString hint;
        QString status;
        QVERIFY(test::WithModal<AddDrawDialog>(
            [&] { Button("addButton")->click(); },
            [&](AddDrawDialog* dialog) {
                proposed = dialog->IssueText();
                hint = dialog->findChild<QLabel*>(QStringLiteral("hintLabel"))->text();
                auto* numbers = dialog->findChild<QLineEdit*>(QStringLiteral("numbersEdit"));
                auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("okButton"));
                numbers->setText(QStringLiteral("6-12-17-19-31-32-6"));
                ok->click();
                status = frame_->StatusText();
                numbers->setText(QStringLiteral("3-12-17-25-33+4-11"));
                ok->click();
                if (dialog->isVisible()) dialog->reject();
            }));
        QCOMPARE(proposed, QStringLiteral("10021"));
        QVERIFY(hint.contains(QStringLiteral("前区")));
        QCOMPARE(status, QStringLiteral("请按照格式填写开奖结果"));
        QCOMPARE(history.Count(), 21);
        QCOMPARE(history.IssueText(20), std::string("10021"));
        QCOMPARE(Page()->List()->model()->index(20, 1).data().toString(), QStringLiteral("3-12-17-25-33+4-11"));
        // In sight in the chart too: its row holds front 33 and back 11.
        const int row = 20 - Page()->Chart()->FirstRow();
        QVERIFY(row >= 0 && row < kChartRows);
        QVERIFY(CellFilled(ChartImage(), FrontCellLeft(33), row, kChartRedColour));
        QVERIFY(CellFilled(ChartImage(), BackCellLeft(Dlt, 11), row, kChartBlueColour));

        Page()->List()->selectRow(3);
        Button("deleteButton")->click();
        QCOMPARE(history.Count(), 20);
        QCOMPARE(history.FindIssue("10004"), -1);
        Action("actionUndo")->trigger();
        QCOMPARE(history.IssueText(3), std::string("10004"));
        Action("actionUndo")->trigger();
        QCOMPARE(history.Count(), 20);
        QCOMPARE(Shared().HistoryUndoOf(GameId::Ssq).count(), 0);

        // 下载 asks 大乐透's own feed (here a mirror on a closed loopback port):
        // the failure is told and the history stays as it was.
        HistorySources sources;
        sources.feedAddress = "http://127.0.0.1:9";
        QVERIFY(SaveHistorySources(ToFsPath(data_->path()), sources));
        Button("downloadButton")->click();
        QTRY_VERIFY(frame_->StatusText().startsWith(QStringLiteral("从开奖公告获取开奖数据失败")));
        QVERIFY2(frame_->StatusText().contains(QStringLiteral("127.0.0.1:9")), qPrintable(frame_->StatusText()));
        QCOMPARE(history.Count(), 20);

        // 保存 writes "dlt.xml", and "his.xml" stays as it was.
        const QByteArray ssqBefore = test::ReadFile(DataFile("his.xml"));
        Shared().AppendDraw("10021", "01 02 03 04 05|06 07");
        Button("saveButton")->click();
        QVERIFY(test::ReadFile(DataFile("dlt.xml")).endsWith("10021:01 02 03 04 05|06 07\r\n"));
        QCOMPARE(test::ReadFile(DataFile("his.xml")), ssqBefore);
        QVERIFY(!Shared().HistoryModified());
    }

    // 导出 writes the 大乐透 table under its header; 导入 reads a 大乐透 table
    // into the 大乐透 history, and a 双色球 table gives it no draw.
    void importAndExportOfDltTables() {
        StartBoth(5, 10);
        View()->SwitchGame(Dlt);
        const QString exported = data_->filePath(QStringLiteral("out.csv"));
        {
            test::FileChooserAnswerer chooser(exported);
            Button("exportButton")->click();
            QCOMPARE(chooser.asked.size(), 1);
            QVERIFY(chooser.asked[0].start.endsWith(QStringLiteral("大乐透开奖数据.csv")));
        }
        const QByteArray csv = test::ReadFile(exported);
        QVERIFY(csv.startsWith("\xEF\xBB\xBF期号,前区1,前区2,前区3,前区4,前区5,后区1,后区2\r\n"));
        QCOMPARE(csv.count("\r\n"), 11);
        QCOMPARE(QByteArray::fromStdString(HistoryCsv(Shared().History())), csv);

        const QString table = data_->filePath(QStringLiteral("table.csv"));
        test::WriteFile(table,
                        "期号,开奖日期,前区1,前区2,前区3,前区4,前区5,后区1,后区2\r\n"
                        "10011,2010-02-01,02,09,16,23,30,01,12\r\n"
                        "10012,2010-02-03,05,10,15,20,35,03,08\r\n");
        QVERIFY(test::WithModal<ImportPreviewDialog>([&] { ImportHistoryFile(frame_.get(), Shared(), table); },
                                                     [](ImportPreviewDialog* preview) {
                                                         auto* import = preview->findChild<QPushButton*>(
                                                             QStringLiteral("importButton"));
                                                         QVERIFY(import && import->isEnabled());
                                                         import->click();
                                                     }));
        const DrawHistory& history = Shared().History();
        QCOMPARE(history.Count(), 12);
        QCOMPARE(history.IssueText(11), std::string("10012"));
        QVERIFY(ParseDrawLine(history.NumbersText(11), Dlt));
        QCOMPARE(Shared().HistoryUndo().count(), 1);
        QCOMPARE(Shared().HistoryOf(GameId::Ssq).Count(), 5);

        const QString ssqTable = data_->filePath(QStringLiteral("ssq.csv"));
        test::WriteFile(ssqTable, "期号,红1,红2,红3,红4,红5,红6,蓝\r\n2010006,01,02,03,04,05,06,07\r\n");
        QVERIFY(test::WithModal<ImportPreviewDialog>([&] { ImportHistoryFile(frame_.get(), Shared(), ssqTable); },
                                                     [](ImportPreviewDialog* preview) { preview->reject(); }));
        QCOMPARE(history.Count(), 12);
    }

    // Every page serves both games: with either in play each page shows itself
    // (never the notice that stands in for a page of one game only), and 撤销
    // acts on that page's own stack.
    void everyPageServesBothGames() {
        StartBoth(40, 10);
        auto* stack = View()->findChild<QStackedWidget*>(QStringLiteral("pages"));
        for (const GameDescription* game : {&Dlt, &Ssq}) {
            View()->SwitchGame(*game);
            for (const PageRow& row : PageRows()) {
                View()->SetCurrentPage(row.page);
                QVERIFY2(View()->CurrentPageServesGame(), row.label);
                QCOMPARE(stack->currentWidget(), static_cast<QWidget*>(View()->PageAt(row.page)));
                QCOMPARE(Shared().Undo().activeStack(), View()->PageAt(row.page)->UndoStack());
            }
        }
    }

    // 统计分析 for 大乐透: the drop-down of its items stands for the radio
    // buttons, and the bars are its figures (后区频率: a column per back number,
    // as high as the draws that hold it).
    void theAnalysisPageShowsDltFigures() {
        StartBoth(40, 60);
        View()->SwitchGame(Dlt);
        View()->SetCurrentPage(kAnalysisPage);
        auto* page = View()->PageOfType<AnalysisPage>();
        QVERIFY(page->isVisible());
        auto* items = page->findChild<QComboBox*>(QStringLiteral("dltItemsCombo"));
        QVERIFY(items && items->isVisible());
        QCOMPARE(items->count(), DltHistogramItemCount());
        for (auto* radio : page->findChildren<QRadioButton*>()) QVERIFY(!radio->isVisible());
        QVERIFY(!page->findChild<QComboBox*>(QStringLiteral("moreItemsCombo"))->isVisible());
        // No control covers another; the group box frames them all, the drop-down too.
        auto* group = page->findChild<QGroupBox*>(QStringLiteral("analysisGroup"));
        QVERIFY(group->geometry().contains(items->geometry()));
        QList<QWidget*> controls;
        for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisibleTo(page) && !child->isWindow() && child != group) controls << child;
        for (QWidget* a : controls)
            for (QWidget* b : controls)
                QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + QStringLiteral(" covers ") + b->objectName()));
        EveryTextFits(page);
        EveryItemFits(items);

        const int backFrequency = items->findText(QStringLiteral("后区频率"));
        QVERIFY(backFrequency >= 0);
        items->setCurrentIndex(backFrequency);
        QCOMPARE(page->SelectedDltItem(), backFrequency);
        const Histogram histogram = ComputeDltHistogram(Shared().History(), backFrequency, page->Window());
        QCOMPARE(int(histogram.counts.size()), 12);
        QCOMPARE(histogram.counted, 60);
        const ChartRect chart = ChartRectOf(page->ChartArea());
        const int cw = HistogramColumnWidth(chart, 12);
        const QImage image = page->grab().toImage();
        const QColor fill(23, 45, 67);
        for (int c = 0; c < 12; ++c) {
            const int count = histogram.counts[static_cast<size_t>(c)];
            const int top = HistogramBarTop(chart, count, histogram.window);
            const int x = chart.left + c * cw + cw / 2;
            if (count > 0) {
                QCOMPARE(image.pixel(x, top + 2) & 0xFFFFFF, fill.rgb() & 0xFFFFFF);
                QVERIFY((image.pixel(x, top - 2) & 0xFFFFFF) != (fill.rgb() & 0xFFFFFF));
            }
            QRect area;
            QCOMPARE(page->TipAt(QPoint(x, chart.bottom - 1), &area),
                     QString::fromStdString(DltHistogramColumnTip(histogram, backFrequency, c)));
            QVERIFY(page->TipAt(QPoint(x, chart.bottom - 1)).startsWith(QStringLiteral("后区频率 %1：").arg(c + 1)));
        }
        // Back to 双色球: its radios and its figures.
        View()->SwitchGame(Ssq);
        QVERIFY(!items->isVisible());
        QVERIFY(page->findChild<QRadioButton*>(QStringLiteral("itemRadio0"))->isVisible());
        QVERIFY(page->TipAt(QPoint(chart.left + 2, chart.bottom - 1)).startsWith(QStringLiteral("奇数个数 0：")));
    }

    // 走势分析 for 大乐透: the drop-down of its conditions, and a dot per draw at
    // the tick of its value, the newest at the bottom.
    void theTrendPageShowsDltFigures() {
        StartBoth(40, 60);
        View()->SwitchGame(Dlt);
        View()->SetCurrentPage(kTrendPage);
        auto* page = View()->PageOfType<TrendPage>();
        QVERIFY(page->isVisible());
        auto* items = page->findChild<QComboBox*>(QStringLiteral("dltItemsCombo"));
        QVERIFY(items && items->isVisible());
        QCOMPARE(items->count(), DltTrendItemCount());
        for (auto* radio : page->findChildren<QRadioButton*>()) QVERIFY(!radio->isVisible());
        auto* group = page->findChild<QGroupBox*>(QStringLiteral("trendGroup"));
        QVERIFY(group->geometry().contains(items->geometry()));
        EveryItemFits(items);

        const int backSum = items->findText(QStringLiteral("后区和值"));
        QVERIFY(backSum >= 0);
        items->setCurrentIndex(backSum);
        QCOMPARE(page->SelectedDltItem(), backSum);
        QCOMPARE(page->FirstRow(), 30);
        const Trend trend = ComputeDltTrend(Shared().History(), backSum, 30);
        QCOMPARE(int(trend.points.size()), kTrendRows);
        const ChartRect chart = ChartRectOf(page->ChartArea());
        const QImage image = page->grab().toImage();
        for (const TrendPoint& point : trend.points) {
            const QPoint dot(TrendTickX(chart, trend.ticks, point.tick), TrendRowY(chart, point.row));
            QCOMPARE(image.pixel(dot) & 0xFFFFFF, QColor(128, 20, 0).rgb() & 0xFFFFFF);
            const std::string numbers = Shared().History().NumbersText(point.draw);
            QCOMPARE(page->TipAt(dot), QStringLiteral("%1期  %2  后区和值：%3")
                                           .arg(QString::fromStdString(Shared().History().IssueText(point.draw)),
                                                QString::fromStdString(numbers))
                                           .arg(point.value));
        }
        View()->SwitchGame(Ssq);
        QVERIFY(!items->isVisible());
        QVERIFY(page->findChild<QRadioButton*>(QStringLiteral("itemRadio0"))->isVisible());
        QVERIFY(!page->findChild<QRadioButton*>(QStringLiteral("itemRadio%1").arg(kFrequencyItem))->isVisible());
    }

    // The history page in both games: no control covers another, every text fits.
    void theHistoryPageFitsInBothGames() {
        StartBoth(40, 40);
        for (const GameDescription* game : kGames) {
            View()->SwitchGame(*game);
            test::NoControlCoversAnother(Page());
            EveryTextFits(Page());
            // The chart stays inside the page, right of the list.
            QVERIFY(Page()->rect().contains(Page()->Chart()->geometry()));
            QVERIFY(Page()->Chart()->geometry().left() > Page()->List()->geometry().right());
        }
    }

    // A session end keeps the 双色球 edits in "his.xml.unsaved" while 大乐透 is in play.
    void aSessionEndKeepsTheSsqEditsWhileDltIsInPlay() {
        StartBoth(5, 5);
        Shared().RemoveDraw(0);
        View()->SwitchGame(Dlt);
        Shared().AppendDraw("10006", "01 02 03 04 05|06 07");
        QVERIFY(Shared().KeepUnsavedHistory(ToFsPath(data_->path())).ok);
        const QByteArray original = test::HistoryText(5);
        QCOMPARE(test::ReadFile(DataFile("his.xml.unsaved")), original.mid(original.indexOf('\n') + 1));
        QCOMPARE(Shared().History().Count(), 6);
    }

    // Closing with edits of the game not in play asks about them too, with
    // that game in play so 是 saves its file.
    void closingAsksAboutEditsOfEitherGame() {
        StartBoth(5, 5);
        View()->SwitchGame(Dlt);
        Shared().AppendDraw("10006", "01 02 03 04 05|06 07");
        View()->SwitchGame(Ssq);
        const QByteArray dltBefore = test::ReadFile(DataFile("dlt.xml"));
        // 取消 keeps the window open, on 大乐透 now.
        QVERIFY(test::WithModal<QMessageBox>([&] { frame_->close(); },
                                             [](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); }));
        QVERIFY(frame_->isVisible());
        QCOMPARE(&Shared().Game(), &Dlt);
        QVERIFY(test::WithModal<QMessageBox>([&] { frame_->close(); },
                                             [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); }));
        QVERIFY(!frame_->isVisible());
        QVERIFY(test::ReadFile(DataFile("dlt.xml")).endsWith("10006:01 02 03 04 05|06 07\r\n"));
        // The question put 大乐透 in play; the game the player left on is still the one kept.
        QVERIFY(test::ReadFile(DataFile("sysData")).contains("Game=ssq"));
        QVERIFY(test::ReadFile(DataFile("dlt.xml")) != dltBefore);
    }
};

QTEST_MAIN(GameSwitchTest)
#include "test_game_switch.moc"
