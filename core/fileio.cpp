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
void SetError(std::string* error, int code) {
    if (error) *error = std::strerror(code);
}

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
}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error, std::size_t maxBytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        SetError(error, errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(::fileno(file), &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        std::fclose(file);
        SetError(error, EFBIG);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[1 << 16];
    size_t got;
    bool tooLarge = false;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        if (got > maxBytes - bytes.size()) {
            tooLarge = true;
            break;
        }
        bytes.append(buffer, got);
    }
    const bool failed = std::ferror(file) != 0;
    const int code = errno;
    std::fclose(file);
    if (tooLarge || failed) {
        SetError(error, tooLarge ? EFBIG : code);
        return std::nullopt;
    }
    return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    std::filesystem::path temp = path;
    temp += ".tmp-XXXXXX";
    std::string pattern = temp.string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        SetError(error, errno);
        return false;
    }
    // mkstemp creates 0600: keep the permissions of the file being replaced, or
    // give a new one the usual permissions of a user's document.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int code = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (ok && std::rename(pattern.c_str(), path.c_str()) != 0) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        ::unlink(pattern.c_str());
        SetError(error, code);
    }
    return ok;
}

std::filesystem::path UniqueFilePath(const std::filesystem::path& directory, const std::string& stem,
                                     const std::string& extension) {
    std::error_code ec;
    auto candidate = directory / (stem + extension);
    for (int suffix = 2; std::filesystem::exists(candidate, ec); ++suffix)
        candidate = directory / (stem + "-" + std::to_string(suffix) + extension);
    return candidate;
}

}  // namespace mirelk
