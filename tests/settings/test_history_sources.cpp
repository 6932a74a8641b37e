// Each game's history source: the official feed on a fresh install, every
// choice kept in its own section of sysData beside the other settings.
#include <gtest/gtest.h>

#include "settings/app_settings.h"
#include "settings/history_sources.h"
#include "support/scratch_dir.h"

using namespace mirelk;
using mirelk::testing::ScratchDir;

TEST(HistorySources, FreshInstallAsksTheOfficialFeeds) {
    ScratchDir dir;
    // With no "sysData" at all, both games still have a source, and the feed address is just
    // empty.
    const HistorySources sources = LoadHistorySources(dir.path());
    EXPECT_EQ(sources.For(GameId::Ssq), HistorySourceKind::Official);
    EXPECT_EQ(sources.For(GameId::Dlt), HistorySourceKind::Official);
    EXPECT_EQ(sources.feedAddress, "");
    // A value not known (a hand-edited file) is the official feed too.
    dir.Write("sysData", "[HistorySource]\r\nSsq=carrier-pigeon\r\nDlt=file\r\n");
    // Each game's value is judged on its own: the unknown word for Ssq falls back, while Dlt=file
    // beside it still counts.
    EXPECT_EQ(LoadHistorySources(dir.path()).For(GameId::Ssq), HistorySourceKind::Official);
    EXPECT_EQ(LoadHistorySources(dir.path()).For(GameId::Dlt), HistorySourceKind::File);
}

TEST(HistorySources, ChoicesRoundTripAndLeaveTheOtherSettingsAlone) {
    ScratchDir dir;
    // The file starts without a [HistorySource] section, so the save has to add one and leave both
    // [Config] keys alone.
    dir.Write("sysData", "[Config]\r\nDownLoadHisAddress=http://mirror.example/his.xml\r\nVersion=V2.0427\r\n");
    HistorySources sources;
    // Address and a non-empty feed address differ from the defaults, so a save that wrote nothing
    // would fail below. Dlt stays at its default to show that defaults are written out too.
    sources.Set(GameId::Ssq, HistorySourceKind::Address);
    sources.Set(GameId::Dlt, HistorySourceKind::Official);
    sources.feedAddress = "http://127.0.0.1:18080";
    ASSERT_TRUE(SaveHistorySources(dir.path(), sources));
    const HistorySources read = LoadHistorySources(dir.path());
    EXPECT_EQ(read.For(GameId::Ssq), HistorySourceKind::Address);
    EXPECT_EQ(read.For(GameId::Dlt), HistorySourceKind::Official);
    EXPECT_EQ(read.feedAddress, "http://127.0.0.1:18080");
    const AppSettings settings = LoadAppSettings(dir.path(), nullptr);
    EXPECT_EQ(settings.historyAddress, "http://mirror.example/his.xml");
    EXPECT_EQ(settings.version, "V2.0427");
    // The three keys have to stand directly under their header in this order; where the section
    // sits in the file is left open.
    EXPECT_NE(dir.Read("sysData").find("[HistorySource]\r\nSsq=address\r\nDlt=official\r\n"
                                       "FeedAddress=http://127.0.0.1:18080\r\n"),
              std::string::npos)
        << dir.Read("sysData");
}
