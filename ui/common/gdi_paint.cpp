/*
 * Wraps QPainter calls so that callers can work in whole pixels, edges and top-left corners.
 */
#include "ui/common/gdi_paint.h"

#include <QFontMetrics>
#include <QPainter>

namespace mirelk {

QPen SolidPen(const QColor& colour, int width) {
    // Widths of 0 and below also become 1, since Qt treats a zero-width pen as cosmetic, ignoring
    // the painter's scale.
    if (width <= 1) return QPen(colour, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void LineTo(QPainter& painter, int x0, int y0, int x1, int y1) { painter.drawLine(x0, y0, x1, y1); }

void FilledRectangle(QPainter& painter, int left, int top, int right, int bottom, const QColor& outline,
                     const QColor& fill) {
    if (right <= left || bottom <= top) return;
    // The outline colour fills everything and the inside is painted over it: 10 × 5 pixels get an
    // 8 × 3 inside. Sides of 2 or less stay all outline.
    painter.fillRect(left, top, right - left, bottom - top, outline);
    if (right - left > 2 && bottom - top > 2)
        painter.fillRect(left + 1, top + 1, right - left - 2, bottom - top - 2, fill);
}

void TextAt(QPainter& painter, int x, int y, const QString& text) {
    // drawText takes the baseline, so the ascent moves it down from the top.
    painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}

QFont PointFont(const char* family, int points) {
    QFont font(QString::fromLatin1(family));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(points);
    return font;
}

}  // namespace mirelk
