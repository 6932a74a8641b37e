#pragma once
// The one table of the settings files' keys: for every typed setting of
// settings/app_settings.h, the file, section and key that keep it, and how the
// stored text becomes the value and back. A condition's bounds are stored as
// positions in its drop-down lists of values; the mapping between the two is
// here too. Reading and writing "config" and "sysData" go through this table
// alone, key by key in its order, which is the order a new file gets them.
//
// Each game's filter has its own section: 双色球 "GuoLv" with today's keys, 大乐透
// "GuoLvDlt" with the same kinds of keys over its thirty conditions.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "settings/app_settings.h"
#include "settings/ini_document.h"

namespace mirelk {

enum class SettingsFile : std::uint8_t { Config, SysData };

// What a key of a game's filter keeps.
enum class FilterRole : std::uint8_t {
    // Per condition (index: the condition in the game's order).
    Enabled,    // Check<n>: 1 on, 0 off
    Lower,      // Sel<2n-1>: the lower bound's position in the drop-down list
    Upper,      // Sel<2n>: the upper bound's position
    Allowed,    // Allow<n>: the allowed-value set as text
    Group,      // Group<g>: a number group as text (index: the group)
    Tolerance,  // RongCuo
};

// What a key of the program's settings keeps. Every switch over it has a case
// for each, so a role added without its reading and writing stops the build.
enum class ProgramRole : std::uint8_t {
    AnalysisWindow,   // FenXiTimes
    NumberSeparator,  // NumSplit
    ZoneSeparator,    // RedBlueSplit
    CoverageRate,     // PerCover
    HistoryAddress,   // DownLoadHisAddress
                      // (双色球), DownLoadDltAddress (大乐透)
    Version,          // Version: read, never written
    GameChoice,       // Game: the game the window was last left on
    HistorySource,    // [HistorySource] Ssq, Dlt: where a game's draws come from
    FeedAddress,      // [HistorySource] FeedAddress: the scheme and host standing in for the official ones
};

// When a key is written.
enum class KeyWrite : std::uint8_t {
    // By every whole save (SaveAppSettings): today's keys.
    WithSave,
    // By a whole save when the file has the key already or the value is not its
    // default: a key today's files lack, so that a file of a player who never
    // set it stays byte for byte what it was.
    WhenSet,
    // Alone, the moment the choice is made (SaveSettingKeys); a whole save
    // leaves it as the file has it, so a copy of the settings taken earlier
    // never undoes a choice made since.
    Alone,
};

template <class Role>
struct SettingKey {
    SettingsFile file;
    std::string section;
    std::string name;
    Role role;
    // The condition or group of a per-row filter key; the game (GameId) of a
    // program key each game has its own of; else -1.
    int index = -1;
    KeyWrite write = KeyWrite::WithSave;
};
using FilterKeyRow = SettingKey<FilterRole>;
using ProgramKeyRow = SettingKey<ProgramRole>;

// The section of a game's filter keys in "config".
std::string_view FilterSection(GameId game);
// A game's filter keys in the order a new file gets them: every Check key,
// then every Sel key (lower and upper of each condition), every Allow key,
// Group1..Group6, RongCuo. n counts the game's conditions from 1.
const std::vector<FilterKeyRow>& FilterKeys(GameId game);
// The one filter key of `role` (and row `index`) of a game.
const FilterKeyRow& FilterKey(GameId game, FilterRole role, int index = -1);
// The program's keys: "Sys" of "config" (FenXiTimes, NumSplit, RedBlueSplit,
// PerCover, then 大乐透's separators NumSplitDlt, ZoneSplitDlt), then "Config"
// of "sysData" (DownLoadHisAddress, DownLoadDltAddress, Version, Game), then
// "HistorySource" of "sysData" (Ssq, Dlt, FeedAddress).
const std::vector<ProgramKeyRow>& ProgramKeys();
// The key of `role`; for a role each game has its own of, `game`'s.
const ProgramKeyRow& ProgramKey(ProgramRole role, GameId game = GameId::Ssq);

// The drop-down list of a condition's bounds in a game: its size, the value at
// a position, and the position of a value (-1 when it is no item).
int BoundListLength(GameId game, int condition);
bool BoundListValueAt(GameId game, int condition, int position, int& value);
int BoundListPositionOf(GameId game, int condition, int value);
// A stored position as a bound, and the position a bound is stored as: a
// position outside the list gives an unlisted bound that keeps it.
BoundSetting BoundAtPosition(GameId game, int condition, int position);
int PositionOfBound(GameId game, int condition, const BoundSetting& bound);

// A game's filter keys of `config` into `settings` (whose game says which),
// each key missing giving its default.
void ReadFilterKeys(const IniDocument& config, FilterSettings& settings);
void WriteFilterKeys(const FilterSettings& settings, IniDocument& config);
// The program's keys of both files into `settings`, each key missing giving its
// default (an unknown game or source too); and the keys of one file a whole
// save writes (KeyWrite).
void ReadProgramKeys(const IniDocument& config, const IniDocument& sysData, AppSettings& settings);
void WriteProgramKeys(const AppSettings& settings, SettingsFile file, IniDocument& document);
// One key of `settings` into `document`, whatever its KeyWrite (not Version).
void WriteProgramKey(const AppSettings& settings, const ProgramKeyRow& key, IniDocument& document);

}  // namespace mirelk
