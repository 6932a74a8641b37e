/*
 * Turns typed text into allowed-value sets and number groups, and writes them back in the same
 * notation. Both parsers first fold full-width characters to ASCII, then cut the text at commas
 * with EachToken and check each piece with ParseRange, whose SetProblem reaches the caller through
 * Fail. Results are gathered in locals and copied to the output only after the whole text has
 * passed, so a failed parse leaves the caller's earlier value in place. The formatters join runs
 * of neighbours into ranges that the parsers can read again.
 */
#include "core/condition_sets.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <set>

namespace mirelk {

namespace {

// Strips plain spaces only; a tab stays and makes the token unreadable. The result is a view into
// the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// A whole number of at most four digits, nothing else.
bool ParseNumber(std::string_view text, int& value) {
    // from_chars does not skip leading spaces, so they have to go first.
    text = Trimmed(text);
    // Four digits always fit an int, so the conversion below cannot overflow.
    if (text.empty() || text.size() > 4) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping short of the end means trailing characters, as in "12x", and refuses the token.
    return ec == std::errc() && end == text.data() + text.size();
}

// "a" or "a-b" with a <= b, each within least..most.
std::optional<SetProblem> ParseRange(std::string_view token, int least, int most, int& first, int& last) {
    if (Trimmed(token).empty()) return SetProblem::Empty;
    // The first hyphen splits the token, so "-5" becomes an empty lower part and "5" and is not
    // understood.
    const size_t dash = token.find('-');
    if (dash == std::string_view::npos) {
        if (!ParseNumber(token, first)) return SetProblem::NotUnderstood;
        // A single number is a range of one: "7" gives 7..7.
        last = first;
    } else if (!ParseNumber(token.substr(0, dash), first) || !ParseNumber(token.substr(dash + 1), last)) {
        return SetProblem::NotUnderstood;
    }
    // Tested before the order, so "40-2" within 1..33 is reported as OutOfRange rather than
    // Reversed.
    if (first < least || first > most || last < least || last > most) return SetProblem::OutOfRange;
    if (first > last) return SetProblem::Reversed;
    return std::nullopt;
}

// Calls fn(token) for each comma-separated token; stops at the first false.
template <typename Fn>
bool EachToken(std::string_view text, Fn fn) {
    // Text ending in a comma still yields a last, empty token: "1,2," passes "1", "2" and "", and
    // ParseRange refuses the last as Empty.
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string_view token = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        if (!fn(token)) return false;
        if (comma == std::string_view::npos) return true;
        start = comma + 1;
    }
}

// The token is copied because it is a view into the parser's local text, which is gone once the
// parser returns.
void Fail(std::string& badToken, SetProblem* problem, std::string_view token, SetProblem why) {
    badToken = std::string(Trimmed(token));
    if (problem) *problem = why;
}

std::string Format(const char* format, int value) {
    // Room for any int with its sign and the terminator under "%03d".
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace

std::string AsciiFromFullWidth(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
        // U+FF01..U+FF5E is EF BC 81..BF, EF BD 80..9E; U+3000 is E3 80 80.
        if (i + 2 < text.size() && byte(i) == 0xEF && (byte(i + 1) == 0xBC || byte(i + 1) == 0xBD)) {
            // Rebuilds the code point from the low six bits of the last two bytes. The comma EF BC
            // 8C gives F000 + F00 + 0C = FF0C, and less FEE0 that is 2C, the ASCII comma.
            const int code = 0xF000 + ((byte(i + 1) & 0x3F) << 6) + (byte(i + 2) & 0x3F);
            if ((byte(i + 2) & 0xC0) == 0x80 && code >= 0xFF01 && code <= 0xFF5E) {
                out += static_cast<char>(code - 0xFEE0);
                // Two bytes here and one by the loop step past the three-byte form.
                i += 2;
                continue;
            }
        }
        if (i + 2 < text.size() && byte(i) == 0xE3 && byte(i + 1) == 0x80 && byte(i + 2) == 0x80) {
            out += ' ';
            i += 2;
            continue;
        }
        // Other multi-byte characters pass through byte by byte and come out unchanged.
        out += text[i];
    }
    return out;
}

bool ParseAllowedValues(ConditionKind kind, std::string_view input, std::vector<int>& values, std::string& badToken,
                        SetProblem* problem) {
    badToken.clear();
    const std::string text = AsciiFromFullWidth(input);
    if (Trimmed(text).empty()) {
        if (problem) *problem = SetProblem::Empty;
        return false;
    }
    const ConditionInfo& info = Info(kind);
    // The set sorts and drops repeats: "5,3-5" ends as 3, 4, 5.
    std::set<int> found;
    const bool ok = EachToken(text, [&](std::string_view token) {
        int first = 0, last = 0;
        if (const auto why = ParseRange(token, info.minValue, info.maxValue, first, last)) {
            Fail(badToken, problem, token, *why);
            return false;
        }
        if (kind == ConditionKind::ZoneRatio) {
            // A single value must be a code; a range takes the codes within it,
            // and must hold one.
            bool holdsCode = false;
            for (int code : kZoneRatioCodes)
                if (code >= first && code <= last) {
                    found.insert(code);
                    holdsCode = true;
                }
            if (!holdsCode) {
                Fail(badToken, problem, token, SetProblem::NoZoneCode);
                return false;
            }
            return true;
        }
        // ParseRange has already held both ends to the condition's domain, which bounds this loop.
        for (int v = first; v <= last; ++v) found.insert(v);
        return true;
    });
    if (!ok) return false;
    values.assign(found.begin(), found.end());
    return true;
}

std::string FormatAllowedValues(ConditionKind kind, const std::vector<int>& values) {
    std::string text;
    const auto add = [&](const std::string& item) {
        if (!text.empty()) text += ',';
        text += item;
    };
    if (kind == ConditionKind::ZoneRatio) {
        // Three digits keep the leading zeros, so code 6 is written "006" and reads back as 6.
        for (int code : values) add(Format("%03d", code));
        return text;
    }
    // Expects ascending values without repeats. For 2, 3, 4, 7 the inner loop moves j to the 4,
    // "2-4" is added, and i goes on at the 7.
    for (size_t i = 0; i < values.size();) {
        size_t j = i;
        while (j + 1 < values.size() && values[j + 1] == values[j] + 1) ++j;
        std::string item = std::to_string(values[i]);
        if (j > i) {
            item += '-';
            item += std::to_string(values[j]);
        }
        add(item);
        i = j + 1;
    }
    return text;
}

bool ParseNumberGroup(std::string_view input, NumberGroup& group, std::string& badToken, SetProblem* problem) {
    return ParseNumberGroup(input, group, badToken, problem, kRedMax, kRedsPerTicket);
}

bool ParseNumberGroup(std::string_view input, NumberGroup& group, std::string& badToken, SetProblem* problem, int pool,
                      int picks) {
    badToken.clear();
    const std::string text = AsciiFromFullWidth(input);
    // Only the first colon splits; a second one falls into the counts and makes them unreadable.
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        Fail(badToken, problem, text, Trimmed(text).empty() ? SetProblem::Empty : SetProblem::NotUnderstood);
        return false;
    }
    // Views into the local text, taken through string_view because substr on the string itself
    // would return a temporary that dies at once.
    const std::string_view list = std::string_view(text).substr(0, colon);
    const std::string_view counts = std::string_view(text).substr(colon + 1);
    std::uint64_t reds = 0;
    if (Trimmed(list).empty()) {
        if (problem) *problem = SetProblem::Empty;
        return false;
    }
    const bool ok = EachToken(list, [&](std::string_view token) {
        int first = 0, last = 0;
        if (const auto why = ParseRange(token, 1, pool, first, last)) {
            Fail(badToken, problem, token, *why);
            return false;
        }
        // One bit per number, so pool must stay below 64; overlapping ranges simply set the same
        // bit again.
        for (int r = first; r <= last; ++r) reds |= std::uint64_t{1} << r;
        return true;
    });
    if (!ok) return false;
    int least = 0, most = 0;
    // A lone count means exactly that many: "1,5,9:2" gives least 2 and most 2.
    if (const auto why = ParseRange(counts, 0, picks, least, most)) {
        Fail(badToken, problem, counts, *why);
        return false;
    }
    group = NumberGroup{reds, least, most};
    return true;
}

std::string FormatNumberGroup(const NumberGroup& group) { return FormatNumberGroup(group, kRedMax); }

std::string FormatNumberGroup(const NumberGroup& group, int pool) {
    std::vector<int> reds;
    // Members above pool are left out of the text, so pool should match the game the group was
    // parsed for.
    for (int r = 1; r <= pool; ++r)
        if ((group.reds >> r) & 1) reds.push_back(r);
    std::string text;
    for (size_t i = 0; i < reds.size();) {
        size_t j = i;
        while (j + 1 < reds.size() && reds[j + 1] == reds[j] + 1) ++j;
        if (!text.empty()) text += ',';
        text += std::to_string(reds[i]);
        if (j > i) {
            text += '-';
            text += std::to_string(reds[j]);
        }
        i = j + 1;
    }
    text += ':';
    // Both counts are written even when equal, as in "2-2", which ParseRange accepts.
    text += std::to_string(group.least);
    text += '-';
    text += std::to_string(group.most);
    return text;
}

}  // namespace mirelk
