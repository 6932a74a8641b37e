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
    std::string issue;
    std::string numbers;
};
}  // namespace

bool IssueBefore(std::string_view a, std::string_view b) {
    const bool aNumber = IsDigits(a), bNumber = IsDigits(b);
    if (aNumber != bNumber) return aNumber;
    if (!aNumber) return false;
    const std::string_view x = WithoutLeadingZeros(a), y = WithoutLeadingZeros(b);
    if (x.size() != y.size()) return x.size() < y.size();
    return x < y;
}

std::string ImportedNumbersText(const ImportedDraw& draw) { return FormatTicket(draw.ticket); }

HistoryMerge MergeImportedDraws(const DrawHistory& base, const std::vector<ImportedDraw>& draws, bool takeTheirs) {
    HistoryMerge merge;
    merge.tookTheirs = takeTheirs;
    std::vector<Row> rows;
    rows.reserve(static_cast<std::size_t>(base.Count()) + draws.size());
    std::unordered_map<std::string, std::size_t> index;
    index.reserve(static_cast<std::size_t>(base.Count()));
    for (int i = 0; i < base.Count(); ++i) {
        rows.push_back({base.IssueText(i), base.NumbersText(i)});
        index[base.IssueText(i)] = rows.size() - 1;
    }
    merge.reordered = !std::is_sorted(rows.begin(), rows.end(),
                                      [](const Row& a, const Row& b) { return IssueBefore(a.issue, b.issue); });
    for (const ImportedDraw& draw : draws) {
        const auto found = index.find(draw.issue);
        if (found == index.end()) {
            rows.push_back({draw.issue, ImportedNumbersText(draw)});
            ++merge.added;
            continue;
        }
        Row& row = rows[found->second];
        if (SameDraw(ParseTicketLine(row.numbers), draw.ticket)) {
            ++merge.same;
            continue;
        }
        merge.conflicts.push_back({draw.issue, row.numbers, ImportedNumbersText(draw), draw.line});
        if (takeTheirs) row.numbers = merge.conflicts.back().theirs;
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return IssueBefore(a.issue, b.issue); });
    for (Row& row : rows) merge.history.Append(std::move(row.issue), std::move(row.numbers));
    return merge;
}

}  // namespace mirelk
