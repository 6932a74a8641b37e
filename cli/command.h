#pragma once
// The subcommands of mirelk-cli. Each reads its arguments, runs the engine and
// writes UTF-8, tab-separated tables to `out`; summaries and the system's
// messages go to `err`.

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/args.h"
#include "core/history.h"

namespace mirelk::cli {

struct CommandIo {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

struct Command {
    std::string name;
    std::string synopsis;     // arguments after the command name
    std::string description;  // a few lines for --help
    std::vector<OptionSpec> options;
    int (*run)(const Args& args, CommandIo& io);
};

const std::vector<Command>& Commands();

// Runs `mirelk-cli ARGS...` (argv without the program name); returns the exit status.
int RunCli(const std::vector<std::string>& argv, CommandIo& io);

// Shared by the commands.

// Loads --history FILE; on failure writes a clear message and returns false.
bool LoadHistoryOption(const Args& args, CommandIo& io, DrawHistory& history);
// The lines of INPUT (a file, or "-" / absent for standard input), without line
// ends; a final line end does not make an extra empty line. Returns false with a
// message when the file cannot be read.
bool ReadInputLines(const std::string& input, CommandIo& io, std::vector<std::string>& lines);
// Splits text into lines the same way.
std::vector<std::string> SplitLines(const std::string& text);

int UsageError(CommandIo& io, const std::string& command, const std::string& message);

}  // namespace mirelk::cli
