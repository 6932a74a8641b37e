#include "ui/common/popup_accessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>

namespace mirelk {

namespace {

constexpr const char* kPopupProperty = "mirelkPopupMenu";
// Set on a menu that its button already lists as its accessible child.
constexpr const char* kButtonsMenuProperty = "mirelkButtonsMenu";

QMenu* PopupOf(QObject* object) { return qobject_cast<QMenu*>(object->property(kPopupProperty).value<QObject*>()); }

// The button as the accessibility bus sees it: a menu button named by its text,
// pressable, with the menu as its child.
class PopupButtonAccessible : public QAccessibleWidget {
public:
    explicit PopupButtonAccessible(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::ButtonMenu) {}

    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }

    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (text.isEmpty() && t == QAccessible::Name) text = Button()->text();
        return text;
    }
    int childCount() const override { return PopupOf(object()) ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        QMenu* menu = PopupOf(object());
        return index == 0 && menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() && child->object() == PopupOf(object()) ? 0 : -1;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction(), showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (!Button()->isEnabled()) return;
        if (action == pressAction() || action == showMenuAction())
            Button()->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* PopupButtonFactory(const QString&, QObject* object) {
    auto* button = qobject_cast<QAbstractButton*>(object);
    return button && PopupOf(button) ? new PopupButtonAccessible(button) : nullptr;
}

// The popup menus open now whose owner lies in `window`.
QList<QMenu*> OpenPopupsOf(const QWidget* window) {
    QList<QMenu*> menus;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(top);
        // A button's menu stands under its button, once in the tree.
        if (!menu || !menu->isVisible() || menu->property(kButtonsMenuProperty).toBool()) continue;
        const QWidget* owner = menu->parentWidget();
        while (auto* parentMenu = qobject_cast<const QMenu*>(owner)) owner = parentMenu->parentWidget();  // a submenu
        if (owner && owner->window() == window) menus << menu;
    }
    return menus;
}

// A window as the accessibility bus sees it: its widgets, then its open popups.
class WindowWithPopupsAccessible : public QAccessibleWidget {
public:
    explicit WindowWithPopupsAccessible(QWidget* window)
        : QAccessibleWidget(window, qobject_cast<QDialog*>(window) ? QAccessible::Dialog : QAccessible::Window) {}

    int childCount() const override { return QAccessibleWidget::childCount() + static_cast<int>(Popups().size()); }
    QAccessibleInterface* child(int index) const override {
        const int own = QAccessibleWidget::childCount();
        if (index < own) return QAccessibleWidget::child(index);
        const QList<QMenu*> popups = Popups();
        return index - own < popups.size() ? QAccessible::queryAccessibleInterface(popups[index - own]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const int own = QAccessibleWidget::indexOfChild(child);
        if (own >= 0 || !child) return own;
        const int popup = static_cast<int>(Popups().indexOf(qobject_cast<QMenu*>(child->object())));
        return popup < 0 ? -1 : QAccessibleWidget::childCount() + popup;
    }

private:
    QList<QMenu*> Popups() const { return OpenPopupsOf(widget()); }
};

QAccessibleInterface* WindowFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // Only for the object's own class, so Qt's special windows (message boxes)
    // keep their own interfaces, and never for the popups themselves.
    if (!widget || !widget->isWindow() || className != QLatin1String(object->metaObject()->className())) return nullptr;
    if (widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip) return nullptr;
    if (qobject_cast<QMessageBox*>(widget) || qobject_cast<QProgressDialog*>(widget)) return nullptr;
    if (!qobject_cast<QMainWindow*>(widget) && !qobject_cast<QDialog*>(widget)) return nullptr;
    return new WindowWithPopupsAccessible(widget);
}

}  // namespace

void ExposeOpenPopupMenus() {
    static const bool installed = [] {
        QAccessible::installFactory(WindowFactory);
        return true;
    }();
    (void)installed;
}

void ExposePopupMenu(QAbstractButton* button, QMenu* menu) {
    static const bool installed = [] {
        QAccessible::installFactory(PopupButtonFactory);
        return true;
    }();
    (void)installed;
    menu->setAccessibleName(menu->title());
    menu->setWindowTitle(menu->title());
    button->setProperty(kPopupProperty, QVariant::fromValue<QObject*>(menu));
    menu->setProperty(kButtonsMenuProperty, true);
    // An item pressed through the bus runs its action but, unlike a click, does
    // not close the menu, which would then swallow the next mouse click.
    QObject::connect(menu, &QMenu::triggered, menu, &QMenu::hide);
    // An interface made for the button before (an assistive tool was already
    // listening while the page was built) is a plain button's: replace it.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    if (face && !dynamic_cast<PopupButtonAccessible*>(face)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
        QAccessible::queryAccessibleInterface(button);
    }
}

}  // namespace mirelk
