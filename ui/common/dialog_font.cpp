/*
 * Takes the application's font and overrides its size alone, in pixels.
 */
#include "ui/common/dialog_font.h"

#include <QApplication>

namespace mirelk {

QFont DialogFont() {
    QFont font = QApplication::font();
    font.setPixelSize(kDialogFontPixelSize);
    return font;
}

}  // namespace mirelk
