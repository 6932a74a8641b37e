// The game the window was last left on, in "sysData".

#include <gtest/gtest.h>

#include "settings/app_settings.h"
#include "settings/game_choice.h"
#include "support/scratch_dir.h"

using namespace mirelk;
using mirelk::testing::ScratchDir;

TEST(GameChoice, StoredBesideTheOtherKeysAndReadBack) {
    ScratchDir dir;
    // No file, no key, or a key of no game: 双色球.
    EXPECT_EQ(&LoadGameChoice(dir.path()), &Ssq);
    ASSERT_TRUE(SaveHistoryAddress(dir.path(), "http://example.org/his.xml"));
    EXPECT_EQ(&LoadGameChoice(dir.path()), &Ssq);

    ASSERT_TRUE(SaveGameChoice(dir.path(), Dlt));
    EXPECT_EQ(&LoadGameChoice(dir.path()), &Dlt);
    // The address stays, and saving every setting keeps the choice.
    EXPECT_EQ(dir.Read("sysData"), "[Config]\r\nDownLoadHisAddress=http://example.org/his.xml\r\nGame=dlt\r\n");
    ASSERT_TRUE(SaveAppSettings(dir.path(), AppSettings::Defaults()));
    EXPECT_EQ(&LoadGameChoice(dir.path()), &Dlt);

    ASSERT_TRUE(SaveGameChoice(dir.path(), Ssq));
    EXPECT_EQ(&LoadGameChoice(dir.path()), &Ssq);
    dir.Write("sysData", "[Config]\r\nGame=qlc\r\n");
    EXPECT_EQ(&LoadGameChoice(dir.path()), &Ssq);
}
