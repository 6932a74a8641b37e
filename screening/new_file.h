#pragma once
// Files the screening creates (exports, schemes): always new files with a
// time-stamped name, never replacing an earlier one, streamed so that a big
// export needs no copy of itself in memory.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace mirelk {

// A local date and time to the second.
struct LocalTimeStamp {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
LocalTimeStamp LocalTimeNow();

// "%04d%02d%02d%02d%02d%02d" (exports) and "%04d%02d%02d-%02d%02d%02d" (schemes).
std::string ExportFileStem(const LocalTimeStamp& time);
std::string SchemeFileStem(const LocalTimeStamp& time);

// A file created exclusively in `directory` as stem + extension, or stem-2,
// stem-3 ... when that name is taken. When writing fails or the writer is
// destroyed before Finish, the partial file is removed.
class NewFileWriter {
public:
    NewFileWriter() = default;
    ~NewFileWriter();
    NewFileWriter(const NewFileWriter&) = delete;
    NewFileWriter& operator=(const NewFileWriter&) = delete;

    // Returns false when no file could be created; path() is then the name tried.
    bool Create(const std::filesystem::path& directory, const std::string& stem, const std::string& extension);
    bool Write(std::string_view bytes);
    // Closes the file; false (and the file removed) when any write or the close failed.
    bool Finish();

    const std::filesystem::path& path() const { return path_; }
    const std::string& error() const { return error_; }

private:
    void Abandon();

    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    std::string error_;
    bool failed_ = false;
};

}  // namespace mirelk
