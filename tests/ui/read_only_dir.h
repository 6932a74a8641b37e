#pragma once
// Makes a folder read-only for the length of a test, whoever runs it: a plain
// user loses the write permission; root, whom permissions do not stop, gets the
// immutable attribute. Undone on destruction so the folder can be removed.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QString>

namespace mirelk::test {

class ReadOnlyDir {
public:
    explicit ReadOnlyDir(const QString& path) : path_(QFile::encodeName(path)) {
        if (::geteuid() != 0) {
            changedMode_ = ::chmod(path_.constData(), 0555) == 0;
        } else if (const int fd = ::open(path_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
            int flags = 0;
            madeImmutable_ = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                             (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
            ::close(fd);
        }
    }
    ~ReadOnlyDir() {
        if (changedMode_) ::chmod(path_.constData(), 0700);
        if (madeImmutable_) {
            if (const int fd = ::open(path_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
                int flags = 0;
                if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                    flags &= ~FS_IMMUTABLE_FL;
                    ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
                }
                ::close(fd);
            }
        }
    }
    ReadOnlyDir(const ReadOnlyDir&) = delete;
    ReadOnlyDir& operator=(const ReadOnlyDir&) = delete;

    // Whether nothing can be made in the folder now (a file system without the
    // attribute leaves root able to write).
    bool Holds() const {
        const QByteArray probe = path_ + "/.probe";
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) return true;
        ::close(fd);
        ::unlink(probe.constData());
        return false;
    }

private:
    QByteArray path_;
    bool changedMode_ = false;
    bool madeImmutable_ = false;
};

}  // namespace mirelk::test
