/*
 * Loads and saves the settings of both games, which are spread over a config and a system data INI
 * file, and turns filter settings into the ConditionFilter that is applied. Loading reads each
 * file once and lets the key readers fill one AppSettings. Saving goes the other way: it reads the
 * present document, overwrites the keys concerned and replaces the file as a whole. Allowed sets
 * and number groups stay text in the settings; FilterOfSettings parses them for use, and
 * TakeUnparsedSets removes those that do not parse. The last functions convert between a stored
 * analysis window and its list position.
 */
#include "settings/app_settings.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#include "core/condition_sets.h"
#include "core/fileio.h"
#include "settings/cini.h"
#include "settings/ini_document.h"
#include "settings/ini_rewrite.h"
#include "settings/settings_keys.h"

namespace mirelk {

namespace {

// A missing file reads as an empty one; any other failure is kept in `error`
// (the first one only) and also reads as empty, so the defaults apply.
IniDocument ReadDocument(const std::filesystem::path& path, FileError* error) {
    FileError failure;
    const auto text = ReadBoundedFile(path, kMaxIniFileBytes, &failure);
    // ENOTDIR: the data folder itself is missing, so is the file.
    const bool missing = failure.code == ENOENT || failure.code == ENOTDIR;
    if (!text && !missing && error && error->code == 0) *error = std::move(failure);
    return IniDocument(text.value_or(std::string()));
}

// A row on or off at its default bounds, with no set.
ConditionSetting DefaultRow(bool on, int lower, int upper) {
    return {on, BoundSetting::Of(lower), BoundSetting::Of(upper), {}};
}

}  // namespace

int FilterConditionCount(GameId game) { return ForGame(game, kConditionCount, kConditionCount + kBackConditionCount); }

// The front conditions come first in both games and the back conditions are appended for Dlt only.
// An index below kConditionCount therefore means the same front condition everywhere, which
// FilterOfSettings and TakeUnparsedSets rely on. Front rows take their on/off state from the
// condition table, while back rows all start on.
FilterSettings FilterSettings::Defaults(GameId game) {
    FilterSettings s;
    s.game = game;
    const ConditionDomains& front = WithGameShape(
        game, []<class Shape>(Shape) -> const ConditionDomains& { return FrontConditionDomains<Shape>(); });
    for (int k = 0; k < kConditionCount; ++k) {
        const ConditionDomain& d = front[static_cast<size_t>(k)];
        s.conditions.push_back(DefaultRow(Info(KindAt(k)).onByDefault, d.defaultLower, d.defaultUpper));
    }
    if (ForGame(game, false, true))
        for (const BackConditionInfo& info : DltBackConditionTable())
            s.conditions.push_back(DefaultRow(true, info.domain.defaultLower, info.domain.defaultUpper));
    return s;
}

// A failure in one file does not stop the other from being read. If both fail, `error` keeps the
// config failure, because ReadDocument fills it only while its code is 0; pass in an object with
// code 0.
AppSettings LoadAppSettings(const std::filesystem::path& directory, FileError* error) {
    // Each file is read once; the values are those key-by-key reads would give.
    AppSettings s;
    const IniDocument config = ReadDocument(directory / kConfigFileName, error);
    ReadFilterKeys(config, s.ssqFilter);
    ReadFilterKeys(config, s.dltFilter);
    const IniDocument sysData = ReadDocument(directory / kSysDataFileName, error);
    ReadProgramKeys(config, sysData, s);
    return s;
}

// The result tells only whether the text has a section for this game, not whether its values were
// usable. The key reader runs on `settings` in either case.
bool ReadConditionSettings(std::string_view configText, FilterSettings& settings) {
    const IniDocument config(configText);
    ReadFilterKeys(config, settings);
    return config.HasSection(FilterSection(settings.game));
}

bool SaveAppSettings(const std::filesystem::path& directory, const AppSettings& s, FileError* error) {
    // Same keys in the same order as key-by-key writes would give, but each file
    // is replaced once. A file that could not be read is kept as "config.bak" and
    // replaced by the keys alone; something that is no regular file stays.
    const auto configPath = directory / kConfigFileName;
    FileError configError;
    std::optional<IniDocument> read = ReadIniForRewrite(configPath, &configError);
    IniDocument config = read.value_or(IniDocument());
    WriteFilterKeys(s.ssqFilter, config);
    WriteProgramKeys(s, SettingsFile::Config, config);
    // The Dlt section is added once its settings differ from the defaults. When the section
    // already exists it is written even for default values, otherwise a return to the defaults
    // would leave the old values in the file.
    if (config.HasSection(FilterSection(GameId::Dlt)) || s.dltFilter != FilterSettings::Defaults(GameId::Dlt))
        WriteFilterKeys(s.dltFilter, config);
    // Without a document from ReadIniForRewrite nothing is written, although the keys were filled
    // into an empty one above.
    const bool configOk = read && WriteFileAtomically(configPath, config.Serialize(), &configError);
    const auto sysDataPath = directory / kSysDataFileName;
    // The system data file is saved even when the config file failed, but its error is then
    // dropped so that the caller sees the config failure.
    FileError* sysDataError = configOk ? error : nullptr;
    std::optional<IniDocument> sysData = ReadIniForRewrite(sysDataPath, sysDataError);
    bool sysDataOk = false;
    if (sysData) {
        WriteProgramKeys(s, SettingsFile::SysData, *sysData);
        sysDataOk = WriteFileAtomically(sysDataPath, sysData->Serialize(), sysDataError);
    }
    if (!configOk && error) *error = std::move(configError);
    return configOk && sysDataOk;
}

// Writes only the keys with the given roles and leaves the other keys of the document as read.
// Config is replaced before SysData is read, so false does not mean that nothing was written.
bool SaveSettingKeys(const std::filesystem::path& directory, const AppSettings& settings,
                     std::initializer_list<ProgramRole> roles, std::optional<GameId> game, FileError* error) {
    // A key with a negative index is tied to no single game and passes whichever game is asked
    // for; without a game the role alone decides.
    const auto chosen = [&](const ProgramKeyRow& key) {
        if (std::find(roles.begin(), roles.end(), key.role) == roles.end()) return false;
        return !game || key.index < 0 || key.index == static_cast<int>(*game);
    };
    for (SettingsFile file : {SettingsFile::Config, SettingsFile::SysData}) {
        const std::vector<ProgramKeyRow>& keys = ProgramKeys();
        // A file with no chosen key is neither read nor rewritten, so trouble with it cannot fail
        // the save.
        if (std::none_of(keys.begin(), keys.end(),
                         [&](const ProgramKeyRow& key) { return key.file == file && chosen(key); }))
            continue;
        const std::filesystem::path path =
            directory / (file == SettingsFile::Config ? kConfigFileName : kSysDataFileName);
        std::optional<IniDocument> document = ReadIniForRewrite(path, error);
        if (!document) return false;
        for (const ProgramKeyRow& key : keys)
            if (key.file == file && chosen(key)) WriteProgramKey(settings, key, *document);
        if (!WriteFileAtomically(path, document->Serialize(), error)) return false;
    }
    return true;
}

bool SaveHistoryAddress(const std::filesystem::path& directory, GameId game, const std::string& address,
                        FileError* error) {
    // The other fields hold defaults, which do no harm because only keys with the HistoryAddress
    // role are written from this object.
    AppSettings only;
    GameOwnSettings own = only.Own(game);
    own.historyAddress = address;
    only.SetOwn(game, own);
    return SaveSettingKeys(directory, only, {ProgramRole::HistoryAddress}, game, error);
}

bool SaveHistoryAddress(const std::filesystem::path& directory, const std::string& address, FileError* error) {
    return SaveHistoryAddress(directory, GameId::Ssq, address, error);
}

// An unlisted bound closes its side instead of opening it: an unlisted lower bound with an upper
// bound of 5 gives INT_MAX..5, a range that contains nothing.
ConditionFilter::Entry BoundsEntryOf(const ConditionSetting& setting) {
    // A bound outside its list is one no value reaches from its side.
    return ConditionFilter::Entry(setting.enabled, setting.lower.Listed() ? setting.lower.value : INT_MAX,
                                  setting.upper.Listed() ? setting.upper.value : INT_MIN);
}

// Text that does not parse never stops the build: a bad allowed set leaves its condition on the
// bounds alone, and a bad group is left out. `problem` receives the first failure only, and only
// if it is empty on entry. Needs at least kConditionCount condition rows; any back rows after them
// are not read here.
ConditionFilter FilterOfSettings(const FilterSettings& s, PreviousReds previous, std::string* problem) {
    ConditionFilter filter;
    filter.tolerance = std::clamp(s.tolerance, 0, kMaxTolerance);
    filter.previous = previous;
    const auto report = [&](const std::string& what, const std::string& token) {
        if (problem && problem->empty()) *problem = what + ": 无法识别“" + token + "”";
    };
    for (int k = 0; k < kConditionCount; ++k) {
        const ConditionSetting& row = s.conditions[static_cast<size_t>(k)];
        auto& entry = filter.entries[static_cast<size_t>(k)];
        entry = BoundsEntryOf(row);
        if (row.allowed.empty()) continue;
        std::string bad;
        if (ParseAllowedValues(KindAt(k), row.allowed, entry.allowed, bad)) {
            entry.useAllowed = true;
        } else {
            // A failed parse may have stored some values already, so they are dropped.
            entry.allowed.clear();
            report(std::string(Info(KindAt(k)).chartLabel), bad);
        }
    }
    for (int g = 0; g < kMaxNumberGroups; ++g) {
        const std::string& text = s.groups[static_cast<size_t>(g)];
        if (text.empty()) continue;
        NumberGroup group;
        std::string bad;
        if (ParseNumberGroup(text, group, bad)) {
            // Groups are packed, so an index here is not the settings slot: with only slots 0 and
            // 2 filled, slot 2 becomes group 1. The message below counts slots from 1.
            filter.groups.push_back(group);
        } else {
            report("定胆组" + std::to_string(g + 1), bad);
        }
    }
    return filter;
}

// Uses the same parsers as FilterOfSettings, so what is taken out here is what would be reported
// there. Each record carries either a condition index or a group index, with -1 for the other,
// plus the key name and the text. Sets that parse stay untouched in the settings.
std::vector<UnparsedStoredSet> TakeUnparsedSets(FilterSettings& s) {
    std::vector<UnparsedStoredSet> found;
    for (int k = 0; k < kConditionCount; ++k) {
        std::string& text = s.conditions[static_cast<size_t>(k)].allowed;
        if (text.empty()) continue;
        // The record is filled before the clear below, because `text` refers to the setting
        // itself.
        UnparsedStoredSet bad{FilterKey(s.game, FilterRole::Allowed, k).name, text, k, -1, {}, {}};
        std::vector<int> values;
        if (ParseAllowedValues(KindAt(k), text, values, bad.badToken, &bad.problem)) continue;
        text.clear();
        found.push_back(std::move(bad));
    }
    for (int g = 0; g < kMaxNumberGroups; ++g) {
        std::string& text = s.groups[static_cast<size_t>(g)];
        if (text.empty()) continue;
        UnparsedStoredSet bad{FilterKey(s.game, FilterRole::Group, g).name, text, -1, g, {}, {}};
        NumberGroup group;
        if (ParseNumberGroup(text, group, bad.badToken, &bad.problem)) continue;
        text.clear();
        found.push_back(std::move(bad));
    }
    return found;
}

// Positions count from 0 but windows start at one step, so position 2 stands for three steps.
int AnalysisWindowAt(int position) { return position * kAnalysisWindowStep + kAnalysisWindowStep; }

// The division drops any remainder: a value of two and a half steps gives 2 - 1 = position 1. Less
// than one step, or more than the list holds, gives -1.
int AnalysisWindowPosition(int storedValue) {
    const int position = storedValue / kAnalysisWindowStep - 1;
    return position >= 0 && position < kAnalysisWindowEntries ? position : -1;
}

// Rounds a stored value down to a listed window. 0 means that no entry fits and cannot be mistaken
// for a window, as the smallest is one step.
int AnalysisWindowFromSetting(int storedValue) {
    const int position = AnalysisWindowPosition(storedValue);
    return position < 0 ? 0 : AnalysisWindowAt(position);
}

}  // namespace mirelk
