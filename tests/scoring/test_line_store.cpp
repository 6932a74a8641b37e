// The text store behind the ticket input box: line breaks normalised as they
// come in, line starts and the non-empty line count kept through every edit,
// undo and redo, checked against a plain string and CountInputLines.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "scoring/input_lines.h"
#include "scoring/line_store.h"

namespace mirelk {
namespace {

std::string Normalized(std::string text) {
    NormalizeInputText(text);
    return text;
}

TEST(NormalizeInputText, EveryLineBreakBecomesLf) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"", ""},
        {"01 02", "01 02"},
        {"a\r\nb", "a\nb"},
        {"a\rb\r", "a\nb\n"},
        {"\r\r\n\n", "\n\n\n"},
        {"a\xE2\x80\xA8"
         "b\xE2\x80\xA9",
         "a\nb\n"},
        {"01\xC2\xA0"
         "02",
         "01 02"},
        // Other characters with the same lead bytes stay as they are.
        {"\xE2\x80\x94\xC2\xB7\xE4\xB8\xAD", "\xE2\x80\x94\xC2\xB7\xE4\xB8\xAD"},
        // Cut-off sequences at the end are left alone.
        {"x\xE2\x80", "x\xE2\x80"},
        {"x\xC2", "x\xC2"},
        {"\r\n\xE2\x80\xA8\r\xC2\xA0\r\n", "\n\n\n \n"},
    };
    for (const auto& c : cases) EXPECT_EQ(Normalized(c.in), c.out) << c.in;
}

TEST(LineStore, LinesOffsetsAndCount) {
    LineStore store;
    EXPECT_EQ(store.LineTotal(), 1u);
    EXPECT_EQ(store.NonEmptyLines(), 0);
    EXPECT_EQ(store.Line(0), "");

    store.SetText("ab\r\n\r\ncde\rf");
    EXPECT_EQ(store.Text(), "ab\n\ncde\nf");
    EXPECT_EQ(store.LineTotal(), 4u);
    EXPECT_EQ(store.NonEmptyLines(), 3);
    EXPECT_EQ(store.LongestLine(), 3u);
    const std::vector<std::string> lines{"ab", "", "cde", "f"};
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(store.Line(i), lines[i]) << i;
    EXPECT_EQ(store.LineStart(2), 4u);
    EXPECT_EQ(store.LineEnd(2), 7u);
    // The offset of a "\n" belongs to the line it ends.
    const std::size_t lineOf[] = {0, 0, 0, 1, 2, 2, 2, 2, 3, 3};
    for (std::size_t offset = 0; offset <= store.Size(); ++offset) EXPECT_EQ(store.LineOf(offset), lineOf[offset]);

    store.SetText("\n\n");
    EXPECT_EQ(store.LineTotal(), 3u);
    EXPECT_EQ(store.NonEmptyLines(), 0);
}

// Random inserts (with every kind of line break), removals across line ends,
// undo, redo and whole-text replacement against a plain string with a list of
// its past states: text, line starts, count and the reported change agree
// after every step.
TEST(LineStore, RandomEditsMatchAPlainModel) {
    std::mt19937 rng(20240611);
    auto uniform = [&rng](std::size_t lo, std::size_t hi) {
        return std::uniform_int_distribution<std::size_t>(lo, hi)(rng);
    };
    const std::vector<std::string> pieces = {
        "01 02 03", " ",        "\n",           "\r\n",          "\r", "\n\n", "\xE2\x80\xA8",
        "7",        "\xC2\xA0", "\xE4\xB8\xAD", "12\r\n34\n\n5", ""};
    LineStore store;
    std::string model;
    std::vector<std::string> undo;
    std::vector<std::string> redo;

    const auto checkChange = [&](const std::string& before, const LineStore::Change& change) {
        ASSERT_LE(change.pos + change.removed, before.size());
        EXPECT_EQ(model.size(), before.size() - change.removed + change.inserted);
        EXPECT_EQ(model.substr(0, change.pos), before.substr(0, change.pos));
        EXPECT_EQ(model.substr(change.pos + change.inserted), before.substr(change.pos + change.removed));
    };

    for (int step = 0; step < 20000; ++step) {
        const std::string before = model;
        const std::size_t op = uniform(0, 19);
        if (op <= 9) {
            // Positions on character boundaries: the model holds whole characters
            // only where the store is given them, so stay on ASCII bytes.
            const std::size_t pos = uniform(0, model.size());
            if (pos < model.size() && (static_cast<unsigned char>(model[pos]) & 0xC0) == 0x80) continue;
            std::size_t count = op <= 5 ? 0 : std::min(model.size() - pos, uniform(0, 15));
            while (pos + count < model.size() && (static_cast<unsigned char>(model[pos + count]) & 0xC0) == 0x80)
                ++count;
            const std::string piece = pieces[uniform(0, pieces.size() - 1)];
            const auto change = store.Replace(pos, count, piece);
            const std::string after = model.substr(0, pos) + Normalized(piece) + model.substr(pos + count);
            if (change) {
                undo.push_back(model);
                redo.clear();
                model = after;
                checkChange(before, *change);
            } else {
                EXPECT_EQ(after, model);  // only an edit that changes nothing is refused
                EXPECT_EQ(count, 0u);
            }
        } else if (op <= 13) {
            const auto change = store.Undo();
            ASSERT_EQ(change.has_value(), !undo.empty());
            if (change) {
                redo.push_back(model);
                model = undo.back();
                undo.pop_back();
                checkChange(before, *change);
            }
        } else if (op <= 17) {
            const auto change = store.Redo();
            ASSERT_EQ(change.has_value(), !redo.empty());
            if (change) {
                undo.push_back(model);
                model = redo.back();
                redo.pop_back();
                checkChange(before, *change);
            }
        } else if (op == 18 && step % 50 == 0) {
            store.SetText("1\r\n\r\n2\r3\n");
            model = "1\n\n2\n3\n";
            undo.clear();
            redo.clear();
        }
        ASSERT_EQ(store.Text(), model) << "step " << step;
        ASSERT_EQ(store.NonEmptyLines(), CountInputLines(model)) << "step " << step;
        ASSERT_EQ(store.CanUndo(), !undo.empty());
        ASSERT_EQ(store.CanRedo(), !redo.empty());
        std::size_t line = 0;
        std::size_t start = 0;
        std::size_t longest = 0;
        for (std::size_t i = 0; i <= model.size(); ++i) {
            ASSERT_EQ(store.LineOf(i), line) << "step " << step << " offset " << i;
            if (i == model.size() || model[i] == '\n') {
                ASSERT_EQ(store.LineStart(line), start);
                ASSERT_EQ(store.LineEnd(line), i);
                longest = std::max(longest, i - start);
                ++line;
                start = i + 1;
            }
        }
        ASSERT_EQ(store.LineTotal(), line);
        ASSERT_GE(store.LongestLine(), longest);
    }
}

TEST(LineStore, TypingAndDeletingMergeIntoOneUndoStep) {
    LineStore store;
    store.SetText("01 02\n");
    for (const char* typed : {"0", "3", "\n"}) {
        const std::size_t end = store.Size();
        ASSERT_TRUE(store.Replace(end, 0, typed, LineStore::Merge::Typing));
    }
    EXPECT_EQ(store.Text(), "01 02\n03\n");
    EXPECT_EQ(store.NonEmptyLines(), 2);

    // Backspace twice, Delete once at the caret left behind: one step.
    ASSERT_TRUE(store.Replace(8, 1, "", LineStore::Merge::Deleting));
    ASSERT_TRUE(store.Replace(7, 1, "", LineStore::Merge::Deleting));
    ASSERT_TRUE(store.Replace(1, 1, "", LineStore::Merge::Deleting));  // elsewhere: a step of its own
    EXPECT_EQ(store.Text(), "0 02\n0");
    ASSERT_TRUE(store.Undo());
    EXPECT_EQ(store.Text(), "01 02\n0");
    const auto backspaces = store.Undo();
    ASSERT_TRUE(backspaces);
    EXPECT_EQ(backspaces->pos, 7u);
    EXPECT_EQ(backspaces->removed, 0u);
    EXPECT_EQ(backspaces->inserted, 2u);
    EXPECT_EQ(store.Text(), "01 02\n03\n");
    ASSERT_TRUE(store.Undo());
    EXPECT_EQ(store.Text(), "01 02\n");
    EXPECT_FALSE(store.CanUndo());
    ASSERT_TRUE(store.Redo());
    EXPECT_EQ(store.Text(), "01 02\n03\n");

    // A moved caret closes the step; typing over a selection undoes in one step.
    store.CloseUndoStep();
    ASSERT_TRUE(store.Replace(0, 2, "1", LineStore::Merge::Typing));
    ASSERT_TRUE(store.Replace(1, 0, "1", LineStore::Merge::Typing));
    EXPECT_EQ(store.Text(), "11 02\n03\n");
    EXPECT_FALSE(store.CanRedo());  // the new edit dropped what was undone
    ASSERT_TRUE(store.Undo());
    EXPECT_EQ(store.Text(), "01 02\n03\n");
    ASSERT_TRUE(store.Replace(9, 0, "x", LineStore::Merge::Typing));
    store.CloseUndoStep();
    ASSERT_TRUE(store.Replace(10, 0, "y", LineStore::Merge::Typing));
    ASSERT_TRUE(store.Undo());
    EXPECT_EQ(store.Text(), "01 02\n03\nx");

    // A paste never merges with typing before it.
    ASSERT_TRUE(store.Replace(10, 0, "z", LineStore::Merge::Typing));
    ASSERT_TRUE(store.Replace(11, 0, "\r\n04", LineStore::Merge::None));
    ASSERT_TRUE(store.Undo());
    EXPECT_EQ(store.Text(), "01 02\n03\nxz");
}

TEST(LineStore, NoChangeAndWholeTextSwaps) {
    LineStore store;
    EXPECT_FALSE(store.Replace(0, 0, ""));
    EXPECT_FALSE(store.CanUndo());

    // A paste into the empty box and its undo keep the text once.
    std::string big;
    for (int i = 0; i < 10000; ++i) big += "01 02 03 04 05 06+07\r\n";
    ASSERT_TRUE(store.Replace(0, 0, big));
    EXPECT_EQ(store.NonEmptyLines(), 10000);
    EXPECT_EQ(store.LineTotal(), 10001u);
    ASSERT_TRUE(store.Replace(0, store.Size(), "x"));
    EXPECT_EQ(store.NonEmptyLines(), 1);
    ASSERT_TRUE(store.Undo());
    EXPECT_EQ(store.NonEmptyLines(), 10000);
    EXPECT_EQ(store.Text(), Normalized(big));
    ASSERT_TRUE(store.Undo());
    EXPECT_EQ(store.Size(), 0u);
    EXPECT_EQ(store.LineTotal(), 1u);
    ASSERT_TRUE(store.Redo());
    EXPECT_EQ(store.NonEmptyLines(), 10000);
}

// A command of the input area (清空, 导入, random tickets) replaces the whole
// text as one named step: the replaced text moves into the step and back (no
// copy of a big input), the same text is no step, and the steps kept stay
// within the bound however many big texts come in.
TEST(LineStore, WholeTextCommandsAreNamedStepsWithoutCopies) {
    LineStore store;
    std::string typed;
    for (int i = 0; i < 100000; ++i) typed += "01 02 03 04 05 06+07\n";
    ASSERT_TRUE(store.Replace(0, 0, typed));
    const char* typedBytes = store.Text().data();
    ASSERT_TRUE(store.ReplaceAll("", "清空输入区"));
    EXPECT_EQ(store.Size(), 0u);
    EXPECT_EQ(store.UndoName(), "清空输入区");
    EXPECT_FALSE(store.ReplaceAll("", "清空输入区"));  // nothing to empty: no step
    ASSERT_TRUE(store.Undo());
    EXPECT_EQ(store.Text(), typed);
    EXPECT_EQ(store.Text().data(), typedBytes);  // the very bytes typed, not a copy
    EXPECT_EQ(store.RedoName(), "清空输入区");
    EXPECT_EQ(store.UndoName(), "");  // the paste before it
    ASSERT_TRUE(store.Redo());
    EXPECT_EQ(store.Size(), 0u);

    // Twenty imports of 4 MiB each: the oldest go once the kept texts pass the
    // bound (32 MiB for a text of this size); the newest is always kept.
    const std::size_t size = std::size_t{4} << 20;
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(store.ReplaceAll(std::string(size, static_cast<char>('a' + i)), "导入"));
    int undos = 0;
    while (store.Undo()) ++undos;
    EXPECT_GE(undos, 1);
    EXPECT_LE(static_cast<std::size_t>(undos) * size, (std::size_t{32} << 20) + size);
}

}  // namespace
}  // namespace mirelk
