#pragma once
// Long work off the window's thread. The engine's bulk runs take a JobControl
// (plain C++: a cancel flag and a progress count); the window runs them on a
// worker thread behind a modal progress dialog with a Cancel button, so the
// window keeps painting and answering while no other command can change the
// job's input.

#include <QString>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "core/text_lines.h"

class QAction;
class QWidget;

namespace mirelk {

// Shared between the window's thread and the worker: the worker reads `cancel`
// between steps and counts `done` up to `total` (0 total: size unknown).
struct JobControl {
    std::atomic<bool> cancel{false};
    std::atomic<std::int64_t> done{0};
    std::atomic<std::int64_t> total{0};
    bool Cancelled() const { return cancel.load(std::memory_order_relaxed); }

    // The engine's view of this job for a bulk run over `bytes` of text: its
    // progress (bytes done) becomes the dialog's, its cancel flag is ours.
    RunControl ForText(std::int64_t bytes) {
        total = bytes;
        return RunControl{&cancel, &done, 0};
    }
};

// Runs `work` on a worker thread while a progress dialog (object name
// "jobProgress", title "Mirelk", `label`, a Cancel button) follows
// control.done / control.total. Cancel, Escape or closing the dialog sets
// control.cancel; `work` should then stop soon and leave its inputs untouched.
// Returns when `work` has returned, with whether the job ran to its end (false
// when it was cancelled).
//
// The dialog appears only when the job outlasts a short delay, so quick jobs do
// not flash it. From the start the window's keys and clicks are held back, so
// nothing can change the job's input; only the commands kept usable
// (KeepUsableDuringJobs) still work. Closing a window while a job
// runs cancels the job and closes the window once the job has stopped (its own
// questions, such as unsaved edits, are asked then); the application quitting
// cancels the job and waits for it.
bool RunInBackground(QWidget* parent, const QString& label, const std::function<void(JobControl&)>& work);

// How the progress dialog of a job shows.
struct JobDialog {
    const char* objectName = "jobProgress";
    // The dialog appears after this delay (ms), so quick jobs do not flash it.
    int showAfterMs = 300;
};
bool RunInBackground(QWidget* parent, const QString& label, const JobDialog& look,
                     const std::function<void(JobControl&)>& work);

// An export by RunInBackground: `work` writes a file and returns its path
// (empty when it wrote none). A cancelled export has finished its file by the
// time the worker stops; it is removed, so a cancel leaves no file behind.
// Returns whether the export ran to its end.
bool ExportInBackground(QWidget* parent, const std::function<std::filesystem::path()>& work);

// Whether a job of RunInBackground is running now (on any window).
bool JobRunning();

// Keeps `action` usable while a job runs: its shortcut and its tool bar button
// still work. Only for commands that change no job's input, such as switching
// pages. Every other command waits until the job is over.
void KeepUsableDuringJobs(QAction* action);

// Called on the window's thread as each job of RunInBackground ends, with
// whether it ran to its end, before RunInBackground returns. Empty: none.
void SetJobEndedListener(std::function<void(bool ranToEnd)> listener);

// For tests of a command's cancel path: `hook` runs on the worker before each
// job's work (for example, to hold it until Cancel is pressed). Empty: none.
void SetJobStartHook(std::function<void(JobControl&)> hook);

}  // namespace mirelk
