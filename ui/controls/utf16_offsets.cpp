/*
 * Converts offsets by walking the line from its start, so the cost grows with the offset.
 */
#include "ui/controls/utf16_offsets.h"

namespace mirelk {

int Utf16Index(std::string_view line, std::size_t column) {
    int units = 0;
    for (std::size_t i = 0; i < column && i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        // A character counts at its first byte. From 0xF0 on that byte starts a four-byte
        // character, which takes two UTF-16 units.
        if ((c & 0xC0) != 0x80) units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

// An index between the two units of such a character gives the byte after it: index 1 gives 4. An
// index past the end gives the line's size.
std::size_t ByteColumn(std::string_view line, int index) {
    int units = 0;
    std::size_t i = 0;
    while (i < line.size() && units < index) {
        const auto c = static_cast<unsigned char>(line[i]);
        units += c >= 0xF0 ? 2 : 1;
        ++i;
        while (i < line.size() && IsContinuation(line[i])) ++i;
    }
    return i;
}

}  // namespace mirelk
