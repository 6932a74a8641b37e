/*
 * Copies the application's font and replaces just its size, in pixels.
 */
#include "ui/common/design_font.h"

#include <QApplication>

namespace mirelk {

QFont DesignFont() {
    QFont font = QApplication::font();
    font.setPixelSize(kDesignFontPixelSize);
    return font;
}

}  // namespace mirelk
