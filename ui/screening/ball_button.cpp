#include "ui/screening/ball_button.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "ui/screening/ball_button_accessible.h"
#include "ui/screening/typed_ball_number.h"
#include "ui/texts.h"

namespace mirelk {

BallButton::BallButton(int number, QWidget* parent) : QPushButton(parent), number_(number) {
    const QString text = QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
    setText(text);
    InstallBallButtonAccessibility();
    // Checkable only for assistive tools, which then tell a chosen ball from
    // another; a click itself changes nothing (nextCheckState), the page sets the
    // state it asked the engine for.
    setCheckable(true);
    // Reached by Tab, not taken by a mouse click: clicking balls leaves the
    // keyboard focus where the user had it.
    setFocusPolicy(Qt::TabFocus);
}

void BallButton::MakeGrid(const std::vector<BallButton*>& grid, int columns) {
    for (BallButton* button : grid) {
        button->grid_ = grid;
        button->columns_ = columns;
    }
}

BallButton* BallButton::Neighbour(int rows, int columns) const {
    const auto at = std::find(grid_.begin(), grid_.end(), this);
    if (at == grid_.end()) return nullptr;
    const int index = static_cast<int>(at - grid_.begin());
    const int row = index / columns_ + rows, column = index % columns_ + columns;
    if (row < 0 || column < 0 || column >= columns_) return nullptr;
    const int target = row * columns_ + column;
    return target < static_cast<int>(grid_.size()) ? grid_[static_cast<size_t>(target)] : nullptr;
}

namespace {
// The ball number being typed, the one for all grids, and the grid's button
// that took its first digit.
TypedBallNumber typedNumber;
QPointer<BallButton> typedIn;
BallButton::Clock typingClock;

TypedBallNumber::Clock::time_point TypingNow() { return typingClock ? typingClock() : TypedBallNumber::Clock::now(); }

// After a lone digit: once the wait is over, that digit's ball.
QTimer& PauseTimer() {
    static QTimer* timer = [] {
        auto* t = new QTimer(qApp);
        t->setSingleShot(true);
        t->setInterval(TypedBallNumber::kSecondDigitWait);
        QObject::connect(t, &QTimer::timeout, [] { BallButton::TypingPaused(); });
        return t;
    }();
    return *timer;
}

bool IsSeparator(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Comma:
        case Qt::Key_Period:
        case Qt::Key_Minus:
        case Qt::Key_Slash:
        case Qt::Key_Semicolon: return true;
        default: break;
    }
    // A Chinese keyboard's full-width marks.
    const QString text = event->text();
    return text == QStringLiteral("，") || text == QStringLiteral("。") || text == QStringLiteral("、");
}
}  // namespace

void BallButton::SetTypingClock(Clock clock) { typingClock = std::move(clock); }

void BallButton::TypingPaused() {
    const std::optional<int> lone = typedNumber.Expired(TypingNow());
    if (lone && typedIn) typedIn->PickInGrid(*lone);
}

void BallButton::PickInGrid(int number) {
    for (BallButton* button : grid_) {
        if (button->Number() != number) continue;
        button->setFocus(Qt::OtherFocusReason);
        button->click();
    }
}

void BallButton::TypeDigit(int digit) {
    const auto now = TypingNow();
    // A digit left waiting past the pause was a number of its own.
    if (const std::optional<int> lone = typedNumber.Expired(now); lone && typedIn) typedIn->PickInGrid(*lone);
    const std::optional<int> number = typedNumber.Digit(digit, now);
    typedIn = this;
    if (number) {
        PauseTimer().stop();
        PickInGrid(*number);
        return;
    }
    PauseTimer().start();
}

void BallButton::keyPressEvent(QKeyEvent* event) {
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    BallButton* next = nullptr;
    switch (event->key()) {
        case Qt::Key_Left: next = Neighbour(0, -1); break;
        case Qt::Key_Right: next = Neighbour(0, 1); break;
        case Qt::Key_Up: next = Neighbour(-1, 0); break;
        case Qt::Key_Down: next = Neighbour(1, 0); break;
        case Qt::Key_Menu:
            RightAction();
            event->accept();
            return;
        case Qt::Key_Space:
            if (!shift) break;
            if (!event->isAutoRepeat()) RightAction();
            event->accept();
            return;
        default:
            if (event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9 && !grid_.empty()) {
                TypeDigit(event->key() - Qt::Key_0);
                event->accept();
                return;
            }
            if (IsSeparator(event) && !grid_.empty()) {
                PauseTimer().stop();
                if (const std::optional<int> lone = typedNumber.Separator()) PickInGrid(*lone);
                event->accept();
                return;
            }
            break;
    }
    if (next) {
        next->setFocus(Qt::TabFocusReason);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right || event->key() == Qt::Key_Up ||
        event->key() == Qt::Key_Down) {
        event->accept();  // at the grid's edge the focus stays
        return;
    }
    QPushButton::keyPressEvent(event);
}

bool BallButton::focusNextPrevChild(bool next) {
    // Tab leaves the whole grid: the chain goes on from the grid's first or last
    // ball, whichever the focus would pass last.
    if (!grid_.empty()) {
        BallButton* edge = next ? grid_.back() : grid_.front();
        if (edge != this) edge->setFocus(Qt::OtherFocusReason);
    }
    return QPushButton::focusNextPrevChild(next);
}

void BallButton::SetState(BallState state) {
    if (state == state_) return;
    state_ = state;
    setChecked(state != BallState::Unselected);
    ShowDescription();
    update();
}

void BallButton::SetOmission(int omission) {
    if (omission == omission_) return;
    omission_ = omission;
    ShowDescription();
}

void BallButton::ShowDescription() {
    QStringList parts;
    if (state_ == BallState::Banker) parts << QString::fromUtf8(texts::kBallBanker);
    if (state_ == BallState::Selected) parts << QString::fromUtf8(texts::kBallChosen);
    if (omission_ >= 0) parts << texts::Q(texts::kBallOmission).arg(omission_);
    setAccessibleDescription(parts.join(texts::Q(texts::kBallDescriptionJoin)));
}

void BallButton::nextCheckState() {}

void BallButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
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
    if (hasFocus()) {
        // A thin dotted frame inside the border: the face colour and the banker
        // ring stay visible around and within it.
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

RedBallButton::RedBallButton(int red, QWidget* parent) : BallButton(red, parent) {
    setObjectName(QStringLiteral("redBall%1").arg(red, 2, 10, QLatin1Char('0')));
    setAccessibleName(texts::Q(texts::kRedBallName).arg(text()));
    connect(this, &QPushButton::clicked, this, [this] { emit leftClicked(Number()); });
}

void RedBallButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        emit rightPressed(Number());
        event->accept();
        return;
    }
    QPushButton::mousePressEvent(event);
}

void RedBallButton::contextMenuEvent(QContextMenuEvent* event) {
    // The right button already acted on its press; the menu key acts in
    // keyPressEvent. No context menu either way.
    event->accept();
}

QColor RedBallButton::FaceColour() const { return State() != BallState::Unselected ? kChosenFace : kRedFace; }

bool RedBallButton::DrawsRing() const { return State() == BallState::Banker; }

BlueBallButton::BlueBallButton(int blue, QWidget* parent) : BallButton(blue, parent) {
    setObjectName(QStringLiteral("blueBall%1").arg(blue, 2, 10, QLatin1Char('0')));
    setAccessibleName(texts::Q(texts::kBlueBallName).arg(text()));
    connect(this, &QPushButton::clicked, this, [this] { emit leftClicked(Number()); });
}

QColor BlueBallButton::FaceColour() const { return State() == BallState::Selected ? kChosenFace : kBlueFace; }

}  // namespace mirelk
