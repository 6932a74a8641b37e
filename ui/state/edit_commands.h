#pragma once
// The one way the player's edits become undo steps. Every edit of the
// screening stack (the selection, the condition rows, 容错, the 更多条件…
// choices, and what the settings page changes of them) and of the draw history
// is a step made here and pushed here, so no control can change that state
// past its stack. A step that changes nothing (obsolete when made) is dropped
// here, once, instead of every page guarding its own controls.

#include <QString>
#include <filesystem>
#include <memory>

#include "settings/app_settings.h"
#include "ui/state/filter_steps.h"

class QUndoCommand;
class QUndoStack;

namespace mirelk {

class Workspace;

class EditCommands {
public:
    explicit EditCommands(Workspace& workspace) : workspace_(workspace) {}

    // Pushes `step` onto `stack` unless it is obsolete already (it changes
    // nothing); then it is deleted. The only push of the window.
    void Push(QUndoStack& stack, std::unique_ptr<QUndoCommand> step);

    // The screening page's condition rows as the controls show them.
    void SetConditionRows(const ConditionRows& after);
    // 容错.
    void SetTolerance(int tolerance);
    // 更多条件… 确定: rows, sets and groups at once.
    void SetConditionChoices(const ConditionChoices& after);
    // "恢复软件最初设置": every bound back at its default position.
    void RestoreDefaultBounds();
    // "读取设置": reads "config" and "sysData" of `directory` as
    // Workspace::LoadSettings does; what changed of the rows, sets, groups and
    // 容错 is one step, so 撤销 takes it back.
    void ReadSettings(const std::filesystem::path& directory, FileError* error);
    // A step of the selection the screening page made (the edit is done).
    void RecordSelection(std::unique_ptr<QUndoCommand> step);

    // 大乐透: the page's rows, 容错, sets and groups as one new filter, the step
    // named `name`; and a step of the 大乐透 selection (the edit is done). Both
    // go onto the 大乐透 selection stack, as every 双色球 step above goes onto
    // the 双色球 one, whichever game is in play.
    void SetDltFilter(const FilterSettings& after, const QString& name);
    void RecordDltSelection(std::unique_ptr<QUndoCommand> step);

private:
    Workspace& workspace_;
};

}  // namespace mirelk
