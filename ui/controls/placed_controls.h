#pragma once
// The one way the window makes a control: each gets its object name, and its
// visible text as its accessible name. The Place… helpers also put it at a
// rectangle in dialog units on its page; the Named… ones leave it to a layout.

#include <QAnyStringView>
#include <QPushButton>
#include <QRect>
#include <string_view>

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace mirelk {

// Named and moved to its rectangle; returns the control.
QWidget* PlaceWidget(QWidget* control, const QRect& dluRect, QAnyStringView objectName);
template <typename Control>
Control* Place(Control* control, const QRect& dluRect, QAnyStringView objectName) {
    PlaceWidget(control, dluRect, objectName);
    return control;
}

// `buddy`: the control the label names, which takes the focus on its shortcut.
QLabel* NamedLabel(QWidget* parent, std::string_view text, QAnyStringView objectName, QWidget* buddy = nullptr);
QPushButton* NamedButton(QWidget* parent, std::string_view text, QAnyStringView objectName);
// A drop-down shows no text of its own: it takes the label it stands beside as
// its accessible name (none: a screen reader reads its current item).
QComboBox* NamedCombo(QWidget* parent, std::string_view labelText, QAnyStringView objectName);
QGroupBox* NamedGroup(QWidget* parent, std::string_view title, QAnyStringView objectName);

QLabel* PlaceLabel(QWidget* page, std::string_view text, const QRect& dluRect, QAnyStringView objectName);
// A label at least its rectangle, wider or taller where its text needs more in
// the font it is shown in.
QLabel* PlaceFittedLabel(QWidget* page, std::string_view text, const QRect& dluRect, QAnyStringView objectName);
QPushButton* PlaceButton(QWidget* page, std::string_view text, const QRect& dluRect, QAnyStringView objectName);
QRadioButton* PlaceRadio(QWidget* page, std::string_view text, const QRect& dluRect, QAnyStringView objectName);
QComboBox* PlaceCombo(QWidget* page, std::string_view labelText, const QRect& dluRect, QAnyStringView objectName);
QGroupBox* PlaceGroup(QWidget* page, std::string_view title, const QRect& dluRect, QAnyStringView objectName);

// `button` runs `handler` of `page` when clicked. It never presses itself on
// Enter in another control, as a dialog's buttons would.
template <typename Page>
QPushButton* CommandButton(QPushButton* button, Page* page, void (Page::*handler)()) {
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, page, handler);
    return button;
}

}  // namespace mirelk
