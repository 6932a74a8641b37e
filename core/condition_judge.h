#pragma once
// Verdicts of a ConditionFilter for whole red sets, fast enough for the bulk
// passes (hundreds of thousands of sets per filter run) and the backtest.
//
// The twenty values are taken from the set's bit mask (bit r for red r), so they
// do not depend on the order the reds are stored in and equal ComputeAllConditions
// for the same six numbers.

#include <bit>
#include <cstdint>

#include "core/condition_filter.h"
#include "core/conditions.h"

namespace mirelk {

// Bit r set for each red r of the six.
inline std::uint64_t RedBits(const RedCombo& reds) {
    std::uint64_t bits = 0;
    for (auto r : reds) bits |= std::uint64_t{1} << (r & 63);
    return bits;
}

// The twenty values of six distinct reds 1..33 given as their bit mask.
ConditionValues ConditionValuesOfBits(std::uint64_t bits);

// A condition mask holds bit k for condition k (ConditionKind order).
using ConditionMask = std::uint32_t;
constexpr ConditionMask ConditionBit(ConditionKind kind) { return ConditionMask{1} << Index(kind); }
constexpr ConditionMask ConditionBit(int index) { return ConditionMask{1} << index; }

class ConditionJudge {
public:
    ConditionJudge() : ConditionJudge(ConditionFilter{}) {}
    explicit ConditionJudge(const ConditionFilter& filter);

    // Conditions whose value lies outside their bounds, whether enabled or not.
    ConditionMask OutOfBounds(const RedCombo& reds) const { return OutOfBoundsOfBits(RedBits(reds)); }
    ConditionMask OutOfBoundsOfBits(std::uint64_t bits) const;
    // Enabled conditions that reject the reds; 0 when the reds pass the filter.
    ConditionMask Rejections(const RedCombo& reds) const { return OutOfBounds(reds) & enabled_; }

    ConditionMask enabled() const { return enabled_; }

private:
    std::int32_t lower_[kConditionCount];
    std::int32_t upper_[kConditionCount];
    ConditionMask enabled_ = 0;
};

// The first condition in ConditionKind order set in a non-empty mask.
inline int FirstCondition(ConditionMask mask) { return std::countr_zero(mask); }

}  // namespace mirelk
