#pragma once
// Tickets as the low seven bytes of a 64-bit word. Bulk fills store whole words,
// which the compiler turns into single unaligned stores; each store also writes
// the first byte of the next record, which the next store (or nothing, past the
// list's end, where TicketStore keeps slack) overwrites.

#include <cstdint>
#include <cstring>

#include "core/ticket.h"

namespace mirelk {

static_assert(sizeof(Ticket) < sizeof(std::uint64_t), "a ticket fits one word with a byte to spare");

inline std::uint64_t TicketWord(const Ticket& ticket) {
    std::uint64_t word = 0;
    std::memcpy(&word, &ticket, sizeof(Ticket));
    return word;
}

// The word of a ticket whose reds are all 0 and whose blue is `blue`; OR it into
// a word of reds.
inline std::uint64_t BlueWord(int blue) {
    Ticket ticket;
    ticket.blue = static_cast<std::int8_t>(blue);
    return TicketWord(ticket);
}

// Stores `word` as ticket `index` of `list`; needs 8 writable bytes there.
inline void StoreTicketWord(Ticket* list, std::size_t index, std::uint64_t word) {
    std::memcpy(reinterpret_cast<unsigned char*>(list) + index * sizeof(Ticket), &word, sizeof word);
}

// Reads ticket `index` of `list` as a word; needs 8 readable bytes there.
inline std::uint64_t LoadTicketWord(const Ticket* list, std::size_t index) {
    std::uint64_t word;
    std::memcpy(&word, reinterpret_cast<const unsigned char*>(list) + index * sizeof(Ticket), sizeof word);
    return word;
}

}  // namespace mirelk
