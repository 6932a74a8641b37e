#pragma once
// Checks of a wheel table against its shape rules and its guarantee, on any
// list of rows: the table test proves the compiled tables with them, the
// coverage figures count with them, and tools/wheelgen checks what it writes.

#include <cstdint>
#include <string>

#include "screening/wheel_tables.h"

namespace mirelk {

// C(n, 6) for Hit6Keep5, C(n, 5) otherwise: how many subsets the guarantee
// speaks about. 0 for n outside 6..25.
long long WheelSubsetTotal(WheelGuarantee g, int n);

// How many of those subsets of 1..n at least one of the rows satisfies.
// `rows` holds rowCount * 6 positions. A row that is not six strictly
// ascending positions within 1..n satisfies nothing (FindWheelShapeFault
// names it). Needs one bit per subset: 22 KB at n = 25.
long long CountSatisfiedSubsets(WheelGuarantee g, int n, const std::uint8_t* rows, int rowCount);

// The shape rules every table keeps: exactly WheelRowCount(g, n) rows, each six
// strictly ascending positions within 1..n, no row twice, the first row
// 1 2 3 4 5 6. Returns an empty string when all hold, otherwise a description
// of the first rule broken.
std::string FindWheelShapeFault(const WheelTable& table);

}  // namespace mirelk
