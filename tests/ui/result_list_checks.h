#pragma once
// Checks shared by the result lists of the scoring and prize check pages: both
// read their rows from a ticket input area that stays editable under them.

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <functional>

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
        const QDeadlineTimer deadline(10'000);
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

}  // namespace mirelk::test
