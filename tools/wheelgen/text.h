#pragma once
// Text assembly for the generator's messages and files. Appending piece by
// piece also keeps GCC 12 from its false -Wrestrict alarms on literal +
// std::string chains at -O3.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace wheelgen {

template <typename... Parts>
std::string Concat(const Parts&... parts) {
    std::string text;
    (text.append(std::string_view(parts)), ...);
    return text;
}

inline std::string Str(long long value) { return std::to_string(value); }

// A table's rows as the data files hold them: "const std::uint8_t NAME[] = {",
// then one line of `k` positions a row, each followed by a comma, then "};".
inline std::string RowArray(std::string_view name, std::span<const std::uint8_t> positions, int k) {
    std::string out = Concat("const std::uint8_t ", name, "[] = {\n");
    const auto width = static_cast<std::size_t>(k);
    for (std::size_t i = 0; i + width <= positions.size(); i += width) {
        for (std::size_t j = 0; j < width; ++j) out += Concat(Str(positions[i + j]), ",");
        out += '\n';
    }
    out += "};\n";
    return out;
}

}  // namespace wheelgen
