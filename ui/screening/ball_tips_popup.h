#pragma once
// The ball tips popup: a frameless translucent 300 x 214 window beside a ball
// button that shows the ball's figures (core/ball_tips.h). It never takes the
// focus, can be dragged anywhere, and fades in on its first show only.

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

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void DrawBackground(QPainter& painter) const;
    void DrawRedContent(QPainter& painter) const;
    void DrawBlueContent(QPainter& painter) const;

    BallTips tips_;
    bool fadeStarted_ = false;
    QPropertyAnimation* fade_ = nullptr;
    QPoint dragOffset_;
};

}  // namespace mirelk
