/*
 * Appends a cell to a growing text, whole when it needs no quotes and byte by byte when it does.
 */
#include "core/csv_cell.h"

namespace mirelk {

void AppendCsvCell(std::string& out, std::string_view cell) {
    if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += cell;
        return;
    }
    out += '"';
    for (char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace mirelk
