/*
 * Names and writes new files through a stdio stream. Create opens the file, Write appends to it
 * and Finish closes it; a failed write is remembered until Finish, which then removes the file. A
 * non-null handle means an unfinished file, which the destructor or another Create discards.
 */
#include "screening/new_file.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

#include "core/fileio.h"

namespace mirelk {

namespace {
std::string Stamp(const char* format, const LocalTimeStamp& t) {
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, format, t.year, t.month, t.day, t.hour, t.minute, t.second);
    return std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0);
}
}  // namespace

LocalTimeStamp LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string ExportFileStem(const LocalTimeStamp& time) { return Stamp("%04d%02d%02d%02d%02d%02d", time); }
std::string SchemeFileStem(const LocalTimeStamp& time) { return Stamp("%04d%02d%02d-%02d%02d%02d", time); }

NewFileWriter::~NewFileWriter() { Abandon(); }

bool NewFileWriter::Create(const std::filesystem::path& directory, const std::string& stem,
                           const std::string& extension) {
    // Must run before path_ changes, because an unfinished file is removed by that path.
    Abandon();
    failed_ = false;
    error_.clear();
    // "x": the open fails rather than replace a file that appeared since the
    // name was chosen; then the next free name is tried.
    for (int attempt = 0; attempt < 100; ++attempt) {
        path_ = UniqueFilePath(directory, stem, extension);
        file_ = std::fopen(path_.c_str(), "wbx");
        if (file_) return true;
        // Only a taken name is worth another attempt; other errors end the loop with errno still
        // describing the failed open.
        if (errno != EEXIST) break;
    }
    error_ = FileErrorText(errno, path_);
    return false;
}

bool NewFileWriter::Write(std::string_view bytes) {
    // Refusing writes after a failure keeps the first error text.
    if (!file_ || failed_) return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
        failed_ = true;
        error_ = FileErrorText(errno, path_);
    }
    return !failed_;
}

bool NewFileWriter::Finish() {
    if (!file_) return false;
    const bool closed = std::fclose(file_) == 0;
    // Cleared even if closing failed, since the stream is unusable either way and the destructor
    // must not close it again or delete a finished file.
    file_ = nullptr;
    if (!closed && !failed_) {
        failed_ = true;
        error_ = FileErrorText(errno, path_);
    }
    if (failed_) {
        std::error_code ec;
        // The error_code form does not throw, and a failed removal leaves error_ with the original
        // cause.
        std::filesystem::remove(path_, ec);
        return false;
    }
    return true;
}

void NewFileWriter::Abandon() {
    if (!file_) return;
    std::fclose(file_);
    file_ = nullptr;
    std::error_code ec;
    std::filesystem::remove(path_, ec);
}

}  // namespace mirelk
