#pragma once
// The prize rules of one version for one draw, laid out for the hot loops of
// either game: the level by front hits and back hits, and each level's name,
// amount and whether it is an estimate. One template on the game's shape; the
// check and the replay resolve it once per draw and then look a ticket's level
// up in one array read. 双色球: SsqPrizeTable (prize/ssq_prize_table.h);
// 大乐透: DltPrizeTable (prize/dlt_prize_table.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/paid_prizes.h"
#include "prize/prize_rules.h"

namespace mirelk {

// LevelMax: the most levels the game's tables hold (level 0 is no prize); a
// level past it is left out rather than written past the columns, and the
// prize tests keep that from happening. Amount: the type of an amount in yuan.
template <class Shape, int LevelMax, class Amount>
struct GamePrizeTable {
    static constexpr int kLevelMax = LevelMax;

    const PrizeRuleVersion* version = nullptr;  // the rules the table was built from
    bool additional = false;                    // every ticket played with 追加
    int levelCount = 0;                         // the version's levels
    // Level by front hits (0..picks) and back hits (0..picks); 0 for no prize.
    std::array<std::array<std::int8_t, Shape::kBackPicks + 1>, Shape::kFrontPicks + 1> level{};
    // By level; [0] is empty and 0.
    std::array<std::string_view, LevelMax + 1> name{};
    std::array<Amount, LevelMax + 1> amount{};  // yuan a ticket, 追加 included where played
    std::array<bool, LevelMax + 1> estimate{};  // the amount is not known to be what the draw paid
    // The prize file knew what the draw paid at one level at least (see ApplyPaidAmounts).
    bool paidKnown = false;

    // The level of a hit pair; 0 outside the table.
    int LevelOf(int frontHits, int backHits) const {
        return frontHits >= 0 && frontHits <= Shape::kFrontPicks && backHits >= 0 && backHits <= Shape::kBackPicks
                   ? level[static_cast<std::size_t>(frontHits)][static_cast<std::size_t>(backHits)]
                   : 0;
    }
    // The amount of a level; 0 for no prize and any level outside 1..LevelMax.
    Amount AmountOf(int lvl) const { return lvl > 0 && lvl <= LevelMax ? amount[static_cast<std::size_t>(lvl)] : 0; }
};

// The table of `version` for a draw of `issue` (which decides the amount scale
// and the levels paid at listed issues only; empty: none of them), every
// ticket with 追加 where `additional`. Built from AwardOf, so it prices each
// hit pair exactly as the rules do.
template <class Shape, int LevelMax, class Amount>
GamePrizeTable<Shape, LevelMax, Amount> BuildPrizeTableOf(const PrizeRuleVersion& version, bool additional,
                                                          std::string_view issue) {
    GamePrizeTable<Shape, LevelMax, Amount> table;
    table.version = &version;
    table.additional = additional;
    table.levelCount = static_cast<int>(version.levels.size());
    for (int front = 0; front <= Shape::kFrontPicks; ++front) {
        for (int back = 0; back <= Shape::kBackPicks; ++back) {
            const PrizeAward award = AwardOf(version, front, back, additional, issue);
            if (award.level <= 0 || award.level > LevelMax) continue;
            const auto lvl = static_cast<std::size_t>(award.level);
            table.level[static_cast<std::size_t>(front)][static_cast<std::size_t>(back)] =
                static_cast<std::int8_t>(award.level);
            table.name[lvl] = award.name;
            table.amount[lvl] = static_cast<Amount>(award.amount);
            table.estimate[lvl] = award.estimate;
        }
    }
    // Names of levels no hit pair reaches still title their columns.
    for (std::size_t lvl = 1; lvl <= static_cast<std::size_t>(LevelMax) && lvl <= version.levels.size(); ++lvl)
        if (table.name[lvl].empty()) table.name[lvl] = version.levels[lvl - 1].name;
    return table;
}

// The amount one ticket of `level` (一等奖 = 1) was paid at the draw `paid`, 追加
// row or base row; nullopt when the file gives none above 0 (a level nobody
// won publishes 0 or nothing, which says nothing of what a winner would get).
std::optional<Fen> PaidAmountOf(const PaidDraw& paid, int level, bool additional);

// Puts what the draw `paid` actually paid into its table: each level the file
// gives an amount for is priced at it and no longer an estimate; the others keep
// the version's amount (fixed, or the floating level's estimate). Playing 追加,
// a level the rules pay 追加 at takes the file's 追加 amount on top; without
// that row, the rules' share of the paid base stands in, as an estimate. Amounts
// are whole yuan (the 分 of a paid amount are dropped). Null `paid`: no change.
template <class Shape, int LevelMax, class Amount>
void ApplyPaidAmounts(GamePrizeTable<Shape, LevelMax, Amount>& table, const PaidDraw* paid) {
    if (paid == nullptr || table.version == nullptr) return;
    const PrizeRuleVersion& version = *table.version;
    const bool played = table.additional && version.additionalPrice.has_value();
    for (int lvl = 1; lvl <= LevelMax && lvl <= table.levelCount; ++lvl) {
        const std::optional<Fen> base = PaidAmountOf(*paid, lvl, false);
        if (!base) continue;
        Fen amount = *base;
        bool exact = true;
        if (played) {
            const AdditionalRule& extra = version.levels[static_cast<std::size_t>(lvl - 1)].additional;
            if (const std::optional<Fen> paidExtra = PaidAmountOf(*paid, lvl, true)) {
                amount += *paidExtra;
            } else if (extra.kind == AdditionalKind::PercentOfBase) {
                amount += amount * extra.value / 100;
                exact = false;
            } else if (extra.kind == AdditionalKind::Fixed) {
                amount += Fen{extra.value} * 100;
                exact = false;
            } else if (extra.kind == AdditionalKind::Unknown) {
                exact = false;
            }
        }
        const Fen yuan = amount / 100;
        const auto l = static_cast<std::size_t>(lvl);
        table.amount[l] = yuan > static_cast<Fen>(std::numeric_limits<Amount>::max())
                              ? std::numeric_limits<Amount>::max()
                              : static_cast<Amount>(yuan);
        table.estimate[l] = !exact;
        table.paidKnown = true;
    }
}

// Whether a draw priced with `table` counts as priced from what it paid: the
// prize file knows the draw and no level with hits (`hitsOf(level) > 0`) was
// priced at an estimate. Every other draw counts as priced from estimates, a
// draw the file does not know included, even when it won fixed amounts only:
// nothing says those were the amounts that draw paid (大乐透's 2026 draws paid
// two scales).
template <class Shape, int LevelMax, class Amount, class HitsOf>
bool PricedFromPaid(const GamePrizeTable<Shape, LevelMax, Amount>& table, HitsOf&& hitsOf) {
    if (!table.paidKnown) return false;
    for (int lvl = 1; lvl <= LevelMax && lvl <= table.levelCount; ++lvl)
        if (table.estimate[static_cast<std::size_t>(lvl)] && hitsOf(lvl) > 0) return false;
    return true;
}

// Draws priced from what they paid and from estimates (see PricedFromPaid).
struct PaidPricing {
    std::int64_t paidDraws = 0;
    std::int64_t estimatedDraws = 0;
    void Count(bool fromPaid) { ++(fromPaid ? paidDraws : estimatedDraws); }
};

// A version whose amounts or levels depend on the draw: a level paid at listed
// issues only, or a second scale of amounts.
bool DependsOnIssue(const PrizeRuleVersion& version);

// The issue-free table of each version of the shape's game, oldest first, with
// and without 追加, built once.
template <class Shape, int LevelMax, class Amount>
const std::vector<GamePrizeTable<Shape, LevelMax, Amount>>& SharedPrizeTables(bool additional) {
    using Table = GamePrizeTable<Shape, LevelMax, Amount>;
    static const std::array<std::vector<Table>, 2> tables = [] {
        std::array<std::vector<Table>, 2> out;
        for (const bool played : {false, true})
            for (const PrizeRuleVersion& version : PrizeRulesOf(Shape::kId).versions)
                out[played ? 1 : 0].push_back(BuildPrizeTableOf<Shape, LevelMax, Amount>(version, played, {}));
        return out;
    }();
    return tables[additional ? 1 : 0];
}

// The table in force at a draw of `issue` of the shape's game. An issue that
// cannot be placed (unreadable, or before the first version) is priced with the
// first version, as every draw was before the rules were kept by issue. Cheap:
// a version whose levels do not depend on the issue is built once and shared.
template <class Shape, int LevelMax, class Amount>
GamePrizeTable<Shape, LevelMax, Amount> PrizeTableAt(std::string_view issue, bool additional) {
    const PrizeRuleBook& book = PrizeRulesOf(Shape::kId);
    const PrizeRuleVersion* version = VersionAt(book, issue);
    if (version == nullptr) version = &book.versions.front();
    if (DependsOnIssue(*version)) return BuildPrizeTableOf<Shape, LevelMax, Amount>(*version, additional, issue);
    return SharedPrizeTables<Shape, LevelMax, Amount>(
        additional)[static_cast<std::size_t>(version - book.versions.data())];
}

// The same with what the draw paid, where `paid` (its record of the prize file,
// or null) knows it (ApplyPaidAmounts).
template <class Shape, int LevelMax, class Amount>
GamePrizeTable<Shape, LevelMax, Amount> PrizeTableAt(std::string_view issue, bool additional, const PaidDraw* paid) {
    GamePrizeTable<Shape, LevelMax, Amount> table = PrizeTableAt<Shape, LevelMax, Amount>(issue, additional);
    ApplyPaidAmounts(table, paid);
    return table;
}

}  // namespace mirelk
