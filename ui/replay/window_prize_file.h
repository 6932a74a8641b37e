#pragma once
// The window's prize file of a game: "ssq-prizes.csv" or "dlt-prizes.csv" beside
// the game's history in the program's folder, where the feed refresh keeps it.

#include <filesystem>
#include <optional>

#include "core/game.h"
#include "core/paid_prizes.h"

namespace mirelk {

std::filesystem::path WindowPrizeFile(const GameDescription& game);

// The file's records, or nullopt when there is none, or it does not read (the
// draws are then priced as the rules say). Reads a file: off the window's thread.
std::optional<PaidPrizes> ReadPrizeFile(const std::filesystem::path& file);

}  // namespace mirelk
