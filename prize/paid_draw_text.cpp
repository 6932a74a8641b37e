/*
 * Builds the text of a paid draw line by line, naming levels by the rule version of the draw's
 * issue and writing a placeholder for figures the record lacks.
 */
#include "prize/paid_draw_text.h"

#include <array>
#include <string_view>

#include "core/decimal_text.h"
#include "prize/prize_rules.h"

namespace mirelk {

namespace {

constexpr std::string_view kNotPublished = "未公布";

std::string YuanFigure(const std::optional<Fen>& amount) {
    return amount ? GroupThousands(YuanText(*amount)) + " 元" : std::string(kNotPublished);
}

// "一等奖" .. "十等奖" as the version in force names its levels; past them the
// number in the same form.
std::string LevelName(const PrizeRuleVersion* version, int level) {
    // Falls through when no version covers the issue or the record has a level the version does
    // not; level 11 then reads 11 等奖.
    if (version != nullptr && level >= 1 && level <= static_cast<int>(version->levels.size()))
        return std::string(version->levels[static_cast<std::size_t>(level - 1)].name);
    static constexpr std::array<std::string_view, 10> kDigits = {"一", "二", "三", "四", "五",
                                                                 "六", "七", "八", "九", "十"};
    if (level >= 1 && level <= 10) return std::string(kDigits[static_cast<std::size_t>(level - 1)]) + "等奖";
    return std::to_string(level) + " 等奖";
}

}  // namespace

std::string PaidDrawText(const PaidDraw& draw, GameId game) {
    const PrizeRuleVersion* version = VersionAt(PrizeRulesOf(game), draw.issue);
    std::string text;
    for (const PaidLevel& level : draw.levels) {
        if (level.level <= 0) continue;
        if (!text.empty()) text += '\n';
        text += LevelName(version, level.level);
        if (level.additional) text += "(追加)";
        text += "：";
        // A count of zero is still a published figure; the placeholder is for a missing one.
        text += level.winners ? GroupedNumber(*level.winners) + " 注" : std::string(kNotPublished);
        text += "，每注 " + YuanFigure(level.amount);
    }
    // One known figure is enough for the line; the other then reads 未公布.
    if (draw.sales || draw.pool) {
        if (!text.empty()) text += '\n';
        text += "销售额 " + YuanFigure(draw.sales) + "，奖池 " + YuanFigure(draw.pool);
    }
    return text;
}

}  // namespace mirelk
