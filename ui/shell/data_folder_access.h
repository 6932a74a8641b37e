#pragma once
// What start-up may do with the data folder: claim it with its lock, ask the
// player about a lock file no live Mirelk is known to hold, or refuse with the
// reason.

#include <QLockFile>
#include <QString>
#include <memory>

class QWidget;

namespace mirelk {

struct DataFolderAccess {
    bool open = false;                // the window may start on the folder
    std::unique_ptr<QLockFile> lock;  // held for the window's life; null when opened without one
    QString refusal;                  // why it may not start; empty when the player chose to quit
    QString notice;                   // for the status line once start-up has reported
    QString readOnlyReason;           // why the folder opens read-only; empty when it can be written
};

// Whether a lock file that could not be made for this errno means a folder that
// cannot be written at all (no permission, a read-only file system, a full
// disk): it opens read-only then, with no lock, since nothing can be saved there.
bool MeansReadOnlyFolder(int errorCode);

// Locks `directory`; a folder that cannot be written opens read-only. A lock file held by no Mirelk known to run on
// this machine is described in a question (over `parent`) whose "仍然打开" replaces it; one that cannot be replaced
// then lets the window open without a lock, and `notice` says so.
DataFolderAccess ClaimDataFolder(const QString& directory, QWidget* parent);

class PageStack;
// Hands the outcome to the window before its start-up: the read-only state and
// what the status line says once the start-up has reported.
void ApplyDataFolderAccess(const DataFolderAccess& access, const QString& directory, PageStack& view);

}  // namespace mirelk
