#pragma once
// The per-user data folder the window keeps when it runs installed
// ($XDG_DATA_HOME/Velto/Mirelk, else ~/.local/share/Velto/Mirelk), and its
// history files ("his.xml", "dlt.xml"): the history of the game a command reads
// when no --history is given.

#include <filesystem>
#include <optional>
#include <string>

#include "core/game.h"

namespace mirelk::cli {

// The folder from the environment, or nullopt when neither an absolute
// XDG_DATA_HOME nor HOME is set. Nothing is made.
std::optional<std::filesystem::path> UserDataFolder();

// The game's history file of the user's data folder. When the folder or the
// file is missing they are made, the file from the game's history bundled in the program (through a
// temporary file and a rename, as the window's first start writes it); an
// existing file, or a link to one, is left as it is. Returns nullopt with
// `error` set (Chinese, with the path) when there is no folder to use or the
// file cannot be written; `wroteBundled` tells whether the bundle was written.
std::optional<std::filesystem::path> DefaultHistoryFile(const GameDescription& game, std::string& error,
                                                        bool& wroteBundled);

}  // namespace mirelk::cli
