#pragma once
// The result list of the compound screening page ("resultList"): "序号" and "单式"
// over the engine's shown list. It holds no text; each row is formatted by the
// engine when the view paints it, with the separators chosen at that moment.

#include <QAbstractTableModel>
#include <functional>
#include <string>

class QTableView;

namespace mirelk {

class ScreeningEngine;

class ResultListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ResultListModel(const ScreeningEngine& engine, QObject* parent);
    // Over another list (大乐透's): the texts of row `row`'s two columns.
    using RowText = std::function<std::string(int row)>;
    ResultListModel(RowText number, RowText ticket, QObject* parent);

    // The item count of the list: set whenever a list is shown or the shown
    // list's content changes. Repaints every visible row.
    void SetItemCount(int count);
    int ItemCount() const { return count_; }
    // The rows' text changed (new separators): repaint the visible rows.
    void RowsTextChanged();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    RowText number_;
    RowText ticket_;
    int count_ = 0;
};

// Sets `view` up as the page's result list over `model`: whole rows selected,
// no grid or row header, fixed row heights (scrolling millions of rows never
// measures one), "序号" 40 and "单式" 150 pixels wide, the number column
// widening with the row count.
void ShowAsResultList(QTableView* view, ResultListModel* model);

}  // namespace mirelk
