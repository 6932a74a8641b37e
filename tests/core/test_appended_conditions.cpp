// The six appended conditions against their definitions over every red set,
// the table's facts that stored files rely on, and the text forms of sets and
// groups.
#include <gtest/gtest.h>

#include <bit>

#include "core/condition_judge.h"
#include "core/condition_sets.h"
#include "core/conditions.h"
#include "red_combo_util.h"

using namespace mirelk;

namespace {

using mirelk::testing::R;

// The definitions, written plainly over the numbers 1..33.
struct Direct {
    // path is indexed by the remainder of a red divided by 3, and sumTail is the last digit of the
    // sum of the reds.
    int repeat = 0, neighbour = 0, path[3] = {0, 0, 0}, sumTail = 0;
};
// Works from the numbers alone, without bit patterns or sorting, so it shares no shortcut with the
// code it judges. A null previous leaves repeat and neighbour at 0 while path and sumTail are
// still filled.
Direct DirectValues(const RedCombo& reds, const RedCombo* previous) {
    Direct d;
    int sum = 0;
    for (auto r : reds) {
        sum += r;
        ++d.path[r % 3];
        // Sum and path are already counted at this point; only the comparison with a previous draw
        // is skipped.
        if (!previous) continue;
        bool repeated = false, beside = false;
        for (auto p : *previous) {
            // Both flags gather over all previous reds, because one red may equal one of them and
            // stand beside another.
            repeated |= p == r;
            // The ends need no special case: for red 1 or 33 the missing neighbour would be 0 or
            // 34, which no previous red equals.
            beside |= p == r - 1 || p == r + 1;
        }
        d.repeat += repeated;
        // Repetition takes precedence. With 10 and 11 drawn before, an 11 now raises repeat only,
        // while a 12 raises neighbour.
        d.neighbour += !repeated && beside;
    }
    d.sumTail = sum % 10;
    return d;
}

}  // namespace

// Every one of the 1,107,568 red sets, against three previous draws: the plain
// calculator of each row, the one-pass ComputeAllConditions and the bit-pattern
// fast path all give the definition's value.
TEST(AppendedConditions, EveryRedSetAgainstTheDefinition) {
    // The three draws differ in shape: reds five apart with no shared neighbours, runs at both
    // ends of 1..33, and a mix of adjacent pairs and single reds.
    const RedCombo previousDraws[] = {R({5, 10, 15, 20, 25, 30}), R({1, 2, 3, 31, 32, 33}), R({7, 8, 12, 13, 22, 29})};
    using K = ConditionKind;
    for (const RedCombo& previous : previousDraws) {
        // The bit form of the previous draw is made once per draw and shared by all three
        // calculators.
        const PreviousReds bits = PreviousRedsOf(previous);
        long long count = 0;
        RedCombo c{};
        // Each upper limit leaves room for the larger reds still to come: a stops at 28 so that 29
        // to 33 can follow. Starting each loop one above the last keeps the sets ascending and
        // free of repeats.
        for (int a = 1; a <= 28; ++a)
            for (int b = a + 1; b <= 29; ++b)
                for (int d = b + 1; d <= 30; ++d)
                    for (int e = d + 1; e <= 31; ++e)
                        for (int f = e + 1; f <= 32; ++f)
                            for (int g = f + 1; g <= 33; ++g) {
                                c = R({a, b, d, e, f, g});
                                const Direct want = DirectValues(c, &previous);
                                // The one-pass function takes the reds themselves, the fast path
                                // on the next line their bit pattern; both return values indexed
                                // by condition number.
                                const ConditionValues all = ComputeAllConditions(c, bits);
                                const ConditionValues fast = ConditionValuesOfBits(RedBits(c), bits);
                                // The order must follow the condition numbers from RepeatCount to
                                // SumTail, since the loop below finds each value by adding i to
                                // RepeatCount's number.
                                const int expected[] = {want.repeat,  want.neighbour, want.path[0],
                                                        want.path[1], want.path[2],   want.sumTail};
                                for (int i = 0; i < 6; ++i) {
                                    const auto k = static_cast<size_t>(Index(K::RepeatCount) + i);
                                    // ASSERT stops at the first difference, where EXPECT could
                                    // report millions. The name and count in the message tell
                                    // which condition and which set it was.
                                    ASSERT_EQ(all[k], expected[i]) << Info(KindAt(int(k))).name << " " << count;
                                    ASSERT_EQ(fast[k], expected[i]) << Info(KindAt(int(k))).name << " " << count;
                                }
                                // The row's own calculator, on every seventh set (it sorts each time).
                                if (count % 7 == 0) {
                                    for (int i = 0; i < 6; ++i) {
                                        ASSERT_EQ(ComputeCondition(KindAt(Index(K::RepeatCount) + i), c, bits),
                                                  expected[i]);
                                    }
                                }
                                // Counts after the checks, so the number in a failure message is
                                // the zero-based position of the set.
                                ++count;
                            }
        // C(33, 6) is 1107568; a wrong loop limit would show here even if all sets visited agreed.
        EXPECT_EQ(count, 1107568);
    }
}

// Two sets worked out by hand, which check the calculators without relying on DirectValues.
TEST(AppendedConditions, WorkedValues) {
    const RedCombo previous = R({7, 10, 11, 14, 21, 26});
    const PreviousReds bits = PreviousRedsOf(previous);
    // 03 09 14 20 27 33: 14 repeated; 9 (10), 20 (21), 27 (26) beside; 3, 9, 27, 33 ≡ 0; sum 106.
    const ConditionValues v = ComputeAllConditions(R({3, 9, 14, 20, 27, 33}), bits);
    using K = ConditionKind;
    EXPECT_EQ(v[Index(K::RepeatCount)], 1);
    // 9, 20 and 27 each stand beside a previous red. 14 is itself repeated and does not count
    // here.
    EXPECT_EQ(v[Index(K::NeighbourCount)], 3);
    EXPECT_EQ(v[Index(K::Path0Count)], 4);
    // 14 and 20 leave remainder 2 and the other four leave 0, so none is left for remainder 1; the
    // three path counts add up to six.
    EXPECT_EQ(v[Index(K::Path1Count)], 0);
    EXPECT_EQ(v[Index(K::Path2Count)], 2);
    // The last digit of 106.
    EXPECT_EQ(v[Index(K::SumTail)], 6);
    // A red beside one previous red and equal to another counts as repeated only.
    const ConditionValues w = ComputeAllConditions(R({10, 11, 12, 30, 31, 32}), bits);
    // 10 and 11 are both repeated, and although they also stand beside each other's previous red,
    // neither is counted as a neighbour.
    EXPECT_EQ(w[Index(K::RepeatCount)], 2);
    EXPECT_EQ(w[Index(K::NeighbourCount)], 1);  // 12 beside 11
}

// Stored files and masks rely on the numbers and keys of today's twenty.
TEST(ConditionTable, TodaysTwentyKeepTheirNumbersAndKeys) {
    // A name's position is its condition number, so a new condition can only go at the end;
    // inserting one would renumber everything after it.
    const char* names[] = {"OddCount",
                           "BigCount",
                           "Sum",
                           "TailSum",
                           "MaxNumber",
                           "MinNumber",
                           "OddRun",
                           "EvenRun",
                           "Span",
                           "MaxGap",
                           "MinGap",
                           "AcValue",
                           "ConsecutiveCount",
                           "ConsecutiveGroups",
                           "PrimeCount",
                           "TailGroups",
                           "Zone1Count",
                           "Zone2Count",
                           "Zone3Count",
                           "ZoneRatio",
                           "RepeatCount",
                           "NeighbourCount",
                           "Path0Count",
                           "Path1Count",
                           "Path2Count",
                           "SumTail"};
    // Must stop the test on a mismatch, because the loop below reads names[k] up to
    // kConditionCount.
    ASSERT_EQ(std::size(names), static_cast<size_t>(kConditionCount));
    for (int k = 0; k < kConditionCount; ++k) {
        const ConditionInfo& info = Info(KindAt(k));
        // Each table row carries its own kind, which has to agree with its position.
        EXPECT_EQ(info.kind, KindAt(k));
        EXPECT_EQ(info.name, names[k]);
        // The scored conditions come first and are the ones switched on by default; the six
        // appended ones start switched off.
        EXPECT_EQ(info.onByDefault, k < kScoredConditionCount) << info.name;
        // Only these two compare with the draw before, so only they depend on one being given.
        EXPECT_EQ(info.needsPrevious,
                  info.kind == ConditionKind::RepeatCount || info.kind == ConditionKind::NeighbourCount)
            << info.name;
        // Looks the name up again, so number to name to number must return to the start. The
        // success flag is asserted first, since the zero value here could match a row by chance.
        ConditionKind byName{};
        ASSERT_TRUE(ConditionByName(info.name, byName));
        EXPECT_EQ(byName, info.kind);
    }
    ConditionKind none{};
    // Names are matched with their case: Sum exists, sum does not.
    EXPECT_FALSE(ConditionByName("sum", none));
}

TEST(ConditionSets, ParseAndFormat) {
    // An empty values list means that only the formatted text is compared, which spares writing
    // out long ranges such as 90-110.
    struct Case {
        ConditionKind kind;
        const char* text;
        std::vector<int> values;
        const char* formatted;
    };
    // Parsing sorts, drops duplicates and ignores spaces, so " 4, 2 ,3,3" comes back as 2-4. Zone
    // codes are three digits adding up to six: between 321 and 330 only the two ends qualify, and
    // they are listed singly, with leading zeros as in 006.
    const Case good[] = {
        {ConditionKind::Sum, "90-110,120-130", {}, "90-110,120-130"},
        {ConditionKind::OddCount, "2-4", {2, 3, 4}, "2-4"},
        {ConditionKind::OddCount, " 4, 2 ,3,3", {2, 3, 4}, "2-4"},
        {ConditionKind::ZoneRatio, "330,321,231", {231, 321, 330}, "231,321,330"},
        {ConditionKind::ZoneRatio, "006,321-330", {6, 321, 330}, "006,321,330"},
        {ConditionKind::SumTail, "0,9", {0, 9}, "0,9"},
    };
    for (const Case& c : good) {
        std::vector<int> values;
        std::string bad;
        ASSERT_TRUE(ParseAllowedValues(c.kind, c.text, values, bad)) << c.text;
        if (!c.values.empty()) {
            EXPECT_EQ(values, c.values) << c.text;
        }
        EXPECT_EQ(FormatAllowedValues(c.kind, values), c.formatted) << c.text;
    }
    struct Bad {
        ConditionKind kind;
        const char* text;
        const char* token;
    };
    // The token is the piece that was refused: a reversed range is named whole, and a missing item
    // gives an empty token. 20 is too low because 1+2+3+4+5+6 is already 21, and 331 is no zone
    // code because its digits add up to 7.
    const Bad bad[] = {
        {ConditionKind::Sum, "90-110,abc", "abc"}, {ConditionKind::Sum, "20", "20"},  // below the domain
        {ConditionKind::Sum, "110-90", "110-90"},  {ConditionKind::OddCount, "7", "7"},
        {ConditionKind::ZoneRatio, "331", "331"},  {ConditionKind::Sum, "", ""},
        {ConditionKind::Sum, "90,,100", ""},       {ConditionKind::SumTail, "-1", "-1"},
    };
    for (const Bad& b : bad) {
        // The 42 is a marker: a refused text must leave the caller's list as it was, even when an
        // earlier item such as 90-110 was valid.
        std::vector<int> values = {42};
        // Starts as "x" so that an expected empty token has to be written, not merely left alone.
        std::string token = "x";
        EXPECT_FALSE(ParseAllowedValues(b.kind, b.text, values, token)) << b.text;
        EXPECT_EQ(token, b.token) << b.text;
        EXPECT_EQ(values, std::vector<int>{42}) << "changes nothing: " << b.text;
    }

    NumberGroup group;
    std::string token;
    ASSERT_TRUE(ParseNumberGroup("1,5,9,13,17:1-2", group, token));
    // R fills six slots and the group has five numbers, so 17 is given twice to avoid a leftover
    // 0. In the bit form the duplicate disappears.
    EXPECT_EQ(group.reds, PreviousRedsOf(R({1, 5, 9, 13, 17, 17})));
    EXPECT_EQ(group.least, 1);
    EXPECT_EQ(group.most, 2);
    EXPECT_EQ(FormatNumberGroup(group), "1,5,9,13,17:1-2");
    // A single count means exactly that many, so ":0" is written back as 0-0.
    ASSERT_TRUE(ParseNumberGroup("3-6,8:0", group, token));
    EXPECT_EQ(FormatNumberGroup(group), "3-6,8:0-0");
    // In turn: no count, a red above 33, a reversed count, a count above six, no reds, and a
    // letter in place of a red.
    for (const char* text : {"1,5", "1,34:1-2", "1,5:3-2", "1,5:0-7", ":1-2", "a:1"}) {
        // group still holds the last accepted value, and the copy proves that a refusal changes
        // neither its reds nor its limits.
        const NumberGroup before = group;
        EXPECT_FALSE(ParseNumberGroup(text, group, token)) << text;
        EXPECT_EQ(group, before) << text;
    }
}

// Why a set or group is refused, and the forms a Chinese keyboard types.
TEST(ConditionSets, ProblemsAndFullWidthForms) {
    struct Bad {
        ConditionKind kind;
        const char* text;
        const char* token;
        SetProblem problem;
    };
    // 999 lies outside the range of codes, while 331 lies inside it without being one, hence two
    // different problems. In 13-14 the digits add up to 4 and 5, so the range holds no code at
    // all.
    const Bad bad[] = {
        {ConditionKind::OddCount, "7", "7", SetProblem::OutOfRange},
        {ConditionKind::OddCount, "4-2", "4-2", SetProblem::Reversed},
        {ConditionKind::OddCount, "abc", "abc", SetProblem::NotUnderstood},
        {ConditionKind::OddCount, "1,,3", "", SetProblem::Empty},
        // A zone-code range holding no code is refused like a value that is none.
        {ConditionKind::ZoneRatio, "13-14", "13-14", SetProblem::NoZoneCode},
        {ConditionKind::ZoneRatio, "330, 999", "999", SetProblem::OutOfRange},
        {ConditionKind::ZoneRatio, "331", "331", SetProblem::NoZoneCode},
    };
    for (const Bad& b : bad) {
        std::vector<int> values;
        std::string token;
        SetProblem problem = SetProblem::Empty;
        EXPECT_FALSE(ParseAllowedValues(b.kind, b.text, values, token, &problem)) << b.text;
        EXPECT_EQ(token, b.token) << b.text;
        EXPECT_EQ(problem, b.problem) << b.text;
    }
    NumberGroup group;
    std::string token;
    SetProblem problem = SetProblem::Empty;
    // Here the reversed range is among the reds, before the colon, and it is reported in the same
    // way as in a value set.
    EXPECT_FALSE(ParseNumberGroup("9-5:1", group, token, &problem));
    EXPECT_EQ(problem, SetProblem::Reversed);
    EXPECT_FALSE(ParseNumberGroup("1,5:0-7", group, token, &problem));
    // The token is the count part alone, not the whole group text.
    EXPECT_EQ(token, "0-7");
    EXPECT_EQ(problem, SetProblem::OutOfRange);

    // "，", "２-３", "－", "：" and the ideographic space read as their ASCII forms.
    std::vector<int> values;
    // The escaped bytes are the UTF-8 form of the ideographic space, which has to be trimmed like
    // a plain one at the end of the text.
    ASSERT_TRUE(ParseAllowedValues(ConditionKind::OddCount, "１，３－４\xE3\x80\x80", values, token)) << token;
    EXPECT_EQ(values, (std::vector<int>{1, 3, 4}));
    // A full-width digit may stand next to an ASCII hyphen; the two styles can be mixed within one
    // range.
    ASSERT_TRUE(ParseAllowedValues(ConditionKind::OddCount, "２-３", values, token)) << token;
    EXPECT_EQ(values, (std::vector<int>{2, 3}));
    ASSERT_TRUE(ParseNumberGroup("１，５：１－２", group, token)) << token;
    EXPECT_EQ(FormatNumberGroup(group), "1,5:1-2");
    // Other text passes through untouched, so its bad token is named as typed.
    EXPECT_EQ(AsciiFromFullWidth("三区比值 ７，x"), "三区比值 7,x");
    // The comma and the 2 are converted and accepted, but a numeral written as a Chinese character
    // is not a digit and is reported as it was typed.
    EXPECT_FALSE(ParseAllowedValues(ConditionKind::OddCount, "２，七", values, token));
    EXPECT_EQ(token, "七");
}
