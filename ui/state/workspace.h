#pragma once
// The state the pages share, owned once: the draw history, the ball statistics
// and their window, the settings (with the coverage rate and the condition
// filter they hold), the history address and the update check's findings.
// Pages get the workspace when they are made, read from it and follow its
// signals; no page reaches another page to get at data.

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "core/condition_filter.h"
#include "core/game_filter.h"
#include "core/history.h"
#include "core/stats.h"
#include "settings/app_settings.h"
#include "ui/state/status_line.h"

class QUndoGroup;
class QUndoStack;

namespace mirelk {

class EditCommands;
class HistoryFiles;
class HistoryStep;
class ConditionFilterStep;
class ConditionChoicesStep;
class ReadConditionSettingsStep;
class ToleranceStep;
class DltFilterStep;

inline constexpr int kInitialAnalysisWindow = 30;
// The bound of the whole histories kept for undo: this many times the store's
// size, and never below the minimum.
inline constexpr std::size_t kWholeHistoryUndoFactor = 2;
inline constexpr std::size_t kWholeHistoryUndoMinBytes = std::size_t{64} << 20;

// How the history changed, for views that keep rows in step with it.
struct HistoryChange {
    // Inserted: a draw put back where it was deleted, by undo.
    enum Kind { Replaced, Appended, Removed, Inserted };
    Kind kind = Replaced;
    int row = -1;  // the appended, removed or inserted row
};

class Workspace : public QObject {
    Q_OBJECT
public:
    explicit Workspace(QObject* parent = nullptr);
    ~Workspace() override;

    // --- Status line --------------------------------------------------------------
    // The window's status line, handed in by the window; until then (and for a
    // page made without a window) a status line that shows nothing.
    StatusLine& Status() const { return status_ ? *status_ : SilentStatusLine(); }
    void SetStatusLine(StatusLine* status) { status_ = status; }

    // --- Game in play -------------------------------------------------------
    // The game every page serves (双色球 at first). Each game has its own draw
    // history with its file ("his.xml", "dlt.xml"), whether it was read whole,
    // and its own history undo stack: SetGame parks those of the game left and
    // brings back those of `game` as they were left, then announces the store
    // (historyChanged, Replaced), the statistics and gameChanged. The same game
    // again changes nothing.
    const GameDescription& Game() const { return *game_; }
    void SetGame(const GameDescription& game);
    // Whether the game in play had its history file read (or tried) since
    // start: the first switch to a game reads its file.
    bool HistoryRead() const { return historyRead_; }
    void SetHistoryRead() { historyRead_ = true; }
    // The history undo stack of a game, in play or parked.
    QUndoStack& HistoryUndoOf(GameId game) const;
    // The selection undo stack of a game, in play or parked: each game's
    // screening edits are steps of its own stack, parked with its history.
    QUndoStack& SelectionUndoOf(GameId game) const;
    // A game's store, in play or parked.
    const DrawHistory& HistoryOf(GameId game) const;

    // --- Undo -------------------------------------------------------------------
    // One undo stack per thing the player edits: the draw history (the history
    // page; its clean state is "his.xml" as last loaded or saved) and the
    // selection (the screening page: balls, modes, water numbers, the condition
    // filter and the tolerance). The group's active stack is the page's in view;
    // the window's 撤销 and 重做 act on it.
    QUndoGroup& Undo() const { return *undo_; }
    QUndoStack& HistoryUndo() const { return *historyUndo_; }
    QUndoStack& SelectionUndo() const { return *selectionUndo_; }
    // The one way an edit becomes a step (ui/state/edit_commands.h): the
    // condition filter's setters below are the steps' own.
    EditCommands& Commands() const { return *commands_; }

    // --- Data folder ----------------------------------------------------------
    // Why the data folder opened read-only (no permission, a read-only file
    // system, a full disk), empty when it can be written. Nothing is saved into a
    // read-only folder; every page works on what it read.
    const QString& ReadOnlyReason() const { return readOnlyReason_; }
    bool ReadOnly() const { return !readOnlyReason_.isEmpty(); }
    void SetReadOnly(const QString& reason) { readOnlyReason_ = reason; }

    // --- Draw history ---------------------------------------------------------
    // Loading, saving and downloading "his.xml" as the window's commands do,
    // questions and reports included.
    HistoryFiles& Files() const { return *files_; }
    const DrawHistory& History() const { return history_; }
    // Replaces the store with "his.xml" of `directory` when the file can be
    // opened; a file that cannot be opened leaves the store as it was. Either way
    // the store remembers whether it now holds the whole file.
    HistoryFileReport LoadHistory(const std::filesystem::path& directory);
    // The same in two steps, so that a big file is read off the window's thread:
    // ReadHistory touches no state of the workspace and may run on any thread;
    // AdoptHistory then takes what it read as LoadHistory does.
    struct ReadResult {
        DrawHistory history;
        HistoryFileReport report;
        // Whether it holds the store's very draws, when known (worked out
        // beside the read, off the window's thread); else AdoptHistory compares.
        std::optional<bool> sameAsStore;
    };
    // With `store` (the workspace's history, which nothing may change
    // meanwhile), also tells whether the file holds the same draws.
    static ReadResult ReadHistory(const std::filesystem::path& directory, const DrawHistory* store = nullptr);
    HistoryFileReport AdoptHistory(ReadResult read);
    // A load that changes the store is one undo step ("载入开奖数据") whose end is
    // the history stack's clean state; the first load, into an empty store with
    // nothing to undo, is none, and so is a load of the draws the store holds
    // (a reload of an unchanged file), which only marks the stack clean.
    //
    // The steps that keep a whole history (载入, 导入, a restore) are bounded:
    // from the newest down, the stack keeps its steps while the histories they
    // hold come to at most twice the store's size (at least 64 MiB); older
    // steps go. The newest such step always stays.
    //
    // Writes the store as "his.xml" of `directory`; on success the store holds
    // the whole file again and the history stack is clean.
    HistoryFileReport SaveHistory(const std::filesystem::path& directory);
    // The same in two steps, so that a big history is written off the window's
    // thread: WriteHistory only reads the store (nothing may change it
    // meanwhile); AdoptSave then takes its report as SaveHistory does.
    HistoryFileReport WriteHistory(const std::filesystem::path& directory) const;
    void AdoptSave(const HistoryFileReport& report);
    // Each one undo step on the history stack ("添加第 … 期", "删除第 … 期").
    void AppendDraw(const std::string& issue, const std::string& numbers);
    void RemoveDraw(int row);
    // Replaces the store with `edited` in one step (an import merged into it):
    // an edit like adding or deleting a draw, so it is not saved until "保存"
    // and counts as unsaved. `edited` must hold every draw
    // of the store (a merge only adds draws or changes numbers), so whether the
    // store holds the whole file stays as it was.
    // One undo step named `stepName` ("导入开奖数据" when empty); the step keeps
    // the history it replaced, once.
    void ReplaceHistory(DrawHistory edited, const QString& stepName = {});
    // The floor of that bound (kWholeHistoryUndoMinBytes unless set; a test
    // sets a small one to reach the bound with small histories).
    void SetWholeHistoryUndoFloor(std::size_t bytes) { wholeHistoryUndoFloor_ = bytes; }
    // Whether the store holds the whole "his.xml" as last read or written: false
    // after a load that stopped at a malformed line, or one that failed.
    bool HistoryWhole() const { return historyWhole_; }
    // The line that stopped the last load, 0 when it read the whole file.
    int IncompleteLoadLine() const { return incompleteLoadLine_; }
    // Counts every change of the store, so a view filled from it can tell whether
    // it is still in step.
    int HistoryGeneration() const { return historyGeneration_; }
    // Whether the store differs from "his.xml" as last loaded or saved: the
    // history stack is away from its clean state. Undoing back to it is no change.
    bool HistoryModified() const;
    // Keeps the store of `game` (in play or parked), edits and all, as its
    // unsaved file ("his.xml.unsaved", "dlt.xml.unsaved") of `directory` (for a
    // window closed by the system with edits not yet saved); its history file
    // stays as it is. An earlier, different unsaved file not written by this
    // session is moved to a free name first (`movedTo`). The game's next
    // successful save removes the file again: it is stale then.
    HistoryFileReport KeepUnsavedHistory(GameId game, const std::filesystem::path& directory,
                                         std::filesystem::path* movedTo = nullptr);
    // 双色球's.
    HistoryFileReport KeepUnsavedHistory(const std::filesystem::path& directory,
                                         std::filesystem::path* movedTo = nullptr) {
        return KeepUnsavedHistory(GameId::Ssq, directory, movedTo);
    }
    // Replaces the store of the game in play with the draws of its unsaved file
    // of `directory`, as edits not yet saved; the next successful save removes
    // that file.
    HistoryFileReport RestoreUnsavedHistory(const std::filesystem::path& directory);

    // --- Ball statistics --------------------------------------------------------
    // BallStats over the newest AnalysisWindow() draws, recomputed after every
    // change of the history and of the window.
    const BallStats& Stats() const { return ballStats_; }
    // Kept once, as the settings' analysis window: the window before the
    // settings are read, then the window they give (a value not in the list
    // reads as 0).
    int AnalysisWindow() const { return settings_.analysisWindow; }
    // Takes effect at once (statsChanged); written with the other settings only.
    void SetAnalysisWindow(int window);

    // --- Settings ---------------------------------------------------------------
    // The settings as they stand now: as last read, with every change made since.
    const AppSettings& Settings() const { return settings_; }
    // Reads "config" and "sysData" of `directory`: takes the window, recomputes
    // the statistics and announces the new settings and condition filter. A file
    // that could not be read gives the defaults, and its error in `error`. A
    // stored set or group that does not parse is not taken (the row keeps its
    // bounds, the group is none), so every row shows what filters; such entries
    // are kept for UnparsedSetsReport until the next read.
    // No undo step: start-up's read. The player's "读取设置" goes through
    // Commands().ReadSettings, which makes the step.
    void LoadSettings(const std::filesystem::path& directory, FileError* error = nullptr);
    // One sentence per stored set or group the last read did not take, with its
    // key, value and why; empty when every one was taken.
    QString UnparsedSetsReport() const;
    // (Saving: SaveAppSettings of a copy of Settings(), which a worker may write.)

    // 0..5: the coverage rate of the wheel reduction.
    int CoverageRate() const { return settings_.coverageRate; }
    void SetCoverageRate(int rate);
    // The default separators of the game in play's exported tickets (positions
    // in their lists); the other game's stay.
    void SetDefaultSeparators(int numberSeparator, int zoneSeparator);

    // The condition filter: per condition whether it is on, its two bounds and
    // its allowed-value set, the number groups and the tolerance, parsed once
    // whenever they change; with the newest draw as the previous draw.
    ConditionFilter CurrentConditionFilter() const;
    // The same as the settings keep it (sets and groups as text).
    const FilterSettings& ConditionFilterSettings() const { return settings_.ssqFilter; }
    // A condition's allowed-value set as text (core/condition_sets.h); empty:
    // bounds only. It parses: a set that does not is never taken.
    const std::string& AllowedValues(ConditionKind kind) const { return settings_.ssqFilter[kind].allowed; }
    std::array<std::string, kConditionCount> AllowedSets() const;
    // The number groups as text, without gaps; empty: no group.
    const std::array<std::string, kMaxNumberGroups>& NumberGroups() const { return settings_.ssqFilter.groups; }
    // What the condition rows show: each check box (1 on), and each bound's
    // position in its drop-down list (lower, upper per condition; a position
    // outside the list as a hand-edited file gave it).
    std::array<int, kConditionCount> ConditionFlags() const;
    std::array<int, 2 * kConditionCount> BoundPositions() const;
    // 容错: how many enabled conditions a ticket may fail and still pass,
    // 0..kMaxTolerance; every filter of the window applies it.
    int Tolerance() const;

    // The 大乐透 filter as the settings keep it ("GuoLvDlt"), and parsed, with
    // the newest 大乐透 draw (in play or parked) as the previous draw. Changed
    // only by its steps (DltFilterStep), announced by conditionFilterChanged.
    const FilterSettings& DltFilterSettings() const { return settings_.dltFilter; }
    DltConditionFilter CurrentDltFilter() const;

    // The history address of the game in play (双色球 DownLoadHisAddress, 大乐透
    // DownLoadDltAddress) and of either game, and the program's version as the
    // settings give it.
    QString HistoryAddress() const { return HistoryAddressOf(game_->id); }
    QString HistoryAddressOf(GameId game) const { return QString::fromStdString(settings_.Own(game).historyAddress); }
    void SetHistoryAddress(const QString& address);
    QString Version() const { return QString::fromStdString(settings_.version); }

    // The newest version the update check found, and its notes.
    const QString& NewVersion() const { return newVersion_; }
    const QString& UpdateNotes() const { return updateNotes_; }
    void SetUpdateFound(const QString& newVersion, const QString& notes);

signals:
    // Before and after every change of the store.
    void historyAboutToChange(const mirelk::HistoryChange& change);
    void historyChanged(const mirelk::HistoryChange& change);
    // Another game is in play (after its history and statistics were announced).
    void gameChanged();
    // BallStats were recomputed: whatever is worked out over the newest draws is
    // out of date.
    void statsChanged();
    // The settings were read again: every page shows them anew.
    void settingsChanged();
    // A condition check box, bound or the tolerance changed (also when the
    // settings were read).
    void conditionFilterChanged();
    // The coverage rate changed (also when the settings were read).
    void coverageRateChanged(int rate);

private:
    // The condition filter's setters, each announced once (conditionFilterChanged)
    // and nothing when the value is the same. Only the steps call them, so every
    // change of the filter is on the selection stack.
    friend class ConditionFilterStep;
    friend class ConditionChoicesStep;
    friend class ReadConditionSettingsStep;
    friend class ToleranceStep;
    friend class DltFilterStep;
    void SetDltFilterSettings(FilterSettings next);
    void SetConditionFilter(const std::array<int, kConditionCount>& flags,
                            const std::array<int, 2 * kConditionCount>& bounds);
    // Flags, bound positions, sets and groups at once (the "更多条件" dialog).
    void SetConditionChoices(const std::array<int, kConditionCount>& flags,
                             const std::array<int, 2 * kConditionCount>& bounds,
                             const std::array<std::string, kConditionCount>& sets,
                             const std::array<std::string, kMaxNumberGroups>& groups);
    // The same with 容错 ("读取设置" undone or redone).
    void SetConditionSettings(const std::array<int, kConditionCount>& flags,
                              const std::array<int, 2 * kConditionCount>& bounds,
                              const std::array<std::string, kConditionCount>& sets,
                              const std::array<std::string, kMaxNumberGroups>& groups, int tolerance);
    void SetTolerance(int tolerance);
    // Takes `next` as the filter's settings and parses it, announcing the change
    // once; nothing when it is the same.
    void SetFilterSettings(FilterSettings next);

    friend class HistoryStep;  // the undo steps change the store through the Do… functions
    void DoAppendDraw(const std::string& issue, const std::string& numbers);
    void DoRemoveDraw(int row);
    void DoInsertDraw(int row, const std::string& issue, const std::string& numbers);
    void DoSwapHistory(DrawHistory& other);
    // Pushes a step that keeps a whole history, then drops the oldest steps
    // past the budget (see AdoptHistory).
    void PushWholeHistoryStep(std::unique_ptr<HistoryStep> step);
    std::size_t WholeHistoryUndoBudget() const;

    static StatusLine& SilentStatusLine();
    void RecomputeStats();
    void ChangeHistory(const HistoryChange& change, const std::function<void()>& apply);

    // What a game keeps while another is in play (see SetGame).
    struct ParkedGame {
        DrawHistory history;
        bool whole = false;
        bool read = false;
        int incompleteLoadLine = 0;
        std::filesystem::path unsavedFile;
        QUndoStack* undo = nullptr;
        QUndoStack* selectionUndo = nullptr;
    };
    const GameDescription* game_ = &Ssq;
    ParkedGame parked_;  // the game not in play (大乐透 at first)
    bool historyRead_ = false;

    DrawHistory history_;
    bool historyWhole_ = false;
    int historyGeneration_ = 0;
    int incompleteLoadLine_ = 0;
    // The "his.xml.unsaved" this session wrote or restored, which a save makes stale.
    std::filesystem::path unsavedFile_;
    BallStats ballStats_{};
    AppSettings settings_ = AppSettings::Defaults();
    // settings_.ssqFilter parsed, without the previous draw.
    ConditionFilter filter_;
    std::vector<UnparsedStoredSet> unparsedSets_;
    QString newVersion_;
    QString updateNotes_;
    StatusLine* status_ = nullptr;
    HistoryFiles* files_ = nullptr;
    QUndoGroup* undo_ = nullptr;
    QUndoStack* historyUndo_ = nullptr;
    QUndoStack* selectionUndo_ = nullptr;
    std::unique_ptr<EditCommands> commands_;
    std::size_t wholeHistoryUndoFloor_ = kWholeHistoryUndoMinBytes;

    QString readOnlyReason_;
};

}  // namespace mirelk
