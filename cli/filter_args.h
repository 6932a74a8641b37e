#pragma once
// The filter options of screen and backtest: --filter default|none|FILE, then
// --allow KIND=LIST (repeatable: that condition on, with that allowed-value
// set), --group LIST:MIN-MAX (repeatable, six groups at most with the file's)
// and --tolerance K on top of it.

#include <optional>
#include <string>
#include <vector>

#include "cli/args.h"
#include "cli/command.h"
#include "core/condition_filter.h"

namespace mirelk::cli {

// The option rows, for the commands' option lists.
std::vector<OptionSpec> FilterOptionSpecs(const std::string& defaultFilter);

// Whether any of --allow or --group was given.
bool HasSetOrGroupArgs(const Args& args);

// Builds the filter. `filterName` is the --filter value (its default applied
// by the caller). A malformed --allow, --group or --tolerance is wrong usage
// (exit 2, with a message naming the option, the condition and the bad token);
// a filter file that cannot be read, or whose stored set or group does not
// parse, is bad input (exit 1). Returns kExitOk with `filter` set; on failure
// the message is written and `filter` is left as it was.
int BuildFilterFromArgs(const Args& args, const std::string& command, const std::string& filterName, CommandIo& io,
                        ConditionFilter& filter);

// The previous draw's front numbers: of --previous LINE (a draw of the game of
// --game), else the newest draw of `history` that keeps the line rule, else
// none. A malformed LINE is wrong usage: false with the message written.
bool PreviousDrawFromArgs(const Args& args, const std::string& command, const DrawHistory* history, CommandIo& io,
                          PreviousReds& previous);

}  // namespace mirelk::cli
