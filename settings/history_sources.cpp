/*
 * Loads and saves the sources as part of AppSettings; a failed load is not reported, while a save
 * writes both games' kinds and the feed address, since no single game is named.
 */
#include "settings/history_sources.h"

#include "settings/app_settings.h"
#include "settings/settings_keys.h"

namespace mirelk {

std::string_view HistorySourceKey(HistorySourceKind kind) {
    switch (kind) {
        case HistorySourceKind::Official: return "official";
        case HistorySourceKind::Address: return "address";
        case HistorySourceKind::File: return "file";
    }
    // Reached only by a value outside the enumerators.
    return "official";
}

HistorySources LoadHistorySources(const std::filesystem::path& directory) {
    return LoadAppSettings(directory).historySources;
}

bool SaveHistorySources(const std::filesystem::path& directory, const HistorySources& sources, FileError* error) {
    AppSettings only;
    only.historySources = sources;
    return SaveSettingKeys(directory, only, {ProgramRole::HistorySource, ProgramRole::FeedAddress}, std::nullopt,
                           error);
}

}  // namespace mirelk
