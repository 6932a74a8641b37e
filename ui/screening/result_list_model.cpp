/*
 * Answers a table view from a row count and two text callbacks, keeping no row text of its own.
 * The owner pushes the count or a repaint, and the view then pulls the text through data(). The
 * callbacks read their source at that moment, so the count must be set again when the source
 * shrinks, or rows past its end are requested.
 */
#include "ui/screening/result_list_model.h"

#include <QHeaderView>
#include <QTableView>

#include "screening/screening_engine.h"
#include "screening/screening_texts.h"
#include "ui/controls/row_number_column.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
constexpr int kColumns = 2;
}

// Both lambdas hold the engine by reference, so it must outlive the model.
ResultListModel::ResultListModel(const ScreeningEngine& engine, QObject* parent)
    : ResultListModel([&engine](int row) { return engine.RowNumberText(row); },
                      [&engine](int row) { return engine.RowTicketText(row); }, parent) {}

ResultListModel::ResultListModel(RowText number, RowText ticket, QObject* parent)
    : QAbstractTableModel(parent), number_(std::move(number)), ticket_(std::move(ticket)) {}

void ResultListModel::SetItemCount(int count) {
    // A reset also clears the view's selection, even when the count is unchanged.
    beginResetModel();
    count_ = count < 0 ? 0 : count;
    endResetModel();
}

void ResultListModel::RowsTextChanged() {
    // With 3 rows this covers rows 0 to 2 of column 1; an empty list has no valid index to name.
    if (count_ > 0) emit dataChanged(index(0, 1), index(count_ - 1, 1), {Qt::DisplayRole});
}

int ResultListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }

int ResultListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const std::string text = index.column() == 0 ? number_(index.row()) : ticket_(index.row());
    // Each byte becomes one character, so multi-byte UTF-8 from a callback would come out garbled.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QVariant ResultListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    const std::string_view title = section == 0 ? screening_texts::kRowColumn : screening_texts::kTicketColumn;
    return texts::Q(title);
}

void ShowAsResultList(QTableView* view, ResultListModel* model) {
    // The model goes first: without its columns, the widths set below would have no sections to
    // apply to.
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setShowGrid(false);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 2);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->setColumnWidth(0, 40);
    view->setColumnWidth(1, 150);
    KeepRowNumberColumnFitted(view, 0, 40);
    view->horizontalHeader()->setHighlightSections(false);
}

}  // namespace mirelk
