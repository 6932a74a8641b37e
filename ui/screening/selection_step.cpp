/*
 * Moves the screening page between two whole snapshots of its state, with no differences to work
 * out.
 */
#include "ui/screening/selection_step.h"

#include "ui/screening/screening_page.h"

namespace mirelk {

SelectionStep::SelectionStep(ScreeningPage& page, const ScreeningState& before, const ScreeningState& after,
                             const QString& text)
    : QUndoCommand(text), page_(&page), before_(before), after_(after) {
    // QUndoStack drops an obsolete command, so an edit that changed nothing leaves no empty undo
    // step.
    setObsolete(before_ == after_);
}

void SelectionStep::redo() {
    if (done_) {
        done_ = false;
        return;
    }
    if (page_) page_->RestoreState(after_);
}

void SelectionStep::undo() {
    if (page_) page_->RestoreState(before_);
}

}  // namespace mirelk
