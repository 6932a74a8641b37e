#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "scoring/edit_trail.h"

namespace mirelk {
namespace {

// The input as a list was made from it: two refused lines, then a ticket.
constexpr std::string_view kListed = "1 2 3\n4 5 6\n01 02 03 04 05 06+07\n";
constexpr std::size_t kLineStart[] = {0, 6, 12};
constexpr std::string_view kLine[] = {"1 2 3", "4 5 6", "01 02 03 04 05 06+07"};

// A text edited as the input box edits it, every edit on the trail.
struct EditedText {
    std::string text{kListed};
    EditTrail trail;
    EditTrail::Mark mark = trail.Now();

    void Replace(std::size_t pos, std::size_t count, std::string_view with) {
        text = text.substr(0, pos) + std::string(with) + text.substr(pos + count);
        trail.Record(pos, count, with.size());
    }
    // The line (0-based) where listed line k stands now, or -1 when it is gone.
    int LineOf(int k) const {
        const auto at = FollowListedLine(trail, mark, kLineStart[k], kLine[k], text);
        if (!at) return -1;
        return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(*at), '\n'));
    }
};

struct Case {
    const char* what;
    std::vector<std::tuple<std::size_t, std::size_t, std::string_view>> edits;  // pos, count, new bytes
    std::array<int, 3> lines;  // where each listed line stands after them, -1: gone or changed
};

TEST(FollowListedLine, EachListedLineIsFoundWhereItStandsOrReportedChanged) {
    const std::vector<Case> cases = {
        {"nothing edited", {}, {0, 1, 2}},
        {"the first line deleted", {{0, 6, ""}}, {-1, 0, 1}},
        {"the first line's text deleted, its empty line kept", {{0, 5, ""}}, {-1, 1, 2}},
        {"a line typed above", {{0, 0, "x\n"}}, {1, 2, 3}},
        {"a line broken in two above", {{3, 0, "\n"}}, {-1, 2, 3}},
        {"a character typed at the end of the second", {{11, 0, "7"}}, {0, -1, 2}},
        {"a character typed at the start of the second", {{6, 0, "0"}}, {0, -1, 2}},
        {"a character typed inside the ticket", {{14, 0, " "}}, {0, 1, -1}},
        {"a line pasted at the start of the second", {{6, 0, "9 9 9\n"}}, {0, 2, 3}},
        {"a line added after the last", {{33, 0, "x\n"}}, {0, 1, 2}},
        {"the second joined to the first", {{5, 1, ""}}, {-1, -1, 1}},
        {"joined, then broken again where it was", {{5, 1, ""}, {5, 0, "\n"}}, {0, 1, 2}},
        {"the first two replaced by one line", {{0, 11, "7 8 9"}}, {-1, -1, 1}},
        {"the second's text replaced", {{6, 5, "4 5 7"}}, {0, -1, 2}},
        {"the whole text set again", {{0, kListed.size(), kListed}}, {-1, -1, -1}},
        {"the first deleted, then the second", {{0, 6, ""}, {0, 6, ""}}, {-1, -1, 0}},
        {"the first deleted, then typed back", {{0, 6, ""}, {0, 0, "1 2 3\n"}}, {-1, 1, 2}},
    };
    for (const Case& c : cases) {
        EditedText edited;
        for (const auto& [pos, count, with] : c.edits) edited.Replace(pos, count, with);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(edited.LineOf(k), c.lines[static_cast<size_t>(k)]) << c.what << ", line " << k;
    }
}

TEST(FollowListedLine, EditsBeforeTheMarkAreNotFollowed) {
    EditedText edited;
    edited.Replace(0, 0, "x\n");
    edited.Replace(0, 0, "y\n");
    // A list made now: its lines are those of the text as it stands.
    const std::string listed = edited.text;
    edited.mark = edited.trail.Now();
    edited.Replace(0, 2, "");
    const auto at = FollowListedLine(edited.trail, edited.mark, 4, "1 2 3", edited.text);
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(*at, 2u);
    EXPECT_EQ(listed.substr(4, 5), "1 2 3");
}

TEST(EditTrail, AListOlderThanTheTrailFollowsNothing) {
    EditedText edited;
    // Characters typed below the listed lines, each one on the trail, until the
    // oldest go (the text itself is left as it was: what follows it is no matter).
    for (std::size_t k = 0; k < EditTrail::kMaxEdits; ++k) edited.trail.Record(kListed.size() + k, 0, 1);
    EXPECT_EQ(edited.LineOf(0), 0);
    edited.trail.Record(kListed.size(), 0, 1);
    EXPECT_EQ(edited.LineOf(0), -1);

    // A list let go: the edits before the next list's mark are forgotten.
    EditTrail trail;
    trail.Record(0, 0, 1);
    const EditTrail::Mark older = trail.Now();
    trail.Record(0, 0, 1);
    const EditTrail::Mark newer = trail.Now();
    trail.Record(0, 0, 1);
    trail.ForgetBefore(newer);
    EXPECT_FALSE(trail.Follow(older, 5, 2).has_value());
    EXPECT_EQ(trail.Follow(newer, 5, 2), std::optional<std::size_t>(6));
    // A mark the trail has not reached is no mark of it.
    EXPECT_FALSE(trail.Follow(trail.Now() + 1, 5, 2).has_value());
}

}  // namespace
}  // namespace mirelk
