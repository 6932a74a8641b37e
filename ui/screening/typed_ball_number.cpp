/*
 * Keeps at most one waiting digit in pending_, where -1 means none.
 */
#include "ui/screening/typed_ball_number.h"

namespace mirelk {

std::optional<int> TypedBallNumber::Digit(int digit, Clock::time_point now) {
    // A 2 at 0 ms and a 5 at 999 ms give 2 * 10 + 5 = 25; at 1000 ms the 5 replaces the 2.
    if (pending_ >= 0 && now - since_ < kSecondDigitWait) {
        const int number = pending_ * 10 + digit;
        pending_ = -1;
        return number;
    }
    pending_ = digit;
    since_ = now;
    return std::nullopt;
}

std::optional<int> TypedBallNumber::Separator() {
    if (pending_ < 0) return std::nullopt;
    const int number = pending_;
    pending_ = -1;
    return number;
}

std::optional<int> TypedBallNumber::Expired(Clock::time_point now) {
    if (pending_ < 0 || now - since_ < kSecondDigitWait) return std::nullopt;
    return Separator();
}

}  // namespace mirelk
