/*
 * Expands a 双色球 compound by listing its red combinations as words with an empty blue byte and then
 * ORing a blue into each. Product mode writes every combination with every blue, while the other
 * two modes write one ticket per combination. The capacity check comes before any writing, and the
 * length is set once the records are in place.
 */
#include "screening/expansion.h"

#include <array>

#include "screening/game_expansion.h"
#include "screening/ticket_words.h"

namespace mirelk {

void ListRedCombinations(const CompoundSelection& selection, std::vector<std::uint64_t>& words) {
    ListFrontWords<SsqShape>(
        std::span<const int>(selection.normalReds.data(), static_cast<std::size_t>(selection.normalCount)),
        std::span<const int>(selection.bankers.data(), static_cast<std::size_t>(selection.bankerCount)), words);
}

int ExpandCompound(const CompoundSelection& selection, ExpansionMode mode, ScreeningRandom& random, TicketStore& list,
                   std::vector<std::uint64_t>& combinations) {
    const int count = ExpandedCount(selection, mode);
    list.set_length(0);
    if (count <= 0 || count > list.capacity()) return 0;

    ListRedCombinations(selection, combinations);
    const size_t c = combinations.size();
    const std::uint64_t* words = combinations.data();
    Ticket* out = list.data();
    const int blueCount = selection.blueCount;

    switch (mode) {
        case ExpansionMode::Product: {
            // The blues as the back zone's words (one number each), outside the red combinations.
            std::array<std::uint64_t, kBlueMax> blueWords{};
            // Only the first blueCount words are filled, and the span below passes on just those.
            for (int u = 0; u < blueCount; ++u)
                blueWords[static_cast<size_t>(u)] = BlueWord(selection.blues[static_cast<size_t>(u)]);
            StoreProduct<SsqShape>(
                combinations, std::span<const std::uint64_t>(blueWords.data(), static_cast<size_t>(blueCount)), out);
            break;
        }
        // The counter wraps at blueCount: with 3 blues, tickets 0 to 4 take blues 0, 1, 2, 0, 1.
        case ExpansionMode::Sequential: {
            int u = 0;
            for (size_t i = 0; i < c; ++i) {
                StoreTicketWord(out, i, words[i] | BlueWord(selection.blues[static_cast<size_t>(u)]));
                if (++u == blueCount) u = 0;
            }
            break;
        }
        // One draw per combination in list order, so a blue may repeat or not appear at all.
        case ExpansionMode::Random:
            for (size_t i = 0; i < c; ++i)
                StoreTicketWord(
                    out, i, words[i] | BlueWord(selection.blues[static_cast<size_t>(RandomBelow(random, blueCount))]));
            break;
    }
    list.set_length(count);
    return count;
}

}  // namespace mirelk
