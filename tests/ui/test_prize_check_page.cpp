// The prize check page through its controls: the issue list, the prize table
// cases, the total beyond 32 bits, checking by issue text, the refusals.

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>

#include "modal_answerer.h"
#include "page_test.h"
#include "result_list_checks.h"
#include "ui/controls/sort_list_model.h"
#include "ui/controls/sortable_table_view.h"
#include "ui/controls/ticket_edit.h"
#include "ui/controls/ticket_input_area.h"
#include "ui/history/history_page.h"
#include "ui/shell/main_window.h"
#include "ui/shell/page_stack.h"
#include "ui/tickets/prize_check_page.h"

using namespace mirelk;

class PrizeCheckPageTest : public test::PageTest {
    Q_OBJECT

    PrizeCheckPage* page_ = nullptr;

    void SetInput(const QString& text) { page_->InputArea()->Edit()->setPlainText(text); }
    QString Cell(int row, int column) const { return page_->List()->ListModel()->CellAt(row, column); }
    int Rows() const { return page_->List()->ListModel()->rowCount(); }
    QStringList Issues() const {
        QStringList issues;
        for (int i = 0; i < page_->IssueList()->count(); ++i) issues << page_->IssueList()->itemText(i);
        return issues;
    }

private slots:
    void initTestCase() { IsolateProfile(); }
    void init() {
        NewDataFolder("2024001:02 05 09 14 22 30|11\r\n2024002:01 07 12 23 29 33|05\r\n");
        page_ = Start<PrizeCheckPage>(false);
        QVERIFY(page_);
    }
    void cleanup() { Stop(); }

    void layoutAndTexts() {
        const QRect page(0, 0, 795, 540);
        QStringList texts;
        for (QLabel* label : page_->findChildren<QLabel*>()) {
            texts << label->text();
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
            QVERIFY2(page.contains(QRect(label->mapTo(page_, QPoint(0, 0)), label->size())), qPrintable(label->text()));
        }
        for (const char* text :
             {"只支持大量单式的中将核对(复式、胆拖人工核对即可)", "；每行7数字，用分隔符隔开",
              "；可用分隔符(空格 , | + -)", "；支持拷贝,输入用“ALT+回车”换行",
              "(若无法找到本期开奖数据，请先在历史开奖页面加入本期开奖结果)", "开奖号码：", "单式输入区："})
            QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
        for (QPushButton* button : page_->findChildren<QPushButton*>()) {
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width(),
                     qPrintable(button->text()));
            QVERIFY2(page.contains(button->geometry()), qPrintable(button->text()));
        }
        QVERIFY(page.contains(Child("prizeList")->geometry()));
        // All nine columns show without scrolling sideways.
        int columnsWidth = 0;
        for (int column = 0; column < 9; ++column) columnsWidth += page_->List()->columnWidth(column);
        QVERIFY(columnsWidth + page_->List()->verticalScrollBar()->sizeHint().width() +
                    2 * page_->List()->frameWidth() <=
                page_->List()->width());
        QVERIFY(page.contains(Child("prizeInput")->geometry()));

        // Titles, widths, alignment of the nine columns.
        const QStringList titles = {"序号",   "单式",   "奖金(元)", "一等奖", "二等奖",
                                    "三等奖", "四等奖", "五等奖",   "六等奖"};
        const int widths[] = {40, 125, 60, 50, 50, 50, 50, 50, 50};
        QAbstractItemModel* model = page_->List()->model();
        QCOMPARE(model->columnCount(), 9);
        for (int column = 0; column < 9; ++column) {
            QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), titles[column]);
            QVERIFY(page_->List()->columnWidth(column) >= widths[column]);
            QVERIFY(page_->List()->fontMetrics().horizontalAdvance(QStringLiteral("5000000")) + 6 <=
                    page_->List()->columnWidth(2));
            const auto alignment =
                model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>();
            QCOMPARE(alignment & Qt::AlignHorizontal_Mask, column < 2 ? Qt::AlignLeft : Qt::AlignHCenter);
        }
    }

    void issueListNewestFirstAndRefreshedOnlyWhenAsked() {
        QCOMPARE(Issues(), QStringList({"2024002", "2024001"}));
        QCOMPARE(page_->IssueList()->currentIndex(), 0);

        // Adding a draw by hand refreshes nothing; "读取开奖" does.
        Shared().AppendDraw("2024003", "03 08 15 22 27 31|09");
        QCOMPARE(Issues(), QStringList({"2024002", "2024001"}));
        page_->IssueList()->setCurrentIndex(1);
        Click("readDrawsButton");
        QCOMPARE(Issues(), QStringList({"2024003", "2024002", "2024001"}));
        QCOMPARE(page_->IssueList()->currentIndex(), 0);
        // Nor does deleting one, twice over (the list no longer reads the history).
        Shared().RemoveDraw(2);
        Shared().RemoveDraw(0);
        QCOMPARE(Issues(), QStringList({"2024003", "2024002", "2024001"}));
        Click("readDrawsButton");
        QCOMPARE(Issues(), QStringList({"2024002"}));

        // "载入" on the history page refills the list.
        test::WriteFile(data_->filePath(QStringLiteral("his.xml")), "2025001:01 02 03 04 05 06|07\r\n");
        auto* load = frame_->View()->PageOfType<HistoryPage>()->findChild<QPushButton*>(QStringLiteral("loadButton"));
        QVERIFY(load);
        {
            test::MessageBoxAnswerer discard(QMessageBox::Yes);  // the added draw is not saved
            load->click();
        }
        QCOMPARE(Issues(), QStringList({"2025001"}));
    }

    // The chooser's list places its rows by arithmetic: each row shows where it
    // is hit, the keys move through all the draws, Return picks the row.
    void theDrawChooserListShowsAndPicksItsRows() {
        Stop();
        NewDataFolder(test::HistoryText(300));
        page_ = Start<PrizeCheckPage>();
        QComboBox* box = page_->IssueList();
        QCOMPARE(box->count(), 300);
        box->showPopup();
        QAbstractItemView* view = box->view();
        QTRY_VERIFY(view->isVisible());
        QAbstractItemModel* model = view->model();
        const int height = view->visualRect(model->index(0, 0)).height();
        QVERIFY(height > 0);
        const int shown = view->viewport()->height() / height;
        QVERIFY(shown > 1 && shown < 300);
        for (int row : {0, 1, shown - 1}) {
            const QRect rect = view->visualRect(model->index(row, 0));
            QCOMPARE(rect.top(), row * height);
            QCOMPARE(rect.height(), height);
            QCOMPARE(view->indexAt(rect.center()).row(), row);
        }
        QVERIFY(!view->indexAt(QPoint(5, -1)).isValid());

        // End reaches the oldest draw and scrolls it into view; Home comes back.
        view->setFocus();
        QTest::keyClick(view, Qt::Key_End);
        QCOMPARE(view->currentIndex().row(), 299);
        const QRect last = view->visualRect(model->index(299, 0));
        QVERIFY(last.top() >= 0 && last.bottom() < view->viewport()->height());
        QCOMPARE(view->indexAt(last.center()).row(), 299);
        QTest::keyClick(view, Qt::Key_Home);
        QCOMPARE(view->currentIndex().row(), 0);
        QCOMPARE(view->visualRect(model->index(0, 0)).top(), 0);
        QTest::keyClick(view, Qt::Key_PageDown);
        QCOMPARE(view->currentIndex().row(), shown);
        QTest::keyClick(view, Qt::Key_Up);
        QTest::keyClick(view, Qt::Key_Up);
        QCOMPARE(view->currentIndex().row(), shown - 2);
        const QString picked = model->index(shown - 2, 0).data().toString();
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(box->currentIndex(), shown - 2);
        QCOMPARE(box->currentText(), picked);
        QCOMPARE(picked, QString::number(2010001 + 299 - (shown - 2)));
    }

    // The prize table through the page: amounts, marks, invalid lines, the total.
    void checksEveryLine() {
        SetInput(
            QStringLiteral("01 07 12 23 29 33+05\n"  // 一等奖
                           "\n"
                           "01,07,12,23,29,33,06\n"   // 二等奖
                           "33 29 23 12 07 02|05\n"   // 5 + blue, any order: 三等奖
                           "01 07 12 23 02 03|05\n"   // 4 + blue: 四等奖
                           "01 07 12 23 29 02|01\n"   // 5: 四等奖
                           "01 07 12 04 05 06+05\n"   // 3 + blue: 五等奖
                           "01 07 12 23 05 06+01\n"   // 4: 五等奖
                           "01 07 12 04 05 06+01\n"   // 3: nothing
                           "02 03 04 05 06 08+05\n"   // 0 + blue: 六等奖
                           "01 07 12 23 29\n"         // six numbers only
                           "34 07 12 23 29 33+05\n"   // red 34
                           "01 07 12 23 29 33+17"));  // blue 17
        Click("checkButton");
        struct Expected {
            const char* amount;
            int levelColumn;  // 0: no mark
        };
        const Expected expected[] = {{"5000000", 3}, {"200000", 4},   {"3000", 5},     {"200", 6},
                                     {"200", 6},     {"10", 7},       {"10", 7},       {"0", 0},
                                     {"5", 8},       {"输入错误", 0}, {"输入错误", 0}, {"输入错误", 0}};
        QCOMPARE(Rows(), 12);
        for (int row = 0; row < Rows(); ++row) {
            QCOMPARE(Cell(row, 0), QString::number(row + 1));
            QCOMPARE(Cell(row, 2), QString::fromUtf8(expected[row].amount));
            for (int column = 3; column < 9; ++column)
                QCOMPARE(Cell(row, column), column == expected[row].levelColumn ? QStringLiteral("√") : QString());
        }
        QCOMPARE(Cell(1, 1), QStringLiteral("01,07,12,23,29,33,06"));
        QCOMPARE(Status(), QStringLiteral("预计奖金为：5203425元。"));
        // Beside the total, above the list: the tickets of each prize class, shown whole.
        const QLabel* counts = page_->LevelCounts();
        const QString countsText = QStringLiteral(
            "注数：一等奖 1，二等奖 1，三等奖 1，四等奖 2，五等奖 2，六等奖 1，未中奖 1（输入错误 3 行）");
        QCOMPARE(counts->text(), countsText);
        QCOMPARE(counts->accessibleName(), countsText);
        QVERIFY(counts->isVisibleTo(page_));
        QVERIFY(counts->fontMetrics().horizontalAdvance(counts->text()) <= counts->contentsRect().width());
        QVERIFY(counts->geometry().bottom() < page_->List()->geometry().top());

        // Sorted by amount, descending on the second click.
        QHeaderView* header = page_->List()->horizontalHeader();
        const QPoint at(header->sectionViewportPosition(2) + 10, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(Cell(0, 2), QStringLiteral("5000000"));
        QCOMPARE(Cell(1, 2), QStringLiteral("200000"));
    }

    void threeWinnersTotal() {
        SetInput(QStringLiteral("01 07 12 23 02 03|05\n01 07 12 04 05 06+05\n02 03 04 05 06 08+05\n"));
        Click("checkButton");
        QCOMPARE(Status(), QStringLiteral("预计奖金为：215元。"));
    }

    // The prize file beside the history prices the draw from what it paid, and
    // the status says the draw was priced so.
    void aDrawThePrizeFileKnowsIsPricedFromWhatItPaid() {
        test::WriteFile(DataFile("ssq-prizes.csv"),
                        "期号,销售额,奖池,奖级,追加,中奖注数,单注奖金\r\n2024002,,,1,0,2,7100000\r\n");
        SetInput(QStringLiteral("01 07 12 23 29 33+05\n02 03 04 05 06 08+05\n"));
        Click("checkButton");
        QCOMPARE(Cell(0, 2), QStringLiteral("7100000"));
        QCOMPARE(Status(), QStringLiteral("预计奖金为：7100005元。（按实际奖金计 1 期，按估计奖金计 0 期）"));
    }

    // A cancelled check leaves the list and the input as they were.
    void aCancelledCheckChangesNothing() {
        SetInput(QStringLiteral("01 07 12 23 02 03|05\n01 07 12 04 05 06+05\n02 03 04 05 06 08+05\n"));
        Click("checkButton");
        SetInput(QStringLiteral("01 07 12 23 29 33+05\n"));
        {
            test::JobCanceller canceller;
            Click("checkButton");
            QVERIFY(canceller.Cancelled());
        }
        QCOMPARE(Status(), QStringLiteral("已取消，输入区和列表未改变。"));
        QCOMPARE(Rows(), 3);
        QCOMPARE(page_->InputArea()->Edit()->toPlainText(), QStringLiteral("01 07 12 23 29 33+05\n"));
    }

    // 430 first prizes pass 2^31 yuan; the total is shown in full.
    void totalBeyond32Bits() {
        SetInput(QStringLiteral("01 07 12 23 29 33+05\n").repeated(430));
        Click("checkButton");
        QCOMPARE(Rows(), 430);
        QCOMPARE(Status(), QStringLiteral("预计奖金为：2150000000元。"));
        QCOMPARE(page_->LevelCounts()->text(),
                 QStringLiteral("注数：一等奖 430，二等奖 0，三等奖 0，四等奖 0，五等奖 0，六等奖 0，未中奖 0"));
    }

    // The chosen issue, not its position, names the draw.
    void checksTheDrawOfTheChosenIssue() {
        Shared().AppendDraw("2024003", "03 08 15 22 27 31|09");  // the list still starts with 2024002
        QCOMPARE(page_->IssueList()->currentText(), QStringLiteral("2024002"));
        SetInput(QStringLiteral("01 07 12 23 29 33+05\n03 08 15 22 27 31+09"));
        Click("checkButton");
        QCOMPARE(Cell(0, 2), QStringLiteral("5000000"));
        QCOMPARE(Cell(1, 2), QStringLiteral("0"));

        // The chosen draw deleted since: refused, the list kept.
        Shared().RemoveDraw(1);
        SetInput(QStringLiteral("03 08 15 22 27 31+09"));
        Click("checkButton");
        QCOMPARE(Status(), QStringLiteral("所选期号不在历史开奖数据中，请点击“读取开奖”。"));
        QCOMPARE(Rows(), 2);
        QCOMPARE(Cell(0, 2), QStringLiteral("5000000"));
    }

    // Two draws of one issue: the entry chosen names its own draw while the
    // history is unchanged; after a change the repeated issue is refused.
    void aRepeatedIssueChecksTheDrawItStandsFor() {
        Shared().AppendDraw("2024002", "03 08 15 22 27 31|09");  // a second 2024002
        Click("readDrawsButton");
        QCOMPARE(Issues(), QStringList({"2024002", "2024002", "2024001"}));
        SetInput(QStringLiteral("01 07 12 23 29 33+05\n03 08 15 22 27 31+09"));
        page_->IssueList()->setCurrentIndex(1);  // the older 2024002
        Click("checkButton");
        QCOMPARE(Cell(0, 2), QStringLiteral("5000000"));
        QCOMPARE(Cell(1, 2), QStringLiteral("0"));
        page_->IssueList()->setCurrentIndex(0);  // the newer one
        Click("checkButton");
        QCOMPARE(Cell(0, 2), QStringLiteral("0"));
        QCOMPARE(Cell(1, 2), QStringLiteral("5000000"));

        Shared().AppendDraw("2024003", "02 05 09 14 22 30|11");
        Click("checkButton");
        QCOMPARE(Status(), QStringLiteral("所选期号不在历史开奖数据中，请点击“读取开奖”。"));
    }

    void emptyHistoryIsRefused() {
        SetInput(QStringLiteral("01 07 12 23 29 33+05"));
        Click("checkButton");
        QCOMPARE(Rows(), 1);
        while (Shared().History().Count() > 0) Shared().RemoveDraw(0);
        SetInput(QStringLiteral("01 07 12 23 29 33+05\n01 07 12 23 29 33+05"));
        Click("checkButton");
        QCOMPARE(Status(), QStringLiteral("没有历史开奖数据，无法核对中将。"));
        QCOMPARE(Rows(), 1);
        // The counts stay those of the list shown.
        QCOMPARE(page_->LevelCounts()->text(),
                 QStringLiteral("注数：一等奖 1，二等奖 0，三等奖 0，四等奖 0，五等奖 0，六等奖 0，未中奖 0"));

        // Refilled from the empty history, then a draw added by hand: nothing is
        // chosen, so the user is sent to "读取开奖".
        Click("readDrawsButton");
        QCOMPARE(page_->IssueList()->count(), 0);
        Shared().AppendDraw("2024009", "01 07 12 23 29 33|05");
        Click("checkButton");
        QCOMPARE(Status(), QStringLiteral("所选期号不在历史开奖数据中，请点击“读取开奖”。"));
        Click("readDrawsButton");
        Click("checkButton");
        QCOMPARE(Status(), QStringLiteral("预计奖金为：10000000元。"));
    }

    // The scenario of a user who fixes refused lines while the list is shown.
    void aDoubleClickFindsTheRowsLineAfterEdits() {
        test::DoubleClickFollowsTheEdits(
            page_->InputArea(), page_->List(), [&] { Click("checkButton"); }, [&] { return Status(); });
    }

    void theListGoesToACsvFile() {
        test::ExportsTheListAsCsv(
            page_->List(), data_->path() + QStringLiteral("/导出的投注结果"), QStringLiteral("中奖核对.csv"),
            [&] { Click("exportCsvButton"); },
            [&] {
                SetInput(QStringLiteral("01 07 12 23 29 33+05\n02 03 04 05 06 08+05\nsay \"hi\", 7\n"));
                Click("checkButton");
            },
            [&](const QString& file) { return page_->ExportCsv(file); }, [&] { return Status(); });
    }

    void noControlCoversAnother() { test::NoControlCoversAnother(page_); }

    void theOldRowsStayWhileANewListIsMade() {
        test::OldRowsStayWhileANewListIsMade(page_->InputArea(), page_->List(), [&] { Click("checkButton"); });
    }

    // The draw chooser over as many draws as the bundled history holds: its list
    // has a scroll bar, and Home and End go to the newest and the oldest draw.
    void theDrawChooserScrollsAndGoesHomeAndEnd() {
        Stop();
        NewDataFolder(test::HistoryText(3530));
        page_ = Start<PrizeCheckPage>();
        QComboBox* box = page_->IssueList();
        QCOMPARE(box->count(), 3530);
        box->showPopup();
        QAbstractItemView* view = box->view();
        QTRY_VERIFY(view->isVisible());
        QVERIFY(view->verticalScrollBar()->isVisible());
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        // The entries keep the room their text needs beside the bar, not under it.
        const QRect entry = view->visualRect(box->model()->index(0, 0));
        const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        QVERIFY(entry.width() >= view->fontMetrics().horizontalAdvance(QStringLiteral("2013530")) + 2 * margin);
        QCOMPARE(entry.right(), view->viewport()->rect().right());

        const auto shown = [view] { return view->viewport()->rect().contains(view->visualRect(view->currentIndex())); };
        QTest::keyClick(view, Qt::Key_End);
        QCOMPARE(view->currentIndex().row(), 3529);
        QVERIFY(shown());
        QTest::keyClick(view, Qt::Key_Home);
        QCOMPARE(view->currentIndex().row(), 0);
        QVERIFY(shown());
        QTest::keyClick(view, Qt::Key_End);
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(box->currentText(), QStringLiteral("2010001"));
    }

    void importCountsLines() {
        const QString file = data_->filePath(QStringLiteral("tickets.txt"));
        test::WriteFile(file, "01 07 12 23 29 33+05\n\n02 03 04 05 06 08+05\n");
        QVERIFY(page_->InputArea()->ImportFile(file));
        QCOMPARE(Status(), QStringLiteral("共导入2个单式投注"));
        QCOMPARE(page_->InputArea()->StoredLineCount(), 2);
        Click("checkButton");
        QCOMPARE(Status(), QStringLiteral("预计奖金为：5000005元。"));
    }
};

QTEST_MAIN(PrizeCheckPageTest)
#include "test_prize_check_page.moc"
