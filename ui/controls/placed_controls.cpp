/*
 * Builds labels, buttons, radios, combos and group boxes in two layers. The Named functions create
 * a child of the given parent and hand it to Named for its object name and accessible name. The
 * Place functions make the same control, then pass it through Place, whose PlaceWidget turns the
 * dialog-unit rectangle into pixels with DluRect.
 */
#include "ui/controls/placed_controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "ui/common/dialog_units.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
template <typename Control>
Control* Named(Control* control, const QString& accessibleName, QAnyStringView objectName) {
    control->setObjectName(objectName);
    // An empty text leaves the accessible name unset, so what Qt derives by itself still applies.
    if (!accessibleName.isEmpty()) control->setAccessibleName(accessibleName);
    return control;
}
}  // namespace

QWidget* PlaceWidget(QWidget* control, const QRect& dluRect, QAnyStringView objectName) {
    control->setObjectName(objectName);
    // This overrides any size the control has, so later size changes, as in PlaceFittedLabel, must
    // come after it.
    control->setGeometry(DluRect(dluRect.x(), dluRect.y(), dluRect.width(), dluRect.height()));
    return control;
}

QLabel* NamedLabel(QWidget* parent, std::string_view text, QAnyStringView objectName, QWidget* buddy) {
    auto* label = new QLabel(texts::Q(text), parent);
    if (buddy) label->setBuddy(buddy);
    return Named(label, label->text(), objectName);
}

QPushButton* NamedButton(QWidget* parent, std::string_view text, QAnyStringView objectName) {
    auto* button = new QPushButton(texts::Q(text), parent);
    return Named(button, button->text(), objectName);
}

QComboBox* NamedCombo(QWidget* parent, std::string_view labelText, QAnyStringView objectName) {
    // The combo has no caption to read back as the others do, so the caller's label text is used.
    return Named(new QComboBox(parent), texts::Q(labelText), objectName);
}

QGroupBox* NamedGroup(QWidget* parent, std::string_view title, QAnyStringView objectName) {
    auto* group = new QGroupBox(texts::Q(title), parent);
    return Named(group, group->title(), objectName);
}

QLabel* PlaceLabel(QWidget* page, std::string_view text, const QRect& dluRect, QAnyStringView objectName) {
    return Place(NamedLabel(page, text, objectName), dluRect, objectName);
}

QLabel* PlaceFittedLabel(QWidget* page, std::string_view text, const QRect& dluRect, QAnyStringView objectName) {
    QLabel* label = PlaceLabel(page, text, dluRect, objectName);
    // Measured after placing, since the comparison below needs the label's pixel size.
    const QSize needed = label->fontMetrics().size(Qt::TextSingleLine, label->text());
    // The label grows and never shrinks: at 60 pixels with a 72-pixel text it becomes 73 wide, and
    // at 100 it stays 100.
    label->resize(std::max(label->width(), needed.width() + 1), std::max(label->height(), needed.height()));
    return label;
}

QPushButton* PlaceButton(QWidget* page, std::string_view text, const QRect& dluRect, QAnyStringView objectName) {
    return Place(NamedButton(page, text, objectName), dluRect, objectName);
}

QRadioButton* PlaceRadio(QWidget* page, std::string_view text, const QRect& dluRect, QAnyStringView objectName) {
    auto* radio = new QRadioButton(texts::Q(text), page);
    return Place(Named(radio, radio->text(), objectName), dluRect, objectName);
}

QComboBox* PlaceCombo(QWidget* page, std::string_view labelText, const QRect& dluRect, QAnyStringView objectName) {
    return Place(NamedCombo(page, labelText, objectName), dluRect, objectName);
}

QGroupBox* PlaceGroup(QWidget* page, std::string_view title, const QRect& dluRect, QAnyStringView objectName) {
    return Place(NamedGroup(page, title, objectName), dluRect, objectName);
}

}  // namespace mirelk
