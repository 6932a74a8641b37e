#include "core/history_merge.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "core/history_line.h"
#include "core/import_cells.h"
#include "core/text.h"

namespace mirelk {

namespace {
std::string_view WithoutLeadingZeros(std::string_view digits) {
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    return digits;
}

bool SameDraw(const std::optional<Ticket>& ours, const Ticket& theirs, const GameDescription& game) {
    if (!ours) return false;
    return ZonesAscending(*ours, game) == ZonesAscending(theirs, game);
}

struct Row {
    std::string_view issue;
    std::uint32_t source;
    bool ranked;         // a decimal issue whose value fits `rank`
    std::uint64_t rank;  // its value
};

// Most issues are short decimal numbers: their value, computed once, orders
// them as IssueBefore does without reading the texts at every comparison.
Row MakeRow(std::string_view issue, std::uint32_t source) {
    Row row{issue, source, false, 0};
    const std::string_view digits = WithoutLeadingZeros(issue);
    if (digits.size() > 18 || !IsDigits(issue)) return row;
    for (char c : digits) row.rank = row.rank * 10 + static_cast<std::uint64_t>(c - '0');
    row.ranked = true;
    return row;
}

bool RowBefore(const Row& a, const Row& b) {
    if (a.ranked && b.ranked) return a.rank < b.rank;
    return IssueBefore(a.issue, b.issue);
}
}  // namespace

bool IssueBefore(std::string_view a, std::string_view b) {
    const bool aNumber = IsDigits(a), bNumber = IsDigits(b);
    if (aNumber != bNumber) return aNumber;
    if (!aNumber) return false;
    const std::string_view x = WithoutLeadingZeros(a), y = WithoutLeadingZeros(b);
    if (x.size() != y.size()) return x.size() < y.size();
    return x < y;
}

std::string ImportedNumbersText(const ImportedDraw& draw, const GameDescription& game) {
    Ticket ticket = ZonesAscending(draw.ticket, game);
    if (game.id == GameId::Ssq) return FormatTicket(ticket);
    // The form of the game's own history lines: "22 24 29 31 35|04 11".
    std::string text;
    for (int i = 0; i < kNumbersPerTicket; ++i) {
        if (i > 0) text += i == game.front.picks ? '|' : ' ';
        const int number = NumberAt(ticket, i);
        text += static_cast<char>('0' + number / 10);
        text += static_cast<char>('0' + number % 10);
    }
    return text;
}

namespace {
// The imported draws' issues by a hash of their text, sorted: a base entry
// finds the draw of its issue by a binary search, without an index over the
// base, whose history may be millions of draws long.
class ImportedIssues {
public:
    explicit ImportedIssues(const std::vector<ImportedDraw>& draws) : draws_(draws) {
        keys_.reserve(draws.size());
        for (std::size_t k = 0; k < draws.size(); ++k)
            keys_.push_back({Hash(draws[k].issue), static_cast<std::uint32_t>(k)});
        std::sort(keys_.begin(), keys_.end());
    }
    // The draw whose issue is `issue`, or -1.
    std::int64_t Find(std::string_view issue) const {
        const std::uint64_t hash = Hash(issue);
        auto it = std::lower_bound(keys_.begin(), keys_.end(), Key{hash, 0});
        for (; it != keys_.end() && it->hash == hash; ++it)
            if (draws_[it->draw].issue == issue) return it->draw;
        return -1;
    }

private:
    struct Key {
        std::uint64_t hash;
        std::uint32_t draw;
        bool operator<(const Key& other) const { return hash != other.hash ? hash < other.hash : draw < other.draw; }
    };
    static std::uint64_t Hash(std::string_view text) { return std::hash<std::string_view>{}(text); }
    const std::vector<ImportedDraw>& draws_;
    std::vector<Key> keys_;
};

// Whether the base is in issue order, read entry by entry.
bool InIssueOrder(const DrawHistory& base) {
    std::string previous, current;
    for (int i = 0; i < base.Count(); ++i) {
        current = base.IssueText(i);
        if (i > 0 && RowBefore(MakeRow(current, 0), MakeRow(previous, 0))) return false;
        previous.swap(current);
    }
    return true;
}
}  // namespace

HistoryMerge MergeImportedDraws(const DrawHistory& base, const std::vector<ImportedDraw>& draws, bool takeTheirs) {
    HistoryMerge merge;
    merge.history = DrawHistory(base.Game());  // the merged draws are of the base's game
    merge.tookTheirs = takeTheirs;
    const auto baseCount = static_cast<std::uint32_t>(base.Count());
    // Each draw's first base entry of the same issue text, found in one walk of
    // the base: the memory taken grows with the draws imported, not with the
    // history merged into.
    constexpr std::uint32_t kNone = UINT32_MAX;
    std::vector<std::uint32_t> matched(draws.size(), kNone);
    {
        const ImportedIssues issues(draws);
        for (std::uint32_t i = 0; i < baseCount; ++i) {
            const std::int64_t k = issues.Find(base.IssueText(static_cast<int>(i)));
            if (k >= 0 && matched[static_cast<std::size_t>(k)] == kNone) matched[static_cast<std::size_t>(k)] = i;
        }
    }
    std::unordered_map<std::uint32_t, std::string> taken;  // base entry -> the file's numbers
    std::vector<std::uint32_t> added;                      // the draws of new issues
    merge.fates.reserve(draws.size());
    for (std::size_t k = 0; k < draws.size(); ++k) {
        const ImportedDraw& draw = draws[k];
        if (matched[k] == kNone) {
            added.push_back(static_cast<std::uint32_t>(k));
            ++merge.added;
            merge.fates.push_back(DrawFate::New);
            continue;
        }
        const int at = static_cast<int>(matched[k]);
        if (SameDraw(base.DrawAt(at), draw.ticket, base.Game())) {
            ++merge.same;
            merge.fates.push_back(DrawFate::Same);
            continue;
        }
        merge.fates.push_back(DrawFate::Conflict);
        merge.conflicts.push_back(
            {draw.issue, base.NumbersText(at), ImportedNumbersText(draw, base.Game()), draw.line});
        if (takeTheirs) taken[matched[k]] = merge.conflicts.back().theirs;
    }
    matched = {};

    const auto appendBase = [&](std::uint32_t i) {
        const auto own = taken.find(i);
        merge.history.Append(base.IssueText(static_cast<int>(i)),
                             own != taken.end() ? own->second : base.NumbersText(static_cast<int>(i)));
    };
    const auto appendDraw = [&](std::uint32_t k) {
        merge.history.Append(draws[k].issue, ImportedNumbersText(draws[k], base.Game()));
    };
    merge.history.Reserve(baseCount + added.size());
    merge.reordered = !InIssueOrder(base);
    if (!merge.reordered) {
        // The base in order and the new draws sorted: one merge of the two gives
        // what a stable sort of the base followed by the new draws gives.
        std::vector<Row> fresh;
        fresh.reserve(added.size());
        for (std::uint32_t k : added) fresh.push_back(MakeRow(draws[k].issue, k));
        added = {};
        if (!std::is_sorted(fresh.begin(), fresh.end(), RowBefore))
            std::stable_sort(fresh.begin(), fresh.end(), RowBefore);
        std::size_t next = 0;
        for (std::uint32_t i = 0; i < baseCount; ++i) {
            const std::string issue = base.IssueText(static_cast<int>(i));
            const Row row = MakeRow(issue, i);
            for (; next < fresh.size() && RowBefore(fresh[next], row); ++next) appendDraw(fresh[next].source);
            appendBase(i);
        }
        for (; next < fresh.size(); ++next) appendDraw(fresh[next].source);
        return merge;
    }
    // A base out of order (edited by hand) is sorted as a whole, with its issue
    // texts made once, into one buffer the rows point into.
    std::string baseIssues;
    std::vector<std::size_t> issueEnds;
    issueEnds.reserve(baseCount);
    for (std::uint32_t i = 0; i < baseCount; ++i) {
        baseIssues += base.IssueText(static_cast<int>(i));
        issueEnds.push_back(baseIssues.size());
    }
    std::vector<Row> rows;
    rows.reserve(baseCount + added.size());
    for (std::uint32_t i = 0; i < baseCount; ++i) {
        const std::size_t begin = i == 0 ? 0 : issueEnds[i - 1];
        rows.push_back(MakeRow(std::string_view(baseIssues).substr(begin, issueEnds[i] - begin), i));
    }
    for (std::uint32_t k : added) rows.push_back(MakeRow(draws[k].issue, baseCount + k));
    std::stable_sort(rows.begin(), rows.end(), RowBefore);
    for (const Row& row : rows) {
        if (row.source >= baseCount)
            appendDraw(row.source - baseCount);
        else
            appendBase(row.source);
    }
    return merge;
}

}  // namespace mirelk
