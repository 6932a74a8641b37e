/*
 * Formats sub-scores with their condition value, and totals, by appending to a string the caller
 * can reuse.
 */
#include "scoring/score_text.h"

#include <charconv>

#include "core/decimal_text.h"

namespace mirelk {

void AppendSubScore(std::string& out, ConditionKind kind, double subScore, int value) {
    AppendFixed2(out, subScore);
    out += '(';
    // An int takes at most 11 characters, sign included, so to_chars cannot run out of room.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const auto length = static_cast<int>(end - digits);
    // Zone code 6 becomes "006"; a negative value is left unpadded.
    if (kind == ConditionKind::ZoneRatio && value >= 0)
        for (int pad = length; pad < 3; ++pad) out += '0';
    out.append(digits, end);
    out += ')';
}

std::string FormatSubScore(ConditionKind kind, double subScore, int value) {
    std::string out;
    AppendSubScore(out, kind, subScore, value);
    return out;
}

std::string FormatTotal(double total) { return Fixed2(total); }

}  // namespace mirelk
