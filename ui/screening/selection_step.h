#pragma once
// An undo step of the screening page's selection: the ScreeningState before and
// after one edit. About 140 bytes of state, so ten thousand ball clicks stay a
// few megabytes.

#include <QPointer>
#include <QUndoCommand>

#include "screening/screening_engine.h"

namespace mirelk {

class ScreeningPage;

class SelectionStep final : public QUndoCommand {
public:
    // The edit has been made already: the first redo, when the step is pushed,
    // leaves the selection as it is.
    SelectionStep(ScreeningPage& page, const ScreeningState& before, const ScreeningState& after, const QString& text);
    void redo() override;
    void undo() override;

private:
    // The window's workspace outlives its pages; a step of a page that is gone does nothing.
    QPointer<ScreeningPage> page_;
    ScreeningState before_;
    ScreeningState after_;
    bool done_ = true;
};

}  // namespace mirelk
