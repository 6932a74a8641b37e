#include <gtest/gtest.h>

#include <algorithm>

#include "settings/app_settings.h"
#include "settings/ini_document.h"
#include "support/scratch_dir.h"

using namespace mirelk;
using mirelk::testing::ScratchDir;

TEST(AppSettings, DefaultsWithoutFiles) {
    ScratchDir dir;
    const AppSettings s = LoadAppSettings(dir.path());
    for (int flag : s.check) EXPECT_EQ(flag, 1);
    const std::array<int, 40> defaults = {2, 4,  1, 4,  39, 139, 15, 35, 16, 27, 0, 11, 0, 3, 0, 3, 13, 24, 0, 19,
                                          0, 3,  4, 10, 0,  3,   0,  2,  1,  3,  3, 6,  0, 4, 0, 4, 0,  4,  0, 27};
    EXPECT_EQ(s.sel, defaults);
    EXPECT_EQ(s.fenXiTimes, 100);
    EXPECT_EQ(s.numSplit, 0);
    EXPECT_EQ(s.redBlueSplit, 0);
    EXPECT_EQ(s.perCover, 0);
    EXPECT_EQ(s.rongCuo, 0);
    EXPECT_EQ(s.downLoadHisAddress, "http://127.0.0.1:8080/his.xml");
    EXPECT_EQ(s.version, "V2.0427");
}

TEST(AppSettings, SaveWritesEveryKeyButVersionAndReadsBack) {
    ScratchDir dir;
    dir.Write("config", "; user note\r\n[Other]\r\nkeep=1\r\n");
    AppSettings s = AppSettings::Defaults();
    s.check[2] = 0;
    s.sel[5] = 100;
    s.fenXiTimes = 250;
    s.numSplit = 2;
    s.redBlueSplit = 3;
    s.perCover = 4;
    s.downLoadHisAddress = "http://example.invalid/his.xml";
    ASSERT_TRUE(SaveAppSettings(dir.path(), s));

    const IniDocument config(dir.Read("config"));
    EXPECT_EQ(config.Get("Other", "keep"), "1");
    EXPECT_EQ(config.Get("GuoLv", "Check3"), "0");
    EXPECT_EQ(config.Get("GuoLv", "Sel40"), "27");
    EXPECT_EQ(config.Get("Sys", "PerCover"), "4");
    const std::string text = dir.Read("config");
    // Check1..20, Sel1..40 and RongCuo under GuoLv, four keys under Sys, the note's.
    EXPECT_EQ(std::count(text.begin(), text.end(), '='), 61 + 4 + 1);
    EXPECT_EQ(config.Get("GuoLv", "RongCuo"), "0");
    EXPECT_EQ(text.find("Check1=1\r\nCheck2=1"), text.find("[GuoLv]\r\n") + 9);
    const std::string sysData = dir.Read("sysData");
    EXPECT_EQ(sysData, "[Config]\r\nDownLoadHisAddress=http://example.invalid/his.xml\r\n");

    AppSettings back = LoadAppSettings(dir.path());
    back.version = s.version;
    EXPECT_EQ(back.check, s.check);
    EXPECT_EQ(back.sel, s.sel);
    EXPECT_EQ(back.fenXiTimes, 250);
    EXPECT_EQ(back.redBlueSplit, 3);
    EXPECT_EQ(back.downLoadHisAddress, s.downLoadHisAddress);
}

TEST(AppSettings, ValuesAsStored) {
    ScratchDir dir;
    dir.Write("config", "[GuoLv]\r\nCheck3=abc\r\nCheck4=0\r\nSel5=999\r\n[Sys]\r\nFenXiTimes=105\r\n");
    dir.Write("sysData", "[config]\r\nVersion=V3.0001\r\nDownLoadHisAddress=" + std::string(300, 'a') + "\r\n");
    const AppSettings s = LoadAppSettings(dir.path());
    EXPECT_EQ(s.check[2], 0);
    EXPECT_EQ(s.check[3], 0);
    EXPECT_EQ(s.check[4], 1);
    EXPECT_EQ(s.sel[4], 999);  // not range-checked when read
    EXPECT_EQ(s.fenXiTimes, 105);
    EXPECT_EQ(s.rongCuo, 0);  // a file written before the tolerance existed
    EXPECT_EQ(s.version, "V3.0001");
    EXPECT_EQ(s.downLoadHisAddress, std::string(255, 'a'));

    ASSERT_TRUE(SaveHistoryAddress(dir.path(), "http://h/his.xml"));
    EXPECT_EQ(LoadAppSettings(dir.path()).downLoadHisAddress, "http://h/his.xml");
    EXPECT_EQ(LoadAppSettings(dir.path()).version, "V3.0001");  // kept by the address write
}

TEST(AppSettings, ToleranceRoundTripsBesideTheConditionKeys) {
    ScratchDir dir;
    dir.Write("config", "[GuoLv]\r\nCheck1=0\r\n[Sys]\r\nFenXiTimes=200\r\n");
    AppSettings s = LoadAppSettings(dir.path());
    ASSERT_EQ(s.rongCuo, 0);
    s.rongCuo = 2;
    ASSERT_TRUE(SaveAppSettings(dir.path(), s));
    const IniDocument config(dir.Read("config"));
    EXPECT_EQ(config.Get("GuoLv", "RongCuo"), "2");
    // Written after the last bound, still inside GuoLv.
    const std::string text = dir.Read("config");
    EXPECT_LT(text.find("Sel40="), text.find("RongCuo=2"));
    EXPECT_LT(text.find("RongCuo=2"), text.find("[Sys]"));

    const AppSettings back = LoadAppSettings(dir.path());
    EXPECT_EQ(back.rongCuo, 2);
    EXPECT_EQ(back.check[0], 0);
    EXPECT_EQ(back.fenXiTimes, 200);
    // The condition keys of a filter file carry it too.
    AppSettings fromText = AppSettings::Defaults();
    ReadConditionSettings(text, fromText);
    EXPECT_EQ(fromText.rongCuo, 2);
    ReadConditionSettings("[GuoLv]\r\nCheck2=0\r\n", fromText);
    EXPECT_EQ(fromText.rongCuo, 0);
}

TEST(AppSettings, AnalysisWindowFromStoredValue) {
    const int cases[][2] = {{105, 100}, {3000, 3000}, {10, 10}, {19, 10}, {100, 100},
                            {9, 0},     {0, 0},       {3010, 0}, {-20, 0}};
    for (const auto& c : cases) EXPECT_EQ(AnalysisWindowFromSetting(c[0]), c[1]) << c[0];
}
