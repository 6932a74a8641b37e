#pragma once
// The generated rows of the sixty wheel tables. wheel_data.cpp defines them;
// it is written by tools/wheelgen and is not edited by hand. Only
// wheel_tables.cpp reads this; everything else goes through GetWheelTable.

#include <cstdint>

#include "screening/wheel_tables.h"

namespace mirelk::wheel_data {

struct GeneratedTable {
    int rows;
    const std::uint8_t* data;  // rows * 6 positions
};

// By guarantee, then by n - kWheelMinReds.
extern const GeneratedTable kTables[kWheelGuaranteeCount][kWheelMaxReds - kWheelMinReds + 1];

}  // namespace mirelk::wheel_data
