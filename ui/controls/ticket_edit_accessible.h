#pragma once
// The ticket input box on the accessibility bus: an editable text named by its
// owner, readable and writable whole through the text and editable-text
// interfaces, with the context menu as its child.

#include <cstddef>
#include <functional>

class QAccessibleEvent;

namespace mirelk {

class TicketEdit;

// Makes TicketEditAccessible the interface of every TicketEdit; the first call
// installs it, later calls do nothing.
void InstallTicketEditAccessibility();

// Tells assistive tools that `removedUnits` UTF-16 units at byte `pos` gave way
// to the `inserted` bytes now at `pos`. Does nothing while no tool listens.
void AnnounceTextChange(TicketEdit* edit, std::size_t pos, int removedUnits, std::size_t inserted);
// Whether a tool (or a test's observer) listens, so that counting for
// AnnounceTextChange is worth it.
bool TextChangesHeard();

// For tests where no accessibility bridge runs: `observer` also gets every text
// change event the boxes send. Empty: none.
void SetTextChangeObserver(std::function<void(QAccessibleEvent*)> observer);

}  // namespace mirelk
