#pragma once
// The game the window was last left on: key "Game" of section "Config" in
// "sysData" ("ssq" or "dlt", the games' command-line keys), a key of the one
// key table (settings/settings_keys.h, AppSettings::game) that is written
// alone, the moment the player switches, not with "保存设置".

#include <filesystem>

#include "core/fileio.h"
#include "core/game.h"

namespace mirelk {

// The stored game; 双色球 when the file, the key or a known value is missing.
const GameDescription& LoadGameChoice(const std::filesystem::path& directory);
// Writes the key alone, the other keys of the file as they were. False when
// the file could not be replaced, with the reason in `error` when given.
bool SaveGameChoice(const std::filesystem::path& directory, const GameDescription& game, FileError* error = nullptr);

}  // namespace mirelk
