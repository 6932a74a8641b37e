#pragma once
// Red sets written out in tests: R({1, 5, 9, 13, 17, 21}).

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

}  // namespace mirelk::testing
