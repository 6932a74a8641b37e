#pragma once
// The rules of the add-a-draw dialog: the issue it proposes and the test a new
// draw must pass before it enters the history.

#include <string>
#include <string_view>

#include "core/game.h"
#include "core/history.h"

namespace mirelk {

enum class NewDrawCheck {
    Accepted,
    MissingField,  // the issue or the numbers text is empty
    // The draw breaks the line rule of its game (core/history_line.h): fewer
    // than seven numbers, one out of range, a repeated red; for 大乐透 also
    // fronts or backs not ascending, or an issue that is not five digits.
    BadNumbers,
};

// A draw that breaks the line rule is refused here: once saved, it would stop the
// next load of the game's history file at its line and hide every draw after it.
NewDrawCheck CheckNewDraw(std::string_view issue, std::string_view numbers, const GameDescription& game = Ssq);

// The newest issue read as a number, plus 1 ("%d"; for a game whose issues have
// a fixed digit count, such as 大乐透's "07001", in that many digits); empty for
// an empty history.
std::string ProposedIssue(const DrawHistory& history);

}  // namespace mirelk
