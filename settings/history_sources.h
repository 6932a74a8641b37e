#pragma once
// Where each game's draws come from when the history page's "下载最新开奖结果"
// runs: the lottery's official draw notices (a fresh install's choice), a
// history file at the history address (DownLoadHisAddress), or a file on disk
// (the import). Kept in the section [HistorySource] of "sysData", keys of the
// one key table (settings/settings_keys.h, AppSettings::historySources):
//
//   [HistorySource]
//   Ssq=official        ; official | address | file
//   Dlt=official
//   FeedAddress=        ; empty: the official hosts; else the scheme and host
//                       ; that replace theirs (a mirror, a test server)
//
// Each choice is written at once when it is made.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/fileio.h"
#include "core/game.h"

namespace mirelk {

enum class HistorySourceKind : std::uint8_t { Official, Address, File };

struct HistorySources {
    std::array<HistorySourceKind, 2> kind{HistorySourceKind::Official, HistorySourceKind::Official};  // by GameId
    std::string feedAddress;

    HistorySourceKind For(GameId game) const { return kind[static_cast<std::size_t>(game)]; }
    void Set(GameId game, HistorySourceKind source) { kind[static_cast<std::size_t>(game)] = source; }
    bool operator==(const HistorySources&) const = default;
};

// "official", "address", "file".
std::string_view HistorySourceKey(HistorySourceKind kind);

// The sources stored in `directory`; a missing file, section or key, or a value
// not known, is the official feed.
HistorySources LoadHistorySources(const std::filesystem::path& directory);
// Writes them into "sysData" of `directory` (the rest of the file kept).
bool SaveHistorySources(const std::filesystem::path& directory, const HistorySources& sources,
                        FileError* error = nullptr);

}  // namespace mirelk
