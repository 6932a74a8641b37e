// Random 大乐透 tickets: always a valid ticket in the game_ticket layout, the
// same sequence for the same seed, and every front number, back number and
// back pair about equally often (fixed seeds, so the figures never change).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "core/game.h"
#include "core/game_ticket.h"
#include "scoring/ticket_random.h"

using namespace mirelk;

namespace {

constexpr int kFrontPool = DltShape::kFrontPool;
constexpr int kBackPool = DltShape::kBackPool;

template <std::size_t N>
bool AscendingWithin(const std::array<std::int8_t, N>& numbers, int pool) {
    return std::is_sorted(numbers.begin(), numbers.end()) &&
           std::adjacent_find(numbers.begin(), numbers.end()) == numbers.end() && numbers.front() >= 1 &&
           numbers.back() <= pool;
}

}  // namespace

TEST(RandomDltTicket, EveryTicketIsAValidTicketAndTheSeedRepeatsIt) {
    TicketRandom random(11), again(11), other(12);
    int differing = 0;
    for (int i = 0; i < 20000; ++i) {
        const Ticket t = random.RandomDltTicket();
        ASSERT_TRUE(AscendingWithin(FrontOf<DltShape>(t), kFrontPool)) << i;
        ASSERT_TRUE(AscendingWithin(BackOf<DltShape>(t), kBackPool)) << i;
        ASSERT_EQ(again.RandomDltTicket(), t) << i;
        differing += other.RandomDltTicket() == t ? 0 : 1;
    }
    EXPECT_GT(differing, 19990);  // another seed, another sequence
}

TEST(RandomDltTicket, NumbersAndBackPairsAreUniform) {
    // Expected counts: front 70000*5/35 = 10000, back 70000*2/12 ~ 11667, each
    // back pair 70000/66 ~ 1061; the bounds are about five standard deviations.
    TicketRandom random(3);
    constexpr int kTickets = 70000;
    std::array<int, kFrontPool + 1> front{};
    std::array<int, kBackPool + 1> back{};
    std::map<std::pair<int, int>, int> pairs;
    for (int i = 0; i < kTickets; ++i) {
        const Ticket t = random.RandomDltTicket();
        for (auto f : FrontOf<DltShape>(t)) ++front[static_cast<size_t>(f)];
        const auto b = BackOf<DltShape>(t);
        for (auto n : b) ++back[static_cast<size_t>(n)];
        ++pairs[{b[0], b[1]}];
    }
    for (int f = 1; f <= kFrontPool; ++f) EXPECT_NEAR(front[static_cast<size_t>(f)], 10000, 500) << f;
    for (int n = 1; n <= kBackPool; ++n) EXPECT_NEAR(back[static_cast<size_t>(n)], 11667, 550) << n;
    EXPECT_EQ(pairs.size(), 66u);
    for (const auto& [pair, count] : pairs) EXPECT_NEAR(count, 1061, 160) << pair.first << "+" << pair.second;
}
