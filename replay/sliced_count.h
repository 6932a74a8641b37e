#pragma once
// The bit-sliced count of a replay, one kernel for both games, templated on the
// game's compile-time shape and instantiated once per game (sliced_count.cpp).
//
// Tickets go in chunks of kSlicedBlocks words of 64 tickets. A chunk keeps one
// bit plane per front number (bit j of word w: ticket 64w + j holds it) and one
// per back number, small enough to stay in the first-level cache while every
// draw passes over it. Per draw, the planes of the draw's front numbers are
// added bit-sliced into a three-bit count of front hits per ticket, the planes
// of its back numbers into the back hits, and the hit pairs are sorted into the
// game's hit groups: a handful of word operations and one popcount a group for
// 64 ticket-draw pairs.
//
// A hit group is a set of hit pairs (front hits, back hits) that every prize
// version of the game pays at one level, so the count by group serves every
// version: a draw's rules say which level each group wins (GroupLevelsOf).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/game.h"
#include "replay/replay.h"

namespace mirelk {

// The hit groups of a game: kGroupOf[front hits][back hits] is the group (1..kCount)
// of a pair, 0 for a pair no version pays; Masks sorts 64 tickets into the groups
// from the words of the draw's planes.
template <class Shape>
struct HitGroups;

// 双色球: 1 is 6+1, 2 is 6+0, 3 is 5+1, 4 is 5+0 or 4+1, 5 is 4+0 or 3+1,
// 6 is 0..2+1; 3+0 and 0..2+0 are in none.
template <>
struct HitGroups<SsqShape> {
    static_assert(SsqShape::kFrontPicks == 6 && SsqShape::kBackPicks == 1,
                  "the adder tree adds six front planes into a three-bit count, and one back plane");
    static constexpr int kCount = 6;
    static constexpr std::array<std::array<std::int8_t, SsqShape::kBackPicks + 1>, SsqShape::kFrontPicks + 1> kGroupOf =
        {{{0, 6}, {0, 6}, {0, 6}, {0, 5}, {5, 4}, {4, 3}, {2, 1}}};

    [[gnu::always_inline]] static inline std::array<std::uint64_t, kCount> Masks(
        const std::array<const std::uint64_t*, SsqShape::kFrontPicks>& front,
        const std::array<const std::uint64_t*, SsqShape::kBackPicks>& back, int w) {
        const std::uint64_t a = front[0][w], b = front[1][w], c = front[2][w], d = front[3][w], e = front[4][w],
                            f = front[5][w];
        // Two full adders of three planes each, then the carries added.
        const std::uint64_t ab = a ^ b, de = d ^ e;
        const std::uint64_t s1 = ab ^ c, k1 = (a & b) | (c & ab);
        const std::uint64_t s2 = de ^ f, k2 = (d & e) | (f & de);
        const std::uint64_t bit0 = s1 ^ s2, k3 = s1 & s2;
        const std::uint64_t kk = k1 ^ k2;
        const std::uint64_t bit1 = kk ^ k3, bit2 = (k1 & k2) | (k3 & kk);
        // Front hits 6 = 110, 5 = 101, 4 = 100, 3 = 011, 0..2 = 0xx but not 011.
        const std::uint64_t blue = back[0][w];
        const std::uint64_t six = bit2 & bit1;
        const std::uint64_t fourOrFive = bit2 & ~bit1;
        const std::uint64_t five = fourOrFive & bit0, four = fourOrFive & ~bit0;
        const std::uint64_t three = ~bit2 & bit1 & bit0;
        const std::uint64_t upToTwo = ~bit2 & ~(bit1 & bit0);
        return {
            six & blue,    six & ~blue, five & blue, (five & ~blue) | (four & blue), (four & ~blue) | (three & blue),
            upToTwo & blue};
    }
};

// 大乐透: the nine levels of the 2019 rules, each pair of a level in a group:
// 1 is 5+2, 2 is 5+1, 3 is 5+0, 4 is 4+2, 5 is 4+1, 6 is 3+2, 7 is 4+0,
// 8 is 3+1 or 2+2, 9 is 3+0, 2+1, 1+2 or 0+2. The other versions pay unions of
// these groups at one level (the launch rules 4+0 with 3+2, the 2014 rules 5+0
// with 4+2, 4+1 with 3+2 and 4+0 with 3+1 and 2+2, the 2026 rules 5+0 with 4+2
// and 4+0 with 3+2).
template <>
struct HitGroups<DltShape> {
    static_assert(DltShape::kFrontPicks == 5 && DltShape::kBackPicks == 2,
                  "the adder tree adds five front planes into a three-bit count, and two back planes");
    static constexpr int kCount = 9;
    static constexpr std::array<std::array<std::int8_t, DltShape::kBackPicks + 1>, DltShape::kFrontPicks + 1> kGroupOf =
        {{{0, 0, 9}, {0, 0, 9}, {0, 9, 8}, {9, 8, 6}, {7, 5, 4}, {3, 2, 1}}};

    [[gnu::always_inline]] static inline std::array<std::uint64_t, kCount> Masks(
        const std::array<const std::uint64_t*, DltShape::kFrontPicks>& front,
        const std::array<const std::uint64_t*, DltShape::kBackPicks>& back, int w) {
        const std::uint64_t a = front[0][w], b = front[1][w], c = front[2][w], d = front[3][w], e = front[4][w];
        // A full adder of three planes and a half adder of two, then the carries added.
        const std::uint64_t ab = a ^ b;
        const std::uint64_t s1 = ab ^ c, k1 = (a & b) | (c & ab);
        const std::uint64_t s2 = d ^ e, k2 = d & e;
        const std::uint64_t bit0 = s1 ^ s2, k3 = s1 & s2;
        const std::uint64_t kk = k1 ^ k2;
        const std::uint64_t bit1 = kk ^ k3, bit2 = (k1 & k2) | (k3 & kk);
        // Front hits 5 = 101, 4 = 100, 3 = 011, 2 = 010, 0..1 = 00x (never 11x).
        const std::uint64_t five = bit2 & bit0, four = bit2 & ~bit0;
        const std::uint64_t three = bit1 & bit0, two = bit1 & ~bit0;
        const std::uint64_t upToOne = ~(bit2 | bit1);
        const std::uint64_t x = back[0][w], y = back[1][w];
        const std::uint64_t back2 = x & y, back1 = x ^ y, back0 = ~(x | y);
        return {five & back2,
                five & back1,
                five & back0,
                four & back2,
                four & back1,
                three & back2,
                four & back0,
                (three & back1) | (two & back2),
                (three & back0) | (two & back1) | (upToOne & back2)};
    }
};

// Counts by hit group, [1..kCount]; [0] unused. Levels likewise: the level each group wins.
template <class Shape>
using HitGroupCounts = std::array<std::int64_t, HitGroups<Shape>::kCount + 1>;
template <class Shape>
using HitGroupLevels = std::array<std::int8_t, HitGroups<Shape>::kCount + 1>;

// The planes one draw adds: one per front number and one per back number it
// holds, plane 0 (never set) for a number it lacks.
template <class Shape>
struct SlicedDraw {
    std::array<int, Shape::kFrontPicks> front{};
    std::array<int, Shape::kBackPicks> back{};
};

// Bits 1..pool of a zone's mask.
constexpr std::uint64_t ZoneBits(int pool) { return ((std::uint64_t{1} << (pool + 1)) - 1) & ~std::uint64_t{1}; }

// The planes of a draw given as masks; of more numbers than a ticket holds in
// a zone, the lowest are taken, and bits outside 1..pool are ignored.
template <class Shape>
SlicedDraw<Shape> SlicedDrawOf(std::uint64_t frontBits, std::uint64_t backBits) {
    SlicedDraw<Shape> draw;
    frontBits &= ZoneBits(Shape::kFrontPool);
    for (int& plane : draw.front) {
        plane = frontBits != 0 ? __builtin_ctzll(frontBits) : 0;
        frontBits &= frontBits - 1;
    }
    backBits &= ZoneBits(Shape::kBackPool);
    for (int& plane : draw.back) {
        plane = backBits != 0 ? __builtin_ctzll(backBits) : 0;
        backBits &= backBits - 1;
    }
    return draw;
}

// The level each group wins under the rules `levelOf(frontHits, backHits)`, or
// nullopt when the rules split a group or pay a pair outside every group: then
// the count cannot serve them.
template <class Shape, class LevelOf>
std::optional<HitGroupLevels<Shape>> GroupLevelsOf(LevelOf&& levelOf) {
    HitGroupLevels<Shape> levels{};
    std::array<bool, HitGroups<Shape>::kCount + 1> seen{};
    for (int front = 0; front <= Shape::kFrontPicks; ++front)
        for (int back = 0; back <= Shape::kBackPicks; ++back) {
            const int group =
                HitGroups<Shape>::kGroupOf[static_cast<std::size_t>(front)][static_cast<std::size_t>(back)];
            const auto level = static_cast<std::int8_t>(levelOf(front, back));
            const auto g = static_cast<std::size_t>(group);
            if (group == 0) {
                if (level != 0) return std::nullopt;
            } else if (!seen[g]) {
                seen[g] = true;
                levels[g] = level;
            } else if (levels[g] != level) {
                return std::nullopt;
            }
        }
    return levels;
}

// Counts every ticket against every draw by hit group into perDraw (resized to
// the draws, one entry each) on `threads` threads (0: one per processor the
// process may run on), watched through `progress`. The tickets' numbers are
// read with ReplayFrontBits(ticket) and ReplayBackBits(ticket). False when
// cancelled: the counts are then of part of the tickets.
template <class Shape, class TicketT>
bool CountHitGroups(std::span<const TicketT> tickets, std::span<const SlicedDraw<Shape>> draws, int threads,
                    const ReplayProgress* progress, std::vector<HitGroupCounts<Shape>>& perDraw);

}  // namespace mirelk
