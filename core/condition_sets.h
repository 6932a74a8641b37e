#pragma once
// The text forms of allowed-value sets and number groups, as the settings file
// keeps them (keys Allow<n> and Group<g> under "GuoLv"), the command line takes
// them (--allow KIND=LIST, --group LIST:MIN-MAX) and the window edits them.
//
//   allowed set   numbers and ranges, comma-separated: "2-4", "66-80,90-110";
//                 for ZoneRatio zone codes: "330,321,231" (a range "321-330"
//                 means the codes between)
//   number group  reds and ranges, a colon, the least and most held: "1,5,9,13,17:1-2"
//
// Parsing is all or nothing: on failure nothing is written and `badToken` holds
// the first token that is not understood (empty when the whole text is empty),
// with why in `problem` when given. Full-width forms as a Chinese keyboard types
// them (the comma "，", digits "２", the hyphen "－", the colon "：") read as their
// ASCII forms; `badToken` is given in those forms.

#include <string>
#include <string_view>
#include <vector>

#include "core/condition_filter.h"

namespace mirelk {

enum class SetProblem {
    Empty,          // nothing but spaces (a token or the whole text)
    NotUnderstood,  // no number, or no "a-b"
    OutOfRange,     // a value outside the condition's domain (reds 1..33, counts 0..6 in a group)
    Reversed,       // "a-b" with a > b
    NoZoneCode,     // ZoneRatio: a value that is no zone code, or a range holding none
};

// The text with every full-width ASCII form (U+FF01..U+FF5E) and the
// ideographic space replaced by its ASCII form; anything else as it was.
std::string AsciiFromFullWidth(std::string_view text);

// Values within the condition's domain (minValue..maxValue; zone codes for
// ZoneRatio), ascending, no repeats.
// A ZoneRatio range must hold at least one code ("13-14" holds none).
bool ParseAllowedValues(ConditionKind kind, std::string_view text, std::vector<int>& values, std::string& badToken,
                        SetProblem* problem = nullptr);
// Runs of consecutive values as ranges ("90-110,120"); zone codes one by one ("231,321,330").
std::string FormatAllowedValues(ConditionKind kind, const std::vector<int>& values);

// At least one red 1..33, and 0 <= least <= most <= 6.
bool ParseNumberGroup(std::string_view text, NumberGroup& group, std::string& badToken, SetProblem* problem = nullptr);
std::string FormatNumberGroup(const NumberGroup& group);
// The same over another game's front numbers: numbers 1..pool, counts 0..picks
// (大乐透: 1..35 and 0..5).
bool ParseNumberGroup(std::string_view text, NumberGroup& group, std::string& badToken, SetProblem* problem, int pool,
                      int picks);
std::string FormatNumberGroup(const NumberGroup& group, int pool);

}  // namespace mirelk
