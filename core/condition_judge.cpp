/*
 * Judges number sets against a filter by turning both into bytes: the constructor compiles the
 * filter once into byte bounds, allowed-value bit sets, group masks and a table of back pairs, and
 * each set's values are then compared with them in bulk. The result is a mask with one bit per
 * filter item, set where the set falls outside it. Items that are switched off are reported too,
 * so a caller that wants only the enabled ones masks with enabled(). The single-set and the
 * ticket-array entry points share one inlined kernel.
 */
#include "core/condition_judge.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "core/condition_bits.h"

namespace mirelk {

namespace {

using namespace condition_bits;

// The conditions that compare with the previous draw: without one they admit everything.
const ConditionMask kNeedsPrevious = [] {
    ConditionMask mask = 0;
    for (int k = 0; k < kConditionCount; ++k)
        if (ConditionTable()[static_cast<size_t>(k)].needsPrevious) mask |= ConditionBit(k);
    return mask;
}();
// Front conditions only; the group and back-condition bits lie above these and are set by separate
// steps.
constexpr ConditionMask kEveryValue = (ConditionMask{1} << kConditionCount) - 1;

// Bounds come first, then allowed sets, then groups, each adding failure bits; the previous-draw
// exemption comes last because it has to clear bits that either bounds or sets may have raised.
template <class Shape>
[[gnu::always_inline]] inline ConditionMask OutOfBoundsInline(std::uint64_t bits, std::uint64_t previous,
                                                              const std::uint8_t* lower, const std::uint8_t* upper,
                                                              const JudgeSets& sets, const JudgeGroups& groups) {
    // ValuesOfBits takes exactly kFrontPicks numbers off the mask and uses each as a table index,
    // so a set with too few numbers would index past the table. Such a set fails every item and
    // also carries kNotARedSet.
    if (std::popcount(bits) != Shape::kFrontPicks || (bits & ~BitRules<Shape>::kFrontBits) != 0)
        return kEveryItemOf<Shape> | kNotARedSet;
    const ValueBytes v = ValuesOfBits<Shape>(bits, previous);
#if defined(__SSE2__) && defined(__x86_64__)
    // A value lies within [lower, upper] exactly when clamping it there leaves it as it is.
    const auto inside = [&](__m128i value, int at) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + at));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + at));
        // The order of min and max matters for the impossible bounds 255..0: a value of 7 becomes
        // 0 and then 255, which differs from 7, so it is rejected. Values stay at or below 183, so
        // none equals 255.
        const __m128i clamped = _mm_max_epu8(_mm_min_epu8(value, high), low);
        return static_cast<ConditionMask>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(clamped, value))));
    };
    const auto word = [&](int i) { return _mm_cvtsi64_si128(static_cast<long long>(v.word[i])); };
    // Each comparison yields 16 bits, one per byte; the second half covers conditions 16 and up,
    // hence the shift.
    const ConditionMask in =
        inside(_mm_unpacklo_epi64(word(0), word(1)), 0) | inside(_mm_unpacklo_epi64(word(2), word(3)), 16) << 16;
    // The inversion also sets the bits above the conditions, which belong to groups and back
    // conditions, so they are masked off here.
    ConditionMask out = ~in & kEveryValue;
#else
    ConditionMask out = 0;
    for (int k = 0; k < kConditionCount; ++k) {
        const auto value = static_cast<std::uint8_t>(ValueByte(v, k));
        out |= static_cast<ConditionMask>(value < lower[k] || value > upper[k]) << k;
    }
#endif
    // Conditions with an allowed set carry bounds 0..255, so their bit is still clear here and the
    // set alone decides it.
    for (int i = 0; i < sets.count; ++i) {
        const int k = sets.kinds[static_cast<size_t>(i)];
        const int value = ValueByte(v, k);
        // Each set is a 256-bit map in 64-bit words: value 100 is looked up in word 1 (100 >> 6),
        // bit 36 (100 & 63).
        const std::uint64_t allowed = sets.bits[static_cast<size_t>(k)][static_cast<size_t>(value >> 6)];
        out |= static_cast<ConditionMask>(((allowed >> (value & 63)) & 1) ^ 1) << k;
    }
    for (int g = 0; g < groups.count; ++g) {
        const auto held = static_cast<unsigned>(std::popcount(bits & groups.reds[static_cast<size_t>(g)]));
        out |= static_cast<ConditionMask>(held < groups.least[static_cast<size_t>(g)] ||
                                          held > groups.most[static_cast<size_t>(g)])
               << GroupItemOf<Shape>(g);
    }
    if (previous == kNoPreviousDraw) out &= ~kNeedsPrevious;
    return out;
}

// One instance of each kernel per game, each compiled in popcount versions.
template <class Shape>
MIRELK_POPCOUNT_CLONES ConditionMask OutOfBoundsImpl(std::uint64_t bits, std::uint64_t previous,
                                                     const std::uint8_t* lower, const std::uint8_t* upper,
                                                     const JudgeSets& sets, const JudgeGroups& groups) {
    return OutOfBoundsInline<Shape>(bits, previous, lower, upper, sets, groups);
}

// `backOut`: the judge's back table (none for a game without back conditions).
template <class Shape>
MIRELK_POPCOUNT_CLONES void OutOfBoundsOfTicketsImpl(const Ticket* tickets, std::size_t count, ConditionMask* out,
                                                     std::uint64_t previous, const std::uint8_t* lower,
                                                     const std::uint8_t* upper, const JudgeSets& sets,
                                                     const JudgeGroups& groups, const ConditionMask* backOut) {
    // Local copies: the stores to `out` cannot change them, so the loop keeps them in registers.
    alignas(16) std::uint8_t low[32], high[32];
    std::memcpy(low, lower, sizeof low);
    std::memcpy(high, upper, sizeof high);
    const JudgeSets localSets = sets;
    const JudgeGroups localGroups = groups;
    for (std::size_t i = 0; i < count; ++i) {
        ConditionMask mask =
            OutOfBoundsInline<Shape>(FrontBits<Shape>(tickets[i]), previous, low, high, localSets, localGroups);
        if constexpr (kBackConditionsOf<Shape> != 0) {
            // The table has kBackSide entries per side, so larger numbers must be caught before
            // indexing. Going through an unsigned byte turns -1 into 255, which lets one
            // comparison per number cover negative values as well.
            constexpr int side = GameConditionJudge<Shape>::kBackSide;
            const auto first = static_cast<std::uint8_t>(SlotOf(tickets[i], BackSlot<Shape>(0)));
            const auto second = static_cast<std::uint8_t>(SlotOf(tickets[i], BackSlot<Shape>(1)));
            mask |= first >= side || second >= side ? kEveryItemOf<Shape> | kNotARedSet
                                                    : backOut[static_cast<size_t>(first * side + second)];
        }
        out[i] = mask;
    }
}
MIRELK_POPCOUNT_CLONES
void ValuesImpl(std::uint64_t bits, std::uint64_t previous, int* values) {
    // On a malformed set the output is left untouched, so ConditionValuesOfBits returns its
    // zero-initialised values.
    if (std::popcount(bits) != kRedsPerTicket || (bits & ~kRedBits) != 0) return;
    const ValueBytes v = ValuesOfBits(bits, previous);
    for (int k = 0; k < kConditionCount; ++k) values[k] = ValueByte(v, k);
    // The layout holds the position in the zone-code table; callers expect the code itself.
    int& zoneRatio = values[Index(ConditionKind::ZoneRatio)];
    zoneRatio = kZoneRatioCodes[static_cast<size_t>(zoneRatio)];
}

// A front condition value as its byte in the layout: ZoneRatio as its position
// in the game's zone-code table; -1 for a value no front set takes.
template <class Shape>
int ValueByteOf(ConditionKind kind, int value) {
    // A code such as 600 does not fit in a byte, but its position does.
    if (kind == ConditionKind::ZoneRatio) return ZoneRatioIndexOf<Shape>(value);
    return value >= 0 && value <= 255 ? value : -1;
}

}  // namespace

ConditionValues ConditionValuesOfBits(std::uint64_t bits, PreviousReds previous) {
    ConditionValues values{};
    ValuesImpl(bits, previous, values.data());
    return values;
}

// Bounds are compiled for disabled entries as well, and only enabled_ records the switch. The
// backtest relies on this to tell what a disabled condition would have rejected.
template <class Shape>
GameConditionJudge<Shape>::GameConditionJudge(const FilterType& filter) : previous_(filter.previous) {
    const auto& codes = FrontRules<Shape>::kZoneRatioCodes;
    for (int k = 0; k < kConditionCount; ++k) {
        const auto& entry = filter.entries[static_cast<size_t>(k)];
        if (entry.enabled) enabled_ |= ConditionBit(k);
        if (entry.useAllowed) {
            // Every byte lies within 0..255; the set decides.
            lower_[k] = 0;
            upper_[k] = 255;
            auto& bits = sets_.bits[static_cast<size_t>(k)];
            // Values that no front set takes are dropped, and repeats set the same bit again. An
            // empty list leaves the map empty, so the condition rejects everything.
            for (int value : entry.allowed)
                if (const int byte = ValueByteOf<Shape>(KindAt(k), value); byte >= 0)
                    bits[static_cast<size_t>(byte >> 6)] |= std::uint64_t{1} << (byte & 63);
            sets_.kinds[static_cast<size_t>(sets_.count++)] = k;
            continue;
        }
        int lower = entry.lower, upper = entry.upper;
        if (KindAt(k) == ConditionKind::ZoneRatio) {
            // Codes to positions: the table ascends, so a range of codes is a range of positions.
            lower = static_cast<int>(std::lower_bound(codes.begin(), codes.end(), lower) - codes.begin());
            // Gives the last code not above the bound. When no code lies in the range, the result
            // falls below lower: if 006 and 015 are at positions 0 and 1, the bounds 7..14 become
            // 1..0, which the next test makes impossible.
            upper = static_cast<int>(std::upper_bound(codes.begin(), codes.end(), upper) - codes.begin()) - 1;
        }
        // Every value is 0..183, so bounds clamp to a byte; bounds no value can
        // meet become 255..0, which nothing passes.
        if (upper < lower || upper < 0 || lower > 255) {
            lower = 255;
            upper = 0;
        }
        // Clamping has to follow the test above: clamping -5..-1 directly would give 0..0 and
        // admit the value 0.
        lower_[k] = static_cast<std::uint8_t>(std::clamp(lower, 0, 255));
        upper_[k] = static_cast<std::uint8_t>(std::clamp(upper, 0, 255));
    }
    // Bytes past the conditions admit everything.
    for (int k = kConditionCount; k < 32; ++k) upper_[k] = 255;
    constexpr std::uint64_t frontBits = BitRules<Shape>::kFrontBits;
    // Groups beyond kMaxNumberGroups are ignored, since the arrays and the item numbering have no
    // room for them.
    for (const NumberGroup& group : filter.groups) {
        if (groups_.count == kMaxNumberGroups) break;
        const auto g = static_cast<size_t>(groups_.count);
        groups_.reds[g] = group.reds & frontBits;
        groups_.least[g] = static_cast<std::uint8_t>(std::clamp(group.least, 0, 255));
        groups_.most[g] = static_cast<std::uint8_t>(std::clamp(group.most, 0, 255));
        // Groups have no switch of their own, so each one taken over is enabled; the increment
        // comes after the item number is formed.
        enabled_ |= ConditionBit(GroupItemOf<Shape>(groups_.count++));
    }
    if constexpr (kBackConditionsOf<Shape> != 0) {
        for (int b = 0; b < kBackConditionsOf<Shape>; ++b)
            if (filter.entries[static_cast<size_t>(kConditionCount + b)].enabled)
                enabled_ |= ConditionBit(kConditionCount + b);
        // Every ordered pair gets its own cell, so the pairs (3, 5) and (5, 3) are both found
        // without sorting the ticket's back numbers. Pairs with a zero or a repeated number are
        // marked as invalid here, which spares the ticket loop those checks.
        for (int first = 0; first < kBackSide; ++first) {
            for (int second = 0; second < kBackSide; ++second) {
                ConditionMask& out = backOut_[static_cast<size_t>(first * kBackSide + second)];
                if (first == 0 || second == 0 || first == second) {
                    out = kEveryItemOf<Shape> | kNotARedSet;
                    continue;
                }
                const BackConditionValues values =
                    ComputeBackConditions({static_cast<std::int8_t>(first), static_cast<std::int8_t>(second)});
                for (int b = 0; b < kBackConditionsOf<Shape>; ++b)
                    if (!filter.entries[static_cast<size_t>(kConditionCount + b)].Admits(
                            values[static_cast<size_t>(b)]))
                        out |= ConditionBit(kConditionCount + b);
            }
        }
    }
}

// Uses the previous draw passed in, not the filter's own, so that a walk through history can
// change it for each draw. Back conditions are not judged here; the caller combines the result
// with OutOfBoundsOfBack.
template <class Shape>
ConditionMask GameConditionJudge<Shape>::OutOfBoundsOfBits(std::uint64_t bits, PreviousReds previous) const {
    return OutOfBoundsImpl<Shape>(bits, previous, lower_, upper_, sets_, groups_);
}

// Compares all tickets with the filter's own previous draw and includes the back conditions. `out`
// needs room for `count` masks, written in ticket order.
template <class Shape>
void GameConditionJudge<Shape>::OutOfBoundsOfTickets(const Ticket* tickets, std::size_t count,
                                                     ConditionMask* out) const {
    OutOfBoundsOfTicketsImpl<Shape>(tickets, count, out, previous_, lower_, upper_, sets_, groups_, backOut_.data());
}

// The member templates are defined in this source file, so other files can link only against the
// games instantiated here; another game needs its own line.
template class GameConditionJudge<SsqShape>;
template class GameConditionJudge<DltShape>;

}  // namespace mirelk
