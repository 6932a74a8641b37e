#pragma once
// A guarantee "中p保t" over rows of k numbers, as data: every p of the n
// chosen numbers share at least t with some row. The sixty fixed 双色球 tables
// are three such guarantees (k = 6: 中6保5, 中5保5, 中5保4); the others are
// shipped as generated tables (screening/shipped_wheels.h) or generated on
// demand (screening/wheel_search.h).
//
// Positions are 1..n; as bit masks position q is bit q - 1 of a 64-bit mask.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mirelk {

struct Guarantee {
    int k = 6;  // numbers per row
    int p = 6;  // numbers drawn among the n chosen
    int t = 5;  // of them kept in some row

    friend bool operator==(const Guarantee&, const Guarantee&) = default;
};

// The largest n any wheel is made or checked for (the 大乐透 front pool).
inline constexpr int kWheelMaxPoints = 35;
inline constexpr int kGuaranteeMaxSize = 6;  // k and p never above this

// 1 <= t <= p <= kGuaranteeMaxSize, t <= k <= kGuaranteeMaxSize.
constexpr bool IsValidGuarantee(const Guarantee& g) {
    return g.t >= 1 && g.t <= g.p && g.p <= kGuaranteeMaxSize && g.t <= g.k && g.k <= kGuaranteeMaxSize;
}

// A wheel for n needs n >= k and n >= p, and n within the largest pool.
constexpr bool IsValidWheelSize(const Guarantee& g, int n) {
    return IsValidGuarantee(g) && n >= g.k && n >= g.p && n <= kWheelMaxPoints;
}

// "中6保5".
std::string GuaranteeName(const Guarantee& g);

// Parses "p-t" (as the command line writes it) for rows of k numbers; nullopt
// when it is not two digits with a dash or not a valid guarantee.
std::optional<Guarantee> ParseGuarantee(std::string_view text, int k);

}  // namespace mirelk
