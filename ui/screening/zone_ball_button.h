#pragma once
// The ball buttons of the 大乐透 grids: 35 front balls and 12 back balls. The
// keyboard is BallButton's (one Tab stop a grid, arrows, Space, Shift+Space
// or the menu key for the banker, typed numbers). On the accessibility bus a
// ball is named with its zone and number ("前区 07", "后区 11"); the
// description says chosen or banker, and the omission.

#include "ui/screening/ball_button.h"

namespace mirelk {

enum class BallZone { Front, Back };

// Left click: chosen or not (a banker's left click makes it a chosen ball);
// right click: a banker or not. The page decides what the ball becomes.
class ZoneBallButton : public BallButton {
    Q_OBJECT
public:
    ZoneBallButton(BallZone zone, int number, QWidget* parent);
    BallZone Zone() const { return zone_; }

signals:
    void leftClicked(int number);
    void rightPressed(int number);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QColor FaceColour() const override;
    bool DrawsRing() const override { return State() == BallState::Banker; }
    void RightAction() override { emit rightPressed(Number()); }

private:
    BallZone zone_;
};

}  // namespace mirelk
