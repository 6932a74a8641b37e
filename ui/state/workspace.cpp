/*
 * Keeps the working state the pages share: the draw history of the game in play, the other game's
 * parked one, their undo stacks, the filter settings and the ball statistics. An edit becomes a
 * step on the history undo stack; its redo or undo calls back into a Do… function, and that goes
 * through ChangeHistory, which signals before and after the change and recomputes the statistics.
 * Loading and saving come in two halves: one reads or writes the file and leaves this state alone,
 * the other adopts the outcome afterwards. The stack's clean mark stands for "same as the file",
 * so loads, saves and the trimming of old steps all have to keep it right.
 */
#include "ui/state/workspace.h"

#include <QStringList>
#include <QUndoGroup>
#include <QUndoStack>
#include "core/text.h"

#include <algorithm>
#include <memory>
#include <system_error>
#include <vector>

#include "core/game_ticket.h"
#include "core/unsaved_history.h"
#include "screening/set_problem_texts.h"
#include "settings/dlt_filter_settings.h"
#include "settings/settings_keys.h"

#include "ui/state/edit_commands.h"
#include "ui/state/history_files.h"
#include "ui/texts.h"

namespace mirelk {

// An undo step of the draw history; the steps reach the store through the
// workspace's Do… functions, which announce every change as the edits did.
class HistoryStep : public QUndoCommand {
public:
    // QUndoStack::push calls redo at once, so pushing a new step is what carries out the edit.
    // Being final, this keeps the done_ check in front of the Redo of every kind of step.
    void redo() final {
        // A step moved into a rebuilt stack is done already when it is pushed.
        if (done_) {
            // The skip counts for one call only: after a later undo, redo has to do the work
            // again.
            done_ = false;
            return;
        }
        Redo();
    }
    // The whole history the step keeps for undo, in bytes (0 for one draw).
    virtual std::size_t KeptBytes() const { return 0; }
    // The same step, its data moved over from this one (which is then only
    // deleted), done already: the first redo, when it is pushed, does nothing.
    virtual std::unique_ptr<HistoryStep> MovedOut() = 0;

protected:
    HistoryStep(Workspace& workspace, const QString& text) : QUndoCommand(text), workspace_(workspace) {}
    virtual void Redo() = 0;
    // Builds the replacement for MovedOut. The text is copied over last because a step's
    // constructor may make its text from an issue string; done_ is set so that pushing the new
    // step does not apply the edit a second time.
    template <class Step, class... Args>
    std::unique_ptr<HistoryStep> Done(Args&&... args) {
        auto step = std::make_unique<Step>(workspace_, std::forward<Args>(args)...);
        step->setText(text());
        step->done_ = true;
        return step;
    }
    void Append(const std::string& issue, const std::string& numbers) { workspace_.DoAppendDraw(issue, numbers); }
    void Remove(int row) { workspace_.DoRemoveDraw(row); }
    void Insert(int row, const std::string& issue, const std::string& numbers) {
        workspace_.DoInsertDraw(row, issue, numbers);
    }
    void Swap(DrawHistory& other) { workspace_.DoSwapHistory(other); }
    int Count() const { return workspace_.History().Count(); }

private:
    Workspace& workspace_;
    bool done_ = false;
};

namespace {

QString IssueStepText(const char* text, const std::string& issue) {
    return texts::Q(text).arg(QString::fromStdString(issue));
}

// 添加: the draw is the last one while this step is done.
class AppendDrawStep final : public HistoryStep {
public:
    // The base class is initialised before the members, so the step text is made from `issue`
    // before the string is moved into issue_.
    AppendDrawStep(Workspace& workspace, std::string issue, std::string numbers)
        : HistoryStep(workspace, IssueStepText(texts::kStepAddDraw, issue)),
          issue_(std::move(issue)),
          numbers_(std::move(numbers)) {}
    void Redo() override { Append(issue_, numbers_); }
    // Steps are undone in reverse order, so by now any later edit is gone and the added draw is
    // again the last row.
    void undo() override { Remove(Count() - 1); }
    std::unique_ptr<HistoryStep> MovedOut() override {
        return Done<AppendDrawStep>(std::move(issue_), std::move(numbers_));
    }

private:
    std::string issue_;
    std::string numbers_;
};

// 删除: keeps the one draw, to put it back at its row.
class RemoveDrawStep final : public HistoryStep {
public:
    // The caller passes the draw's texts in, read before the removal; once Redo has run, this step
    // holds what undo needs to put the draw back.
    RemoveDrawStep(Workspace& workspace, int row, std::string issue, std::string numbers)
        : HistoryStep(workspace, IssueStepText(texts::kStepDeleteDraw, issue)),
          row_(row),
          issue_(std::move(issue)),
          numbers_(std::move(numbers)) {}
    void Redo() override { Remove(row_); }
    // Undo meets the history just as Redo left it, so row_ is still the right place, even when it
    // equals the count because the last draw was removed.
    void undo() override { Insert(row_, issue_, numbers_); }
    std::unique_ptr<HistoryStep> MovedOut() override {
        return Done<RemoveDrawStep>(row_, std::move(issue_), std::move(numbers_));
    }

private:
    int row_;
    std::string issue_;
    std::string numbers_;
};

// A whole new history (载入, an import): holds the history that is not in the
// store, once, and swaps it in and out.
class ReplaceHistoryStep final : public HistoryStep {
public:
    ReplaceHistoryStep(Workspace& workspace, DrawHistory history, const QString& text)
        : HistoryStep(workspace, text), other_(std::move(history)) {}
    // A swap is its own inverse, so redo and undo are the same call: after redo other_ holds the
    // old history, after undo the new one.
    void Redo() override { Swap(other_); }
    void undo() override { Swap(other_); }
    // Measures whichever history is parked in the step at the moment, so the figure can change
    // with each undo or redo.
    std::size_t KeptBytes() const override { return other_.HeldBytes(); }
    std::unique_ptr<HistoryStep> MovedOut() override { return Done<ReplaceHistoryStep>(std::move(other_), text()); }

private:
    DrawHistory other_;
};

}  // namespace

Workspace::Workspace(QObject* parent)
    : QObject(parent),
      files_(new HistoryFiles(*this, this)),
      undo_(new QUndoGroup(this)),
      historyUndo_(new QUndoStack(undo_)),
      selectionUndo_(new QUndoStack(undo_)),
      commands_(std::make_unique<EditCommands>(*this)) {
    settings_.analysisWindow = kInitialAnalysisWindow;
    filter_ = FilterOfSettings(settings_.ssqFilter);
    historyUndo_->setObjectName(QStringLiteral("historyUndoStack"));
    selectionUndo_->setObjectName(QStringLiteral("selectionUndoStack"));
    undo_->addStack(historyUndo_);
    undo_->addStack(selectionUndo_);
    // The second game starts parked, with an empty history and its own pair of stacks. All four
    // stacks join the one group, so undo and redo act on whichever of them is active.
    parked_.history = DrawHistory(Dlt);
    parked_.undo = new QUndoStack(undo_);
    parked_.undo->setObjectName(QStringLiteral("dltHistoryUndoStack"));
    undo_->addStack(parked_.undo);
    parked_.selectionUndo = new QUndoStack(undo_);
    parked_.selectionUndo->setObjectName(QStringLiteral("dltSelectionUndoStack"));
    undo_->addStack(parked_.selectionUndo);
}

// Switches games by swapping each piece of per-game state with its parked twin; nothing is copied
// or reloaded, and the undo steps stay with their own history. Games are told apart by address, so
// callers must pass the one shared description of a game, not a copy.
void Workspace::SetGame(const GameDescription& game) {
    if (&game == game_) return;
    // Noted before the swap: afterwards historyUndo_ and selectionUndo_ point to the other game's
    // stacks, and the comparison would give the wrong answer.
    const bool historyActive = undo_->activeStack() == historyUndo_;
    const bool selectionActive = undo_->activeStack() == selectionUndo_;
    // The swap, game_ included, runs inside ChangeHistory, so listeners to historyChanged already
    // see the new game together with its history, and the statistics are recomputed from it.
    ChangeHistory({HistoryChange::Replaced, -1}, [&] {
        std::swap(history_, parked_.history);
        std::swap(historyWhole_, parked_.whole);
        std::swap(historyRead_, parked_.read);
        std::swap(incompleteLoadLine_, parked_.incompleteLoadLine);
        std::swap(unsavedFile_, parked_.unsavedFile);
        std::swap(historyUndo_, parked_.undo);
        std::swap(selectionUndo_, parked_.selectionUndo);
        game_ = &game;
    });
    // The group still has the old game's stack active. If it was a history or selection stack, the
    // matching one of the new game takes over, so that undo does not act on the parked history.
    if (historyActive) undo_->setActiveStack(historyUndo_);
    if (selectionActive) undo_->setActiveStack(selectionUndo_);
    emit gameChanged();
}

// There are just two places, in play and parked, so an id other than that of the game in play
// means the parked one.
QUndoStack& Workspace::HistoryUndoOf(GameId game) const { return game == game_->id ? *historyUndo_ : *parked_.undo; }

QUndoStack& Workspace::SelectionUndoOf(GameId game) const {
    return game == game_->id ? *selectionUndo_ : *parked_.selectionUndo;
}

const DrawHistory& Workspace::HistoryOf(GameId game) const { return game == game_->id ? history_ : parked_.history; }

Workspace::~Workspace() = default;

StatusLine& Workspace::SilentStatusLine() {
    struct Silent final : StatusLine {
        void Show(const QString&) override {}
        void ShowWrittenFile(const QString&, const QString&) override {}
    };
    static Silent silent;
    return silent;
}

// The one path for changing history_ once the workspace is set up. The first signal goes out while
// the old rows are still there, the second when the new ones are in place. The statistics follow
// last, so a slot called directly by historyChanged still finds the old ones and should wait for
// statsChanged if it needs them.
void Workspace::ChangeHistory(const HistoryChange& change, const std::function<void()>& apply) {
    emit historyAboutToChange(change);
    apply();
    ++historyGeneration_;
    emit historyChanged(change);
    // The ball tips, 智能 and everything else over the newest draws follow every
    // change of the history, an added or deleted draw as much as a load.
    RecomputeStats();
}

HistoryFileReport Workspace::LoadHistory(const std::filesystem::path& directory) {
    return AdoptHistory(ReadHistory(directory));
}

// Reads into a history of its own and only compares with `store`, so nothing on display changes.
// sameAsStore stays empty without a store or after a failed read; otherwise it tells of the store
// as it was during the read, so the store must not change before AdoptHistory takes the result.
Workspace::ReadResult Workspace::ReadHistory(const std::filesystem::path& directory, const DrawHistory* store) {
    // The file of the store's game ("his.xml" without a store).
    ReadResult read{DrawHistory(store ? store->Game() : Ssq), {}, {}};
    read.report = read.history.Load(directory);
    if (store && read.report.ok) read.sameAsStore = read.history == *store;
    return read;
}

// Takes a finished read into the workspace. A failed one leaves draws, steps and clean mark alone;
// otherwise the draws are kept, put in directly or pushed as an undoable step, and the state then
// counts as unmodified.
HistoryFileReport Workspace::AdoptHistory(ReadResult read) {
    DrawHistory& loaded = read.history;
    HistoryFileReport& report = read.report;
    if (!report.ok) {
        // What the store holds is no longer known to be the file.
        historyWhole_ = false;
        return report;
    }
    if (read.sameAsStore.value_or(loaded == history_)) {
        // The file holds the draws shown: nothing changes, and there is no step
        // (and no second copy of the history) to take back.
    } else if (history_.Count() == 0 && historyUndo_->count() == 0) {
        // The first load: there is nothing to go back to.
        ChangeHistory({HistoryChange::Replaced, -1}, [&] { history_ = std::move(loaded); });
        RecomputeStats();
    } else {
        PushWholeHistoryStep(
            std::make_unique<ReplaceHistoryStep>(*this, std::move(loaded), texts::Q(texts::kStepLoadHistory)));
    }
    // A malformedLine of 0 means the file was read to its end. With a bad line, say 120, the draws
    // before it are shown and the history counts as unmodified, yet historyWhole_ is false,
    // because the file holds more than the store.
    incompleteLoadLine_ = report.malformedLine;
    historyWhole_ = report.malformedLine == 0;
    historyUndo_->setClean();
    return report;
}

HistoryFileReport Workspace::SaveHistory(const std::filesystem::path& directory) {
    HistoryFileReport report = WriteHistory(directory);
    AdoptSave(report);
    return report;
}

// Const, and changes no state here: the clean mark and the other flags move only when the report
// is handed to AdoptSave.
HistoryFileReport Workspace::WriteHistory(const std::filesystem::path& directory) const {
    return history_.Save(directory);
}

// Must be called while the history is still the one that was written, because setClean marks the
// stack's present position as the saved state. A failed report changes nothing, so the edits go on
// counting as unsaved.
void Workspace::AdoptSave(const HistoryFileReport& report) {
    if (!report.ok) return;
    // The draws are now in the proper file, so the copy kept of them as unsaved is no longer
    // needed. An error in removing it does not turn the save into a failure.
    if (!unsavedFile_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(unsavedFile_, ignored);
        unsavedFile_.clear();
    }
    incompleteLoadLine_ = 0;
    historyWhole_ = true;
    historyUndo_->setClean();
}

// Compares positions on the stack, not draws: undoing back to the saved position makes the history
// unmodified again.
bool Workspace::HistoryModified() const { return !historyUndo_->isClean(); }

// Works for either game, also the parked one. `own == file` tells the writer whether the file of
// that name is one this workspace wrote or restored itself; a successful write records the path,
// so a second call passes true and AdoptSave later knows what to delete.
HistoryFileReport Workspace::KeepUnsavedHistory(GameId game, const std::filesystem::path& directory,
                                                std::filesystem::path* movedTo) {
    const DrawHistory& history = HistoryOf(game);
    const std::filesystem::path file = directory / UnsavedHistoryFileName(history.Game());
    std::filesystem::path& own = game == game_->id ? unsavedFile_ : parked_.unsavedFile;
    HistoryFileReport report = WriteUnsavedHistory(history, directory, own == file, movedTo);
    if (report.ok) own = file;
    return report;
}

HistoryFileReport Workspace::RestoreUnsavedHistory(const std::filesystem::path& directory) {
    const std::filesystem::path file = directory / UnsavedHistoryFileName(*game_);
    // Read into a separate history first, so a file that is missing or only partly readable leaves
    // the draws and steps untouched.
    DrawHistory kept(*game_);
    HistoryFileReport report = kept.LoadFile(file);
    if (!report.Whole()) return report;
    // An edit not yet saved, and one step the player can take back.
    ReplaceHistory(std::move(kept), texts::Q(texts::kStepRestoreUnsaved));
    // Set only after the whole file was taken over; from here on it belongs to this history, and
    // the next successful save removes it.
    unsavedFile_ = file;
    return report;
}

void Workspace::AppendDraw(const std::string& issue, const std::string& numbers) {
    commands_->Push(*historyUndo_, std::make_unique<AppendDrawStep>(*this, issue, numbers));
}

void Workspace::RemoveDraw(int row) {
    // Checked before the step is built, because its arguments read the draw's texts at this row.
    if (row < 0 || row >= history_.Count()) return;
    commands_->Push(*historyUndo_,
                    std::make_unique<RemoveDrawStep>(*this, row, history_.IssueText(row), history_.NumbersText(row)));
}

void Workspace::ReplaceHistory(DrawHistory edited, const QString& stepName) {
    PushWholeHistoryStep(std::make_unique<ReplaceHistoryStep>(
        *this, std::move(edited), stepName.isEmpty() ? texts::Q(texts::kStepImportHistory) : stepName));
}

// Measured on the history now in the store, so the allowance grows with it; the floor keeps small
// histories from losing their steps too soon.
std::size_t Workspace::WholeHistoryUndoBudget() const {
    return std::max(kWholeHistoryUndoFactor * history_.HeldBytes(), wholeHistoryUndoFloor_);
}

// Pushes a step that keeps a whole history, then drops the oldest steps if the kept histories take
// too much memory. Only a run at the old end may go: each step builds on the state the one below
// it left, so a gap in the middle would break undo.
void Workspace::PushWholeHistoryStep(std::unique_ptr<HistoryStep> step) {
    commands_->Push(*historyUndo_, std::move(step));
    // The push left the stack at its top (the steps undone before are gone).
    // From the newest down, the steps stay while the whole histories they keep
    // fit the budget; the newest always stays, so the last 载入 or 导入 can be
    // taken back.
    QUndoStack& stack = *historyUndo_;
    const int count = stack.count();
    const std::size_t budget = WholeHistoryUndoBudget();
    std::size_t kept = 0;
    int first = 0;
    // With four steps keeping 50, 40, 0 and 40 bytes, oldest first, and a budget of 60: step 3
    // gives 40, step 2 adds nothing, step 1 would make 80, so first becomes 2 and steps 0 and 1
    // go.
    for (int i = count - 1; i >= 0; --i) {
        // The cast is unchecked, so only HistoryStep objects may be pushed on a history stack.
        const std::size_t bytes = static_cast<const HistoryStep*>(stack.command(i))->KeptBytes();
        if (i < count - 1 && kept + bytes > budget) {
            first = i + 1;
            break;
        }
        kept += bytes;
    }
    if (first == 0) return;
    // QUndoStack drops steps only all at once: the kept ones move into new
    // steps, done already, and go back on the emptied stack with its clean
    // state where it was (or none, when that state was among the dropped).
    const int clean = stack.cleanIndex();
    std::vector<std::unique_ptr<HistoryStep>> moved;
    moved.reserve(static_cast<size_t>(count - first));
    for (int i = first; i < count; ++i)
        moved.push_back(const_cast<HistoryStep*>(static_cast<const HistoryStep*>(stack.command(i)))->MovedOut());
    // Deletes the old steps, whose data has already been moved out, and leaves the stack at index
    // 0, which Qt then treats as clean.
    stack.clear();
    if (clean == first) stack.setClean();
    // Each push calls redo, which a done step skips, so the history itself does not change. If 2
    // of 5 steps were dropped and the clean index was 4, the mark is set after the push with j =
    // 1, at new index 2.
    for (size_t j = 0; j < moved.size(); ++j) {
        stack.push(moved[j].release());
        if (clean == first + static_cast<int>(j) + 1) stack.setClean();
    }
    // Also covers -1, no clean state. Without this the clean mark left by clear() would stay at
    // index 0, and undoing every step would pass for the saved file.
    if (clean < first) stack.resetClean();
}

void Workspace::DoAppendDraw(const std::string& issue, const std::string& numbers) {
    // Taken before the change: the old count is the row the new draw will have.
    const int row = history_.Count();
    ChangeHistory({HistoryChange::Appended, row}, [&] { history_.Append(issue, numbers); });
}

void Workspace::DoRemoveDraw(int row) {
    // A row out of range returns before any signal, so listeners are not told of a change that did
    // not happen.
    if (row < 0 || row >= history_.Count()) return;
    ChangeHistory({HistoryChange::Removed, row}, [&] { history_.Remove(row); });
}

void Workspace::DoInsertDraw(int row, const std::string& issue, const std::string& numbers) {
    // Unlike in DoRemoveDraw, row may equal the count: that puts a draw back at the end when the
    // removal of the last one is undone.
    if (row < 0 || row > history_.Count()) return;
    ChangeHistory({HistoryChange::Inserted, row}, [&] { history_.Insert(row, issue, numbers); });
}

// Afterwards `other` holds the history that was in the store, which is how ReplaceHistoryStep
// keeps it for the way back.
void Workspace::DoSwapHistory(DrawHistory& other) {
    ChangeHistory({HistoryChange::Replaced, -1}, [&] { std::swap(history_, other); });
    RecomputeStats();
}

void Workspace::SetAnalysisWindow(int window) {
    settings_.analysisWindow = window;
    RecomputeStats();
}

void Workspace::RecomputeStats() {
    mirelk::RecomputeBallStats(ballStats_, history_, AnalysisWindow());
    emit statsChanged();
}

// The settings are taken over whatever `error` reports. Order matters: the window is converted
// before the statistics use it, filter_ is built after the unparsed sets are dealt with, and the
// signals come last, so that slots find everything in place.
void Workspace::LoadSettings(const std::filesystem::path& directory, FileError* error) {
    settings_ = LoadAppSettings(directory, error);
    unparsedSets_ = TakeUnparsedSets(settings_.ssqFilter);
    DropUnparsedDltSets(settings_.dltFilter);
    settings_.analysisWindow = AnalysisWindowFromSetting(settings_.analysisWindow);
    filter_ = FilterOfSettings(settings_.ssqFilter);
    RecomputeStats();
    emit settingsChanged();
    emit conditionFilterChanged();
    emit coverageRateChanged(settings_.coverageRate);
}

// One sentence for each stored set or group that could not be used, and an empty string if there
// is none. They are joined without a separator, so the texts must bring their own punctuation.
QString Workspace::UnparsedSetsReport() const {
    QStringList sentences;
    for (const UnparsedStoredSet& bad : unparsedSets_) {
        const QString key = QString::fromStdString(bad.key);
        const QString value = QString::fromStdString(bad.value);
        // A condition index of 0 or more marks the allowed set of that condition; a negative one
        // means the entry is a number group, named by `group`.
        if (bad.condition >= 0) {
            const std::string why =
                screening_texts::AllowedSetProblemText(KindAt(bad.condition), bad.badToken, bad.problem);
            // The arg call with several strings fills all places in one pass, so a "%1" inside the
            // stored value is not taken for a place of its own.
            sentences << texts::Q(texts::kStoredSetUnused).arg(key, value, QString::fromStdString(why));
        } else {
            const std::string why = screening_texts::NumberGroupProblemText(bad.group, bad.badToken, bad.problem);
            sentences << texts::Q(texts::kStoredGroupUnused).arg(key, value, QString::fromStdString(why));
        }
    }
    return sentences.join(QString());
}

void Workspace::SetCoverageRate(int rate) {
    if (rate == settings_.coverageRate) return;
    settings_.coverageRate = rate;
    emit coverageRateChanged(rate);
}

void Workspace::SetDefaultSeparators(int numberSeparator, int zoneSeparator) {
    // Reads the game's whole own settings, changes two fields and writes them back, so the rest,
    // such as the history address, is kept.
    GameOwnSettings own = settings_.Own(game_->id);
    own.numberSeparator = numberSeparator;
    own.zoneSeparator = zoneSeparator;
    settings_.SetOwn(game_->id, own);
}

ConditionFilter Workspace::CurrentConditionFilter() const {
    // The previous-draw conditions compare with the newest draw that keeps the line rule.
    PreviousReds previous = kNoPreviousDraw;
    // Goes back from the newest draw, passing over rows for which DrawAt gives nothing; with no
    // usable draw the filter keeps kNoPreviousDraw.
    for (int d = history_.Count() - 1; d >= 0 && previous == kNoPreviousDraw; --d)
        if (const auto draw = history_.DrawAt(d)) previous = PreviousRedsOf(draw->reds);
    // Filled in on a copy: filter_ holds only what follows from the settings, so it need not be
    // rebuilt whenever a draw is added.
    ConditionFilter filter = filter_;
    filter.previous = previous;
    return filter;
}

DltConditionFilter Workspace::CurrentDltFilter() const {
    // The newest 大乐透 draw's front numbers, as the line rule keeps them.
    const DrawHistory& history = HistoryOf(GameId::Dlt);
    PreviousReds previous = kNoPreviousDraw;
    for (int d = history.Count() - 1; d >= 0 && previous == kNoPreviousDraw; --d)
        if (const auto draw = history.DrawAt(d))
            for (int i = 0; i < DltShape::kFrontPicks; ++i) previous |= PreviousReds{1} << SlotOf(*draw, i);
    return DltFilterOfSettings(settings_.dltFilter, previous);
}

// No built filter is kept for these settings, as CurrentDltFilter makes one on each call; storing
// them and signalling is enough.
void Workspace::SetDltFilterSettings(FilterSettings next) {
    if (next == settings_.dltFilter) return;
    settings_.dltFilter = std::move(next);
    emit conditionFilterChanged();
}

std::array<std::string, kConditionCount> Workspace::AllowedSets() const {
    std::array<std::string, kConditionCount> sets;
    for (int k = 0; k < kConditionCount; ++k) sets[static_cast<size_t>(k)] = AllowedValues(KindAt(k));
    return sets;
}

std::array<int, kConditionCount> Workspace::ConditionFlags() const {
    std::array<int, kConditionCount> flags{};
    for (int k = 0; k < kConditionCount; ++k) flags[static_cast<size_t>(k)] = settings_.ssqFilter[KindAt(k)].enabled;
    return flags;
}

// Two entries for each condition, lower bound first: condition 3 has its bounds at indexes 6 and
// 7. TakeRows reads the same layout back.
std::array<int, 2 * kConditionCount> Workspace::BoundPositions() const {
    std::array<int, 2 * kConditionCount> positions{};
    for (int k = 0; k < kConditionCount; ++k) {
        const ConditionSetting& row = settings_.ssqFilter[KindAt(k)];
        positions[static_cast<size_t>(2 * k)] = PositionOfBound(GameId::Ssq, k, row.lower);
        positions[static_cast<size_t>(2 * k + 1)] = PositionOfBound(GameId::Ssq, k, row.upper);
    }
    return positions;
}

namespace {
// The rows as the controls show them, in `settings`.
void TakeRows(FilterSettings& settings, const std::array<int, kConditionCount>& flags,
              const std::array<int, 2 * kConditionCount>& positions) {
    // Writes only the enabled flag and the two bounds; the allowed values, groups and tolerance in
    // `settings` stay as the caller gave them.
    for (int k = 0; k < kConditionCount; ++k) {
        ConditionSetting& row = settings[KindAt(k)];
        row.enabled = flags[static_cast<size_t>(k)] != 0;
        row.lower = BoundAtPosition(GameId::Ssq, k, positions[static_cast<size_t>(2 * k)]);
        row.upper = BoundAtPosition(GameId::Ssq, k, positions[static_cast<size_t>(2 * k + 1)]);
    }
}
}  // namespace

// The other setters of these filter settings end here, so filter_ is rebuilt with every change of
// the settings behind it. Equal settings return early, which keeps controls that write back what
// they show from causing further signals.
void Workspace::SetFilterSettings(FilterSettings next) {
    if (next == settings_.ssqFilter) return;
    settings_.ssqFilter = std::move(next);
    filter_ = FilterOfSettings(settings_.ssqFilter);
    emit conditionFilterChanged();
}

void Workspace::SetConditionChoices(const std::array<int, kConditionCount>& flags,
                                    const std::array<int, 2 * kConditionCount>& bounds,
                                    const std::array<std::string, kConditionCount>& sets,
                                    const std::array<std::string, kMaxNumberGroups>& groups) {
    SetConditionSettings(flags, bounds, sets, groups, settings_.ssqFilter.tolerance);
}

void Workspace::SetConditionSettings(const std::array<int, kConditionCount>& flags,
                                     const std::array<int, 2 * kConditionCount>& bounds,
                                     const std::array<std::string, kConditionCount>& sets,
                                     const std::array<std::string, kMaxNumberGroups>& groups, int tolerance) {
    // Starts from the present settings and applies all changes to the copy, so listeners get one
    // signal for the lot and never see a half-changed filter.
    FilterSettings next = settings_.ssqFilter;
    TakeRows(next, flags, bounds);
    for (int k = 0; k < kConditionCount; ++k) next[KindAt(k)].allowed = sets[static_cast<size_t>(k)];
    next.groups = groups;
    next.tolerance = tolerance;
    SetFilterSettings(std::move(next));
}

// For callers that have only the rows to set: allowed values, groups and tolerance stay as stored.
void Workspace::SetConditionFilter(const std::array<int, kConditionCount>& flags,
                                   const std::array<int, 2 * kConditionCount>& bounds) {
    FilterSettings next = settings_.ssqFilter;
    TakeRows(next, flags, bounds);
    SetFilterSettings(std::move(next));
}

// A value outside 0..kMaxTolerance read from a file stays stored as it was
// until the user chooses; the filters use it clamped.
int Workspace::Tolerance() const { return filter_.tolerance; }

void Workspace::SetTolerance(int tolerance) {
    FilterSettings next = settings_.ssqFilter;
    // The comparison in SetFilterSettings is with the stored value, not the clamped one in use:
    // with -1 stored, choosing 0 still counts as a change and replaces it.
    next.tolerance = std::clamp(tolerance, 0, kMaxTolerance);
    SetFilterSettings(std::move(next));
}

// Stored for the game in play only; the other game keeps its own address.
void Workspace::SetHistoryAddress(const QString& address) {
    GameOwnSettings own = settings_.Own(game_->id);
    own.historyAddress = address.toStdString();
    settings_.SetOwn(game_->id, own);
}

void Workspace::SetUpdateFound(const QString& newVersion, const QString& notes) {
    newVersion_ = newVersion;
    updateNotes_ = notes;
}

}  // namespace mirelk
