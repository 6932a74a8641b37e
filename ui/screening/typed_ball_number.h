#pragma once
// A ball number typed over a grid of balls: two digits name a ball («2» «5» is
// 25, «0» «7» is 7); a single digit names its ball once a separator follows it
// («7» «,») or the player has paused kSecondDigitWait after it. The clock is
// handed in, so a test sets the time instead of waiting.

#include <chrono>
#include <optional>

namespace mirelk {

class TypedBallNumber {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kSecondDigitWait{1000};

    // A digit at `now`: the number it completes with the digit waiting before
    // it, or none while it waits for a second one itself.
    std::optional<int> Digit(int digit, Clock::time_point now);
    // A separator: the waiting digit alone, if any.
    std::optional<int> Separator();
    // The waiting digit alone once the wait has passed at `now`, if any.
    std::optional<int> Expired(Clock::time_point now);
    bool Waiting() const { return pending_ >= 0; }

private:
    int pending_ = -1;
    Clock::time_point since_{};
};

}  // namespace mirelk
