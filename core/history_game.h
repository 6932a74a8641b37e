#pragma once
// Which game a history text is of, told by its first draws: a file of the other
// game is refused whole rather than read up to its first line that breaks the
// rule (a 大乐透 line often keeps the 双色球 rule, so a 大乐透 file read as 双色球
// would otherwise load in part, as draws it does not hold).

#include <optional>
#include <string>
#include <string_view>

#include "core/game.h"

namespace mirelk {

// The game whose draws the text begins with: among its first lines, up to
// three that are a draw of one game by both the issue form and the line rule
// (a 双色球 issue has seven digits, a 大乐透 one five), when they all are of
// the same game. None for a text without such lines or with lines of both.
// Lines of neither form (a hand-made issue, a broken line) are passed over:
// the reading itself tells of them.
std::optional<GameId> GameOfHistoryText(std::string_view text);

// Status-line text for a file of `looksLike` read as a history of `wanted`:
// "看来是大乐透的历史数据，不是双色球的". The caller adds the path.
std::string OtherGameHistoryText(const GameDescription& looksLike, const GameDescription& wanted);

}  // namespace mirelk
