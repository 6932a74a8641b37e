#pragma once
// Fixed-capacity arrays of 7-byte ticket records, allocated once, and the four
// lists of the compound screening.

#include <cstdlib>
#include <memory>
#include <span>

#include "core/ticket.h"

namespace mirelk {

class TicketStore {
public:
    // Reserves room for `capacity` tickets. The memory is zero-filled lazily by the
    // system, so an unused list costs address space, not resident memory.
    explicit TicketStore(int capacity);

    int capacity() const { return capacity_; }
    // Tickets written by the last fill.
    int length() const { return length_; }
    void set_length(int length) { length_ = length; }

    Ticket* data() { return data_.get(); }
    const Ticket* data() const { return data_.get(); }
    std::span<const Ticket> tickets() const { return {data_.get(), static_cast<size_t>(length_)}; }

    // Bytes of spare room behind the last ticket: fills may store whole 8-byte
    // words at a ticket's start, touching the first byte of the next record.
    static constexpr size_t kSlackBytes = 8;

private:
    struct Free {
        void operator()(Ticket* p) const { std::free(p); }
    };
    std::unique_ptr<Ticket, Free> data_;
    int capacity_ = 0;
    int length_ = 0;
};

// The page's four ticket lists.
struct ScreeningLists {
    TicketStore expansion;
    TicketStore reduction;
    TicketStore water;
    TicketStore filtered;

    ScreeningLists();
};

}  // namespace mirelk
