/*
 * Turns mouse input on a ball into signals carrying its number: left clicks arrive through
 * QPushButton's clicked, right presses are caught before the base class sees them.
 */
#include "ui/screening/zone_ball_button.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

#include "ui/screening/dlt_screening_texts.h"
#include "ui/texts.h"

namespace mirelk {

ZoneBallButton::ZoneBallButton(BallZone zone, int number, QWidget* parent) : BallButton(number, parent), zone_(zone) {
    const bool front = zone == BallZone::Front;
    setObjectName(QStringLiteral("%1%2").arg(front ? QStringLiteral("frontBall") : QStringLiteral("backBall"), text()));
    setAccessibleName(texts::Q(front ? dlt_texts::kFrontBallName : dlt_texts::kBackBallName).arg(text()));
    connect(this, &QPushButton::clicked, this, [this] { emit leftClicked(Number()); });
}

void ZoneBallButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        emit rightPressed(Number());
        event->accept();
        return;
    }
    QPushButton::mousePressEvent(event);
}

// Accepted so that Qt does not pass the event on to the parent widget.
void ZoneBallButton::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

QColor ZoneBallButton::FaceColour() const {
    // Chosen balls and bankers share one face; the ring tells them apart.
    if (State() != BallState::Unselected) return kChosenFace;
    return zone_ == BallZone::Front ? kRedFace : kBlueFace;
}

}  // namespace mirelk
