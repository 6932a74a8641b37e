#include "core/history_game.h"

#include "core/history_line.h"

namespace mirelk {

namespace {
// Enough to pass over a title or a few hand-made lines, few enough that the
// look is never a reading of the file.
constexpr int kLinesLookedAt = 16;
constexpr int kDrawsThatDecide = 3;

// The game a line is a draw of, by its issue's digit count and that game's rule.
std::optional<GameId> GameOfLine(std::string_view line) {
    for (const std::string_view mark : {std::string_view("\xEF\xBB\xBF"), std::string_view("\xFE\xFF"),
                                        std::string_view("\xFF\xFE")})
        if (line.substr(0, mark.size()) == mark) line.remove_prefix(mark.size());
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view issue = line.substr(0, colon);
    std::string_view numbers = line.substr(colon + 1);
    numbers = numbers.substr(0, numbers.find(':'));
    for (const GameDescription* game : kGames) {
        if (issue.size() != static_cast<std::size_t>(game->issue.digits)) continue;
        if (issue.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        return ParseDrawLine(numbers, *game) ? std::optional<GameId>(game->id) : std::nullopt;
    }
    return std::nullopt;
}
}  // namespace

std::optional<GameId> GameOfHistoryText(std::string_view text) {
    std::optional<GameId> found;
    int draws = 0;
    for (int line = 0; line < kLinesLookedAt && draws < kDrawsThatDecide && !text.empty(); ++line) {
        const std::size_t end = text.find('\n');
        const std::optional<GameId> game = GameOfLine(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!game) continue;
        if (found && *found != *game) return std::nullopt;
        found = game;
        ++draws;
    }
    return found;
}

std::string OtherGameHistoryText(const GameDescription& looksLike, const GameDescription& wanted) {
    return "看来是" + std::string(looksLike.chineseName) + "的历史数据，不是" + std::string(wanted.chineseName) + "的";
}

}  // namespace mirelk
