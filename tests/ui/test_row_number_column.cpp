// The "序号" column of the long lists: at least its set width, and wide enough
// for the largest row number, whatever its number of digits.

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>

#include "ui/controls/row_number_column.h"
#include "ui/controls/sortable_table_view.h"

using namespace mirelk;

namespace {

// A list of `rows` rows whose first column is the row number, as on the pages.
class NumberedRows : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        return index.column() == 0 ? QVariant(QString::number(index.row() + 1))
                                   : QVariant(QStringLiteral("01 02 03 04 05 06|07"));
    }
    QVariant headerData(int, Qt::Orientation orientation, int role) const override {
        return orientation == Qt::Horizontal && role == Qt::DisplayRole ? QVariant(QStringLiteral("序号")) : QVariant();
    }
    void SetRows(int rows) {
        beginResetModel();
        rows_ = rows;
        endResetModel();
    }

private:
    int rows_ = 0;
};

// The pixels of the last row's number cell, from its left edge, `width` wide.
QImage LastNumberCell(QTableView& view, int width) {
    view.scrollToBottom();
    const QRect cell = view.visualRect(view.model()->index(view.model()->rowCount() - 1, 0));
    return view.viewport()->grab(QRect(cell.left(), cell.top(), width, cell.height())).toImage();
}

}  // namespace

class RowNumberColumnTest : public QObject {
    Q_OBJECT
private slots:
    void theLastRowNumberShowsWhole_data() {
        QTest::addColumn<int>("rows");
        QTest::newRow("four digits") << 9999;
        QTest::newRow("five digits") << 62548;
        QTest::newRow("six digits") << 288000;
        QTest::newRow("seven digits") << 2833600;
    }
    // The fitted column shows the same pixels as a column far too wide for the
    // number: nothing is elided or cut.
    void theLastRowNumberShowsWhole() {
        QFETCH(int, rows);
        for (bool sortable : {false, true}) {
            NumberedRows model;
            std::unique_ptr<QTableView> view(sortable ? new SortableTableView : new QTableView);
            view->verticalHeader()->hide();
            view->setShowGrid(false);
            view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
            view->setModel(&model);
            view->resize(260, 200);
            KeepRowNumberColumnFitted(view.get(), 0, 40);
            QCOMPARE(view->columnWidth(0), 40);  // empty: the set width
            model.SetRows(rows);
            const int fitted = view->columnWidth(0);
            QVERIFY(fitted >= 40);
            QVERIFY(view->fontMetrics().horizontalAdvance(QString::number(rows)) < fitted);
            view->show();
            QVERIFY(QTest::qWaitForWindowExposed(view.get()));
            const QImage shown = LastNumberCell(*view, fitted);
            view->setColumnWidth(0, 400);
            QCOMPARE(LastNumberCell(*view, fitted), shown);

            // Back to a short list: the set width again.
            model.SetRows(12);
            QCOMPARE(view->columnWidth(0), 40);
        }
    }
};

QTEST_MAIN(RowNumberColumnTest)
#include "test_row_number_column.moc"
