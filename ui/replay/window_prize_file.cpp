/*
 * Works out where a game's paid prizes are kept and loads them, with nullopt for whatever cannot
 * be read.
 */
#include "ui/replay/window_prize_file.h"

#include <string>
#include <system_error>

#include "net/program_directory.h"
#include "ui/common/fs_path.h"

namespace mirelk {

std::filesystem::path WindowPrizeFile(const GameDescription& game) {
    return PaidPrizesFileBeside(ToFsPath(ProgramDirectory()) / std::string(game.historyFileName), game);
}

std::optional<PaidPrizes> ReadPrizeFile(const std::filesystem::path& file) {
    std::error_code ec;
    // With an error code, exists returns false instead of throwing, so an unreachable path counts
    // as no file.
    if (file.empty() || !std::filesystem::exists(file, ec)) return std::nullopt;
    PaidPrizes prizes;
    std::string error;
    if (!LoadPaidPrizes(file, prizes, error)) return std::nullopt;
    return prizes;
}

}  // namespace mirelk
