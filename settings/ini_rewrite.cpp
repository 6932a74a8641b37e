#include "settings/ini_rewrite.h"

#include <cerrno>
#include <string>

namespace mirelk {

namespace {

// Keeps `path` as "<path>.bak": its first kMaxIniFileBytes bytes, and the note
// when it is longer. False, with the reason, when it could not be read or written.
bool KeepBoundedBackup(const std::filesystem::path& path, FileError* error) {
    std::string kept;
    std::size_t size = 0;
    FileBlockReader reader;
    reader.start = [&size](std::size_t bytes) {
        size = bytes;
        return true;
    };
    reader.take = [&kept](std::string_view block) {
        kept.append(block.substr(0, kMaxIniFileBytes - kept.size()));
        return kept.size() < kMaxIniFileBytes;
    };
    if (!ReadBoundedFileBlocks(path, kNoFileSizeLimit, reader, error)) return false;
    if (size > kept.size()) {
        std::string note = kSettingsBackupCutNote;
        note.replace(note.find("%1"), 2, std::to_string(size));
        kept += "\r\n" + note + "\r\n";
    }
    std::filesystem::path backup = path;
    backup += kSettingsBackupSuffix;
    return WriteFileAtomically(backup, kept, error);
}

}  // namespace

std::optional<IniDocument> ReadIniForRewrite(const std::filesystem::path& path, FileError* error) {
    FileError failure;
    if (const auto text = ReadBoundedFile(path, kMaxIniFileBytes, &failure)) return IniDocument(*text);
    // A first start, or a link whose file is yet to be made: nothing to keep.
    if (failure.code == ENOENT) return IniDocument();
    if (failure.code != kNotRegularFileError && failure.code != EISDIR) {
        failure = {};
        if (KeepBoundedBackup(path, &failure)) return IniDocument();
    }
    if (error) *error = std::move(failure);
    return std::nullopt;
}

}  // namespace mirelk
