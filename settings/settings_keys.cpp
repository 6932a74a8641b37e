/*
 * Ties stored keys to typed values through rows that are built once, on first use, and stay
 * constant, so references to them can be kept. Reading and writing loop over the same rows and
 * switch on the role, while a row's index picks the condition, group or game. Condition bounds
 * take one more step through the list helpers, which turn a stored position into a value and back.
 * A read replaces the fields its rows cover, so nothing the caller had in them shows through where
 * a key is missing.
 */
#include "settings/settings_keys.h"

#include <optional>
#include <span>
#include <stdexcept>

#include "core/game_conditions.h"
#include "settings/history_sources.h"

// A role without its case in a switch below is a setting never read or never
// written: the build stops, whatever the warning flags.
#pragma GCC diagnostic error "-Wswitch"

namespace mirelk {

namespace {

constexpr const char* kSys = "Sys";
constexpr const char* kConfig = "Config";
constexpr const char* kHistorySource = "HistorySource";

// "Check" and 3 give "Check3".
std::string Numbered(std::string_view prefix, int number) {
    std::string name(prefix);
    name.append(std::to_string(number));
    return name;
}

// Push order is file order here: a new file gets its keys in the sequence this vector has, so
// moving a loop changes the files written.
std::vector<FilterKeyRow> MakeFilterKeys(GameId game) {
    const std::string section(FilterSection(game));
    const int count = FilterConditionCount(game);
    // Leaves the row's write mode at WithSave, and copies the section name into every row so that
    // no row refers to this function's locals.
    const auto key = [&](std::string name, FilterRole role, int index) {
        return FilterKeyRow{SettingsFile::Config, section, std::move(name), role, index};
    };
    std::vector<FilterKeyRow> keys;
    for (int k = 0; k < count; ++k) keys.push_back(key(Numbered("Check", k + 1), FilterRole::Enabled, k));
    // Lower and upper bounds alternate, with odd numbers for lower and even for upper: condition
    // index 2 gives Sel5 and Sel6.
    for (int k = 0; k < count; ++k) {
        keys.push_back(key(Numbered("Sel", 2 * k + 1), FilterRole::Lower, k));
        keys.push_back(key(Numbered("Sel", 2 * k + 2), FilterRole::Upper, k));
    }
    for (int k = 0; k < count; ++k) keys.push_back(key(Numbered("Allow", k + 1), FilterRole::Allowed, k));
    // The number of groups is fixed by kMaxNumberGroups and, unlike the loops above, does not
    // depend on the game.
    for (int g = 0; g < kMaxNumberGroups; ++g) keys.push_back(key(Numbered("Group", g + 1), FilterRole::Group, g));
    // The tolerance is kept with the condition keys it belongs to.
    keys.push_back(key("RongCuo", FilterRole::Tolerance, -1));
    return keys;
}

// A condition's bound list: its domain, and for ZoneRatio the game's zone codes
// the positions stand for.
struct BoundList {
    // Points into a condition table and is not owned by the BoundList.
    const ConditionDomain* domain;
    std::span<const int> codes;  // empty: the items are listFirst..listLast
};

// Finds the list behind a condition number. Numbers below kConditionCount are front conditions,
// whose domains depend on the game's shape; the rest are back conditions, numbered on from there,
// so kConditionCount itself is entry 0 of the back table.
BoundList ListOf(GameId game, int condition) {
    if (condition >= kConditionCount)
        return {&DltBackConditionTable().at(static_cast<size_t>(condition - kConditionCount)).domain, {}};
    // Only this kind stores list items that are indexes into a code array; for other kinds the
    // item is the value itself.
    const bool zone = KindAt(condition) == ConditionKind::ZoneRatio;
    const auto c = static_cast<size_t>(condition);
    // The explicit return type is needed because a braced return gives the lambda nothing to
    // deduce from. Both arms of the conditional are spelled as spans so that they share one type
    // whatever array a shape has.
    return WithGameShape(game, [&]<class Shape>(Shape) -> BoundList {
        return {&FrontConditionDomains<Shape>().at(c),
                zone ? std::span<const int>(FrontRules<Shape>::kZoneRatioCodes) : std::span<const int>()};
    });
}

// The leading integer of a key's text, as the private-profile readers give it;
// nullopt when the key is missing.
template <class Role>
std::optional<int> StoredInt(const IniDocument& document, const SettingKey<Role>& key) {
    // Presence is tested apart from the value, because GetInt with a default of 0 could not tell a
    // missing key from a stored 0.
    if (!document.Get(key.section, key.name)) return std::nullopt;
    return document.GetInt(key.section, key.name, 0);
}

// As StoredInt, for text: a key that is present with no text gives an empty string, not nullopt,
// so value_or in the callers replaces only a missing key.
template <class Role>
std::optional<std::string> StoredText(const IniDocument& document, const SettingKey<Role>& key) {
    if (!document.Get(key.section, key.name)) return std::nullopt;
    return document.GetText(key.section, key.name, "");
}

}  // namespace

std::string_view FilterSection(GameId game) { return ForGame<std::string_view>(game, "GuoLv", "GuoLvDlt"); }

const std::vector<FilterKeyRow>& FilterKeys(GameId game) {
    // Function-local statics are initialized once, even with several threads calling. The first
    // call builds both games' tables, whichever game it asks for.
    static const std::vector<FilterKeyRow> ssq = MakeFilterKeys(GameId::Ssq);
    static const std::vector<FilterKeyRow> dlt = MakeFilterKeys(GameId::Dlt);
    return *ForGame(game, &ssq, &dlt);
}

// Both role and index must match, so a per-condition or per-group role asked for with the default
// index of -1 throws; that default fits Tolerance alone.
const FilterKeyRow& FilterKey(GameId game, FilterRole role, int index) {
    for (const FilterKeyRow& key : FilterKeys(game))
        if (key.role == role && key.index == index) return key;
    throw std::out_of_range("no such filter key");
}

const std::vector<ProgramKeyRow>& ProgramKeys() {
    constexpr int ssq = static_cast<int>(GameId::Ssq);
    constexpr int dlt = static_cast<int>(GameId::Dlt);
    // Initialization is positional: a row that stops after its role gets index -1 and WithSave,
    // and a shared key with another write mode has to spell out the -1 to reach the last field.
    static const std::vector<ProgramKeyRow> keys = {
        {SettingsFile::Config, kSys, "FenXiTimes", ProgramRole::AnalysisWindow},
        {SettingsFile::Config, kSys, "NumSplit", ProgramRole::NumberSeparator, ssq},
        {SettingsFile::Config, kSys, "RedBlueSplit", ProgramRole::ZoneSeparator, ssq},
        {SettingsFile::Config, kSys, "PerCover", ProgramRole::CoverageRate},
        {SettingsFile::Config, kSys, "NumSplitDlt", ProgramRole::NumberSeparator, dlt, KeyWrite::WhenSet},
        {SettingsFile::Config, kSys, "ZoneSplitDlt", ProgramRole::ZoneSeparator, dlt, KeyWrite::WhenSet},
        {SettingsFile::SysData, kConfig, "DownLoadHisAddress", ProgramRole::HistoryAddress, ssq},
        {SettingsFile::SysData, kConfig, "DownLoadDltAddress", ProgramRole::HistoryAddress, dlt, KeyWrite::WhenSet},
        {SettingsFile::SysData, kConfig, "Version", ProgramRole::Version},
        {SettingsFile::SysData, kConfig, "Game", ProgramRole::GameChoice, -1, KeyWrite::Alone},
        {SettingsFile::SysData, kHistorySource, "Ssq", ProgramRole::HistorySource, ssq, KeyWrite::Alone},
        {SettingsFile::SysData, kHistorySource, "Dlt", ProgramRole::HistorySource, dlt, KeyWrite::Alone},
        {SettingsFile::SysData, kHistorySource, "FeedAddress", ProgramRole::FeedAddress, -1, KeyWrite::Alone},
    };
    return keys;
}

const ProgramKeyRow& ProgramKey(ProgramRole role, GameId game) {
    // A negative index marks a key both games share and matches whatever game is passed. The first
    // matching row wins.
    for (const ProgramKeyRow& key : ProgramKeys())
        if (key.role == role && (key.index < 0 || key.index == static_cast<int>(game))) return key;
    throw std::out_of_range("no such program key");
}

int BoundListLength(GameId game, int condition) {
    const ConditionDomain& d = *ListOf(game, condition).domain;
    // Both ends belong to the list, hence the + 1: a list from 21 to 30 has 10 items.
    return d.listLast - d.listFirst + 1;
}

// Leaves value untouched when it returns false, so callers must test the result before using it.
bool BoundListValueAt(GameId game, int condition, int position, int& value) {
    if (position < 0 || position >= BoundListLength(game, condition)) return false;
    const BoundList list = ListOf(game, condition);
    const int item = list.domain->listFirst + position;
    // With codes, listFirst + position is an index into them and is not range-checked here, so the
    // domain's list must stay within the code array. Without codes, a list starting at 21 gives 30
    // at position 9.
    value = list.codes.empty() ? item : list.codes[static_cast<size_t>(item)];
    return true;
}

// Searches by way of BoundListValueAt, so the two directions cannot drift apart. If a value stood
// twice in a list, the lower position would be returned.
int BoundListPositionOf(GameId game, int condition, int value) {
    const int length = BoundListLength(game, condition);
    for (int p = 0; p < length; ++p) {
        int item = 0;
        if (BoundListValueAt(game, condition, p, item) && item == value) return p;
    }
    return -1;
}

// Never fails: in a list of 10 items position 12 becomes Unlisted(12), and PositionOfBound later
// gives 12 again, so a stored position the list does not have survives a read and a write.
BoundSetting BoundAtPosition(GameId game, int condition, int position) {
    int value = 0;
    if (BoundListValueAt(game, condition, position, value)) return BoundSetting::Of(value);
    return BoundSetting::Unlisted(position);
}

int PositionOfBound(GameId game, int condition, const BoundSetting& bound) {
    // The dereference relies on a bound that is not Listed() holding its position. A listed value
    // that is no item of this condition's list comes out below as -1.
    if (!bound.Listed()) return *bound.unlistedPosition;
    return BoundListPositionOf(game, condition, bound.value);
}

void ReadFilterKeys(const IniDocument& config, FilterSettings& settings) {
    // The game is copied out first because the next line overwrites the whole object, including
    // the field that says which game to load.
    const GameId game = settings.game;
    settings = FilterSettings::Defaults(game);
    for (const FilterKeyRow& key : FilterKeys(game)) {
        // For Tolerance the index is -1 and this becomes a huge number; that case must not use
        // row.
        const auto row = static_cast<size_t>(key.index);
        switch (key.role) {
            case FilterRole::Enabled:
                // Any non-zero number switches the condition on. A missing key leaves what
                // Defaults() put there, as it does for the two bounds below.
                if (const auto stored = StoredInt(config, key)) settings.conditions[row].enabled = *stored != 0;
                break;
            case FilterRole::Lower:
                if (const auto stored = StoredInt(config, key))
                    settings.conditions[row].lower = BoundAtPosition(game, key.index, *stored);
                break;
            case FilterRole::Upper:
                if (const auto stored = StoredInt(config, key))
                    settings.conditions[row].upper = BoundAtPosition(game, key.index, *stored);
                break;
            // Unlike the flags and bounds, a missing text key gives empty text and a missing
            // tolerance gives 0, whatever Defaults() holds.
            case FilterRole::Allowed: settings.conditions[row].allowed = StoredText(config, key).value_or(""); break;
            case FilterRole::Group: settings.groups[row] = StoredText(config, key).value_or(""); break;
            case FilterRole::Tolerance: settings.tolerance = StoredInt(config, key).value_or(0); break;
        }
    }
}

// Mirrors ReadFilterKeys role by role. Every row is written, and its KeyWrite is not looked at, so
// a new filter key with another mode would still be saved here.
void WriteFilterKeys(const FilterSettings& settings, IniDocument& config) {
    const GameId game = settings.game;
    for (const FilterKeyRow& key : FilterKeys(game)) {
        const auto row = static_cast<size_t>(key.index);
        std::string text;
        switch (key.role) {
            case FilterRole::Enabled: text = std::to_string(settings.conditions[row].enabled ? 1 : 0); break;
            case FilterRole::Lower:
                text = std::to_string(PositionOfBound(game, key.index, settings.conditions[row].lower));
                break;
            case FilterRole::Upper:
                text = std::to_string(PositionOfBound(game, key.index, settings.conditions[row].upper));
                break;
            case FilterRole::Allowed: text = settings.conditions[row].allowed; break;
            case FilterRole::Group: text = settings.groups[row]; break;
            case FilterRole::Tolerance: text = std::to_string(settings.tolerance); break;
        }
        config.Set(key.section, key.name, text);
    }
}

namespace {

// The game of a per-game program key.
GameId GameOfKey(const ProgramKeyRow& key) {
    // Shared keys, with index -1, fall to Ssq. That does no harm, because the roles they have do
    // not use the per-game values fetched with this result.
    return key.index == static_cast<int>(GameId::Dlt) ? GameId::Dlt : GameId::Ssq;
}

// Compares the whole text exactly with the three known names; text that matches none gives
// Official instead of an error.
HistorySourceKind SourceOfText(const std::string& text) {
    for (HistorySourceKind kind : {HistorySourceKind::Official, HistorySourceKind::Address, HistorySourceKind::File})
        if (text == HistorySourceKey(kind)) return kind;
    return HistorySourceKind::Official;
}

// A key's value as its text in the file.
std::string TextOf(const AppSettings& settings, const ProgramKeyRow& key) {
    // Fetched for every role, though only the separators and the history address use it.
    const GameOwnSettings own = settings.Own(GameOfKey(key));
    switch (key.role) {
        case ProgramRole::AnalysisWindow: return std::to_string(settings.analysisWindow);
        case ProgramRole::NumberSeparator: return std::to_string(own.numberSeparator);
        case ProgramRole::ZoneSeparator: return std::to_string(own.zoneSeparator);
        case ProgramRole::CoverageRate: return std::to_string(settings.coverageRate);
        case ProgramRole::HistoryAddress: return own.historyAddress;
        case ProgramRole::Version: return settings.version;
        case ProgramRole::GameChoice: return std::string(GameOf(settings.game).key);
        case ProgramRole::HistorySource:
            return std::string(HistorySourceKey(settings.historySources.For(GameOfKey(key))));
        case ProgramRole::FeedAddress: return settings.historySources.feedAddress;
    }
    // Reached only by a value outside the enum, since the switch returns for each role; without it
    // such a value would run off the end of the function.
    return {};
}

}  // namespace

void ReadProgramKeys(const IniDocument& config, const IniDocument& sysData, AppSettings& settings) {
    const AppSettings defaults;
    // Each row takes a fresh copy of its game's own settings, changes at most one field and puts
    // the copy back.
    for (const ProgramKeyRow& key : ProgramKeys()) {
        const IniDocument& document = key.file == SettingsFile::Config ? config : sysData;
        const GameId game = GameOfKey(key);
        GameOwnSettings own = settings.Own(game);
        const GameOwnSettings ownDefault = defaults.Own(game);
        switch (key.role) {
            case ProgramRole::AnalysisWindow:
                settings.analysisWindow = StoredInt(document, key).value_or(defaults.analysisWindow);
                break;
            case ProgramRole::NumberSeparator:
                own.numberSeparator = StoredInt(document, key).value_or(ownDefault.numberSeparator);
                break;
            case ProgramRole::ZoneSeparator:
                own.zoneSeparator = StoredInt(document, key).value_or(ownDefault.zoneSeparator);
                break;
            case ProgramRole::CoverageRate:
                settings.coverageRate = StoredInt(document, key).value_or(defaults.coverageRate);
                break;
            case ProgramRole::HistoryAddress:
                own.historyAddress = StoredText(document, key).value_or(ownDefault.historyAddress);
                break;
            case ProgramRole::Version: settings.version = StoredText(document, key).value_or(defaults.version); break;
            // The braces give chosen its own scope; without them the later case labels would jump
            // past its initialization, which does not compile.
            case ProgramRole::GameChoice: {
                const GameDescription* chosen = FindGame(StoredText(document, key).value_or(""));
                settings.game = chosen ? chosen->id : defaults.game;
                break;
            }
            case ProgramRole::HistorySource:
                settings.historySources.Set(game, SourceOfText(StoredText(document, key).value_or("")));
                break;
            case ProgramRole::FeedAddress:
                settings.historySources.feedAddress =
                    StoredText(document, key).value_or(defaults.historySources.feedAddress);
                break;
        }
        // Has to happen inside the loop: the ZoneSeparator row copies what the NumberSeparator row
        // stored before it, and a copy not put back would lose its change.
        settings.SetOwn(game, own);
    }
}

// Does not check key.file, so the caller must pass the document of the file the key belongs to.
void WriteProgramKey(const AppSettings& settings, const ProgramKeyRow& key, IniDocument& document) {
    if (key.role == ProgramRole::Version) return;  // the program's, not the user's
    document.Set(key.section, key.name, TextOf(settings, key));
}

void WriteProgramKeys(const AppSettings& settings, SettingsFile file, IniDocument& document) {
    static const AppSettings defaults;
    for (const ProgramKeyRow& key : ProgramKeys()) {
        if (key.file != file) continue;
        switch (key.write) {
            case KeyWrite::WithSave: break;
            case KeyWrite::WhenSet:
                // Compares the texts that would be stored. A key already in the file is written
                // even at its default, so going back to the default replaces the old value; only
                // an absent key at its default is skipped.
                if (!document.Get(key.section, key.name) && TextOf(settings, key) == TextOf(defaults, key)) continue;
                break;
            // Here continue moves on to the next row, while a break above leaves only the switch
            // and goes on to the write below.
            case KeyWrite::Alone: continue;
        }
        WriteProgramKey(settings, key, document);
    }
}

}  // namespace mirelk
