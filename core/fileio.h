#pragma once
// Reading whole files and replacing files without ever leaving a half-written one.

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace mirelk {

inline constexpr std::size_t kNoFileSizeLimit = std::numeric_limits<std::size_t>::max();

// The file's bytes, or nullopt with `error` set to the system's description.
// A file longer than `maxBytes` (a regular file by its size, a device or pipe
// once that much has been read) is refused with the description of EFBIG, so
// /dev/zero or an endless pipe can never fill the memory.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error = nullptr,
                                         std::size_t maxBytes = kNoFileSizeLimit);

// Writes `bytes` to a temporary file in the same directory, flushes it to disk and
// renames it over `path`. On any failure the old file is left exactly as it was,
// the temporary file is removed, and `error` gets the system's description.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// A path in `directory` named `stem` + `extension` that does not exist yet: the
// plain name, else stem-2, stem-3 ... Used for time-stamped files so that two in
// the same second never replace each other.
std::filesystem::path UniqueFilePath(const std::filesystem::path& directory, const std::string& stem,
                                     const std::string& extension);

}  // namespace mirelk
