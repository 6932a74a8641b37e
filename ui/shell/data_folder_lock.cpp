#include "ui/shell/data_folder_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <algorithm>
#include <cerrno>
#include <ctime>

#include "core/fileio.h"
#include "ui/common/fs_path.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
using Outcome = DataFolderLock::Outcome;

QString LockPath(const QString& directory) {
    return QDir(directory).filePath(QString::fromLatin1(kDataFolderLockName));
}

QString FileErrorQ(int code, const QString& path) { return texts::Q(FileErrorText(code, ToFsPath(path))); }

QString LockErrorName(QLockFile::LockError error) {
    switch (error) {
        case QLockFile::NoError: return {};
        case QLockFile::LockFailedError: return texts::Q(texts::kLockErrorExists);
        case QLockFile::PermissionError: return texts::Q(texts::kLockErrorPermission);
        case QLockFile::UnknownError: break;
    }
    return texts::Q(texts::kLockErrorUnknown);
}

// The errno that keeps the lock file from being made: the create QLockFile
// makes, then one byte written, since a full disk lets the file be made but not
// written. Whatever the probe made goes again.
int CreateError(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    int code = 0;
    if (::write(fd, "0", 1) != 1) code = errno != 0 ? errno : EIO;
    if (::fsync(fd) != 0 && code == 0) code = errno;
    ::close(fd);
    ::unlink(native.constData());
    return code;
}

bool ProcessRuns(qint64 pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH); }

bool IsThisHost(const QString& host) { return host.isEmpty() || host == QSysInfo::machineHostName(); }

// Why a lock file that is no regular file cannot be read as one.
QString NotRegularReason(const QString& path) {
    struct stat target {};
    const QByteArray native = QFile::encodeName(path);
    int code = kNotRegularFileError;
    if (::stat(native.constData(), &target) != 0)
        code = errno;  // a dangling link, a loop
    else if (S_ISDIR(target.st_mode))
        code = EISDIR;
    else if (S_ISREG(target.st_mode))
        return texts::Q(texts::kLockIsLink).arg(QDir::toNativeSeparators(path));
    return texts::Q(texts::kLockUnreadable).arg(FileErrorQ(code, path));
}

// Why a regular lock file gives no owner: it cannot be read, or says nothing usable.
QString UnusableContentReason(const QString& path) {
    FileError error;
    if (!ReadBoundedFile(ToFsPath(path), 4096, &error))
        return texts::Q(texts::kLockUnreadable).arg(texts::Q(error.text));
    return texts::Q(texts::kLockUnrecognised);
}

struct Owner {
    qint64 pid = 0;
    QString host;
    QString app;
    bool known = false;
};

DataFolderLock Ask(const QString& directory, const QString& path, const QString& reason, const Owner& owner) {
    struct stat info {};
    const QString unknown = texts::Q(texts::kLockUnknown);
    QString age = unknown;
    if (::lstat(QFile::encodeName(path).constData(), &info) == 0)
        age = LockAgeText(std::max<qint64>(0, static_cast<qint64>(std::time(nullptr)) - info.st_mtime));
    QString process = unknown;
    if (owner.known) process = texts::Q(texts::kLockProcess).arg(owner.pid).arg(owner.app);
    const QString host = owner.known && !owner.host.isEmpty() ? owner.host : unknown;
    DataFolderLock result;
    result.outcome = Outcome::Unverified;
    result.message = texts::Q(texts::kDataFolderLockQuestion)
                         .arg(QDir::toNativeSeparators(directory), QDir::toNativeSeparators(path),
                              LockErrorName(QLockFile::LockFailedError) + texts::Q(texts::kLockReasonJoin) + reason,
                              process, host, age);
    return result;
}

DataFolderLock Fail(const QString& directory, const QString& path, QLockFile::LockError error, int code) {
    DataFolderLock result;
    result.outcome = Outcome::Failed;
    result.errorCode = code;
    QString reason = LockErrorName(error);
    if (code != 0) reason += texts::Q(texts::kLockReasonJoin) + FileErrorQ(code, path);
    result.reason = reason;
    result.message = texts::Q(texts::kDataFolderLockFailed)
                         .arg(QDir::toNativeSeparators(directory), QDir::toNativeSeparators(path), reason);
    return result;
}

DataFolderLock TryLock(const QString& directory, bool retried) {
    const QString path = LockPath(directory);
    // QLockFile reads an existing lock file to judge it: a FIFO would block that
    // read for ever, so only a regular file is handed to it.
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return Ask(directory, path, NotRegularReason(path), {});

    auto lock = std::make_unique<QLockFile>(path);
    // A lock whose process is gone is stale at once, however young it is.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        DataFolderLock result;
        result.outcome = Outcome::Locked;
        result.lock = std::move(lock);
        return result;
    }
    const QLockFile::LockError error = lock->error();
    if (error != QLockFile::LockFailedError) return Fail(directory, path, error, CreateError(path));

    Owner owner;
    owner.known = lock->getLockInfo(&owner.pid, &owner.host, &owner.app);
    if (!owner.known) return Ask(directory, path, UnusableContentReason(path), {});
    if (!IsThisHost(owner.host)) return Ask(directory, path, texts::Q(texts::kLockOtherHost).arg(owner.host), owner);
    if (ProcessRuns(owner.pid)) {
        DataFolderLock result;
        result.outcome = Outcome::InUse;
        result.message = texts::Q(texts::kDataFolderInUse).arg(QDir::toNativeSeparators(directory)).arg(owner.pid);
        return result;
    }
    // Its process is gone, yet QLockFile could not remove it: say why.
    if (::unlink(QFile::encodeName(path).constData()) != 0) return Fail(directory, path, error, errno);
    if (retried) return Fail(directory, path, error, 0);
    return TryLock(directory, true);
}
}  // namespace

DataFolderLock LockDataFolder(const QString& directory) { return TryLock(directory, false); }

DataFolderLock TakeOverDataFolderLock(const QString& directory) {
    const QString path = LockPath(directory);
    const QByteArray native = QFile::encodeName(path);
    if (::unlink(native.constData()) != 0 && errno != ENOENT) {
        const int code = errno;
        // unlink refuses a directory: EISDIR on Linux, EPERM where POSIX allows.
        if (!(code == EISDIR || code == EPERM) || ::rmdir(native.constData()) != 0)
            return Fail(directory, path, QLockFile::LockFailedError, code == EISDIR || code == EPERM ? errno : code);
    }
    DataFolderLock result = TryLock(directory, false);
    if (result.outcome == Outcome::Unverified) return Fail(directory, path, QLockFile::LockFailedError, EEXIST);
    return result;
}

QString LockAgeText(qint64 seconds) {
    constexpr qint64 kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
    if (seconds < kMinute) return texts::Q(texts::kAgeSeconds).arg(seconds);
    if (seconds < kHour) return texts::Q(texts::kAgeMinutes).arg(seconds / kMinute);
    if (seconds < kDay) return texts::Q(texts::kAgeHours).arg(seconds / kHour);
    return texts::Q(texts::kAgeDays).arg(seconds / kDay);
}

}  // namespace mirelk
