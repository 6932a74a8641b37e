#pragma once
// The 大乐透 filter options of screen and backtest: --filter default|none|FILE
// (FILE: a config file's section "GuoLvDlt"),
// --allow KIND=LIST (repeatable: the 26 front conditions by the names
// `conditions` gives them, then BackSum, BackSpan, BackOddCount, BackBigCount,
// each over its 大乐透 domain), --group LIST:MIN-MAX (repeatable, at most six:
// 定胆组 over the front numbers 1..35, MIN..MAX of 0..5) and --tolerance K.

#include <string>

#include "cli/args.h"
#include "cli/command.h"
#include "core/game_filter.h"

namespace mirelk::cli {

// Whether `filterName` names a file rather than "default" or "none".
bool IsDltFilterFile(const std::string& filterName);
// The 大乐透 filter of the config file `file` (its section "GuoLvDlt", as the
// window saves it): kExitOk with `filter` set, or kExitBadInput with the
// message written (the file cannot be read, has no such section, or holds a set
// or group that does not parse) and `filter` left as it was.
int ReadDltFilterFile(const std::string& file, CommandIo& io, DltConditionFilter& filter);

// Builds the filter from `filterName` ("default": the 大乐透 default bounds;
// "none": every item off; a file name: `fileFilter`, read by ReadDltFilterFile)
// and the options on top of it. Returns the message of wrong usage, naming the
// option and the bad token, with `filter` left as it was; empty with `filter`
// set. The previous draw is not read here.
std::string BuildDltFilterFromArgs(const Args& args, const std::string& filterName, DltConditionFilter& filter,
                                   const DltConditionFilter& fileFilter = {});

// The 大乐透 condition row of a name; false when it names none.
bool DltItemByName(const std::string& name, int& item);
// The name of a condition row (0..kDltConditionItemCount-1).
std::string DltItemName(int item);

}  // namespace mirelk::cli
