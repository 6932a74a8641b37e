// `history refresh` in a build without the network code (-DMIRELK_GUI=OFF, and
// the fuzz build, where a fuzzed argument list must never send a request): it
// says so and changes nothing; every other command is the program's own.
// Kept out of the cli/ glob: the full build uses cmd_history_refresh.cpp.

#include "cli/history_refresh.h"

namespace mirelk::cli {

int RunHistoryRefresh(const Args& /*args*/, CommandIo& io) {
    io.err << "history refresh：此版本不含网络功能（构建时未包含网络部分），没有刷新\n";
    return kExitUsage;
}

}  // namespace mirelk::cli
