#pragma once
// UTF-8 text written as UTF-16 with its byte-order mark, as an editor saves it:
// the fixtures of the import's tests and fuzz targets (characters of the BMP
// only, which is all they hold).

#include <cstddef>
#include <string>
#include <string_view>

namespace mirelk::testing {

inline std::string Utf16(std::string_view utf8, bool little) {
    std::string out = little ? "\xFF\xFE" : "\xFE\xFF";
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        unsigned code = c;
        if (c >= 0xE0) {
            code = ((c & 0x0Fu) << 12) | ((utf8[i + 1] & 0x3Fu) << 6) | (utf8[i + 2] & 0x3Fu);
            i += 3;
        } else if (c >= 0xC0) {
            code = ((c & 0x1Fu) << 6) | (utf8[i + 1] & 0x3Fu);
            i += 2;
        } else {
            ++i;
        }
        const char hi = static_cast<char>(code >> 8), lo = static_cast<char>(code & 0xFF);
        out += little ? lo : hi;
        out += little ? hi : lo;
    }
    return out;
}

}  // namespace mirelk::testing
