#pragma once
// The prize file a check or a replay prices the draws from: --prizes FILE, or
// the game's file beside the history read ("ssq-prizes.csv", "dlt-prizes.csv"
// beside --history FILE, or beside the data folder's history).

#include <optional>

#include "cli/args.h"
#include "cli/command.h"
#include "core/paid_prizes.h"

namespace mirelk::cli {

inline constexpr const char* kPrizesOptionHelp =
    "prize file of the draws' paid amounts (default: the game's file beside the history, when there is one)";

// Fills `paid` with the prize file, or leaves it empty when none is at hand (no
// --prizes and no file beside the history: the draws are priced as the rules
// say). A --prizes file that is missing, or a file that cannot be read, is
// refused with a message: kExitBadInput; else kExitOk.
int LoadPrizesOption(const Args& args, CommandIo& io, std::optional<PaidPrizes>& paid);

// The option's row of a command's option table.
OptionSpec PrizesOptionSpec();

}  // namespace mirelk::cli
