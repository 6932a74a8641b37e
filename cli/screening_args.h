#pragma once
// Arguments shared by the screening commands.

#include <optional>
#include <string>
#include <vector>

#include "cli/args.h"
#include "core/text.h"
#include "screening/wheel_tables.h"

namespace mirelk::cli {

// "6-5", "5-5", "5-4" (also "中6保5" ...).
std::optional<WheelGuarantee> ParseGuaranteeArg(const std::string& text);
std::string GuaranteeText(WheelGuarantee g);  // "中6保5" ...

// --tolerance K of the filter commands: 0..kMaxTolerance, nullopt when absent.
// Returns false with `error` set for any other value.
bool ParseToleranceArg(const Args& args, std::optional<int>& tolerance, std::string& error);

// --num-sep N and --rb-sep N of the commands that print tickets, into
// `separators` (left as they are when absent). Empty, or why a value is refused.
std::string ParseSeparatorArgs(const Args& args, Separators& separators);

// Numbers and ranges within 1..max, e.g. "1-9,12,30"; ascending, no repeats.
// nullopt for anything else (a number out of range, a reversed range, junk).
std::optional<std::vector<int>> ParseBallListArg(const std::string& text, int max);

}  // namespace mirelk::cli
