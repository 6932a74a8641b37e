#include "settings/cini.h"

#include "core/fileio.h"
#include "settings/ini_document.h"

namespace mirelk {

CIni::CIni(const std::filesystem::path& baseDirectory, const std::filesystem::path& fileName, std::string section)
    : path_(fileName.is_absolute() ? fileName : baseDirectory / fileName), section_(std::move(section)) {}

std::string CIni::ReadText(const std::string& key, const std::string& defaultText) const {
    return IniDocument(ReadWholeFile(path_).value_or(std::string())).GetText(section_, key, defaultText);
}

int CIni::ReadInt(const std::string& key, int defaultValue) const {
    return IniDocument(ReadWholeFile(path_).value_or(std::string())).GetInt(section_, key, defaultValue);
}

bool CIni::WriteText(const std::string& key, const std::string& text) const {
    IniDocument document(ReadWholeFile(path_).value_or(std::string()));
    document.Set(section_, key, text);
    return WriteFileAtomically(path_, document.Serialize());
}

bool CIni::WriteInt(const std::string& key, int value) const { return WriteText(key, std::to_string(value)); }

}  // namespace mirelk
