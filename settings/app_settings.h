#pragma once
// The user's lasting choices in the INI files "config" and "sysData" of the data
// directory. Read at start-up and on request; written only on request.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/condition_filter.h"
#include "core/condition_sets.h"
#include "core/conditions.h"
#include "core/fileio.h"

namespace mirelk {

inline constexpr const char* kConfigFileName = "config";
inline constexpr const char* kSysDataFileName = "sysData";
inline constexpr const char* kDefaultHistoryAddress = "http://127.0.0.1:8080/his.xml";
inline constexpr const char* kDefaultVersion = "V2.0427";
inline constexpr int kDefaultAnalysisWindow = 100;
inline constexpr int kAnalysisWindowStep = 10;
inline constexpr int kAnalysisWindowMax = 3000;

// One field per key, values as read (not range-checked).
struct AppSettings {
    std::array<int, kConditionCount> check{};    // the rows' keys.check (Check1 …)
    std::array<int, 2 * kConditionCount> sel{};  // keys.lower, keys.upper (Sel1 …): lower, upper per condition
    // keys.allowed (Allow1 …): a condition's allowed-value set as text
    // (condition_sets.h); empty: bounds only.
    std::array<std::string, kConditionCount> allowed{};
    // Group1..Group6: the number groups as text ("1,5,9:1-2"); empty: no group.
    std::array<std::string, kMaxNumberGroups> groups{};
    int rongCuo = 0;                                          // RongCuo: enabled items a ticket may fail (容错 0..3)
    int fenXiTimes = kDefaultAnalysisWindow;                  // FenXiTimes
    int numSplit = 0;                                         // NumSplit
    int redBlueSplit = 0;                                     // RedBlueSplit
    int perCover = 0;                                         // PerCover
    std::string downLoadHisAddress = kDefaultHistoryAddress;  // DownLoadHisAddress
    std::string version = kDefaultVersion;                    // Version

    // Every key at its default: today's twenty conditions on, the appended ones
    // off (ConditionInfo::onByDefault), the default bound positions, no sets,
    // no groups.
    static AppSettings Defaults();
};

// The filter the settings describe, comparing with `previous`. A stored set or
// group that does not parse is left out (a hand-edited file); the first such is
// described in `problem` when given: «<condition or 定胆组n>: 无法识别“<token>”».
ConditionFilter FilterOfSettings(const AppSettings& settings, PreviousReds previous = kNoPreviousDraw,
                                 std::string* problem = nullptr);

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
// Removes every such set and group from `settings`, so that what the settings
// hold is what filters: the row falls back to its bounds, the group is none.
// Returns them in key order (Allow keys, then Group keys).
std::vector<UnparsedStoredSet> TakeUnparsedSets(AppSettings& settings);

// Reads both files; a missing file, section or key gives the default. A file
// that exists but cannot be read (no regular file, longer than kMaxIniFileBytes,
// no permission) gives the defaults too, and the first such failure is kept in
// `error` when given.
AppSettings LoadAppSettings(const std::filesystem::path& directory, FileError* error = nullptr);
// Reads the condition keys (section "GuoLv": every row's Check, Sel and Allow
// keys, Group1..Group6, RongCuo) of the text of a "config" file into
// `settings`; missing keys give the defaults (files written before RongCuo
// existed lack it: tolerance 0; before sets and groups: bounds only, no groups;
// before the appended conditions: those off). Returns whether the text has the
// section at all: without it every key is a default, which a file meant as a
// filter should not silently give.
bool ReadConditionSettings(std::string_view configText, AppSettings& settings);
// Writes every key except "Version": "config" (GuoLv, then Sys) and "sysData"
// (Config), each file replaced at once. A file that could not be read is kept as
// "config.bak" / "sysData.bak" first; something that is no regular file (a FIFO,
// a directory) is never replaced. Returns false when a file was not written,
// with the reason in `error` when given.
bool SaveAppSettings(const std::filesystem::path& directory, const AppSettings& settings, FileError* error = nullptr);
// Writes "DownLoadHisAddress" alone.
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
