// Importing draws from a table kept elsewhere, as draws of each game: any bytes
// read without harm; every draw read is a valid draw of the game, of a decimal
// issue in the game's form, once; every line is either a draw, a repeat, blank
// or reported once; the merge into an empty history of the game is ordered by
// issue and loads back whole, and its CSV export imports back to it.
#include <cstddef>
#include <cstdint>
#include <set>

#include "core/draw_import.h"
#include "core/history_csv.h"
#include "core/history_line.h"
#include "core/history_merge.h"
#include "core/import_cells.h"
#include "core/text.h"
#include "fuzz_check.h"

using namespace mirelk;

namespace {
void CheckImport(const ImportText& text, const GameDescription& game) {
    const DrawImport read = ReadDrawImport(text.text, text.encoding, {}, game);
    FUZZ_CHECK(!read.cancelled);
    FUZZ_CHECK(read.layout.recognised || read.draws.empty());
    FUZZ_CHECK(read.layout.game == game.id);
    std::set<std::uint32_t> lines;
    std::set<std::string> issues;
    for (const ImportedDraw& draw : read.draws) {
        FUZZ_CHECK(IsDigits(draw.issue));
        // 双色球 refuses the two-digit year that is 大乐透's published form.
        FUZZ_CHECK(game.id == GameId::Ssq ? draw.issue.size() != 5 : IssueKeepsForm(draw.issue, game));
        FUZZ_CHECK(issues.insert(draw.issue).second);
        if (game.id == GameId::Ssq)
            FUZZ_CHECK(ParseTicketLine(FormatTicket(draw.ticket)) == draw.ticket);
        else
            FUZZ_CHECK(ParseDrawLine(ImportedNumbersText(draw, game), game) == ZonesAscending(draw.ticket, game));
        FUZZ_CHECK(lines.insert(draw.line).second);
        FUZZ_CHECK(draw.line != read.layout.headerLine || draw.line == 0);
    }
    for (const UnreadableLine& line : read.unreadable) {
        FUZZ_CHECK(line.line > 0);
        FUZZ_CHECK(lines.insert(line.line).second);  // never both a draw and unreadable, nor twice
        FUZZ_CHECK(!ImportRefusalText(line, game).empty());
    }

    const HistoryMerge merge = MergeImportedDraws(DrawHistory(game), read.draws, false);
    FUZZ_CHECK(merge.added == static_cast<int>(read.draws.size()) && merge.conflicts.empty());
    for (int i = 1; i < merge.history.Count(); ++i)
        FUZZ_CHECK(!IssueBefore(merge.history.IssueText(i), merge.history.IssueText(i - 1)));
    DrawHistory reloaded(game);
    FUZZ_CHECK(reloaded.LoadText(merge.history.ToText()).Whole());
    FUZZ_CHECK(reloaded.Count() == merge.history.Count());

    if (merge.history.Count() > 0) {
        const std::string csv = HistoryCsv(merge.history);
        const ImportText again = DecodeImportBytes(csv);
        const DrawImport back = ReadDrawImport(again.text, again.encoding, {}, game);
        FUZZ_CHECK(back.unreadable.empty());
        const HistoryMerge same = MergeImportedDraws(merge.history, back.draws, false);
        FUZZ_CHECK(same.same == merge.history.Count() && same.added == 0 && same.conflicts.empty());
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ImportText text = DecodeImportBytes(fuzz::AsText(data, size));
    for (const GameDescription* game : kGames) CheckImport(text, *game);
    return 0;
}
