#include "ui/screening/ball_tips_popup.h"

#include <QApplication>
#include <QBitmap>
#include <QFontDatabase>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QWheelEvent>

#include <algorithm>

#include "ui/texts.h"

namespace mirelk {

using texts::TwoDigits;

namespace {

const QColor kTextColour(233, 233, 233);
const QColor kCircleColour(233, 100, 100);
const QColor kShownBarColour(50, 200, 50);
const QColor kBarColour(50, 100, 50);

QFont TipsFont() {
    const QString song = QStringLiteral("宋体");
    // The family is looked up first, so a system without it gets the generic sans-serif name
    // instead of an arbitrary substitute.
    QFont font(QFontDatabase::hasFamily(song) ? song : QStringLiteral("sans-serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(9);
    return font;
}

// Text in a layout rectangle, left and top aligned, wrapping inside it.
void Text(QPainter& p, int x, int y, int w, int h, const QString& text) {
    p.drawText(QRect(x, y, w, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
}

// A title written one character per line, the lines closed up so the whole
// title stays inside its rectangle whatever the font's line height.
void VerticalTitle(QPainter& p, int x, int y, int w, int h, const QString& title) {
    // An empty title would also make the division below divide by zero.
    if (title.isEmpty()) return;
    // A title of 8 characters in a height of 80 advances by at most 10 pixels, or by the font
    // height if that is smaller.
    const int step = std::min(p.fontMetrics().height(), h / static_cast<int>(title.size()));
    for (qsizetype i = 0; i < title.size(); ++i)
        Text(p, x, y + step * static_cast<int>(i), w, p.fontMetrics().height(), QString(title[i]));
}

constexpr qreal kCornerRadius = 10;
constexpr int kShadowWidth = 4;

// The card without its shadow.
QRectF CardRect(const QSize& size) {
    // Half-pixel edges let the 1-pixel outline fill whole pixels. A 300 x 214 window gives a card
    // from 0.5 to 295.5 across, so its outline ends in pixel column 295 and 4 columns remain for
    // the shadow.
    return QRectF(0.5, 0.5, size.width() - kShadowWidth - 1, size.height() - kShadowWidth - 1);
}

// Card and shadow: outside them the popup shows what lies beneath, also on a
// display without a compositor for the translucent corners.
QBitmap CardMask(const QSize& size) {
    // In a window mask color1 pixels belong to the window and color0 pixels are cut away.
    QBitmap mask(size);
    mask.fill(Qt::color0);
    QPainter p(&mask);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::color1);
    // From pixel 0 on: the card's edge is drawn there.
    const QRect card(0, 0, size.width() - kShadowWidth, size.height() - kShadowWidth);
    p.drawRoundedRect(card.translated(kShadowWidth, kShadowWidth), kCornerRadius, kCornerRadius);
    p.drawRoundedRect(card, kCornerRadius, kCornerRadius);
    return mask;
}

}  // namespace

BallTipsPopup::BallTipsPopup(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("ballTipsDlg"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // A pointer resting on the popup is heard without a button held.
    setMouseTracking(true);
    setFixedSize(kBallTipsWidth, kBallTipsHeight);
    setFont(TipsFont());
    setMask(CardMask(size()));
    fade_ = new QPropertyAnimation(this, "windowOpacity", this);
    fade_->setDuration(kFadeInMilliseconds);
    fade_->setStartValue(0.0);
    fade_->setEndValue(1.0);
}

void BallTipsPopup::SetBallData(const BallTips& tips) {
    tips_ = tips;
    setAccessibleName(QStringLiteral("%1").arg(tips.ball));
    // update() only schedules a paint, so several calls in a row end in one repaint with the
    // latest figures.
    update();
}

void BallTipsPopup::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Later shows stop here and keep the opacity the animation has reached.
    if (fadeStarted_) return;
    fadeStarted_ = true;
    setWindowOpacity(0.0);
    fade_->start();
}

namespace {

// The control of `window` under the screen point, the window itself when none.
QWidget* ControlBeneath(QWidget* window, const QPoint& globalPos) {
    if (!window) return nullptr;
    QWidget* control = window->childAt(window->mapFromGlobal(globalPos));
    return control ? control : window;
}

// `event` as `target` would have had it, as an event of `type`.
void Resend(QWidget* target, const QMouseEvent& event, QEvent::Type type) {
    const QPointF global = event.globalPosition();
    QMouseEvent copy(type, target->mapFromGlobal(global), global, event.button(), event.buttons(), event.modifiers(),
                     event.pointingDevice());
    QApplication::sendEvent(target, &copy);
}

}  // namespace

bool BallTipsPopup::event(QEvent* event) {
    // The window the popup stands over: the one of the widget it was made for.
    QWidget* beneath = parentWidget() ? parentWidget()->window() : nullptr;
    switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove: emit pointerCameOver(); return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            pressedControl_ = ControlBeneath(beneath, mouse->globalPosition().toPoint());
            if (pressedControl_) Resend(pressedControl_, *mouse, QEvent::MouseButtonPress);
            emit pointerCameOver();
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (pressedControl_) Resend(pressedControl_, *static_cast<QMouseEvent*>(event), QEvent::MouseButtonRelease);
            pressedControl_ = nullptr;
            return true;
        case QEvent::Wheel: {
            const auto* wheel = static_cast<QWheelEvent*>(event);
            if (QWidget* control = ControlBeneath(beneath, wheel->globalPosition().toPoint())) {
                QWheelEvent copy(control->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
                                 wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                                 wheel->phase(), wheel->inverted(), wheel->source(), wheel->pointingDevice());
                QApplication::sendEvent(control, &copy);
            }
            emit pointerCameOver();
            return true;
        }
        default: return QWidget::event(event);
    }
}

void BallTipsPopup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawBackground(painter);
    if (tips_.ball == 0) return;
    painter.setFont(font());
    if (tips_.isRed)
        DrawRedContent(painter);
    else
        DrawBlueContent(painter);
}

void BallTipsPopup::DrawBackground(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = CardRect(size());
    // A soft dark shadow along the right and bottom edges.
    for (int i = kShadowWidth; i >= 1; --i) {
        p.setPen(Qt::NoPen);
        // Drawn from the outside in: offset 4 has alpha 22 and offset 1 has alpha 88, and the
        // layers overlap, so the shadow darkens towards the card.
        p.setBrush(QColor(0, 0, 0, 22 * (kShadowWidth + 1 - i)));
        p.drawRoundedRect(card.translated(i, i), kCornerRadius, kCornerRadius);
    }
    QLinearGradient gradient(card.topLeft(), card.topRight());
    gradient.setColorAt(0, QColor(0, 126, 112, 225));
    gradient.setColorAt(1, QColor(52, 152, 141, 225));
    p.setBrush(gradient);
    p.setPen(QPen(QColor(150, 210, 200, 230), 1));
    p.drawRoundedRect(card, kCornerRadius, kCornerRadius);
    // Off again for the content, so the bars and circles get hard pixel edges.
    p.setRenderHint(QPainter::Antialiasing, false);
}

namespace {

// The omission figures in two rows: captions at x 5 and 125 (`captionWidth`
// wide), their values at x 85 and 210.
void DrawOmissionFigures(QPainter& p, const BallTips& t, int firstRow, int secondRow, int captionWidth) {
    // Caption and value rectangles overlap: with a width of 90 the first caption reaches x 95
    // while its value starts at 85. A caption must stay under 80 pixels to keep clear of its
    // value.
    Text(p, 5, firstRow, captionWidth, 20, texts::Q(texts::kTipsMaxOmission));
    Text(p, 125, firstRow, captionWidth, 20, texts::Q(texts::kTipsAverageOmission));
    Text(p, 5, secondRow, captionWidth, 20, texts::Q(texts::kTipsCurrentOmission));
    Text(p, 125, secondRow, captionWidth, 20, texts::Q(texts::kTipsDueScore));
    Text(p, 85, firstRow, 120, 20, QString::number(t.maxOmission));
    Text(p, 210, firstRow, 120, 20, QString::fromStdString(AverageOmissionText(t)));
    Text(p, 85, secondRow, 120, 20, QString::number(t.currentOmission));
    Text(p, 210, secondRow, 120, 20, QString::fromStdString(DueScoreText(t)));
}

// The omission bars standing on y 200, `width` pixels each from x `left`; the
// shown one in its own colour.
void DrawBars(QPainter& p, const BallTips& t, int left, int width) {
    p.setPen(Qt::NoPen);
    for (int bar = 0; bar < t.barCount; ++bar) {
        // The top is 200 minus the height, so bars of different heights share one base line. Red
        // bar 3 starts at x 33 + 7 * 3 = 54. A highlightedBar outside the drawn range leaves all
        // bars in the plain colour.
        const int h = t.barHeights[static_cast<size_t>(bar)];
        p.setBrush(bar == t.highlightedBar ? kShownBarColour : kBarColour);
        p.drawRect(QRect(left + width * bar, 200 - h, width, h));
    }
}

}  // namespace

void BallTipsPopup::DrawRedContent(QPainter& p) const {
    const BallTips& t = tips_;
    p.setPen(kTextColour);
    Text(p, 110, 5, 200, 20, texts::Q(texts::kTipsNote));
    Text(p, 5, 24, 90, 20, texts::Q(texts::kTipsFriends));
    Text(p, 5, 56, 90, 20, texts::Q(texts::kTipsRepulsive));
    p.setPen(Qt::NoPen);
    p.setBrush(kCircleColour);
    for (int i = 0; i < 6; ++i) {
        p.drawEllipse(QRect(80 + 30 * i, 20, 20, 20));
        p.drawEllipse(QRect(80 + 30 * i, 52, 20, 20));
    }
    // The circles were filled without a pen, and text needs one to be visible.
    p.setPen(kTextColour);
    for (int i = 0; i < 6; ++i) {
        const size_t s = static_cast<size_t>(i);
        Text(p, 82 + 30 * i, 24, 30, 20, TwoDigits(t.friends[s].red));
        Text(p, 82 + 30 * i, 40, 30, 20, TwoDigits(t.friends[s].count));
        Text(p, 82 + 30 * i, 56, 30, 20, TwoDigits(t.repulsive[s].red));
        Text(p, 82 + 30 * i, 72, 30, 20, TwoDigits(t.repulsive[s].count));
    }
    DrawOmissionFigures(p, t, 90, 110, 90);
    VerticalTitle(p, 10, 130, 20, 80, texts::Q(texts::kTipsRedChart));
    // Drawn last, since DrawBars leaves the painter without a pen and later text would not appear.
    DrawBars(p, t, 33, 7);
}

void BallTipsPopup::DrawBlueContent(QPainter& p) const {
    const BallTips& t = tips_;
    p.setPen(kTextColour);
    // No neighbour rows here, so the figures start higher and stand 40 pixels apart instead of 20.
    DrawOmissionFigures(p, t, 30, 70, 120);
    VerticalTitle(p, 10, 105, 20, 100, texts::Q(texts::kTipsBlueChart));
    DrawBars(p, t, 34, 14);
}

}  // namespace mirelk
