#pragma once
// The wheel reduction of "screen --game dlt": --guarantee P-T over the front
// numbers (the 大乐透 guarantees of the reduction) and --cover.

#include <optional>
#include <string>

#include "cli/args.h"
#include "screening/dlt_compound.h"
#include "screening/ticket_store.h"
#include "screening/wheel_guarantee.h"

namespace mirelk::cli {

struct DltWheelOptions {
    std::optional<Guarantee> guarantee;
    int cover = 0;
};

// Reads --guarantee and --cover; returns a usage message, or empty.
std::string ParseDltWheelArgs(const Args& args, DltWheelOptions& options);

// The reduced tickets of the compound, or nullopt with `error` set (bad input)
// when the guarantee has no shipped wheel for the compound's front count.
std::optional<TicketStore> DltWheelReduction(const DltCompound& compound, const DltWheelOptions& options,
                                             std::string& error);

}  // namespace mirelk::cli
