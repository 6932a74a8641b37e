#include "screening/ticket_store.h"

#include <new>

#include "screening/screening_types.h"
#include "screening/wheel_rule.h"

namespace mirelk {

static_assert(kExpansionCapacity == wheel_rule::Binomial(kMaxExpandableReds, kRedsPerTicket) * kBlueMax,
              "the expansion list holds every ticket of the largest expandable compound");

TicketStore::TicketStore(int capacity) : capacity_(capacity) {
    // calloc of a large block maps fresh zero pages; Ticket is an aggregate of
    // bytes, so the zeroed storage holds valid empty tickets.
    void* memory = std::calloc(static_cast<size_t>(capacity) * sizeof(Ticket) + kSlackBytes, 1);
    if (!memory) throw std::bad_alloc();
    data_.reset(static_cast<Ticket*>(memory));
}

ScreeningLists::ScreeningLists()
    : expansion(kExpansionCapacity),
      reduction(kReductionCapacity),
      water(kWaterCapacity),
      filtered(kFilteredCapacity) {}

}  // namespace mirelk
