#pragma once
// The settings page's "开奖数据来源": per game, where "下载最新开奖结果" takes
// the draws from (the official feed, the history file at the address above, or
// a file on disk), and the feed's address when a mirror stands in for the
// official host. Each choice is written into "sysData" at once, as the history
// address's "确定" writes it.

#include <QGroupBox>

#include <array>

#include "core/game.h"

class QComboBox;
class QLineEdit;

namespace mirelk {

class Workspace;

class HistorySourceGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit HistorySourceGroup(Workspace& workspace, QWidget* parent = nullptr);

    // Shows the choices stored in the data folder.
    void ShowStored();
    // Shows the row of `game` alone: the page shows the settings of the game in
    // play. The feed address is shared.
    void ShowGame(GameId game);

private:
    // Writes the choices shown; an invalid feed address is refused with the
    // reason in the status line and nothing written.
    void Store();

    Workspace& workspace_;
    std::array<QComboBox*, 2> source_{};  // by GameId
    std::array<QWidget*, 2> sourceLabel_{};
    QLineEdit* feedAddress_ = nullptr;
};

}  // namespace mirelk
