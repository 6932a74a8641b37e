#include "settings/history_sources.h"

#include "settings/app_settings.h"
#include "settings/cini.h"

namespace mirelk {

namespace {
constexpr const char* kSection = "HistorySource";
constexpr const char* kFeedAddressKey = "FeedAddress";

const char* KeyOf(GameId game) { return game == GameId::Dlt ? "Dlt" : "Ssq"; }

HistorySourceKind KindOf(const std::string& text) {
    if (text == HistorySourceKey(HistorySourceKind::Address)) return HistorySourceKind::Address;
    if (text == HistorySourceKey(HistorySourceKind::File)) return HistorySourceKind::File;
    return HistorySourceKind::Official;
}
}  // namespace

std::string_view HistorySourceKey(HistorySourceKind kind) {
    switch (kind) {
        case HistorySourceKind::Official: return "official";
        case HistorySourceKind::Address: return "address";
        case HistorySourceKind::File: return "file";
    }
    return "official";
}

HistorySources LoadHistorySources(const std::filesystem::path& directory) {
    const CIni ini(directory, kSysDataFileName, kSection);
    HistorySources sources;
    for (const GameDescription* game : kGames) sources.Set(game->id, KindOf(ini.ReadText(KeyOf(game->id), {})));
    sources.feedAddress = ini.ReadText(kFeedAddressKey, {});
    return sources;
}

bool SaveHistorySources(const std::filesystem::path& directory, const HistorySources& sources, FileError* error) {
    const CIni ini(directory, kSysDataFileName, kSection);
    for (const GameDescription* game : kGames)
        if (!ini.WriteText(KeyOf(game->id), std::string(HistorySourceKey(sources.For(game->id))), error)) return false;
    return ini.WriteText(kFeedAddressKey, sources.feedAddress, error);
}

}  // namespace mirelk
