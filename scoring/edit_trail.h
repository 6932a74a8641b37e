#pragma once
// The edits made to an input text since a list was made from it, so that a row
// of the list can still find the line it was read from: lines above it may have
// been added or deleted, the line itself changed or removed. A trail keeps byte
// edits only (where, how many bytes went, how many came), a few words each.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

namespace mirelk {

class EditTrail {
public:
    // A point of the trail: a list made from the text keeps the mark of that
    // moment and follows its lines through every edit recorded after it.
    using Mark = std::uint64_t;

    // At most this many edits are kept; the oldest go first, and a list made
    // before them can no longer follow its lines.
    static constexpr std::size_t kMaxEdits = std::size_t{1} << 18;

    Mark Now() const { return first_ + edits_.size(); }

    // At byte `pos`, `removed` bytes were replaced by `inserted` bytes.
    void Record(std::size_t pos, std::size_t removed, std::size_t inserted);
    // No list made before `mark` is kept any more: its edits can go.
    void ForgetBefore(Mark mark);

    // Where the bytes [offset, offset + length) of the text as it stood at
    // `mark` are now: moved by the edits before them, untouched by any edit.
    // nullopt when an edit removed or replaced any of them, inserted between
    // them, or the trail no longer reaches back to `mark`.
    std::optional<std::size_t> Follow(Mark mark, std::size_t offset, std::size_t length) const;

private:
    struct Edit {
        std::size_t pos = 0;
        std::size_t removed = 0;
        std::size_t inserted = 0;
    };
    std::deque<Edit> edits_;
    Mark first_ = 0;  // the mark of edits_.front()
};

// Where the line `line` of a list made at `mark` (its text as it was then, at
// byte `offset`; lines end at "\n") stands in `text` now: the offset of a line
// of `text` that is exactly `line`, found by following the trail. nullopt when
// the line was changed or deleted since, or was joined with a neighbour.
std::optional<std::size_t> FollowListedLine(const EditTrail& trail, EditTrail::Mark mark, std::size_t offset,
                                            std::string_view line, std::string_view text);

}  // namespace mirelk
