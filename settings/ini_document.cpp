/*
 * Keeps an INI text as a list of bare lines and scans them anew on each lookup, so there is no
 * index to hold in step with edits. Parse strips the line ends and remembers one style, which
 * Serialize puts after every line. Get and Set find sections and keys through the same helpers, so
 * a write replaces the very line a read would return. Changes stay in memory until the caller
 * stores the serialized text.
 */
#include "settings/ini_document.h"

#include <algorithm>

#include "core/text.h"

namespace mirelk {

namespace {
std::string_view Trim(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Only ASCII letters are folded; the bytes of other UTF-8 characters must match exactly. Names of
// different length are unequal.
bool EqualNoCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// "[name]" gives the name; anything else nullopt.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.size() < 2 || line.front() != '[') return std::nullopt;
    // What follows the bracket is ignored: "[Sys] x" still opens Sys.
    const auto close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

// "key=value" gives the key; lines without '=' or comments give nullopt.
std::optional<std::string_view> KeyName(std::string_view line) {
    const auto trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';') return std::nullopt;
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(0, eq));
}

// The first `maxChars` characters of UTF-8 text. Counting bytes would cut a
// Chinese address inside a character and leave an invalid byte sequence.
std::string_view FirstCharacters(std::string_view text, size_t maxChars) {
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80) continue;  // continuation byte of the character before
        // This is the first byte of character maxChars + 1, so the cut falls between two
        // characters.
        if (chars == maxChars) return text.substr(0, i);
        ++chars;
    }
    return text;
}

// Expects a line in which KeyName found a key. The first '=' splits it, so "a=b=c" gives "b=c";
// spaces inside quotes survive.
std::string_view ValueOf(std::string_view line) {
    auto value = Trim(line.substr(line.find('=') + 1));
    // A value in matching quotes is read without them.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

// Index of the line that opens `section`, or -1. The first match wins.
int FindSection(const std::vector<std::string>& lines, std::string_view section) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(lines[i]);
        if (name && EqualNoCase(*name, section)) return static_cast<int>(i);
    }
    return -1;
}
}  // namespace

void IniDocument::Parse(std::string_view text) {
    lines_.clear();
    // A text without any line break, such as an empty one, gets CRLF; a single CRLF in a mixed
    // text makes every line end that way when serialized.
    lineEnd_ = text.find("\r\n") != std::string_view::npos || text.find('\n') == std::string_view::npos ? "\r\n" : "\n";
    size_t start = 0;
    // A final line break adds no empty line: "a\n" is one line.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        auto line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines_.emplace_back(line);
        start = end + 1;
    }
}

std::string IniDocument::Serialize() const {
    std::string out;
    for (const auto& line : lines_) out += line + lineEnd_;
    return out;
}

bool IniDocument::HasSection(std::string_view section) const { return FindSection(lines_, section) >= 0; }

std::optional<std::string> IniDocument::Get(std::string_view section, std::string_view key) const {
    const int sectionLine = FindSection(lines_, section);
    if (sectionLine < 0) return std::nullopt;
    for (size_t i = static_cast<size_t>(sectionLine) + 1; i < lines_.size(); ++i) {
        // The search ends at the next header, so a later section of the same name is not
        // consulted.
        if (SectionName(lines_[i])) break;
        const auto name = KeyName(lines_[i]);
        if (name && EqualNoCase(*name, key)) return std::string(FirstCharacters(ValueOf(lines_[i]), kIniValueMax));
    }
    return std::nullopt;
}

// A key present with nothing after '=' gives an empty text, not the default.
std::string IniDocument::GetText(std::string_view section, std::string_view key, std::string_view defaultText) const {
    if (auto value = Get(section, key)) return *value;
    return std::string(FirstCharacters(defaultText, kIniValueMax));
}

int IniDocument::GetInt(std::string_view section, std::string_view key, int defaultValue) const {
    // The default passes through text too, so it serves only a missing key; "Key=" gives 0.
    return ParseNumber(GetText(section, key, std::to_string(defaultValue)));
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view rawValue) {
    // A line break inside a value would smuggle further keys into the file.
    std::string value(rawValue);
    for (char& c : value)
        if (c == '\r' || c == '\n') c = ' ';
    // The value goes in at full length; the cut to kIniValueMax happens on reading.
    std::string entry(key);
    entry.append("=").append(value);
    const int sectionLine = FindSection(lines_, section);
    if (sectionLine < 0) {
        std::string header("[");
        header.append(section).append("]");
        lines_.push_back(std::move(header));
        lines_.push_back(std::move(entry));
        return;
    }
    size_t end = static_cast<size_t>(sectionLine) + 1;
    for (; end < lines_.size() && !SectionName(lines_[end]); ++end) {
        const auto name = KeyName(lines_[end]);
        if (name && EqualNoCase(*name, key)) {
            // The file's own spelling of the key is kept, without the space around it. It must be
            // copied before the assignment, because name points into the line being replaced.
            std::string replaced(*name);
            replaced.append("=").append(value);
            lines_[end] = std::move(replaced);
            return;
        }
    }
    // A new key goes after the section's last non-blank line.
    while (end > static_cast<size_t>(sectionLine) + 1 && Trim(lines_[end - 1]).empty()) --end;
    // With a header at 0, keys at 1 and 2, a blank at 3 and the next header at 4, end steps back
    // from 4 to 3 and the blank stays as separator.
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(end), std::move(entry));
}

}  // namespace mirelk
