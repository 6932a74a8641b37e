// The scoring page through its controls: scoring, the sortable list, export and
// clipboard by threshold, random tickets, picking, filtering, import, line count.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "core/condition_filter.h"
#include "core/text.h"
#include "modal_answerer.h"
#include "page_test.h"
#include "result_list_checks.h"
#include "scoring/input_lines.h"
#include "ui/controls/sort_list_model.h"
#include "ui/controls/sortable_table_view.h"
#include "ui/controls/ticket_edit.h"
#include "ui/controls/ticket_input_area.h"
#include "ui/screening/screening_page.h"
#include "ui/shell/main_window.h"
#include "ui/shell/page_stack.h"
#include "ui/tickets/scoring_page.h"

using namespace mirelk;

namespace {

// Splits on runs of CR and LF together, so LF text, CR LF text and text with blank lines between
// give the same list: "a\r\n\r\nb" yields "a" and "b". Empty text yields an empty list.
// Comparisons made through it therefore can't see blank lines.
QStringList Lines(const QString& text) {
    return text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
}

}  // namespace

// Takes the place of the desktop's file manager: notes the folders it was asked to open.
class FolderOpener : public QObject {
    Q_OBJECT
public:
    // Kept in the order of the calls and compared as a whole list, so a folder opened twice would
    // show as a failure.
    QList<QUrl> opened;
public slots:
    // QDesktopServices finds this slot by its name, given as the string "Open". Renaming it or
    // changing its QUrl parameter still compiles and breaks at run time.
    void Open(const QUrl& url) { opened << url; }
};

// Drives a live scoring page as a user would: text goes into the input area, buttons are pressed
// by object name, and results are read back from the list, the status text, the clipboard and the
// files under data_. QtTest runs init before and cleanup after each test function, so page_ is set
// anew for each. The filter tests also reach the screening page through frame_, because its
// conditions decide what the scoring page keeps.
class ScoringPageTest : public test::PageTest {
    Q_OBJECT

    ScoringPage* page_ = nullptr;

    void SetInput(const QString& text) { page_->InputArea()->Edit()->setPlainText(text); }
    QString Input() const { return page_->InputArea()->Edit()->toPlainText(); }
    // `row` is a position in the list's present order: after a sort the same number leads to
    // another ticket. Tests that follow one ticket remember its text from column 1 instead.
    QString Cell(int row, int column) const { return page_->List()->ListModel()->CellAt(row, column); }
    int Rows() const { return page_->List()->ListModel()->rowCount(); }
    // Sends a real mouse click to the header's viewport, the widget that receives a header's mouse
    // events. It aims at the middle of the section, away from the edges where a press would start
    // a resize: a section at 190 that is 60 wide is clicked at x = 220. The column must be
    // scrolled into view.
    void ClickHeader(int column) {
        QHeaderView* header = page_->List()->horizontalHeader();
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    // Reads the newest export: QDir::Time sorts the latest file first. The split is on CR LF
    // alone, so a file written with bare LF would come back as one long line and fail the
    // comparison. No file gives an empty list.
    QStringList ExportedFileLines() {
        const QDir folder(data_->path() + QStringLiteral("/导出的投注结果"));
        const QStringList files = folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Time);
        if (files.isEmpty()) return {};
        const QByteArray bytes = test::ReadFile(folder.filePath(files.first()));
        return QString::fromUtf8(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    // Scores `count` random tickets, so totals vary.
    void ScoreRandomTickets(int count) {
        // `count` may be at most 1000, since the page refuses more. Old input is replaced, which
        // is why the row count equals `count` afterwards.
        Child<QLineEdit>("randomN")->setText(QString::number(count));
        Click("randomButton");
        Click("scoreButton");
        // A failed check here returns from this helper alone. The calling test runs on, though it
        // is already marked as failed.
        QCOMPARE(Rows(), count);
    }

private slots:
    void initTestCase() { IsolateProfile(); }
    // Runs before each test function and again before each data row, so no test may count on
    // controls or a sort order that another one left behind.
    void init() {
        NewDataFolder(test::HistoryText(1500));
        page_ = Start<ScoringPage>(false);
        // A failure in init makes QtTest skip the test function, so the tests use page_ without
        // checking it.
        QVERIFY(page_);
    }
    // Also runs when a test returned early at a failed check, so tests need no clean-up of the
    // page themselves.
    void cleanup() { Stop(); }

    void fieldsAtStart() {
        QCOMPARE(Child<QLineEdit>("pickN")->text(), QStringLiteral("0"));
        QCOMPARE(Child<QLineEdit>("randomN")->text(), QStringLiteral("10"));
        auto* threshold = Child<QComboBox>("threshold");
        // The entries run from 0 to 99, so an entry's index equals its value. Other tests rely on
        // this when they set a threshold with setCurrentIndex.
        QCOMPARE(threshold->count(), 100);
        QCOMPARE(threshold->itemText(0), QStringLiteral("0"));
        QCOMPARE(threshold->itemText(99), QStringLiteral("99"));
        QCOMPARE(threshold->currentText(), QStringLiteral("50"));
        // Digits only.
        QTest::keyClicks(Child<QLineEdit>("randomN"), QStringLiteral("a-5"));
        // The field held "10"; the letter and the minus are refused and the 5 is appended, giving
        // "105".
        QCOMPARE(Child<QLineEdit>("randomN")->text(), QStringLiteral("105"));
    }

    // Every fixed text is shown whole inside its control, and every control lies
    // inside the page.
    void textsFitTheirControls() {
        const QRect page(0, 0, 795, 540);
        for (QLabel* label : page_->findChildren<QLabel*>()) {
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
            // A label's geometry is relative to its direct parent, so mapTo converts its corner to
            // page coordinates, whatever the nesting.
            QVERIFY2(page.contains(QRect(label->mapTo(page_, QPoint(0, 0)), label->size())), qPrintable(label->text()));
            QCOMPARE(label->accessibleName(), label->text());
        }
        for (QPushButton* button : page_->findChildren<QPushButton*>()) {
            // A text 52 pixels wide thus needs a button of at least 60.
            const int margins = 8;  // the button's frame and a little room on each side
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + margins <= button->width(),
                     qPrintable(button->text()));
            QVERIFY2(page.contains(button->geometry()), qPrintable(button->text()));
            QCOMPARE(button->accessibleName(), button->text());
        }
        for (const char* name : {"scoringInput", "scoringList", "threshold", "pickN", "randomN"})
            QVERIFY2(page.contains(Child(name)->geometry()), name);
        QStringList titles;
        for (int column = 0; column < 23; ++column)
            titles << page_->List()->model()->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(titles.mid(0, 4), QStringList({"序号", "单式", "总得分值", "奇偶得分"}));
        QCOMPARE(titles.last(), QStringLiteral("三区分布"));
    }

    // The list's columns are at least their set widths, and wide enough for
    // this font to show their titles and cells unclipped.
    void cellsFitTheirColumns() {
        ScoreRandomTickets(300);
        // Random tickets can't be counted on to produce a wide sum, so a ticket of large numbers
        // is added whose sum needs three digits.
        SetInput(Input() + QStringLiteral("23 25 28 30 32 33+07\n"));  // sum 171
        Click("scoreButton");
        SortableTableView* list = page_->List();
        QCOMPARE(list->columnWidth(0) >= 40 && list->columnWidth(1) >= 150, true);
        const QFontMetrics metrics = list->fontMetrics();
        for (int column = 0; column < 23; ++column) {
            if (column >= 2) QVERIFY(list->columnWidth(column) >= 60);
            const QString title = list->model()->headerData(column, Qt::Horizontal).toString();
            // Titles are measured with the header's own font, which can differ from the font of
            // the cells measured below.
            QVERIFY2(list->horizontalHeader()->fontMetrics().horizontalAdvance(title) < list->columnWidth(column),
                     qPrintable(title));
            // Each cell needs 6 pixels beyond its text: a text of 54 pixels asks for a column of
            // at least 60.
            for (int row = 0; row < Rows(); ++row)
                QVERIFY2(metrics.horizontalAdvance(Cell(row, column)) + 6 <= list->columnWidth(column),
                         qPrintable(Cell(row, column)));
        }
    }

    // Both N fields show their largest values whole, cursor at the end: the
    // same pixels as a far wider field, so nothing scrolled out of sight.
    void theNFieldsShowTheirLargestValues_data() {
        // Each data row names one N field with its label and its button, so the same checks run on
        // both groups.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("button");
        QTest::newRow("pick N") << "pickN"
                                << "pickNLabel"
                                << "pickButton";
        QTest::newRow("random N") << "randomN"
                                  << "randomNLabel"
                                  << "randomButton";
    }
    void theNFieldsShowTheirLargestValues() {
        QFETCH(QString, field);
        QFETCH(QString, label);
        QFETCH(QString, button);
        auto* edit = Child<QLineEdit>(field);
        const QRect page(0, 0, 795, 540);
        QVERIFY(page.contains(edit->geometry()));
        // Room for nine digits must not be won by covering the neighbours.
        QVERIFY(!edit->geometry().intersects(Child<QLabel>(label)->geometry()));
        QVERIFY(!Child<QLabel>(label)->geometry().intersects(Child<QPushButton>(button)->geometry()));
        for (const QString& value :
             {QStringLiteral("1000000"), QStringLiteral("4800000"), QStringLiteral("999999999")}) {
            edit->setText(value);
            // The cursor goes to the end without selecting anything. A line edit scrolls to keep
            // its cursor in sight, so in a field that is too narrow the first digits would slide
            // out and the pixels would differ.
            edit->end(false);
            const QRect fitted = edit->geometry();
            const QImage shown = edit->grab().toImage();
            // Moves the left edge 200 pixels to the left and holds the right one, so the field
            // becomes 200 pixels wider.
            edit->setGeometry(fitted.adjusted(-200, 0, 0, 0));
            edit->end(false);
            // Both pictures are cut from their own left edge to the fitted width less 3. The last
            // pixels are left out because the narrow field has its right frame there, while the
            // wide one still shows its inside. A field 70 wide is compared over 67 columns.
            const QImage wide = edit->grab().toImage().copy(QRect(0, 0, fitted.width() - 3, fitted.height()));
            // Must come before the next value: otherwise the next turn would take the widened
            // field as the fitted one.
            edit->setGeometry(fitted);
            QCOMPARE(shown.copy(QRect(0, 0, fitted.width() - 3, fitted.height())), wide);
        }
    }

    void typedLinesAreCountedAndHalvedIntoPickN() {
        TicketEdit* edit = page_->InputArea()->Edit();
        QTest::keyClicks(edit, QStringLiteral("01 02 03 04 05 06+07"));
        QCOMPARE(Status(), QStringLiteral("共输入1个单式投注"));
        // Half of the line count, rounded down: 1 line gives 0, and the second line below gives 1.
        QCOMPARE(Child<QLineEdit>("pickN")->text(), QStringLiteral("0"));
        // Alt+Return breaks the line in this edit, so what is typed next counts as a second line.
        // "1 2" is no full ticket, yet it counts: the counter looks at lines, not at their
        // validity.
        QTest::keyClick(edit, Qt::Key_Return, Qt::AltModifier);
        QTest::keyClicks(edit, QStringLiteral("1 2"));
        QCOMPARE(Status(), QStringLiteral("共输入2个单式投注"));
        QCOMPARE(Child<QLineEdit>("pickN")->text(), QStringLiteral("1"));
    }

    // An empty line gives no row; a bad line gives "输入错误" and no sub-scores.
    void scoresEveryLine() {
        SetInput(QStringLiteral("01 02 03 04 05 06+07\r\n\r\n1 2 3 4 5 6"));
        Click("scoreButton");
        QCOMPARE(Rows(), 2);
        QCOMPARE(Cell(0, 0), QStringLiteral("1"));
        QCOMPARE(Cell(0, 1), QStringLiteral("01 02 03 04 05 06+07"));
        // Exactly two decimals and no sign, as in "12.34".
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d\\d$")).match(Cell(0, 2)).hasMatch());
        // 01, 03 and 05 are the odd ones. 07 after the plus is odd too, so a 4 here would mean it
        // had been counted in.
        QCOMPARE(Cell(0, 3).right(3), QStringLiteral("(3)"));     // three odd numbers
        // One digit for each zone: six numbers in the first, none in the other two.
        QCOMPARE(Cell(0, 22).right(5), QStringLiteral("(600)"));  // all in zone 1
        // Row numbers count the rows made, not the input lines: the bad line is third in the input
        // but is numbered 2.
        QCOMPARE(Cell(1, 0), QStringLiteral("2"));
        QCOMPARE(Cell(1, 2), QStringLiteral("输入错误"));
        for (int column = 3; column < 23; ++column) QCOMPARE(Cell(1, column), QString());

        // Scoring the same input again must replace the rows, not add to them, and must give the
        // same total.
        const QString total = Cell(0, 2);
        Click("scoreButton");
        QCOMPARE(Rows(), 2);
        QCOMPARE(Cell(0, 2), total);
    }

    // First click ascending ("输入错误" first, as 0), second descending, another
    // column ascending by text; the selection stays on its row.
    void headerClicksSort() {
        ScoreRandomTickets(60);
        // Put first so that the bad line starts at row 0 and has to move away in the descending
        // sort.
        SetInput(QStringLiteral("bad line\n") + Input());
        Click("scoreButton");
        QCOMPARE(Rows(), 61);
        // Selected before the first sort and checked after three of them, so the selection has to
        // survive each reordering.
        page_->List()->selectRow(5);
        const QString selectedLine = Cell(5, 1);
        // "输入错误" reads as 0 (toDouble gives 0 too).
        auto badRow = [this] {
            for (int row = 0; row < Rows(); ++row)
                if (Cell(row, 2) == QStringLiteral("输入错误")) return row;
            return -1;
        };

        ClickHeader(2);
        // Neighbours may be equal, since two tickets can share a total.
        for (int row = 1; row < Rows(); ++row) QVERIFY(Cell(row - 1, 2).toDouble() <= Cell(row, 2).toDouble());
        QCOMPARE(Cell(badRow(), 2).toDouble(), 0.0);
        // With a positive total at the end, a list of nothing but zeros can't pass as sorted.
        QVERIFY(Cell(Rows() - 1, 2).toDouble() > 0.0);
        ClickHeader(2);
        for (int row = 1; row < Rows(); ++row) QVERIFY(Cell(row - 1, 2).toDouble() >= Cell(row, 2).toDouble());
        QVERIFY(badRow() > 0);
        QVERIFY(Cell(0, 2).toDouble() > 0.0);
        ClickHeader(1);
        // Compared in upper case, so the order by text ignores case. This matters for the bad
        // line, the one row with letters.
        for (int row = 1; row < Rows(); ++row) QVERIFY(Cell(row - 1, 1).toUpper() <= Cell(row, 1).toUpper());
        QCOMPARE(Cell(page_->List()->currentIndex().row(), 1), selectedLine);
        ClickHeader(0);
        // Sixty-one rows are enough to tell numeric order from text order: by text, "10" would
        // stand before "2".
        for (int row = 0; row < Rows(); ++row) QCOMPARE(Cell(row, 0), QString::number(row + 1));
    }

    // An assistive tool that has read many cells holds a persistent index for
    // each. A sort leaves none of them on another row's data (a reset makes them
    // all invalid) and puts the selection back on its ticket.
    void aSortWithManyOpenIndexesKeepsTheirRowsAndTheSelection() {
        ScoreRandomTickets(1000);  // the most the page makes at once
        SortListModel* model = page_->List()->ListModel();
        // Qt keeps persistent indexes up to date, or makes them invalid, when a model changes its
        // layout or resets. `seen` holds the text each one showed before the sort, at the same
        // position in its vector.
        std::vector<QPersistentModelIndex> open;
        std::vector<QString> seen;
        for (int row = 0; row < Rows(); ++row)
            for (int column = 1; column <= 10; ++column) {
                open.emplace_back(model->index(row, column));
                seen.push_back(Cell(row, column));
            }
        // 1000 rows with 10 columns each.
        QVERIFY(open.size() >= 10000);
        page_->List()->selectRow(567);
        const QString selectedLine = Cell(567, 1);

        ClickHeader(2);
        for (int row = 1; row < Rows(); ++row) QVERIFY(Cell(row - 1, 2).toDouble() <= Cell(row, 2).toDouble());
        // The first index decides which outcome the rest are held to: all invalid, or all valid
        // with their old text. A mixture fails either way.
        const bool invalidated = !open.front().isValid();
        for (size_t i = 0; i < open.size(); ++i) {
            if (invalidated) {
                QVERIFY(!open[i].isValid());
                continue;
            }
            QVERIFY(open[i].isValid());
            QCOMPARE(open[i].data().toString(), seen[i]);
        }
        // The selection and the current index are separate states in Qt, so both are checked.
        // Exactly one row may be selected, and it must hold the ticket chosen before the sort.
        const QModelIndexList selected = page_->List()->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(Cell(selected.front().row(), 1), selectedLine);
        QCOMPARE(Cell(page_->List()->currentIndex().row(), 1), selectedLine);
    }

    // Export and copy take the rows above the threshold in the list's order.
    void exportAndCopyAfterADescendingSort() {
        ScoreRandomTickets(200);
        // The first click sorts ascending, the second turns the order round.
        ClickHeader(2);
        ClickHeader(2);
        auto* threshold = Child<QComboBox>("threshold");
        threshold->setCurrentIndex(20);
        QStringList expected;
        // Built from the shown rows from top to bottom, so the comparison below covers the order
        // as well as the choice. The threshold is exclusive: a total of 20.00 stays out.
        for (int row = 0; row < Rows(); ++row)
            if (Cell(row, 2).toDouble() > 20.0) expected << Cell(row, 1);
        // Together with the next check this makes sure the threshold parts the list: some tickets
        // are above it and some are not.
        QVERIFY(!expected.isEmpty());
        QVERIFY(expected.size() < Rows());

        Click("exportButton");
        QVERIFY2(Status().startsWith(QStringLiteral("结果已导出文件:")), qPrintable(Status()));
        QCOMPARE(ExportedFileLines(), expected);

        Click("copyButton");
        QCOMPARE(Status(), QStringLiteral("结果已放入剪贴板"));
        // The last line ends in CR LF too: tickets A and B give "A\r\nB\r\n".
        QCOMPARE(QApplication::clipboard()->text(), expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    }

    // The user deleted the export folder while the window was open: the next
    // export makes it again.
    void exportMakesADeletedFolderAgain() {
        QVERIFY(QDir(data_->path() + QStringLiteral("/导出的投注结果")).removeRecursively());
        ScoreRandomTickets(5);
        Child<QComboBox>("threshold")->setCurrentIndex(0);
        int aboveZero = 0;  // a random ticket can score exactly 0, which the threshold 0 keeps out
        for (int row = 0; row < Rows(); ++row) aboveZero += Cell(row, 2).toDouble() > 0.0 ? 1 : 0;
        Click("exportButton");
        QVERIFY2(Status().startsWith(QStringLiteral("结果已导出文件:")), qPrintable(Status()));
        QCOMPARE(ExportedFileLines().size(), aboveZero);
    }

    // Every long command of the page can be cancelled, and a cancelled one
    // leaves the input, the list and the export folder as they were.
    void cancelledCommandsChangeNothing() {
        ScoreRandomTickets(20);
        Click("randomButton");  // new lines in the input; the list holds the old ones
        const QString input = Input();
        const QString firstLine = Cell(0, 1);
        QVERIFY(!input.startsWith(firstLine));
        const QDir exports(data_->path() + QStringLiteral("/导出的投注结果"));
        // The folder's listing before any command; a half-written file left by the cancelled
        // export would lengthen it.
        const QStringList exported = exports.entryList(QDir::Files);
        const QString file = data_->filePath(QStringLiteral("import.txt"));
        test::WriteFile(file, QByteArray("01 02 03 04 05 06+07\n"));
        // The lowest threshold, so that the export has tickets to write.
        Child<QComboBox>("threshold")->setCurrentIndex(0);
        // Set after the random tickets, because a new line count writes its half into this field,
        // here 10. Picking 3 of 20 is within the limit and too few to bring up the question.
        Child<QLineEdit>("pickN")->setText(QStringLiteral("3"));

        // Import calls ImportFile directly, as its button would open a file dialog first. The
        // QVERIFY inside that lambda leaves the lambda, not the test.
        const std::vector<std::pair<const char*, std::function<void()>>> commands = {
            {"score", [&] { Click("scoreButton"); }},
            {"import", [&] { QVERIFY(!page_->InputArea()->ImportFile(file)); }},
            {"pick", [&] { Click("pickButton"); }},
            {"filter", [&] { Click("filterButton"); }},
            {"export", [&] { Click("exportButton"); }},
        };
        for (const auto& [name, command] : commands) {
            // Made before the command and gone at the end of the turn, so each command meets its
            // own canceller.
            test::JobCanceller canceller;
            command();

            // Shows that the command really ran as a job that could be cancelled, rather than
            // finishing before anyone could stop it.
            QVERIFY2(canceller.Cancelled(), name);
            QVERIFY2(Status().startsWith(QStringLiteral("已取消")), qPrintable(Status()));
            // Compared with the state before the first command: as each one leaves everything as
            // it was, a single set-up serves them all.
            QCOMPARE(Input(), input);
            QCOMPARE(Rows(), 20);
            QCOMPARE(Cell(0, 1), firstLine);
            QCOMPARE(exports.entryList(QDir::Files), exported);
        }
    }

    // The export's path is cut in the status pane: the bar offers to open its
    // folder, until the next status text.
    void anExportOffersToOpenItsFolder() {
        // Searched from the window, because the status bar lies outside the page.
        auto* link = page_->window()->findChild<QLabel*>(QStringLiteral("openFolderLink"));
        QVERIFY(link);
        // isHidden tells the link's own state. isVisible would also be false when merely the
        // window has not been shown, and would prove nothing here.
        QVERIFY(link->isHidden());
        ScoreRandomTickets(3);
        Child<QComboBox>("threshold")->setCurrentIndex(0);
        Click("exportButton");
        QVERIFY2(Status().startsWith(QStringLiteral("结果已导出文件:")), qPrintable(Status()));
        QVERIFY(!link->isHidden());
        QCOMPARE(link->accessibleName(), QStringLiteral("打开文件夹"));
        // The link takes its room from the message pane: no pane covers another.
        page_->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(page_->window()));
        QStatusBar* bar = page_->window()->findChild<QStatusBar*>();
        // Waits for the status bar's layout, which may settle only after the window is exposed.
        QTRY_VERIFY(link->geometry().right() < bar->width());
        QList<QWidget*> panes;
        // Direct children only: their geometries share the bar's coordinates, and a widget nested
        // in a pane would count as covering it.
        for (QWidget* pane : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (pane->isVisible()) panes << pane;
        // The export's long text takes the room of the program's name pane too.
        QVERIFY(panes.size() >= 5);
        // Each pair is met in both orders; `a == b` skips a pane compared with itself.
        for (QWidget* a : panes)
            for (QWidget* b : panes)
                QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + QStringLiteral(" covers ") + b->objectName()));
        FolderOpener opener;
        // File URLs go to the opener for the length of one signal. The handler holds for the whole
        // program, so it is removed before the checks, where a failure could leave the test early.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "Open");
        emit link->linkActivated(QStringLiteral("folder"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(opener.opened, QList<QUrl>{QUrl::fromLocalFile(data_->path() + QStringLiteral("/导出的投注结果"))});
        // Copying sets a new status text, which takes the link away again.
        Click("copyButton");
        QVERIFY(link->isHidden());
    }

    void exportIntoAMissingFolderFails() {
        QVERIFY(QDir(data_->path() + QStringLiteral("/导出的投注结果")).removeRecursively());
        // With the folder merely gone, the export would make it again. A plain file under the same
        // name stops that. The temporary QFile closes at the end of the statement and leaves the
        // empty file behind.
        QVERIFY(
            QFile(data_->path() + QStringLiteral("/导出的投注结果")).open(QIODevice::WriteOnly));  // a file in its way
        ScoreRandomTickets(5);
        // Every line exported, whatever the random tickets scored.
        Child<QComboBox>("threshold")->setCurrentIndex(0);
        Click("exportButton");
        QVERIFY2(Status().startsWith(QStringLiteral("创建文件失败:路径中有一项不是目录：")), qPrintable(Status()));
    }

    // A refused line's row says why and where it stands; a double click selects it.
    void refusedRowsSayWhyAndLeadToTheirLine() {
        SetInput(
            QStringLiteral("01 02 03 04 05 06+07\n\n01 02 03 04 05 34+07\n01 01 02 03 04 05+06\n01 02 03+04\n１２ ０２ "
                           "０３ ０４ ０５ ０６＋０７"));
        Click("scoreButton");
        QCOMPARE(Rows(), 5);
        const auto tip = [&](int row) {
            return page_->List()->model()->index(row, 0).data(Qt::ToolTipRole).toString();
        };
        QVERIFY(tip(0).isEmpty());
        QCOMPARE(tip(1), QStringLiteral("红球号码超出1-33（输入区第 3 行，双击选中该行）"));
        QCOMPARE(tip(2), QStringLiteral("红球号码重复（输入区第 4 行，双击选中该行）"));
        QCOMPARE(tip(3), QStringLiteral("号码不足7个（输入区第 5 行，双击选中该行）"));
        QVERIFY2(tip(4).isEmpty(), qPrintable(tip(4)));  // full-width digits typed with an input method read as ASCII

        // The signal is sent for column 1 while the tips were read from column 0: the whole row
        // leads to its line. The selection covers the line without its line break.
        emit page_->List()->doubleClicked(page_->List()->model()->index(2, 1));
        QCOMPARE(page_->InputArea()->Edit()->SelectedText(), QStringLiteral("01 01 02 03 04 05+06"));
    }

    // The scenario of a user who fixes refused lines while the list is shown.
    void aDoubleClickFindsTheRowsLineAfterEdits() {
        test::DoubleClickFollowsTheEdits(
            page_->InputArea(), page_->List(), [&] { Click("scoreButton"); }, [&] { return Status(); });
    }

    void theListGoesToACsvFile() {
        test::ExportsTheListAsCsv(
            page_->List(), data_->path() + QStringLiteral("/导出的投注结果"), QStringLiteral("投注评分.csv"),
            [&] { Click("exportCsvButton"); },
            [&] {
                // The third line is no ticket but holds quotation marks and a comma, the
                // characters that a CSV field has to quote.
                SetInput(QStringLiteral("01 07 12 23 29 33+05\n02 03 04 05 06 08+05\nsay \"hi\", 7\n"));
                Click("scoreButton");
            },
            [&](const QString& file) { return page_->ExportCsv(file); }, [&] { return Status(); });
    }

    void noControlCoversAnother() { test::NoControlCoversAnother(page_); }

    void theOldRowsStayWhileANewListIsMade() {
        test::OldRowsStayWhileANewListIsMade(page_->InputArea(), page_->List(), [&] { Click("scoreButton"); });
    }

    void randomTickets() {
        // 1000 is the largest number accepted; 1001 below is the first one refused.
        Child<QLineEdit>("randomN")->setText(QStringLiteral("1000"));
        Click("randomButton");
        const QStringList lines = Lines(Input());
        QCOMPARE(lines.size(), 1000);
        const QRegularExpression form(QStringLiteral("^(\\d\\d )(\\d\\d )(\\d\\d )(\\d\\d )(\\d\\d )\\d\\d\\+\\d\\d$"));
        for (const QString& line : lines) {
            QVERIFY2(form.match(line).hasMatch(), qPrintable(line));
            // The pattern checks the shape alone and would match "99 99 99 99 99 99+99", so each
            // line must parse as a ticket as well.
            QVERIFY(ParseTicketLine(line.toStdString()).has_value());
        }
        QCOMPARE(Status(), QStringLiteral("共随机1000个单式投注"));
        QCOMPARE(Child<QLineEdit>("pickN")->text(), QStringLiteral("500"));
        QCOMPARE(page_->InputArea()->StoredLineCount(), 1000);

        Child<QLineEdit>("randomN")->setText(QStringLiteral("1001"));
        Click("randomButton");
        QCOMPARE(Status(), QStringLiteral("单式最多1000，大于1000还不如买复式。"));
        // The refused command leaves the earlier 1000 tickets in the input.
        QCOMPARE(Lines(Input()), lines);
    }

    void pickLimitsAndTexts() {
        QStringList ten;
        // These lines are no tickets: picking works on lines and does not ask whether they parse.
        for (int i = 1; i <= 10; ++i) ten << QStringLiteral("%1 line").arg(i);
        SetInput(ten.join(QStringLiteral("\n")));
        QCOMPARE(Child<QLineEdit>("pickN")->text(), QStringLiteral("5"));

        // One more than there are lines. It is refused and the input stays, while 10 of 10 is
        // still allowed.
        Child<QLineEdit>("pickN")->setText(QStringLiteral("11"));
        Click("pickButton");
        QCOMPARE(Status(), QStringLiteral("N输入过大，最大为10"));
        QCOMPARE(Lines(Input()), ten);

        Child<QLineEdit>("pickN")->setText(QStringLiteral("10"));
        Click("pickButton");
        QCOMPARE(Status(), QStringLiteral("已从输入中随机选出10个投注"));
        QStringList picked = Lines(Input());
        QCOMPARE(picked.size(), 10);
        // The order of the picked lines is free, so both lists are sorted first. Being equal then
        // means that each line was taken exactly once.
        std::sort(picked.begin(), picked.end());
        QStringList sortedTen = ten;
        std::sort(sortedTen.begin(), sortedTen.end());
        QCOMPARE(picked, sortedTen);
        // The new line count writes its half over the 10 that was typed.
        QCOMPARE(Child<QLineEdit>("pickN")->text(), QStringLiteral("5"));

        // Zero is a valid choice and empties the input.
        Child<QLineEdit>("pickN")->setText(QStringLiteral("0"));
        Click("pickButton");
        QCOMPARE(Status(), QStringLiteral("已从输入中随机选出0个投注"));
        QCOMPARE(Input(), QString());
        QCOMPARE(page_->InputArea()->StoredLineCount(), 0);
    }

    // Above 1000 lines at most half; above 500 the user is asked first.
    void pickFromManyLinesAsksFirst() {
        QStringList lines;
        for (int i = 0; i < 1500; ++i) lines << QString::number(i);
        SetInput(lines.join(QStringLiteral("\n")));
        auto* pickN = Child<QLineEdit>("pickN");
        QCOMPARE(pickN->text(), QStringLiteral("750"));

        // One above half of 1500. No dialog is answered here, so the limit must be checked before
        // the question is asked; otherwise the click would be left waiting in the box.
        pickN->setText(QStringLiteral("751"));
        Click("pickButton");
        QCOMPARE(Status(), QStringLiteral("数据量大于1000，N最大为750"));

        pickN->setText(QStringLiteral("750"));
        QString question;
        // 750 is within the limit but above 500, so the question comes. The answer No must leave
        // all 1500 lines.
        QVERIFY(test::WithModal([&] { Click("pickButton"); },
                                [&](QWidget* modal) {
                                    auto* box = qobject_cast<QMessageBox*>(modal);
                                    question = box->text();
                                    box->button(QMessageBox::No)->click();
                                }));
        QCOMPARE(question, QStringLiteral("产生的随机数较多，时间可能较长，是否继续？"));
        QCOMPARE(Lines(Input()).size(), 1500);

        QVERIFY(test::WithModal(
            [&] { Click("pickButton"); },
            [](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click(); }));
        QCOMPARE(Lines(Input()).size(), 750);
        QCOMPARE(Status(), QStringLiteral("已从输入中随机选出750个投注"));
        // Half of the 750 lines that are left, not of the 1500 before.
        QCOMPARE(pickN->text(), QStringLiteral("375"));
    }

    // The screening page's current conditions decide; invalid lines are dropped.
    void filterByTheScreeningConditions() {
        // Read from the state shared by the pages, so the expected lines follow the bounds in
        // force instead of repeating them here.
        const ConditionFilter filter = frame_->View()->Shared().CurrentConditionFilter();
        const QStringList candidates = {QStringLiteral("03 09 14 20 27 31+05"),
                                        QStringLiteral("01 02 03 04 05 06+07"),
                                        QStringLiteral("28 29 30 31 32 33|16"),
                                        QStringLiteral("05,11,16,22,25,32,09"),
                                        QStringLiteral("01 02 03"),
                                        QStringLiteral("04 10 17 21 26 33+17")};
        QStringList expected;
        for (const QString& line : candidates) {
            // A line that doesn't parse is dropped before any condition is asked. The valid ones
            // are written with a plus, a bar or commas, and each must come out exactly as it went
            // in.
            const auto ticket = ParseTicketLine(line.toStdString());
            if (ticket && PassesFilter(filter, ticket->reds)) expected << line;
        }
        SetInput(candidates.join(QStringLiteral("\r\n")));
        Click("filterButton");
        QCOMPARE(Lines(Input()), expected);
        QCOMPARE(Status(), QStringLiteral("过滤后共%1个投注").arg(expected.size()));
        QCOMPARE(Child<QLineEdit>("pickN")->text(), QString::number(expected.size() / 2));
        QVERIFY(expected.size() < 4);  // the default bounds cut some of the valid lines

        // No condition ticked on the screening page: every valid line stays.
        for (QCheckBox* check : frame_->View()->PageOfType<ScreeningPage>()->findChildren<QCheckBox*>())
            check->setChecked(false);
        SetInput(candidates.join(QStringLiteral("\r\n")));
        Click("filterButton");
        // With no condition left, only parsing can drop a line: "01 02 03" is too short, and the
        // last candidate has 17 after its plus.
        QCOMPARE(Lines(Input()), QStringList({candidates[0], candidates[1], candidates[2], candidates[3]}));
        QCOMPARE(Status(), QStringLiteral("过滤后共4个投注"));
    }

    // The tolerance chosen on the screening page applies here too: a line stays
    // when at most k of the enabled conditions fail.
    void filterToleratesTheChosenNumberOfFailures() {
        // Each candidate has to be a valid ticket, because the loop below reads ticket->reds
        // without testing the result first.
        const QStringList candidates = {QStringLiteral("03 09 14 20 27 31+05"), QStringLiteral("01 02 03 04 05 06+07"),
                                        QStringLiteral("28 29 30 31 32 33|16"), QStringLiteral("05,11,16,22,25,32,09"),
                                        QStringLiteral("01 02 03 04 05 33+01"), QStringLiteral("02 04 06 08 10 12+02"),
                                        QStringLiteral("01 11 21 31 32 33+03"), QStringLiteral("07 08 09 10 11 12+04")};
        auto* tolerance =
            frame_->View()->PageOfType<ScreeningPage>()->findChild<QComboBox*>(QStringLiteral("toleranceCombo"));
        QVERIFY(tolerance);
        std::vector<qsizetype> kept;
        // The combo's index is the tolerance itself, from 0 up to and including kMaxTolerance.
        for (int k = 0; k <= kMaxTolerance; ++k) {
            tolerance->setCurrentIndex(k);
            const ConditionFilter filter = frame_->View()->Shared().CurrentConditionFilter();
            QStringList expected;
            for (const QString& line : candidates) {
                const auto ticket = ParseTicketLine(line.toStdString());
                int failed = 0;
                for (int c = 0; c < kConditionCount; ++c) {
                    const ConditionFilter::Entry& entry = filter[KindAt(c)];
                    const int value = ComputeCondition(KindAt(c), ticket->reds);
                    // Adds 1 for an enabled condition whose value is out of bounds. Both bounds
                    // belong to the range: with 2 to 4, a value of 4 passes and 5 counts as a
                    // failure. A disabled condition adds nothing.
                    failed += entry.enabled && (value < entry.lower || value > entry.upper);
                }
                if (failed <= k) expected << line;
            }
            // The input is filled again in each turn, since the filter of the turn before has
            // removed lines from it.
            SetInput(candidates.join(QStringLiteral("\r\n")));
            Click("filterButton");
            QCOMPARE(Lines(Input()), expected);
            kept.push_back(expected.size());
        }
        // A larger tolerance never keeps fewer lines, and here it keeps more.
        QVERIFY(std::is_sorted(kept.begin(), kept.end()));
        // is_sorted also accepts equal counts throughout; this check demands a real gain between
        // no tolerance and the largest one.
        QVERIFY(kept.back() > kept.front());
    }

    void clearEmptiesTheInput() {
        SetInput(QStringLiteral("1\n2\n3\n4"));
        Click("clearButton");
        QCOMPARE(Input(), QString());
        // Four lines had put 2 here, so the 0 shows that clearing counts the lines again.
        QCOMPARE(Child<QLineEdit>("pickN")->text(), QStringLiteral("0"));
        QCOMPARE(page_->InputArea()->StoredLineCount(), 0);
    }

    // LF-only and CR LF files give the same lines; GB18030 text is decoded.
    void importFiles() {
        const QString lf = data_->filePath(QStringLiteral("lf.txt"));
        const QString crlf = data_->filePath(QStringLiteral("crlf.txt"));
        const QString gb = data_->filePath(QStringLiteral("gb.txt"));
        test::WriteFile(lf, "01 02 03 04 05 06+07\n\n08 09 10 11 12 13+14\n");
        test::WriteFile(crlf, "01 02 03 04 05 06+07\r\n\r\n08 09 10 11 12 13+14\r\n");
        test::WriteFile(gb, QByteArray("\xb5\xda\xd2\xbb\xd7\xa2\r\n01 02 03 04 05 06+07\r\n"));  // "第一注" in GB18030

        // The real dialog asks for an existing file of any name.
        QVERIFY(test::WithModal<QFileDialog>([&] { Click("importButton"); },
                                             [&](QFileDialog* dialog) {
                                                 QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
                                                 QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
                                                 QCOMPARE(dialog->nameFilters(),
                                                          QStringList{QStringLiteral("All Files (*)")});
                                                 test::AnswerFileDialog(dialog, lf);
                                             }));
        // The blank line between the two tickets isn't counted.
        QCOMPARE(Status(), QStringLiteral("共导入2个单式投注"));
        QCOMPARE(Child<QLineEdit>("pickN")->text(), QStringLiteral("1"));
        const QStringList fromLf = Lines(Input());

        // Called directly, without the dialog, which the first import has already covered.
        QVERIFY(page_->InputArea()->ImportFile(crlf));
        QCOMPARE(Lines(Input()), fromLf);
        QCOMPARE(fromLf.size(), 2);

        QVERIFY(page_->InputArea()->ImportFile(gb));
        // The first line is no ticket and is still imported: import keeps the text of a line
        // whether or not it parses.
        QCOMPARE(Lines(Input()), QStringList({QStringLiteral("第一注"), QStringLiteral("01 02 03 04 05 06+07")}));
        QCOMPARE(Status(), QStringLiteral("共导入2个单式投注"));

        const QString before = Input();
        // A file that can't be read returns false and leaves the input as the last good import
        // made it.
        QVERIFY(!page_->InputArea()->ImportFile(data_->filePath(QStringLiteral("missing.txt"))));
        QCOMPARE(Input(), before);
        QVERIFY(!Status().isEmpty());
        // A failed import must end with a message of its own, not stay on the text shown while
        // work is going on.
        QVERIFY(!Status().startsWith(QStringLiteral("正在")));

        // Cancelled: nothing changes.
        {
            test::FileChooserAnswerer cancel;
            Click("importButton");
            // The dialog came up exactly once, so the unchanged input below is the result of
            // cancelling and not of a button that did nothing.
            QCOMPARE(cancel.asked.size(), 1);
        }
        QCOMPARE(Input(), before);
    }
};

// Makes the application object and runs the private slots in the order of their declaration. The
// .moc file included after it is needed because both Q_OBJECT classes are defined in a .cpp file.
QTEST_MAIN(ScoringPageTest)
#include "test_scoring_page.moc"
