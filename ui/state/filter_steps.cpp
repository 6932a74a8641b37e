/*
 * Holds the undo steps for the filter state and works out their names. A step keeps full copies of
 * the state before and after; redo and undo hand one or the other to the workspace, so neither
 * depends on what the workspace holds at that moment. Steps with equal copies mark themselves
 * obsolete when made. Only the condition row and tolerance steps have an id and can absorb the
 * step that follows them; the others stay separate.
 */
#include "ui/state/filter_steps.h"

#include <algorithm>
#include <vector>

#include "core/conditions.h"
#include "screening/screening_texts.h"
#include "ui/state/workspace.h"
#include "ui/texts.h"

namespace mirelk {

namespace {

// QUndoStack offers a new step to mergeWith only when its id equals that of the step before it and
// is not -1. Distinct ids are therefore what makes the static_casts in the mergeWith methods
// valid.
enum StepId { kConditionStepId = 1001, kToleranceStepId = 1002 };

// The one index where `a` and `b` differ, -1 when none or several.
template <size_t N>
int OnlyDifference(const std::array<int, N>& a, const std::array<int, N>& b) {
    int found = -1;
    for (size_t i = 0; i < N; ++i) {
        if (a[i] == b[i]) continue;
        // A second difference ends the search: {0,1,0} against {1,1,1} differs at 0 and again at
        // 2, so the result is -1.
        if (found >= 0) return -1;
        found = static_cast<int>(i);
    }
    return found;
}

}  // namespace

ConditionRows CurrentConditionRows(const Workspace& workspace) {
    return {workspace.ConditionFlags(), workspace.BoundPositions()};
}

ConditionFilterStep::ConditionFilterStep(Workspace& workspace, const ConditionRows& before, const ConditionRows& after,
                                         const QString& name)
    : workspace_(workspace), before_(before), after_(after), name_(name) {
    Name();
    setObsolete(before_ == after_);
}

void ConditionFilterStep::Name() {
    // A fixed name returns before changedBound_ is set, so it stays -1 and a named step neither
    // absorbs another nor is absorbed.
    if (!name_.isEmpty()) {
        setText(name_);
        return;
    }
    const int check = before_.flags == after_.flags ? -1 : OnlyDifference(before_.flags, after_.flags);
    const int bound = before_.bounds == after_.bounds ? -1 : OnlyDifference(before_.bounds, after_.bounds);
    const bool flagsSame = before_.flags == after_.flags;
    const bool boundsSame = before_.bounds == after_.bounds;
    // Set only when a single bound differs and no check box does; mergeWith relies on this to tell
    // a drop-down change from any other edit.
    changedBound_ = flagsSame ? bound : -1;
    if (boundsSame && check >= 0) {
        const QString label = texts::Q(Info(KindAt(check)).filterLabel);
        const bool on = after_.flags[static_cast<size_t>(check)] != 0;
        setText(texts::Q(on ? texts::kStepCheckCondition : texts::kStepUncheckCondition).arg(label));
    } else if (changedBound_ >= 0) {
        // Undoes the pairing of the bounds: slot 7 is condition 7 / 2 = 3, and its odd index makes
        // it the upper bound.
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
    if (!name_.isEmpty() || changedBound_ < 0 || next->changedBound_ != changedBound_) return false;
    // Only the end value moves on. A bound going from position 4 to 5 and then from 5 to 7 becomes
    // one step from 4 to 7, and a single undo returns to 4.
    after_ = next->after_;
    // Back where the drop-down started: no step at all.
    if (after_ == before_) setObsolete(true);
    Name();
    // Name() has just recomputed this from before_ and after_, and gives -1 when they are equal
    // again; the slot both steps share is put back.
    changedBound_ = next->changedBound_;
    return true;
}

ToleranceStep::ToleranceStep(Workspace& workspace, int before, int after)
    : QUndoCommand(texts::Q(texts::kStepTolerance).arg(after)), workspace_(workspace), before_(before), after_(after) {
    setObsolete(before_ == after_);
}

void ToleranceStep::redo() { workspace_.SetTolerance(after_); }

void ToleranceStep::undo() { workspace_.SetTolerance(before_); }

int ToleranceStep::id() const { return kToleranceStepId; }

bool ToleranceStep::mergeWith(const QUndoCommand* other) {
    // Any two tolerance steps in a row merge: 0 to 1 and then 1 to 2 becomes 0 to 2, renamed for
    // 2.
    after_ = static_cast<const ToleranceStep*>(other)->after_;
    setText(texts::Q(texts::kStepTolerance).arg(after_));
    // The stack removes a step that is obsolete after merging, so going from 0 to 1 and back to 0
    // leaves nothing to undo.
    if (after_ == before_) setObsolete(true);
    return true;
}

ConditionChoices CurrentConditionChoices(const Workspace& workspace) {
    return {CurrentConditionRows(workspace), workspace.AllowedSets(), workspace.NumberGroups()};
}

namespace {

QString Text(std::string_view text) { return texts::Q(text); }

// A bound drop-down's item, or nothing for a position outside its list.
QString BoundText(ConditionKind kind, int position) {
    return position >= 0 && position < BoundListSize(kind) ? Text(screening_texts::BoundItem(kind, position))
                                                           : QString();
}

}  // namespace

QString DescribeChoicesChange(const ConditionChoices& before, const ConditionChoices& after) {
    QStringList changes;
    for (int k = 0; k < kConditionCount; ++k) {
        const auto i = static_cast<size_t>(k);
        const ConditionInfo& info = Info(KindAt(k));
        // The order of these checks decides which changes get named: condition by condition, its
        // allowed set, check box, lower and upper bound, with the number groups after all
        // conditions.
        if (before.sets[i] != after.sets[i])
            changes << (after.sets[i].empty()
                            ? texts::Q(texts::kStepDropAllowed).arg(Text(info.chartLabel))
                            : texts::Q(texts::kStepAllowed).arg(Text(info.chartLabel), Text(after.sets[i])));
        if (before.rows.flags[i] != after.rows.flags[i])
            changes << texts::Q(after.rows.flags[i] ? texts::kStepCheckCondition : texts::kStepUncheckCondition)
                           .arg(Text(info.filterLabel));
        for (int side = 0; side < 2; ++side) {
            const auto b = 2 * i + static_cast<size_t>(side);
            if (before.rows.bounds[b] != after.rows.bounds[b])
                changes << texts::Q(side == 0 ? texts::kStepLowerBound : texts::kStepUpperBound)
                               .arg(Text(info.filterLabel), BoundText(info.kind, after.rows.bounds[b]));
        }
    }
    // The groups are kept without gaps, so taking one out moves the later ones
    // up: when that is all that changed, the step names the groups taken out,
    // not every group that moved.
    std::vector<size_t> dropped;
    // Walks the old groups while `kept` marks the next new one to match. With A, B, C before and
    // A, C after, A matches, B does not and is noted as dropped, then C matches the second new
    // group; the step names group 2 alone, although C moved too.
    size_t kept = 0;
    for (size_t g = 0; g < before.groups.size(); ++g) {
        if (before.groups[g].empty()) continue;
        if (kept < after.groups.size() && after.groups[kept] == before.groups[g])
            ++kept;
        else
            dropped.push_back(g);
    }
    // A non-empty group left after the matched ones means something was added or altered as well.
    // Replacing A by B leaves B unmatched, so the groups are then compared slot by slot below.
    const bool onlyDropped =
        !dropped.empty() && std::all_of(after.groups.begin() + static_cast<std::ptrdiff_t>(kept), after.groups.end(),
                                        [](const std::string& group) { return group.empty(); });
    if (onlyDropped) {
        for (size_t g : dropped) changes << texts::Q(texts::kStepDropGroup).arg(g + 1);
    } else {
        for (size_t g = 0; g < after.groups.size(); ++g)
            if (before.groups[g] != after.groups[g])
                changes << (after.groups[g].empty()
                                ? texts::Q(texts::kStepDropGroup).arg(g + 1)
                                : texts::Q(texts::kStepGroup).arg(g + 1).arg(Text(after.groups[g])));
    }
    if (changes.isEmpty()) return texts::Q(texts::kStepConditionFilter);
    constexpr int kNamed = 2;  // more would outgrow the 编辑 menu
    QString name = changes.mid(0, kNamed).join(texts::Q(texts::kStepListSeparator));
    // The number is the total, including the two already named: five changes show two names and
    // the count 5.
    if (changes.size() > kNamed) name += texts::Q(texts::kStepMoreChanges).arg(changes.size());
    return name;
}

ConditionChoicesStep::ConditionChoicesStep(Workspace& workspace, ConditionChoices before, ConditionChoices after)
    : workspace_(workspace), before_(std::move(before)), after_(std::move(after)) {
    // Reads the members, since the parameters were moved from in the initialiser list.
    setText(DescribeChoicesChange(before_, after_));
    setObsolete(before_ == after_);
}

void ConditionChoicesStep::redo() { Apply(after_); }
void ConditionChoicesStep::undo() { Apply(before_); }

void ConditionChoicesStep::Apply(const ConditionChoices& choices) {
    // Rows, sets and groups go over in one call, so the dialog's edit is applied and taken back as
    // a whole.
    workspace_.SetConditionChoices(choices.rows.flags, choices.rows.bounds, choices.sets, choices.groups);
}

ConditionSettings CurrentConditionSettings(const Workspace& workspace) {
    return {CurrentConditionChoices(workspace), workspace.Tolerance()};
}

ReadConditionSettingsStep::ReadConditionSettingsStep(Workspace& workspace, ConditionSettings before,
                                                     ConditionSettings after, const QString& name)
    : QUndoCommand(name), workspace_(workspace), before_(std::move(before)), after_(std::move(after)) {
    setObsolete(before_ == after_);
}

void ReadConditionSettingsStep::Apply(const ConditionSettings& settings) {
    const ConditionChoices& c = settings.choices;
    workspace_.SetConditionSettings(c.rows.flags, c.rows.bounds, c.sets, c.groups, settings.tolerance);
}

void ReadConditionSettingsStep::redo() {
    // Pushing the step calls redo at once, when the settings are already in the workspace. That
    // first call only clears the flag; a redo after an undo finds it false and applies after_.
    if (done_) {
        done_ = false;
        return;
    }
    Apply(after_);
}

void ReadConditionSettingsStep::undo() { Apply(before_); }

DltFilterStep::DltFilterStep(Workspace& workspace, FilterSettings before, FilterSettings after, const QString& name)
    : workspace_(workspace), before_(std::move(before)), after_(std::move(after)) {
    setText(name);
    setObsolete(before_ == after_);
}

// Unlike ReadConditionSettingsStep, this has no skipped first redo: pushed after a settings read,
// it sets the filter just loaded once more.
void DltFilterStep::redo() { workspace_.SetDltFilterSettings(after_); }

void DltFilterStep::undo() { workspace_.SetDltFilterSettings(before_); }

}  // namespace mirelk
