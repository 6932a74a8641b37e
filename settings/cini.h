#pragma once
// CIni: the accessor for one INI file and one current section. Every call reads
// or rewrites the file itself, as the platform's private-profile calls do; a
// rewrite goes through a temporary file and a rename.

#include <filesystem>
#include <string>

#include "core/fileio.h"

namespace mirelk {

class CIni {
public:
    // A relative file name is resolved against `baseDirectory` (the data directory).
    CIni(const std::filesystem::path& baseDirectory, const std::filesystem::path& fileName, std::string section);

    void SetSection(std::string section) { section_ = std::move(section); }
    const std::string& Section() const { return section_; }
    const std::filesystem::path& Path() const { return path_; }

    std::string ReadText(const std::string& key, const std::string& defaultText) const;
    // The leading integer of the text (a text without digits gives 0).
    int ReadInt(const std::string& key, int defaultValue) const;
    // False when the file cannot be replaced, with the reason in `error` when
    // given: also when it is no regular file, which is never replaced. A file that
    // could not be read is kept as "<file>.bak" first.
    bool WriteText(const std::string& key, const std::string& text, FileError* error = nullptr) const;
    bool WriteInt(const std::string& key, int value, FileError* error = nullptr) const;

private:
    std::filesystem::path path_;
    std::string section_;
};

}  // namespace mirelk
