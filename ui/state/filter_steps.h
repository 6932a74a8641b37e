#pragma once
// Undo steps of the condition filter and the tolerance, which the workspace
// keeps for the whole window. Each step holds the values before and after and
// puts them back through the workspace's setters, whose signals bring every
// control and tooltip in step.

#include <QUndoCommand>
#include <array>
#include <string>

#include "core/condition_filter.h"

namespace mirelk {

class Workspace;

// What the condition rows show: per condition its check box and its two bounds.
struct ConditionRows {
    std::array<int, kConditionCount> flags{};
    std::array<int, 2 * kConditionCount> bounds{};
    bool operator==(const ConditionRows&) const = default;
};

ConditionRows CurrentConditionRows(const Workspace& workspace);

// A change of the condition rows. Named after what changed ("勾选 和值",
// "和值 下限 90"); consecutive changes of one bound drop-down are one step.
class ConditionFilterStep final : public QUndoCommand {
public:
    ConditionFilterStep(Workspace& workspace, const ConditionRows& before, const ConditionRows& after);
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

// The dialog's 确定: one step, named "修改过滤条件".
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

}  // namespace mirelk
