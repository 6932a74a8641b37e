/*
 * Puts ball buttons on the accessibility bus by adding a factory to Qt's list. When an assistive
 * tool asks about an object, Qt calls the factory, which wraps a BallButton and declines anything
 * else. The wrapper holds no state of its own: it reads the ball on each query and passes actions
 * back as clicks.
 */
#include "ui/screening/ball_button_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/screening/ball_button.h"

namespace mirelk {

namespace {

class BallButtonAccessible : public QAccessibleWidget {
public:
    explicit BallButtonAccessible(BallButton* ball) : QAccessibleWidget(ball, QAccessible::Button) {}

    // The cast holds because the constructor takes only a BallButton.
    BallButton* Ball() const { return static_cast<BallButton*>(widget()); }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        // Read from the ball's own state, so a chosen ball and a banker both count as checked.
        state.checked = Ball()->State() != BallState::Unselected;
        return state;
    }
    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
    QString localizedActionDescription(const QString& action) const override {
        return action == pressAction() || action == toggleAction()
                   ? Ball()->accessibleName()
                   : QAccessibleWidget::localizedActionDescription(action);
    }
    void doAction(const QString& action) override {
        // A click, not a flip of the checked state: the engine decides what the
        // ball becomes (a seventh banker is refused, a banker's click clears it).
        if ((action == pressAction() || action == toggleAction()) && Ball()->isEnabled()) Ball()->click();
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        return action == pressAction() || action == toggleAction() ? QStringList{QStringLiteral("Space")}
                                                                   : QStringList{};
    }
};

QAccessibleInterface* BallButtonFactory(const QString&, QObject* object) {
    // Null for an object of another class; Qt then tries its other factories.
    auto* ball = qobject_cast<BallButton*>(object);
    return ball ? new BallButtonAccessible(ball) : nullptr;
}

}  // namespace

void InstallBallButtonAccessibility() {
    // A local static is initialised once, even under concurrent first calls, so the factory is
    // never registered twice.
    static const bool installed = [] {
        QAccessible::installFactory(BallButtonFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace mirelk
