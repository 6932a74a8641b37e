#include <gtest/gtest.h>

#include "core/text.h"

namespace mirelk {
namespace {

// Reds 32 and 33 must not be taken for repeats of smaller reds: the repeat check
// keeps one bit per red, and 33 needs more than 32 bits.
TEST(ParseTicketLine, HighRedsAreNotRepeats) {
    for (const char* line : {"01 07 10 22 32 33|13", "01 02 18 22 32 33+14", "33 01 02 03 04 32 16",
                             "28 29 30 31 32 33|01", "01 02 03 04 05 33|16"}) {
        const auto ticket = ParseTicketLine(line);
        ASSERT_TRUE(ticket) << line;
    }
    const auto ticket = ParseTicketLine("33 01 02 03 04 32 16");
    EXPECT_EQ(ticket->reds, (RedCombo{33, 1, 2, 3, 4, 32}));
    EXPECT_EQ(ticket->blue, 16);
}

TEST(ParseTicketLine, RepeatsStillFail) {
    for (const char* line : {"33 33 01 02 03 04|05", "32 01 02 03 04 32|05", "01 01 02 03 04 05|06"})
        EXPECT_FALSE(ParseTicketLine(line)) << line;
}

}  // namespace
}  // namespace mirelk
