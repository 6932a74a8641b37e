#pragma once
// The frame both games' prize checks run in: the typed text split into chunks
// of whole lines, each chunk checked on a core of its own, and what the chunks
// won added up. The check of one chunk is the game's own.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/text_lines.h"

namespace mirelk {

// What the lines of one chunk, or of a whole run, won: the total in yuan, the
// tickets of each level (0: no prize) and the lines refused.
template <std::size_t LevelSlots>
struct CheckTally {
    std::int64_t total = 0;
    std::array<std::int64_t, LevelSlots> levelCounts{};
    std::int64_t refused = 0;

    void Add(const CheckTally& other) {
        total += other.total;
        refused += other.refused;
        for (std::size_t level = 0; level < LevelSlots; ++level) levelCounts[level] += other.levelCounts[level];
    }
};

// Sizes `rows` to the lines of `text`, runs checkChunk(chunk) -> CheckTally
// for every chunk on the cores the process may use, and gives the sum in
// `sum`. False when cancelled.
template <std::size_t LevelSlots, typename Row, typename CheckChunk>
bool CheckInChunks(std::string_view text, const RunControl& control, std::vector<Row>& rows,
                   CheckTally<LevelSlots>& sum, CheckChunk&& checkChunk) {
    const LinePlan plan = PlanLines(text, control);
    if (control.Cancelled()) return false;
    rows.resize(plan.rowCount);
    std::vector<CheckTally<LevelSlots>> tallies(plan.chunks.size());
    RunJobs(static_cast<int>(plan.chunks.size()), [&](int k) {
        tallies[static_cast<std::size_t>(k)] = checkChunk(plan.chunks[static_cast<std::size_t>(k)]);
    });
    if (control.Cancelled()) return false;
    for (const auto& tally : tallies) sum.Add(tally);
    return true;
}

}  // namespace mirelk
