#pragma once
// The draw list's model: DrawHistory row for row, "期号" and "开奖结果". Every
// change of the store goes through here so the list hears of it.

#include <QAbstractTableModel>
#include <filesystem>

#include "core/history.h"

namespace mirelk {

class HistoryListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { IssueColumn = 0, NumbersColumn = 1, ColumnCount = 2 };

    explicit HistoryListModel(DrawHistory& history, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // DrawHistory::Load of `directory`, with the list reset around it.
    HistoryFileReport Load(const std::filesystem::path& directory);
    void Append(const QString& issue, const QString& numbers);
    void Remove(int row);

private:
    DrawHistory& history_;
};

}  // namespace mirelk
