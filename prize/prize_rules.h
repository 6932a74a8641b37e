#pragma once
// The prize rules of each game by issue, as data. A game's rules change over
// time, so a draw is priced with the version in force at its issue: the levels
// of that version, the front+back hits that win each, a fixed amount or, for a
// floating level, the estimate used when the draw's amount is unknown, and what
// 追加 adds. Every version and level carries how sure its facts are; an amount
// resting on an unverified fact, a floating level, or an unknown 追加 share is
// reported as an estimate. The facts themselves are in prize_rules.cpp.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "core/game.h"

namespace mirelk {

// How sure a fact of the rules is.
enum class Verification : std::uint8_t {
    Confirmed,   // an official record, or several independent data sets agree
    Inferred,    // follows from the per-draw data (winner counts against the odds); no rule text read
    Unverified,  // believed, not checked
};

// Numbers of a ticket found among the draw's front and back numbers.
struct HitPair {
    int front = 0;
    int back = 0;

    friend constexpr bool operator==(const HitPair&, const HitPair&) = default;
};

// The hit pairs that win one level (at most four in any rule of either game).
class HitList {
public:
    static constexpr int kCapacity = 4;

    constexpr HitList() = default;
    constexpr HitList(std::initializer_list<HitPair> pairs) {
        if (pairs.size() > kCapacity) throw std::length_error("more hit pairs than a level holds");
        for (const HitPair& pair : pairs) pairs_[static_cast<std::size_t>(count_++)] = pair;
    }

    constexpr std::span<const HitPair> Pairs() const { return {pairs_.data(), static_cast<std::size_t>(count_)}; }
    constexpr bool Contains(HitPair hits) const {
        for (const HitPair& pair : Pairs())
            if (pair == hits) return true;
        return false;
    }

private:
    std::array<HitPair, kCapacity> pairs_{};
    int count_ = 0;
};

// What a ticket played with 追加 is paid at a level on top of the base amount.
enum class AdditionalKind : std::uint8_t {
    None,           // nothing more
    PercentOfBase,  // `value` % of the base amount
    Fixed,          // `value` yuan
    Unknown,        // the rule is not known: the base amount is paid, as an estimate
};

struct AdditionalRule {
    AdditionalKind kind = AdditionalKind::None;
    std::int32_t value = 0;
    Verification mark = Verification::Confirmed;
};

// Which scale of fixed amounts a draw paid: 大乐透 from 26014 pays a higher one
// after a big pool.
enum class AmountScale : std::uint8_t { Normal, High };

struct PrizeLevelRule {
    std::string_view name;  // "一等奖", ...
    HitList hits;
    bool floating = false;    // the amount depends on the draw's sales and pool
    std::int32_t amount = 0;  // yuan: the fixed amount, or the estimate of a floating level
    // The fixed amount under AmountScale::High; none where the level has no
    // such scale (or its high amount is unknown: the normal one stands in, as an estimate).
    std::optional<std::int32_t> highAmount;
    Verification mark = Verification::Confirmed;  // of the hits and the amount
    AdditionalRule additional;
    // A level in force at some issues only (a promotion): it wins at the
    // issues listed and nowhere else, so an empty list keeps it out of every draw.
    bool onlyAtListedIssues = false;
    std::span<const std::string_view> issues;
};

// Issues first..last, inclusive.
struct IssueSpan {
    std::string_view first;
    std::string_view last;
};

struct PrizeRuleVersion {
    std::string_view label;                               // how the data notes name it
    std::string_view firstIssue;                          // the first issue it is in force at, as published
    Verification boundaryMark = Verification::Confirmed;  // how sure firstIssue is
    // Of the version as a whole: an unverified version prices every level as an estimate.
    Verification mark = Verification::Confirmed;
    std::int32_t price = 0;                       // yuan a ticket
    std::optional<std::int32_t> additionalPrice;  // yuan a ticket with 追加, where the game has it
    Verification additionalPriceMark = Verification::Confirmed;
    std::span<const PrizeLevelRule> levels;  // 一等奖 first
    // Draws known to have paid the high amounts; the others pay the normal ones.
    std::span<const std::string_view> highScaleIssues;
    // Draws whose scale is not known: their fixed amounts are estimates.
    std::span<const IssueSpan> scaleUnknown;
    // The pool (yuan) at the previous draw from which the high scale is paid,
    // as the data suggests; for the feeds that give the pool.
    std::optional<std::int64_t> highScalePoolFrom;
    Verification highScalePoolMark = Verification::Confirmed;
};

// Every version of one game's rules, oldest first.
struct PrizeRuleBook {
    GameId game{};
    std::span<const PrizeRuleVersion> versions;
};

const PrizeRuleBook& PrizeRulesOf(GameId game);

// The version in force at `issue` (five- or seven-digit form, see IssueOrdinal),
// or null for an issue that cannot be read or comes before the first version.
const PrizeRuleVersion* VersionAt(const PrizeRuleBook& book, std::string_view issue);

// The scale a draw of `issue` paid under `version`.
AmountScale ScaleAt(const PrizeRuleVersion& version, std::string_view issue);

struct PrizeAward {
    int level = 0;  // 1 for the version's first level, ...; 0 for no prize
    std::string_view name;
    std::int64_t amount = 0;  // yuan for one ticket, 追加 included where played
    bool estimate = false;    // the amount is not known to be what the draw paid
};

// What a ticket with `frontHits` + `backHits` (and 追加 where `additional` and
// the version sells it) wins under `version` at a draw of `issue`: the first
// level in force whose hits these are. The issue decides the amount scale and
// the levels in force at some issues only; it may be empty (then neither applies).
PrizeAward AwardOf(const PrizeRuleVersion& version, int frontHits, int backHits, bool additional,
                   std::string_view issue = {});

// The same under the version in force at `issue`; no prize where none is.
PrizeAward AwardAt(const PrizeRuleBook& book, std::string_view issue, int frontHits, int backHits, bool additional);

}  // namespace mirelk
