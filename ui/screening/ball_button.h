#pragma once
// The 49 ball buttons of the compound screening page. Each paints its own face
// from the ball's state; clicks are reported to the page, which asks the
// screening engine for the new state and sets it back here.

#include <QPushButton>
#include <chrono>
#include <functional>
#include <vector>

#include "screening/screening_types.h"

namespace mirelk {

// Common part: the number on the face and the state, and the keyboard: a grid
// of balls is one stop of the Tab chain, the arrow keys move within it, Space
// is a left click, Shift+Space or the menu key the right click, and a typed
// ball number (typed_ball_number.h: two digits, or one and then a separator
// or a pause of a second) picks that ball of the grid.
class BallButton : public QPushButton {
    Q_OBJECT
public:
    BallButton(int number, QWidget* parent);

    int Number() const { return number_; }
    BallState State() const { return state_; }
    // Repaints when the state changes; assistive tools see a chosen ball as
    // checked, and a banker's description says so ("胆码").
    void SetState(BallState state);
    // The omission figure the page draws under the button, for assistive tools
    // (the description ends with it); negative for none.
    void SetOmission(int omission);
    int Omission() const { return omission_; }

    // Makes these buttons, in number order, one keyboard grid of `columns`
    // columns.
    static void MakeGrid(const std::vector<BallButton*>& grid, int columns);

    // The clock typed ball numbers are timed by; tests set their own. Empty:
    // the steady clock.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static void SetTypingClock(Clock clock);
    // What the pause after a lone digit does: picks that ball of the grid it
    // was typed in once the wait has passed. A timer calls it.
    static void TypingPaused();

protected:
    void paintEvent(QPaintEvent* event) override;
    // A click leaves the checked state to SetState.
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // Face colour for the current state.
    virtual QColor FaceColour() const = 0;
    virtual bool DrawsRing() const { return false; }
    // What the right mouse button does; nothing unless the kind has one.
    virtual void RightAction() {}

private:
    void ShowDescription();
    // The ball `rows` rows and `columns` columns away in the grid, or null.
    BallButton* Neighbour(int rows, int columns) const;
    void TypeDigit(int digit);
    // Clicks ball `number` of this button's grid, when there is one.
    void PickInGrid(int number);

    int number_;
    BallState state_ = BallState::Unselected;
    int omission_ = -1;
    std::vector<BallButton*> grid_;
    int columns_ = 1;
};

// Red ball 1..33: green when chosen, red otherwise; a magenta ring for a banker.
// A left click emits leftClicked, a right-button press rightPressed.
class RedBallButton : public BallButton {
    Q_OBJECT
public:
    RedBallButton(int red, QWidget* parent);

signals:
    void leftClicked(int red);
    void rightPressed(int red);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QColor FaceColour() const override;
    bool DrawsRing() const override;
    void RightAction() override { emit rightPressed(Number()); }
};

// Blue ball 1..16: green when chosen, dark blue otherwise.
class BlueBallButton : public BallButton {
    Q_OBJECT
public:
    BlueBallButton(int blue, QWidget* parent);

signals:
    void leftClicked(int blue);

protected:
    QColor FaceColour() const override;
};

inline const QColor kChosenFace{50, 200, 50};
inline const QColor kRedFace{200, 0, 0};
inline const QColor kBlueFace{50, 50, 150};
inline const QColor kBankerRing{200, 50, 200};

}  // namespace mirelk
