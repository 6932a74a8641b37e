#pragma once
// The user's lasting choices in the INI files "config" and "sysData" of the data
// directory, as typed values. Read at start-up and on request; written only on
// request. Which key keeps which value, and how its text becomes the value, is
// the one key table of settings/settings_keys.h.

#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/condition_filter.h"
#include "core/condition_sets.h"
#include "core/conditions.h"
#include "core/fileio.h"
#include "core/game.h"
#include "core/game_conditions.h"
#include "settings/history_sources.h"

namespace mirelk {

enum class ProgramRole : std::uint8_t;  // settings/settings_keys.h

inline constexpr const char* kConfigFileName = "config";
inline constexpr const char* kSysDataFileName = "sysData";
inline constexpr const char* kDefaultHistoryAddress = "http://127.0.0.1:8080/his.xml";
// 大乐透's history file on the same demonstration server (mirelk-update-server
// serves every file of its folder).
inline constexpr const char* kDefaultDltHistoryAddress = "http://127.0.0.1:8080/dlt.xml";
inline constexpr const char* kDefaultVersion = "V2.0427";
inline constexpr int kDefaultAnalysisWindow = 100;
inline constexpr int kAnalysisWindowStep = 10;
inline constexpr int kAnalysisWindowMax = 3000;

// One bound of a condition: a value of the condition's bound list (a zone code
// for ZoneRatio). A file edited by hand may hold a position outside the list:
// such a bound holds no value, admits no value from its side, and keeps the
// position as read, so that it is written back unchanged.
struct BoundSetting {
    int value = 0;
    std::optional<int> unlistedPosition;

    static BoundSetting Of(int listedValue) { return {listedValue, std::nullopt}; }
    static BoundSetting Unlisted(int position) { return {0, position}; }
    bool Listed() const { return !unlistedPosition; }
    bool operator==(const BoundSetting&) const = default;
};

// One condition's row of a filter as the settings keep it.
struct ConditionSetting {
    bool enabled = false;
    BoundSetting lower;
    BoundSetting upper;
    // The allowed-value set as text (core/condition_sets.h); empty: bounds only.
    std::string allowed;
    bool operator==(const ConditionSetting&) const = default;
};

// A game's filter as the settings keep it, values not parsed: the sets and
// groups are texts, parsed where a filter is built (FilterOfSettings).
struct FilterSettings {
    GameId game = GameId::Ssq;
    // The game's conditions in order: for 双色球 the 26 of ConditionKind; for
    // 大乐透 those 26 on the front numbers, then the four of BackConditionKind.
    std::vector<ConditionSetting> conditions;
    // The number groups as text ("1,5,9:1-2"), without gaps; empty: no group.
    std::array<std::string, kMaxNumberGroups> groups{};
    // Enabled items a ticket may fail (容错 0..kMaxTolerance); a value read from
    // a file stays as it was, the filters clamp it.
    int tolerance = 0;

    ConditionSetting& operator[](ConditionKind kind) { return conditions[static_cast<size_t>(Index(kind))]; }
    const ConditionSetting& operator[](ConditionKind kind) const {
        return conditions[static_cast<size_t>(Index(kind))];
    }
    // 大乐透's back rows.
    ConditionSetting& operator[](BackConditionKind kind) {
        return conditions[static_cast<size_t>(kConditionCount + Index(kind))];
    }
    const ConditionSetting& operator[](BackConditionKind kind) const {
        return conditions[static_cast<size_t>(kConditionCount + Index(kind))];
    }
    bool operator==(const FilterSettings&) const = default;

    // Every row at its default: for 双色球 today's twenty conditions on, the
    // appended ones off (ConditionInfo::onByDefault), the default bounds, no
    // sets, no groups, tolerance 0; for 大乐透 the same front rows with the
    // 大乐透 default bounds, and the back rows on.
    static FilterSettings Defaults(GameId game);
};

// The number of conditions of a game's filter: 26 for 双色球, 30 for 大乐透.
int FilterConditionCount(GameId game);

// What each game keeps of its own beside its filter: the address of its
// history file and the default separators of its exported tickets (positions in
// the settings page's lists of them: between numbers; between the zones).
struct GameOwnSettings {
    std::string historyAddress;
    int numberSeparator = 0;
    int zoneSeparator = 0;
    bool operator==(const GameOwnSettings&) const = default;
};

struct AppSettings {
    // The 双色球 filter ("GuoLv" of "config").
    FilterSettings ssqFilter = FilterSettings::Defaults(GameId::Ssq);
    // The 大乐透 filter ("GuoLvDlt" of "config"). Written only when the file has
    // the section already or the filter differs from its defaults, so a file of
    // a player who never filtered 大乐透 is written as before, byte for byte.
    FilterSettings dltFilter = FilterSettings::Defaults(GameId::Dlt);
    // The statistics' window in draws, as stored (AnalysisWindowFromSetting).
    int analysisWindow = kDefaultAnalysisWindow;
    // The default separators of exported tickets: positions in the settings
    // page's lists of them (between numbers; between the zones).
    int numberSeparator = 0;
    int zoneSeparator = 0;
    int coverageRate = 0;  // 0..5: the coverage rate of the wheel reduction
    std::string historyAddress = kDefaultHistoryAddress;
    // 双色球's own settings are the three members above (today's keys, which
    // today's callers read by name); 大乐透's are here. Own and SetOwn give
    // either game's alike.
    GameOwnSettings dlt{kDefaultDltHistoryAddress, 0, 0};
    std::string version = kDefaultVersion;  // read only: never written
    // Written alone the moment they are chosen (KeyWrite::Alone), never by a
    // whole save: the game the window was last left on, and each game's source
    // of draws.
    GameId game = GameId::Ssq;
    HistorySources historySources;

    GameOwnSettings Own(GameId of) const {
        return ForGame(of, GameOwnSettings{historyAddress, numberSeparator, zoneSeparator}, dlt);
    }
    void SetOwn(GameId of, const GameOwnSettings& own) {
        if (ForGame(of, false, true)) {
            dlt = own;
            return;
        }
        historyAddress = own.historyAddress;
        numberSeparator = own.numberSeparator;
        zoneSeparator = own.zoneSeparator;
    }

    static AppSettings Defaults() { return {}; }
    bool operator==(const AppSettings&) const = default;
};

// The filter the 双色球 settings describe, comparing with `previous`. A stored
// set or group that does not parse is left out (a hand-edited file); the first
// such is described in `problem` when given: «<condition or 定胆组n>: 无法识别“<token>”».
ConditionFilter FilterOfSettings(const FilterSettings& settings, PreviousReds previous = kNoPreviousDraw,
                                 std::string* problem = nullptr);
// The row of one condition without its set: its check box and bounds (a bound
// outside its list admits no value from its side).
ConditionFilter::Entry BoundsEntryOf(const ConditionSetting& setting);

// A stored set or group that does not parse (a hand-edited file): its key and
// value as stored, and why (core/condition_sets.h).
struct UnparsedStoredSet {
    std::string key;     // "Allow1", "Group2"
    std::string value;   // as stored
    int condition = -1;  // the condition's index for an Allow key, else -1
    int group = -1;      // 0..5 for a Group key, else -1
    std::string badToken;
    SetProblem problem{};
};
// Removes every such set and group from the 双色球 `settings`, so that what the
// settings hold is what filters: the row falls back to its bounds, the group is
// none. Returns them in key order (Allow keys, then Group keys).
std::vector<UnparsedStoredSet> TakeUnparsedSets(FilterSettings& settings);

// Reads both files; a missing file, section or key gives the default. A file
// that exists but cannot be read (no regular file, longer than kMaxIniFileBytes,
// no permission) gives the defaults too, and the first such failure is kept in
// `error` when given.
AppSettings LoadAppSettings(const std::filesystem::path& directory, FileError* error = nullptr);
// Reads the filter keys of `settings.game` (for 双色球, section "GuoLv": every
// row's Check, Sel and Allow keys, Group1..Group6, RongCuo) of the text of a
// "config" file into `settings`; missing keys give the defaults (files written
// before RongCuo existed lack it: tolerance 0; before sets and groups: bounds
// only, no groups; before the appended conditions: those off). Returns whether
// the text has the section at all: without it every key is a default, which a
// file meant as a filter should not silently give.
bool ReadConditionSettings(std::string_view configText, FilterSettings& settings);
// Writes the keys of a whole save (KeyWrite): "config" (GuoLv, GuoLvDlt as
// dltFilter says, then Sys) and "sysData" (Config), each file replaced at once;
// never "Version", nor the keys written alone (the game choice, the history
// sources). A file that could not be read is kept as
// "config.bak" / "sysData.bak" first; something that is no regular file (a FIFO,
// a directory) is never replaced. Returns false when a file was not written,
// with the reason in `error` when given.
bool SaveAppSettings(const std::filesystem::path& directory, const AppSettings& settings, FileError* error = nullptr);
// Writes the keys of `roles` of `settings` alone, through the key table, every
// other line of their files as it was; of a role each game has its own of, only
// `game`'s when given. Returns false when a file was not written, with the
// reason in `error` when given.
bool SaveSettingKeys(const std::filesystem::path& directory, const AppSettings& settings,
                     std::initializer_list<ProgramRole> roles, std::optional<GameId> game = std::nullopt,
                     FileError* error = nullptr);
// Writes the history address of `game` alone (双色球 "DownLoadHisAddress",
// 大乐透 "DownLoadDltAddress").
bool SaveHistoryAddress(const std::filesystem::path& directory, GameId game, const std::string& address,
                        FileError* error = nullptr);
// 双色球's.
bool SaveHistoryAddress(const std::filesystem::path& directory, const std::string& address, FileError* error = nullptr);

// The window the settings page ends up with for a stored value: the entry at
// value / 10 - 1 of the list 10, 20 ... 3000, so 105 gives 100; a value outside
// the list selects nothing and gives 0 (the statistics then cover no draw).
int AnalysisWindowFromSetting(int storedValue);

// The window list of the settings page: kAnalysisWindowEntries entries 10, 20 …
// 3000. The window at a position, and the position a stored value selects (-1,
// nothing, outside the list).
inline constexpr int kAnalysisWindowEntries = kAnalysisWindowMax / kAnalysisWindowStep;
int AnalysisWindowAt(int position);
int AnalysisWindowPosition(int storedValue);

}  // namespace mirelk
