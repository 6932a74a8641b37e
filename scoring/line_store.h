#pragma once
// The text of a ticket input box: UTF-8 bytes whose only line break is "\n",
// the offset where every line starts, the number of non-empty lines (the
// tickets the engine will read) and the undo history. An edit costs a move of
// the bytes and line starts behind it, never a recount of the whole text, so
// typing into a million lines stays cheap.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelk {

// Every line break (CR LF, a lone CR, LF, U+2028, U+2029) becomes "\n", and a
// no-break space a plain space as the former edit box read it, so a ticket
// pasted from a web page still splits into its numbers. In place.
void NormalizeInputText(std::string& text);

class LineStore {
public:
    // What an edit, an undo or a redo did: at `pos`, `removed` bytes were
    // replaced by `inserted` bytes.
    struct Change {
        std::size_t pos = 0;
        std::size_t removed = 0;
        std::size_t inserted = 0;
    };
    // Consecutive typed characters, or consecutive Backspace/Delete presses,
    // make one undo step, as in other editors.
    enum class Merge { None, Typing, Deleting };

    LineStore();

    std::string_view Text() const { return text_; }
    std::size_t Size() const { return text_.size(); }

    // Replaces the whole text (normalised) and forgets the undo history.
    void SetText(std::string text);

    // Replaces the `count` bytes at `pos` by `text`, normalised; `pos` and
    // `pos + count` lie in the text, on character boundaries. Nothing changes
    // (and nullopt is returned) when the edit changes nothing or would make
    // the text longer than the input area takes.
    std::optional<Change> Replace(std::size_t pos, std::size_t count, std::string text, Merge merge = Merge::None);

    // Replaces the whole text (normalised) as one undo step named `name` (a
    // command of the input area: clearing it, an import, random tickets). The
    // text it replaced is moved into the step, not copied, and counts against
    // the same bound as every other step, the newest step always kept. Nothing
    // changes (nullopt) when the text stays the same or would be too long.
    std::optional<Change> ReplaceAll(std::string text, std::string name);

    bool CanUndo() const { return !undo_.empty(); }
    // The names of the steps Undo and Redo would take: a command's name, empty
    // for typing and other edits in the box.
    std::string_view UndoName() const { return undo_.empty() ? std::string_view() : undo_.back().name; }
    std::string_view RedoName() const { return redo_.empty() ? std::string_view() : redo_.back().name; }
    bool CanRedo() const { return !redo_.empty(); }
    std::optional<Change> Undo();
    std::optional<Change> Redo();
    // The next edit starts an undo step of its own (the caret moved, say).
    void CloseUndoStep() { open_ = false; }

    // Non-empty lines: what CountInputLines gives for Text().
    int NonEmptyLines() const { return static_cast<int>(nonEmpty_); }
    // Every line, empty ones too; an empty text has one.
    std::size_t LineTotal() const { return starts_.size(); }
    std::size_t LineOf(std::size_t offset) const;
    std::size_t LineStart(std::size_t line) const { return starts_[line]; }
    // Where the line's text ends, before its "\n".
    std::size_t LineEnd(std::size_t line) const {
        return line + 1 < starts_.size() ? starts_[line + 1] - 1 : text_.size();
    }
    std::string_view Line(std::size_t line) const {
        return std::string_view(text_).substr(LineStart(line), LineEnd(line) - LineStart(line));
    }
    // At least the longest line's length in bytes: exact after SetText, an
    // edit that shortens the longest line leaves it as it was.
    std::size_t LongestLine() const { return longest_; }

private:
    struct Step {
        std::size_t pos = 0;
        std::size_t present = 0;  // bytes of this step now in the text at `pos`
        std::string away;         // the bytes they replaced (or, undone, replace)
        Merge merge = Merge::None;
        std::string name;  // a command's name; empty for an edit in the box
    };

    // The edit itself, without undo bookkeeping: returns the removed bytes.
    std::string Apply(std::size_t pos, std::size_t count, std::string text);
    // Line starts, count and longest line afresh from the text.
    void Rebuild();
    std::size_t NonEmptyIn(std::size_t first, std::size_t last) const;
    void Push(Step step);
    std::optional<Change> Swap(std::deque<Step>& from, std::deque<Step>& to);

    std::string text_;
    std::vector<std::uint32_t> starts_;  // the input area holds under 2^31 bytes
    std::size_t nonEmpty_ = 0;
    std::size_t longest_ = 0;
    std::deque<Step> undo_;
    std::deque<Step> redo_;
    std::size_t awayBytes_ = 0;  // held by the steps of both stacks
    bool open_ = false;
};

}  // namespace mirelk
