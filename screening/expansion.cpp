/*
 * Turns a compound selection into packed ticket words and then into stored tickets.
 * ListRedCombinations writes the red part of each ticket once, and ExpandCompound joins those
 * words with blues in the order the mode asks for. The list's length is zero while its storage is
 * being filled and is set only at the end.
 */
#include "screening/expansion.h"

#include <array>

#include "screening/ticket_words.h"

namespace mirelk {

void ListRedCombinations(const CompoundSelection& selection, std::vector<std::uint64_t>& words) {
    const int banked = selection.bankerCount;
    const int k = kRedsPerTicket - banked;
    const int n = selection.normalCount;
    // Too few normal reds to fill the places left by the bankers: 2 bankers leave 4 places, which
    // 3 normals cannot fill.
    if (k > n) {
        words.clear();
        return;
    }

    Ticket ticket;
    for (int i = 0; i < banked; ++i)
        ticket.reds[static_cast<size_t>(i)] = static_cast<std::int8_t>(selection.bankers[static_cast<size_t>(i)]);
    std::array<int, kRedsPerTicket> pos{};
    for (int i = 0; i < k; ++i) pos[static_cast<size_t>(i)] = i;

    // Every word is written below; resizing fills only growth.
    words.resize(static_cast<size_t>(Binomial(n, k)));
    std::uint64_t* out = words.data();
    size_t at = 0;
    // With no place left to choose there is no last position to move, so the loop below would
    // index before the start of pos.
    if (k == 0) {
        out[at++] = TicketWord(ticket);
        return;
    }
    // The last position moves fastest: its red is the word's top red byte, ORed
    // into the word of the others.
    const int lastShift = 8 * (kRedsPerTicket - 1);
    while (true) {
        for (int i = 0; i < k - 1; ++i)
            ticket.reds[static_cast<size_t>(banked + i)] =
                static_cast<std::int8_t>(selection.normalReds[static_cast<size_t>(pos[static_cast<size_t>(i)])]);
        // This byte must be zero in the head, since ORing a red onto leftover bits would give a
        // different number.
        ticket.reds[kRedsPerTicket - 1] = 0;
        const std::uint64_t head = TicketWord(ticket);
        for (int p = pos[static_cast<size_t>(k - 1)]; p < n; ++p)
            out[at++] = head | static_cast<std::uint64_t>(selection.normalReds[static_cast<size_t>(p)]) << lastShift;
        // Next choice: move the rightmost of the other positions that can still
        // move, and put the ones after it right behind it.
        int i = k - 2;
        while (i >= 0 && pos[static_cast<size_t>(i)] == n - k + i) --i;
        // Position i can go no higher than n - k + i. With n = 5 and k = 3 the heads run from
        // positions 0,1 to 2,3, giving 10 words. With k = 1 there are no other positions, so a
        // single pass writes all n words and ends here.
        if (i < 0) break;
        ++pos[static_cast<size_t>(i)];
        for (int j = i + 1; j < k; ++j) pos[static_cast<size_t>(j)] = pos[static_cast<size_t>(j - 1)] + 1;
    }
}

int ExpandCompound(const CompoundSelection& selection, ExpansionMode mode, ScreeningRandom& random, TicketStore& list,
                   std::vector<std::uint64_t>& combinations) {
    const int count = ExpandedCount(selection, mode);
    // Emptied before the checks, so a refused expansion does not leave the previous tickets in the
    // list.
    list.set_length(0);
    // The tickets are written through a raw pointer, so the capacity has to be checked before the
    // first one.
    if (count <= 0 || count > list.capacity()) return 0;

    ListRedCombinations(selection, combinations);
    const size_t c = combinations.size();
    const std::uint64_t* words = combinations.data();
    Ticket* out = list.data();
    const int blueCount = selection.blueCount;

    switch (mode) {
        // Each blue fills its own block of c tickets: 7 combinations with 2 blues put the second
        // blue at positions 7 to 13.
        case ExpansionMode::Product: {
            size_t at = 0;
            for (int u = 0; u < blueCount; ++u) {
                const std::uint64_t blue = BlueWord(selection.blues[static_cast<size_t>(u)]);
                for (size_t i = 0; i < c; ++i) StoreTicketWord(out, at + i, words[i] | blue);
                at += c;
            }
            break;
        }
        case ExpansionMode::Sequential: {
            int u = 0;
            for (size_t i = 0; i < c; ++i) {
                StoreTicketWord(out, i, words[i] | BlueWord(selection.blues[static_cast<size_t>(u)]));
                // Wrapping the counter gives i mod blueCount without a division; 3 blues are used
                // as 0, 1, 2, 0.
                if (++u == blueCount) u = 0;
            }
            break;
        }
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
