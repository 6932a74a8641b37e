/*
 * Converts layout measures to pixels in integer arithmetic, either with base units measured from a
 * font or with the fixed ones.
 */
#include "ui/common/dialog_units.h"

#include <QFontMetrics>
#include <QString>

namespace mirelk {

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    static const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // An advance of 299 gives 299 / 26 = 11, then (11 + 1) / 2 = 6, for a true average of 5.75.
    const int width = metrics.horizontalAdvance(kLetters);
    // Windows: (width of the 52 letters / 26 + 1) / 2, the average width rounded.
    return {(width / 26 + 1) / 2, metrics.height()};
}

// Adding half the divisor rounds a non-negative product to nearest, halves up: 7 units at width 6
// give (42 + 2) / 4 = 11.
int DialogXToPixels(const DialogBaseUnits& units, int x) { return (x * units.averageCharWidth + 2) / 4; }

int DialogYToPixels(const DialogBaseUnits& units, int y) { return (y * units.charHeight + 4) / 8; }

QSize DialogSizeToPixels(const QFont& font, int width, int height) {
    const DialogBaseUnits units = BaseUnitsOf(font);
    return {DialogXToPixels(units, width), DialogYToPixels(units, height)};
}

QRect DialogRectToPixels(const QFont& font, int x, int y, int width, int height) {
    const DialogBaseUnits units = BaseUnitsOf(font);
    return {DialogXToPixels(units, x), DialogYToPixels(units, y), DialogXToPixels(units, width),
            DialogYToPixels(units, height)};
}

// Position and size are rounded separately, so a right edge can differ from its own conversion: x
// 1 and width 1 give 2 + 2 = 4, while 2 units convert to 3.
QRect DluRect(int x, int y, int width, int height) {
    return {DialogXToPixels(kFixedBaseUnits, x), DialogYToPixels(kFixedBaseUnits, y),
            DialogXToPixels(kFixedBaseUnits, width), DialogYToPixels(kFixedBaseUnits, height)};
}

}  // namespace mirelk
