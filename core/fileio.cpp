/*
 * Reads and replaces files through POSIX descriptors and reports failures as an error number plus
 * Chinese text. Reading goes through ReadBoundedFileBlocks, which checks type and size and then
 * hands out blocks; the whole-file readers only collect those blocks. Each write or copy supplies
 * a fill step to ReplaceAtomically, which creates the temporary file, runs the step, flushes,
 * closes and renames, in that order. The overloads that take a string pointer wrap the ones that
 * take a FileError. The temporary name's suffix and length are shared with SaveTemporaryTarget,
 * which recognises such names afterwards.
 */
#include "core/fileio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace mirelk {

namespace {
// ReplaceAtomically builds names from these two constants and SaveTemporaryTarget takes them
// apart, so a change here also decides which leftovers are recognised.
constexpr std::string_view kTemporarySuffix = ".tmp-";
constexpr std::size_t kTemporaryRandomChars = 6;  // the XXXXXX of mkstemp

// A null `error` means the caller does not want the details, so callers need not check it first.
void SetError(FileError* error, int code, const std::filesystem::path& path) {
    if (!error) return;
    error->code = code;
    error->text = FileErrorText(code, path);
}

// One write may accept only part of the bytes, so the loop drops what was taken and goes on with
// the rest. On failure errno is left for the caller to read; empty input succeeds without a call.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// 0 for a regular file, else the error number that refuses it.
int RefusalOf(const struct stat& info) {
    if (S_ISREG(info.st_mode)) return 0;
    return S_ISDIR(info.st_mode) ? EISDIR : kNotRegularFileError;
}

// Owns one descriptor and closes it on every return path. A negative value from a failed open is
// allowed and never closed; copying is barred because two owners would close the same number
// twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};
}  // namespace

std::string FileErrorReason(int code) {
    switch (code) {
        case kNotRegularFileError: return "不是普通文件";
        case EFBIG:
        case EOVERFLOW: return "文件过大";
        case EROFS: return "只读文件系统";
        case ENOSPC:
        case EDQUOT: return "磁盘空间不足";
        case EACCES:
        case EPERM: return "没有权限";
        case EIO: return "读写错误";
        case ENOENT: return "文件不存在";
        case EISDIR: return "是目录";
        case ENOTEMPTY: return "目录不为空";
        case ENOTDIR: return "路径中有一项不是目录";
        case ENAMETOOLONG: return "文件名过长";
        case ELOOP: return "符号链接层数过多";
        case EEXIST: return "文件已存在";
        case EMFILE:
        case ENFILE: return "打开的文件过多";
        case ENOMEM: return "内存不足";
        case EBUSY:
        case ETXTBSY: return "文件正被使用";
        case EXDEV: return "不能跨文件系统改名";
        default: return std::strerror(code);
    }
}

std::string FileErrorText(int code, const std::filesystem::path& path) {
    // A path the system refused as too long would fill the status line; it is cut
    // at a character boundary.
    constexpr std::size_t kMaxShownPathBytes = 1024;
    std::string shown = path.string();
    if (shown.size() > kMaxShownPathBytes) {
        // shown[cut] is the first byte to be dropped. If it is a UTF-8 continuation byte, the cut
        // moves back to the lead byte: a three-byte character at 1023 to 1025 gives cut = 1023 and
        // is left out whole.
        std::size_t cut = kMaxShownPathBytes;
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
        shown.resize(cut);
        shown += "…";
    }
    return FileErrorReason(code) + "：" + shown;
}

bool ReadBoundedFileBlocks(const std::filesystem::path& path, std::size_t maxBytes, const FileBlockReader& read,
                           FileError* error) {
    const auto fail = [&](int code) {
        SetError(error, code, path);
        return false;
    };
    // Looked at before opening, so that no device is ever opened ...
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return fail(errno);
    if (const int refusal = RefusalOf(info)) return fail(refusal);
    // ... and again after, in case the path was swapped in between. O_NONBLOCK:
    // opening a FIFO for reading would otherwise wait for a writer for ever.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0) return fail(errno);
    if (::fstat(fd.get(), &info) != 0) return fail(errno);
    if (const int refusal = RefusalOf(info)) return fail(refusal);
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    // Checked before `start` runs, so a callback that reserves memory by the size never sees more
    // than `maxBytes`.
    if (size > maxBytes) return fail(EFBIG);
    // `start` may be left empty, but `take` is called unchecked and must be set once reading
    // begins.
    if (read.start && !read.start(static_cast<std::size_t>(size))) return true;

    // A block size of 0 falls back to 64 KiB: reading into an empty buffer would return 0 and look
    // like the end of the file.
    std::string buffer(read.blockBytes > 0 ? read.blockBytes : std::size_t{1} << 16, '\0');
    std::size_t total = 0;
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        if (got == 0) break;
        const auto count = static_cast<std::size_t>(got);
        // `total` never exceeds `maxBytes`, so the subtraction cannot wrap, while total + count
        // could when there is no limit. With a limit of 100 and 90 bytes taken, a block of 11 is
        // refused before `take` sees it.
        if (count > maxBytes - total) return fail(EFBIG);  // grew while being read
        total += count;
        if (!read.take(std::string_view(buffer.data(), count))) break;
    }
    return true;
}

std::optional<std::string> ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes, FileError* error) {
    std::string bytes;
    FileBlockReader reader;
    reader.blockBytes = std::size_t{1} << 16;
    // The size is only a hint for the reservation; a file that grows within the bound is still
    // appended in full.
    reader.start = [&](std::size_t size) {
        bytes.reserve(size);
        return true;
    };
    reader.take = [&](std::string_view block) {
        bytes.append(block);
        return true;
    };
    // Blocks collected before a failure are discarded, so the caller gets the complete text or
    // nothing.
    if (!ReadBoundedFileBlocks(path, maxBytes, reader, error)) return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error, std::size_t maxBytes) {
    FileError failure;
    auto bytes = ReadBoundedFile(path, maxBytes, &failure);
    if (!bytes && error) *error = std::move(failure.text);
    return bytes;
}

std::filesystem::path ReplacementTarget(const std::filesystem::path& path) {
    // The kernel's own limit of links followed in one path (MAXSYMLINKS).
    constexpr int kMaxLinks = 40;
    std::filesystem::path current = path;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat info {};
        // A name that does not exist ends the walk as well, which is how a dangling link yields
        // the file it would create.
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        std::error_code ec;
        const std::filesystem::path target = std::filesystem::read_symlink(current, ec);
        if (ec) return path;
        // A relative link counts from the folder that holds the link, not from the working
        // directory: /a/link pointing to ../b/f becomes /a/../b/f.
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return path;
}

namespace {
// Writes a new file with `fill` to a temporary file beside the replacement target
// of `path`, flushes it to disk and renames it over that target; on any failure
// the old file stays as it was and the temporary file goes.
template <typename Fill>
bool ReplaceAtomically(const std::filesystem::path& path, Fill fill, FileError* error) {
    // Beside the file finally replaced, so that the rename stays on its file system.
    const std::filesystem::path target = ReplacementTarget(path);
    std::filesystem::path temp = target;
    temp += std::string(kTemporarySuffix) + std::string(kTemporaryRandomChars, 'X');
    // mkstemp overwrites the X characters in this buffer with the name it chose. From here on
    // `pattern`, not `temp`, names the real file.
    std::string pattern = temp.string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        SetError(error, errno, target);
        return false;
    }
    // mkstemp creates 0600: keep the permissions of the file being replaced, or
    // give a new one the usual permissions of a user's document.
    struct stat old {};
    // The mode is copied before any content is written, so the file already has its final
    // permissions when the rename makes it visible.
    if (::stat(target.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        // The umask can only be read by setting it, so it is set to 0 and put back at once. A mask
        // of 022 gives a new file 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    int code = 0;
    // The flush comes before the rename, so that the target's name is not given to data that has
    // yet to reach the disk.
    bool ok = fill(fd, code) && ::fsync(fd) == 0;
    // A fill step that leaves `code` at 0 relies on errno, which must be saved here before close
    // and unlink can overwrite it.
    if (!ok && code == 0) code = errno;
    // The descriptor is closed in either case, since close can still report a write error; an
    // earlier failure keeps its own code.
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (ok && std::rename(pattern.c_str(), target.c_str()) != 0) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        ::unlink(pattern.c_str());
        SetError(error, code, target);
    }
    return ok;
}
}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, FileError* error) {
    return ReplaceAtomically(
        path, [bytes](int fd, int&) { return WriteAll(fd, bytes); }, error);
}

bool WriteFileInPiecesAtomically(const std::filesystem::path& path,
                                 const std::function<bool(const PieceWriter&)>& produce, FileError* error) {
    // The return value of `produce` alone decides about the rename, so it must return false once a
    // piece has failed, as DrawHistory::SaveFile does.
    return ReplaceAtomically(
        path,
        [&produce](int fd, int& code) {
            const bool complete = produce([fd, &code](std::string_view piece) {
                if (WriteAll(fd, piece)) return true;
                // Saved at once, because `produce` may make other calls that change errno before
                // it returns.
                code = errno;
                return false;
            });
            if (!complete && code == 0) code = ECANCELED;
            return complete;
        },
        error);
}

bool CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to, FileError* error) {
    struct stat source {};
    if (::stat(from.c_str(), &source) != 0) {
        // `to` is left untouched here, even if it holds an older copy.
        if (errno == ENOENT) return true;  // nothing to keep
        SetError(error, errno, from);
        return false;
    }
    // A FIFO or a device would block or never end.
    if (const int refusal = RefusalOf(source)) {
        SetError(error, refusal, from);
        return false;
    }
    const Descriptor in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) {
        SetError(error, errno, from);
        return false;
    }
    // Permissions come from the old `to` or the umask, not from `from`. `in` stays open until this
    // call returns, so the step may borrow its descriptor.
    return ReplaceAtomically(
        to,
        [fd = in.get()](int out, int& code) {
            std::string buffer(1 << 16, '\0');
            for (;;) {
                const ssize_t got = ::read(fd, buffer.data(), buffer.size());
                if (got == 0) return true;
                if (got < 0) {
                    if (errno == EINTR) continue;
                    code = errno;
                    return false;
                }
                // A failed write leaves `code` at 0, so ReplaceAtomically takes the reason from
                // errno; a failed read has set it above.
                if (!WriteAll(out, std::string_view(buffer.data(), static_cast<std::size_t>(got)))) return false;
            }
        },
        error);
}

bool CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error) {
    FileError failure;
    // The type of `&failure` selects the FileError overload; passing a string pointer would call
    // this function again.
    const bool ok = CopyFileAtomically(from, to, &failure);
    if (!ok && error) *error = std::move(failure.text);
    return ok;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    FileError failure;
    const bool ok = WriteFileAtomically(path, bytes, &failure);
    if (!ok && error) *error = std::move(failure.text);
    return ok;
}

// The tail is 5 + 6 = 11 characters, so the 18 of "his.xml.tmp-a1B2c3" leave the 7 of "his.xml". A
// name that is nothing but the tail gives empty. The result points into `name` and lives no longer
// than its text.
std::string_view SaveTemporaryTarget(std::string_view name) {
    const std::size_t tail = kTemporarySuffix.size() + kTemporaryRandomChars;
    if (name.size() <= tail) return {};
    const std::string_view suffix = name.substr(name.size() - tail);
    if (suffix.substr(0, kTemporarySuffix.size()) != kTemporarySuffix) return {};
    for (char c : suffix.substr(kTemporarySuffix.size()))
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return {};
    return name.substr(0, name.size() - tail);
}

std::filesystem::path UniqueFilePath(const std::filesystem::path& directory, const std::string& stem,
                                     const std::string& extension) {
    std::error_code ec;
    auto candidate = directory / (stem + extension);
    // With "a.txt" and "a-2.txt" present the result is "a-3.txt". Nothing is created, so a second
    // call before the file is written gives the same path. Passing `ec` keeps a failed lookup from
    // throwing.
    for (int suffix = 2; std::filesystem::exists(candidate, ec); ++suffix)
        candidate = directory / (stem + "-" + std::to_string(suffix) + extension);
    return candidate;
}

}  // namespace mirelk
