/*
 * Splits an input text into lines, counts them and joins chosen ones again; the split copies
 * nothing, so its views are valid only while the caller's text lives unchanged.
 */
#include "scoring/input_lines.h"

#include <string>

#include "core/text_lines.h"

namespace mirelk {

std::vector<std::string_view> SplitInputLines(std::string_view text) {
    std::vector<std::string_view> lines;
    ForEachInputLine(text, [&](std::string_view line) { lines.push_back(line); });
    return lines;
}

int CountInputLines(std::string_view text) { return static_cast<int>(CountTextLines(text)); }

std::string JoinLinesCrLf(const std::vector<std::string_view>& lines) {
    size_t size = 0;
    // The 2 is for the CR LF that follows each line, the last included.
    for (auto line : lines) size += line.size() + 2;
    std::string out;
    out.reserve(size);
    for (auto line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

}  // namespace mirelk
