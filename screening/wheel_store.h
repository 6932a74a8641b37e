#pragma once
// Generated wheels kept in the data folder (<data>/wheels/<game>-<p>-<t>-n<NN>.txt,
// wheel files of positions) so a wheel found once is reused, not searched again.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "screening/wheel_guarantee.h"

namespace mirelk {

std::filesystem::path SavedWheelPath(const std::filesystem::path& dataFolder, GameId game, const Guarantee& g, int n);

// The saved wheel's rows when the file exists, reads as a wheel of g.k
// positions for n and keeps the guarantee (proved); otherwise nullopt.
std::optional<std::vector<std::uint8_t>> LoadSavedWheel(const std::filesystem::path& file, const Guarantee& g, int n);

// Offers every wheel of the game saved in the data folder's wheels/ that reads
// and keeps its guarantee to the reduction (OfferGeneratedWheel), so wheels
// generated in an earlier run reduce at once. Returns how many were offered.
int OfferSavedWheels(const std::filesystem::path& dataFolder, GameId game);

// Writes the wheel through a temporary file and a rename, making the folder;
// false with `error` set when it cannot.
bool SaveWheel(const std::filesystem::path& file, const Guarantee& g, int n, const std::vector<std::uint8_t>& rows,
               std::string_view note, std::string* error);

}  // namespace mirelk
