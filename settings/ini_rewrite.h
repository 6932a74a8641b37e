#pragma once
// Reading a settings file before it is written back: what was there is never
// lost. Something that is no regular file is never replaced, and a file that
// could not be read is kept as "<name>.bak" first.

#include <filesystem>
#include <optional>

#include "core/fileio.h"
#include "settings/ini_document.h"

namespace mirelk {

inline constexpr const char* kSettingsBackupSuffix = ".bak";

// The document at `path` to change and write back over it. A missing file gives
// an empty document. A FIFO, device, directory or link loop in its place gives
// nullopt with the reason: it must not become a regular file. A regular file that
// cannot be read (longer than kMaxIniFileBytes, no permission) is copied to
// "<path>.bak" and gives an empty document; nullopt, with the reason, when the
// copy fails.
std::optional<IniDocument> ReadIniForRewrite(const std::filesystem::path& path, FileError* error);

}  // namespace mirelk
