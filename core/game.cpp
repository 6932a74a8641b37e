#include "core/game.h"

namespace mirelk {

const GameDescription* FindGame(std::string_view key) {
    for (const GameDescription* game : kGames)
        if (game->key == key) return game;
    return nullptr;
}

const GameDescription& GameOf(GameId id) { return *ForGame(id, &Ssq, &Dlt); }

std::optional<std::int32_t> IssueOrdinal(std::string_view issue) {
    if (issue.size() != 5 && issue.size() != 7) return std::nullopt;
    std::int32_t value = 0;
    for (char c : issue) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // Two-digit years are of this century: the first draw of either game is of 2003.
    return issue.size() == 5 ? 2000000 + value : value;
}

}  // namespace mirelk
