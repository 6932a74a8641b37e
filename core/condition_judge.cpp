#include "core/condition_judge.h"

#include <array>
#include <bit>

namespace mirelk {

namespace {

// Masks over red numbers, bit r for red r.
constexpr std::uint64_t Range(int first, int last) {
    std::uint64_t m = 0;
    for (int r = first; r <= last; ++r) m |= std::uint64_t{1} << r;
    return m;
}
constexpr std::uint64_t kOddBits = 0xAAAA'AAAA'AAAA'AAAAull;
constexpr std::uint64_t kEvenBits = ~kOddBits;

// The counts that add up over the six numbers, packed into one word so that six
// table loads and five additions give all of them: odd, big, prime, the three
// zones (4 bits each), the sum and the tail sum (8 bits each).
enum Field : int { kOdd = 0, kBig = 4, kPrime = 8, kZone1 = 12, kZone2 = 16, kZone3 = 20, kSum = 24, kTailSum = 32 };
constexpr std::array<std::uint64_t, 64> kAdditive = [] {
    constexpr std::uint64_t primes = (1ull << 2) | (1ull << 3) | (1ull << 5) | (1ull << 7) | (1ull << 11) |
                                     (1ull << 13) | (1ull << 17) | (1ull << 19) | (1ull << 23) | (1ull << 29) |
                                     (1ull << 31);
    std::array<std::uint64_t, 64> t{};
    for (int r = 1; r <= kRedMax; ++r) {
        const auto u = static_cast<std::uint64_t>(r);
        std::uint64_t w = 0;
        w |= (u & 1) << kOdd;
        w |= std::uint64_t{r > 16} << kBig;
        w |= ((primes >> r) & 1) << kPrime;
        w |= std::uint64_t{1} << (r <= 11 ? kZone1 : r <= 22 ? kZone2 : kZone3);
        w |= u << kSum;
        w |= (u % 10) << kTailSum;
        t[static_cast<size_t>(r)] = w;
    }
    return t;
}();
static_assert(6 * 33 < 256 && 6 * 9 < 256 && 6 < 16, "packed fields must not carry into each other");

inline int FieldOf(std::uint64_t packed, Field field, unsigned width) {
    return static_cast<int>((packed >> field) & ((std::uint64_t{1} << width) - 1));
}

// The twenty values; inlined into each caller so that the popcount version of
// the callers below gets the instruction.
[[gnu::always_inline]] inline void ValuesOfBits(std::uint64_t m, int* v) {
    std::uint64_t packed = 0;
    std::uint64_t differences = 0;  // bit d: two of the reds lie d apart (bit 0: every red with itself)
    std::uint64_t rest = m;
    int previous = std::countr_zero(rest);
    int maxGap = 0;
    for (int i = 0; i < kRedsPerTicket; ++i) {
        const int r = std::countr_zero(rest);
        rest &= rest - 1;
        packed += kAdditive[static_cast<size_t>(r)];
        differences |= m >> r;
        const int gap = r - previous;
        maxGap = gap > maxGap ? gap : maxGap;
        previous = r;
    }
    const int low = std::countr_zero(m);
    const int high = 63 - std::countl_zero(m);
    const std::uint64_t pairs = m & (m >> 1);                // r and r + 1 both drawn
    const std::uint64_t skips = m & (m >> 2) & ~(m >> 1);   // r and r + 2 drawn, r + 1 not: neighbours 2 apart
    const std::uint64_t tails = (m | (m >> 10) | (m >> 20) | (m >> 30)) & 0x3FF;
    const int zone1 = FieldOf(packed, kZone1, 4), zone2 = FieldOf(packed, kZone2, 4), zone3 = FieldOf(packed, kZone3, 4);

    v[Index(ConditionKind::OddCount)] = FieldOf(packed, kOdd, 4);
    v[Index(ConditionKind::BigCount)] = FieldOf(packed, kBig, 4);
    v[Index(ConditionKind::Sum)] = FieldOf(packed, kSum, 8);
    v[Index(ConditionKind::TailSum)] = FieldOf(packed, kTailSum, 8);
    v[Index(ConditionKind::MaxNumber)] = high;
    v[Index(ConditionKind::MinNumber)] = low;
    // The larger of the two neighbours is odd exactly when the smaller one is.
    v[Index(ConditionKind::OddRun)] = std::popcount(skips & kOddBits);
    v[Index(ConditionKind::EvenRun)] = std::popcount(skips & kEvenBits);
    v[Index(ConditionKind::Span)] = high - low;
    v[Index(ConditionKind::MaxGap)] = maxGap;
    // The closest two reds are always neighbours.
    v[Index(ConditionKind::MinGap)] = std::countr_zero(differences & ~std::uint64_t{1});
    v[Index(ConditionKind::AcValue)] = std::popcount(differences) - 1 - 5;
    v[Index(ConditionKind::ConsecutiveCount)] = std::popcount(pairs);
    // A run of consecutive reds is a run of set bits in `pairs`; count where each begins.
    v[Index(ConditionKind::ConsecutiveGroups)] = std::popcount(pairs & ~(pairs << 1));
    v[Index(ConditionKind::PrimeCount)] = FieldOf(packed, kPrime, 4);
    v[Index(ConditionKind::TailGroups)] = std::popcount(tails);
    v[Index(ConditionKind::Zone1Count)] = zone1;
    v[Index(ConditionKind::Zone2Count)] = zone2;
    v[Index(ConditionKind::Zone3Count)] = zone3;
    v[Index(ConditionKind::ZoneRatio)] = zone1 * 100 + zone2 * 10 + zone3;
}

// The popcount instruction is not in the baseline instruction set; where the
// compiler can, it builds a second version that uses it and picks one at load time.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && defined(__linux__)
#define MIRELK_POPCOUNT_CLONES [[gnu::target_clones("popcnt", "default")]]
#else
#define MIRELK_POPCOUNT_CLONES
#endif

MIRELK_POPCOUNT_CLONES
ConditionMask OutOfBoundsImpl(std::uint64_t bits, const std::int32_t* lower, const std::int32_t* upper) {
    int v[kConditionCount];
    ValuesOfBits(bits, v);
    ConditionMask out = 0;
    for (int k = 0; k < kConditionCount; ++k)
        out |= static_cast<ConditionMask>((v[k] < lower[k]) | (v[k] > upper[k])) << k;
    return out;
}

MIRELK_POPCOUNT_CLONES
void ValuesImpl(std::uint64_t bits, int* v) { ValuesOfBits(bits, v); }

}  // namespace

ConditionValues ConditionValuesOfBits(std::uint64_t bits) {
    ConditionValues values{};
    ValuesImpl(bits, values.data());
    return values;
}

ConditionJudge::ConditionJudge(const ConditionFilter& filter) {
    for (int k = 0; k < kConditionCount; ++k) {
        const auto& entry = filter.entries[static_cast<size_t>(k)];
        lower_[k] = entry.lower;
        upper_[k] = entry.upper;
        if (entry.enabled) enabled_ |= ConditionBit(k);
    }
}

ConditionMask ConditionJudge::OutOfBoundsOfBits(std::uint64_t bits) const { return OutOfBoundsImpl(bits, lower_, upper_); }

}  // namespace mirelk
