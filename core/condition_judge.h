#pragma once
// Verdicts of a game's condition filter for whole tickets, fast enough for the bulk
// passes (hundreds of thousands of sets per filter run) and the backtest.
//
// The values are taken from the front set's bit mask (bit n for number n), so
// they do not depend on the order the numbers are stored in and equal the
// game's calculator (ComputeAllConditions for 双色球, ComputeFrontConditions)
// for the same numbers. 大乐透's back conditions are read from a table by the
// two back numbers.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "core/condition_filter.h"
#include "core/conditions.h"
#include "core/game_filter.h"
#include "core/game_ticket.h"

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
// ConditionKind order, then the number groups (GroupItem); for 大乐透 the front
// conditions, the back ones, then the groups (core/game_filter.h).
using ConditionMask = std::uint64_t;
constexpr ConditionMask ConditionBit(ConditionKind kind) { return ConditionMask{1} << Index(kind); }
constexpr ConditionMask ConditionBit(int item) { return ConditionMask{1} << item; }
inline constexpr ConditionMask kEveryCondition = (ConditionMask{1} << kFilterItemCount) - 1;
inline constexpr ConditionMask kNotARedSet = ConditionMask{1} << 63;
static_assert(kFilterItemCount < 63);
// Every item of a game's filter.
template <class Shape>
inline constexpr ConditionMask kEveryItemOf = (ConditionMask{1} << kFilterItemsOf<Shape>)-1;
static_assert(kEveryItemOf<SsqShape> == kEveryCondition);

// The front numbers of a ticket of the shape as a set: bit n for number n; bit
// 0 for a byte outside 1..pool.
template <class Shape>
inline constexpr std::array<std::uint64_t, 256> kFrontBitOfByte = [] {
    std::array<std::uint64_t, 256> t{};
    for (int b = 0; b < 256; ++b) {
        const int n = static_cast<std::int8_t>(b);
        t[static_cast<size_t>(b)] = std::uint64_t{1} << (n >= 1 && n <= Shape::kFrontPool ? n : 0);
    }
    return t;
}();
static_assert(kFrontBitOfByte<SsqShape> == kRedBitOfByte);
template <class Shape>
inline std::uint64_t FrontBits(const Ticket& ticket) {
    if constexpr (Shape::kId == GameId::Ssq) {
        return RedBits(ticket.reds);
    } else {
        std::uint64_t bits = 0;
        for (int i = 0; i < Shape::kFrontPicks; ++i)
            bits |= kFrontBitOfByte<Shape>[static_cast<std::uint8_t>(SlotOf(ticket, FrontSlot<Shape>(i)))];
        return bits;
    }
}

// The parts of a judge the bulk loops take by value.
struct JudgeSets {
    int count = 0;
    std::array<int, kConditionCount> kinds{};                          // the front conditions given as sets
    std::array<std::array<std::uint64_t, 4>, kConditionCount> bits{};  // by kind: bit v for value byte v
};
struct JudgeGroups {
    int count = 0;
    std::array<std::uint64_t, kMaxNumberGroups> reds{};
    std::array<std::uint8_t, kMaxNumberGroups> least{}, most{};
};

// The judge of one game's filter (GameFilter<Shape>). ConditionJudge is the
// 双色球 one; both are instantiated in condition_judge.cpp.
template <class Shape>
class GameConditionJudge {
public:
    using FilterType = GameFilter<Shape>;
    GameConditionJudge() : GameConditionJudge(FilterType{}) {}
    explicit GameConditionJudge(const FilterType& filter);

    // 双色球: items whose value the filter does not admit, whether enabled or
    // not (a group not given admits everything; so do the previous-draw
    // conditions without a previous draw). Reds that are not six distinct
    // numbers 1..33 lie outside every bound and also carry kNotARedSet.
    ConditionMask OutOfBounds(const RedCombo& reds) const requires(Shape::kId == GameId::Ssq) {
        return OutOfBoundsOfBits(RedBits(reds));
    }
    // The front items and the groups of a front set given as its bit mask (bit
    // n for number n); a mask that is no front set of the game lies outside
    // every item and carries kNotARedSet.
    ConditionMask OutOfBoundsOfBits(std::uint64_t bits) const { return OutOfBoundsOfBits(bits, previous_); }
    // The same against another previous draw (the backtest's, draw by draw).
    ConditionMask OutOfBoundsOfBits(std::uint64_t bits, PreviousReds previous) const;
    // The back items of a ticket's back numbers (0 for a game without them);
    // numbers that are no back set of the game lie outside every item and carry
    // kNotARedSet.
    ConditionMask OutOfBoundsOfBack(const Ticket& ticket) const {
        if constexpr (kBackConditionsOf<Shape> == 0) {
            return 0;
        } else {
            static_assert(Shape::kBackPicks == 2, "the table is by the back pair");
            const auto first = static_cast<std::uint8_t>(SlotOf(ticket, BackSlot<Shape>(0)));
            const auto second = static_cast<std::uint8_t>(SlotOf(ticket, BackSlot<Shape>(1)));
            if (first >= kBackSide || second >= kBackSide) return kEveryItemOf<Shape> | kNotARedSet;
            return backOut_[static_cast<size_t>(first * kBackSide + second)];
        }
    }
    // Every item of a whole ticket of the game.
    ConditionMask OutOfBoundsOfTicket(const Ticket& ticket) const {
        return OutOfBoundsOfBits(FrontBits<Shape>(ticket)) | OutOfBoundsOfBack(ticket);
    }
    // OutOfBoundsOfTicket of `count` tickets into `out`, for bulk work.
    void OutOfBoundsOfTickets(const Ticket* tickets, std::size_t count, ConditionMask* out) const;
    // Enabled items that reject the reds (and kNotARedSet); 0 when the reds
    // pass the filter.
    ConditionMask Rejections(const RedCombo& reds) const requires(Shape::kId == GameId::Ssq) {
        return OutOfBoundsOfBits(RedBits(reds)) & (enabled_ | kNotARedSet);
    }
    ConditionMask RejectionsOfTicket(const Ticket& ticket) const {
        return OutOfBoundsOfTicket(ticket) & (enabled_ | kNotARedSet);
    }

    ConditionMask enabled() const { return enabled_; }

    using Sets = JudgeSets;
    using Groups = JudgeGroups;
    // Back bytes 0..pool each.
    static constexpr int kBackSide = Shape::kBackPool + 1;
    static constexpr std::size_t kBackTableSize =
        kBackConditionsOf<Shape> == 0 ? 0 : static_cast<std::size_t>(kBackSide * kBackSide);

private:
    // Bounds as bytes (ZoneRatio as positions in the zone-code table), with room
    // for whole 16-byte loads. A condition given as a set has bounds 0..255.
    std::uint8_t lower_[32] = {};
    std::uint8_t upper_[32] = {};
    ConditionMask enabled_ = 0;
    PreviousReds previous_ = kNoPreviousDraw;
    Sets sets_;
    Groups groups_;
    // By the two back bytes: the back items they lie outside of.
    std::array<ConditionMask, kBackTableSize> backOut_{};
};
using ConditionJudge = GameConditionJudge<SsqShape>;
extern template class GameConditionJudge<SsqShape>;
extern template class GameConditionJudge<DltShape>;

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
