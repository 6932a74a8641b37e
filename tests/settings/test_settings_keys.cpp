// The key table of the settings files: the keys and sections of every typed
// setting, the bound positions of the files as values, and the files written
// byte for byte as the program has always written them.

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "core/conditions.h"
#include "core/game_conditions.h"
#include "settings/app_settings.h"
#include "settings/ini_document.h"
#include "settings/settings_keys.h"
#include "support/scratch_dir.h"

using namespace mirelk;
using mirelk::testing::ScratchDir;

namespace {

// Files as the program wrote and read them before its settings were typed: a
// hand-edited pair (keys missing, in other cases and orders, a position outside
// its list, a tolerance past 3, a window not in the list, a group that does not
// parse, a note, a section of someone else) and what a load and a save make of
// it; and what a save of the defaults makes of an empty folder.
const char* const kHandEditedConfig =
    "; my filter\r\n"
    "[Other]\r\n"
    "keep=1\r\n"
    "[GuoLv]\r\n"
    "check1 = 0\r\n"
    "Check3=abc\r\n"
    "Check21=1\r\n"
    "Sel5=999\r\n"
    "Sel6=-3\r\n"
    "Sel39=5\r\n"
    "Sel40=27\r\n"
    "Allow3=90-110\r\n"
    "Allow20=231,321\r\n"
    "Group1=1,5,9:1-2\r\n"
    "Group2=1,40:1\r\n"
    "RongCuo=7\r\n"
    "[Sys]\r\n"
    "Foo=bar\r\n"
    "FenXiTimes=105\r\n"
    "NumSplit=2\r\n"
    "RedBlueSplit=1\r\n"
    "PerCover=3\r\n";

const char* const kHandEditedSysData =
    "[config]\r\n"
    "Version=V3.0001\r\n"
    "DownLoadHisAddress = http://x.invalid/his.xml \r\n";

// The [GuoLv] keys of a save of the defaults, in the order a new file has them.
const char* const kDefaultFilterKeys =
    "Check1=1\r\n"
    "Check2=1\r\n"
    "Check3=1\r\n"
    "Check4=1\r\n"
    "Check5=1\r\n"
    "Check6=1\r\n"
    "Check7=1\r\n"
    "Check8=1\r\n"
    "Check9=1\r\n"
    "Check10=1\r\n"
    "Check11=1\r\n"
    "Check12=1\r\n"
    "Check13=1\r\n"
    "Check14=1\r\n"
    "Check15=1\r\n"
    "Check16=1\r\n"
    "Check17=1\r\n"
    "Check18=1\r\n"
    "Check19=1\r\n"
    "Check20=1\r\n"
    "Check21=0\r\n"
    "Check22=0\r\n"
    "Check23=0\r\n"
    "Check24=0\r\n"
    "Check25=0\r\n"
    "Check26=0\r\n"
    "Sel1=2\r\n"
    "Sel2=4\r\n"
    "Sel3=1\r\n"
    "Sel4=4\r\n"
    "Sel5=39\r\n"
    "Sel6=139\r\n"
    "Sel7=15\r\n"
    "Sel8=35\r\n"
    "Sel9=16\r\n"
    "Sel10=27\r\n"
    "Sel11=0\r\n"
    "Sel12=11\r\n"
    "Sel13=0\r\n"
    "Sel14=3\r\n"
    "Sel15=0\r\n"
    "Sel16=3\r\n"
    "Sel17=13\r\n"
    "Sel18=24\r\n"
    "Sel19=0\r\n"
    "Sel20=19\r\n"
    "Sel21=0\r\n"
    "Sel22=3\r\n"
    "Sel23=4\r\n"
    "Sel24=10\r\n"
    "Sel25=0\r\n"
    "Sel26=3\r\n"
    "Sel27=0\r\n"
    "Sel28=2\r\n"
    "Sel29=1\r\n"
    "Sel30=3\r\n"
    "Sel31=3\r\n"
    "Sel32=6\r\n"
    "Sel33=0\r\n"
    "Sel34=4\r\n"
    "Sel35=0\r\n"
    "Sel36=4\r\n"
    "Sel37=0\r\n"
    "Sel38=4\r\n"
    "Sel39=0\r\n"
    "Sel40=27\r\n"
    "Sel41=0\r\n"
    "Sel42=6\r\n"
    "Sel43=0\r\n"
    "Sel44=6\r\n"
    "Sel45=0\r\n"
    "Sel46=6\r\n"
    "Sel47=0\r\n"
    "Sel48=6\r\n"
    "Sel49=0\r\n"
    "Sel50=6\r\n"
    "Sel51=0\r\n"
    "Sel52=9\r\n"
    "Allow1=\r\n"
    "Allow2=\r\n"
    "Allow3=\r\n"
    "Allow4=\r\n"
    "Allow5=\r\n"
    "Allow6=\r\n"
    "Allow7=\r\n"
    "Allow8=\r\n"
    "Allow9=\r\n"
    "Allow10=\r\n"
    "Allow11=\r\n"
    "Allow12=\r\n"
    "Allow13=\r\n"
    "Allow14=\r\n"
    "Allow15=\r\n"
    "Allow16=\r\n"
    "Allow17=\r\n"
    "Allow18=\r\n"
    "Allow19=\r\n"
    "Allow20=\r\n"
    "Allow21=\r\n"
    "Allow22=\r\n"
    "Allow23=\r\n"
    "Allow24=\r\n"
    "Allow25=\r\n"
    "Allow26=\r\n"
    "Group1=\r\n"
    "Group2=\r\n"
    "Group3=\r\n"
    "Group4=\r\n"
    "Group5=\r\n"
    "Group6=\r\n"
    "RongCuo=0\r\n";

// The default filter keys but those named, spelled as there: a save keeps the
// keys a file holds where they stand and appends the missing ones in this order.
std::string DefaultFilterKeysWithout(const std::set<std::string, std::less<>>& keys) {
    std::string kept;
    for (std::string_view rest = kDefaultFilterKeys; !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find("\r\n") + 2);
        if (!keys.contains(line.substr(0, line.find('=')))) kept += line;
        rest.remove_prefix(line.size());
    }
    return kept;
}

const std::string kDefaultsConfigSaved = std::string("[GuoLv]\r\n") + kDefaultFilterKeys +
                                         "[Sys]\r\n"
                                         "FenXiTimes=100\r\n"
                                         "NumSplit=0\r\n"
                                         "RedBlueSplit=0\r\n"
                                         "PerCover=0\r\n";

const char* const kDefaultsSysDataSaved =
    "[Config]\r\n"
    "DownLoadHisAddress=http://127.0.0.1:8080/his.xml\r\n";

const std::string kHandEditedConfigSaved =
    "; my filter\r\n"
    "[Other]\r\n"
    "keep=1\r\n"
    "[GuoLv]\r\n"
    "check1=0\r\n"
    "Check3=0\r\n"
    "Check21=1\r\n"
    "Sel5=999\r\n"
    "Sel6=-3\r\n"
    "Sel39=5\r\n"
    "Sel40=27\r\n"
    "Allow3=90-110\r\n"
    "Allow20=231,321\r\n"
    "Group1=1,5,9:1-2\r\n"
    "Group2=1,40:1\r\n"
    "RongCuo=7\r\n" +
    DefaultFilterKeysWithout({"Check1", "Check3", "Check21", "Sel5", "Sel6", "Sel39", "Sel40", "Allow3", "Allow20",
                              "Group1", "Group2", "RongCuo"}) +
    "[Sys]\r\n"
    "Foo=bar\r\n"
    "FenXiTimes=105\r\n"
    "NumSplit=2\r\n"
    "RedBlueSplit=1\r\n"
    "PerCover=3\r\n";

const char* const kHandEditedSysDataSaved =
    "[config]\r\n"
    "Version=V3.0001\r\n"
    "DownLoadHisAddress=http://x.invalid/his.xml\r\n";

}  // namespace

TEST(SettingsKeys, FilesStayByteForByteWhatTheyWere) {
    ScratchDir empty;
    ASSERT_TRUE(SaveAppSettings(empty.path(), AppSettings::Defaults()));
    EXPECT_EQ(empty.Read(kConfigFileName), kDefaultsConfigSaved);
    EXPECT_EQ(empty.Read(kSysDataFileName), kDefaultsSysDataSaved);

    ScratchDir edited;
    edited.Write(kConfigFileName, kHandEditedConfig);
    edited.Write(kSysDataFileName, kHandEditedSysData);
    const AppSettings s = LoadAppSettings(edited.path());
    ASSERT_TRUE(SaveAppSettings(edited.path(), s));
    EXPECT_EQ(edited.Read(kConfigFileName), kHandEditedConfigSaved);
    EXPECT_EQ(edited.Read(kSysDataFileName), kHandEditedSysDataSaved);
    // Loaded again, the same settings, and saved again, the same bytes.
    EXPECT_EQ(LoadAppSettings(edited.path()), s);
    ASSERT_TRUE(SaveAppSettings(edited.path(), LoadAppSettings(edited.path())));
    EXPECT_EQ(edited.Read(kConfigFileName), kHandEditedConfigSaved);
}

// What the hand-edited file means, as typed values, and the filter it gives:
// a position outside its list admits no value from its side, as it always did.
TEST(SettingsKeys, AHandEditedFileAsValues) {
    ScratchDir dir;
    dir.Write(kConfigFileName, kHandEditedConfig);
    dir.Write(kSysDataFileName, kHandEditedSysData);
    const AppSettings s = LoadAppSettings(dir.path());
    const FilterSettings& f = s.ssqFilter;
    EXPECT_FALSE(f[ConditionKind::OddCount].enabled);  // "check1 = 0"
    EXPECT_FALSE(f[ConditionKind::Sum].enabled);       // "abc" reads as 0
    EXPECT_TRUE(f[ConditionKind::RepeatCount].enabled);
    EXPECT_EQ(f[ConditionKind::Sum].lower, BoundSetting::Unlisted(999));
    EXPECT_EQ(f[ConditionKind::Sum].upper, BoundSetting::Unlisted(-3));
    EXPECT_EQ(f[ConditionKind::ZoneRatio].lower, BoundSetting::Of(51));  // position 5
    EXPECT_EQ(f[ConditionKind::ZoneRatio].upper, BoundSetting::Of(600));
    EXPECT_EQ(f[ConditionKind::Sum].allowed, "90-110");
    EXPECT_EQ(f.groups[1], "1,40:1");  // kept as stored; the filter leaves it out
    EXPECT_EQ(f.tolerance, 7);
    EXPECT_EQ(s.analysisWindow, 105);
    EXPECT_EQ(AnalysisWindowFromSetting(s.analysisWindow), 100);
    EXPECT_EQ(s.numberSeparator, 2);
    EXPECT_EQ(s.zoneSeparator, 1);
    EXPECT_EQ(s.coverageRate, 3);
    EXPECT_EQ(s.historyAddress, "http://x.invalid/his.xml");
    EXPECT_EQ(s.version, "V3.0001");

    const ConditionFilter filter = FilterOfSettings(f);
    EXPECT_EQ(filter[ConditionKind::Sum].lower, INT_MAX);
    EXPECT_EQ(filter[ConditionKind::Sum].upper, INT_MIN);
    EXPECT_TRUE(filter[ConditionKind::Sum].useAllowed);
    EXPECT_EQ(filter[ConditionKind::Sum].allowed.size(), 21u);
    EXPECT_EQ(filter[ConditionKind::ZoneRatio].allowed, (std::vector<int>{231, 321}));
    EXPECT_EQ(filter.groups.size(), 1u);
    EXPECT_EQ(filter.tolerance, kMaxTolerance);
    // Without its set, the row's bounds admit nothing.
    EXPECT_FALSE(BoundsEntryOf(f[ConditionKind::Sum]).Admits(100));
}

// Every key on its own: a file holding just that key at a value other than
// its default gives a setting other than the default, and a save writes the
// key back as it was stored.
TEST(SettingsKeys, EveryKeyRoundTripsOnItsOwn) {
    struct Case {
        SettingsFile file;
        std::string section;
        std::string name;
        std::string value;  // other than the key's default
    };
    std::vector<Case> cases;
    const AppSettings defaults = AppSettings::Defaults();
    for (const FilterKeyRow& key : FilterKeys(GameId::Ssq)) {
        std::string value;
        const auto row = static_cast<size_t>(key.index);
        switch (key.role) {
            case FilterRole::Enabled: value = Info(KindAt(key.index)).onByDefault ? "0" : "1"; break;
            case FilterRole::Lower:
            case FilterRole::Upper: {
                const BoundSetting& bound = key.role == FilterRole::Lower ? defaults.ssqFilter.conditions[row].lower
                                                                          : defaults.ssqFilter.conditions[row].upper;
                value = PositionOfBound(GameId::Ssq, key.index, bound) == 1 ? "0" : "1";
                break;
            }
            case FilterRole::Allowed: value = "1"; break;
            case FilterRole::Group: value = "1,2:1"; break;
            case FilterRole::Tolerance: value = "2"; break;
        }
        cases.push_back({key.file, key.section, key.name, value});
    }
    for (const ProgramKeyRow& key : ProgramKeys()) {
        std::string value = "20";
        switch (key.role) {
            case ProgramRole::Version: continue;  // never written
            case ProgramRole::HistoryAddress: value = "http://example.invalid/a.xml"; break;
            case ProgramRole::GameChoice: value = "dlt"; break;
            case ProgramRole::HistorySource: value = "address"; break;
            case ProgramRole::FeedAddress: value = "http://127.0.0.1:18080"; break;
            default: break;
        }
        cases.push_back({key.file, key.section, key.name, value});
    }
    // 26 Check, 52 Sel, 26 Allow, 6 Group, RongCuo; FenXiTimes, NumSplit,
    // RedBlueSplit, PerCover, NumSplitDlt, ZoneSplitDlt, DownLoadHisAddress,
    // DownLoadDltAddress, Game, HistorySource Ssq, Dlt and FeedAddress.
    ASSERT_EQ(cases.size(), 26u + 52u + 26u + 6u + 1u + 12u);
    for (const Case& key : cases) {
        const std::string& value = key.value;
        ScratchDir dir;
        const std::string text = "[" + key.section + "]\r\n" + key.name + "=" + value + "\r\n";
        dir.Write(key.file == SettingsFile::Config ? kConfigFileName : kSysDataFileName, text);
        const AppSettings read = LoadAppSettings(dir.path());
        EXPECT_NE(read, defaults) << key.name;
        ASSERT_TRUE(SaveAppSettings(dir.path(), read));
        const IniDocument saved(dir.Read(key.file == SettingsFile::Config ? kConfigFileName : kSysDataFileName));
        EXPECT_EQ(saved.Get(key.section, key.name), value) << key.name;
        EXPECT_EQ(LoadAppSettings(dir.path()), read) << key.name;
    }
}

// The keys of 双色球 are today's, in the order a new file has them.
TEST(SettingsKeys, TodaysKeyNamesAndSections) {
    const std::vector<FilterKeyRow>& keys = FilterKeys(GameId::Ssq);
    for (int k = 0; k < kConditionCount; ++k) {
        EXPECT_EQ(FilterKey(GameId::Ssq, FilterRole::Enabled, k).name, "Check" + std::to_string(k + 1));
        EXPECT_EQ(FilterKey(GameId::Ssq, FilterRole::Lower, k).name, "Sel" + std::to_string(2 * k + 1));
        EXPECT_EQ(FilterKey(GameId::Ssq, FilterRole::Upper, k).name, "Sel" + std::to_string(2 * k + 2));
        EXPECT_EQ(FilterKey(GameId::Ssq, FilterRole::Allowed, k).name, "Allow" + std::to_string(k + 1));
    }
    for (int g = 0; g < kMaxNumberGroups; ++g)
        EXPECT_EQ(FilterKey(GameId::Ssq, FilterRole::Group, g).name, "Group" + std::to_string(g + 1));
    EXPECT_EQ(keys.back().name, "RongCuo");
    for (const FilterKeyRow& key : keys) {
        EXPECT_EQ(key.section, "GuoLv") << key.name;
        EXPECT_EQ(key.file, SettingsFile::Config) << key.name;
    }
    const std::tuple<ProgramRole, GameId, const char*> program[] = {
        {ProgramRole::AnalysisWindow, GameId::Ssq, "Sys/FenXiTimes"},
        {ProgramRole::NumberSeparator, GameId::Ssq, "Sys/NumSplit"},
        {ProgramRole::ZoneSeparator, GameId::Ssq, "Sys/RedBlueSplit"},
        {ProgramRole::CoverageRate, GameId::Ssq, "Sys/PerCover"},
        {ProgramRole::HistoryAddress, GameId::Ssq, "Config/DownLoadHisAddress"},
        {ProgramRole::Version, GameId::Ssq, "Config/Version"},
        // The keys added for the second game, each game's choice of the
        // window, and the history sources.
        {ProgramRole::NumberSeparator, GameId::Dlt, "Sys/NumSplitDlt"},
        {ProgramRole::ZoneSeparator, GameId::Dlt, "Sys/ZoneSplitDlt"},
        {ProgramRole::HistoryAddress, GameId::Dlt, "Config/DownLoadDltAddress"},
        {ProgramRole::GameChoice, GameId::Dlt, "Config/Game"},
        {ProgramRole::HistorySource, GameId::Ssq, "HistorySource/Ssq"},
        {ProgramRole::HistorySource, GameId::Dlt, "HistorySource/Dlt"},
        {ProgramRole::FeedAddress, GameId::Dlt, "HistorySource/FeedAddress"},
    };
    for (const auto& [role, game, where] : program) {
        const ProgramKeyRow& key = ProgramKey(role, game);
        EXPECT_EQ(key.section + "/" + key.name, where);
        EXPECT_EQ(key.file, key.section == "Sys" ? SettingsFile::Config : SettingsFile::SysData) << where;
        EXPECT_EQ(key.role, role) << where;
    }
}

// Every position of every list is a value and back, in both games; the
// 双色球 lists are the ones of the condition table; a position outside a list
// stays that position.
TEST(SettingsKeys, PositionsAndValues) {
    for (GameId game : {GameId::Ssq, GameId::Dlt}) {
        for (int k = 0; k < FilterConditionCount(game); ++k) {
            const int length = BoundListLength(game, k);
            ASSERT_GT(length, 1) << k;
            std::set<int> values;
            for (int p = 0; p < length; ++p) {
                const BoundSetting bound = BoundAtPosition(game, k, p);
                ASSERT_TRUE(bound.Listed()) << k << ' ' << p;
                values.insert(bound.value);
                EXPECT_EQ(PositionOfBound(game, k, bound), p) << k << ' ' << p;
                if (game == GameId::Ssq) {
                    int tableValue = 0;
                    ASSERT_TRUE(BoundValueAt(KindAt(k), p, tableValue));
                    EXPECT_EQ(bound.value, tableValue) << k << ' ' << p;
                }
            }
            EXPECT_EQ(values.size(), static_cast<size_t>(length)) << k;  // ascending, distinct
            for (int p : {-1, length, 999, INT_MIN}) {
                EXPECT_EQ(BoundAtPosition(game, k, p), BoundSetting::Unlisted(p)) << k;
                EXPECT_EQ(PositionOfBound(game, k, BoundSetting::Unlisted(p)), p) << k;
            }
        }
    }
    // 大乐透's zone codes: 21 of them, 005 to 500.
    const int zone = Index(ConditionKind::ZoneRatio);
    EXPECT_EQ(BoundListLength(GameId::Dlt, zone), 21);
    EXPECT_EQ(BoundAtPosition(GameId::Dlt, zone, 0), BoundSetting::Of(5));
    EXPECT_EQ(BoundAtPosition(GameId::Dlt, zone, 20), BoundSetting::Of(500));
}

// 大乐透's filter has its own section with the same kinds of keys over its
// thirty conditions; its defaults are its domains' default bounds. A 双色球
// save does not write it, so today's files stay as they are.
TEST(SettingsKeys, TheSecondGameHasItsOwnSection) {
    const std::vector<FilterKeyRow>& keys = FilterKeys(GameId::Dlt);
    ASSERT_EQ(keys.size(), 30u + 60u + 30u + 6u + 1u);
    for (const FilterKeyRow& key : keys) EXPECT_EQ(key.section, "GuoLvDlt") << key.name;
    EXPECT_EQ(FilterKey(GameId::Dlt, FilterRole::Enabled, 29).name, "Check30");
    EXPECT_EQ(FilterKey(GameId::Dlt, FilterRole::Upper, 29).name, "Sel60");

    const FilterSettings defaults = FilterSettings::Defaults(GameId::Dlt);
    ASSERT_EQ(defaults.conditions.size(), 30u);
    for (int k = 0; k < kConditionCount; ++k) {
        const ConditionDomain& d = FrontConditionDomains<DltShape>()[static_cast<size_t>(k)];
        EXPECT_EQ(defaults.conditions[static_cast<size_t>(k)].lower, BoundSetting::Of(d.defaultLower)) << k;
        EXPECT_EQ(defaults.conditions[static_cast<size_t>(k)].upper, BoundSetting::Of(d.defaultUpper)) << k;
        EXPECT_EQ(defaults.conditions[static_cast<size_t>(k)].enabled, Info(KindAt(k)).onByDefault) << k;
    }
    for (int b = 0; b < kBackConditionCount; ++b) {
        const ConditionSetting& row = defaults.conditions[static_cast<size_t>(kConditionCount + b)];
        EXPECT_TRUE(row.enabled) << b;
        EXPECT_EQ(row.lower, BoundSetting::Of(DltBackConditionTable()[static_cast<size_t>(b)].domain.defaultLower));
    }

    // Written and read back beside the 双色球 section, each game reads its own.
    FilterSettings dlt = defaults;
    dlt[ConditionKind::Sum].lower = BoundSetting::Of(60);
    dlt[BackConditionKind::BackSum].allowed = "5-9";
    dlt.tolerance = 2;
    IniDocument config(kDefaultsConfigSaved);
    WriteFilterKeys(dlt, config);
    const std::string text = config.Serialize();
    EXPECT_EQ(text.substr(0, std::string(kDefaultsConfigSaved).find("[Sys]")),
              std::string(kDefaultsConfigSaved).substr(0, std::string(kDefaultsConfigSaved).find("[Sys]")));
    EXPECT_EQ(config.Get("GuoLvDlt", "Sel5"), "45");  // 60 in the list 15..165
    EXPECT_EQ(config.Get("GuoLvDlt", "Allow27"), "5-9");
    FilterSettings back = FilterSettings::Defaults(GameId::Dlt);
    EXPECT_TRUE(ReadConditionSettings(text, back));
    EXPECT_EQ(back, dlt);
    FilterSettings ssq = FilterSettings::Defaults(GameId::Ssq);
    EXPECT_TRUE(ReadConditionSettings(text, ssq));
    EXPECT_EQ(ssq, FilterSettings::Defaults(GameId::Ssq));
    // A file without the section is no 大乐透 filter.
    EXPECT_FALSE(ReadConditionSettings(kDefaultsConfigSaved, back));

    // Saving the 双色球 settings over that file keeps the 大乐透 section as it is.
    ScratchDir dir;
    dir.Write(kConfigFileName, text);
    ASSERT_TRUE(SaveAppSettings(dir.path(), LoadAppSettings(dir.path())));
    EXPECT_EQ(dir.Read(kConfigFileName), text);
}

// Each game's own settings, the game choice and the history sources go
// through the table too. The keys today's files lack are written by a whole
// save only once set, so today's files stay as they were (the golden files
// above); the keys written alone are left by a whole save as the file has them,
// so an older copy of the settings never undoes a choice made since.
TEST(SettingsKeys, EachGamesOwnKeysAndTheKeysWrittenAlone) {
    AppSettings s = AppSettings::Defaults();
    EXPECT_EQ(s.Own(GameId::Dlt).historyAddress, "http://127.0.0.1:8080/dlt.xml");
    s.dlt = {"http://example.org/dlt.xml", 1, 2};
    s.game = GameId::Dlt;
    s.historySources.Set(GameId::Dlt, HistorySourceKind::Address);

    ScratchDir dir;
    ASSERT_TRUE(SaveAppSettings(dir.path(), s));
    EXPECT_EQ(dir.Read(kSysDataFileName),
              "[Config]\r\nDownLoadHisAddress=http://127.0.0.1:8080/his.xml\r\n"
              "DownLoadDltAddress=http://example.org/dlt.xml\r\n");
    const std::string config = dir.Read(kConfigFileName);
    EXPECT_NE(config.find("PerCover=0\r\nNumSplitDlt=1\r\nZoneSplitDlt=2\r\n"), std::string::npos) << config;
    AppSettings back = LoadAppSettings(dir.path());
    EXPECT_EQ(back.dlt, s.dlt);
    EXPECT_EQ(back.Own(GameId::Ssq), AppSettings::Defaults().Own(GameId::Ssq));
    EXPECT_EQ(back.game, GameId::Ssq);  // not written by the whole save

    // Alone: the choice, then the sources, each without the other keys.
    ASSERT_TRUE(SaveSettingKeys(dir.path(), s, {ProgramRole::GameChoice}));
    ASSERT_TRUE(SaveSettingKeys(dir.path(), s, {ProgramRole::HistorySource, ProgramRole::FeedAddress}));
    EXPECT_EQ(dir.Read(kSysDataFileName),
              "[Config]\r\nDownLoadHisAddress=http://127.0.0.1:8080/his.xml\r\n"
              "DownLoadDltAddress=http://example.org/dlt.xml\r\nGame=dlt\r\n"
              "[HistorySource]\r\nSsq=official\r\nDlt=address\r\nFeedAddress=\r\n");
    EXPECT_EQ(LoadAppSettings(dir.path()), s);
    // A whole save of the defaults keeps them, and writes the set keys back at
    // their defaults rather than dropping them.
    ASSERT_TRUE(SaveAppSettings(dir.path(), AppSettings::Defaults()));
    back = LoadAppSettings(dir.path());
    EXPECT_EQ(back.game, GameId::Dlt);
    EXPECT_EQ(back.historySources, s.historySources);
    EXPECT_EQ(back.dlt, AppSettings::Defaults().dlt);
    EXPECT_NE(dir.Read(kSysDataFileName).find("DownLoadDltAddress=http://127.0.0.1:8080/dlt.xml\r\n"),
              std::string::npos);

    // One game's address alone leaves the other's.
    ASSERT_TRUE(SaveHistoryAddress(dir.path(), GameId::Dlt, "http://mirror.example/dlt.xml"));
    back = LoadAppSettings(dir.path());
    EXPECT_EQ(back.dlt.historyAddress, "http://mirror.example/dlt.xml");
    EXPECT_EQ(back.historyAddress, kDefaultHistoryAddress);

    // Written by hand: an unknown game or source reads as the default.
    dir.Write(kSysDataFileName, "[config]\r\ngame = qlc\r\n[historysource]\r\nssq=pigeon\r\ndlt= file \r\n");
    back = LoadAppSettings(dir.path());
    EXPECT_EQ(back.game, GameId::Ssq);
    EXPECT_EQ(back.historySources.For(GameId::Ssq), HistorySourceKind::Official);
    EXPECT_EQ(back.historySources.For(GameId::Dlt), HistorySourceKind::File);
}
