#pragma once
// Which game a history text is of, told by its first draw: a file of the other
// game is refused whole rather than read up to its first line that breaks the
// rule (a 大乐透 line often keeps the 双色球 rule, so a 大乐透 file read as 双色球
// would otherwise load in part, as draws it does not hold).

#include <optional>
#include <string>
#include <string_view>

#include "core/game.h"

namespace mirelk {

// The game of the first of the text's first lines that is a draw of one game by
// both its issue form and that game's line rule: seven digits and the 双色球
// rule, or five digits and the 大乐透 one. The lines are split as a load splits
// them (SplitHistoryLine), so a history saves to a text of the game its own
// text was of. Lines of neither form (a title, a hand-made issue, a broken
// line) are passed over, and the reading itself tells of them; none when no
// line decides.
std::optional<GameId> GameOfHistoryText(std::string_view text);

// Status-line text for a file of `looksLike` read as a history of `wanted`:
// "看来是大乐透的历史数据，不是双色球的". The caller adds the path.
std::string OtherGameHistoryText(const GameDescription& looksLike, const GameDescription& wanted);

}  // namespace mirelk
