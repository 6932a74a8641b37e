#pragma once
// Runs mirelk-cli in-process on a string as standard input and collects what it
// writes and its exit status; and the two ways the tests read what it wrote.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/command.h"

namespace mirelk::test {

// The bundled histories of both games, copied to the tests' data folder.
inline const std::string kSsqHistory = std::string(MIRELK_TEST_DATA_DIR) + "/ssq-history.txt";
inline const std::string kDltHistory = std::string(MIRELK_TEST_DATA_DIR) + "/dlt-his.xml";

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

// Whether `part` stands anywhere in `text`.
inline bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The lines of `text`, each without its LF; a last LF ends the last line, it
// starts none.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// Whether the run exited 0 with `count` lines on standard output; a failure
// says which it missed, with what the run wrote to standard error.
inline ::testing::AssertionResult ExitedWithLines(const CliRun& run, std::size_t count) {
    if (run.status != 0) return ::testing::AssertionFailure() << "exit status " << run.status << ": " << run.err;
    const std::size_t lines = Lines(run.out).size();
    if (lines != count) return ::testing::AssertionFailure() << lines << " lines, not " << count << ": " << run.err;
    return ::testing::AssertionSuccess();
}

}  // namespace mirelk::test
