/*
 * Turns changes of the condition filter and the tolerance into undoable steps. A step is built
 * from snapshots taken before and after a change; QUndoStack calls redo() when it is pushed, which
 * hands the later values to the workspace, and undo() hands back the earlier ones. Successive
 * steps on one bound, or on the tolerance, are folded together in mergeWith(), so a single undo
 * returns to the value before the first of them.
 */
#include "ui/state/filter_steps.h"

#include "core/conditions.h"
#include "screening/screening_texts.h"
#include "ui/state/workspace.h"
#include "ui/texts.h"

namespace mirelk {

namespace {

// QUndoStack calls mergeWith() only for two steps whose ids are equal and not -1, which is what
// makes the casts there valid. ConditionChoicesStep keeps the default -1 and so stays a step of
// its own.
enum StepId { kConditionStepId = 1001, kToleranceStepId = 1002 };

// The one index where `a` and `b` differ, -1 when none or several.
template <size_t N>
int OnlyDifference(const std::array<int, N>& a, const std::array<int, N>& b) {
    int found = -1;
    for (size_t i = 0; i < N; ++i) {
        if (a[i] == b[i]) continue;
        // For {1, 0, 0} against {1, 1, 1}, index 1 is found first and index 2 then ends the search
        // with -1.
        if (found >= 0) return -1;
        found = static_cast<int>(i);
    }
    return found;
}

}  // namespace

ConditionRows CurrentConditionRows(const Workspace& workspace) {
    return {workspace.ConditionFlags(), workspace.BoundPositions()};
}

ConditionFilterStep::ConditionFilterStep(Workspace& workspace, const ConditionRows& before, const ConditionRows& after)
    : workspace_(workspace), before_(before), after_(after) {
    Name();
}

void ConditionFilterStep::Name() {
    const int check = before_.flags == after_.flags ? -1 : OnlyDifference(before_.flags, after_.flags);
    const int bound = before_.bounds == after_.bounds ? -1 : OnlyDifference(before_.bounds, after_.bounds);
    const bool flagsSame = before_.flags == after_.flags;
    const bool boundsSame = before_.bounds == after_.bounds;
    // Stays -1 when a check box changed too, so such a step is not merged as a bound change.
    changedBound_ = flagsSame ? bound : -1;
    if (boundsSame && check >= 0) {
        const QString label = texts::Q(Info(KindAt(check)).filterLabel);
        const bool on = after_.flags[static_cast<size_t>(check)] != 0;
        setText(texts::Q(on ? texts::kStepCheckCondition : texts::kStepUncheckCondition).arg(label));
    } else if (changedBound_ >= 0) {
        // Bounds lie in pairs, lower then upper: index 7 is condition 3 (7 / 2) and its upper
        // bound (7 % 2 is 1). A position outside the list is named by an empty text.
        const ConditionKind kind = KindAt(changedBound_ / 2);
        const int position = after_.bounds[static_cast<size_t>(changedBound_)];
        setText(texts::Q(changedBound_ % 2 == 0 ? texts::kStepLowerBound : texts::kStepUpperBound)
                    .arg(texts::Q(Info(kind).filterLabel), position >= 0 && position < BoundListSize(kind)
                                                               ? texts::Q(screening_texts::BoundItem(kind, position))
                                                               : QString()));
    } else {
        setText(texts::Q(texts::kStepConditionFilter));
    }
}

void ConditionFilterStep::redo() { workspace_.SetConditionFilter(after_.flags, after_.bounds); }

void ConditionFilterStep::undo() { workspace_.SetConditionFilter(before_.flags, before_.bounds); }

int ConditionFilterStep::id() const { return kConditionStepId; }

bool ConditionFilterStep::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const ConditionFilterStep*>(other);
    if (changedBound_ < 0 || next->changedBound_ != changedBound_) return false;
    // before_ is kept, so a bound moved from 5 to 6 and then to 8 becomes one step from 5 to 8.
    after_ = next->after_;
    // Back where the drop-down started: no step at all.
    if (after_ == before_) setObsolete(true);
    Name();
    // Name() works changedBound_ out afresh and gets -1 when the rows are equal again, so the
    // shared index is put back.
    changedBound_ = next->changedBound_;
    return true;
}

ToleranceStep::ToleranceStep(Workspace& workspace, int before, int after)
    : QUndoCommand(texts::Q(texts::kStepTolerance).arg(after)), workspace_(workspace), before_(before), after_(after) {}

void ToleranceStep::redo() { workspace_.SetTolerance(after_); }

void ToleranceStep::undo() { workspace_.SetTolerance(before_); }

int ToleranceStep::id() const { return kToleranceStepId; }

bool ToleranceStep::mergeWith(const QUndoCommand* other) {
    after_ = static_cast<const ToleranceStep*>(other)->after_;
    setText(texts::Q(texts::kStepTolerance).arg(after_));
    // Going from 1 to 2 and back to 1 leaves nothing to undo: QUndoStack drops an obsolete step
    // after the merge.
    if (after_ == before_) setObsolete(true);
    return true;
}

ConditionChoices CurrentConditionChoices(const Workspace& workspace) {
    return {CurrentConditionRows(workspace), workspace.Settings().allowed, workspace.NumberGroups()};
}

ConditionChoicesStep::ConditionChoicesStep(Workspace& workspace, ConditionChoices before, ConditionChoices after)
    : workspace_(workspace), before_(std::move(before)), after_(std::move(after)) {
    setText(texts::Q(texts::kStepConditionFilter));
}

void ConditionChoicesStep::redo() { Apply(after_); }
void ConditionChoicesStep::undo() { Apply(before_); }

void ConditionChoicesStep::Apply(const ConditionChoices& choices) {
    workspace_.SetConditionChoices(choices.rows.flags, choices.rows.bounds, choices.sets, choices.groups);
}

}  // namespace mirelk
