#pragma once
// Bringing imported draws into the history by issue: a new issue is added, an
// issue already there with the same numbers (in any order within each zone:
// the reds, or a 大乐透 draw's fronts and its two backs) is skipped, and one with other numbers is a conflict, kept as
// the history has it unless the player takes the file's numbers. The result is ordered by issue.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/draw_import.h"
#include "core/history.h"

namespace mirelk {

struct MergeConflict {
    std::string issue;
    std::string ours;    // the history's numbers text
    std::string theirs;  // the file's numbers, as the history writes them
    std::uint32_t line = 0;
};

// What the merge made of one imported draw.
enum class DrawFate : std::uint8_t { New, Same, Conflict };

struct HistoryMerge {
    DrawHistory history;  // the merged history
    int added = 0;        // new issues
    int same = 0;         // issues already there with the same numbers
    std::vector<MergeConflict> conflicts;
    std::vector<DrawFate> fates;  // per imported draw, in the order of the draws
    bool tookTheirs = false;      // the conflicts hold the file's numbers in `history`

    // True when `history` differs from the history merged into.
    bool Changes() const { return added > 0 || (tookTheirs && !conflicts.empty()) || reordered; }
    bool reordered = false;  // the history merged into was not in issue order
};

// The numbers text an imported draw of `game` is kept as, each zone ascending
// like every other draw's: "10 11 12 13 26 28|11", a 大乐透 draw's
// "22 24 29 31 35|04 11", whatever order the file gives them in.
std::string ImportedNumbersText(const ImportedDraw& draw, const GameDescription& game = Ssq);

// Merges `draws`, read as draws of the base's game, into a copy of `base`.
HistoryMerge MergeImportedDraws(const DrawHistory& base, const std::vector<ImportedDraw>& draws, bool takeTheirs);

// The order of issues: decimal issues by their value (then as written), before
// any other issue text, which keeps its place among its kind.
bool IssueBefore(std::string_view a, std::string_view b);

}  // namespace mirelk
