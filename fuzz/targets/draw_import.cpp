// Importing draws from a table kept elsewhere: any bytes read without harm;
// every draw read is a valid draw of a decimal issue, every line is either a
// draw, a repeat, blank or reported once; the merge into an empty history is
// ordered by issue and loads back whole, and its CSV export imports back to it.
#include <cstddef>
#include <cstdint>
#include <set>

#include "core/draw_import.h"
#include "core/history_csv.h"
#include "core/history_merge.h"
#include "core/import_cells.h"
#include "core/text.h"
#include "fuzz_check.h"

using namespace mirelk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ImportText text = DecodeImportBytes(fuzz::AsText(data, size));
    const DrawImport read = ReadDrawImport(text.text, text.encoding);
    FUZZ_CHECK(!read.cancelled);
    FUZZ_CHECK(read.layout.recognised || read.draws.empty());
    std::set<std::uint32_t> lines;
    std::set<std::string> issues;
    for (const ImportedDraw& draw : read.draws) {
        FUZZ_CHECK(IsDigits(draw.issue) && draw.issue.size() != 5);
        FUZZ_CHECK(issues.insert(draw.issue).second);
        FUZZ_CHECK(ParseTicketLine(FormatTicket(draw.ticket)) == draw.ticket);
        FUZZ_CHECK(lines.insert(draw.line).second);
        FUZZ_CHECK(draw.line != read.layout.headerLine || draw.line == 0);
    }
    for (const UnreadableLine& line : read.unreadable) {
        FUZZ_CHECK(line.line > 0);
        FUZZ_CHECK(lines.insert(line.line).second);  // never both a draw and unreadable, nor twice
        FUZZ_CHECK(!ImportRefusalText(line).empty());
    }

    const HistoryMerge merge = MergeImportedDraws(DrawHistory{}, read.draws, false);
    FUZZ_CHECK(merge.added == static_cast<int>(read.draws.size()) && merge.conflicts.empty());
    for (int i = 1; i < merge.history.Count(); ++i)
        FUZZ_CHECK(!IssueBefore(merge.history.IssueText(i), merge.history.IssueText(i - 1)));
    DrawHistory reloaded;
    FUZZ_CHECK(reloaded.LoadText(merge.history.ToText()).Whole());
    FUZZ_CHECK(reloaded.Count() == merge.history.Count());

    if (merge.history.Count() > 0) {
        const std::string csv = HistoryCsv(merge.history);
        const ImportText again = DecodeImportBytes(csv);
        const DrawImport back = ReadDrawImport(again.text, again.encoding);
        FUZZ_CHECK(back.unreadable.empty());
        const HistoryMerge same = MergeImportedDraws(merge.history, back.draws, false);
        FUZZ_CHECK(same.same == merge.history.Count() && same.added == 0 && same.conflicts.empty());
    }
    return 0;
}
