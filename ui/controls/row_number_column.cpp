#include "ui/controls/row_number_column.h"

#include <QAbstractItemModel>
#include <QStyle>
#include <QTableView>
#include <algorithm>

namespace mirelk {

int CellWidthFor(const QTableView* view, const QString& text) {
    // An item view leaves PM_FocusFrameHMargin + 1 on each side of a cell's
    // text, and a grid line takes one more pixel.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return view->fontMetrics().horizontalAdvance(text) + 2 * margin + 2;
}

namespace {

// The widest text a row number of `rows` digits can have in this font.
QString WidestNumber(const QTableView* view, int rows) {
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit)
        if (view->fontMetrics().horizontalAdvance(QLatin1Char(digit)) > view->fontMetrics().horizontalAdvance(widest))
            widest = QLatin1Char(digit);
    return QString(QString::number(std::max(rows, 1)).size(), widest);
}

void Fit(QTableView* view, int column, int minimumWidth) {
    const QAbstractItemModel* model = view->model();
    if (!model) return;
    const int width = std::max(minimumWidth, CellWidthFor(view, WidestNumber(view, model->rowCount())));
    if (view->columnWidth(column) != width) view->setColumnWidth(column, width);
}

}  // namespace

void KeepRowNumberColumnFitted(QTableView* view, int column, int minimumWidth) {
    QAbstractItemModel* model = view->model();
    if (!model) return;
    const auto fit = [view, column, minimumWidth] { Fit(view, column, minimumWidth); };
    QObject::connect(model, &QAbstractItemModel::modelReset, view, fit);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, view, fit);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, view, fit);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, view, fit);
    fit();
}

}  // namespace mirelk
