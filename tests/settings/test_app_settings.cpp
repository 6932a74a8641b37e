/*
 * Checks that settings survive the trip between typed values in memory and the two ini files of a
 * folder, "config" and "sysData", and that odd or unreadable files give a predictable result. A
 * typical test fills its own ScratchDir with raw text or a changed AppSettings::Defaults(), goes
 * through SaveAppSettings and LoadAppSettings, and compares typed fields or the stored keys seen
 * through IniDocument. Some go a step further and turn the loaded FilterSettings into a
 * ConditionFilter with FilterOfSettings. Bounds exist in two forms, positions in the files and
 * values in memory, so the expected numbers differ between the two sides.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

#include "settings/app_settings.h"
#include "settings/cini.h"
#include "settings/ini_document.h"
#include "settings/settings_keys.h"
#include "support/scratch_dir.h"

using namespace mirelk;
using mirelk::testing::ScratchDir;

TEST(AppSettings, DefaultsWithoutFiles) {
    ScratchDir dir;
    const AppSettings s = LoadAppSettings(dir.path());
    // Today's twenty on, the appended conditions off; their bounds span their domains.
    ASSERT_EQ(s.ssqFilter.conditions.size(), static_cast<size_t>(kConditionCount));
    for (int k = 0; k < kConditionCount; ++k)
        EXPECT_EQ(s.ssqFilter.conditions[static_cast<size_t>(k)].enabled, k < 20) << k;
    // The default bounds as values (ZoneRatio: zone codes); stored as the
    // positions 2, 4, 1, 4, 39, 139 … of today's files.
    const std::array<int, 52> defaults = {2, 4,  1, 4,   60, 160, 18, 38, 22, 33, 1, 12, 0, 3, 0, 3, 18, 29,
                                          1, 20, 1, 4,   4,  10,  0,  3,  0,  2,  1, 3,  3, 6, 0, 4, 0,  4,
                                          0, 4,  6, 600, 0,  6,   0,  6,  0,  6,  0, 6,  0, 6, 0, 9};
    // Row k has its lower bound at entry 2k and its upper at 2k + 1: k = 2 checks 60 and 160, and
    // k = 25 the closing 0 and 9. The array holds 52 entries, so it has to grow together with
    // kConditionCount.
    for (int k = 0; k < kConditionCount; ++k) {
        const ConditionSetting& row = s.ssqFilter.conditions[static_cast<size_t>(k)];
        EXPECT_EQ(row.lower, BoundSetting::Of(defaults[static_cast<size_t>(2 * k)])) << k;
        EXPECT_EQ(row.upper, BoundSetting::Of(defaults[static_cast<size_t>(2 * k + 1)])) << k;
        // An empty text means the row has no set, and its bounds alone decide.
        EXPECT_EQ(row.allowed, "") << k;
    }
    for (const std::string& group : s.ssqFilter.groups) EXPECT_EQ(group, "");
    EXPECT_EQ(s.analysisWindow, 100);
    EXPECT_EQ(s.numberSeparator, 0);
    EXPECT_EQ(s.zoneSeparator, 0);
    EXPECT_EQ(s.coverageRate, 0);
    EXPECT_EQ(s.ssqFilter.tolerance, 0);
    EXPECT_EQ(s.historyAddress, "http://127.0.0.1:8080/his.xml");
    EXPECT_EQ(s.version, "V2.0427");
}

TEST(AppSettings, SaveWritesEveryKeyButVersionAndReadsBack) {
    ScratchDir dir;
    // The note and the foreign section check that a save edits the existing file instead of
    // writing it anew.
    dir.Write("config", "; user note\r\n[Other]\r\nkeep=1\r\n");
    AppSettings s = AppSettings::Defaults();
    // Sum is row 2 counted from zero, so its flag is stored as Check3 and its bounds as Sel5 and
    // Sel6.
    s.ssqFilter[ConditionKind::Sum].enabled = false;
    s.ssqFilter[ConditionKind::Sum].upper = BoundSetting::Of(121);  // position 100 of 21..183
    s.analysisWindow = 250;
    s.numberSeparator = 2;
    s.zoneSeparator = 3;
    s.coverageRate = 4;
    s.historyAddress = "http://example.invalid/his.xml";
    ASSERT_TRUE(SaveAppSettings(dir.path(), s));

    const IniDocument config(dir.Read("config"));
    EXPECT_EQ(config.Get("Other", "keep"), "1");
    EXPECT_EQ(config.Get("GuoLv", "Check3"), "0");
    // The file holds the position, not the value: the list starts at 21, so 121 is stored as 121 -
    // 21 = 100.
    EXPECT_EQ(config.Get("GuoLv", "Sel6"), "100");
    // Untouched bounds are written too. Sel40 is the upper bound of row 19, whose default zone
    // code 600 stands at position 27.
    EXPECT_EQ(config.Get("GuoLv", "Sel40"), "27");
    EXPECT_EQ(config.Get("Sys", "PerCover"), "4");
    // Counting '=' counts key lines only while no value or note in this file contains one. The sum
    // is 116, so a key that is dropped, doubled or added shows up here.
    const std::string text = dir.Read("config");
    // Check1..26, Sel1..52, Allow1..26, Group1..6 and RongCuo under GuoLv, four
    // keys under Sys, the note's.
    EXPECT_EQ(std::count(text.begin(), text.end(), '='), 26 + 52 + 26 + 6 + 1 + 4 + 1);
    EXPECT_EQ(config.Get("GuoLv", "RongCuo"), "0");
    // The header with its line break is 9 characters long, so Check1 has to be the first line of
    // the section and Check2 the second.
    EXPECT_EQ(text.find("Check1=1\r\nCheck2=1"), text.find("[GuoLv]\r\n") + 9);
    const std::string sysData = dir.Read("sysData");
    // Comparing the whole text also shows that no Version line is written.
    EXPECT_EQ(sysData, "[Config]\r\nDownLoadHisAddress=http://example.invalid/his.xml\r\n");

    AppSettings back = LoadAppSettings(dir.path());
    // The file has no Version to read back, so the field is copied to let the comparison of the
    // whole struct below cover the rest.
    back.version = s.version;
    EXPECT_EQ(back.ssqFilter, s.ssqFilter);
    EXPECT_EQ(back.analysisWindow, 250);
    EXPECT_EQ(back.zoneSeparator, 3);
    EXPECT_EQ(back.historyAddress, s.historyAddress);
    EXPECT_EQ(back, s);
}

TEST(AppSettings, ValuesAsStored) {
    ScratchDir dir;
    // A value without digits reads as 0, so Check3=abc switches its row off just as Check4=0 does.
    // Check5 is absent and keeps its default, on.
    dir.Write("config", "[GuoLv]\r\nCheck3=abc\r\nCheck4=0\r\nSel5=999\r\n[Sys]\r\nFenXiTimes=105\r\n");
    // The section is spelled in lower case and the address is 300 characters long: names match in
    // either case, and a read cuts the value to 255.
    dir.Write("sysData", "[config]\r\nVersion=V3.0001\r\nDownLoadHisAddress=" + std::string(300, 'a') + "\r\n");
    const AppSettings s = LoadAppSettings(dir.path());
    EXPECT_FALSE(s.ssqFilter.conditions[2].enabled);
    EXPECT_FALSE(s.ssqFilter.conditions[3].enabled);
    EXPECT_TRUE(s.ssqFilter.conditions[4].enabled);
    // Sum's values 21 to 183 take the positions 0 to 162, so 999 names none of them. Unlisted
    // carries the raw position, which lets a later save write the same number back.
    EXPECT_EQ(s.ssqFilter.conditions[2].lower, BoundSetting::Unlisted(999));  // kept as read
    // Loading keeps the stored number. Only AnalysisWindowFromSetting turns 105 into the usable
    // 100.
    EXPECT_EQ(s.analysisWindow, 105);
    EXPECT_EQ(s.ssqFilter.tolerance, 0);  // a file written before the tolerance existed
    EXPECT_EQ(s.version, "V3.0001");
    EXPECT_EQ(s.historyAddress, std::string(255, 'a'));

    ASSERT_TRUE(SaveHistoryAddress(dir.path(), "http://h/his.xml"));
    EXPECT_EQ(LoadAppSettings(dir.path()).historyAddress, "http://h/his.xml");
    EXPECT_EQ(LoadAppSettings(dir.path()).version, "V3.0001");  // kept by the address write
}

TEST(AppSettings, ToleranceRoundTripsBesideTheConditionKeys) {
    ScratchDir dir;
    // RongCuo is missing here, so the save has to add it to a section that is already followed by
    // another one.
    dir.Write("config", "[GuoLv]\r\nCheck1=0\r\n[Sys]\r\nFenXiTimes=200\r\n");
    AppSettings s = LoadAppSettings(dir.path());
    ASSERT_EQ(s.ssqFilter.tolerance, 0);
    s.ssqFilter.tolerance = 2;
    ASSERT_TRUE(SaveAppSettings(dir.path(), s));
    const IniDocument config(dir.Read("config"));
    EXPECT_EQ(config.Get("GuoLv", "RongCuo"), "2");
    // Written after the last bound, still inside GuoLv.
    const std::string text = dir.Read("config");
    // A text that is not found gives npos, the largest size_t, so a missing RongCuo=2 would pass
    // this comparison and fail the next. The two belong together.
    EXPECT_LT(text.find("Sel40="), text.find("RongCuo=2"));
    EXPECT_LT(text.find("RongCuo=2"), text.find("[Sys]"));

    const AppSettings back = LoadAppSettings(dir.path());
    EXPECT_EQ(back.ssqFilter.tolerance, 2);
    EXPECT_FALSE(back.ssqFilter.conditions[0].enabled);
    EXPECT_EQ(back.analysisWindow, 200);
    // The condition keys of a filter file carry it too.
    FilterSettings fromText = FilterSettings::Defaults(GameId::Ssq);
    ReadConditionSettings(text, fromText);
    EXPECT_EQ(fromText.tolerance, 2);
    // This text has no RongCuo, yet the 2 of the read before is gone: a missing tolerance sets 0
    // and does not leave the old value standing.
    ReadConditionSettings("[GuoLv]\r\nCheck2=0\r\n", fromText);
    EXPECT_EQ(fromText.tolerance, 0);
}

TEST(AppSettings, AnalysisWindowFromStoredValue) {
    // A window between two usable ones drops to the lower: 105 gives 100 and 19 gives 10. The ends
    // 10 and 3000 are kept, while 9, 3010 and -20 lie outside them and give 0, as a stored 0 does.
    const int cases[][2] = {{105, 100}, {3000, 3000}, {10, 10},  {19, 10}, {100, 100},
                            {9, 0},     {0, 0},       {3010, 0}, {-20, 0}};
    for (const auto& c : cases) EXPECT_EQ(AnalysisWindowFromSetting(c[0]), c[1]) << c[0];
}

TEST(AppSettings, UnreadableFilesGiveTheDefaultsWithoutBlockingOrFillingMemory) {
    // A FIFO would block start-up for ever, a link to /dev/zero would grow
    // without end, and a file past kMaxIniFileBytes (sparse here) is no settings
    // file: each gives the defaults, and the reason.
    const auto fifo = [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); };
    // What counts is the target of the link. A link to a regular file is accepted, as
    // SavingThroughLinksKeepsTheLinks shows.
    const auto zero = [](const std::filesystem::path& path) { std::filesystem::create_symlink("/dev/zero", path); };
    const auto huge = [](const std::filesystem::path& path) {
        // The text in front is valid on purpose: a reader that took just the start of the file
        // would return 300 instead of the default window.
        std::ofstream(path, std::ios::binary) << "[Sys]\r\nFenXiTimes=300\r\n";
        std::filesystem::resize_file(path, kMaxIniFileBytes + 1);
    };
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        int code;
    } cases[] = {
        {"FIFO", fifo, kNotRegularFileError},
        {"link to /dev/zero", zero, kNotRegularFileError},
        {"over the limit", huge, EFBIG},
    };
    // Each bad file stands in once for "config" and once for "sysData" while the other file stays
    // good. The six rounds show that one unreadable file does not cost the settings of the other.
    for (const auto& c : cases)
        for (const char* file : {kConfigFileName, kSysDataFileName}) {
            ScratchDir dir;
            dir.Write(kConfigFileName, "[Sys]\r\nFenXiTimes=200\r\n");
            dir.Write(kSysDataFileName, "[Config]\r\nDownLoadHisAddress=http://example.org/his.xml\r\n");
            // The good file has to go first, because mkfifo and create_symlink fail on a path that
            // exists.
            std::filesystem::remove(dir.path() / file);
            c.make(dir.path() / file);
            FileError error;
            const AppSettings s = LoadAppSettings(dir.path(), &error);
            EXPECT_EQ(error.code, c.code) << c.name << ' ' << file;
            EXPECT_EQ(error.text, FileErrorText(c.code, dir.path() / file)) << c.name << ' ' << file;
            // True when "sysData" is the bad file. The window then comes from "config" as 200 and
            // the address is the default; in the other round it is the reverse.
            const bool configRead = std::string(file) != kConfigFileName;
            EXPECT_EQ(s.analysisWindow, configRead ? 200 : kDefaultAnalysisWindow) << c.name << ' ' << file;
            EXPECT_EQ(s.historyAddress, configRead ? kDefaultHistoryAddress : "http://example.org/his.xml")
                << c.name << ' ' << file;
            // The accessor of one key reads through the same bound.
            EXPECT_EQ(CIni(dir.path(), file, "Sys").ReadInt("FenXiTimes", -1), -1) << c.name << ' ' << file;
        }

    // A missing file is no failure: it is what a first start finds.
    ScratchDir empty;
    FileError error;
    // The loaded values don't matter here, only that the error code stays 0.
    LoadAppSettings(empty.path(), &error);
    EXPECT_EQ(error.code, 0);
}

// Renaming a new file over the link would leave a plain file in this folder and old settings in
// the shared one, so the file behind the link is what has to change.
TEST(AppSettings, SavingThroughLinksKeepsTheLinks) {
    // "config" and "sysData" shared from another folder by symbolic links.
    ScratchDir shared, data;
    shared.Write(kConfigFileName, "; shared\r\n");
    shared.Write(kSysDataFileName, "");
    for (const char* file : {kConfigFileName, kSysDataFileName})
        std::filesystem::create_symlink(shared.path() / file, data.path() / file);
    AppSettings s = AppSettings::Defaults();
    s.analysisWindow = 500;
    s.historyAddress = "http://example.org/his.xml";
    FileError error;
    ASSERT_TRUE(SaveAppSettings(data.path(), s, &error)) << error.text;
    // symlink_status looks at the link itself. Plain status would follow it and report a regular
    // file.
    for (const char* file : {kConfigFileName, kSysDataFileName})
        EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(data.path() / file))) << file;
    // Loading from the shared folder, not through the links, proves that the new values reached
    // the targets.
    const AppSettings back = LoadAppSettings(shared.path());
    EXPECT_EQ(back.analysisWindow, 500);
    EXPECT_EQ(back.historyAddress, "http://example.org/his.xml");
    // "; shared" and its line break are 10 characters, so the note has to be still at the very
    // start.
    EXPECT_EQ(shared.Read(kConfigFileName).substr(0, 10), "; shared\r\n");
}

TEST(AppSettings, SaveFailureSaysWhy) {
    ScratchDir dir;
    // A folder where "config" should be: the rename over it fails.
    std::filesystem::create_directories(dir.path() / kConfigFileName / "x");
    FileError error;
    EXPECT_FALSE(SaveAppSettings(dir.path(), AppSettings::Defaults(), &error));
    EXPECT_EQ(error.code, EISDIR);
    EXPECT_EQ(error.text, FileErrorText(EISDIR, dir.path() / kConfigFileName));
    // Here the folder itself is absent, and the save reports that instead of creating it. The
    // error object still holds EISDIR from above, so a failure has to overwrite what an earlier
    // one left.
    EXPECT_FALSE(SaveHistoryAddress(dir.path() / "missing", "http://example.org/", &error));
    EXPECT_EQ(error.code, ENOENT);
}

// A config file as today's program writes it (Check1..20, Sel1..40, RongCuo):
// it loads as it always did — the appended conditions off, no sets, no groups —
// and saving and loading again gives the same settings, with the old keys
// holding their old values.
TEST(AppSettings, TodaysConfigLoadsUnchangedAndRoundTrips) {
    ScratchDir dir;
    std::string today = "[GuoLv]\r\n";
    // Each third flag is off (Check3, Check6 up to Check18). In the next loop odd Sel keys, the
    // lower bounds, get position 1 and even ones, the upper bounds, get 3, so swapped bounds would
    // be noticed.
    for (int k = 1; k <= 20; ++k) today += "Check" + std::to_string(k) + "=" + (k % 3 ? "1" : "0") + "\r\n";
    for (int i = 1; i <= 40; ++i) today += "Sel" + std::to_string(i) + "=" + std::to_string(i % 2 ? 1 : 3) + "\r\n";
    today += "RongCuo=1\r\n[Sys]\r\nFenXiTimes=200\r\n";
    dir.Write("config", today);
    const AppSettings s = LoadAppSettings(dir.path());
    std::array<int, 20> checks{};
    std::array<int, 40> sels{};
    // The same patterns counted from zero: k = 2 stands for Check3, and (2 + 1) % 3 is 0, so it is
    // off.
    for (int k = 0; k < 20; ++k) checks[static_cast<size_t>(k)] = (k + 1) % 3 ? 1 : 0;
    for (int i = 0; i < 40; ++i) sels[static_cast<size_t>(i)] = (i + 1) % 2 ? 1 : 3;
    std::array<int, kConditionCount> flags{};
    std::array<int, 2 * kConditionCount> positions{};
    for (int k = 0; k < kConditionCount; ++k) {
        const ConditionSetting& row = s.ssqFilter.conditions[static_cast<size_t>(k)];
        flags[static_cast<size_t>(k)] = row.enabled;
        // The settings hold values, so each bound is turned back into its list position before it
        // is compared with the numbers of the file.
        positions[static_cast<size_t>(2 * k)] = PositionOfBound(GameId::Ssq, k, row.lower);
        positions[static_cast<size_t>(2 * k + 1)] = PositionOfBound(GameId::Ssq, k, row.upper);
    }
    // std::equal stops at the end of the expected array, so only the first 20 flags, and below the
    // first 40 positions, are compared. The appended rows are checked separately.
    EXPECT_TRUE(std::equal(checks.begin(), checks.end(), flags.begin()));
    EXPECT_TRUE(std::equal(sels.begin(), sels.end(), positions.begin()));
    for (int k = 20; k < kConditionCount; ++k) EXPECT_FALSE(s.ssqFilter.conditions[static_cast<size_t>(k)].enabled);
    const ConditionFilter filter = FilterOfSettings(s.ssqFilter);
    // Built from positions, while FilterOfSettings starts from values. Both ways have to end at
    // the same bounds for every row, the appended ones included.
    const ConditionFilter before =
        MakeConditionFilter(flags, positions, 1);  // what the bounds alone give, as before sets existed
    for (int k = 0; k < kConditionCount; ++k) {
        const auto& a = filter.entries[static_cast<size_t>(k)];
        const auto& b = before.entries[static_cast<size_t>(k)];
        EXPECT_FALSE(a.useAllowed);
        EXPECT_EQ(a.enabled, b.enabled);
        EXPECT_EQ(a.lower, b.lower);
        EXPECT_EQ(a.upper, b.upper);
    }
    EXPECT_TRUE(filter.groups.empty());
    EXPECT_EQ(filter.tolerance, 1);

    ASSERT_TRUE(SaveAppSettings(dir.path(), s));
    const IniDocument saved(dir.Read("config"));
    // Each value has to map back to the position it came from, or a file would drift with every
    // load and save.
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(saved.Get("GuoLv", "Check" + std::to_string(k)), k % 3 ? "1" : "0") << k;
    for (int i = 1; i <= 40; ++i) EXPECT_EQ(saved.Get("GuoLv", "Sel" + std::to_string(i)), i % 2 ? "1" : "3") << i;
    const AppSettings back = LoadAppSettings(dir.path());
    EXPECT_EQ(back.ssqFilter, s.ssqFilter);
    EXPECT_EQ(back.ssqFilter.tolerance, 1);
}

// Sets and groups are kept under their own keys and read back; a stored text
// that does not parse is left out of the filter and named.
TEST(AppSettings, SetsAndGroupsRoundTrip) {
    ScratchDir dir;
    AppSettings s = AppSettings::Defaults();
    s.ssqFilter[ConditionKind::Sum].allowed = "90-110,120-130";
    s.ssqFilter[ConditionKind::ZoneRatio].allowed = "231,321,330";
    s.ssqFilter.groups[0] = "1,5,9,13,17:1-2";
    // SumTail is the last row and off by default, so the Check26=1 expected below can only come
    // from this change.
    s.ssqFilter[ConditionKind::SumTail].enabled = true;
    ASSERT_TRUE(SaveAppSettings(dir.path(), s));
    const IniDocument saved(dir.Read("config"));
    EXPECT_EQ(saved.Get("GuoLv", "Allow3"), "90-110,120-130");
    EXPECT_EQ(saved.Get("GuoLv", "Allow20"), "231,321,330");
    EXPECT_EQ(saved.Get("GuoLv", "Group1"), "1,5,9,13,17:1-2");
    EXPECT_EQ(saved.Get("GuoLv", "Check26"), "1");
    const AppSettings back = LoadAppSettings(dir.path());
    EXPECT_EQ(back.ssqFilter, s.ssqFilter);
    const ConditionFilter filter = FilterOfSettings(back.ssqFilter);
    EXPECT_TRUE(filter[ConditionKind::Sum].useAllowed);
    // Both ends of a range count: 90-110 gives 21 values and 120-130 gives 11, together 32.
    EXPECT_EQ(filter[ConditionKind::Sum].allowed.size(), 32u);
    EXPECT_EQ(filter[ConditionKind::ZoneRatio].allowed, (std::vector<int>{231, 321, 330}));
    // Only the first group slot has text; the empty ones add nothing to the filter.
    ASSERT_EQ(filter.groups.size(), 1u);
    // The part after the colon is how many of the listed numbers may appear, here 1 to 2.
    EXPECT_EQ(filter.groups[0].most, 2);

    FilterSettings broken = back.ssqFilter;
    broken[ConditionKind::Sum].allowed = "90-1x0";
    std::string problem;
    // A set that does not parse is no failure of the whole call: the row goes on without its set,
    // and the problem text names the row and quotes what was stored.
    const ConditionFilter partial = FilterOfSettings(broken, kNoPreviousDraw, &problem);
    EXPECT_FALSE(partial[ConditionKind::Sum].useAllowed);
    EXPECT_NE(problem.find("号码和值"), std::string::npos) << problem;
    EXPECT_NE(problem.find("90-1x0"), std::string::npos) << problem;
}

TEST(AppSettings, SavingNeverReplacesWhatCouldNotBeRead) {
    // Something that is no regular file stays what it is; a regular file that
    // could not be read is kept as "<file>.bak" before it is replaced.
    namespace fs = std::filesystem;
    const auto fifo = [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); };
    const auto zero = [](const fs::path& path) { fs::create_symlink("/dev/zero", path); };
    const auto folder = [](const fs::path& path) { fs::create_directory(path); };
    // The link names itself as its target, so following it never reaches a file and the system
    // answers ELOOP.
    const auto loop = [](const fs::path& path) { fs::create_symlink(path.filename(), path); };
    // The settings lines are 23 bytes, which puts the text 23 bytes over the limit; the backup
    // checked below lacks the last 23 semicolons. It is written out in full because the backup is
    // compared byte for byte.
    const std::string hugeText = "[Sys]\r\nFenXiTimes=300\r\n" + std::string(kMaxIniFileBytes, ';');
    const auto huge = [&hugeText](const fs::path& path) { std::ofstream(path, std::ios::binary) << hugeText; };
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        int code;  // 0: replaced after a copy
    } cases[] = {
        {"FIFO", fifo, kNotRegularFileError}, {"link to /dev/zero", zero, kNotRegularFileError},
        {"directory", folder, EISDIR},        {"link loop", loop, ELOOP},
        {"over the limit", huge, 0},
    };
    for (const auto& c : cases)
        for (const char* file : {kConfigFileName, kSysDataFileName}) {
            ScratchDir dir;
            const fs::path path = dir.path() / file;
            c.make(path);
            // Taken without following links, so that a link replaced by a plain file counts as a
            // change.
            const auto typeBefore = fs::symlink_status(path).type();
            AppSettings s = AppSettings::Defaults();
            s.analysisWindow = 500;
            s.historyAddress = "http://example.org/his.xml";
            FileError error;
            const bool saved = SaveAppSettings(dir.path(), s, &error);
            FileError addressError;
            // Runs after the whole save on the same folder. In the copied case "sysData" is a
            // readable file by then, and b.xml is the address that the final load has to give.
            const bool addressSaved = SaveHistoryAddress(dir.path(), "http://example.org/b.xml", &addressError);
            const bool isSysData = std::string(file) == kSysDataFileName;
            if (c.code != 0) {
                EXPECT_FALSE(saved) << c.name << ' ' << file;
                EXPECT_EQ(error.code, c.code) << c.name << ' ' << file;
                EXPECT_EQ(error.text, FileErrorText(c.code, path)) << c.name << ' ' << file;
                EXPECT_EQ(fs::symlink_status(path).type(), typeBefore) << c.name << ' ' << file;
                // Nothing was replaced, so no backup may appear. symlink_status also catches a
                // backup that is a dangling link, which a plain exists would miss.
                EXPECT_FALSE(fs::exists(fs::symlink_status(dir.path() / (std::string(file) + ".bak"))))
                    << c.name << ' ' << file;
                // The address alone goes to "sysData" and is refused the same way.
                EXPECT_EQ(addressSaved, !isSysData) << c.name << ' ' << file;
                if (isSysData) {
                    EXPECT_EQ(addressError.code, c.code) << c.name;
                }
            } else {
                EXPECT_TRUE(saved) << c.name << ' ' << file << ": " << error.text;
                EXPECT_TRUE(addressSaved) << c.name << ' ' << file << ": " << addressError.text;
                // The read limit's worth of it, and the note that the rest is not kept.
                EXPECT_EQ(dir.Read(std::string(file) + ".bak"),
                          hugeText.substr(0, kMaxIniFileBytes) + "\r\n; 原文件共 " + std::to_string(hugeText.size()) +
                              " 字节，超过设置文件的上限 1 MiB，这里只保留了它的前 1 MiB。\r\n")
                    << c.name << ' ' << file;
                const AppSettings back = LoadAppSettings(dir.path());
                EXPECT_EQ(back.analysisWindow, 500) << file;
                EXPECT_EQ(back.historyAddress, "http://example.org/b.xml") << file;
            }
        }
}

// A huge settings file (here 600 MB, sparse: no disk space of its own) is kept
// as a backup of the read limit's size, not copied whole onto the disk.
TEST(AppSettings, TheBackupOfAHugeFileIsBounded) {
    ScratchDir dir;
    const std::string head = "[Sys]\r\nFenXiTimes=300\r\n";
    const auto path = dir.Write(kConfigFileName, head);
    // 600 << 20 is 629145600, the size that the note in the backup has to give.
    const std::uintmax_t huge = std::uintmax_t{600} << 20;
    std::filesystem::resize_file(path, huge);
    AppSettings s = AppSettings::Defaults();
    s.analysisWindow = 500;
    FileError error;
    ASSERT_TRUE(SaveAppSettings(dir.path(), s, &error)) << error.text;
    const std::string backup = dir.Read(std::string(kConfigFileName) + ".bak");
    // The 200 bytes above the limit leave room for the closing note, whose length changes with the
    // digits of the size.
    EXPECT_LT(backup.size(), kMaxIniFileBytes + 200);
    EXPECT_EQ(backup.substr(0, head.size()), head);
    EXPECT_NE(backup.find("原文件共 " + std::to_string(huge) + " 字节"), std::string::npos);
    EXPECT_EQ(LoadAppSettings(dir.path()).analysisWindow, 500);
}

TEST(AppSettings, AFileThatCannotBeCopiedIsNotReplaced) {
    // Permission bits do not stop root from reading, so EACCES would never arise.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    ScratchDir dir;
    const auto path = dir.Write(kConfigFileName, "[Sys]\r\nFenXiTimes=300\r\n");
    // Replacing a file by rename needs rights on the folder, not on the file, so the system would
    // not stop it here. The save itself has to refuse when it can neither read nor back up the old
    // content.
    std::filesystem::permissions(path, std::filesystem::perms::none);
    FileError error;
    EXPECT_FALSE(SaveAppSettings(dir.path(), AppSettings::Defaults(), &error));
    EXPECT_EQ(error.code, EACCES);
    // Read access is given back only so that the test can look at the content.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    EXPECT_EQ(dir.Read(kConfigFileName), "[Sys]\r\nFenXiTimes=300\r\n");
}

// Stored sets and groups that do not parse are taken out, with their keys,
// values and why; those that parse stay.
TEST(AppSettings, UnparsedSetsAreTakenOut) {
    FilterSettings settings = FilterSettings::Defaults(GameId::Ssq);
    ReadConditionSettings(
        "[GuoLv]\r\nAllow1=abc\r\nAllow3=90-110\r\nAllow20=13-14\r\nGroup2=1,40:1\r\n"
        "Group3=1,5:1-2\r\n",
        settings);
    // The result follows the rows first and the groups after them: Allow1, Allow20, Group2. Allow3
    // and Group3 parse and are not listed.
    const std::vector<UnparsedStoredSet> bad = TakeUnparsedSets(settings);
    ASSERT_EQ(bad.size(), 3u);
    EXPECT_EQ(bad[0].key, "Allow1");
    EXPECT_EQ(bad[0].value, "abc");
    // Rows and groups are counted from zero while the keys start at 1: Allow1 is condition 0, and
    // Group2 below is group 1.
    EXPECT_EQ(bad[0].condition, 0);
    EXPECT_EQ(bad[0].problem, SetProblem::NotUnderstood);
    EXPECT_EQ(bad[1].key, "Allow20");
    // The digits of a 双色球 zone code add up to 6, so the lowest codes are 006, 015 and 024. The
    // range 13-14 falls between two of them, and the whole range is reported as the bad token.
    EXPECT_EQ(bad[1].badToken, "13-14");
    EXPECT_EQ(bad[1].problem, SetProblem::NoZoneCode);
    EXPECT_EQ(bad[2].key, "Group2");
    EXPECT_EQ(bad[2].group, 1);
    // Only the number outside the 33 reds is named, not the whole group text.
    EXPECT_EQ(bad[2].badToken, "40");
    EXPECT_EQ(settings.conditions[0].allowed, "");
    EXPECT_EQ(settings.conditions[2].allowed, "90-110");
    EXPECT_EQ(settings.conditions[19].allowed, "");
    EXPECT_EQ(settings.groups[1], "");
    EXPECT_EQ(settings.groups[2], "1,5:1-2");
    // Each bad text was replaced by an empty one, which stands for no set, so a second call finds
    // nothing to take out.
    EXPECT_TRUE(TakeUnparsedSets(settings).empty());
}
