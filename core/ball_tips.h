#pragma once
// What the ball tips popup shows for one ball: its omission figures and due
// score, the six friend and six repulsive red numbers with their counts, and
// the due-score bar chart of its colour. The popup only draws these.

#include <array>
#include <span>
#include <string>

#include "core/history.h"
#include "core/stats.h"

namespace mirelk {

// Ball numbers as the screening page counts its buttons: 1..33 the reds,
// 34..49 the blues 1..16; 0 is no ball.
inline constexpr int kFirstBlueBall = kRedMax + 1;
inline constexpr int kLastBall = kRedMax + kBlueMax;

// The most bars a zone's chart has: 大乐透's 35 front numbers.
inline constexpr int kMaxZoneBars = 35;
static_assert(kMaxZoneBars >= Ssq.front.pool && kMaxZoneBars >= Ssq.back.pool && kMaxZoneBars >= Dlt.front.pool &&
              kMaxZoneBars >= Dlt.back.pool);

// One red (front) number with the count it was picked for.
struct BallPick {
    int red = 1;  // 1..33 (大乐透: 1..35)
    int count = 0;
};
using SixPicks = std::array<BallPick, 6>;

// Six picks from 33 counts indexed by red - 1: each pick scans the reds upward
// from 1, keeps the first strictly greater count, records it and sets it to 0.
// With six or more positive counts this gives the six largest in descending
// order, ties to the lower number.
SixPicks PickSixLargest(std::array<int, kRedMax> counts);
// The same over counts of any length (number - 1 indexes them).
SixPicks PickSixLargest(std::span<const int> counts);

// The largest due score among the reds (or the blues), at least 0.
double LargestDueScore(const BallStats& stats, bool red);

// Height in pixels of one bar of the due-score chart: due * fullHeight /
// largest when largest > 1, never below 2; 2 for every bar when largest <= 1.
int DueBarHeight(double due, double largest, int fullHeight);

inline constexpr int kRedBarFullHeight = 75;
inline constexpr int kBlueBarFullHeight = 100;

struct BallTips {
    GameId game = GameId::Ssq;
    int ball = 0;          // 1..49 (大乐透: 1..47)
    bool isRed = true;     // a red ball (大乐透: a front number)
    int slot = 0;          // ball slot 0..48 (大乐透: 0..46)
    SixPicks friends{};    // reds most often drawn with this red (red balls only)
    SixPicks repulsive{};  // reds most often missing from its draws (red balls only)
    int currentOmission = -1;
    int maxOmission = 0;
    double averageOmission = 0.0;
    // False for a ball absent from the analysis window: it has no average.
    bool averageDefined = false;
    double dueScore = 0.0;
    // Bars of the chart, one per number of the ball's zone: 33 for a red ball,
    // 16 for a blue ball (大乐透: 35 front, 12 back); the shown ball's bar is
    // highlightedBar.
    int barCount = 0;
    int highlightedBar = 0;
    std::array<int, kMaxZoneBars> barHeights{};
};

// The popup's figures for 双色球 ball 1..49; a ball outside that range gives ball 0.
BallTips MakeBallTips(const BallStats& stats, int ball);

// The popup's figures for a ball of the game of `history`, whose statistics
// `stats` are over its newest `window` draws. Balls are counted as the
// screening page counts its buttons: the game's ball slot + 1, so 1..35 are
// 大乐透's front numbers and 36..47 its back numbers 1..12 (双色球: as above,
// the same figures). 大乐透's friends and repulsive numbers are counted over
// the same window from the history, as the 双色球 pair matrices are; a back
// number has none, like a blue ball.
BallTips MakeBallTips(const BallStats& stats, const DrawHistory& history, int window, int ball);

// Texts of the four figures: "%d" for the omissions, "%.2f" for the average and
// the due score, "--" for an average that is not defined.
std::string AverageOmissionText(const BallTips& tips);
std::string DueScoreText(const BallTips& tips);

}  // namespace mirelk

namespace mirelk {

// Red level of the omission figure under a ball button, drawn in
// RGB(level, 60, 60): omission / 10 * 190 + 60 rounded down, at most 255, so a
// ball of the latest draw is grey and one absent for 11 draws or more full red.
int OmissionShade(int omission);

}  // namespace mirelk
