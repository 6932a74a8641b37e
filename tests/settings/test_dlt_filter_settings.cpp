// The 大乐透 filter of the settings ("GuoLvDlt"): bounds as values, sets over
// the 大乐透 domains, groups over the front numbers, the tolerance clamped,
// the previous draw; a stored set or group that does not parse filters nothing.

#include <gtest/gtest.h>

#include "settings/dlt_filter_settings.h"

namespace mirelk {
namespace {

TEST(DltFilterSettings, EveryRowSetAndGroupReachesTheFilter) {
    FilterSettings s = FilterSettings::Defaults(GameId::Dlt);
    s[BackConditionKind::BackSum].allowed = "3-5,20";
    s[ConditionKind::ZoneRatio].allowed = "221,311";
    s[ConditionKind::Sum].enabled = true;
    s[ConditionKind::Sum].lower = BoundSetting::Of(60);
    s[ConditionKind::Sum].upper = BoundSetting::Of(120);
    s.groups[0] = "1,5,35:1-2";
    s.tolerance = 99;
    const DltConditionFilter filter = DltFilterOfSettings(s, PreviousReds{1} << 7);
    EXPECT_EQ(filter.tolerance, kMaxTolerance);
    EXPECT_EQ(filter.previous, PreviousReds{1} << 7);
    EXPECT_TRUE(filter[BackConditionKind::BackSum].useAllowed);
    EXPECT_EQ(filter[BackConditionKind::BackSum].allowed, (std::vector<int>{3, 4, 5, 20}));
    EXPECT_EQ(filter[ConditionKind::ZoneRatio].allowed, (std::vector<int>{221, 311}));
    EXPECT_TRUE(filter[ConditionKind::Sum].enabled);
    EXPECT_EQ(filter[ConditionKind::Sum].lower, 60);
    EXPECT_EQ(filter[ConditionKind::Sum].upper, 120);
    ASSERT_EQ(filter.groups.size(), 1u);
    // The defaults are the 大乐透 domains' default bounds, the back rows on.
    const DltConditionFilter defaults = DltFilterOfSettings(FilterSettings::Defaults(GameId::Dlt));
    for (int k = 0; k < kConditionCount; ++k) {
        const ConditionDomain& domain = FrontConditionDomains<DltShape>()[static_cast<size_t>(k)];
        const ConditionFilter::Entry& entry = defaults.entries[static_cast<size_t>(k)];
        EXPECT_EQ(entry.enabled, ConditionTable()[static_cast<size_t>(k)].onByDefault) << k;
        EXPECT_EQ(entry.lower, domain.defaultLower) << k;
        EXPECT_EQ(entry.upper, domain.defaultUpper) << k;
    }
    for (const BackConditionInfo& info : DltBackConditionTable()) {
        EXPECT_TRUE(defaults[info.kind].enabled);
        EXPECT_EQ(defaults[info.kind].lower, info.domain.defaultLower);
        EXPECT_EQ(defaults[info.kind].upper, info.domain.defaultUpper);
    }
}

TEST(DltFilterSettings, WhatDoesNotParseFiltersNothing) {
    FilterSettings s = FilterSettings::Defaults(GameId::Dlt);
    s[BackConditionKind::BackSpan].allowed = "12";  // back spans are 1..11
    s[ConditionKind::ZoneRatio].allowed = "600";    // no 大乐透 zone code
    s[ConditionKind::OddCount].allowed = "2-3";     // good
    s.groups[0] = "36:1-2";                         // no front number
    s.groups[1] = "1,2:0-6";                        // more than five
    s.groups[2] = "1,2:1-1";                        // good
    std::string problem;
    const DltConditionFilter filter = DltFilterOfSettings(s, kNoPreviousDraw, &problem);
    EXPECT_FALSE(filter[BackConditionKind::BackSpan].useAllowed);
    EXPECT_FALSE(filter[ConditionKind::ZoneRatio].useAllowed);
    EXPECT_TRUE(filter[ConditionKind::OddCount].useAllowed);
    EXPECT_EQ(filter.groups.size(), 1u);
    EXPECT_NE(problem.find("无法识别"), std::string::npos) << problem;
    EXPECT_EQ(DropUnparsedDltSets(s), 4);
    EXPECT_TRUE(s[BackConditionKind::BackSpan].allowed.empty());
    EXPECT_EQ(s[ConditionKind::OddCount].allowed, "2-3");
    EXPECT_TRUE(s.groups[0].empty() && s.groups[1].empty());
    EXPECT_EQ(s.groups[2], "1,2:1-1");
}

}  // namespace
}  // namespace mirelk
