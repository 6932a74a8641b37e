// "导入…" and "导出…" on the history page: the file chooser, the preview of
// what an import would do, the merge as one unsaved edit, cancelling at every
// step, and the CSV export.

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "file_chooser_answer.h"
#include "modal_answerer.h"
#include "page_test.h"
#include "ui/history/draw_list_view.h"
#include "ui/history/history_page.h"
#include "ui/history/history_transfer.h"
#include "ui/history/import_preview_dialog.h"

using namespace mirelk;

namespace {
// The text is in the exact form that History().ToText() gives back, CRLF included, so tests can
// compare both the history in memory and the bytes of his.xml with it. The closing line break lets
// a test add a fourth draw by plain concatenation.
const QByteArray kHistory =
    "2003001:10 11 12 13 26 28|11\r\n"
    "2003002:04 09 19 20 21 26|12\r\n"
    "2003003:01 07 10 23 28 32|16\r\n";
// One row the same, one conflict (blue 15), one new, one with five reds.
const QByteArray kCsv =
    "期号,开奖日期,红1,红2,红3,红4,红5,红6,蓝\r\n"
    "2003002,2003-02-27,04,09,19,20,21,26,12\r\n"
    "2003003,2003-03-02,01,07,10,23,28,32,15\r\n"
    "2003004,2003-03-06,04,06,07,10,13,25,03\r\n"
    "2003005,2003-03-09,01,02,03,04,05,,06\r\n";

// While it lives, the first import preview that becomes the active modal window
// is handed to `act`, which closes it (else it is rejected).
class PreviewAnswerer {
public:
    // An import runs its preview in a nested event loop inside the call under test, so nothing
    // after that call could press a button. A timer keeps firing within that loop; the answerer
    // therefore has to exist before the call that opens the preview.
    explicit PreviewAnswerer(std::function<void(ImportPreviewDialog*)> act) : act_(std::move(act)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<ImportPreviewDialog*>(QApplication::activeModalWidget());
            if (seen || !dialog || !dialog->isVisible()) return;
            // Set before `act_` runs: if the action lets events through, the next tick returns
            // early instead of handling the same dialog twice.
            seen = true;
            act_(dialog);
            // A failed check returns early: the dialog must not stay open.
            if (dialog->isVisible()) dialog->reject();
        });
        timer_.start();
    }
    // Read after the import returns; still false means that no preview came up, which some tests
    // require.
    bool seen = false;

private:
    std::function<void(ImportPreviewDialog*)> act_;
    // Declared last, so it is destroyed first: its connection, which captures `this`, is gone
    // before `act_` is.
    QTimer timer_;
};

// Searches all descendants by type and object name. The result is null when nothing matches and
// most callers dereference it directly, so the names must be those the dialog sets.
template <typename T>
T* In(QWidget* dialog, const char* name) {
    return dialog->findChild<T*>(QString::fromLatin1(name));
}
}  // namespace

class HistoryImportTest : public test::PageTest {
    Q_OBJECT
private:
    HistoryPage* Start() {
        test::WriteFile(DataFile("his.xml"), kHistory);
        return PageTest::Start<HistoryPage>();
    }
    QString WriteData(const char* name, const QByteArray& bytes) {
        test::WriteFile(DataFile(name), bytes);
        return DataFile(name);
    }
    // Clicks 导入… and picks `file` in the real file dialog it opens: an open
    // dialog in the home folder for the history formats.
    bool ClickImportAndChoose(const QString& file) {
        return test::WithModal<QFileDialog>(
            [&] { Click("importButton"); },
            [&](QFileDialog* chooser) {
                QCOMPARE(chooser->windowTitle(), QStringLiteral("导入开奖数据"));
                QCOMPARE(chooser->acceptMode(), QFileDialog::AcceptOpen);
                QCOMPARE(chooser->fileMode(), QFileDialog::ExistingFile);
                QCOMPARE(QDir(chooser->directory()).absolutePath(), QDir::home().absolutePath());
                QCOMPARE(chooser->nameFilters(), QStringList({QStringLiteral("开奖数据 (*.csv *.txt *.tsv *.xml)"),
                                                              QStringLiteral("所有文件 (*)")}));
                test::AnswerFileDialog(chooser, file);
            });
    }
    // Clicks 导出… and picks `file` in the real file dialog it opens: a save
    // dialog in the export folder proposing 开奖数据.csv.
    bool ClickExportAndChoose(const QString& file) {
        return test::WithModal<QFileDialog>(
            [&] { Click("exportButton"); },
            [&](QFileDialog* chooser) {
                QCOMPARE(chooser->windowTitle(), QStringLiteral("导出开奖数据"));
                QCOMPARE(chooser->acceptMode(), QFileDialog::AcceptSave);
                QCOMPARE(QDir(chooser->directory()).absolutePath(), QDir(DataFile("导出的投注结果")).absolutePath());
                QCOMPARE(test::FileNameBoxText(chooser), QStringLiteral("开奖数据.csv"));
                QCOMPARE(chooser->nameFilters(), QStringList{QStringLiteral("CSV 文件 (*.csv)")});
                test::AnswerFileDialog(chooser, file);
            });
    }
    QString HistoryText() const { return QString::fromStdString(Shared().History().ToText()); }

private slots:
    void initTestCase() { IsolateProfile(); }
    // Assigning a new folder deletes the previous test's one, which happens only after cleanup()
    // has called Stop().
    void init() { data_ = std::make_unique<QTemporaryDir>(); }
    void cleanup() { Stop(); }

    void theButtonsStandBesideTheOthersInTheRow() {
        HistoryPage* page = Start();
        QPushButton* save = Child<QPushButton>("saveButton");
        QPushButton* download = Child<QPushButton>("downloadButton");
        QPushButton* previous = save;
        // `previous` moves along with the loop, which proves the order from left to right: save,
        // import, export, download. Equal tops prove that they share one row.
        for (const auto& [name, text] : {std::pair{"importButton", "导入…"}, std::pair{"exportButton", "导出…"}}) {
            auto* button = Child<QPushButton>(name);
            QVERIFY(button);
            QCOMPARE(button->text(), QString::fromUtf8(text));
            QCOMPARE(button->accessibleName(), button->text());
            QCOMPARE(button->geometry().top(), save->geometry().top());
            QVERIFY(button->geometry().left() > previous->geometry().right());
            QVERIFY(button->geometry().right() < download->geometry().left());
            // The text must be narrower than the button, or it would be cut off.
            QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width());
            previous = button;
        }
        QVERIFY(page->isVisible());
    }

    // The chooser, the preview with everything it tells, then 导入: the merge is
    // in the list as an unsaved edit and his.xml is untouched until 保存.
    void importPreviewsThenMergesAsAnUnsavedEdit() {
        Start();
        const QString file = WriteData("kept.csv", kCsv);
        PreviewAnswerer preview([&](ImportPreviewDialog* dialog) {
            QCOMPARE(In<QLabel>(dialog, "importLayoutLabel")->text(),
                     QStringLiteral("格式：UTF-8，逗号分隔，中文表头，日期在期号后，红球分6格，蓝球在最后"));
            QCOMPARE(In<QLabel>(dialog, "importCountsLabel")->text(),
                     QStringLiteral("新增1期，相同1期，冲突1期，无法读取1行"));
            auto* rows = In<QTableWidget>(dialog, "importPreviewRows");
            QCOMPARE(rows->rowCount(), 3);
            QCOMPARE(rows->item(2, 0)->text(), QStringLiteral("4"));
            QCOMPARE(rows->item(2, 1)->text(), QStringLiteral("2003004"));
            QCOMPARE(rows->item(2, 2)->text(), QStringLiteral("2003-03-06"));
            QCOMPARE(rows->item(2, 3)->text(), QStringLiteral("04 06 07 10 13 25|03"));
            QCOMPARE(In<QPlainTextEdit>(dialog, "importDetails")->toPlainText(),
                     QStringLiteral("冲突：期号2003003（第3行）原为 01 07 10 23 28 32|16，文件为 01 07 10 23 28 32|15\n"
                                    "第5行：红球有5个，应为6个"));
            auto* takeTheirs = In<QCheckBox>(dialog, "takeTheirsCheck");
            QVERIFY(takeTheirs->isEnabled());
            QVERIFY(!takeTheirs->isChecked());
            for (QWidget* w : dialog->findChildren<QWidget*>())
                if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                    QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
            QVERIFY(dialog->grab().save(QStringLiteral("/tmp/mirelk-import-preview.png")));
            In<QPushButton>(dialog, "importButton")->click();
        });
        QVERIFY(ClickImportAndChoose(file));
        QVERIFY(preview.seen);
        QCOMPARE(HistoryText(), QString::fromUtf8(kHistory + "2003004:04 06 07 10 13 25|03\r\n"));
        QCOMPARE(Status(), QStringLiteral("已导入：新增1期，0期冲突采用文件的号码。修改尚未保存。"));
        QVERIFY(Shared().HistoryModified());
        QCOMPARE(test::ReadFile(DataFile("his.xml")), kHistory);
        QCOMPARE(View()->PageOfType<HistoryPage>()->List()->model()->rowCount(), 4);

        // Leaving asks as for any edit; 否 leaves his.xml as it was.
        test::MessageBoxAnswerer no(QMessageBox::No);
        QVERIFY(frame_->close());
        QCOMPARE(no.texts, QStringList{QStringLiteral("开奖数据已修改，是否保存？")});
        QCOMPARE(test::ReadFile(DataFile("his.xml")), kHistory);
    }

    // A table with money columns puts the figures of the draws taken into the
    // prize file beside the history at once; the conflict kept as it was does not.
    void moneyColumnsFillThePrizeFile() {
        Start();
        const QString file = WriteData("money.csv",
                                       "期号,红1,红2,红3,红4,红5,红6,蓝,一等奖注数,一等奖奖金\r\n"
                                       "2003003,01,07,10,23,28,32,15,1,4000000\r\n"
                                       "2003004,04,06,07,10,13,25,03,2,5100000\r\n");
        PreviewAnswerer preview([](ImportPreviewDialog* dialog) { In<QPushButton>(dialog, "importButton")->click(); });
        QVERIFY(ImportHistoryFile(frame_.get(), Shared(), file));
        QCOMPARE(Status(), QStringLiteral("已导入：新增1期，0期冲突采用文件的号码。修改尚未保存。"));
        QCOMPARE(test::ReadFile(DataFile("ssq-prizes.csv")),
                 QByteArray("期号,销售额,奖池,奖级,追加,中奖注数,单注奖金\r\n2003004,,,1,0,2,5100000\r\n"));
    }

    // Each row shown says what the merge makes of it; a file whose layout is
    // not recognised shows no row and offers nothing to import, even with the
    // file's numbers taken.
    void theShownRowsSayWhatTheMergeMakesOfThem() {
        Start();
        PreviewAnswerer preview([](ImportPreviewDialog* dialog) {
            auto* rows = In<QTableWidget>(dialog, "importPreviewRows");
            QCOMPARE(rows->columnCount(), 5);
            QCOMPARE(rows->horizontalHeaderItem(4)->text(), QStringLiteral("合并"));
            QCOMPARE(rows->item(0, 4)->text(), QStringLiteral("相同"));
            QCOMPARE(rows->item(1, 4)->text(), QStringLiteral("冲突"));
            QCOMPARE(rows->item(2, 4)->text(), QStringLiteral("新增"));
        });
        QVERIFY(!ImportHistoryFile(frame_.get(), Shared(), WriteData("kept.csv", kCsv)));
        QVERIFY(preview.seen);

        // The blue first, no header: "2003002 12 04 09 19 20 21 26" would read
        // as a draw with the blue taken for a red.
        const QByteArray blueFirst =
            "2003002 12 04 09 19 20 21 26\n2003003 16 01 07 10 23 28 32\n2003004 03 04 06 07 10 13 15\n";
        PreviewAnswerer refused([](ImportPreviewDialog* dialog) {
            QVERIFY(In<QLabel>(dialog, "importLayoutLabel")
                        ->text()
                        .startsWith(QStringLiteral("格式：UTF-8，无法识别的格式（已尝试")));
            QVERIFY(!In<QTableWidget>(dialog, "importPreviewRows"));
            QCOMPARE(In<QLabel>(dialog, "importCountsLabel")->text(),
                     QStringLiteral("新增0期，相同0期，冲突0期，无法读取3行"));
            auto* takeTheirs = In<QCheckBox>(dialog, "takeTheirsCheck");
            QVERIFY(!takeTheirs->isEnabled());
            QVERIFY(!In<QPushButton>(dialog, "importButton")->isEnabled());
        });
        QVERIFY(!ImportHistoryFile(frame_.get(), Shared(), WriteData("blue-first.txt", blueFirst)));
        QVERIFY(refused.seen);
        QCOMPARE(HistoryText(), QString::fromUtf8(kHistory));
        QVERIFY(!Shared().HistoryModified());
    }

    void takingTheFilesNumbersReplacesTheConflicts() {
        Start();
        const QString file = WriteData("kept.csv", kCsv);
        PreviewAnswerer preview([](ImportPreviewDialog* dialog) {
            In<QCheckBox>(dialog, "takeTheirsCheck")->setChecked(true);
            In<QPushButton>(dialog, "importButton")->click();
        });
        // Called directly with the path, which skips the chooser; the preview still appears and is
        // answered above.
        QVERIFY(ImportHistoryFile(frame_.get(), Shared(), file));
        // The conflicting draw is replaced in place, blue 16 becoming 15, and not added a second
        // time.
        QCOMPARE(HistoryText(), QStringLiteral("2003001:10 11 12 13 26 28|11\r\n"
                                               "2003002:04 09 19 20 21 26|12\r\n"
                                               "2003003:01 07 10 23 28 32|15\r\n"
                                               "2003004:04 06 07 10 13 25|03\r\n"));
        QCOMPARE(Status(), QStringLiteral("已导入：新增1期，1期冲突采用文件的号码。修改尚未保存。"));
        // 保存 writes it like any other edit.
        Click("saveButton");
        QCOMPARE(QString::fromUtf8(test::ReadFile(DataFile("his.xml"))), HistoryText());
        QVERIFY(!Shared().HistoryModified());
    }

    // 取消 in the preview, a cancelled read, a file of only unreadable lines and
    // a path that is no file all leave the history as it was and say so.
    void nothingChangesUnlessImportIsChosen() {
        Start();
        const QString file = WriteData("kept.csv", kCsv);
        {
            // Each attempt has its own scope, so an earlier answerer is gone before the next one
            // starts and two never compete for one dialog.
            PreviewAnswerer preview(
                [](ImportPreviewDialog* dialog) { In<QPushButton>(dialog, "cancelButton")->click(); });
            QVERIFY(!ImportHistoryFile(frame_.get(), Shared(), file));
            QVERIFY(preview.seen);
        }
        QCOMPARE(Status(), QStringLiteral("已取消导入，开奖数据未改变。"));
        {
            test::JobCanceller cancel;
            // No preview is expected after a cancelled read; this one is here to reject it if it
            // does appear, so that the test fails instead of hanging.
            PreviewAnswerer preview([](ImportPreviewDialog* dialog) { dialog->reject(); });
            QVERIFY(!ImportHistoryFile(frame_.get(), Shared(), file));
            QVERIFY(cancel.Cancelled());
            QVERIFY(!preview.seen);
        }
        QCOMPARE(Status(), QStringLiteral("已取消导入，开奖数据未改变。"));

        // Both lines have six valid reds; the first fails on its blue ball, the second on its
        // short issue number.
        const QString bad = WriteData("bad.txt", "2003009 01 02 03 04 05 06 17\n03010 01 02 03 04 05 06 07\n");
        {
            PreviewAnswerer preview([](ImportPreviewDialog* dialog) {
                QVERIFY(!In<QPushButton>(dialog, "importButton")->isEnabled());
                QVERIFY(!In<QCheckBox>(dialog, "takeTheirsCheck")->isEnabled());
                QCOMPARE(In<QLabel>(dialog, "importNothingLabel")->text(),
                         QStringLiteral("文件中没有可导入的开奖数据。"));
                QCOMPARE(In<QPlainTextEdit>(dialog, "importDetails")->toPlainText(),
                         QStringLiteral(
                             "第1行：蓝球17超出1至16\n第2行：期号03010只有两位年份，请写出完整年份（如2003010）"));
                // With no readable draw the table is not created at all, rather than shown empty.
                QVERIFY(dialog->findChild<QTableWidget*>() == nullptr);
                dialog->reject();
            });
            QVERIFY(!ImportHistoryFile(frame_.get(), Shared(), bad));
            QVERIFY(preview.seen);
        }
        {
            PreviewAnswerer preview([](ImportPreviewDialog* dialog) { dialog->reject(); });
            // The path given is the data folder itself, so reading fails and the import ends
            // before any preview.
            QVERIFY(!ImportHistoryFile(frame_.get(), Shared(), data_->path()));
            QVERIFY(!preview.seen);
            QVERIFY2(Status().startsWith(QStringLiteral("无法导入：")), qPrintable(Status()));
        }
        // Checked once after all four attempts, so a change made by any of them would show here.
        QCOMPARE(HistoryText(), QString::fromUtf8(kHistory));
        QVERIFY(!Shared().HistoryModified());
    }

    void exportWritesTheHistoryAsSpreadsheetCsv() {
        Start();
        const QString file = DataFile("out.csv");
        QVERIFY(ClickExportAndChoose(file));
        QCOMPARE(test::ReadFile(file), QByteArray("\xEF\xBB\xBF"
                                                  "期号,红1,红2,红3,红4,红5,红6,蓝\r\n"
                                                  "2003001,10,11,12,13,26,28,11\r\n"
                                                  "2003002,04,09,19,20,21,26,12\r\n"
                                                  "2003003,01,07,10,23,28,32,16\r\n"));
        QCOMPARE(Status(), QStringLiteral("已导出开奖数据 3 期：%1").arg(file));

        // A folder that cannot be written: the reason, and no file.
        const QString blocked = DataFile("no-such-folder/out.csv");
        QVERIFY(!ExportHistoryFile(frame_.get(), Shared(), blocked));
        QVERIFY2(Status().startsWith(QStringLiteral("导出失败：")), qPrintable(Status()));
        QVERIFY(!QFile::exists(blocked));
    }
};

QTEST_MAIN(HistoryImportTest)
#include "test_history_import.moc"
