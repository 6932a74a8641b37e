#pragma once
// What the player is told about an allowed-value set or a number group that does
// not parse (core/condition_sets.h): the entry, the bad token, why, and the forms
// that are accepted, e.g. «奇数个数：“7”不在 0–6 之间；可写 2-4 或 1,3,5».

#include <string>
#include <string_view>

#include "core/condition_sets.h"
#include "core/conditions.h"

namespace mirelk::screening_texts {

// Forms a set of the condition may take, inside its domain: «2-4 或 1,3,5».
std::string AcceptedSetForms(ConditionKind kind);

std::string AllowedSetProblemText(ConditionKind kind, std::string_view token, SetProblem problem);
// `group` 0..5: «定胆组1：…».
std::string NumberGroupProblemText(int group, std::string_view token, SetProblem problem);

}  // namespace mirelk::screening_texts
