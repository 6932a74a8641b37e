// Texts the compound page shows: drop-down items, the ratio labels whatever the
// locale, and the coverage tooltip of the reduction.

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "engine_helpers.h"
#include "screening/screening_texts.h"
#include "screening/wheel_tables.h"

namespace mirelk {
namespace {

namespace texts = screening_texts;

TEST(PageTexts, DropDownItems) {
    struct Case {
        std::string got;
        std::string expected;
    };
    const Case cases[] = {
        {texts::PickCountItem(0), "00"},
        {texts::PickCountItem(33), "33"},
        {texts::WaterItem(0), "0"},
        {texts::WaterItem(33), "33"},
        {texts::BoundItem(ConditionKind::OddCount, 0), "0"},
        {texts::BoundItem(ConditionKind::Sum, 0), "21"},
        {texts::BoundItem(ConditionKind::Sum, 162), "183"},
        {texts::BoundItem(ConditionKind::Sum, 163), ""},
        {texts::BoundItem(ConditionKind::MinGap, 5), "6"},
        {texts::BoundItem(ConditionKind::ZoneRatio, 0), "006"},
        {texts::BoundItem(ConditionKind::ZoneRatio, 15), "222"},
        {texts::BoundItem(ConditionKind::ZoneRatio, 27), "600"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

namespace {
// Puts LC_NUMERIC back to "C" however the test ends.
struct NumericLocaleGuard {
    ~NumericLocaleGuard() { std::setlocale(LC_NUMERIC, "C"); }
};

// Switches LC_NUMERIC to an installed locale that writes a decimal comma.
bool UseCommaLocale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8", "es_ES.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name) && std::string(std::localeconv()->decimal_point) == ",") return true;
    return false;
}
}  // namespace

TEST(PageTexts, RatiosKeepTheDecimalPointInACommaLocale) {
    // A window program adopts the user's locale, which may write 14,29.
    const NumericLocaleGuard guard;
    if (!UseCommaLocale()) GTEST_SKIP() << "no locale with a decimal comma is installed (e.g. de_DE.UTF-8)";
    EXPECT_EQ(texts::ReductionLabel(1, 7), "缩水后注数:1  缩水比例:14.29");
    EXPECT_EQ(texts::FilterLabel(0, 7), "过滤后注数:0\r\n过滤比例:0.00");
    EXPECT_EQ(texts::ReductionLabel(0, 0), "缩水后注数:0  缩水比例:0.00");
}

TEST(PageTexts, CoverageTipGivesTheFiguresOfTheRowsUsed) {
    // Seven reds, 中6保5 at 100%: one row keeps every 6-subset (there is one),
    // and a draw inside the seven is that row once in seven.
    EXPECT_EQ(texts::CoverageTip(WheelGuarantee::Hit6Keep5, 7, 0),
              "此缩水: 中6保5 覆盖 100.00%，全中(中6保6)机会 14.29%");
    const WheelCoverage c = ComputeWheelCoverage(WheelGuarantee::Hit5Keep4, 20, 3);
    const std::string tip = texts::CoverageTip(WheelGuarantee::Hit5Keep4, 20, 3);
    EXPECT_NE(tip.find("中5保4 覆盖 "), std::string::npos) << tip;
    EXPECT_LT(c.share, 1.0);  // below 100% the guarantee is not kept everywhere
    // No table: no tip.
    EXPECT_EQ(texts::CoverageTip(WheelGuarantee::Hit6Keep5, 26, 0), "");
    EXPECT_EQ(texts::CoverageTip(WheelGuarantee::Hit6Keep5, 5, 0), "");
}

TEST(PageTexts, CoverageTipFollowsTheEngineState) {
    int perCover = 0;
    ScreeningEngine engine(1, [&perCover] { return perCover; });
    test::SelectRedRange(engine, 1, 9);
    EXPECT_EQ(engine.CoverageTipText(), "");  // no blue yet: nothing reduced
    test::SelectBlues(engine, {7});
    EXPECT_EQ(engine.CoverageTipText(), texts::CoverageTip(WheelGuarantee::Hit6Keep5, 9, 0));
    perCover = 5;  // read when the engine next needs it
    EXPECT_EQ(engine.coverageRate(), 5);
    engine.SetGuarantee(WheelGuarantee::Hit5Keep4);
    EXPECT_EQ(engine.CoverageTipText(), texts::CoverageTip(WheelGuarantee::Hit5Keep4, 9, 5));
    engine.SetReductionMode(ReductionMode::WithBankers);
    EXPECT_EQ(engine.CoverageTipText(), "");
}

}  // namespace
}  // namespace mirelk
