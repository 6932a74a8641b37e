#pragma once
// Qt paths handed to the engine libraries, which take std::filesystem paths.

#include <QString>
#include <filesystem>

namespace mirelk {

// The path in the file system's own encoding, so non-ASCII folder names survive.
std::filesystem::path ToFsPath(const QString& path);

}  // namespace mirelk
