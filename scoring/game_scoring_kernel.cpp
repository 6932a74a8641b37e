/*
 * Scores a whole ticket text in parallel, one row per line. ScoreLines cuts the text into chunks,
 * sizes the rows once and turns the game's tables into one SubScoreLookup; each job then runs
 * ScoreChunk, which reads its chunk's lines and fills their rows. The text and the lookup are only
 * read while the jobs run, and each line is written to the row of its own index, so the jobs take
 * no lock here.
 */
#include "scoring/game_scoring_kernel.h"

#include <array>
#include <cmath>
#include <memory>

#include "core/condition_bits.h"
#include "core/game_ticket.h"
#include "core/popcount_clones.h"

namespace mirelk {

namespace {

// The sub-score of every value byte of each front condition (ZoneRatio: by its
// position in the game's code list), and where the game scores its back, the
// product of the back sub-scores of every back pair: a total is twenty loads,
// and one more for the back.
template <class Shape>
class SubScoreLookup {
public:
    explicit SubScoreLookup(const GameScoreTables<Shape>& tables) {
        // All 256 byte values get an entry, so TotalOf can index with a value byte without a range
        // check. Values the table does not cover hold 0.0: with bins for 21..183, value 183 reads
        // bin 162 and value 20 gives 0.0.
        for (int k = 0; k < kScoredConditionCount; ++k)
            for (int value = 0; value < 256; ++value)
                front_[static_cast<size_t>(k)][static_cast<size_t>(value)] =
                    tables.tables[static_cast<size_t>(k)].At(value);
        if constexpr (kBackScored) {
            for (int a = 1; a <= Shape::kBackPool; ++a)
                for (int b = 1; b <= Shape::kBackPool; ++b) {
                    // A pair of equal numbers keeps its initial 0.0. Both orders of the other
                    // pairs are filled, since a row holds the back numbers as typed.
                    if (a == b) continue;
                    const BackConditionValues values =
                        ComputeBackConditions({static_cast<std::int8_t>(a), static_cast<std::int8_t>(b)});
                    // The back factors are multiplied on their own first, because rounding depends
                    // on the grouping: folding them into the front product one by one could change
                    // the last bit.
                    double product = 1.0;
                    for (int j = 0; j < kBackConditionCount; ++j)
                        product *=
                            GameSubScore<Shape>(tables, kScoredConditionCount + j, values[static_cast<size_t>(j)]);
                    back_[static_cast<size_t>(a)][static_cast<size_t>(b)] = product;
                }
        }
    }

    // The total as GameTotalOfSubScores gives it: the products are taken in
    // the same order, so the two agree to the last bit.
    [[gnu::always_inline]] double TotalOf(std::uint64_t frontBits, int back1, int back2) const {
        const condition_bits::ValueBytes v = condition_bits::ValuesOfBits<Shape>(frontBits);
        double product = 1.0;
#pragma GCC unroll 20
        for (int k = 0; k < kScoredConditionCount; ++k)
            product *= front_[static_cast<size_t>(k)][static_cast<size_t>(condition_bits::ValueByte(v, k))];
        if constexpr (kBackScored) product *= back_[static_cast<size_t>(back1)][static_cast<size_t>(back2)];
        // Adding 1 keeps the logarithm at 0 for a zero product. Twenty sub-scores of 50 give a
        // product of about 9.54e33, divided by 1e31 about 954, and so a total of about 34.3.
        return 5.0 * std::log(1.0 + product / kScoreTotalScale<Shape>);
    }

private:
    static constexpr bool kBackScored = kScoredBackCountOf<Shape> > 0;
    static_assert(!kBackScored || Shape::kBackPicks == 2, "the back lookup is by pair");
    // One more than the pool, so that back numbers index directly from 1; 0 leaves back_ empty for
    // a game without scored back numbers.
    static constexpr int kBackSide = kBackScored ? Shape::kBackPool + 1 : 0;

    std::array<std::array<double, 256>, kScoredConditionCount> front_{};
    std::array<std::array<double, kBackSide>, kBackSide> back_{};
};

// The line rule of each game.
template <class Shape>
constexpr auto kReadLine = ForGame(Shape::kId, &text_reader::ReadNormalizedLine, &text_reader::ReadNormalizedDltLine);

template <class Shape>
MIRELK_POPCOUNT_CLONES bool ScoreChunk(std::string_view text, const LineChunk& chunk,
                                       const SubScoreLookup<Shape>& lookup, ScoredRow* rows,
                                       const RunControl& control) {
    return ForEachChunkTicketLine<kReadLine<Shape>>(
        text, chunk, control,
        [&](const TicketRead& read, std::string_view line, std::uint32_t lineNumber, std::size_t index)
            __attribute__((always_inline)) {
                ScoredRow& row = rows[index];
                row.lineOffset = static_cast<std::uint32_t>(line.data() - text.data());
                row.lineLength = static_cast<std::uint32_t>(line.size());
                row.lineNumber = lineNumber;
                if (!read.accepted()) return;
                row.valid = true;
                row.frontBits = read.redBits;
                // The >> closes the template argument list and then compares with 0; it is not a
                // shift.
                if constexpr (kScoredBackCountOf < Shape >> 0) {
                    row.back1 = SlotOf(read.ticket, BackSlot<Shape>(0));
                    row.back2 = SlotOf(read.ticket, BackSlot<Shape>(1));
                }
                row.total = lookup.TotalOf(read.redBits, row.back1, row.back2);
            });
}

}  // namespace

template <class Shape>
bool ScoreLines(ScoredLines<Shape>& lines, const RunControl& control) {
    const std::string_view text = lines.text;
    const LinePlan plan = PlanLines(text, control);
    if (control.Cancelled()) return false;
    // The rows get their final size before a job starts, because the jobs write through the raw
    // data pointer and a later resize could move the storage.
    lines.rows.resize(plan.rowCount);
    const auto lookup = std::make_unique<SubScoreLookup<Shape>>(lines.tables);
    RunJobs(static_cast<int>(plan.chunks.size()), [&](int k) {
        ScoreChunk<Shape>(text, plan.chunks[static_cast<size_t>(k)], *lookup, lines.rows.data(), control);
    });
    return !control.Cancelled();
}

template bool ScoreLines<SsqShape>(ScoredLines<SsqShape>&, const RunControl&);
template bool ScoreLines<DltShape>(ScoredLines<DltShape>&, const RunControl&);

}  // namespace mirelk
