#pragma once
// One window per data folder: two windows saving into the same folder would
// each overwrite what the other saved.

#include <QLockFile>
#include <QString>
#include <memory>

namespace mirelk {

inline constexpr const char* kDataFolderLockName = ".mirelk.lock";

// Takes the lock file in `directory` for as long as the returned object lives. A
// lock left behind by a run that crashed (its process is gone) is taken over.
// Null when another running Mirelk holds it, or the lock cannot be made; `error`
// then says which.
std::unique_ptr<QLockFile> LockDataFolder(const QString& directory, QString* error);

}  // namespace mirelk
