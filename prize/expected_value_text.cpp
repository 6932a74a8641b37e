/*
 * Turns a finished TicketExpectation into Chinese text. Small helpers format a fraction, a rate or
 * a hit list, and ExpectationSummary strings them into lines: version and issue, price and chance,
 * expected return, rate, cautions about estimates, then the pool and list figures where they
 * apply. Fractions become doubles here just for printing, while FractionText keeps the exact form
 * beside the rounded one.
 */
#include "prize/expected_value_text.h"

#include <span>

#include "core/decimal_text.h"
#include "prize/rule_texts.h"

namespace mirelk {

namespace {

// Two decimals at most, trailing zeros dropped: 14.90 as "14.9", 7.00 as "7".
std::string ShortDecimal(double value) {
    // The loop stops at the decimal point, so zeros of the whole part survive: 100.00 loses two
    // zeros, then the point, and reads 100.
    std::string text = FixedDecimals(value, 2);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

std::string Yuan(const Fraction& yuan, int decimals) { return FixedDecimals(yuan.Value(), decimals) + " 元"; }

std::string Percent(double rate) { return FixedDecimals(rate * 100.0, 2) + "%"; }

// Whether some level of the version pays 追加 by a rule not known.
bool AdditionalRuleUnknown(const PrizeRuleVersion& version) {
    // Looks at the whole version, including levels not in force at the priced issue.
    for (const PrizeLevelRule& level : version.levels)
        if (level.additional.kind == AdditionalKind::Unknown) return true;
    return false;
}

// The rate is a share of the price, so 0.5 reads as 50.00% for both figures; a rate above 1 makes
// the edge negative.
std::string RateAndEdge(double rate) {
    return "返奖率 " + Percent(rate) + "，庄家优势（1 − 返奖率）" + Percent(1.0 - rate);
}

}  // namespace

std::string FractionText(const Fraction& fraction) {
    return std::to_string(fraction.numerator) + "/" + std::to_string(fraction.denominator);
}

std::string OneInText(const Fraction& probability) {
    // Guards the division below, since a chance of zero has numerator 0. Otherwise 2/7 reads
    // 1/3.5.
    if (probability.numerator <= 0) return "-";
    return "1/" +
           ShortDecimal(static_cast<double>(probability.denominator) / static_cast<double>(probability.numerator));
}

std::string HitsText(const std::vector<HitPair>& hits) {
    std::string text;
    for (const HitPair& pair : hits) {
        if (!text.empty()) text += "、";
        text += std::to_string(pair.front) + "+" + std::to_string(pair.back);
    }
    return text;
}

std::string AmountKindText(const LevelOdds& level) {
    // Floating is tested first because its wording already says estimate, whatever the estimate
    // flag holds.
    if (level.floating) return "浮动（估计）";
    return level.estimate ? "固定（估计）" : "固定";
}

std::vector<std::string> ExpectationSummary(const TicketExpectation& one, std::int64_t tickets) {
    std::vector<std::string> lines;
    const GameDescription& game = one.game ? *one.game : Ssq;
    // Without a version ExpectationAt leaves the price at 0 and the levels empty, and
    // AdditionalRuleUnknown below would dereference null.
    if (!one.version) {
        lines.push_back("没有" + std::string(game.chineseName) + " " + one.issue + " 期适用的奖级规则");
        return lines;
    }
    // Kept as a local so that its address can serve as a one-element span of version pointers.
    const PrizeRuleVersion* version = one.version;
    lines.push_back(RuleVersionsText(game.id, {&version, 1}) + "（按 " + one.issue + " 期计）");
    lines.push_back("单注 " + std::to_string(one.price) + " 元" + (one.additional ? "（追加投注）" : "") +
                    "；中任一奖级的概率 " + FractionText(one.anyPrize) + "（约 " + OneInText(one.anyPrize) + "）");

    std::string floating;
    std::vector<std::string_view> estimated;
    for (const LevelOdds& level : one.levels) {
        if (level.floating)
            floating +=
                (floating.empty() ? "" : "、") + std::string(level.name) + "按 " + std::to_string(level.amount) + " 元";
        if (level.estimate) estimated.push_back(level.name);
    }
    std::string expected = "单注期望奖金 " + Yuan(one.expectedReturn, 4) + "：固定奖级 " + Yuan(one.fixedReturn, 4) +
                           "（精确值 " + FractionText(one.fixedReturn) + " 元）";
    // With no floating level the fixed return is the whole expectation, so the second part is left
    // out.
    if (!floating.empty()) expected += "，浮动奖级 " + Yuan(one.floatingReturn, 4) + "（" + floating + "估计）";
    lines.push_back(expected);
    lines.push_back(RateAndEdge(one.ReturnRate()));
    if (!estimated.empty()) lines.push_back(EstimatedLevelsText(estimated));
    if (one.additional && AdditionalRuleUnknown(*version)) lines.push_back(kAdditionalRuleUnknown);

    if (one.pool) {
        std::string pool = "按奖池 " + std::to_string(one.pool->pool) + " 元估计：一等奖按 " +
                           std::to_string(one.pool->firstPrize) + " 元计（奖池与单注封顶中较小者，未计多人分享）";
        if (one.pool->highScale) pool += "，固定奖级按高奖级计（奖池达高奖级门槛，推断）";
        pool += "；单注期望 " + Yuan(one.pool->expected, 4) + "，" + RateAndEdge(one.PoolReturnRate());
        lines.push_back(pool);
    }

    // A count of 0 also gets this line, with zero cost and winnings.
    if (tickets != 1) {
        const ListExpectation list = ExpectationOfList(one, tickets);
        std::string text = std::to_string(tickets) + " 注：成本 " + std::to_string(list.cost) + " 元，期望奖金 " +
                           Yuan(list.expectedWinnings, 2) + "（" + std::to_string(tickets) +
                           " × 单注期望），期望亏损 " +
                           FixedDecimals(static_cast<double>(list.cost) - list.expectedWinnings.Value(), 2) + " 元";
        if (list.poolWinnings) text += "，按奖池估计 " + Yuan(*list.poolWinnings, 2);
        lines.push_back(text);
    }
    lines.push_back(kOverlapDoesNotChangeExpectation);
    return lines;
}

}  // namespace mirelk
