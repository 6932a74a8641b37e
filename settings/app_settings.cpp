#include "settings/app_settings.h"

#include <cerrno>

#include "core/condition_sets.h"
#include "core/fileio.h"
#include "settings/cini.h"
#include "settings/ini_document.h"
#include "settings/ini_rewrite.h"

namespace mirelk {

namespace {
constexpr const char* kGuoLv = "GuoLv";
// The filter's tolerance (容错), kept with the condition keys it belongs to.
constexpr const char* kRongCuo = "RongCuo";
constexpr const char* kSys = "Sys";
constexpr const char* kConfig = "Config";

std::string GroupKey(int g) { return "Group" + std::to_string(g + 1); }
const ConditionKeys& KeysOf(int k) { return ConditionTable()[static_cast<size_t>(k)].keys; }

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

void ReadConditionKeys(const IniDocument& config, AppSettings& s) {
    const AppSettings defaults = AppSettings::Defaults();
    for (int k = 0; k < kConditionCount; ++k) {
        const auto i = static_cast<size_t>(k);
        const ConditionKeys& keys = KeysOf(k);
        s.check[i] = config.GetInt(kGuoLv, keys.check, defaults.check[i]);
        s.sel[2 * i] = config.GetInt(kGuoLv, keys.lower, defaults.sel[2 * i]);
        s.sel[2 * i + 1] = config.GetInt(kGuoLv, keys.upper, defaults.sel[2 * i + 1]);
        s.allowed[i] = config.GetText(kGuoLv, keys.allowed, "");
    }
    for (int g = 0; g < kMaxNumberGroups; ++g)
        s.groups[static_cast<size_t>(g)] = config.GetText(kGuoLv, GroupKey(g), "");
    s.rongCuo = config.GetInt(kGuoLv, kRongCuo, 0);
}
}  // namespace

AppSettings AppSettings::Defaults() {
    AppSettings s;
    for (int k = 0; k < kConditionCount; ++k) {
        const auto& info = ConditionTable()[static_cast<size_t>(k)];
        s.check[static_cast<size_t>(k)] = info.onByDefault ? 1 : 0;
        s.sel[static_cast<size_t>(2 * k)] = info.defaultLowerPos;
        s.sel[static_cast<size_t>(2 * k + 1)] = info.defaultUpperPos;
    }
    return s;
}

AppSettings LoadAppSettings(const std::filesystem::path& directory, FileError* error) {
    // Each file is read once; the values are those key-by-key reads would give.
    AppSettings s = AppSettings::Defaults();
    const IniDocument config = ReadDocument(directory / kConfigFileName, error);
    ReadConditionKeys(config, s);
    s.fenXiTimes = config.GetInt(kSys, "FenXiTimes", kDefaultAnalysisWindow);
    s.numSplit = config.GetInt(kSys, "NumSplit", 0);
    s.redBlueSplit = config.GetInt(kSys, "RedBlueSplit", 0);
    s.perCover = config.GetInt(kSys, "PerCover", 0);
    const IniDocument sysData = ReadDocument(directory / kSysDataFileName, error);
    s.downLoadHisAddress = sysData.GetText(kConfig, "DownLoadHisAddress", kDefaultHistoryAddress);
    s.version = sysData.GetText(kConfig, "Version", kDefaultVersion);
    return s;
}

bool ReadConditionSettings(std::string_view configText, AppSettings& settings) {
    const IniDocument config(configText);
    ReadConditionKeys(config, settings);
    return config.HasSection(kGuoLv);
}

bool SaveAppSettings(const std::filesystem::path& directory, const AppSettings& s, FileError* error) {
    // Same keys in the same order as key-by-key writes would give, but each file
    // is replaced once. A file that could not be read is kept as "config.bak" and
    // replaced by the keys alone; something that is no regular file stays.
    const auto configPath = directory / kConfigFileName;
    FileError configError;
    std::optional<IniDocument> read = ReadIniForRewrite(configPath, &configError);
    IniDocument config = read.value_or(IniDocument());
    // Today's twenty keep their places in the file: all Check keys, then all Sel keys.
    for (int k = 0; k < kConditionCount; ++k)
        config.Set(kGuoLv, KeysOf(k).check, std::to_string(s.check[static_cast<size_t>(k)]));
    for (int k = 0; k < kConditionCount; ++k) {
        config.Set(kGuoLv, KeysOf(k).lower, std::to_string(s.sel[static_cast<size_t>(2 * k)]));
        config.Set(kGuoLv, KeysOf(k).upper, std::to_string(s.sel[static_cast<size_t>(2 * k + 1)]));
    }
    for (int k = 0; k < kConditionCount; ++k) config.Set(kGuoLv, KeysOf(k).allowed, s.allowed[static_cast<size_t>(k)]);
    for (int g = 0; g < kMaxNumberGroups; ++g) config.Set(kGuoLv, GroupKey(g), s.groups[static_cast<size_t>(g)]);
    config.Set(kGuoLv, kRongCuo, std::to_string(s.rongCuo));
    config.Set(kSys, "FenXiTimes", std::to_string(s.fenXiTimes));
    config.Set(kSys, "NumSplit", std::to_string(s.numSplit));
    config.Set(kSys, "RedBlueSplit", std::to_string(s.redBlueSplit));
    config.Set(kSys, "PerCover", std::to_string(s.perCover));
    const bool configOk = read && WriteFileAtomically(configPath, config.Serialize(), &configError);
    const bool addressOk = SaveHistoryAddress(directory, s.downLoadHisAddress, configOk ? error : nullptr);
    if (!configOk && error) *error = std::move(configError);
    return configOk && addressOk;
}

bool SaveHistoryAddress(const std::filesystem::path& directory, const std::string& address, FileError* error) {
    return CIni(directory, kSysDataFileName, kConfig).WriteText("DownLoadHisAddress", address, error);
}

ConditionFilter FilterOfSettings(const AppSettings& s, PreviousReds previous, std::string* problem) {
    ConditionFilter filter = MakeConditionFilter(s.check, s.sel, s.rongCuo);
    filter.previous = previous;
    const auto report = [&](const std::string& what, const std::string& token) {
        if (problem && problem->empty()) *problem = what + ": 无法识别“" + token + "”";
    };
    for (int k = 0; k < kConditionCount; ++k) {
        const std::string& text = s.allowed[static_cast<size_t>(k)];
        if (text.empty()) continue;
        auto& entry = filter.entries[static_cast<size_t>(k)];
        std::string bad;
        if (ParseAllowedValues(KindAt(k), text, entry.allowed, bad)) {
            entry.useAllowed = true;
        } else {
            report(std::string(Info(KindAt(k)).chartLabel), bad);
        }
    }
    for (int g = 0; g < kMaxNumberGroups; ++g) {
        const std::string& text = s.groups[static_cast<size_t>(g)];
        if (text.empty()) continue;
        NumberGroup group;
        std::string bad;
        if (ParseNumberGroup(text, group, bad)) {
            filter.groups.push_back(group);
        } else {
            report("定胆组" + std::to_string(g + 1), bad);
        }
    }
    return filter;
}

std::vector<UnparsedStoredSet> TakeUnparsedSets(AppSettings& s) {
    std::vector<UnparsedStoredSet> found;
    for (int k = 0; k < kConditionCount; ++k) {
        std::string& text = s.allowed[static_cast<size_t>(k)];
        if (text.empty()) continue;
        UnparsedStoredSet bad{std::string(KeysOf(k).allowed), text, k, -1, {}, {}};
        std::vector<int> values;
        if (ParseAllowedValues(KindAt(k), text, values, bad.badToken, &bad.problem)) continue;
        text.clear();
        found.push_back(std::move(bad));
    }
    for (int g = 0; g < kMaxNumberGroups; ++g) {
        std::string& text = s.groups[static_cast<size_t>(g)];
        if (text.empty()) continue;
        UnparsedStoredSet bad{GroupKey(g), text, -1, g, {}, {}};
        NumberGroup group;
        if (ParseNumberGroup(text, group, bad.badToken, &bad.problem)) continue;
        text.clear();
        found.push_back(std::move(bad));
    }
    return found;
}

int AnalysisWindowAt(int position) { return position * kAnalysisWindowStep + kAnalysisWindowStep; }

int AnalysisWindowPosition(int storedValue) {
    const int position = storedValue / kAnalysisWindowStep - 1;
    return position >= 0 && position < kAnalysisWindowEntries ? position : -1;
}

int AnalysisWindowFromSetting(int storedValue) {
    const int position = AnalysisWindowPosition(storedValue);
    return position < 0 ? 0 : AnalysisWindowAt(position);
}

}  // namespace mirelk
