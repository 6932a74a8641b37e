#include "ui/shell/data_folder_lock.h"

#include <QDir>

#include "ui/texts.h"

namespace mirelk {

std::unique_ptr<QLockFile> LockDataFolder(const QString& directory, QString* error) {
    auto lock = std::make_unique<QLockFile>(QDir(directory).filePath(QString::fromLatin1(kDataFolderLockName)));
    // A lock whose process is gone is stale at once, however young it is.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) return lock;
    if (error) {
        qint64 pid = 0;
        QString host, app;
        if (lock->error() == QLockFile::LockFailedError && lock->getLockInfo(&pid, &host, &app))
            *error = texts::Q(texts::kDataFolderInUse).arg(QDir::toNativeSeparators(directory)).arg(pid);
        else
            *error = texts::Q(texts::kDataFolderLockFailed).arg(QDir::toNativeSeparators(directory));
    }
    return nullptr;
}

}  // namespace mirelk
