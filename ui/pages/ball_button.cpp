/*
 * Paints numbered square buttons whose colour and ring follow a selection state, and turns mouse
 * input into signals carrying the number. The base class does the painting and asks the derived
 * class for the face colour. A click only emits a signal; the state changes solely through
 * SetState, so whoever receives the signal decides what the click means.
 */
#include "ui/pages/ball_button.h"

#include <QMouseEvent>
#include <QPainter>

namespace mirelk {

BallButton::BallButton(int number, QWidget* parent) : QPushButton(parent), number_(number) {
    // Padded to two digits, so 7 becomes "07"; the object names below use the same form.
    const QString text = QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
    setText(text);
    setAccessibleName(text);
    setFocusPolicy(Qt::NoFocus);
}

void BallButton::SetState(BallState state) {
    // Setting the same state again costs no repaint, so callers needn't compare first.
    if (state == state_) return;
    state_ = state;
    update();
}

// Doesn't call the base class, so the style's own look, including its pressed state, never
// appears.
void BallButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A 1-pixel outline covers one pixel more than the rectangle's size. On a 40 × 40 button the
    // 39 × 39 rectangle keeps the right and bottom edges visible.
    const QRect face = rect().adjusted(0, 0, -1, -1);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(FaceColour());
    painter.drawRect(face);
    if (DrawsRing()) {
        // Aliased, like the face: the ring keeps its exact colour.
        painter.setPen(QPen(kBankerRing, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(rect().adjusted(1, 1, -1, -1));
    }
    painter.setPen(Qt::white);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}

RedBallButton::RedBallButton(int red, QWidget* parent) : BallButton(red, parent) {
    setObjectName(QStringLiteral("redBall%1").arg(red, 2, 10, QLatin1Char('0')));
    connect(this, &QPushButton::clicked, this, [this] { emit leftClicked(Number()); });
}

void RedBallButton::mousePressEvent(QMouseEvent* event) {
    // Reacts on the press, not the release, and bypasses QPushButton, so a right press never leads
    // to leftClicked.
    if (event->button() == Qt::RightButton) {
        emit rightPressed(Number());
        event->accept();
        return;
    }
    QPushButton::mousePressEvent(event);
}

// A banker has the same face as a selected ball; only the ring tells them apart.
QColor RedBallButton::FaceColour() const { return State() != BallState::Unselected ? kChosenFace : kRedFace; }

bool RedBallButton::DrawsRing() const { return State() == BallState::Banker; }

BlueBallButton::BlueBallButton(int blue, QWidget* parent) : BallButton(blue, parent) {
    setObjectName(QStringLiteral("blueBall%1").arg(blue, 2, 10, QLatin1Char('0')));
    connect(this, &QPushButton::clicked, this, [this] { emit leftClicked(Number()); });
}

QColor BlueBallButton::FaceColour() const { return State() == BallState::Selected ? kChosenFace : kBlueFace; }

}  // namespace mirelk
