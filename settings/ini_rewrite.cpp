#include "settings/ini_rewrite.h"

#include <cerrno>

namespace mirelk {

std::optional<IniDocument> ReadIniForRewrite(const std::filesystem::path& path, FileError* error) {
    FileError failure;
    if (const auto text = ReadBoundedFile(path, kMaxIniFileBytes, &failure)) return IniDocument(*text);
    // A first start, or a link whose file is yet to be made: nothing to keep.
    if (failure.code == ENOENT) return IniDocument();
    if (failure.code != kNotRegularFileError && failure.code != EISDIR) {
        std::filesystem::path backup = path;
        backup += kSettingsBackupSuffix;
        if (CopyFileAtomically(path, backup, &failure)) return IniDocument();
    }
    if (error) *error = std::move(failure);
    return std::nullopt;
}

}  // namespace mirelk
