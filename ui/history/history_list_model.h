#pragma once
// The draw list's model: the workspace's history row for row, "期号" and
// "开奖结果", following every change of the store.

#include <QAbstractTableModel>

namespace mirelk {

class Workspace;
struct HistoryChange;

class HistoryListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { IssueColumn = 0, NumbersColumn = 1, ColumnCount = 2 };

    explicit HistoryListModel(const Workspace& workspace, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void AboutToChange(const HistoryChange& change);
    void Changed(const HistoryChange& change);

    const Workspace& workspace_;
};

}  // namespace mirelk
