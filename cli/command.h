#pragma once
// The subcommands of mirelk-cli. Each reads its arguments, runs the engine and
// writes UTF-8, tab-separated tables to `out`; summaries and the system's
// messages go to `err`.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/args.h"
#include "core/game.h"
#include "core/history.h"
#include "scoring/input_lines.h"

namespace mirelk::cli {

struct CommandIo {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    // The size of standard input when it is a regular file, else -1: a file too
    // large to take is refused before a byte of it is read.
    long long inSize = -1;
};

// The most a ticket input (a file or standard input) may hold: the input area
// of the scoring and prize check pages holds at most 2^31 - 1 characters, and
// the runs keep 32-bit line offsets. Larger inputs are refused, never cut.
inline constexpr std::size_t kMaxTicketInputBytes = kMaxInputTextBytes;

struct Command {
    std::string name;
    std::string synopsis;     // arguments after the command name
    std::string description;  // a few lines for --help
    std::vector<OptionSpec> options;
    int (*run)(const Args& args, CommandIo& io);
    // Whether the command runs for 大乐透 too; the others refuse --game dlt
    // before they run. Every command takes --game (RunCli adds the option).
    bool playsDlt = false;
};

const std::vector<Command>& Commands();

// Runs `mirelk-cli ARGS...` (argv without the program name); returns the exit status.
int RunCli(const std::vector<std::string>& argv, CommandIo& io);

// Shared by the commands.

// The game of --game (RunCli has checked its value): 双色球 when it is left out.
const GameDescription& SelectedGame(const Args& args);

// The help of --history for the commands that read a history.
inline constexpr const char* kHistoryOptionHelp =
    "draw history file (default: his.xml, or dlt.xml for --game dlt, of the per-user data folder)";

// Loads --history FILE, or without it the game's file ("his.xml", "dlt.xml") of
// the user's data folder (made from the bundled history when missing, see
// DefaultHistoryFile), into `history`, made a store of the selected game. A
// file of the other game is refused with a message naming the game it is of.
// Returns kExitOk, or the exit status with a clear message written: kExitUsage
// when there is no --history and no data folder to look in, else kExitBadInput.
int LoadHistoryOption(const Args& args, CommandIo& io, DrawHistory& history);
// The message of a history file whose line `line` is no "issue:numbers" line:
// at line 1 the file is no history at all.
std::string HistoryMalformedText(const std::string& file, int line);
// The bytes of INPUT (a file, or "-" / absent for standard input). Returns false
// with a message when it cannot be read or holds more than kMaxTicketInputBytes.
bool ReadInput(const std::string& input, CommandIo& io, std::string& text);
// The lines of INPUT, without line ends; a final line end does not make an extra
// empty line. Returns false with a message as ReadInput does.
bool ReadInputLines(const std::string& input, CommandIo& io, std::vector<std::string>& lines);
// A small file with a natural size bound (a filter file): at most `maxBytes`.
// Returns false with a message when it cannot be read or is longer.
bool ReadBoundedFile(const std::string& file, std::size_t maxBytes, CommandIo& io, std::string& text);
// The ticket input (the one positional argument, or standard input when there
// is none or it is "-") as one UTF-8 string, decoded as the pages' import decodes
// a ticket file (UTF-16 with its byte-order mark, strict UTF-8 as it is, else
// GB18030), so lines echoed to standard output are UTF-8 whatever the file was
// written in. Returns false with a message when it cannot be read or is too
// large; false without one for more than one positional argument (the caller's
// usage error).
bool ReadTicketText(const Args& args, CommandIo& io, std::string& text);
// Splits text into lines the same way.
std::vector<std::string> SplitLines(const std::string& text);

int UsageError(CommandIo& io, const std::string& command, const std::string& message);

}  // namespace mirelk::cli
