#pragma once
// Undo steps of the condition filter and the tolerance, which the workspace
// keeps for the whole window. Each step holds the values before and after and
// puts them back through the workspace's setters, whose signals bring every
// control and tooltip in step.

#include <QUndoCommand>
#include <array>
#include <string>

#include "core/condition_filter.h"
#include "settings/app_settings.h"

namespace mirelk {

class Workspace;

// What the condition rows show: per condition its check box and its two bounds.
struct ConditionRows {
    std::array<int, kConditionCount> flags{};
    std::array<int, 2 * kConditionCount> bounds{};
    bool operator==(const ConditionRows&) const = default;
};

ConditionRows CurrentConditionRows(const Workspace& workspace);

// Every step here is made through EditCommands (ui/state/edit_commands.h),
// which pushes it; a step whose before and after are the same is obsolete from
// the start, and EditCommands drops it.

// A change of the condition rows. Named after what changed ("勾选 和值",
// "和值 下限 90"), or `name` when given ("恢复软件最初设置"); consecutive
// changes of one bound drop-down are one step.
class ConditionFilterStep final : public QUndoCommand {
public:
    ConditionFilterStep(Workspace& workspace, const ConditionRows& before, const ConditionRows& after,
                        const QString& name = {});
    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    void Name();
    Workspace& workspace_;
    ConditionRows before_;
    ConditionRows after_;
    int changedBound_ = -1;  // the one bound this step changed, -1 for any other change
    QString name_;           // a fixed name, or empty: named after what changed
};

// What the "更多条件…" dialog sets at once: the rows, the allowed-value sets
// and the number groups.
struct ConditionChoices {
    ConditionRows rows;
    std::array<std::string, kConditionCount> sets;
    std::array<std::string, kMaxNumberGroups> groups;
    bool operator==(const ConditionChoices&) const = default;
};

ConditionChoices CurrentConditionChoices(const Workspace& workspace);

// What differs between `before` and `after`, for a step's name: the first two
// changes («允许值 号码和值 90-110», «定胆组 1 1,5,9:1-2», «勾选 …», «… 下限 …»),
// with how many there are in all when more; "修改过滤条件" when none is found.
QString DescribeChoicesChange(const ConditionChoices& before, const ConditionChoices& after);

// The dialog's 确定: one step, named after what changed (DescribeChoicesChange).
class ConditionChoicesStep final : public QUndoCommand {
public:
    ConditionChoicesStep(Workspace& workspace, ConditionChoices before, ConditionChoices after);
    void redo() override;
    void undo() override;

private:
    void Apply(const ConditionChoices& choices);
    Workspace& workspace_;
    ConditionChoices before_;
    ConditionChoices after_;
};

// Everything of the screening stack that the settings hold: the choices and 容错.
struct ConditionSettings {
    ConditionChoices choices;
    int tolerance = 0;
    bool operator==(const ConditionSettings&) const = default;
};

ConditionSettings CurrentConditionSettings(const Workspace& workspace);

// "读取设置": the settings were read already (the first redo, when the step is
// pushed, leaves them); undo puts the rows, sets, groups and 容错 back as they
// were before, redo as read. The other settings (the window, the separators,
// the address) stay as read: they are no edits of the screening page.
class ReadConditionSettingsStep final : public QUndoCommand {
public:
    ReadConditionSettingsStep(Workspace& workspace, ConditionSettings before, ConditionSettings after,
                              const QString& name);
    void redo() override;
    void undo() override;

private:
    void Apply(const ConditionSettings& settings);
    Workspace& workspace_;
    ConditionSettings before_;
    ConditionSettings after_;
    bool done_ = true;
};

// 容错: consecutive choices are one step.
class ToleranceStep final : public QUndoCommand {
public:
    ToleranceStep(Workspace& workspace, int before, int after);
    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    Workspace& workspace_;
    int before_;
    int after_;
};

// 大乐透: a change of its filter ("GuoLvDlt": rows, sets, groups, 容错),
// named by the page after what changed.
class DltFilterStep final : public QUndoCommand {
public:
    DltFilterStep(Workspace& workspace, FilterSettings before, FilterSettings after, const QString& name);
    void redo() override;
    void undo() override;

private:
    Workspace& workspace_;
    FilterSettings before_;
    FilterSettings after_;
};

}  // namespace mirelk
