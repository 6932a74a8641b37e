#pragma once
// A small seeded generator (SplitMix64) with its own range reduction, so a
// seed gives the same sequence on every compiler and standard library; the
// generated tables depend on it.

#include <cstdint>

namespace wheelgen {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A value in 0 .. bound - 1 (bound > 0).
    std::uint32_t Below(std::uint32_t bound) { return static_cast<std::uint32_t>(((Next() >> 32) * bound) >> 32); }

private:
    std::uint64_t state_;
};

}  // namespace wheelgen
