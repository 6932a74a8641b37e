/*
 * Draws random tickets and line positions from one engine held by the object. Sets of distinct
 * numbers come from a partial shuffle: step i swaps slot i with a random slot from i to the end,
 * so nothing repeats and nothing is redrawn. Each draw advances the same engine, so under a fixed
 * seed the order of calls decides the results.
 */
#include "scoring/ticket_random.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <numeric>

#include "core/game.h"
#include "core/game_ticket.h"

namespace mirelk {

namespace {
std::mt19937_64 SeededEngine() {
    const auto now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    const auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Zeroed so that words left unread when the device throws still have a defined value.
    std::array<std::uint32_t, 4> device{};
    try {
        std::random_device rd;
        for (auto& word : device) word = rd();
    } catch (...) {
        // No random device on this system: the clocks alone still differ per run.
    }
    // seed_seq keeps 32 bits of each element, so both clock values go in as two halves.
    std::seed_seq seq{device[0],
                      device[1],
                      device[2],
                      device[3],
                      static_cast<std::uint32_t>(now),
                      static_cast<std::uint32_t>(now >> 32),
                      static_cast<std::uint32_t>(ticks),
                      static_cast<std::uint32_t>(ticks >> 32)};
    return std::mt19937_64(seq);
}
}  // namespace

TicketRandom::TicketRandom() : engine_(SeededEngine()) {}

int TicketRandom::Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }

Ticket TicketRandom::RandomTicket() {
    std::array<std::int8_t, kRedMax> pool{};
    std::iota(pool.begin(), pool.end(), std::int8_t{1});
    Ticket ticket;
    for (int i = 0; i < kRedsPerTicket; ++i) {
        // Starting at i leaves the numbers already taken out of the draw; starting at 0 could pick
        // one twice.
        std::swap(pool[static_cast<size_t>(i)], pool[static_cast<size_t>(Uniform(i, kRedMax - 1))]);
        ticket.reds[static_cast<size_t>(i)] = pool[static_cast<size_t>(i)];
    }
    std::sort(ticket.reds.begin(), ticket.reds.end());
    ticket.blue = static_cast<std::int8_t>(Uniform(1, kBlueMax));
    return ticket;
}

void TicketRandom::DistinctNumbers(int pool, int picks, std::int8_t* out) {
    // Slots from `pool` on stay 0 and are not drawn, since the range ends at pool - 1.
    std::array<std::int8_t, 64> numbers{};
    std::iota(numbers.begin(), numbers.begin() + pool, std::int8_t{1});
    for (int i = 0; i < picks; ++i) {
        std::swap(numbers[static_cast<size_t>(i)], numbers[static_cast<size_t>(Uniform(i, pool - 1))]);
        out[i] = numbers[static_cast<size_t>(i)];
    }
    std::sort(out, out + picks);
}

Ticket TicketRandom::RandomDltTicket() {
    FrontNumbers<DltShape> front{};
    BackNumbers<DltShape> back{};
    DistinctNumbers(DltShape::kFrontPool, DltShape::kFrontPicks, front.data());
    DistinctNumbers(DltShape::kBackPool, DltShape::kBackPicks, back.data());
    return MakeTicket<DltShape>(front, back);
}

std::vector<int> TicketRandom::DistinctPositions(int count, int size) {
    // A negative size becomes 0 first, because clamp needs its lower bound not to exceed its upper
    // one.
    size = std::max(size, 0);
    count = std::clamp(count, 0, size);
    std::vector<int> pool(static_cast<size_t>(size));
    std::iota(pool.begin(), pool.end(), 0);
    for (int i = 0; i < count; ++i)
        std::swap(pool[static_cast<size_t>(i)], pool[static_cast<size_t>(Uniform(i, size - 1))]);
    // Left unsorted, since callers are promised the order drawn.
    pool.resize(static_cast<size_t>(count));
    return pool;
}

}  // namespace mirelk
