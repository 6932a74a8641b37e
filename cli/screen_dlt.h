#pragma once
// screen --game dlt: the 大乐透 compound (front and back numbers with their
// bankers) expanded, optionally filtered, and printed one 大乐透 line a ticket.

#include <vector>

#include "cli/args.h"
#include "cli/command.h"

namespace mirelk::cli {

// The options only the 大乐透 screen takes.
std::vector<OptionSpec> DltScreenOptionSpecs();
// Whether any of them was given (a 双色球 run refuses them).
bool HasDltScreenOption(const Args& args, std::string& name);

int RunDltScreen(const Args& args, CommandIo& io);

}  // namespace mirelk::cli
