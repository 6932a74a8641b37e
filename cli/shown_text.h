#pragma once
// Outside input as a message shows it: the terminal gets no control byte (a NUL,
// an escape sequence, a carriage return that would overwrite the line) and no
// cell long enough to bury the message.

#include <string>
#include <string_view>

namespace mirelk::cli {

// `text` with every control byte (0x00-0x1F, 0x7F) written as \xNN and every
// backslash as \\, so the escape cannot be mistaken for the text.
std::string EscapeControls(std::string_view text);

// A cell of outside input in a message: EscapeControls of its first
// texts::kShownCellBytes bytes (cut before a character that would not fit),
// with "…" when it was longer.
std::string ShownCell(std::string_view cell);

}  // namespace mirelk::cli
