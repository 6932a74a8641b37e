/*
 * Widens a reduced ticket list: the originals go to the front of the output, followed by variants
 * in which one or two extra numbers take the place of some reds. The kept positions are tabulated
 * at compile time. The output length is fixed from a factor before any ticket is written, so the
 * table sizes, 6 and 15, and that factor have to change together.
 */
#include "screening/water.h"

#include <array>
#include <cstring>

#include "screening/ticket_words.h"

namespace mirelk {

namespace {

// The red positions a variant keeps, for one and for two water numbers.
struct KeptPositions {
    std::array<std::array<int, 5>, 15> choices{};
    int count = 0;
    int size = 0;
};

constexpr KeptPositions MakeKept(int size) {
    KeptPositions kept;
    kept.size = size;
    // Every choice of `size` of the six positions in lexicographic order.
    std::array<int, 5> pos{};
    for (int i = 0; i < size; ++i) pos[static_cast<size_t>(i)] = i;
    while (true) {
        kept.choices[static_cast<size_t>(kept.count++)] = pos;
        // Find the rightmost index that can still move up; index i tops out at 6 - size + i. With
        // size 4, 0 1 4 5 has its last two at their limits, so the 1 advances and the rest restart
        // behind it: 0 2 3 4.
        int i = size - 1;
        while (i >= 0 && pos[static_cast<size_t>(i)] == 6 - size + i) --i;
        if (i < 0) break;
        ++pos[static_cast<size_t>(i)];
        for (int j = i + 1; j < size; ++j) pos[static_cast<size_t>(j)] = pos[static_cast<size_t>(j - 1)] + 1;
    }
    return kept;
}

constexpr KeptPositions kKeepFive = MakeKept(5);
constexpr KeptPositions kKeepFour = MakeKept(4);
static_assert(kKeepFive.count == 6 && kKeepFour.count == 15);

}  // namespace

int WaterNumberCount(int water1, int water2) { return (water1 > 0 ? 1 : 0) + (water2 > 0 ? 1 : 0); }

int WaterFactor(int waterNumberCount) {
    switch (waterNumberCount) {
        case 1: return 1 + 6;
        case 2: return 1 + 15;
        default: return 1;
    }
}

int InjectWater(const TicketStore& reduction, int water1, int water2, TicketStore& water) {
    const int a = WaterNumberCount(water1, water2);
    const long long total = static_cast<long long>(reduction.length()) * WaterFactor(a);
    // The two lists must be different stores, since this clears one length before the other is
    // read again.
    water.set_length(0);
    if (total > water.capacity()) return 0;

    const int count = reduction.length();
    std::memcpy(water.data(), reduction.data(), static_cast<size_t>(count) * sizeof(Ticket));
    if (a > 0) {
        // The water numbers in front, w1 before w2; a single one may sit in either box.
        Ticket head;
        int lead = 0;
        if (water1 > 0) head.reds[static_cast<size_t>(lead++)] = static_cast<std::int8_t>(water1);
        if (water2 > 0) head.reds[static_cast<size_t>(lead++)] = static_cast<std::int8_t>(water2);
        const KeptPositions& kept = a == 2 ? kKeepFour : kKeepFive;

        Ticket* out = water.data();
        // With 3 reduced tickets and two water numbers, the variants fill indexes 3 to 47, 48
        // tickets in all.
        size_t at = static_cast<size_t>(count);
        for (int t = 0; t < count; ++t) {
            const Ticket& source = reduction.data()[t];
            Ticket variant = head;
            variant.blue = source.blue;
            for (int c = 0; c < kept.count; ++c) {
                const auto& positions = kept.choices[static_cast<size_t>(c)];
                // lead + size is 6 in both cases, so nothing of the previous variant's reds
                // remains.
                for (int i = 0; i < kept.size; ++i)
                    variant.reds[static_cast<size_t>(lead + i)] =
                        source.reds[static_cast<size_t>(positions[static_cast<size_t>(i)])];
                // Stores must go upwards: each spills one byte into the next ticket, which the
                // next store replaces.
                StoreTicketWord(out, at++, TicketWord(variant));
            }
        }
    }
    water.set_length(static_cast<int>(total));
    return static_cast<int>(total);
}

}  // namespace mirelk
