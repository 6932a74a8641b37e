/*
 * Looks up a prize from the number of matched reds and the blue: kLevels gives the level, kAmounts
 * the money. DrawMatcher turns a draw's reds into a bit mask once, so that many tickets can be
 * checked against it cheaply.
 */
#include "prize/prize_rule.h"

#include "core/text.h"

namespace mirelk {

namespace {
// Indexed by level; slot 0 is kNoPrize, so a level needs no shift.
constexpr std::array<std::int32_t, kPrizeLevelCount + 1> kAmounts = {0, 5000000, 200000, 3000, 200, 10, 5};
constexpr std::array<std::string_view, kPrizeLevelCount + 1> kTitles = {"",       "一等奖", "二等奖", "三等奖",
                                                                        "四等奖", "五等奖", "六等奖"};

// Level by reds matched (0..6), without and with the blue number.
constexpr std::array<std::array<int, 2>, kRedsPerTicket + 1> kLevels = {{
    {kNoPrize, 6},  // 0 reds
    {kNoPrize, 6},  // 1
    {kNoPrize, 6},  // 2
    {kNoPrize, 5},  // 3
    {5, 4},         // 4
    {4, 3},         // 5
    {2, 1},         // 6
}};
}  // namespace

PrizeOutcome PrizeRule(int matchedReds, bool blueEqual) {
    if (matchedReds < 0 || matchedReds > kRedsPerTicket) return {};
    // Four reds with the blue read kLevels[4][1] = 4 and pay 200; without it, level 5 pays 10.
    const int level = kLevels[static_cast<size_t>(matchedReds)][blueEqual ? 1 : 0];
    return {level, PrizeAmount(level)};
}

std::int32_t PrizeAmount(int level) {
    return level >= 0 && level <= kPrizeLevelCount ? kAmounts[static_cast<size_t>(level)] : 0;
}

std::string_view PrizeLevelTitle(int level) {
    return level > kNoPrize && level <= kPrizeLevelCount ? kTitles[static_cast<size_t>(level)] : std::string_view{};
}

DrawMatcher::DrawMatcher(const std::array<int, kRedsPerTicket>& reds, int blue) : blue_(blue) {
    // The range test comes before the shift, which is undefined for a negative count or one of 64
    // and more. A repeated red sets just one bit.
    for (int red : reds)
        if (red >= 1 && red <= kRedMax) redMask_ |= std::uint64_t{1} << red;
}

DrawMatcher::DrawMatcher(const Ticket& draw)
    : DrawMatcher({draw.reds[0], draw.reds[1], draw.reds[2], draw.reds[3], draw.reds[4], draw.reds[5]}, draw.blue) {}

DrawMatcher DrawMatcher::FromNumbersText(std::string_view numbersText) {
    std::array<int, kRedsPerTicket> reds{};
    // Shared by the seven reads, so each goes on where the last one stopped: six reds, then the
    // blue.
    int pos = 0;
    for (int& red : reds) red = ParseNumber(Tokenize(numbersText, kTokenSeparators, pos));
    const int blue = ParseNumber(Tokenize(numbersText, kTokenSeparators, pos));
    return DrawMatcher(reds, blue);
}

PrizeCheck CheckTicket(const Ticket& ticket, const Ticket& draw) { return DrawMatcher(draw).Check(ticket); }

}  // namespace mirelk
