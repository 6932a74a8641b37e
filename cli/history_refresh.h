#pragma once
// history refresh: the draws a history lacks, from the game's official feed or
// a history file at an address, merged into the history file by the import's
// rules, with the money each draw paid kept in the game's prize file beside it.
// The one command that reaches the network (through Qt Network, without a
// window: it runs its own event loop).

#include <filesystem>
#include <string>

#include "cli/args.h"
#include "cli/command.h"
#include "core/history.h"

namespace mirelk::cli {

int RunHistoryRefresh(const Args& args, CommandIo& io);

// Shared with history import.
// The history merged into: `file` when it exists, else an empty one. False, with
// the message written, when it exists but cannot be read whole.
bool LoadInto(const std::string& file, CommandIo& io, DrawHistory& history);
// Removes save temporaries of `file` left by a run killed while writing it.
void RemoveStaleTemporaries(const std::filesystem::path& file);
// Writes a merged history to `file` (stale save temporaries removed first) and
// says so on standard error: kExitOk, or kExitBadInput with why it failed.
int WriteMergedHistory(const DrawHistory& history, const std::string& file, CommandIo& io);

}  // namespace mirelk::cli
