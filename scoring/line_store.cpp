/*
 * Keeps an editable text together with the start offset of each line, the number of non-empty
 * lines and an undo history. Incoming text is first normalised to LF line ends; every later edit,
 * undo and redo then goes through Apply, which changes the text and its line index together and
 * hands back the bytes it removed. Those bytes become the away part of a Step, and awayBytes_ must
 * stay equal to the sum of these parts over undo_ and redo_.
 */
#include "scoring/line_store.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "scoring/input_lines.h"

namespace mirelk {

namespace {

// Undone or replaced text is kept up to the text's own size, or this much for
// a small text, so that many big pastes cannot pile up copies without end.
constexpr std::size_t kMinUndoBytes = std::size_t{32} << 20;

// Returns size when nothing is found, so callers can use the result as an end position. The first
// test also keeps size - from from wrapping around.
std::size_t Find(const char* data, std::size_t size, char c, std::size_t from) {
    if (from >= size) return size;
    const void* found = std::memchr(data + from, c, size - from);
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - data) : size;
}

}  // namespace

// Works in place: each replaced form shrinks to one byte, so out never passes in and no unread
// byte is overwritten. CR LF, a lone CR, U+2028 and U+2029 become LF, and U+00A0 becomes a space.
// For example, the four bytes a, CR, LF, b end as the three bytes a, LF, b.
void NormalizeInputText(std::string& text) {
    char* data = text.data();
    const std::size_t size = text.size();
    // Each byte that may start a form to replace is found with memchr; the
    // bytes between are moved down in one piece.
    std::size_t nextCr = Find(data, size, '\r', 0);
    std::size_t nextE2 = Find(data, size, '\xE2', 0);
    std::size_t nextC2 = Find(data, size, '\xC2', 0);
    std::size_t in = 0;
    std::size_t out = 0;
    for (;;) {
        const std::size_t at = std::min({nextCr, nextE2, nextC2});
        if (out != in) std::memmove(data + out, data + in, at - in);
        out += at - in;
        in = at;
        if (at == size) break;
        // Reads as 0 past the end, so a sequence cut off by the end of the text matches no form.
        const auto byte = [&](std::size_t i) { return i < size ? static_cast<unsigned char>(data[i]) : 0u; };
        // By default the byte stays as it is: E2 or C2 may also start another character, whose
        // remaining bytes are then copied like any others.
        char replacement = data[at];
        std::size_t length = 1;
        if (data[at] == '\r') {
            replacement = '\n';
            length = byte(at + 1) == '\n' ? 2 : 1;
        } else if (byte(at) == 0xE2 && byte(at + 1) == 0x80 && (byte(at + 2) == 0xA8 || byte(at + 2) == 0xA9)) {
            replacement = '\n';
            length = 3;
        } else if (byte(at) == 0xC2 && byte(at + 1) == 0xA0) {
            replacement = ' ';
            length = 2;
        }
        data[out++] = replacement;
        in = at + length;
        // Only a position already passed is searched again, so each of the three searches runs
        // through the text once in all.
        if (nextCr < in) nextCr = Find(data, size, '\r', in);
        if (nextE2 < in) nextE2 = Find(data, size, '\xE2', in);
        if (nextC2 < in) nextC2 = Find(data, size, '\xC2', in);
    }
    text.resize(out);
}

LineStore::LineStore() : starts_{0} {}

void LineStore::SetText(std::string text) {
    NormalizeInputText(text);
    undo_.clear();
    redo_.clear();
    awayBytes_ = 0;
    open_ = false;
    text_ = std::move(text);
    Rebuild();
}

// Scans the whole text. "ab\n\ncde" gives the starts 0, 3, 4, two non-empty lines and a longest
// line of 3; a final LF is followed by one more, empty line.
void LineStore::Rebuild() {
    starts_.clear();
    starts_.push_back(0);
    nonEmpty_ = 0;
    longest_ = 0;
    const char* data = text_.data();
    const std::size_t size = text_.size();
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = Find(data, size, '\n', start);
        if (end > start) {
            ++nonEmpty_;
            longest_ = std::max(longest_, end - start);
        }
        if (end == size) break;
        start = end + 1;
        starts_.push_back(static_cast<std::uint32_t>(start));
    }
}

std::size_t LineStore::LineOf(std::size_t offset) const {
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset,
                                        [](std::size_t value, std::uint32_t start) { return value < start; });
    return static_cast<std::size_t>(after - starts_.begin()) - 1;
}

std::size_t LineStore::NonEmptyIn(std::size_t first, std::size_t last) const {
    std::size_t count = 0;
    for (std::size_t line = first; line <= last; ++line) count += LineEnd(line) > LineStart(line) ? 1 : 0;
    return count;
}

std::string LineStore::Apply(std::size_t pos, std::size_t count, std::string text) {
    std::string removed;
    if (pos == 0 && count == text_.size()) {
        // The whole text goes (select all, then paste or delete): no copy.
        removed = std::move(text_);
        text_ = std::move(text);
        Rebuild();
        return removed;
    }
    const std::size_t first = LineOf(pos);
    const std::size_t last = count == 0 ? first : LineOf(pos + count);
    // The touched lines must be counted out while the text and the starts still agree; what they
    // have become is counted in again at the end.
    nonEmpty_ -= NonEmptyIn(first, last);
    removed.assign(text_, pos, count);
    text_.replace(pos, count, text);

    // The starts of the lines the removed bytes ended go, those of the inserted
    // ones come in, and every later start moves by the change in length.
    std::vector<std::uint32_t> added;
    for (std::size_t at = Find(text.data(), text.size(), '\n', 0); at < text.size();
         at = Find(text.data(), text.size(), '\n', at + 1))
        added.push_back(static_cast<std::uint32_t>(pos + at + 1));
    const auto from = starts_.begin() + static_cast<std::ptrdiff_t>(first + 1);
    starts_.erase(from, starts_.begin() + static_cast<std::ptrdiff_t>(last + 1));
    starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(first + 1), added.begin(), added.end());
    // Modulo 2^32 the shift is right for a shorter text as well.
    const auto shift = static_cast<std::uint32_t>(text.size() - count);
    for (auto it = starts_.begin() + static_cast<std::ptrdiff_t>(first + 1 + added.size()); it != starts_.end(); ++it)
        *it += shift;

    const std::size_t lastNew = first + added.size();
    nonEmpty_ += NonEmptyIn(first, lastNew);
    // The longest length is only raised here, so after a deletion it is an upper bound until the
    // next Rebuild.
    for (std::size_t line = first; line <= lastNew; ++line)
        longest_ = std::max(longest_, LineEnd(line) - LineStart(line));
    return removed;
}

std::optional<LineStore::Change> LineStore::Replace(std::size_t pos, std::size_t count, std::string text, Merge merge) {
    NormalizeInputText(text);
    if (count == 0 && text.empty()) return std::nullopt;
    // Both early returns come before anything changes, so a refused edit leaves the text and the
    // redo steps intact.
    if (text_.size() - count + text.size() > kMaxInputTextBytes) return std::nullopt;
    const std::size_t inserted = text.size();
    // Redo steps hold positions in a text that this edit replaces, so they are dropped and their
    // bytes taken off the sum.
    for (const Step& step : redo_) awayBytes_ -= step.away.size();
    redo_.clear();

    // Null after an undo, a redo, ReplaceAll or SetText, so the next edit then starts a step of
    // its own. Apply does not touch undo_, so the pointer stays valid across it.
    Step* top = open_ && !undo_.empty() ? &undo_.back() : nullptr;
    // Typing joins the last step only where that step's inserted text ends: "a" typed at 5 and "b"
    // at 6 become one step at 5 with 2 bytes present, and one Undo removes both.
    if (merge == Merge::Typing && count == 0 && top && top->merge == Merge::Typing && top->pos + top->present == pos) {
        Apply(pos, 0, std::move(text));
        top->present += inserted;
        return Change{pos, 0, inserted};
    }
    std::string removed = Apply(pos, count, std::move(text));
    if (merge == Merge::Deleting && inserted == 0 && top && top->merge == Merge::Deleting && top->present == 0) {
        // Backspace grows the step to the left, Delete to the right.
        if (pos + count == top->pos) {
            // Backspacing "c" and then "b" from "abc" turns the step at 2 holding "c" into a step
            // at 1 holding "bc".
            top->away.insert(0, removed);
            top->pos = pos;
            awayBytes_ += count;
            return Change{pos, count, 0};
        }
        if (pos == top->pos) {
            top->away += removed;
            awayBytes_ += count;
            return Change{pos, count, 0};
        }
    }
    Push(Step{pos, inserted, std::move(removed), merge, {}});
    return Change{pos, count, inserted};
}

std::optional<LineStore::Change> LineStore::ReplaceAll(std::string text, std::string name) {
    NormalizeInputText(text);
    if (text == text_ || text.size() > kMaxInputTextBytes) return std::nullopt;
    for (const Step& step : redo_) awayBytes_ -= step.away.size();
    redo_.clear();
    // Taken before Apply, which changes the size of text_ and uses up the new text.
    const Change change{0, text_.size(), text.size()};
    std::string removed = Apply(0, text_.size(), std::move(text));
    Push(Step{0, change.inserted, std::move(removed), Merge::None, std::move(name)});
    // The next keystroke is a step of its own.
    open_ = false;
    return change;
}

void LineStore::Push(Step step) {
    awayBytes_ += step.away.size();
    undo_.push_back(std::move(step));
    open_ = true;
    const std::size_t budget = std::max(text_.size(), kMinUndoBytes);
    // The oldest steps go first. The newest one stays even when it exceeds the budget alone, so
    // the last edit can be undone.
    while (awayBytes_ > budget && undo_.size() > 1) {
        awayBytes_ -= undo_.front().away.size();
        undo_.pop_front();
    }
}

// A step is its own inverse: the bytes present at its position trade places with those kept away,
// and it moves to the other stack. Undoing a typed "ab" leaves present 0 and away "ab", from which
// Redo inserts it again. Positions hold only for the text right after the step, so steps must be
// taken from the back, newest first.
std::optional<LineStore::Change> LineStore::Swap(std::deque<Step>& from, std::deque<Step>& to) {
    open_ = false;
    if (from.empty()) return std::nullopt;
    Step step = std::move(from.back());
    from.pop_back();
    const Change change{step.pos, step.present, step.away.size()};
    awayBytes_ -= step.away.size();
    step.away = Apply(step.pos, step.present, std::move(step.away));
    step.present = change.inserted;
    awayBytes_ += step.away.size();
    to.push_back(std::move(step));
    return change;
}

std::optional<LineStore::Change> LineStore::Undo() { return Swap(undo_, redo_); }
std::optional<LineStore::Change> LineStore::Redo() { return Swap(redo_, undo_); }

}  // namespace mirelk
