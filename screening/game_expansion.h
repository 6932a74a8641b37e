#pragma once
// The expansion of a compound of either game (复式 and 胆拖) into single
// tickets, as one template on the compile-time shape: each zone's combinations
// as ticket words in the record layout of core/game_ticket.h, then every front
// combination with every back combination in the game's order. 双色球:
// the bankers lead the reds of a ticket and the blues run outside (the page's
// order since its first version); 大乐透: each zone ascending within the
// ticket and the fronts outside.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/game.h"
#include "core/game_ticket.h"
#include "screening/ticket_words.h"

namespace mirelk {

// Where a zone's bankers stand among its numbers in a ticket.
enum class BankerPlace {
    First,    // the bankers in their given order, then the chosen numbers ascending
    InOrder,  // bankers and chosen numbers merged, ascending
};
template <class Shape>
inline constexpr BankerPlace kBankerPlaceOf = ForGame(Shape::kId, BankerPlace::First, BankerPlace::InOrder);
// Whether the back combinations run outside (each back with every front in turn).
template <class Shape>
inline constexpr bool kBacksOutsideOf = ForGame(Shape::kId, true, false);

// Every choice of `picks - bankers.size()` numbers of `normal` (ascending), in
// lexicographic order of their positions (the last position moves fastest),
// each with the bankers as one ticket word holding the zone's numbers one byte
// a number from slot `firstSlot` up, the other bytes 0. Empty when `normal`
// holds too few; one word of the bankers when they fill the zone.
void ListZoneWords(std::span<const int> normal, std::span<const int> bankers, int picks, int firstSlot,
                   BankerPlace place, std::vector<std::uint64_t>& words);

template <class Shape>
void ListFrontWords(std::span<const int> normal, std::span<const int> bankers, std::vector<std::uint64_t>& words) {
    ListZoneWords(normal, bankers, Shape::kFrontPicks, FrontSlot<Shape>(0), kBankerPlaceOf<Shape>, words);
}
template <class Shape>
void ListBackWords(std::span<const int> normal, std::span<const int> bankers, std::vector<std::uint64_t>& words) {
    ListZoneWords(normal, bankers, Shape::kBackPicks, BackSlot<Shape>(0), kBankerPlaceOf<Shape>, words);
}

// Writes every front word ORed with every back word to `out` in the game's
// order and returns how many: fronts.size() x backs.size().
template <class Shape>
std::size_t StoreProduct(std::span<const std::uint64_t> fronts, std::span<const std::uint64_t> backs, Ticket* out) {
    std::size_t at = 0;
    if constexpr (kBacksOutsideOf<Shape>) {
        for (const std::uint64_t back : backs) {
            for (std::size_t i = 0; i < fronts.size(); ++i) StoreTicketWord(out, at + i, fronts[i] | back);
            at += fronts.size();
        }
    } else {
        for (const std::uint64_t front : fronts) {
            for (std::size_t j = 0; j < backs.size(); ++j) StoreTicketWord(out, at + j, front | backs[j]);
            at += backs.size();
        }
    }
    return at;
}

}  // namespace mirelk
