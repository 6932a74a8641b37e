#include "settings/cini.h"

#include "core/fileio.h"
#include "settings/ini_document.h"
#include "settings/ini_rewrite.h"

namespace mirelk {

CIni::CIni(const std::filesystem::path& baseDirectory, const std::filesystem::path& fileName, std::string section)
    : path_(fileName.is_absolute() ? fileName : baseDirectory / fileName), section_(std::move(section)) {}

namespace {
// A file that cannot be read (missing, no regular file, longer than
// kMaxIniFileBytes) reads as empty, as the platform's private-profile calls
// treat a missing one.
IniDocument ReadDocument(const std::filesystem::path& path) {
    return IniDocument(ReadBoundedFile(path, kMaxIniFileBytes).value_or(std::string()));
}
}  // namespace

std::string CIni::ReadText(const std::string& key, const std::string& defaultText) const {
    return ReadDocument(path_).GetText(section_, key, defaultText);
}

int CIni::ReadInt(const std::string& key, int defaultValue) const {
    return ReadDocument(path_).GetInt(section_, key, defaultValue);
}

bool CIni::WriteText(const std::string& key, const std::string& text, FileError* error) const {
    // What could not be read is kept (".bak") or, when no regular file, left alone.
    std::optional<IniDocument> document = ReadIniForRewrite(path_, error);
    if (!document) return false;
    document->Set(section_, key, text);
    return WriteFileAtomically(path_, document->Serialize(), error);
}

bool CIni::WriteInt(const std::string& key, int value, FileError* error) const {
    return WriteText(key, std::to_string(value), error);
}

}  // namespace mirelk
