#include "ui/state/workspace.h"

#include <QUndoGroup>
#include <QUndoStack>
#include "core/text.h"

#include <algorithm>
#include <system_error>

#include "core/unsaved_history.h"

#include "ui/state/history_files.h"
#include "ui/texts.h"

namespace mirelk {

// An undo step of the draw history; the steps reach the store through the
// workspace's Do… functions, which announce every change as the edits did.
class HistoryStep : public QUndoCommand {
protected:
    HistoryStep(Workspace& workspace, const QString& text) : QUndoCommand(text), workspace_(workspace) {}
    void Append(const std::string& issue, const std::string& numbers) { workspace_.DoAppendDraw(issue, numbers); }
    void Remove(int row) { workspace_.DoRemoveDraw(row); }
    void Insert(int row, const std::string& issue, const std::string& numbers) {
        workspace_.DoInsertDraw(row, issue, numbers);
    }
    void Swap(DrawHistory& other) { workspace_.DoSwapHistory(other); }
    int Count() const { return workspace_.History().Count(); }

private:
    Workspace& workspace_;
};

namespace {

QString IssueStepText(const char* text, const std::string& issue) {
    return texts::Q(text).arg(QString::fromStdString(issue));
}

// 添加: the draw is the last one while this step is done.
class AppendDrawStep final : public HistoryStep {
public:
    AppendDrawStep(Workspace& workspace, std::string issue, std::string numbers)
        : HistoryStep(workspace, IssueStepText(texts::kStepAddDraw, issue)),
          issue_(std::move(issue)),
          numbers_(std::move(numbers)) {}
    void redo() override { Append(issue_, numbers_); }
    void undo() override { Remove(Count() - 1); }

private:
    std::string issue_;
    std::string numbers_;
};

// 删除: keeps the one draw, to put it back at its row.
class RemoveDrawStep final : public HistoryStep {
public:
    RemoveDrawStep(Workspace& workspace, int row, std::string issue, std::string numbers)
        : HistoryStep(workspace, IssueStepText(texts::kStepDeleteDraw, issue)),
          row_(row),
          issue_(std::move(issue)),
          numbers_(std::move(numbers)) {}
    void redo() override { Remove(row_); }
    void undo() override { Insert(row_, issue_, numbers_); }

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
    void redo() override { Swap(other_); }
    void undo() override { Swap(other_); }

private:
    DrawHistory other_;
};

}  // namespace

Workspace::Workspace(QObject* parent)
    : QObject(parent),
      files_(new HistoryFiles(*this, this)),
      undo_(new QUndoGroup(this)),
      historyUndo_(new QUndoStack(undo_)),
      selectionUndo_(new QUndoStack(undo_)) {
    settings_.fenXiTimes = kInitialAnalysisWindow;
    historyUndo_->setObjectName(QStringLiteral("historyUndoStack"));
    selectionUndo_->setObjectName(QStringLiteral("selectionUndoStack"));
    undo_->addStack(historyUndo_);
    undo_->addStack(selectionUndo_);
}

StatusLine& Workspace::SilentStatusLine() {
    struct Silent final : StatusLine {
        void Show(const QString&) override {}
        void ShowWrittenFile(const QString&, const QString&) override {}
    };
    static Silent silent;
    return silent;
}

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

Workspace::ReadResult Workspace::ReadHistory(const std::filesystem::path& directory) {
    ReadResult read;
    read.report = read.history.Load(directory);
    return read;
}

HistoryFileReport Workspace::AdoptHistory(ReadResult read) {
    DrawHistory& loaded = read.history;
    HistoryFileReport& report = read.report;
    if (!report.ok) {
        // What the store holds is no longer known to be the file.
        historyWhole_ = false;
        return report;
    }
    if (history_.Count() == 0 && historyUndo_->count() == 0) {
        // The first load: there is nothing to go back to.
        ChangeHistory({HistoryChange::Replaced, -1}, [&] { history_ = std::move(loaded); });
        RecomputeStats();
    } else {
        historyUndo_->push(new ReplaceHistoryStep(*this, std::move(loaded), texts::Q(texts::kStepLoadHistory)));
    }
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

HistoryFileReport Workspace::WriteHistory(const std::filesystem::path& directory) const {
    return history_.Save(directory);
}

void Workspace::AdoptSave(const HistoryFileReport& report) {
    if (!report.ok) return;
    if (!unsavedFile_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(unsavedFile_, ignored);
        unsavedFile_.clear();
    }
    incompleteLoadLine_ = 0;
    historyWhole_ = true;
    historyUndo_->setClean();
}

bool Workspace::HistoryModified() const { return !historyUndo_->isClean(); }

HistoryFileReport Workspace::KeepUnsavedHistory(const std::filesystem::path& directory,
                                                std::filesystem::path* movedTo) {
    const std::filesystem::path file = directory / kUnsavedHistoryFileName;
    HistoryFileReport report = WriteUnsavedHistory(history_, directory, unsavedFile_ == file, movedTo);
    if (report.ok) unsavedFile_ = file;
    return report;
}

HistoryFileReport Workspace::RestoreUnsavedHistory(const std::filesystem::path& directory) {
    const std::filesystem::path file = directory / kUnsavedHistoryFileName;
    DrawHistory kept;
    HistoryFileReport report = kept.LoadFile(file);
    if (!report.Whole()) return report;
    // An edit not yet saved, and one step the player can take back.
    ReplaceHistory(std::move(kept), texts::Q(texts::kStepRestoreUnsaved));
    unsavedFile_ = file;
    return report;
}

void Workspace::AppendDraw(const std::string& issue, const std::string& numbers) {
    historyUndo_->push(new AppendDrawStep(*this, issue, numbers));
}

void Workspace::RemoveDraw(int row) {
    if (row < 0 || row >= history_.Count()) return;
    historyUndo_->push(new RemoveDrawStep(*this, row, history_.IssueText(row), history_.NumbersText(row)));
}

void Workspace::ReplaceHistory(DrawHistory edited, const QString& stepName) {
    historyUndo_->push(new ReplaceHistoryStep(*this, std::move(edited),
                                              stepName.isEmpty() ? texts::Q(texts::kStepImportHistory) : stepName));
}

void Workspace::DoAppendDraw(const std::string& issue, const std::string& numbers) {
    const int row = history_.Count();
    ChangeHistory({HistoryChange::Appended, row}, [&] { history_.Append(issue, numbers); });
}

void Workspace::DoRemoveDraw(int row) {
    if (row < 0 || row >= history_.Count()) return;
    ChangeHistory({HistoryChange::Removed, row}, [&] { history_.Remove(row); });
}

void Workspace::DoInsertDraw(int row, const std::string& issue, const std::string& numbers) {
    if (row < 0 || row > history_.Count()) return;
    ChangeHistory({HistoryChange::Inserted, row}, [&] { history_.Insert(row, issue, numbers); });
}

void Workspace::DoSwapHistory(DrawHistory& other) {
    ChangeHistory({HistoryChange::Replaced, -1}, [&] { std::swap(history_, other); });
    RecomputeStats();
}

void Workspace::SetAnalysisWindow(int window) {
    settings_.fenXiTimes = window;
    RecomputeStats();
}

void Workspace::RecomputeStats() {
    mirelk::RecomputeBallStats(ballStats_, history_, AnalysisWindow());
    emit statsChanged();
}

void Workspace::LoadSettings(const std::filesystem::path& directory, FileError* error) {
    settings_ = LoadAppSettings(directory, error);
    settings_.fenXiTimes = AnalysisWindowFromSetting(settings_.fenXiTimes);
    RecomputeStats();
    emit settingsChanged();
    emit conditionFilterChanged();
    emit coverageRateChanged(settings_.perCover);
}

void Workspace::SetCoverageRate(int perCover) {
    if (perCover == settings_.perCover) return;
    settings_.perCover = perCover;
    emit coverageRateChanged(perCover);
}

void Workspace::SetDefaultSeparators(int numSplit, int redBlueSplit) {
    settings_.numSplit = numSplit;
    settings_.redBlueSplit = redBlueSplit;
}

ConditionFilter Workspace::CurrentConditionFilter() const {
    // The previous-draw conditions compare with the newest draw that keeps the line rule.
    PreviousReds previous = kNoPreviousDraw;
    for (int d = history_.Count() - 1; d >= 0 && previous == kNoPreviousDraw; --d)
        if (const auto draw = history_.DrawAt(d)) previous = PreviousRedsOf(draw->reds);
    return FilterOfSettings(settings_, previous);
}

void Workspace::SetAllowedValues(ConditionKind kind, const std::string& text) {
    std::string& held = settings_.allowed[static_cast<size_t>(Index(kind))];
    if (held == text) return;
    held = text;
    emit conditionFilterChanged();
}

void Workspace::SetConditionChoices(const std::array<int, kConditionCount>& flags,
                                    const std::array<int, 2 * kConditionCount>& bounds,
                                    const std::array<std::string, kConditionCount>& sets,
                                    const std::array<std::string, kMaxNumberGroups>& groups) {
    if (flags == settings_.check && bounds == settings_.sel && sets == settings_.allowed && groups == settings_.groups)
        return;
    settings_.check = flags;
    settings_.sel = bounds;
    settings_.allowed = sets;
    settings_.groups = groups;
    emit conditionFilterChanged();
}

void Workspace::SetNumberGroups(const std::array<std::string, kMaxNumberGroups>& groups) {
    if (groups == settings_.groups) return;
    settings_.groups = groups;
    emit conditionFilterChanged();
}

void Workspace::SetConditionFilter(const std::array<int, kConditionCount>& flags,
                                   const std::array<int, 2 * kConditionCount>& bounds) {
    if (flags == settings_.check && bounds == settings_.sel) return;
    settings_.check = flags;
    settings_.sel = bounds;
    emit conditionFilterChanged();
}

void Workspace::SelectDefaultBounds() {
    std::array<int, 2 * kConditionCount> bounds{};
    for (int k = 0; k < kConditionCount; ++k) {
        bounds[static_cast<size_t>(2 * k)] = Info(KindAt(k)).defaultLowerPos;
        bounds[static_cast<size_t>(2 * k + 1)] = Info(KindAt(k)).defaultUpperPos;
    }
    SetConditionFilter(settings_.check, bounds);
}

// A value outside 0..kMaxTolerance read from a file stays stored as it was
// until the user chooses; the filters use it clamped.
int Workspace::Tolerance() const { return std::clamp(settings_.rongCuo, 0, kMaxTolerance); }

void Workspace::SetTolerance(int tolerance) {
    tolerance = std::clamp(tolerance, 0, kMaxTolerance);
    if (tolerance == settings_.rongCuo) return;
    settings_.rongCuo = tolerance;
    emit conditionFilterChanged();
}

void Workspace::SetHistoryAddress(const QString& address) { settings_.downLoadHisAddress = address.toStdString(); }

void Workspace::SetUpdateFound(const QString& newVersion, const QString& notes) {
    newVersion_ = newVersion;
    updateNotes_ = notes;
}

}  // namespace mirelk
