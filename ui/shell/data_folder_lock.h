#pragma once
// One window per data folder: two windows saving into the same folder would
// each overwrite what the other saved. Only a lock held by a Mirelk that runs on
// this machine keeps a second window out; any other lock file is looked at and
// described, so the player can decide.

#include <QLockFile>
#include <QString>
#include <memory>

namespace mirelk {

inline constexpr const char* kDataFolderLockName = ".mirelk.lock";

struct DataFolderLock {
    enum class Outcome {
        Locked,      // `lock` holds the folder
        InUse,       // a Mirelk that runs on this machine holds it; `message` says which
        Unverified,  // a lock file no live process here is known to hold; `message` asks
        Failed,      // no lock file could be made; `message` says why, `errorCode` is its errno
    };
    Outcome outcome = Outcome::Failed;
    std::unique_ptr<QLockFile> lock;
    QString message;
    QString reason;  // Failed: the lock's error and the errno's text, without the refusal around them
    int errorCode = 0;
};

// Takes the lock file in `directory` for as long as the returned lock lives. A
// lock whose process is gone is taken over. A lock file that is not a regular
// file, cannot be read, has no readable owner or names another host is never
// opened for reading beyond its bytes (a FIFO would block) and comes back as
// Unverified with a question naming the file, the process, the host and the
// lock's age.
DataFolderLock LockDataFolder(const QString& directory);

// After the player chose to open a folder despite an Unverified lock: removes
// that lock file (a directory only when empty) and takes the lock afresh.
DataFolderLock TakeOverDataFolderLock(const QString& directory);

// "<n> 秒" … "<n> 天": how long ago a lock file was written, as the question shows it.
QString LockAgeText(qint64 seconds);

}  // namespace mirelk
