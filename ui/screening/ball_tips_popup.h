#pragma once
// The ball tips popup: a frameless translucent 300 x 214 window beside the
// balls that shows one ball's figures (core/ball_tips.h). It never takes the
// focus and never stands between the player and a control: the pointer coming
// onto it asks for it to go (pointerCameOver), and a click or wheel turn on it
// goes to the control of the window beneath, as if the popup were not there.
// It fades in on its first show only.

#include <QPointer>
#include <QWidget>

#include "core/ball_tips.h"

class QPropertyAnimation;

namespace mirelk {

inline constexpr int kBallTipsWidth = 300;
inline constexpr int kBallTipsHeight = 214;
inline constexpr int kFadeInMilliseconds = 180;

class BallTipsPopup : public QWidget {
    Q_OBJECT
public:
    explicit BallTipsPopup(QWidget* parent = nullptr);

    // Stores the figures and repaints.
    void SetBallData(const BallTips& tips);
    const BallTips& Data() const { return tips_; }
    // Whether the fade-in has been started (it runs once).
    bool FadeStarted() const { return fadeStarted_; }

signals:
    // The pointer is over the popup, so over no ball: the page stack hides it.
    void pointerCameOver();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void DrawBackground(QPainter& painter) const;
    void DrawRedContent(QPainter& painter) const;
    void DrawBlueContent(QPainter& painter) const;

    BallTips tips_;
    bool fadeStarted_ = false;
    QPropertyAnimation* fade_ = nullptr;
    // The control beneath that took the press: the release goes there too.
    QPointer<QWidget> pressedControl_;
};

}  // namespace mirelk
