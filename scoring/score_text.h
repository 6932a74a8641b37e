#pragma once
// The text forms of sub-scores and totals in the scoring list.

#include <string>

#include "core/conditions.h"

namespace mirelk {

// "%.2f(%d)" with the sub-score and the condition value, e.g. "100.00(3)";
// for ZoneRatio "%.2f(%03d)" with the zone code, e.g. "87.50(222)", "12.00(006)".
std::string FormatSubScore(ConditionKind kind, double subScore, int value);
void AppendSubScore(std::string& out, ConditionKind kind, double subScore, int value);

// "%.2f", e.g. "103.62".
std::string FormatTotal(double total);

}  // namespace mirelk
