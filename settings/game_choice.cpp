#include "settings/game_choice.h"

#include <string>

#include "settings/app_settings.h"
#include "settings/cini.h"

namespace mirelk {

namespace {
constexpr const char* kConfigSection = "Config";
}  // namespace

const GameDescription& LoadGameChoice(const std::filesystem::path& directory) {
    const std::string key = CIni(directory, kSysDataFileName, kConfigSection).ReadText(kGameChoiceKey, "");
    const GameDescription* game = FindGame(key);
    return game ? *game : Ssq;
}

bool SaveGameChoice(const std::filesystem::path& directory, const GameDescription& game, FileError* error) {
    return CIni(directory, kSysDataFileName, kConfigSection).WriteText(kGameChoiceKey, std::string(game.key), error);
}

}  // namespace mirelk
