#pragma once
// The generated tables shipped beside the sixty fixed ones: per game the
// guarantees the reduction offers beyond those, for n = k + 1 .. kShippedMaxN.

#include <array>

#include "screening/wheel_guarantee.h"

namespace wheelgen {

inline constexpr int kShippedMaxN = 20;

inline constexpr std::array<mirelk::Guarantee, 6> kShippedGuarantees{{
    {6, 6, 4},  // 双色球 中6保4
    {6, 4, 4},  // 双色球 中4保4
    {5, 5, 4},  // 大乐透 中5保4
    {5, 4, 4},  // 大乐透 中4保4
    {5, 4, 3},  // 大乐透 中4保3
    {5, 3, 3},  // 大乐透 中3保3
}};

}  // namespace wheelgen
