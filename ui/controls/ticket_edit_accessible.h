#pragma once
// The ticket input box on the accessibility bus: an editable text named by its
// owner, with the context menu as its child.

namespace mirelk {

// Makes TicketEditAccessible the interface of every TicketEdit; the first call
// installs it, later calls do nothing.
void InstallTicketEditAccessibility();

}  // namespace mirelk
