#pragma once
// "mirelk_wheelgen shipped ROOT FOLDER": reads the rows generate_shipped.sh
// left in FOLDER (one file per case, k<K>-<P>-<T>-n<NN>.txt), puts each in
// greedy order, proves it, and writes <ROOT>/screening/wheel_shipped_data.cpp
// and the generated-tables part of <ROOT>/docs/wheels.md (every table, the
// sixty fixed ones too, with its size and lower bound).

#include <string>

namespace wheelgen {

// The line docs/wheels.md's second part starts with; the sixty-table mode keeps
// everything from it on.
inline constexpr const char* kShippedDocMarker = "<!-- generated tables: mirelk_wheelgen shipped -->";

int RunShipped(int argc, char** argv);

}  // namespace wheelgen
