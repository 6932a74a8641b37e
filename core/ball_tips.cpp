/*
 * Works out the figures behind the popup for one ball: omissions, due score, companion numbers and
 * bar heights. Both MakeBallTips overloads reject a ball out of range before they fill the shared
 * omission part, whose slot and isRed steer the steps after it. 双色球 takes its pair counts from
 * matrices in the statistics, while the other game counts them from the draws of the window. Bars
 * are scaled by the largest due score of the ball's own zone, so the two zones have separate
 * scales.
 */
#include "core/ball_tips.h"

#include <algorithm>
#include <cmath>

#include "core/decimal_text.h"
#include "core/history_line.h"

namespace mirelk {

// The explicit span selects the other overload; passing the array itself would call this function
// again without end.
SixPicks PickSixLargest(std::array<int, kRedMax> counts) { return PickSixLargest(std::span<const int>(counts)); }

SixPicks PickSixLargest(std::span<const int> input) {
    // Works on a copy because picked counts are erased below; counts past kMaxZoneBars are
    // ignored.
    std::array<int, kMaxZoneBars> counts{};
    const std::size_t size = std::min(input.size(), counts.size());
    std::copy_n(input.begin(), size, counts.begin());
    SixPicks picks{};
    for (BallPick& pick : picks) {
        // Starting at 0 means that once the positive counts run out, number 1 is picked with count
        // 0. Counts 4, 7, 7 and zeros give 2 (7), 3 (7), 1 (4), then 1 (0) three times.
        size_t best = 0;
        for (size_t i = 1; i < size; ++i)
            if (counts[i] > counts[best]) best = i;
        pick.red = static_cast<int>(best) + 1;
        pick.count = counts[best];
        counts[best] = 0;
    }
    return picks;
}

double LargestDueScore(const BallStats& stats, bool red) {
    const int first = red ? 0 : kRedMax;
    const int last = red ? kRedMax : kBallSlots;
    double largest = 0.0;
    for (int slot = first; slot < last; ++slot) largest = std::max(largest, stats.DueScore(slot));
    return largest;
}

namespace {

// The number's own part of the tips, the same in either game: its slot, zone
// and omissions.
void PutOmissionTips(const BallStats& stats, int ball, bool isRed, BallTips& tips) {
    tips.ball = ball;
    tips.isRed = isRed;
    tips.slot = ball - 1;
    tips.currentOmission = stats.CurrentOmission(tips.slot);
    tips.maxOmission = stats.MaxOmission(tips.slot);
    tips.averageOmission = stats.AverageOmission(tips.slot);
    // A negative current omission marks a number absent from the window, so its average must not
    // be shown.
    tips.averageDefined = tips.currentOmission >= 0;
    tips.dueScore = stats.DueScore(tips.slot);
}

}  // namespace

int DueBarHeight(double due, double largest, int fullHeight) {
    constexpr int kLowest = 2;
    // This also keeps a `largest` of zero out of the division below. With due 1.5, largest 3 and
    // full height 75, the bar is 37.5 cut to 37.
    if (largest <= 1.0) return kLowest;
    return std::max(kLowest, static_cast<int>(due * fullHeight / largest));
}

BallTips MakeBallTips(const BallStats& stats, int ball) {
    BallTips tips;
    if (ball < 1 || ball > kLastBall) return tips;
    PutOmissionTips(stats, ball, ball < kFirstBlueBall, tips);

    if (tips.isRed) {
        // A copy, since the statistics are const and the ball's own entry has to be cleared before
        // picking.
        std::array<int, kRedMax> together = stats.togetherCount[static_cast<size_t>(ball - 1)];
        together[static_cast<size_t>(ball - 1)] = 0;  // not its own friend
        tips.friends = PickSixLargest(together);
        tips.repulsive = PickSixLargest(stats.apartCount[static_cast<size_t>(ball - 1)]);
    }

    const double largest = LargestDueScore(stats, tips.isRed);
    const int firstSlot = tips.isRed ? 0 : kRedMax;
    const int fullHeight = tips.isRed ? kRedBarFullHeight : kBlueBarFullHeight;
    tips.barCount = tips.isRed ? kRedMax : kBlueMax;
    // Bars count from the start of the zone: ball 34 has slot 33, so it is bar 0 of the blue
    // chart.
    tips.highlightedBar = tips.slot - firstSlot;
    for (int bar = 0; bar < tips.barCount; ++bar)
        tips.barHeights[static_cast<size_t>(bar)] = DueBarHeight(stats.DueScore(firstSlot + bar), largest, fullHeight);
    return tips;
}

BallTips MakeBallTips(const BallStats& stats, const DrawHistory& history, int window, int ball) {
    const GameDescription& game = history.Game();
    if (game.id == GameId::Ssq) return MakeBallTips(stats, ball);
    BallTips tips;
    // Set before the range check, so the result for a rejected ball still names its game.
    tips.game = game.id;
    const int frontPool = game.front.pool;
    if (ball < 1 || ball > BallSlotCount(game)) return tips;
    PutOmissionTips(stats, ball, ball <= frontPool, tips);

    if (tips.isRed) {
        // Draws of the window holding this number and each other one, and
        // those holding it without the other.
        std::array<int, kMaxZoneBars> together{};
        std::array<int, kMaxZoneBars> apart{};
        for (Ticket draw : NewestValidDraws(history, window)) {
            std::array<bool, kMaxZoneBars + 1> held{};
            for (int place = 0; place < game.front.picks; ++place)
                held[static_cast<size_t>(NumberAt(draw, place))] = true;
            // Draws without this ball count for neither table. In draw 02 09 16 26 35, ball 9 adds
            // one to `together` for the numbers drawn and one to `apart` for the other 30.
            if (!held[static_cast<size_t>(ball)]) continue;
            for (int other = 1; other <= frontPool; ++other)
                (held[static_cast<size_t>(other)] ? together : apart)[static_cast<size_t>(other - 1)] += 1;
        }
        together[static_cast<size_t>(ball - 1)] = 0;  // not its own friend
        // Only the game's own pool is passed on, so unused entries at the end of the arrays cannot
        // be picked.
        const auto zone = static_cast<std::size_t>(frontPool);
        tips.friends = PickSixLargest(std::span<const int>(together.data(), zone));
        tips.repulsive = PickSixLargest(std::span<const int>(apart.data(), zone));
    }

    const int firstSlot = tips.isRed ? 0 : frontPool;
    tips.barCount = tips.isRed ? frontPool : game.back.pool;
    double largest = 0.0;
    for (int bar = 0; bar < tips.barCount; ++bar) largest = std::max(largest, stats.DueScore(firstSlot + bar));
    const int fullHeight = tips.isRed ? kRedBarFullHeight : kBlueBarFullHeight;
    tips.highlightedBar = tips.slot - firstSlot;
    for (int bar = 0; bar < tips.barCount; ++bar)
        tips.barHeights[static_cast<size_t>(bar)] = DueBarHeight(stats.DueScore(firstSlot + bar), largest, fullHeight);
    return tips;
}

std::string AverageOmissionText(const BallTips& tips) {
    return tips.averageDefined ? Fixed2(tips.averageOmission) : std::string("--");
}

std::string DueScoreText(const BallTips& tips) { return Fixed2(tips.dueScore); }

}  // namespace mirelk

namespace mirelk {

int OmissionShade(int omission) {
    // Omission 0 gives 60, 5 gives 155 and 10 gives 250; 11 would give 269, which the clamp cuts
    // to 255.
    const int level = static_cast<int>(std::floor(omission / 10.0 * 190.0 + 60.0));
    return std::clamp(level, 0, 255);
}

}  // namespace mirelk
