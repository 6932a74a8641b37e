#include "ui/controls/placed_controls.h"

#include <QLabel>
#include <QPushButton>

#include "ui/common/dialog_units.h"

namespace mirelk {

void Place(QWidget* control, const QRect& designRect, const char* objectName) {
    control->setObjectName(QString::fromLatin1(objectName));
    control->setGeometry(DluRect(designRect.x(), designRect.y(), designRect.width(), designRect.height()));
}

QLabel* PlaceLabel(QWidget* page, const char* text, const QRect& designRect, const char* objectName) {
    auto* label = new QLabel(QString::fromUtf8(text), page);
    label->setAccessibleName(label->text());
    Place(label, designRect, objectName);
    return label;
}

QPushButton* PlaceButton(QWidget* page, const char* text, const QRect& designRect, const char* objectName) {
    auto* button = new QPushButton(QString::fromUtf8(text), page);
    button->setAccessibleName(button->text());
    Place(button, designRect, objectName);
    return button;
}

}  // namespace mirelk
