#include "settings/settings_keys.h"

#include <optional>
#include <span>
#include <stdexcept>

#include "core/game_conditions.h"

namespace mirelk {

namespace {

constexpr const char* kSys = "Sys";
constexpr const char* kConfig = "Config";

// "Check" and 3 give "Check3".
std::string Numbered(std::string_view prefix, int number) {
    std::string name(prefix);
    name.append(std::to_string(number));
    return name;
}

std::vector<SettingKey> MakeFilterKeys(GameId game) {
    const std::string section(FilterSection(game));
    const int count = FilterConditionCount(game);
    const auto key = [&](std::string name, SettingRole role, int index) {
        return SettingKey{SettingsFile::Config, section, std::move(name), role, index};
    };
    std::vector<SettingKey> keys;
    for (int k = 0; k < count; ++k) keys.push_back(key(Numbered("Check", k + 1), SettingRole::ConditionEnabled, k));
    for (int k = 0; k < count; ++k) {
        keys.push_back(key(Numbered("Sel", 2 * k + 1), SettingRole::ConditionLower, k));
        keys.push_back(key(Numbered("Sel", 2 * k + 2), SettingRole::ConditionUpper, k));
    }
    for (int k = 0; k < count; ++k) keys.push_back(key(Numbered("Allow", k + 1), SettingRole::ConditionAllowed, k));
    for (int g = 0; g < kMaxNumberGroups; ++g) keys.push_back(key(Numbered("Group", g + 1), SettingRole::Group, g));
    // The tolerance is kept with the condition keys it belongs to.
    keys.push_back(key("RongCuo", SettingRole::Tolerance, -1));
    return keys;
}

// A condition's bound list: its domain, and for ZoneRatio the game's zone codes
// the positions stand for.
struct BoundList {
    const ConditionDomain* domain;
    std::span<const int> codes;  // empty: the items are listFirst..listLast
};

BoundList ListOf(GameId game, int condition) {
    if (condition >= kConditionCount)
        return {&DltBackConditionTable().at(static_cast<size_t>(condition - kConditionCount)).domain, {}};
    const bool zone = KindAt(condition) == ConditionKind::ZoneRatio;
    const auto c = static_cast<size_t>(condition);
    if (game == GameId::Ssq)
        return {&FrontConditionDomains<SsqShape>().at(c),
                zone ? std::span<const int>(kZoneRatioCodes) : std::span<const int>()};
    return {&FrontConditionDomains<DltShape>().at(c),
            zone ? std::span<const int>(FrontRules<DltShape>::kZoneRatioCodes) : std::span<const int>()};
}

// The leading integer of a key's text, as the private-profile readers give it;
// nullopt when the key is missing.
std::optional<int> StoredInt(const IniDocument& document, const SettingKey& key) {
    if (!document.Get(key.section, key.name)) return std::nullopt;
    return document.GetInt(key.section, key.name, 0);
}

std::optional<std::string> StoredText(const IniDocument& document, const SettingKey& key) {
    if (!document.Get(key.section, key.name)) return std::nullopt;
    return document.GetText(key.section, key.name, "");
}

}  // namespace

std::string_view FilterSection(GameId game) { return game == GameId::Ssq ? "GuoLv" : "GuoLvDlt"; }

const std::vector<SettingKey>& FilterKeys(GameId game) {
    static const std::vector<SettingKey> ssq = MakeFilterKeys(GameId::Ssq);
    static const std::vector<SettingKey> dlt = MakeFilterKeys(GameId::Dlt);
    return game == GameId::Ssq ? ssq : dlt;
}

const SettingKey& FilterKey(GameId game, SettingRole role, int index) {
    for (const SettingKey& key : FilterKeys(game))
        if (key.role == role && key.index == index) return key;
    throw std::out_of_range("no such filter key");
}

const std::vector<SettingKey>& ProgramKeys() {
    static const std::vector<SettingKey> keys = {
        {SettingsFile::Config, kSys, "FenXiTimes", SettingRole::AnalysisWindow},
        {SettingsFile::Config, kSys, "NumSplit", SettingRole::NumberSeparator},
        {SettingsFile::Config, kSys, "RedBlueSplit", SettingRole::ZoneSeparator},
        {SettingsFile::Config, kSys, "PerCover", SettingRole::CoverageRate},
        {SettingsFile::SysData, kConfig, "DownLoadHisAddress", SettingRole::HistoryAddress},
        {SettingsFile::SysData, kConfig, "Version", SettingRole::Version},
    };
    return keys;
}

const SettingKey& ProgramKey(SettingRole role) {
    for (const SettingKey& key : ProgramKeys())
        if (key.role == role) return key;
    throw std::out_of_range("no such program key");
}

int BoundListLength(GameId game, int condition) {
    const ConditionDomain& d = *ListOf(game, condition).domain;
    return d.listLast - d.listFirst + 1;
}

bool BoundListValueAt(GameId game, int condition, int position, int& value) {
    if (position < 0 || position >= BoundListLength(game, condition)) return false;
    const BoundList list = ListOf(game, condition);
    const int item = list.domain->listFirst + position;
    value = list.codes.empty() ? item : list.codes[static_cast<size_t>(item)];
    return true;
}

int BoundListPositionOf(GameId game, int condition, int value) {
    const int length = BoundListLength(game, condition);
    for (int p = 0; p < length; ++p) {
        int item = 0;
        if (BoundListValueAt(game, condition, p, item) && item == value) return p;
    }
    return -1;
}

BoundSetting BoundAtPosition(GameId game, int condition, int position) {
    int value = 0;
    if (BoundListValueAt(game, condition, position, value)) return BoundSetting::Of(value);
    return BoundSetting::Unlisted(position);
}

int PositionOfBound(GameId game, int condition, const BoundSetting& bound) {
    if (!bound.Listed()) return *bound.unlistedPosition;
    return BoundListPositionOf(game, condition, bound.value);
}

void ReadFilterKeys(const IniDocument& config, FilterSettings& settings) {
    const GameId game = settings.game;
    settings = FilterSettings::Defaults(game);
    for (const SettingKey& key : FilterKeys(game)) {
        const auto row = static_cast<size_t>(key.index);
        switch (key.role) {
            case SettingRole::ConditionEnabled:
                if (const auto stored = StoredInt(config, key)) settings.conditions[row].enabled = *stored != 0;
                break;
            case SettingRole::ConditionLower:
                if (const auto stored = StoredInt(config, key))
                    settings.conditions[row].lower = BoundAtPosition(game, key.index, *stored);
                break;
            case SettingRole::ConditionUpper:
                if (const auto stored = StoredInt(config, key))
                    settings.conditions[row].upper = BoundAtPosition(game, key.index, *stored);
                break;
            case SettingRole::ConditionAllowed:
                settings.conditions[row].allowed = StoredText(config, key).value_or("");
                break;
            case SettingRole::Group: settings.groups[row] = StoredText(config, key).value_or(""); break;
            case SettingRole::Tolerance: settings.tolerance = StoredInt(config, key).value_or(0); break;
            default: break;
        }
    }
}

void WriteFilterKeys(const FilterSettings& settings, IniDocument& config) {
    const GameId game = settings.game;
    for (const SettingKey& key : FilterKeys(game)) {
        const auto row = static_cast<size_t>(key.index);
        std::string text;
        switch (key.role) {
            case SettingRole::ConditionEnabled: text = std::to_string(settings.conditions[row].enabled ? 1 : 0); break;
            case SettingRole::ConditionLower:
                text = std::to_string(PositionOfBound(game, key.index, settings.conditions[row].lower));
                break;
            case SettingRole::ConditionUpper:
                text = std::to_string(PositionOfBound(game, key.index, settings.conditions[row].upper));
                break;
            case SettingRole::ConditionAllowed: text = settings.conditions[row].allowed; break;
            case SettingRole::Group: text = settings.groups[row]; break;
            case SettingRole::Tolerance: text = std::to_string(settings.tolerance); break;
            default: continue;
        }
        config.Set(key.section, key.name, text);
    }
}

void ReadProgramKeys(const IniDocument& config, const IniDocument& sysData, AppSettings& settings) {
    const AppSettings defaults;
    for (const SettingKey& key : ProgramKeys()) {
        const IniDocument& document = key.file == SettingsFile::Config ? config : sysData;
        switch (key.role) {
            case SettingRole::AnalysisWindow:
                settings.analysisWindow = StoredInt(document, key).value_or(defaults.analysisWindow);
                break;
            case SettingRole::NumberSeparator:
                settings.numberSeparator = StoredInt(document, key).value_or(defaults.numberSeparator);
                break;
            case SettingRole::ZoneSeparator:
                settings.zoneSeparator = StoredInt(document, key).value_or(defaults.zoneSeparator);
                break;
            case SettingRole::CoverageRate:
                settings.coverageRate = StoredInt(document, key).value_or(defaults.coverageRate);
                break;
            case SettingRole::HistoryAddress:
                settings.historyAddress = StoredText(document, key).value_or(defaults.historyAddress);
                break;
            case SettingRole::Version: settings.version = StoredText(document, key).value_or(defaults.version); break;
            default: break;
        }
    }
}

void WriteProgramKeys(const AppSettings& settings, SettingsFile file, IniDocument& document) {
    for (const SettingKey& key : ProgramKeys()) {
        if (key.file != file) continue;
        std::string text;
        switch (key.role) {
            case SettingRole::AnalysisWindow: text = std::to_string(settings.analysisWindow); break;
            case SettingRole::NumberSeparator: text = std::to_string(settings.numberSeparator); break;
            case SettingRole::ZoneSeparator: text = std::to_string(settings.zoneSeparator); break;
            case SettingRole::CoverageRate: text = std::to_string(settings.coverageRate); break;
            case SettingRole::HistoryAddress: text = settings.historyAddress; break;
            default: continue;  // Version is the program's, not the user's
        }
        document.Set(key.section, key.name, text);
    }
}

}  // namespace mirelk
