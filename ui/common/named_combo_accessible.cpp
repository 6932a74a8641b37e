/*
 * Gives marked combo boxes an accessible interface of their own in place of Qt's. SpeakComboByName
 * registers the factory and marks the box; when Qt next needs an interface for it, the factory
 * finds the mark and makes a NamedComboAccessible, which reads and changes the box directly and
 * stores no copy of its state.
 */
#include "ui/common/named_combo_accessible.h"

#include <QAccessibleWidget>
#include <QComboBox>

namespace mirelk {

namespace {

constexpr const char* kNamedComboProperty = "mirelkComboSpeaksByName";

class NamedComboAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit NamedComboAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Combo()->currentText();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) return QAccessibleWidget::setText(t, text);
        // findText gives -1 when no item matches, so an unknown text leaves the selection as it
        // was.
        if (const int index = Combo()->findText(text); index >= 0 && Combo()->isEnabled())
            Combo()->setCurrentIndex(index);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast to the base matters: the value interface lies at another address than the
        // object's start, and void* cannot adjust it later.
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The value is the current item's position, so that any list of items
    // (numbers or zone codes) steps the same way.
    QVariant currentValue() const override { return Combo()->currentIndex(); }
    void setCurrentValue(const QVariant& value) override {
        const int index = value.toInt();
        // Steps past either end stop here: with 5 items, an increase at index 4 asks for 5 and a
        // decrease at 0 asks for -1, which would otherwise clear the selection.
        if (index >= 0 && index < Combo()->count() && Combo()->isEnabled()) Combo()->setCurrentIndex(index);
    }
    QVariant maximumValue() const override { return Combo()->count() - 1; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override { return {increaseAction(), decreaseAction(), showMenuAction()}; }
    void doAction(const QString& action) override {
        const int index = Combo()->currentIndex();
        if (action == increaseAction()) {
            setCurrentValue(index + 1);
        } else if (action == decreaseAction()) {
            setCurrentValue(index - 1);
        } else if (action == showMenuAction() && Combo()->isEnabled()) {
            Combo()->showPopup();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* NamedComboFactory(const QString& className, QObject* object) {
    auto* combo = qobject_cast<QComboBox*>(object);
    // Qt asks again with each base class name; only the object's own class is answered.
    if (!combo || className != QLatin1String(object->metaObject()->className())) return nullptr;
    if (!combo->property(kNamedComboProperty).toBool()) return nullptr;
    return new NamedComboAccessible(combo);
}

}  // namespace

void SpeakComboByName(QComboBox* combo) {
    // A local static is initialised once, so many boxes share one registration.
    static const bool installed = [] {
        QAccessible::installFactory(NamedComboFactory);
        return true;
    }();
    (void)installed;
    combo->setProperty(kNamedComboProperty, true);
}

}  // namespace mirelk
