#include "ui/common/popup_accessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QMenu>
#include <QPointer>

namespace mirelk {

namespace {

constexpr const char* kPopupProperty = "mirelkPopupMenu";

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
        if (action == pressAction() || action == showMenuAction()) Button()->click();
        else QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* PopupButtonFactory(const QString&, QObject* object) {
    auto* button = qobject_cast<QAbstractButton*>(object);
    return button && PopupOf(button) ? new PopupButtonAccessible(button) : nullptr;
}

}  // namespace

void ExposePopupMenu(QAbstractButton* button, QMenu* menu) {
    static const bool installed = [] {
        QAccessible::installFactory(PopupButtonFactory);
        return true;
    }();
    (void)installed;
    menu->setAccessibleName(menu->title());
    menu->setWindowTitle(menu->title());
    button->setProperty(kPopupProperty, QVariant::fromValue<QObject*>(menu));
    // An interface made for the button before (an assistive tool was already
    // listening while the page was built) is a plain button's: replace it.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    if (face && !dynamic_cast<PopupButtonAccessible*>(face)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
        QAccessible::queryAccessibleInterface(button);
    }
}

}  // namespace mirelk
