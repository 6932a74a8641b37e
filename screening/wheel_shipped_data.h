#pragma once
// The generated rows of the shipped tables beyond the sixty fixed ones.
// wheel_shipped_data.cpp defines them; it is written by tools/wheelgen
// ("shipped" mode) and is not edited by hand. Only wheel_catalogue.cpp reads
// this; everything else goes through FindShippedWheel.

#include <span>

#include "screening/wheel_catalogue.h"

namespace mirelk::wheel_shipped_data {

// By guarantee, then n ascending.
std::span<const WheelRows> Tables();

}  // namespace mirelk::wheel_shipped_data
