#pragma once
// Text assembly for the generator's messages and files. Appending piece by
// piece also keeps GCC 12 from its false -Wrestrict alarms on literal +
// std::string chains at -O3.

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

}  // namespace wheelgen
