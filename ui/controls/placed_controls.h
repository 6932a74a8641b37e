#pragma once
// Controls placed at a rectangle in dialog units on a page, each with its
// object name and its visible text as its accessible name.

#include <QRect>

class QLabel;
class QPushButton;
class QWidget;

namespace mirelk {

QLabel* PlaceLabel(QWidget* page, const char* text, const QRect& dluRect, const char* objectName);
QPushButton* PlaceButton(QWidget* page, const char* text, const QRect& dluRect, const char* objectName);
// Any other control: named and moved to its rectangle.
void Place(QWidget* control, const QRect& dluRect, const char* objectName);

}  // namespace mirelk
