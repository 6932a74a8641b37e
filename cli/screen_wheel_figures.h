#pragma once
// The honest figures "screen --guarantee" prints on standard error beside the
// reduced tickets: over every draw among the chosen numbers and, with a
// filter, over the draws that pass it (MeasureWheelFigures).

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/condition_filter.h"
#include "core/ticket.h"
#include "screening/dlt_compound.h"
#include "screening/dlt_filter.h"
#include "screening/wheel_guarantee.h"

namespace mirelk::cli {

// 双色球, standard reduction: `reds` the chosen reds ascending (bankers among
// them), `blues` the chosen blues; a draw passes when its reds with some
// chosen blue pass `filter`; `kept` the tickets of the filtered reduction.
std::vector<std::string> SsqWheelFiguresLines(const Guarantee& g, std::span<const int> reds, std::span<const int> blues,
                                              int cover, const ConditionFilter* filter, std::span<const Ticket> kept);

// 大乐透 front wheel: a draw passes when its front with some back pair of the
// compound passes `filter`; `kept` the tickets of the filtered reduction.
std::vector<std::string> DltWheelFiguresLines(const Guarantee& g, const DltCompound& compound, int cover,
                                              const DltConditionFilter* filter, std::span<const Ticket> kept);

}  // namespace mirelk::cli
