#include "core/history_merge.h"

#include <algorithm>
#include <unordered_map>

#include "core/import_cells.h"
#include "core/text.h"

namespace mirelk {

namespace {
std::string_view WithoutLeadingZeros(std::string_view digits) {
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    return digits;
}

bool SameDraw(const std::optional<Ticket>& ours, const Ticket& theirs) {
    if (!ours) return false;
    RedCombo a = ours->reds, b = theirs.reds;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b && ours->blue == theirs.blue;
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

std::string ImportedNumbersText(const ImportedDraw& draw) {
    Ticket ticket = draw.ticket;
    std::sort(ticket.reds.begin(), ticket.reds.end());
    return FormatTicket(ticket);
}

HistoryMerge MergeImportedDraws(const DrawHistory& base, const std::vector<ImportedDraw>& draws, bool takeTheirs) {
    HistoryMerge merge;
    merge.tookTheirs = takeTheirs;
    const auto baseCount = static_cast<std::uint32_t>(base.Count());
    // The merged rows as references: an entry of `base` (below baseCount) or an
    // imported draw (baseCount + its index), so a long history is copied once.
    // The store makes the issue texts on request: they are made once, into one
    // buffer that the rows and the index point into.
    std::string baseIssues;
    std::vector<std::size_t> issueEnds;
    issueEnds.reserve(baseCount);
    for (std::uint32_t i = 0; i < baseCount; ++i) {
        baseIssues += base.IssueText(static_cast<int>(i));
        issueEnds.push_back(baseIssues.size());
    }
    std::vector<Row> rows;
    rows.reserve(baseCount + draws.size());
    std::unordered_map<std::string_view, std::uint32_t> index;
    index.reserve(baseCount);
    for (std::uint32_t i = 0; i < baseCount; ++i) {
        const std::size_t begin = i == 0 ? 0 : issueEnds[i - 1];
        const std::string_view issue = std::string_view(baseIssues).substr(begin, issueEnds[i] - begin);
        rows.push_back(MakeRow(issue, i));
        index.emplace(issue, i);
    }
    const auto before = RowBefore;
    merge.reordered = !std::is_sorted(rows.begin(), rows.end(), before);
    std::unordered_map<std::uint32_t, std::string> taken;  // base entry -> the file's numbers
    merge.fates.reserve(draws.size());
    for (std::size_t k = 0; k < draws.size(); ++k) {
        const ImportedDraw& draw = draws[k];
        const auto found = index.find(draw.issue);
        if (found == index.end()) {
            rows.push_back(MakeRow(draw.issue, baseCount + static_cast<std::uint32_t>(k)));
            ++merge.added;
            merge.fates.push_back(DrawFate::New);
            continue;
        }
        const int at = static_cast<int>(found->second);
        if (SameDraw(base.DrawAt(at), draw.ticket)) {
            ++merge.same;
            merge.fates.push_back(DrawFate::Same);
            continue;
        }
        merge.fates.push_back(DrawFate::Conflict);
        merge.conflicts.push_back({draw.issue, base.NumbersText(at), ImportedNumbersText(draw), draw.line});
        if (takeTheirs) taken[found->second] = merge.conflicts.back().theirs;
    }
    if (!std::is_sorted(rows.begin(), rows.end(), before)) std::stable_sort(rows.begin(), rows.end(), before);
    merge.history.Reserve(rows.size());
    for (const Row& row : rows) {
        if (row.source >= baseCount) {
            const ImportedDraw& draw = draws[row.source - baseCount];
            merge.history.Append(draw.issue, ImportedNumbersText(draw));
            continue;
        }
        const auto own = taken.find(row.source);
        merge.history.Append(std::string(row.issue),
                             own != taken.end() ? own->second : base.NumbersText(static_cast<int>(row.source)));
    }
    return merge;
}

}  // namespace mirelk
