#pragma once
// The condition values of a red set computed from its bit mask, as
// inline code for the bulk loops (the condition judge, scoring), which compile
// it into versions that use the popcount instruction where the processor has it.
// Internal to the engine: callers outside it use ConditionJudge and
// ConditionValuesOfBits.

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>

#include "core/conditions.h"
#include "core/game_conditions.h"
#include "core/popcount_clones.h"

namespace mirelk::condition_bits {

// Masks over red numbers, bit r for red r.
constexpr std::uint64_t Range(int first, int last) {
    std::uint64_t m = 0;
    for (int r = first; r <= last; ++r) m |= std::uint64_t{1} << r;
    return m;
}
constexpr std::uint64_t kOddBits = 0xAAAA'AAAA'AAAA'AAAAull;
constexpr std::uint64_t kEvenBits = ~kOddBits;
constexpr std::uint64_t kPrimeBits = (1ull << 2) | (1ull << 3) | (1ull << 5) | (1ull << 7) | (1ull << 11) |
                                     (1ull << 13) | (1ull << 17) | (1ull << 19) | (1ull << 23) | (1ull << 29) |
                                     (1ull << 31);

// The masks and tables of one game's front numbers.
template <class Shape>
struct BitRules {
    using Rules = FrontRules<Shape>;
    static constexpr int kPool = Rules::kPool;
    static constexpr int kPicks = Rules::kPicks;
    static constexpr std::uint64_t kFrontBits = Range(1, kPool);
    static constexpr std::uint64_t kBigBits = Range(Rules::kFirstBig, kPool);
    static constexpr std::uint64_t kZone1Bits = Range(1, Rules::kLastZone1);
    static constexpr std::uint64_t kZone2Bits = Range(Rules::kLastZone1 + 1, Rules::kLastZone2);
    static constexpr std::uint64_t PathBits(int path) {
        std::uint64_t m = 0;
        for (int r = 1; r <= kPool; ++r)
            if (r % 3 == path) m |= std::uint64_t{1} << r;
        return m;
    }
};
constexpr std::uint64_t kRedBits = BitRules<SsqShape>::kFrontBits;
constexpr std::uint64_t kBigBits = BitRules<SsqShape>::kBigBits;
constexpr std::uint64_t kZone1Bits = BitRules<SsqShape>::kZone1Bits;
constexpr std::uint64_t kZone2Bits = BitRules<SsqShape>::kZone2Bits;
static_assert(kRedBits == Range(1, kRedMax) && kBigBits == Range(kFirstBigRed, kRedMax) &&
              kZone1Bits == Range(1, kLastZone1Red) && kZone2Bits == Range(kLastZone1Red + 1, kLastZone2Red));

// The values are laid out as one byte each, in ConditionKind order, over four
// words: every value is 0..183 once ZoneRatio is taken as its position in the
// zone-code table. Byte k of the layout is condition k.
constexpr int Byte(ConditionKind kind) { return Index(kind) % 8 * 8; }

// Odd, big, number and tail digit of each front number in the bytes of the
// first word, so that adding the picks' parts gives four of the values at once.
template <class Shape>
constexpr std::array<std::uint64_t, 64> kFirstWordParts = [] {
    std::array<std::uint64_t, 64> t{};
    for (int r = 1; r <= BitRules<Shape>::kPool; ++r) {
        const auto u = static_cast<std::uint64_t>(r);
        t[static_cast<size_t>(r)] = (u & 1) << Byte(ConditionKind::OddCount) |
                                    std::uint64_t{r >= FrontRules<Shape>::kFirstBig} << Byte(ConditionKind::BigCount) |
                                    u << Byte(ConditionKind::Sum) | (u % 10) << Byte(ConditionKind::TailSum);
    }
    return t;
}();
static_assert(Index(ConditionKind::TailSum) < 8 && kRedsPerTicket * kRedMax < 256 &&
                  DltShape::kFrontPicks * DltShape::kFrontPool < 256,
              "the added bytes must not carry into each other");

// Position of a zone code in the game's code list, by zone-1 and zone-2 counts
// (0..picks each): index zone1 * kZoneCounts + zone2.
template <class Shape>
inline constexpr int kZoneCounts = Shape::kFrontPicks + 1;
template <class Shape>
constexpr std::array<std::uint8_t, kZoneCounts<Shape> * kZoneCounts<Shape>> kZoneIndex = [] {
    std::array<std::uint8_t, kZoneCounts<Shape> * kZoneCounts<Shape>> t{};
    const auto& codes = FrontRules<Shape>::kZoneRatioCodes;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const int code = codes[i];
        t[static_cast<size_t>(code / 100 * kZoneCounts<Shape> + code / 10 % 10)] = static_cast<std::uint8_t>(i);
    }
    return t;
}();

inline constexpr int kValueWords = 4;
static_assert(kConditionCount <= 8 * kValueWords, "one byte per condition");
struct ValueBytes {
    std::uint64_t word[kValueWords];
};

constexpr std::uint64_t At(ConditionKind kind, std::uint64_t value) { return value << Byte(kind); }

// Value k (ConditionKind order) of the layout; ZoneRatio as its zone-table position.
constexpr int ValueByte(const ValueBytes& v, int k) { return static_cast<int>(v.word[k / 8] >> (k % 8 * 8) & 0xFF); }

// Every value of a valid front set of the game, one byte per condition, with
// the previous draw's front numbers in `previousDraw` (0: none). This is each
// row's bit-pattern fast path, written as one function so the rows share their
// intermediate results; the tests hold it equal to the one-pass calculator of
// the game over all front sets. Inlined into each caller so that the popcount
// versions of the callers get the instruction.
template <class Shape = SsqShape>
[[gnu::always_inline]] constexpr ValueBytes ValuesOfBits(std::uint64_t m, std::uint64_t previousDraw = 0) {
    using K = ConditionKind;
    using Bits = BitRules<Shape>;
    constexpr int kPicks = Bits::kPicks;
    std::uint64_t first = 0;
    std::uint64_t differences = 0;  // bit d: two of the numbers lie d apart (bit 0: every number with itself)
    std::uint64_t rest = m;
    const int low = std::countr_zero(m);
    const int high = 63 - std::countl_zero(m);
    int previous = low;
    int maxGap = 0;
    for (int i = 0; i < kPicks; ++i) {
        const int r = std::countr_zero(rest);
        rest &= rest - 1;
        first += kFirstWordParts<Shape>[static_cast<size_t>(r)];
        differences |= m >> r;
        const int gap = r - previous;
        maxGap = gap > maxGap ? gap : maxGap;
        previous = r;
    }
    const std::uint64_t pairs = m & (m >> 1);              // r and r + 1 both drawn
    const std::uint64_t skips = m & (m >> 2) & ~(m >> 1);  // r and r + 2 drawn, r + 1 not: neighbours 2 apart
    static_assert(Bits::kPool < 40, "the tail digits fold four decades of the mask");
    const std::uint64_t tails = (m | (m >> 10) | (m >> 20) | (m >> 30)) & 0x3FF;
    const auto count = [](std::uint64_t bits) { return static_cast<std::uint64_t>(std::popcount(bits)); };
    const std::uint64_t zone1 = count(m & Bits::kZone1Bits), zone2 = count(m & Bits::kZone2Bits);

    ValueBytes v;
    // The larger of two neighbours is odd exactly when the smaller one is.
    v.word[0] = first | At(K::MaxNumber, static_cast<std::uint64_t>(high)) |
                At(K::MinNumber, static_cast<std::uint64_t>(low)) | At(K::OddRun, count(skips & kOddBits)) |
                At(K::EvenRun, count(skips & kEvenBits));
    // The closest two numbers are always neighbours. A run of consecutive
    // numbers is a run of set bits in `pairs`: count where each begins.
    v.word[1] = At(K::Span, static_cast<std::uint64_t>(high - low)) |
                At(K::MaxGap, static_cast<std::uint64_t>(maxGap)) |
                At(K::MinGap, static_cast<std::uint64_t>(std::countr_zero(differences & ~std::uint64_t{1}))) |
                At(K::AcValue, count(differences) - 1 - (kPicks - 1)) | At(K::ConsecutiveCount, count(pairs)) |
                At(K::ConsecutiveGroups, count(pairs & ~(pairs << 1))) | At(K::PrimeCount, count(m & kPrimeBits)) |
                At(K::TailGroups, count(tails));
    const std::uint64_t path0 = count(m & Bits::PathBits(0)), path1 = count(m & Bits::PathBits(1));
    v.word[2] = At(K::Zone1Count, zone1) | At(K::Zone2Count, zone2) | At(K::Zone3Count, kPicks - zone1 - zone2) |
                At(K::ZoneRatio, kZoneIndex<Shape>[static_cast<size_t>(zone1 * kZoneCounts<Shape> + zone2)]) |
                At(K::RepeatCount, count(m & previousDraw)) |
                At(K::NeighbourCount, count(m & ~previousDraw & ((previousDraw << 1) | (previousDraw >> 1)))) |
                At(K::Path0Count, path0) | At(K::Path1Count, path1);
    const std::uint64_t sum = first >> Byte(K::Sum) & 0xFF;
    v.word[3] = At(K::Path2Count, kPicks - path0 - path1) | At(K::SumTail, sum % 10);
    return v;
}

// Every condition's byte is written: a byte left out of ValuesOfBits stays 0,
// so a byte that is 0 for every one of these red sets (and previous draws)
// stops the build. A new condition that is 0 on all of them needs a set here
// where it is not.
constexpr std::uint64_t MaskOf(std::initializer_list<int> reds) {
    std::uint64_t m = 0;
    for (int r : reds) m |= std::uint64_t{1} << r;
    return m;
}
constexpr bool EveryConditionWritten() {
    const ValueBytes samples[] = {
        ValuesOfBits(MaskOf({1, 2, 3, 4, 5, 6}), MaskOf({2, 7, 9, 20, 30, 31})),
        ValuesOfBits(MaskOf({1, 3, 6, 8, 20, 33}), MaskOf({2, 3, 10, 11, 12, 13})),
        ValuesOfBits(MaskOf({10, 14, 19, 23, 27, 32})),
    };
    for (int k = 0; k < kConditionCount; ++k) {
        bool written = false;
        for (const ValueBytes& v : samples) written = written || ValueByte(v, k) != 0;
        if (!written) return false;
    }
    return true;
}
static_assert(EveryConditionWritten(), "ValuesOfBits needs the byte of every condition");

}  // namespace mirelk::condition_bits
