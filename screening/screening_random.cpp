/*
 * Folds two device draws and two clock readings into one 64-bit generator seed by XOR.
 */
#include "screening/screening_random.h"

#include <chrono>

namespace mirelk {

std::uint64_t FreshSeed() {
    std::random_device device;
    const auto steady = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const auto wall = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Each call yields an unsigned int, so two fill both halves.
    const std::uint64_t entropy = (static_cast<std::uint64_t>(device()) << 32) | device();
    return entropy ^ steady ^ (wall << 1);
}

}  // namespace mirelk
