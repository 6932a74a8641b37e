/*
 * Escapes outside text byte by byte; a long cell is cut before escaping, so the cut cannot split
 * an escape.
 */
#include "cli/shown_text.h"

#include <cstdio>

#include "cli/cli_texts.h"

namespace mirelk::cli {

std::string EscapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xE4 would be negative and count as below
        // 0x20 without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\') {
            out += "\\\\";
        } else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

std::string ShownCell(std::string_view cell) {
    if (cell.size() <= texts::kShownCellBytes) return EscapeControls(cell);
    std::size_t cut = texts::kShownCellBytes;
    // Back to the start of a UTF-8 character: a continuation byte is 10xxxxxx.
    while (cut > 0 && (static_cast<unsigned char>(cell[cut]) & 0xC0) == 0x80) --cut;
    return EscapeControls(cell.substr(0, cut)) + "…";
}

}  // namespace mirelk::cli
