#pragma once
// Where a game's numbers sit in the 7-byte Ticket record: the front numbers in
// slots 0..picks-1, then the back numbers, slot s being byte s of the record
// (reds[0..5], then blue). 双色球: six reds, then the blue. 大乐透: five front
// numbers in reds[0..4], the two back numbers in reds[5] and blue. The history
// reader (NumberAt), the screening and the prize check all use this one layout.

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/game_conditions.h"
#include "core/ticket.h"

namespace mirelk {

// The number in slot 0..6 of a record.
constexpr std::int8_t SlotOf(const Ticket& ticket, int slot) {
    return slot < kRedsPerTicket ? ticket.reds[static_cast<std::size_t>(slot)] : ticket.blue;
}
constexpr std::int8_t& SlotOf(Ticket& ticket, int slot) {
    return slot < kRedsPerTicket ? ticket.reds[static_cast<std::size_t>(slot)] : ticket.blue;
}

template <class Shape>
constexpr int FrontSlot(int i) {
    return i;
}
template <class Shape>
constexpr int BackSlot(int j) {
    return Shape::kFrontPicks + j;
}

template <class Shape>
constexpr FrontNumbers<Shape> FrontOf(const Ticket& ticket) {
    FrontNumbers<Shape> front{};
    for (int i = 0; i < Shape::kFrontPicks; ++i)
        front[static_cast<std::size_t>(i)] = SlotOf(ticket, FrontSlot<Shape>(i));
    return front;
}
template <class Shape>
constexpr BackNumbers<Shape> BackOf(const Ticket& ticket) {
    BackNumbers<Shape> back{};
    for (int j = 0; j < Shape::kBackPicks; ++j) back[static_cast<std::size_t>(j)] = SlotOf(ticket, BackSlot<Shape>(j));
    return back;
}
template <class Shape>
constexpr Ticket MakeTicket(const FrontNumbers<Shape>& front, const BackNumbers<Shape>& back) {
    Ticket ticket;
    for (int i = 0; i < Shape::kFrontPicks; ++i)
        SlotOf(ticket, FrontSlot<Shape>(i)) = front[static_cast<std::size_t>(i)];
    for (int j = 0; j < Shape::kBackPicks; ++j) SlotOf(ticket, BackSlot<Shape>(j)) = back[static_cast<std::size_t>(j)];
    return ticket;
}

// The 双色球 names are this layout.
static_assert(FrontSlot<SsqShape>(kRedsPerTicket - 1) == kRedsPerTicket - 1 && BackSlot<SsqShape>(0) == kRedsPerTicket);
static_assert(BackSlot<DltShape>(DltShape::kBackPicks - 1) == kNumbersPerTicket - 1);

}  // namespace mirelk
