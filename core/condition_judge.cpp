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

[[gnu::always_inline]] inline ConditionMask OutOfBoundsInline(std::uint64_t bits, const std::uint8_t* lower,
                                                              const std::uint8_t* upper) {
    if (std::popcount(bits) != kRedsPerTicket || (bits & ~kRedBits) != 0) return kEveryCondition | kNotARedSet;
    const ValueBytes v = ValuesOfBits(bits);
#if defined(__SSE2__) && defined(__x86_64__)
    // A value lies within [lower, upper] exactly when clamping it there leaves it as it is.
    const auto inside = [&](__m128i value, int at) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + at));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + at));
        const __m128i clamped = _mm_max_epu8(_mm_min_epu8(value, high), low);
        return static_cast<ConditionMask>(_mm_movemask_epi8(_mm_cmpeq_epi8(clamped, value)));
    };
    const auto word = [&](int i) { return _mm_cvtsi64_si128(static_cast<long long>(v.word[i])); };
    const ConditionMask in = inside(_mm_unpacklo_epi64(word(0), word(1)), 0) | inside(word(2), 16) << 16;
    return ~in & kEveryCondition;
#else
    ConditionMask out = 0;
    for (int k = 0; k < kConditionCount; ++k) {
        const auto value = static_cast<std::uint8_t>(v.word[k / 8] >> (k % 8 * 8));
        out |= static_cast<ConditionMask>(value < lower[k] || value > upper[k]) << k;
    }
    return out;
#endif
}

MIRELK_POPCOUNT_CLONES
ConditionMask OutOfBoundsImpl(std::uint64_t bits, const std::uint8_t* lower, const std::uint8_t* upper) {
    return OutOfBoundsInline(bits, lower, upper);
}

MIRELK_POPCOUNT_CLONES
void OutOfBoundsOfTicketsImpl(const Ticket* tickets, std::size_t count, ConditionMask* out, const std::uint8_t* lower,
                              const std::uint8_t* upper) {
    // Local copies: the stores to `out` cannot change them, so the loop keeps them in registers.
    alignas(16) std::uint8_t low[32], high[32];
    std::memcpy(low, lower, sizeof low);
    std::memcpy(high, upper, sizeof high);
    for (std::size_t i = 0; i < count; ++i) out[i] = OutOfBoundsInline(RedBits(tickets[i].reds), low, high);
}

MIRELK_POPCOUNT_CLONES
void ValuesImpl(std::uint64_t bits, int* values) {
    if (std::popcount(bits) != kRedsPerTicket || (bits & ~kRedBits) != 0) return;
    const ValueBytes v = ValuesOfBits(bits);
    for (int k = 0; k < kConditionCount; ++k) values[k] = static_cast<std::uint8_t>(v.word[k / 8] >> (k % 8 * 8));
    int& zoneRatio = values[Index(ConditionKind::ZoneRatio)];
    zoneRatio = kZoneRatioCodes[static_cast<size_t>(zoneRatio)];
}

}  // namespace

ConditionValues ConditionValuesOfBits(std::uint64_t bits) {
    ConditionValues values{};
    ValuesImpl(bits, values.data());
    return values;
}

ConditionJudge::ConditionJudge(const ConditionFilter& filter) {
    for (int k = 0; k < kConditionCount; ++k) {
        const auto& entry = filter.entries[static_cast<size_t>(k)];
        if (entry.enabled) enabled_ |= ConditionBit(k);
        int lower = entry.lower, upper = entry.upper;
        if (KindAt(k) == ConditionKind::ZoneRatio) {
            // Codes to positions: the table ascends, so a range of codes is a range of positions.
            const auto& codes = kZoneRatioCodes;
            lower = static_cast<int>(std::lower_bound(codes.begin(), codes.end(), lower) - codes.begin());
            upper = static_cast<int>(std::upper_bound(codes.begin(), codes.end(), upper) - codes.begin()) - 1;
        }
        // Every value is 0..183, so bounds clamp to a byte; bounds no value can
        // meet become 255..0, which nothing passes.
        if (upper < lower || upper < 0 || lower > 255) {
            lower = 255;
            upper = 0;
        }
        lower_[k] = static_cast<std::uint8_t>(std::clamp(lower, 0, 255));
        upper_[k] = static_cast<std::uint8_t>(std::clamp(upper, 0, 255));
    }
}

ConditionMask ConditionJudge::OutOfBoundsOfBits(std::uint64_t bits) const {
    return OutOfBoundsImpl(bits, lower_, upper_);
}

void ConditionJudge::OutOfBoundsOfTickets(const Ticket* tickets, std::size_t count, ConditionMask* out) const {
    OutOfBoundsOfTicketsImpl(tickets, count, out, lower_, upper_);
}

}  // namespace mirelk
