#pragma once
// "his.xml.unsaved" ("dlt.xml.unsaved" for 大乐透): a game's edits of a session
// that ended (logout) before they could be saved. Offered back at the next
// start only when it holds something the game's history file does not; never
// overwritten by a later session end when it differs. The game is the one of
// the history handed in.

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "core/game.h"

#include "core/history.h"

namespace mirelk {

// The file a game's unsaved edits are kept in: its history file's name and ".unsaved".
std::string UnsavedHistoryFileName(const GameDescription& game);

// What the start-up question shows of a kept "his.xml.unsaved".
struct UnsavedHistoryOffer {
    int draws = 0;
    std::string newestIssue;  // empty for a file without draws
    std::time_t written = 0;  // when the file was last written
};

// The offer of the unsaved file of `current`'s game in `directory`: nullopt when there is none, it
// cannot be read, a malformed line stops it, or it holds exactly the draws of
// `current` (the store loaded from "his.xml"), so nothing would be restored.
std::optional<UnsavedHistoryOffer> ExamineUnsavedHistory(const std::filesystem::path& directory,
                                                         const DrawHistory& current);

// Writes `history` as the unsaved file of its game in `directory`. An existing file this
// session did not write (`ownFile` false) that holds other draws is first moved
// to a free name ("his.xml.unsaved-2" …), named in `movedTo`, so no session end
// overwrites what an earlier one kept.
HistoryFileReport WriteUnsavedHistory(const DrawHistory& history, const std::filesystem::path& directory, bool ownFile,
                                      std::filesystem::path* movedTo = nullptr);

}  // namespace mirelk
