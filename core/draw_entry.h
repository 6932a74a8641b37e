#pragma once
// The rules of the add-a-draw dialog: the issue it proposes and the test a new
// draw must pass before it enters the history.

#include <string>
#include <string_view>

#include "core/history.h"

namespace mirelk {

enum class NewDrawCheck {
    Accepted,
    MissingField,  // the issue or the numbers text is empty
    BadNumbers,    // the numbers break the line rule (fewer than seven, out of range, a repeated red)
};

// A draw that breaks the line rule is refused here: once saved, it would stop the
// next load of "his.xml" at its line and hide every draw after it.
NewDrawCheck CheckNewDraw(std::string_view issue, std::string_view numbers);

// The newest issue read as a number, plus 1 ("%d"); empty for an empty history.
std::string ProposedIssue(const DrawHistory& history);

}  // namespace mirelk
