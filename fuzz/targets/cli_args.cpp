// The command line's arguments: any argument list ends with exit status 0, 1
// or 2, no exception, and standard output that is UTF-8. Files named on the
// command line are replaced by fixed ones (the fuzzer must not read the
// machine's files), no data folder is found without --history, and choices
// that would run for seconds are left out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/screening_args.h"
#include "core/encoding.h"
#include "fuzz_check.h"

using namespace mirelk;
using namespace mirelk::cli;

namespace {
const std::string kHistoryFile = MIRELK_RES_DIR "/his.xml";

// Arguments are separated by NUL bytes; the last piece after a "\n--stdin\n" is
// standard input.
std::vector<std::string> SplitArguments(std::string_view text) {
    std::vector<std::string> argv;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\0', start);
        if (end == std::string_view::npos) end = text.size();
        argv.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return argv;
}

bool IsOption(const std::string& arg, const char* name) {
    const std::string option = std::string("--") + name;
    return arg == option || arg.rfind(option + "=", 0) == 0;
}

// Keeps the run short and away from the machine's files; false: skip this input.
bool Tame(std::vector<std::string>& argv) {
    if (argv.empty()) return true;
    const std::string command = argv[0];
    for (std::size_t i = 1; i < argv.size(); ++i) {
        std::string& arg = argv[i];
        for (const char* fileOption : {"history", "filter"}) {
            if (arg == std::string("--") + fileOption && i + 1 < argv.size()) {
                std::string& value = argv[i + 1];
                if (value != "default" && value != "none") value = kHistoryFile;
            } else if (IsOption(arg, fileOption) && arg.find('=') != std::string::npos) {
                const std::string value = arg.substr(arg.find('=') + 1);
                if (value != "default" && value != "none") arg = std::string("--") + fileOption + "=" + kHistoryFile;
            }
        }
        if (IsOption(arg, "report")) return false;  // sixty coverage counts: seconds
        if (IsOption(arg, "reds") || IsOption(arg, "bankers")) {
            const std::string value = arg.find('=') != std::string::npos ? arg.substr(arg.find('=') + 1)
                                      : i + 1 < argv.size()              ? argv[i + 1]
                                                                         : std::string();
            const auto balls = ParseBallListArg(value, 33);
            if (balls && balls->size() > 14) return false;  // expansions of millions of tickets
        }
    }
    // score and check read INPUT files: only standard input here.
    if (command == "score" || command == "check") {
        std::vector<std::string> kept;
        for (std::size_t i = 0; i < argv.size(); ++i) {
            kept.push_back(argv[i]);
            if (i > 0 && argv[i].rfind("--", 0) != 0 && argv[i - 1].rfind("--", 0) != 0) kept.back() = "-";
        }
        argv = kept;
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without --history a command would read (and make) the user's data folder:
    // with no folder to find, it is a missing option instead.
    static const bool noDataFolder = [] {
        ::unsetenv("HOME");
        ::unsetenv("XDG_DATA_HOME");
        return true;
    }();
    (void)noDataFolder;
    std::string_view text = fuzz::AsText(data, size);
    std::string input;
    if (const auto split = text.find("\n--stdin\n"); split != std::string_view::npos) {
        input = std::string(text.substr(split + 9));
        text = text.substr(0, split);
    }
    std::vector<std::string> argv = SplitArguments(text);
    if (!Tame(argv)) return 0;

    std::istringstream in(input);
    std::ostringstream out, err;
    CommandIo io{in, out, err};
    int status = -1;
    try {
        status = RunCli(argv, io);
    } catch (...) {
        const bool exceptionLeftRunCli = true;
        FUZZ_CHECK(!exceptionLeftRunCli);
    }
    FUZZ_CHECK(status == kExitOk || status == kExitBadInput || status == kExitUsage);
    // Tables are UTF-8 whatever the input was written in; argument echoes are
    // not tables and may carry the user's bytes, so only successful runs count.
    if (status == kExitOk) FUZZ_CHECK(IsStrictUtf8(out.str()));
    return 0;
}
