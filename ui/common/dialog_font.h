#pragma once
// The font of the pages and dialogs: the application's sans font at the pixel
// size of the design font ("MS Shell Dlg" 8 points at 96 dpi, 11 pixels), so that
// texts fit the controls that the design's dialog units give them.

#include <QFont>

namespace mirelk {

inline constexpr int kDialogFontPixelSize = 11;

QFont DialogFont();

}  // namespace mirelk
