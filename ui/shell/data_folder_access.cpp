/*
 * Decides at start-up whether the window may open on the data folder, and how. ClaimDataFolder
 * turns the lock's outcome into one of four results: open with a lock, open read-only, open with a
 * notice but no lock, or not open. ApplyDataFolderAccess then passes the read-only reason and the
 * notice to the window.
 */
#include "ui/shell/data_folder_access.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>

#include <cerrno>

#include "core/fileio.h"
#include "ui/shell/data_folder_lock.h"
#include "ui/shell/page_stack.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
bool AskToOpenAnyway(const QString& question, QWidget* parent) {
    QMessageBox box(QMessageBox::Warning, texts::Q(texts::kWindowTitle), question,
                    QMessageBox::Open | QMessageBox::Close, parent);
    box.setObjectName(QStringLiteral("dataFolderLockQuestion"));
    box.button(QMessageBox::Open)->setText(texts::Q(texts::kOpenAnyway));
    box.button(QMessageBox::Close)->setText(texts::Q(texts::kQuit));
    // Quitting changes nothing, so it is what Enter does.
    box.setDefaultButton(QMessageBox::Close);
    // Any answer but Open counts as quitting.
    return box.exec() == QMessageBox::Open;
}

// Leaves the lock null; the non-empty reason is what marks the folder as read-only.
DataFolderAccess OpenReadOnly(int errorCode) {
    DataFolderAccess access;
    access.open = true;
    access.readOnlyReason = texts::Q(FileErrorReason(errorCode));
    return access;
}
}  // namespace

bool MeansReadOnlyFolder(int errorCode) {
    switch (errorCode) {
        case EACCES:
        case EPERM:
        case EROFS:
        case ENOSPC:
        case EDQUOT: return true;
        default: return false;
    }
}

DataFolderAccess ClaimDataFolder(const QString& directory, QWidget* parent) {
    DataFolderAccess access;
    DataFolderLock claim = LockDataFolder(directory);
    if (claim.outcome == DataFolderLock::Outcome::Unverified) {
        // Returns with open false and refusal empty, which tells a player's choice to quit from a
        // refusal.
        if (!AskToOpenAnyway(claim.message, parent)) return access;
        claim = TakeOverDataFolderLock(directory);
        // The folder may prove unwritable only now, when the old lock is replaced.
        if (claim.outcome == DataFolderLock::Outcome::Failed && MeansReadOnlyFolder(claim.errorCode))
            return OpenReadOnly(claim.errorCode);
        if (claim.outcome != DataFolderLock::Outcome::Locked) {
            // The player chose to open; a lock that cannot be replaced does not stop him.
            access.open = true;
            access.notice = texts::Q(texts::kLockNotTakenOver).arg(claim.reason);
            return access;
        }
    }
    if (claim.outcome == DataFolderLock::Outcome::Failed && MeansReadOnlyFolder(claim.errorCode))
        return OpenReadOnly(claim.errorCode);
    if (claim.outcome != DataFolderLock::Outcome::Locked) {
        access.refusal = claim.message;
        return access;
    }
    access.open = true;
    // The lock moves to the caller. Destroying a QLockFile releases it, so the result must live as
    // long as the window.
    access.lock = std::move(claim.lock);
    return access;
}

void ApplyDataFolderAccess(const DataFolderAccess& access, const QString& directory, PageStack& view) {
    // An empty reason means the folder can be written.
    view.Shared().SetReadOnly(access.readOnlyReason);
    if (!access.readOnlyReason.isEmpty())
        view.SetStartNotice(
            texts::Q(texts::kDataFolderReadOnly).arg(QDir::toNativeSeparators(directory), access.readOnlyReason));
    else
        view.SetStartNotice(access.notice);
}

}  // namespace mirelk
