#pragma once
// The font of the pages and dialogs: the application's sans font at the pixel
// size of "MS Shell Dlg" 8 points at 96 dpi (11 pixels), the font the dialog-unit
// layouts were measured in, so that texts fit the controls those layouts give them.

#include <QFont>

namespace mirelk {

inline constexpr int kDialogFontPixelSize = 11;

QFont DialogFont();

}  // namespace mirelk
