#pragma once
// Offsets between the bytes of a UTF-8 line and the UTF-16 indices Qt speaks
// (input methods, text layouts, the accessibility bus).

#include <cstddef>
#include <string_view>

namespace mirelk {

// Whether `c` continues a UTF-8 sequence (is no character's first byte).
inline bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// UTF-16 units before byte `column` of a line (valid UTF-8).
int Utf16Index(std::string_view line, std::size_t column);

// The byte column of UTF-16 index `index` of a line, on a character boundary.
std::size_t ByteColumn(std::string_view line, int index);

}  // namespace mirelk
