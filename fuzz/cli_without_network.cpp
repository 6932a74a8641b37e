// The fuzz build's command line has no network: Qt Network is not linked, and a
// fuzzed argument list must never send requests. `history refresh` there says
// so and does nothing; every other command is the program's own.

#include "cli/history_refresh.h"

namespace mirelk::cli {

int RunHistoryRefresh(const Args& /*args*/, CommandIo& io) {
    io.err << "history refresh: not in the fuzz build (no network)\n";
    return kExitUsage;
}

}  // namespace mirelk::cli
