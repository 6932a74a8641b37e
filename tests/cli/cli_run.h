#pragma once
// Runs mirelk-cli in-process on a string as standard input and collects what it
// writes and its exit status.

#include <sstream>
#include <string>
#include <vector>

#include "cli/command.h"

namespace mirelk::test {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

inline CliRun Cli(const std::vector<std::string>& argv, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out, err;
    cli::CommandIo io{in, out, err};
    const int status = cli::RunCli(argv, io);
    return {status, out.str(), err.str()};
}

}  // namespace mirelk::test
