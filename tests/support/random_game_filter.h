#pragma once
// Random filter parts of either game for the tests that check a kernel against
// a plain reading of the conditions: an item's values, a random bound or set
// over them, a random number group, and how many of a group's numbers a front
// zone holds. The odds are the caller's, so each test keeps its own mix.

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "core/game_ticket.h"

namespace mirelk::testing {

// Every value condition item `item` of `Shape` can take, ascending (the zone
// ratio by its codes).
template <class Shape>
std::vector<int> DomainValues(int item) {
    if (item == Index(ConditionKind::ZoneRatio)) {
        const auto& codes = FrontRules<Shape>::kZoneRatioCodes;
        return {codes.begin(), codes.end()};
    }
    const ConditionDomain& domain = DomainOfItem<Shape>(item);
    std::vector<int> values;
    for (int v = domain.minValue; v <= domain.maxValue; ++v) values.push_back(v);
    return values;
}

// How a random entry is drawn; a "one in" of 0 never happens and draws nothing.
struct RandomEntryOdds {
    unsigned offOneIn;      // the entry is off
    unsigned dropOneIn;     // of a set: a value is left out
    unsigned rangeShare;    // bounds: each end within the outer 1/rangeShare (+1) of the values
    unsigned crossOneIn;    // bounds: lower and upper swapped
    unsigned setOneIn = 4;  // the entry is a set, not bounds
};

// Bounds or a set over most of the item's values.
template <class Shape>
ConditionFilter::Entry RandomEntry(std::mt19937& random, int item, const RandomEntryOdds& odds) {
    const std::vector<int> domain = DomainValues<Shape>(item);
    ConditionFilter::Entry entry;
    entry.enabled = odds.offOneIn == 0 || random() % odds.offOneIn != 0;
    if (random() % odds.setOneIn == 0) {
        entry.useAllowed = true;
        for (int value : domain)
            if (random() % odds.dropOneIn != 0) entry.allowed.push_back(value);
        return entry;
    }
    const size_t share = domain.size() / odds.rangeShare + 1;
    entry.lower = domain[random() % share];
    entry.upper = domain[domain.size() - 1 - random() % share];
    if (random() % odds.crossOneIn == 0) std::swap(entry.lower, entry.upper);
    return entry;
}

// A group of front numbers, each in it one time in `memberOneIn`, that wants
// between least (0..2) and least + 0..spread-1 of them.
template <class Shape>
NumberGroup RandomGroup(std::mt19937& random, unsigned memberOneIn, unsigned spread) {
    NumberGroup group;
    group.reds = 0;
    for (int n = 1; n <= Shape::kFrontPool; ++n)
        if (random() % memberOneIn == 0) group.reds |= std::uint64_t{1} << n;
    group.least = static_cast<int>(random() % 3);
    group.most = group.least + static_cast<int>(random() % spread);
    return group;
}

// How many of `group`'s numbers the front zone `front` holds.
template <class Front>
int HeldOfGroup(const NumberGroup& group, const Front& front) {
    return static_cast<int>(
        std::count_if(front.begin(), front.end(), [&](int n) { return (group.reds >> n & 1) != 0; }));
}

}  // namespace mirelk::testing
