#pragma once
// Red sets written out in tests: R({1, 5, 9, 13, 17, 21}); every red set in turn.

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "core/conditions.h"

namespace mirelk::testing {

inline RedCombo R(std::initializer_list<int> values) {
    RedCombo reds{};
    std::size_t i = 0;
    for (int v : values) reds[i++] = static_cast<std::int8_t>(v);
    return reds;
}

// Calls fn for every one of the 1,107,568 ascending red combinations.
template <typename Fn>
void ForEachCombination(Fn fn) {
    for (int a = 1; a <= 28; ++a)
        for (int b = a + 1; b <= 29; ++b)
            for (int d = b + 1; d <= 30; ++d)
                for (int e = d + 1; e <= 31; ++e)
                    for (int f = e + 1; f <= 32; ++f)
                        for (int g = f + 1; g <= 33; ++g) fn(R({a, b, d, e, f, g}));
}

}  // namespace mirelk::testing
