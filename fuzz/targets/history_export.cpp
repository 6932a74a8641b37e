// The history export read back by the import: any history the loader accepts,
// written as CSV, imports as every draw it holds. The export is the UTF-8 its
// mark says; its header is recognised; every row is a draw of the entry's
// numbers, a repeat, or reported once; and an entry with an issue the import
// keeps (decimal digits, not five, at most fifteen) comes back with that issue
// unless a row before it came back with the same one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/draw_import.h"
#include "core/encoding.h"
#include "core/history.h"
#include "core/history_csv.h"
#include "core/import_cells.h"
#include "fuzz_check.h"

using namespace mirelk;

namespace {
bool KeptIssue(const std::string& issue) { return IsDigits(issue) && issue.size() != 5 && issue.size() <= 15; }

Ticket Sorted(Ticket t) {
    std::sort(t.reds.begin(), t.reds.end());
    return t;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DrawHistory history;
    history.LoadText(fuzz::AsText(data, size));  // the draws before a malformed line stay
    // The rows the export writes: the entries that keep the line rule.
    std::vector<int> rows;
    for (int i = 0; i < history.Count(); ++i)
        if (history.DrawAt(i)) rows.push_back(i);
    int skipped = 0;
    const std::string csv = HistoryCsv(history, &skipped);
    FUZZ_CHECK(skipped == history.Count() - static_cast<int>(rows.size()));
    FUZZ_CHECK(IsStrictUtf8(csv));

    const ImportText text = DecodeImportBytes(csv);
    FUZZ_CHECK(text.encoding == "UTF-8（带BOM）");
    const DrawImport read = ReadDrawImport(text.text, text.encoding);
    FUZZ_CHECK(read.layout.recognised && read.layout.headerLine == 1);
    FUZZ_CHECK(read.layout.header == HeaderLanguage::Chinese);

    // Line 2 + k is the k-th row written.
    std::vector<const ImportedDraw*> drawAt(rows.size(), nullptr);
    std::vector<bool> reported(rows.size(), false);
    for (const ImportedDraw& draw : read.draws) {
        FUZZ_CHECK(draw.line >= 2 && draw.line - 2 < rows.size());
        drawAt[draw.line - 2] = &draw;
        FUZZ_CHECK(Sorted(draw.ticket) == Sorted(*history.DrawAt(rows[draw.line - 2])));
    }
    for (const UnreadableLine& line : read.unreadable) {
        FUZZ_CHECK(line.line >= 2 && line.line - 2 < rows.size());
        FUZZ_CHECK(!reported[line.line - 2] && !drawAt[line.line - 2]);
        reported[line.line - 2] = true;
    }
    std::size_t repeats = 0;
    std::set<std::string> issues;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const std::string issue = history.IssueText(rows[k]);
        if (drawAt[k]) {
            FUZZ_CHECK(!KeptIssue(issue) || drawAt[k]->issue == issue);
            issues.insert(drawAt[k]->issue);
            continue;
        }
        if (!reported[k]) ++repeats;
        // Not read: only an issue the import does not keep, or one read before.
        FUZZ_CHECK(!KeptIssue(issue) || issues.count(issue) == 1);
    }
    FUZZ_CHECK(repeats == read.repeatedSame);
    return 0;
}
