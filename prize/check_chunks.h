#pragma once
// The prize check of both games, one kernel templated on the game's shape: the
// typed text split into chunks of whole lines, each chunk checked on a core of
// its own, and what the chunks won added up. Per line: the game's line rule,
// the front hits as one popcount against the draw's front mask, the back hits,
// and the level and amount of the hit pair in a table laid out once per run.
// Each game instantiates it once (prize/check_run.cpp, prize/dlt_check_run.cpp).

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/game_ticket.h"
#include "core/popcount_clones.h"
#include "core/text_lines.h"
#include "core/text_reader.h"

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

// The line rule of each game.
template <class Shape>
inline constexpr auto kTicketLineReader = &text_reader::ReadNormalizedLine;
template <>
inline constexpr auto kTicketLineReader<DltShape> = &text_reader::ReadNormalizedDltLine;

// Bit n for each number n of a zone, 0 for a number outside 0..63 (which then
// matches nothing): the draw as the kernel matches it.
constexpr std::uint64_t NumberBit(int number) { return number >= 0 && number < 64 ? std::uint64_t{1} << number : 0; }

// The level and amount of each hit pair (front hits, back hits) under one
// draw's rules; Amount is the game's prize table's (32 bits for 双色球 keep an
// outcome in eight bytes).
template <class Shape, class Amount>
struct HitOutcomes {
    struct Outcome {
        Amount amount = 0;  // yuan
        int level = 0;      // 0: no prize
    };
    std::array<std::array<Outcome, Shape::kBackPicks + 1>, Shape::kFrontPicks + 1> at{};

    // levelOf(frontHits, backHits) -> level, amountOf(level) -> yuan.
    template <class LevelOf, class AmountOf>
    HitOutcomes(LevelOf&& levelOf, AmountOf&& amountOf) {
        for (int front = 0; front <= Shape::kFrontPicks; ++front)
            for (int back = 0; back <= Shape::kBackPicks; ++back) {
                const int level = levelOf(front, back);
                at[static_cast<std::size_t>(front)][static_cast<std::size_t>(back)] = {amountOf(level), level};
            }
    }
};

// The back numbers of an accepted line found among the draw's (bit n of
// `drawBack` for each draw number n); the back numbers of a line are distinct.
template <class Shape>
[[gnu::always_inline]] inline int BackHits(const Ticket& ticket, std::uint64_t drawBack) {
    if constexpr (Shape::kBackPicks == 1) {
        return static_cast<int>(drawBack >> SlotOf(ticket, BackSlot<Shape>(0)) & 1u);
    } else {
        int hits = 0;
        for (int j = 0; j < Shape::kBackPicks; ++j)
            hits += static_cast<int>(drawBack >> SlotOf(ticket, BackSlot<Shape>(j)) & 1u);
        return hits;
    }
}

// One chunk's lines: each row gets its line's place, and for an accepted line
// row.SetHits(frontHits, backHits, level).
template <class Shape, std::size_t LevelSlots, class Amount, class Row>
MIRELK_POPCOUNT_CLONES CheckTally<LevelSlots> CheckChunkOf(std::string_view text, const LineChunk& chunk,
                                                           std::uint64_t drawFront, std::uint64_t drawBack,
                                                           const HitOutcomes<Shape, Amount>& outcomes, Row* rows,
                                                           const RunControl& control) {
    CheckTally<LevelSlots> tally;
    ForEachChunkTicketLine<kTicketLineReader<Shape>>(
        text, chunk, control,
        [&](const TicketRead& read, std::string_view line, std::uint32_t lineNumber, std::size_t index)
            __attribute__((always_inline)) {
                Row& row = rows[index];
                row.lineOffset = static_cast<std::uint32_t>(line.data() - text.data());
                row.lineLength = static_cast<std::uint32_t>(line.size());
                row.lineNumber = lineNumber;
                if (!read.accepted()) {
                    ++tally.refused;
                    return;
                }
                // Distinct front numbers: each found among the draw's once.
                const int front = std::popcount(read.redBits & drawFront);
                const int back = BackHits<Shape>(read.ticket, drawBack);
                const auto& outcome = outcomes.at[static_cast<std::size_t>(front)][static_cast<std::size_t>(back)];
                row.SetHits(front, back, outcome.level);
                tally.total += outcome.amount;
                ++tally.levelCounts[static_cast<std::size_t>(outcome.level)];
            });
    return tally;
}

// Checks every line of `text` against the draw of front mask `drawFront` and
// back mask `drawBack`: `rows` one per line, `sum` what they won. False when cancelled.
template <class Shape, std::size_t LevelSlots, class Amount, class Row>
bool CheckTicketLines(std::string_view text, std::uint64_t drawFront, std::uint64_t drawBack,
                      const HitOutcomes<Shape, Amount>& outcomes, const RunControl& control, std::vector<Row>& rows,
                      CheckTally<LevelSlots>& sum) {
    return CheckInChunks(text, control, rows, sum, [&](const LineChunk& chunk) {
        return CheckChunkOf<Shape, LevelSlots>(text, chunk, drawFront, drawBack, outcomes, rows.data(), control);
    });
}

}  // namespace mirelk
