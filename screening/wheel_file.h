#pragma once
// Wheel files: text with one row a line, the numbers of a row separated by
// spaces, tabs or commas; blank lines and lines starting with '#' are skipped.
// A row holds either positions 1..n into the chosen numbers or the numbers
// themselves (then every value above n tells: the distinct numbers of the file
// are the chosen ones, in ascending order, so the i-th of them is position i).
// The generated wheels of the data folder are such files (positions).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screening/wheel_guarantee.h"

namespace mirelk {

struct WheelFileRows {
    int k = 0;  // numbers per row (given, or the first row's)
    int rowCount = 0;
    std::vector<std::uint8_t> rows;  // rowCount * k positions, each row ascending
    bool numbers = false;            // the file held numbers, not positions
    std::vector<int> numberAt;       // numbers: the number of position i + 1
    // Why the file is refused: one text per malformed line ("第 3 行：…"), or
    // one for the whole file; empty when it was read.
    std::vector<std::string> faults;
};

// Reads a wheel for n positions. `k` is the row size the game asks for, or 0
// to take the first row's; `numberMax` the largest number the game's zone has
// (values above it are refused), or 0 for kWheelMaxPoints.
WheelFileRows ReadWheelText(std::string_view text, int n, int k, int numberMax);

// The text of a wheel of positions: a '#' line naming it, then one row a line.
std::string WheelText(const Guarantee& g, int n, const std::vector<std::uint8_t>& rows, std::string_view note);

}  // namespace mirelk
