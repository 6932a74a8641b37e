#include <sys/stat.h>

#include <cerrno>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "cli/cli_texts.h"
#include "cli/command.h"
#include "core/fileio.h"

namespace {
// The size of standard input when it is a regular file, else -1.
long long StandardInputSize() {
    struct stat info {};
    if (::fstat(0, &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return static_cast<long long>(info.st_size);
}

int Run(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    mirelk::cli::CommandIo io{std::cin, std::cout, std::cerr, StandardInputSize()};
    const int status = mirelk::cli::RunCli(args, io);
    errno = 0;
    std::cout.flush();
    if (std::cout.good()) return status;
    // A full disk or a closed pipe: the tables are incomplete, and saying nothing
    // would look like an empty result.
    const int code = errno;
    std::cerr << "mirelk-cli：" << mirelk::cli::texts::kWriteStandardOutputFailed << (code ? "：" : "")
              << (code ? mirelk::FileErrorReason(code) : "") << '\n';
    return mirelk::cli::kExitBadInput;
}
}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // Whatever goes wrong ends with a message and exit status 1, never an abort.
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        std::cerr << "mirelk-cli：" << mirelk::cli::texts::kOutOfMemory << '\n';
    } catch (const std::exception& e) {
        std::cerr << "mirelk-cli：" << mirelk::cli::texts::kUnexpectedError << "（" << e.what() << "）\n";
    } catch (...) {
        std::cerr << "mirelk-cli：" << mirelk::cli::texts::kUnexpectedError << '\n';
    }
    return mirelk::cli::kExitBadInput;
}
