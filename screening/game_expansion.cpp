#include "screening/game_expansion.h"

#include <array>

#include "screening/selection.h"

namespace mirelk {

void ListZoneWords(std::span<const int> normal, std::span<const int> bankers, int picks, int firstSlot,
                   BankerPlace place, std::vector<std::uint64_t>& words) {
    const auto banked = static_cast<int>(bankers.size());
    const int k = picks - banked;
    const auto n = static_cast<int>(normal.size());
    if (k < 0 || k > n) {
        words.clear();
        return;
    }
    const auto number = [](int value, int slot) { return static_cast<std::uint64_t>(value) << (8 * slot); };
    std::array<int, kNumbersPerTicket> pos{};
    for (int i = 0; i < k; ++i) pos[static_cast<std::size_t>(i)] = i;
    // Every word is written below; resizing fills only growth.
    words.resize(static_cast<std::size_t>(Binomial(n, k)));
    std::uint64_t* out = words.data();
    std::size_t at = 0;
    // Next choice: move the rightmost position of the first `moving` that can
    // still move, and put the ones after it right behind it; false after the last.
    const auto advance = [&](int moving) {
        int i = moving - 1;
        while (i >= 0 && pos[static_cast<std::size_t>(i)] == n - k + i) --i;
        if (i < 0) return false;
        ++pos[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < k; ++j) pos[static_cast<std::size_t>(j)] = pos[static_cast<std::size_t>(j - 1)] + 1;
        return true;
    };

    if (place == BankerPlace::First || banked == 0) {
        // The bankers lead; the chosen numbers follow them.
        std::uint64_t bankerBytes = 0;
        for (int i = 0; i < banked; ++i) bankerBytes |= number(bankers[static_cast<std::size_t>(i)], firstSlot + i);
        const int chosenSlot = firstSlot + banked;
        if (k == 0) {
            out[at++] = bankerBytes;
            return;
        }
        // The last position moves fastest: its number is the zone's top byte,
        // ORed into the word of the others.
        const int lastSlot = chosenSlot + k - 1;
        do {
            std::uint64_t head = bankerBytes;
            for (int i = 0; i < k - 1; ++i)
                head |= number(normal[static_cast<std::size_t>(pos[static_cast<std::size_t>(i)])], chosenSlot + i);
            for (int p = pos[static_cast<std::size_t>(k - 1)]; p < n; ++p)
                out[at++] = head | number(normal[static_cast<std::size_t>(p)], lastSlot);
        } while (advance(k - 1));
        return;
    }
    do {
        // Merge the chosen numbers and the bankers, both ascending.
        std::uint64_t word = 0;
        int c = 0;
        std::size_t b = 0;
        for (int slot = firstSlot; slot < firstSlot + picks; ++slot) {
            const bool takeChosen =
                c < k && (b == bankers.size() ||
                          normal[static_cast<std::size_t>(pos[static_cast<std::size_t>(c)])] < bankers[b]);
            word |= number(
                takeChosen ? normal[static_cast<std::size_t>(pos[static_cast<std::size_t>(c++)])] : bankers[b++], slot);
        }
        out[at++] = word;
    } while (advance(k));
}

}  // namespace mirelk
