#pragma once
// One CSV cell as RFC 4180 asks: a cell holding a comma, a double quote, CR or
// LF is put in double quotes and its double quotes doubled; no other cell is
// quoted. Shared by every CSV the program writes.

#include <string>
#include <string_view>

namespace mirelk {

void AppendCsvCell(std::string& out, std::string_view cell);

}  // namespace mirelk
