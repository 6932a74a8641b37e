#pragma once
// Small helpers shared by the screening tests: building selections through the
// engine's own click operations, and reading lists back.

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "core/condition_filter.h"
#include "core/ticket.h"
#include "screening/screening_engine.h"

namespace mirelk::test {

inline void SelectReds(ScreeningEngine& engine, std::initializer_list<int> reds) {
    for (int r : reds) engine.RedLeftClick(r);
}
inline void SelectRedRange(ScreeningEngine& engine, int first, int last) {
    for (int r = first; r <= last; ++r) engine.RedLeftClick(r);
}
inline void BankReds(ScreeningEngine& engine, std::initializer_list<int> reds) {
    for (int r : reds) engine.RedRightClick(r);
}
inline void SelectBlues(ScreeningEngine& engine, std::initializer_list<int> blues) {
    for (int b : blues) engine.BlueClick(b);
}
inline void SelectBlueRange(ScreeningEngine& engine, int first, int last) {
    for (int b = first; b <= last; ++b) engine.BlueClick(b);
}

inline Ticket MakeTicket(std::initializer_list<int> reds, int blue) {
    Ticket t;
    size_t i = 0;
    for (int r : reds) t.reds[i++] = static_cast<std::int8_t>(r);
    t.blue = static_cast<std::int8_t>(blue);
    return t;
}

// The condition settings the window keeps in its workspace (check boxes, bound
// positions, tolerance), starting at the page's defaults; Filter() is what the
// page passes to the engine.
struct FilterSettings {
    ConditionFlags flags{};
    BoundPositions positions{};
    int tolerance = 0;

    FilterSettings() {
        for (int k = 0; k < kConditionCount; ++k) {
            const ConditionInfo& info = ConditionTable()[static_cast<size_t>(k)];
            flags[static_cast<size_t>(k)] = 1;
            positions[static_cast<size_t>(2 * k)] = info.defaultLowerPos;
            positions[static_cast<size_t>(2 * k + 1)] = info.defaultUpperPos;
        }
    }
    void SetBoundPosition(int index, int position) { positions[static_cast<size_t>(index)] = position; }
    ConditionFilter Filter() const { return MakeConditionFilter(flags, positions, tolerance); }
};

inline std::vector<Ticket> ToVector(std::span<const Ticket> tickets) { return {tickets.begin(), tickets.end()}; }

// The reds of a ticket as a bit set (bit r for red r).
inline unsigned long long RedMask(const Ticket& t) {
    unsigned long long mask = 0;
    for (auto r : t.reds) mask |= 1ull << r;
    return mask;
}

}  // namespace mirelk::test
