/*
 * Checks the sorting rules of a list with clickable headers, from the click to the final row
 * order. SortState turns clicks into a column and a direction, and SortKind decides whether cells
 * compare as integers, decimals or text. CompareCells works on the cell texts, while the two order
 * functions rearrange row indices by precomputed keys or by text. ShownHundredths supplies a key
 * that must agree with the two-decimal text on screen, or rows would sort differently from what
 * they show.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "core/decimal_text.h"
#include "scoring/sort_list.h"

namespace mirelk {
namespace {

TEST(SortState, HeaderClicks) {
    SortState state;
    EXPECT_EQ(state.column, 0);
    EXPECT_FALSE(state.ascending);
    // The state starts on column 0 descending, so a first click there flips it to ascending like a
    // repeated click.
    state.Click(0);  // the first click on column 0 sorts ascending
    EXPECT_EQ(state.column, 0);
    EXPECT_TRUE(state.ascending);
    state.Click(2);
    EXPECT_EQ(state.column, 2);
    EXPECT_TRUE(state.ascending);
    state.Click(2);
    EXPECT_FALSE(state.ascending);
    state.Click(1);
    EXPECT_EQ(state.column, 1);
    EXPECT_TRUE(state.ascending);
}

TEST(SortKind, FromHeaderData) {
    EXPECT_EQ(SortKindFromData(0), SortKind::Integer);
    EXPECT_EQ(SortKindFromData(2), SortKind::Number);
    EXPECT_EQ(SortKindFromData(1), SortKind::Text);
    // Header data other than 0 and 2 falls back to text.
    EXPECT_EQ(SortKindFromData(7), SortKind::Text);
}

TEST(CompareCells, ByKind) {
    struct Case {
        const char* a;
        const char* b;
        SortKind kind;
        int expected;
    };
    const Case cases[] = {
        {"2", "10", SortKind::Integer, -1},
        {"10", "2", SortKind::Integer, 1},
        {"07", "7", SortKind::Integer, 0},
        {"2", "10", SortKind::Text, 1},  // text compares characters
        {"9.5", "10.25", SortKind::Number, -1},
        {"50.01", "50.00", SortKind::Number, 1},
        {"87.50(222)", "87.50(006)", SortKind::Number, 0},  // the value in brackets is not read
        {"输入错误", "0.00", SortKind::Number, 0},
        {"", "0.00(3)", SortKind::Number, 0},
        {"输入错误", "0.01", SortKind::Number, -1},
        {"√", "", SortKind::Number, 0},
        {"200", "5000000", SortKind::Number, -1},
        {"abc", "ABD", SortKind::Text, -1},
        {"abc", "ABC", SortKind::Text, 0},
        {"01 02", "01 02 03", SortKind::Text, -1},
        {"01,02", "01 02", SortKind::Text, 1},
    };
    // Each pair is also compared the other way round, as a sort needs the sign to flip when the
    // operands swap. For decimals, text without a leading number reads as 0, so an error text
    // equals "0.00".
    for (const Case& c : cases) {
        EXPECT_EQ(CompareCells(c.a, c.b, c.kind), c.expected) << c.a << " vs " << c.b;
        EXPECT_EQ(CompareCells(c.b, c.a, c.kind), -c.expected) << c.b << " vs " << c.a;
    }
}

TEST(ReadLeadingDecimal, ReadsLikeAtof) {
    struct Case {
        const char* text;
        double value;
    };
    // Reading stops at the first character that does not fit: "7.5(3)" gives 7.5. An exponent is
    // read, and two signs in a row give 0.
    for (const Case& c : {Case{"103.62", 103.62}, Case{"  7.5(3)", 7.5}, Case{"+4", 4.0}, Case{"-2.25x", -2.25},
                          Case{"1e2", 100.0}, Case{"+-3", 0.0}, Case{"abc", 0.0}, Case{"", 0.0}, Case{".5", 0.5}})
        EXPECT_EQ(ReadLeadingDecimal(c.text), c.value) << c.text;
}

TEST(ShownHundredths, AgreesWithTheTwoDecimalText) {
    // Includes values on and next to the rounding ties, where a plain
    // llround(value * 100) goes wrong.
    std::vector<double> values = {0.0,    0.004,  0.005, 0.015,  0.125,   0.375, 1.005,  2.675, 50.0,
                                  50.004, 50.005, 50.01, 49.995, 103.616, 1e11,  -0.004, -1.235};
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> any(0.0, 104.0);
    for (int i = 0; i < 20000; ++i) values.push_back(any(random));
    for (int i = 0; i < 10400; ++i) values.push_back(i / 100.0 + 0.005);  // near every tie
    for (double v : values) {
        char text[64];
        std::snprintf(text, sizeof text, "%.2f", v);
        EXPECT_EQ(Fixed2(v), text);
        // The expected value is taken from the printed text. For 2.675, stored slightly below the
        // tie, the text is 2.67 and so 267, while multiplying the double by 100 first gives 267.5
        // and rounds to 268.
        const std::int64_t expected = std::llround(std::strtod(text, nullptr) * 100.0);
        ASSERT_EQ(ShownHundredths(v), expected) << text;
    }
    // NaN gets a defined key, since rounding it to an integer would have no usable result.
    EXPECT_EQ(ShownHundredths(std::nan("")), 0);
}

TEST(SortOrderByKey, StableInBothDirections) {
    const std::vector<std::int64_t> keys = {5, 1, 5, 3, 1};
    std::vector<int> order = {4, 3, 2, 1, 0};  // the list's current order
    SortOrderByKey(order, keys, true);
    // Keys are looked up by row number, not by position. Rows 4 and 1 share key 1 and keep the
    // order they had in the list, as do rows 2 and 0 with key 5.
    EXPECT_EQ(order, (std::vector<int>{4, 1, 3, 2, 0}));
    SortOrderByKey(order, keys, false);
    // Starts from the order just produced. Equal rows stay as they were, whereas a reversed list
    // would begin 0, 2.
    EXPECT_EQ(order, (std::vector<int>{2, 0, 3, 4, 1}));
}

TEST(SortOrderByText, UpperCasedAndStable) {
    const std::vector<std::string> texts = {"b", "A", "a", "B", "c"};
    std::vector<int> order = {0, 1, 2, 3, 4};
    SortOrderByText(
        order, [&](int row) { return std::string_view(texts[static_cast<size_t>(row)]); }, true);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0, 3, 4}));
    SortOrderByText(
        order, [&](int row) { return std::string_view(texts[static_cast<size_t>(row)]); }, false);
    // "b" and "B" tie, as do "A" and "a", so rows 0, 3 and rows 1, 2 keep their order while the
    // groups change places.
    EXPECT_EQ(order, (std::vector<int>{4, 0, 3, 1, 2}));
}

}  // namespace
}  // namespace mirelk
