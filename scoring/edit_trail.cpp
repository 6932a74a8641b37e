#include "scoring/edit_trail.h"

namespace mirelk {

void EditTrail::Record(std::size_t pos, std::size_t removed, std::size_t inserted) {
    if (removed == 0 && inserted == 0) return;
    edits_.push_back({pos, removed, inserted});
    while (edits_.size() > kMaxEdits) {
        edits_.pop_front();
        ++first_;
    }
}

void EditTrail::ForgetBefore(Mark mark) {
    while (first_ < mark && !edits_.empty()) {
        edits_.pop_front();
        ++first_;
    }
}

std::optional<std::size_t> EditTrail::Follow(Mark mark, std::size_t offset, std::size_t length) const {
    if (mark < first_ || mark > Now()) return std::nullopt;
    std::size_t begin = offset;
    for (auto it = edits_.begin() + static_cast<std::ptrdiff_t>(mark - first_); it != edits_.end(); ++it) {
        const std::size_t end = begin + length;
        const std::size_t removedEnd = it->pos + it->removed;
        // Bytes of the span removed, or new bytes put between two of them.
        if (it->removed > 0 && it->pos < end && removedEnd > begin) return std::nullopt;
        if (it->removed == 0 && it->pos > begin && it->pos < end) return std::nullopt;
        // A removal of nothing but what lies before the span, or an insertion
        // right at its start, moves it; an edit after it leaves it.
        if (removedEnd <= begin && (it->removed > 0 || it->pos <= begin)) begin = begin - it->removed + it->inserted;
    }
    return begin;
}

std::optional<std::size_t> FollowListedLine(const EditTrail& trail, EditTrail::Mark mark, std::size_t offset,
                                            std::string_view line, std::string_view text) {
    const auto at = trail.Follow(mark, offset, line.size());
    if (!at) return std::nullopt;
    const std::size_t begin = *at;
    const std::size_t end = begin + line.size();
    if (end > text.size() || text.substr(begin, line.size()) != line) return std::nullopt;
    // Still a line of its own: nothing was joined to either end.
    if (begin > 0 && text[begin - 1] != '\n') return std::nullopt;
    if (end < text.size() && text[end] != '\n') return std::nullopt;
    return begin;
}

}  // namespace mirelk
