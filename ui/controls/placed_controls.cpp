#include "ui/controls/placed_controls.h"

#include <QLabel>
#include <QPushButton>

#include "ui/common/dialog_units.h"

namespace mirelk {

void Place(QWidget* control, const QRect& dluRect, const char* objectName) {
    control->setObjectName(QString::fromLatin1(objectName));
    control->setGeometry(DluRect(dluRect.x(), dluRect.y(), dluRect.width(), dluRect.height()));
}

QLabel* PlaceLabel(QWidget* page, const char* text, const QRect& dluRect, const char* objectName) {
    auto* label = new QLabel(QString::fromUtf8(text), page);
    label->setAccessibleName(label->text());
    Place(label, dluRect, objectName);
    return label;
}

QPushButton* PlaceButton(QWidget* page, const char* text, const QRect& dluRect, const char* objectName) {
    auto* button = new QPushButton(QString::fromUtf8(text), page);
    button->setAccessibleName(button->text());
    Place(button, dluRect, objectName);
    return button;
}

}  // namespace mirelk
