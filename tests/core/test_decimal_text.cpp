// Figures written for the player: fixed decimals whatever the C locale, and
// whole parts grouped by thousands.

#include <gtest/gtest.h>

#include <climits>
#include <clocale>

#include "core/decimal_text.h"

using namespace mirelk;

TEST(DecimalText, GroupThousandsGroupsTheWholePartOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},
        {"999", "999"},
        {"1000", "1,000"},
        {"1234567", "1,234,567"},
        {"-1234", "-1,234"},
        {"13418.9052", "13,418.9052"},
        {"0.0113", "0.0113"},
        {"-100000.5", "-100,000.5"},
        {"123456.789012", "123,456.789012"},  // the fraction is never grouped
        {"", ""},
        {"abc", "abc"},
    };
    for (const auto& [number, grouped] : cases) EXPECT_EQ(GroupThousands(number), grouped) << number;
    EXPECT_EQ(GroupedNumber(2833600), "2,833,600");
    EXPECT_EQ(GroupedNumber(LLONG_MIN), "-9,223,372,036,854,775,808");
}

TEST(DecimalText, FixedDecimalsIgnoreTheLocale) {
    // A locale with a decimal comma, where one is installed: "%.4f" would write 0,0113.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) break;
    const std::pair<double, const char*> cases[] = {
        {0.011345, "0.0113"}, {13418.90524, "13418.9052"}, {2.0, "2.0000"}, {-1.5, "-1.5000"}, {0.0, "0.0000"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FixedDecimals(value, 4), text) << value;
    EXPECT_EQ(FixedDecimals(22.754, 2), "22.75");
    EXPECT_EQ(FixedDecimals(7.6, 0), "8");
    std::setlocale(LC_NUMERIC, before.c_str());
}
