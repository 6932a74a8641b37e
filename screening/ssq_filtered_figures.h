#pragma once
// The honest figures of a filtered 双色球 standard reduction, over the draws that
// pass the filter: a draw passes when its six reds with some chosen blue pass.
// Filters every red set of the chosen reds with every chosen blue (C(n, 6) x
// blues tickets), so on many reds it is work for a background job.

#include <span>

#include "core/condition_filter.h"
#include "core/ticket.h"
#include "screening/wheel_catalogue.h"
#include "screening/wheel_figures.h"

namespace mirelk {

// `reds` the chosen reds ascending (bankers among them), `blues` the chosen
// blues, `kept` the tickets of the filtered reduction. All zero when no draw
// passes or the reds have no wheel.
WheelCoverage SsqFilteredWheelFigures(const Guarantee& g, std::span<const int> reds, std::span<const int> blues,
                                      const ConditionFilter& filter, std::span<const Ticket> kept);

}  // namespace mirelk
