/*
 * Turns edits of the screening state into before/after steps and puts them on the undo stack of
 * the game they belong to. The setters take the current state from the workspace as the before
 * value and do not change it themselves: QUndoStack::push runs the step's redo, which does.
 * ReadSettings works the other way round, loading first and recording the difference afterwards.
 */
#include "ui/state/edit_commands.h"

#include <QUndoStack>
#include <algorithm>

#include "settings/settings_keys.h"
#include "ui/state/workspace.h"
#include "ui/texts.h"

namespace mirelk {

void EditCommands::Push(QUndoStack& stack, std::unique_ptr<QUndoCommand> step) {
    if (!step || step->isObsolete()) return;
    // The stack takes ownership and may delete the step at once after merging it into the previous
    // one, so the step must not be used after this.
    stack.push(step.release());
}

void EditCommands::SetConditionRows(const ConditionRows& after) {
    Push(workspace_.SelectionUndoOf(GameId::Ssq),
         std::make_unique<ConditionFilterStep>(workspace_, CurrentConditionRows(workspace_), after));
}

void EditCommands::SetTolerance(int tolerance) {
    // Clamped before the step is made: asking for more than kMaxTolerance while already at it
    // gives equal before and after values, and Push drops the step.
    tolerance = std::clamp(tolerance, 0, kMaxTolerance);
    Push(workspace_.SelectionUndoOf(GameId::Ssq),
         std::make_unique<ToleranceStep>(workspace_, workspace_.Tolerance(), tolerance));
}

void EditCommands::SetConditionChoices(const ConditionChoices& after) {
    Push(workspace_.SelectionUndoOf(GameId::Ssq),
         std::make_unique<ConditionChoicesStep>(workspace_, CurrentConditionChoices(workspace_), after));
}

void EditCommands::RestoreDefaultBounds() {
    const ConditionRows before = CurrentConditionRows(workspace_);
    ConditionRows after = before;
    const FilterSettings defaults = FilterSettings::Defaults(GameId::Ssq);
    for (int k = 0; k < kConditionCount; ++k) {
        const ConditionSetting& row = defaults[KindAt(k)];
        // Bounds lie in pairs, lower at 2k and upper at 2k + 1, so condition 3 uses slots 6 and 7.
        // The check boxes keep their state because `after` began as a copy of `before`.
        after.bounds[static_cast<size_t>(2 * k)] = PositionOfBound(GameId::Ssq, k, row.lower);
        after.bounds[static_cast<size_t>(2 * k + 1)] = PositionOfBound(GameId::Ssq, k, row.upper);
    }
    Push(workspace_.SelectionUndoOf(GameId::Ssq),
         std::make_unique<ConditionFilterStep>(workspace_, before, after, texts::Q(texts::kRestoreDefaults)));
}

void EditCommands::ReadSettings(const std::filesystem::path& directory, FileError* error) {
    // Both copies must be taken before LoadSettings overwrites the workspace, or undo would have
    // nothing to go back to.
    ConditionSettings before = CurrentConditionSettings(workspace_);
    FilterSettings dltBefore = workspace_.DltFilterSettings();
    workspace_.LoadSettings(directory, error);
    // The 大乐透 filter read is a step of its own stack (already done when pushed).
    Push(workspace_.SelectionUndoOf(GameId::Dlt),
         std::make_unique<DltFilterStep>(workspace_, std::move(dltBefore), workspace_.DltFilterSettings(),
                                         texts::Q(texts::kLoadSettings)));
    Push(workspace_.SelectionUndoOf(GameId::Ssq),
         std::make_unique<ReadConditionSettingsStep>(
             workspace_, std::move(before), CurrentConditionSettings(workspace_), texts::Q(texts::kLoadSettings)));
}

void EditCommands::RecordSelection(std::unique_ptr<QUndoCommand> step) {
    Push(workspace_.SelectionUndoOf(GameId::Ssq), std::move(step));
}

void EditCommands::SetDltFilter(const FilterSettings& after, const QString& name) {
    Push(workspace_.SelectionUndoOf(GameId::Dlt),
         std::make_unique<DltFilterStep>(workspace_, workspace_.DltFilterSettings(), after, name));
}

void EditCommands::RecordDltSelection(std::unique_ptr<QUndoCommand> step) {
    Push(workspace_.SelectionUndoOf(GameId::Dlt), std::move(step));
}

}  // namespace mirelk
