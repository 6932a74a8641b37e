#pragma once
// "his.xml.unsaved": the edits of a session that ended (logout) before they
// could be saved. Offered back at the next start only when it holds something
// "his.xml" does not; never overwritten by a later session end when it differs.

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "core/history.h"

namespace mirelk {

// What the start-up question shows of a kept "his.xml.unsaved".
struct UnsavedHistoryOffer {
    int draws = 0;
    std::string newestIssue;  // empty for a file without draws
    std::time_t written = 0;  // when the file was last written
};

// The offer of "his.xml.unsaved" in `directory`: nullopt when there is none, it
// cannot be read, a malformed line stops it, or it holds exactly the draws of
// `current` (the store loaded from "his.xml"), so nothing would be restored.
std::optional<UnsavedHistoryOffer> ExamineUnsavedHistory(const std::filesystem::path& directory,
                                                         const DrawHistory& current);

// Writes `history` as "his.xml.unsaved" of `directory`. An existing file this
// session did not write (`ownFile` false) that holds other draws is first moved
// to a free name ("his.xml.unsaved-2" …), named in `movedTo`, so no session end
// overwrites what an earlier one kept.
HistoryFileReport WriteUnsavedHistory(const DrawHistory& history, const std::filesystem::path& directory, bool ownFile,
                                      std::filesystem::path* movedTo = nullptr);

}  // namespace mirelk
