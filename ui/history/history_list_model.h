#pragma once
// The draw list's model: the workspace's history row for row, "期号" and
// "开奖结果", following every change of the store. A row's tooltip tells what
// the draw paid, where the game's prize file knows it.

#include <QAbstractTableModel>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/paid_prizes.h"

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
    // The game's prize file as it is now: read again when it was written since
    // (a feed refresh writes it), a small file read when a tooltip is asked for.
    const PaidPrizes* Prizes() const;

    const Workspace& workspace_;
    struct PrizeFileSeen {
        std::filesystem::path file;
        std::filesystem::file_time_type written{};
        std::uintmax_t size = 0;
        std::optional<PaidPrizes> prizes;
    };
    mutable PrizeFileSeen seen_;
};

}  // namespace mirelk
