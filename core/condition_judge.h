#pragma once
// Verdicts of a ConditionFilter for whole red sets, fast enough for the bulk
// passes (hundreds of thousands of sets per filter run) and the backtest.
//
// The values are taken from the set's bit mask (bit r for red r), so they do not
// depend on the order the reds are stored in and equal ComputeAllConditions for
// the same six numbers.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "core/condition_filter.h"
#include "core/conditions.h"

namespace mirelk {

// Bit r for red r, by the red's byte; bit 0 for a number outside 1..33.
inline constexpr std::array<std::uint64_t, 256> kRedBitOfByte = [] {
    std::array<std::uint64_t, 256> t{};
    for (int b = 0; b < 256; ++b) {
        const int r = static_cast<std::int8_t>(b);
        t[static_cast<size_t>(b)] = std::uint64_t{1} << (r >= 1 && r <= kRedMax ? r : 0);
    }
    return t;
}();

// Bit r set for each red r of the six; bit 0 for a number outside 1..33.
inline std::uint64_t RedBits(const RedCombo& reds) {
    std::uint64_t bits = 0;
    for (auto r : reds) bits |= kRedBitOfByte[static_cast<std::uint8_t>(r)];
    return bits;
}

// The values of six distinct reds 1..33 given as their bit mask, with the
// previous draw's reds; all 0 for a mask that is not such a set.
ConditionValues ConditionValuesOfBits(std::uint64_t bits, PreviousReds previous = kNoPreviousDraw);

// A condition mask holds bit k for filter item k: the conditions in
// ConditionKind order, then the number groups (GroupItem).
using ConditionMask = std::uint64_t;
constexpr ConditionMask ConditionBit(ConditionKind kind) { return ConditionMask{1} << Index(kind); }
constexpr ConditionMask ConditionBit(int item) { return ConditionMask{1} << item; }
inline constexpr ConditionMask kEveryCondition = (ConditionMask{1} << kFilterItemCount) - 1;
inline constexpr ConditionMask kNotARedSet = ConditionMask{1} << 63;
static_assert(kFilterItemCount < 63);

class ConditionJudge {
public:
    ConditionJudge() : ConditionJudge(ConditionFilter{}) {}
    explicit ConditionJudge(const ConditionFilter& filter);

    // Items whose value the filter does not admit, whether enabled or not (a
    // group not given admits everything; so do the previous-draw conditions
    // without a previous draw). Reds that are not six distinct numbers 1..33 lie
    // outside every bound and also carry kNotARedSet.
    ConditionMask OutOfBounds(const RedCombo& reds) const { return OutOfBoundsOfBits(RedBits(reds)); }
    ConditionMask OutOfBoundsOfBits(std::uint64_t bits) const { return OutOfBoundsOfBits(bits, previous_); }
    // The same against another previous draw (the backtest's, draw by draw).
    ConditionMask OutOfBoundsOfBits(std::uint64_t bits, PreviousReds previous) const;
    // OutOfBounds of `count` tickets into `out`, for bulk work.
    void OutOfBoundsOfTickets(const Ticket* tickets, std::size_t count, ConditionMask* out) const;
    // Enabled conditions that reject the reds (and kNotARedSet); 0 when the reds
    // pass the filter.
    ConditionMask Rejections(const RedCombo& reds) const { return OutOfBounds(reds) & (enabled_ | kNotARedSet); }

    ConditionMask enabled() const { return enabled_; }

    // The parts of the judge the bulk loops take by value.
    struct Sets {
        int count = 0;
        std::array<int, kConditionCount> kinds{};                          // the conditions given as sets
        std::array<std::array<std::uint64_t, 4>, kConditionCount> bits{};  // by kind: bit v for value byte v
    };
    struct Groups {
        int count = 0;
        std::array<std::uint64_t, kMaxNumberGroups> reds{};
        std::array<std::uint8_t, kMaxNumberGroups> least{}, most{};
    };

private:
    // Bounds as bytes (ZoneRatio as positions in the zone-code table), with room
    // for whole 16-byte loads. A condition given as a set has bounds 0..255.
    std::uint8_t lower_[32] = {};
    std::uint8_t upper_[32] = {};
    ConditionMask enabled_ = 0;
    PreviousReds previous_ = kNoPreviousDraw;
    Sets sets_;
    Groups groups_;
};

// The first item (conditions in ConditionKind order, then groups) set in a non-empty mask.
inline int FirstCondition(ConditionMask mask) { return std::countr_zero(mask); }

// A ticket's rejections with the first `tolerance` of them (in item order) forgiven: 0 when the ticket passes a filter
// of that tolerance, else its lowest bit is the condition that used up the tolerance, the one that removed the ticket
// when the conditions are applied one after another.
inline ConditionMask BeyondTolerance(ConditionMask rejections, int tolerance) {
    for (int i = 0; i < tolerance; ++i) rejections &= rejections - 1;
    return rejections;
}

}  // namespace mirelk
