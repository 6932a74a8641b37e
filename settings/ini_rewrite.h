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
// The line that ends a backup of a file longer than the settings' read limit,
// which keeps only the file's first kMaxIniFileBytes bytes: %1 the file's size in bytes.
inline constexpr const char* kSettingsBackupCutNote =
    "; 原文件共 %1 字节，超过设置文件的上限 1 MiB，这里只保留了它的前 1 MiB。";

// The document at `path` to change and write back over it. A missing file gives
// an empty document. A FIFO, device, directory or link loop in its place gives
// nullopt with the reason: it must not become a regular file. A regular file that
// cannot be read (longer than kMaxIniFileBytes, no permission) is copied to
// "<path>.bak" and gives an empty document; nullopt, with the reason, when the
// copy fails. The copy is bounded as the reading is: of a longer file it keeps
// the first kMaxIniFileBytes bytes and then kSettingsBackupCutNote on a line of
// its own, so a huge (or sparse) file never fills the disk a second time.
std::optional<IniDocument> ReadIniForRewrite(const std::filesystem::path& path, FileError* error);

}  // namespace mirelk
