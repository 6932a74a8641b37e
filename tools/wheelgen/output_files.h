#pragma once
// The two files the generator writes: the constant data compiled into the
// screening library, and the coverage report in docs/.

#include <string>
#include <vector>

#include "case_builder.h"

namespace wheelgen {

// screening/wheel_data.cpp: every table's rows as 1-based positions.
std::string RenderDataSource(const std::vector<BuiltCase>& cases);

// docs/wheels.md: rows used and the share of subsets satisfied at each
// coverage rate, the full-match chance, and how each table was found.
std::string RenderReport(const std::vector<BuiltCase>& cases);

// Replaces `path` through a temporary file in the same folder and a rename, so
// an interrupted run leaves the old file whole. Throws std::runtime_error.
void WriteFileAtomically(const std::string& path, const std::string& contents);

}  // namespace wheelgen
