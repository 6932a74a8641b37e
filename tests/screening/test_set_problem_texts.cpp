// The messages for a set or group that does not parse name the entry, the bad
// token, why, and forms that are accepted.
#include <gtest/gtest.h>

#include "core/condition_sets.h"
#include "screening/set_problem_texts.h"

using namespace mirelk;
using namespace mirelk::screening_texts;

namespace {

// Runs a parse that must fail and renders its message from the token and problem the parser
// reported. EXPECT_FALSE doesn't stop the test, so a text that parses by mistake still yields a
// message.
std::string SetMessage(ConditionKind kind, const char* text) {
    std::vector<int> values;
    std::string token;
    SetProblem problem{};
    EXPECT_FALSE(ParseAllowedValues(kind, text, values, token, &problem)) << text;
    return AllowedSetProblemText(kind, token, problem);
}

std::string GroupMessage(const char* text) {
    NumberGroup group;
    std::string token;
    SetProblem problem{};
    EXPECT_FALSE(ParseNumberGroup(text, group, token, &problem)) << text;
    // The group index counts from zero, so 2 appears as 定胆组3 in the expected texts.
    return NumberGroupProblemText(2, token, problem);
}

}  // namespace

TEST(SetProblemTexts, NameTokenRangeAndAcceptedForms) {
    EXPECT_EQ(SetMessage(ConditionKind::OddCount, "7"), "奇数个数：“7”不在 0–6 之间；可写 2-4 或 1,3,5");
    EXPECT_EQ(SetMessage(ConditionKind::OddCount, "4-2"), "奇数个数：“4-2”前大后小，应写 2-4");
    // The 2 is accepted, so only the bad entry is quoted, not the whole text.
    EXPECT_EQ(SetMessage(ConditionKind::OddCount, "2,x"), "奇数个数：无法识别“x”；可写 2-4 或 1,3,5");
    // A zone ratio's digits add up to 6; 013 gives 4 and 014 gives 5, so the range holds none.
    EXPECT_EQ(SetMessage(ConditionKind::ZoneRatio, "13-14"),
              "三区比值：“13-14”之间没有三区比值；可写 321-330 或 330,321,231");
    // The example forms lie inside every condition's domain, so they parse.
    for (int k = 0; k < kConditionCount; ++k) {
        const std::string text = AllowedSetProblemText(KindAt(k), "x", SetProblem::NotUnderstood);
        const size_t at = text.find("可写 ");
        ASSERT_NE(at, std::string::npos) << text;
        // What follows 可写 is two sample forms joined by 或; each is parsed alone.
        const std::string forms = text.substr(at + std::string("可写 ").size());
        const size_t either = forms.find(" 或 ");
        std::vector<int> values;
        std::string token;
        EXPECT_TRUE(ParseAllowedValues(KindAt(k), forms.substr(0, either), values, token)) << text;
        EXPECT_TRUE(ParseAllowedValues(KindAt(k), forms.substr(either + std::string(" 或 ").size()), values, token))
            << text;
    }
    // The 40 exceeds the highest red, 33.
    EXPECT_EQ(GroupMessage("1,40:1-2"),
              "定胆组3：“40”超出范围（红球 1–33，至少-至多 0–6）；可写 1,5,9,13,17:1-2 或 3-8:0-1");
    EXPECT_EQ(GroupMessage("1,5:3-2"), "定胆组3：“3-2”前大后小，应写 2-3");
}
