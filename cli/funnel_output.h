#pragma once
// The removal funnel of a filter run on standard error, one line per condition
// that removed anything, largest first.

#include "cli/command.h"
#include "screening/filter_funnel.h"

namespace mirelk::cli {

void PrintFunnel(const FilterFunnel& funnel, CommandIo& io);

}  // namespace mirelk::cli
