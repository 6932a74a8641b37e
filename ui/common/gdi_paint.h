#pragma once
// Drawing primitives with the pixel rules the pages' drawings are measured in:
// lines that leave out their end point, rectangles whose outline
// covers [left, right) × [top, bottom), and text placed by its top-left corner.

#include <QColor>
#include <QFont>
#include <QPen>
#include <QString>

class QPainter;

namespace mirelk {

// A solid pen. Width 1 leaves out the end point of every line, so a chain of
// segments paints each joint once; wider pens have round ends and joins.
QPen SolidPen(const QColor& colour, int width);

// The pen's line from `x0,y0` to `x1,y1`.
void LineTo(QPainter& painter, int x0, int y0, int x1, int y1);

// A rectangle outlined in `outline` (one pixel wide) and filled with `fill`,
// covering the pixels left … right − 1, top … bottom − 1; nothing when empty.
void FilledRectangle(QPainter& painter, int left, int top, int right, int bottom, const QColor& outline,
                     const QColor& fill);

// The text with its top-left corner at x, y, in the painter's pen colour.
void TextAt(QPainter& painter, int x, int y, const QString& text);

// A font by family and point size; "Arial" falls back to the default sans font.
QFont PointFont(const char* family, int points);

}  // namespace mirelk
