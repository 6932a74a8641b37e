/*
 * Reduces a 双色球 compound with a wheel and can shuffle which numbers the wheel's positions stand
 * for. The table and coverage lookups split the guarantees at the same bounds. ReduceWithTable
 * maps each used row to reds and attaches blues according to the expansion mode. A relabelling is
 * drawn separately and applied to a list that is already filled, with the same mode deciding which
 * numbers may change.
 */
#include "screening/reduction.h"

#include <utility>

#include "screening/ticket_words.h"
#include "screening/wheel_catalogue.h"

namespace mirelk {

namespace {

// The reds a row gives, or false when the row is passed over.
bool RowReds(const std::uint8_t* row, const CompoundSelection& selection, ReductionMode mode, Ticket& ticket) {
    if (mode == ReductionMode::Standard) {
        for (int i = 0; i < kRedsPerTicket; ++i)
            ticket.reds[static_cast<size_t>(i)] = static_cast<std::int8_t>(selection.allReds[row[i] - 1u]);
        return true;
    }
    const int banked = selection.bankerCount;
    // Positions ascend, so the row holds 1..B exactly when its B-th entry is B.
    if (banked > 0 && row[banked - 1] != banked) return false;
    for (int i = 0; i < banked; ++i)
        ticket.reds[static_cast<size_t>(i)] = static_cast<std::int8_t>(selection.bankers[static_cast<size_t>(i)]);
    // Positions above B count through the normal reds. With 2 bankers, row 1 2 4 5 7 8 takes
    // normal reds at indexes 1, 2, 4, 5, while a row starting 1 3 was passed over above.
    for (int i = banked; i < kRedsPerTicket; ++i)
        ticket.reds[static_cast<size_t>(i)] =
            static_cast<std::int8_t>(selection.normalReds[static_cast<size_t>(row[i] - banked - 1)]);
    return true;
}

// Exchange sort of the slots from `first` on; earlier slots are untouched, so leading bankers keep
// their places.
void SortFrom(RedCombo& reds, int first) {
    for (int i = first; i < kRedsPerTicket; ++i)
        for (int j = i; j < kRedsPerTicket; ++j)
            if (reds[static_cast<size_t>(j)] < reds[static_cast<size_t>(i)])
                std::swap(reds[static_cast<size_t>(i)], reds[static_cast<size_t>(j)]);
}

}  // namespace

WheelTable ReductionTable(WheelGuarantee g, int n) {
    const int gi = static_cast<int>(g);
    // Guarantees below kWheelGuaranteeCount have their own tables, and the rest up to
    // kGuaranteeChoices go through the catalogue. Any other value gives a table of 0 rows, which
    // ReduceWithTable turns into an empty list.
    if (gi >= 0 && gi < kWheelGuaranteeCount) return GetWheelTable(g, n);
    if (gi < 0 || gi >= kGuaranteeChoices) return {g, n, 0, nullptr};
    const WheelRows rows = FindReductionWheel(SsqGuarantee(g), n);
    return {g, n, rows.rowCount, rows.data};
}

WheelCoverage ReductionCoverage(WheelGuarantee g, int n, int perCover) {
    const int gi = static_cast<int>(g);
    if (gi >= 0 && gi < kWheelGuaranteeCount) return ComputeWheelCoverage(g, n, perCover);
    if (gi < 0 || gi >= kGuaranteeChoices) return {};
    return ComputeRowsCoverage(FindReductionWheel(SsqGuarantee(g), n), perCover);
}

int ReduceWithTable(const WheelTable& table, int rowsUsed, const CompoundSelection& selection, ReductionMode mode,
                    ExpansionMode expansion, ScreeningRandom& random, TicketStore& list) {
    list.set_length(0);
    // The table's n must equal the red count because row entries index the chosen reds, and at
    // least one blue is needed for the modulo below.
    if (table.rows <= 0 || table.data == nullptr || table.n != selection.redCount || selection.blueCount < 1) return 0;
    if (rowsUsed > table.rows) rowsUsed = table.rows;

    Ticket* out = list.data();
    const int blueCount = selection.blueCount;
    const size_t capacity = static_cast<size_t>(list.capacity());
    size_t written = 0;
    for (int r = 0; r < rowsUsed; ++r) {
        Ticket ticket;
        if (!RowReds(table.data + static_cast<size_t>(r) * kRedsPerTicket, selection, mode, ticket)) continue;
        const std::uint64_t reds = TicketWord(ticket);
        if (expansion == ExpansionMode::Product) {
            // Stops before a row whose blues do not all fit: capacity 10 with 3 blues ends at 9
            // tickets, and those stay in the list.
            if (written + static_cast<size_t>(blueCount) > capacity) break;
            for (int u = 0; u < blueCount; ++u)
                StoreTicketWord(out, written++, reds | BlueWord(selection.blues[static_cast<size_t>(u)]));
        } else {
            if (written + 1 > capacity) break;
            // Counts tickets written, not rows read, so passed-over rows leave no gap in the cycle
            // of blues.
            const int u = expansion == ExpansionMode::Sequential
                              ? static_cast<int>(written % static_cast<size_t>(blueCount))
                              : RandomBelow(random, blueCount);
            StoreTicketWord(out, written++, reds | BlueWord(selection.blues[static_cast<size_t>(u)]));
        }
    }
    list.set_length(static_cast<int>(written));
    return static_cast<int>(written);
}

RelabelMap IdentityRelabelling() {
    RelabelMap map{};
    for (int v = 0; v <= kRedMax; ++v) map[static_cast<size_t>(v)] = v;
    return map;
}

// Only the numbers being shuffled get new images; in the banker mode the bankers stay mapped to
// themselves.
RelabelMap DrawRelabelling(const CompoundSelection& selection, ReductionMode mode, ScreeningRandom& random) {
    const bool standard = mode == ReductionMode::Standard;
    const int* numbers = standard ? selection.allReds.data() : selection.normalReds.data();
    const int size = standard ? selection.redCount : selection.normalCount;

    RelabelMap map = IdentityRelabelling();
    std::array<bool, kRedMax> drawn{};
    for (int i = 0; i < size; ++i) {
        int x;
        // Redrawing used indexes makes the map a permutation, so distinct reds stay distinct. For
        // reds 3, 8, 12, draws 2, 0, 1 map 3 to 12, 8 to 3 and 12 to 8.
        do x = RandomBelow(random, size);
        while (drawn[static_cast<size_t>(x)]);
        drawn[static_cast<size_t>(x)] = true;
        map[static_cast<size_t>(numbers[i])] = numbers[x];
    }
    return map;
}

// Slots before `first` are neither mapped nor moved. The others need sorting again because new
// numbers rarely arrive in ascending order.
void ApplyRelabelling(const RelabelMap& map, int first, TicketStore& list) {
    Ticket* tickets = list.data();
    for (int t = 0; t < list.length(); ++t) {
        RedCombo& reds = tickets[t].reds;
        for (int i = first; i < kRedsPerTicket; ++i) {
            auto& red = reds[static_cast<size_t>(i)];
            red = static_cast<std::int8_t>(map[static_cast<size_t>(red)]);
        }
        SortFrom(reds, first);
    }
}

}  // namespace mirelk
