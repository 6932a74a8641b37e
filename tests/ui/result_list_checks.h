#pragma once
// Checks shared by the result lists of the scoring and prize check pages: both
// read their rows from a ticket input area that stays editable under them.

#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <functional>

#include "file_chooser_answer.h"
#include "modal_answerer.h"
#include "scoring/list_csv.h"
#include "shell_fixture.h"
#include "ui/common/background_job.h"
#include "ui/controls/sortable_table_view.h"
#include "ui/controls/ticket_edit.h"
#include "ui/controls/ticket_input_area.h"

namespace mirelk::test {

// Two refused lines and a ticket made into a list by `makeList`; then the input
// is edited under the list. A double click on a row selects the row's own line
// where it stands now, or leaves the selection and says in the status line
// (`status`) that the line was changed or deleted since the list was made.
inline void DoubleClickFollowsTheEdits(TicketInputArea* input, SortableTableView* list,
                                       const std::function<void()>& makeList, const std::function<QString()>& status) {
    TicketEdit* edit = input->Edit();
    const auto doubleClick = [&](int row) { emit list->doubleClicked(list->model()->index(row, 1)); };
    edit->setPlainText(QStringLiteral("1 2 3\n4 5 6\n01 02 03 04 05 06+07\n"));
    makeList();
    QCOMPARE(list->model()->rowCount(), 3);

    // Row 1 leads to its line; Delete twice takes the line away, its line break too.
    doubleClick(0);
    QCOMPARE(edit->SelectedText(), QStringLiteral("1 2 3"));
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->toPlainText(), QStringLiteral("4 5 6\n01 02 03 04 05 06+07\n"));

    // Row 2's line now stands first: it is the one selected, not the ticket in its old place.
    doubleClick(1);
    QCOMPARE(edit->SelectedText(), QStringLiteral("4 5 6"));
    QCOMPARE(status(), QStringLiteral("已选中输入区第 1 行（列表生成时为第 2 行）。"));
    doubleClick(0);
    QCOMPARE(status(), QStringLiteral("输入区第 1 行在列表生成后已被修改或删除，无法选中。"));
    QCOMPARE(edit->SelectedText(), QStringLiteral("4 5 6"));

    // A line typed after the ticket's line leaves it as it is; a character typed into it changes it.
    edit->SetCaret(edit->toPlainText().size());
    QTest::keyClicks(edit, QStringLiteral("01 02"));
    doubleClick(2);
    QCOMPARE(edit->SelectedText(), QStringLiteral("01 02 03 04 05 06+07"));
    edit->SetCaret(edit->toPlainText().indexOf(QLatin1Char('+')));
    QTest::keyClick(edit, Qt::Key_9);
    doubleClick(2);
    QCOMPARE(status(), QStringLiteral("输入区第 3 行在列表生成后已被修改或删除，无法选中。"));
    QCOMPARE(edit->SelectedText(), QString());
    edit->undo();
    edit->undo();

    // A new list reads the lines where they are now.
    makeList();
    QCOMPARE(list->model()->rowCount(), 2);
    doubleClick(0);
    QCOMPARE(edit->SelectedText(), QStringLiteral("4 5 6"));
    doubleClick(1);
    QCOMPARE(edit->SelectedText(), QStringLiteral("01 02 03 04 05 06+07"));

    // A whole new text (a clear, an import) leaves no line of the list.
    edit->setPlainText(edit->toPlainText());
    doubleClick(1);
    QCOMPARE(status(), QStringLiteral("输入区第 2 行在列表生成后已被修改或删除，无法选中。"));
}

// While `makeList` makes a new list on its worker, the view keeps showing the
// old rows, unchanged on the screen; the new rows come in one model reset,
// without rows removed or inserted one by one.
inline void OldRowsStayWhileANewListIsMade(TicketInputArea* input, SortableTableView* list,
                                           const std::function<void()>& makeList) {
    TicketEdit* edit = input->Edit();
    QAbstractItemModel* model = list->model();
    edit->setPlainText(QStringLiteral("01 02 03 04 05 06+07\n1 2 3\n08 09 10 11 12 13+14\n"));
    makeList();
    QCOMPARE(model->rowCount(), 3);
    const QImage before = list->viewport()->grab().toImage();
    edit->setPlainText(QStringLiteral("21 22 23 24 25 26+01\n").repeated(5));

    // The worker waits until the window has looked at the list.
    std::atomic<bool> looked{false};
    SetJobStartHook([&looked](JobControl&) {
        const QDeadlineTimer deadline(60'000);
        while (!looked && !deadline.hasExpired()) QThread::msleep(2);
    });
    int rowsDuring = -1;
    QString firstLineDuring;
    QImage during;
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!JobRunning() || looked) return;
        rowsDuring = model->rowCount();
        firstLineDuring = model->index(0, 1).data().toString();
        during = list->viewport()->grab().toImage();
        looked = true;
    });
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    look.start();
    makeList();
    look.stop();
    SetJobStartHook({});

    QVERIFY(looked);
    QCOMPARE(rowsDuring, 3);
    QCOMPARE(firstLineDuring, QStringLiteral("01 02 03 04 05 06+07"));
    QCOMPARE(during, before);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("21 22 23 24 25 26+01"));
}

// No control of `page` covers another: what a person sees is every control whole.
inline void NoControlCoversAnother(QWidget* page) {
    QList<QWidget*> controls;
    for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(page) && !child->isWindow()) controls << child;
    for (QWidget* a : controls)
        for (QWidget* b : controls)
            QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                     qPrintable(a->objectName() + QStringLiteral(" covers ") + b->objectName()));
}

// "导出表格(CSV)…" of a result list: nothing for an empty list; then the file the
// player chose, in the export folder under `defaultName` at first, holding the
// list as the view shows it; a failure with its reason, a cancel that keeps
// the old file. `click` presses the button, `exportTo` exports without asking.
inline void ExportsTheListAsCsv(SortableTableView* list, const QString& exportFolder, const QString& defaultName,
                                const std::function<void()>& click, const std::function<void()>& makeList,
                                const std::function<bool(const QString&)>& exportTo,
                                const std::function<QString()>& status) {
    QAbstractItemModel* model = list->model();
    QCOMPARE(model->rowCount(), 0);
    {
        FileChooserAnswerer chooser;
        click();
        QVERIFY(chooser.asked.isEmpty());
    }
    QCOMPARE(status(), QStringLiteral("列表中没有内容，没有写入文件。"));

    makeList();
    QVERIFY(model->rowCount() > 0);
    list->OnHeaderClicked(1);  // sorted by the line: the file follows the list's order
    QByteArray expected = "\xEF\xBB\xBF";
    for (int row = -1; row < model->rowCount(); ++row) {
        std::string line;
        for (int column = 0; column < model->columnCount(); ++column) {
            if (column > 0) line += ',';
            const QString cell = row < 0 ? model->headerData(column, Qt::Horizontal).toString()
                                         : model->index(row, column).data().toString();
            AppendCsvCell(line, cell.toStdString());
        }
        expected += QByteArray::fromStdString(line) + "\r\n";
    }
    const QString file = QDir(exportFolder).filePath(QStringLiteral("列表.csv"));
    // The real dialog: its title, the export folder, the proposed name, the filter.
    QVERIFY(WithModal<QFileDialog>(click, [&](QFileDialog* chooser) {
        QCOMPARE(chooser->windowTitle(), QStringLiteral("导出表格"));
        QCOMPARE(chooser->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(QDir(chooser->directory()).absolutePath(), QDir(exportFolder).absolutePath());
        QCOMPARE(FileNameBoxText(chooser), defaultName);
        QCOMPARE(chooser->nameFilters(), QStringList{QStringLiteral("CSV 文件 (*.csv)")});
        AnswerFileDialog(chooser, file);
    }));
    QCOMPARE(status(), QStringLiteral("已导出表格 %1 行：%2").arg(model->rowCount()).arg(file));
    QCOMPARE(ReadFile(file), expected);

    // Written again over the old file, through a temporary file that does not stay.
    WriteFile(file, "old");
    QVERIFY(exportTo(file));
    QCOMPARE(ReadFile(file), expected);
    QCOMPARE(QDir(exportFolder).entryList(QDir::Files), QStringList{QStringLiteral("列表.csv")});

    // A cancel leaves the old file as it was.
    WriteFile(file, "old");
    {
        JobCanceller canceller;
        QVERIFY(!exportTo(file));
        QVERIFY(canceller.Cancelled());
    }
    QCOMPARE(status(), QStringLiteral("已取消导出，没有写入文件。"));
    QCOMPARE(ReadFile(file), QByteArray("old"));
    QCOMPARE(QDir(exportFolder).entryList(QDir::Files), QStringList{QStringLiteral("列表.csv")});

    // A folder that is not there: the reason and the path.
    const QString missing = QDir(exportFolder).filePath(QStringLiteral("没有的文件夹/列表.csv"));
    QVERIFY(!exportTo(missing));
    QCOMPARE(status(), QStringLiteral("导出表格失败：文件不存在：") + missing);
}

}  // namespace mirelk::test
