#include "core/history_game.h"

#include "core/history_line.h"

namespace mirelk {

namespace {
// Enough to pass over a title or a few hand-made lines, few enough that the
// look is never a reading of the file.
constexpr int kLinesLookedAt = 16;

// The game a line is a draw of, by its issue's digit count and that game's rule.
std::optional<GameId> GameOfLine(std::string_view line, bool firstLine) {
    std::string storage;
    const auto [issue, numbers] = SplitHistoryLine(line, firstLine, storage);
    if (issue.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    for (const GameDescription* game : kGames) {
        if (issue.size() == static_cast<std::size_t>(game->issue.digits) && ParseDrawLine(numbers, *game))
            return game->id;
    }
    return std::nullopt;
}
}  // namespace

std::optional<GameId> GameOfHistoryText(std::string_view text) {
    for (int line = 0; line < kLinesLookedAt && !text.empty(); ++line) {
        const std::size_t end = text.find('\n');
        if (const std::optional<GameId> game = GameOfLine(text.substr(0, end), line == 0)) return game;
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return std::nullopt;
}

std::string OtherGameHistoryText(const GameDescription& looksLike, const GameDescription& wanted) {
    return "看来是" + std::string(looksLike.chineseName) + "的历史数据，不是" + std::string(wanted.chineseName) + "的";
}

}  // namespace mirelk
