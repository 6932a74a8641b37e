/*
 * A draw's reds become a bit mask, a ticket's hits are counted against it, and PrizeRule turns the
 * count and the blue match into a level and an amount. Pricing goes through NewestSsqPrizeTable,
 * so no issue is taken into account here.
 */
#include "prize/prize_rule.h"

#include "core/text.h"

namespace mirelk {

PrizeOutcome PrizeRule(int matchedReds, bool blueEqual) {
    const SsqPrizeTable& table = NewestSsqPrizeTable();
    const int level = table.LevelOf(matchedReds, blueEqual);
    return {level, table.AmountOf(level)};
}

std::int32_t PrizeAmount(int level) { return NewestSsqPrizeTable().AmountOf(level); }

std::string_view PrizeLevelTitle(int level) {
    return level > kNoPrize && level <= kPrizeLevelCount ? NewestSsqPrizeTable().name[static_cast<size_t>(level)]
                                                         : std::string_view{};
}

DrawMatcher::DrawMatcher(const std::array<int, kRedsPerTicket>& reds, int blue) : blue_(blue) {
    // The range test keeps a stray value from reaching the shift, and a red given twice sets the
    // same bit, so it counts once.
    for (int red : reds)
        if (red >= 1 && red <= kRedMax) redMask_ |= std::uint64_t{1} << red;
}

DrawMatcher::DrawMatcher(const Ticket& draw)
    : DrawMatcher({draw.reds[0], draw.reds[1], draw.reds[2], draw.reds[3], draw.reds[4], draw.reds[5]}, draw.blue) {}

DrawMatcher DrawMatcher::FromNumbersText(std::string_view numbersText) {
    std::array<int, kRedsPerTicket> reds{};
    int pos = 0;
    for (int& red : reds) red = ParseNumber(Tokenize(numbersText, kTokenSeparators, pos));
    const int blue = ParseNumber(Tokenize(numbersText, kTokenSeparators, pos));
    return DrawMatcher(reds, blue);
}

PrizeCheck CheckTicket(const Ticket& ticket, const Ticket& draw) { return DrawMatcher(draw).Check(ticket); }

}  // namespace mirelk
