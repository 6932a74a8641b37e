#pragma once
// Dialog units to pixels. Page and dialog layouts are given in dialog units of the
// dialog font, so they scale with the font and no text is clipped.

#include <QFont>
#include <QRect>
#include <QSize>

namespace mirelk {

// The font's base units as Windows computes them: the average width of the 52
// Latin letters (rounded) and the line height.
struct DialogBaseUnits {
    int averageCharWidth = 0;
    int charHeight = 0;
};
DialogBaseUnits BaseUnitsOf(const QFont& font);

// The window's fixed base units, those of "MS Shell Dlg" 8 at 96 dpi that the
// layouts were measured in. Page and dialog layouts convert with these whatever the
// Linux font is, so a 530 × 332 page is 795 × 540 pixels and fits the fixed window;
// base units measured from a Linux font would make the pages overflow it.
inline constexpr DialogBaseUnits kFixedBaseUnits{6, 13};
// Every page's design size, in dialog units.
inline constexpr int kPageWidthDlu = 530;
inline constexpr int kPageHeightDlu = 332;
// A rectangle in dialog units, in pixels at kFixedBaseUnits.
QRect DluRect(int x, int y, int width, int height);

// x × average width / 4 and y × height / 8, rounded as Windows MapDialogRect does.
int DialogXToPixels(const DialogBaseUnits& units, int x);
int DialogYToPixels(const DialogBaseUnits& units, int y);
QSize DialogSizeToPixels(const QFont& font, int width, int height);
QRect DialogRectToPixels(const QFont& font, int x, int y, int width, int height);

}  // namespace mirelk
