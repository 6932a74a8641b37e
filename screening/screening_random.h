#pragma once
// The pseudo-random source of the compound screening: one generator per engine.

#include <cstdint>
#include <random>

namespace mirelk {

using ScreeningRandom = std::mt19937_64;

// A fresh non-negative pseudo-random integer reduced modulo n (n > 0).
inline int RandomBelow(ScreeningRandom& random, int n) {
    return static_cast<int>(random() % static_cast<std::uint64_t>(n));
}

// A seed from the system's entropy source mixed with the clock.
std::uint64_t FreshSeed();

}  // namespace mirelk
