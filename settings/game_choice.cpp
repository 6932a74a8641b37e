/*
 * Loading reads all the settings to pick out one; saving fills an otherwise default AppSettings,
 * whose other members stay unwritten because only GameChoice is passed.
 */
#include "settings/game_choice.h"

#include "settings/app_settings.h"
#include "settings/settings_keys.h"

namespace mirelk {

const GameDescription& LoadGameChoice(const std::filesystem::path& directory) {
    return GameOf(LoadAppSettings(directory).game);
}

bool SaveGameChoice(const std::filesystem::path& directory, const GameDescription& game, FileError* error) {
    AppSettings only;
    only.game = game.id;
    return SaveSettingKeys(directory, only, {ProgramRole::GameChoice}, std::nullopt, error);
}

}  // namespace mirelk
