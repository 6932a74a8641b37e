#include "ui/state/workspace.h"

#include "core/text.h"

#include <algorithm>
#include <system_error>

#include "core/unsaved_history.h"

#include "ui/state/history_files.h"

namespace mirelk {

Workspace::Workspace(QObject* parent) : QObject(parent), files_(new HistoryFiles(*this, this)) {
    settings_.fenXiTimes = kInitialAnalysisWindow;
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
    ChangeHistory({HistoryChange::Replaced, -1}, [&] { history_ = std::move(loaded); });
    incompleteLoadLine_ = report.malformedLine;
    historyWhole_ = report.malformedLine == 0;
    historyModified_ = false;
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
    historyModified_ = false;
}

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
    ChangeHistory({HistoryChange::Replaced, -1}, [&] { history_ = std::move(kept); });
    historyModified_ = true;
    unsavedFile_ = file;
    RecomputeStats();
    return report;
}

void Workspace::AppendDraw(const std::string& issue, const std::string& numbers) {
    const int row = history_.Count();
    ChangeHistory({HistoryChange::Appended, row}, [&] { history_.Append(issue, numbers); });
    historyModified_ = true;
}

void Workspace::RemoveDraw(int row) {
    if (row < 0 || row >= history_.Count()) return;
    ChangeHistory({HistoryChange::Removed, row}, [&] { history_.Remove(row); });
    historyModified_ = true;
}

void Workspace::ReplaceHistory(DrawHistory edited) {
    ChangeHistory({HistoryChange::Replaced, -1}, [&] { history_ = std::move(edited); });
    historyModified_ = true;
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

bool Workspace::SaveSettings(const std::filesystem::path& directory, FileError* error) {
    return SaveAppSettings(directory, settings_, error);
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
        if (const auto draw = ParseTicketLine(history_.NumbersText(d))) previous = PreviousRedsOf(draw->reds);
    return FilterOfSettings(settings_, previous);
}

void Workspace::SetAllowedValues(ConditionKind kind, const std::string& text) {
    std::string& held = settings_.allowed[static_cast<size_t>(Index(kind))];
    if (held == text) return;
    held = text;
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
