#pragma once
// An INI file in memory with Windows private-profile semantics: section and key
// names match without regard to case, the first match wins, white space around
// names and values is ignored, values are cut at 255 characters (UTF-8
// characters, not bytes). Writing keeps
// every other line as it was, adds a missing section at the end and a missing key
// at the end of its section.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelk {

inline constexpr size_t kIniValueMax = 255;
// The largest settings file a reader takes: "config" and "sysData" hold a few
// dozen keys, far below this.
inline constexpr size_t kMaxIniFileBytes = 1u << 20;

class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(std::string_view text) { Parse(text); }

    void Parse(std::string_view text);
    std::string Serialize() const;

    // The value (trimmed, at most 255 characters), or nullopt when the section
    // or key is missing.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    void Set(std::string_view section, std::string_view key, std::string_view value);
    // Whether the document has a line "[section]" (names matched as Get does).
    bool HasSection(std::string_view section) const;

    // As the private-profile readers give them: the value or the default (cut at
    // 255 characters); an int is the leading integer of that text (no digits: 0).
    std::string GetText(std::string_view section, std::string_view key, std::string_view defaultText) const;
    int GetInt(std::string_view section, std::string_view key, int defaultValue) const;

private:
    std::vector<std::string> lines_;
    std::string lineEnd_ = "\r\n";
};

}  // namespace mirelk
