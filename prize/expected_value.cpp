/*
 * Prices a ticket by enumeration: ExpectationAt finds the rule version for the issue, asks AwardOf
 * about each front and back hit pair, weighs the award by the tickets that hit that pair, and
 * folds the pairs into levels. Yuan are summed as integers over one shared ticket count and
 * reduced only when stored, so the fixed, floating and total returns stay exact. The pool figure
 * then reprices the finished levels, and ExpectationOfList scales a finished TicketExpectation by
 * a number of tickets.
 */
#include "prize/expected_value.h"

#include <numeric>

namespace mirelk {

namespace {

// After step i, c is C(n − k + i, i), so each division is exact: Choose(5, 2) goes 4 / 1 = 4, then
// 4 × 5 / 2 = 10. An impossible k gives 0, which ZoneTickets relies on for hits above the picks.
std::int64_t Choose(int n, int k) {
    if (k < 0 || k > n) return 0;
    std::int64_t c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

// The hits come from the drawn numbers and the rest of the picks from the undrawn ones: 5 hits in
// a zone of 6 from 33 gives 6 × 27 = 162.
std::int64_t ZoneTickets(const NumberZone& zone, int hits) {
    return Choose(zone.picks, hits) * Choose(zone.pool - zone.picks, zone.picks - hits);
}

// What a ticket is paid at `level` when its base amount is `base`, 追加 added as AwardOf adds it.
std::int64_t WithAdditional(const PrizeRuleVersion& version, const PrizeLevelRule& level, std::int64_t base,
                            bool additional) {
    if (!additional || !version.additionalPrice) return base;
    // The percentage is multiplied before the integer division, which drops any fraction of a
    // yuan; a value of 80 turns 5 into 9.
    if (level.additional.kind == AdditionalKind::PercentOfBase) return base + base * level.additional.value / 100;
    if (level.additional.kind == AdditionalKind::Fixed) return base + level.additional.value;
    return base;
}

// The yuan a ticket of each level is paid under the pool-based figure.
std::int64_t PoolAmount(const PrizeRuleVersion& version, const LevelOdds& odds, std::int64_t pool, bool highScale,
                        bool additional) {
    const PrizeLevelRule& rule = version.levels[static_cast<std::size_t>(odds.level - 1)];
    if (odds.level == 1 && rule.floating)
        return WithAdditional(version, rule, std::min(pool, kFirstPrizeCap), additional);
    if (highScale && rule.highAmount) return WithAdditional(version, rule, *rule.highAmount, additional);
    // odds.amount came from AwardOf with 追加 already in it; passing it through WithAdditional would
    // add it twice.
    return odds.amount;
}

}  // namespace

Fraction Reduced(std::int64_t numerator, std::int64_t denominator) {
    // A zero numerator has the denominator as its gcd, so no chance becomes 0/1 and compares equal
    // to a default Fraction.
    const std::int64_t g = std::gcd(numerator, denominator);
    return g > 1 ? Fraction{numerator / g, denominator / g} : Fraction{numerator, denominator};
}

std::int64_t AllTickets(const GameDescription& game) {
    return Choose(game.front.pool, game.front.picks) * Choose(game.back.pool, game.back.picks);
}

std::int64_t TicketsWithHits(const GameDescription& game, HitPair hits) {
    return ZoneTickets(game.front, hits.front) * ZoneTickets(game.back, hits.back);
}

TicketExpectation ExpectationAt(const GameDescription& game, std::string_view issue, bool additional,
                                std::optional<std::int64_t> pool) {
    TicketExpectation result;
    result.game = &game;
    result.issue = std::string(issue);
    const PrizeRuleBook& book = PrizeRulesOf(game.id);
    result.version = VersionAt(book, issue);
    if (!result.version) return result;
    const PrizeRuleVersion& version = *result.version;
    // Cleared when the version sells no 追加, so the price, the awards and the pool figure below
    // agree on what is played.
    result.additional = additional && version.additionalPrice.has_value();
    result.price = result.additional ? *version.additionalPrice : version.price;

    // Every hit pair the game has, priced by the rules the check uses; the
    // most hits first, as the rules list them.
    std::vector<LevelOdds> byLevel(version.levels.size());
    for (int f = game.front.picks; f >= 0; --f)
        for (int b = game.back.picks; b >= 0; --b) {
            const PrizeAward award = AwardOf(version, f, b, result.additional, issue);
            if (award.level == 0) continue;
            LevelOdds& odds = byLevel[static_cast<std::size_t>(award.level - 1)];
            odds.level = award.level;
            odds.name = award.name;
            odds.hits.push_back({f, b});
            odds.tickets += TicketsWithHits(game, {f, b});
            // Each pair overwrites the amount, so the level's total assumes AwardOf pays the pairs
            // of one level alike.
            odds.amount = award.amount;
            odds.floating = version.levels[static_cast<std::size_t>(award.level - 1)].floating;
            odds.estimate = odds.estimate || award.estimate;
        }

    const std::int64_t all = AllTickets(game);
    std::int64_t fixedYuan = 0;  // over `all` tickets
    std::int64_t floatingYuan = 0;
    for (LevelOdds& odds : byLevel) {
        if (odds.level == 0) continue;  // not in force at this issue
        odds.probability = Reduced(odds.tickets, all);
        odds.expected = Reduced(odds.tickets * odds.amount, all);
        (odds.floating ? floatingYuan : fixedYuan) += odds.tickets * odds.amount;
        // Must come before the push, which moves the level out of byLevel; for the same reason the
        // pool figure walks result.levels.
        result.winningTickets += odds.tickets;
        result.levels.push_back(std::move(odds));
    }
    result.anyPrize = Reduced(result.winningTickets, all);
    result.fixedReturn = Reduced(fixedYuan, all);
    result.floatingReturn = Reduced(floatingYuan, all);
    result.expectedReturn = Reduced(fixedYuan + floatingYuan, all);

    if (pool) {
        PoolFigure figure;
        figure.pool = *pool;
        figure.highScale = version.highScalePoolFrom && *pool >= *version.highScalePoolFrom;
        std::int64_t yuan = 0;
        for (const LevelOdds& odds : result.levels) {
            const std::int64_t amount = PoolAmount(version, odds, *pool, figure.highScale, result.additional);
            if (odds.level == 1) figure.firstPrize = amount;
            yuan += odds.tickets * amount;
        }
        figure.expected = Reduced(yuan, all);
        result.pool = figure;
    }
    return result;
}

std::string NextIssueAfter(std::string_view newest) {
    if (newest.empty() || newest.size() > 9) return {};
    std::int64_t value = 0;
    for (char c : newest) {
        if (c < '0' || c > '9') return {};
        value = value * 10 + (c - '0');
    }
    std::string next = std::to_string(value + 1);
    // Leading zeros lost in the number are put back: 007 becomes 8, then 008. 999 simply grows to
    // 1000.
    if (next.size() < newest.size()) next.insert(0, newest.size() - next.size(), '0');
    return next;
}

ListExpectation ExpectationOfList(const TicketExpectation& one, std::int64_t tickets) {
    ListExpectation list;
    list.tickets = tickets;
    list.cost = tickets * one.price;
    list.expectedWinnings = Reduced(tickets * one.expectedReturn.numerator, one.expectedReturn.denominator);
    if (one.pool) list.poolWinnings = Reduced(tickets * one.pool->expected.numerator, one.pool->expected.denominator);
    return list;
}

}  // namespace mirelk
