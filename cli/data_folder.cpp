/*
 * Finds the per-user data folder from the environment and makes sure the asked game's history file
 * is there. UserDataFolder just builds a path; DefaultHistoryFile joins the game's file name to
 * it, returns an existing entry untouched, and otherwise makes the folder and writes the bytes
 * built into the program. Nothing is cached, so each call looks at the environment and the disk
 * afresh.
 */
#include "cli/data_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "cli/cli_texts.h"
#include "core/fileio.h"
#include "core/history.h"

namespace mirelk {
extern const unsigned char kBundledHistoryBytes[];
extern const std::size_t kBundledHistoryBytes_size;
extern const unsigned char kBundledDltHistoryBytes[];
extern const std::size_t kBundledDltHistoryBytes_size;
}  // namespace mirelk

namespace mirelk::cli {

namespace {
// An unset, empty or relative value counts as absent, for HOME too, so the folder does not depend
// on the working directory.
std::optional<std::filesystem::path> EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    std::filesystem::path path(value);
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask.
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

// The size is given explicitly because the bytes need not end in a zero.
std::string_view BundledHistory(const GameDescription& game) {
    if (game.id == GameId::Dlt)
        return {reinterpret_cast<const char*>(kBundledDltHistoryBytes), kBundledDltHistoryBytes_size};
    return {reinterpret_cast<const char*>(kBundledHistoryBytes), kBundledHistoryBytes_size};
}
}  // namespace

std::optional<std::filesystem::path> UserDataFolder() {
    if (const auto data = EnvironmentPath("XDG_DATA_HOME")) return *data / "Velto" / "Mirelk";
    if (const auto home = EnvironmentPath("HOME")) return *home / ".local" / "share" / "Velto" / "Mirelk";
    return std::nullopt;
}

std::optional<std::filesystem::path> DefaultHistoryFile(const GameDescription& game, std::string& error,
                                                        bool& wroteBundled) {
    wroteBundled = false;
    const auto folder = UserDataFolder();
    if (!folder) {
        error = texts::kNoDataFolder;
        return std::nullopt;
    }
    const std::filesystem::path file = *folder / std::filesystem::path(game.historyFileName);
    // lstat sees the name itself, so anything but a link counts as present. For a link, stat
    // follows it, and only ENOENT, a dangling link, goes on to the write below.
    struct stat entry {};
    // A file, or a link that leads to one, is the user's: it is read as it is
    // (and a link loop is reported by the load, never replaced).
    if (::lstat(file.c_str(), &entry) == 0 &&
        (!S_ISLNK(entry.st_mode) || ::stat(file.c_str(), &entry) == 0 || errno != ENOENT))
        return file;
    std::error_code ec;
    // An existing folder is no error here.
    std::filesystem::create_directories(*folder, ec);
    if (ec) {
        error = FileErrorText(ec.value(), *folder);
        return std::nullopt;
    }
    const std::string_view bytes = BundledHistory(game);
    FileError written;
    if (!WriteFileAtomically(file, bytes, &written)) {
        error = texts::kBundledHistoryFailed + written.text;
        return std::nullopt;
    }
    wroteBundled = true;
    return file;
}

}  // namespace mirelk::cli
