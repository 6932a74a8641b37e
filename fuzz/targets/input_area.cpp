// The commands of the ticket input area over any text, and the scoring and
// prize check runs over its lines.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/history.h"
#include "core/text.h"
#include "fuzz_check.h"
#include "prize/check_run.h"
#include "scoring/input_area.h"
#include "scoring/input_lines.h"
#include "scoring/scoring_run.h"

using namespace mirelk;

namespace {
// The newest 200 draws of the bundled history: enough for every score table.
const DrawHistory& History() {
    // Built on the first call and kept for the life of the process, so the file is loaded once and
    // not again for each input.
    static const DrawHistory history = [] {
        DrawHistory all, recent;
        all.Load(MIRELK_RES_DIR);
        // Starts at the tail, so the copy keeps the order of the full history: 1000 draws begin at
        // index 800, while 150 give -50, raised to 0, and all are taken.
        for (int i = std::max(0, all.Count() - 200); i < all.Count(); ++i)
            recent.Append(all.IssueText(i), all.NumbersText(i));
        return recent;
    }();
    return history;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One byte is spent on the pick count, so at least one is left as text.
    if (size < 2) return 0;
    // The first byte picks the pick count, the rest is the input text.
    const int pickN = data[0];
    const std::string_view text = fuzz::AsText(data + 1, size - 1);
    const std::vector<std::string_view> lines = SplitInputLines(text);
    const int count = CountInputLines(text);
    FUZZ_CHECK(count == static_cast<int>(lines.size()));
    for (auto line : lines) FUZZ_CHECK(!line.empty() && line.find_first_of("\r\n") == std::string_view::npos);

    const InputUpdate changed = InputTextChanged(text, -1);
    FUZZ_CHECK(changed.applied && changed.lineCount == count);

    // Seeded from the input's size alone, so a crashing input picks the same lines when it is run
    // again.
    TicketRandom random(static_cast<std::uint64_t>(size));
    const InputUpdate picked = PickLines(text, pickN, random);
    FUZZ_CHECK(picked.applied == PickRefusal(count, pickN).empty());
    if (picked.applied) {
        const auto kept = SplitInputLines(picked.text);
        FUZZ_CHECK(static_cast<int>(kept.size()) == picked.lineCount);
        // pickN is 0 to 255 and may exceed the lines there are: an applied pick of 200 from 12
        // lines must report 12.
        FUZZ_CHECK(picked.lineCount == std::min(pickN, count));
        // The views point into two different strings; find compares their characters, not their
        // addresses.
        for (auto line : kept) FUZZ_CHECK(std::find(lines.begin(), lines.end(), line) != lines.end());
    }

    ConditionFilter filter;
    const InputUpdate filtered = FilterLines(text, filter);
    for (auto line : SplitInputLines(filtered.text)) FUZZ_CHECK(ParseTicketLine(line).has_value());

    const CheckRun check = CheckLines(DrawMatcher(Ticket{{1, 7, 12, 23, 29, 33}, 5}), std::string(text));
    // Lines that are no ticket get a row too, here and in the scoring, so a row number is also an
    // index into `lines`.
    FUZZ_CHECK(check.RowCount() == count);
    const ScoringRun scoring = RunScoring(History(), std::string(text));
    FUZZ_CHECK(scoring.RowCount() == count);
    for (int row = 0; row < scoring.RowCount(); ++row) {
        FUZZ_CHECK(scoring.LineText(row) == lines[static_cast<std::size_t>(row)]);
        FUZZ_CHECK(check.LineText(row) == lines[static_cast<std::size_t>(row)]);
        // Cell texts have no expected value here; they are built so that a crash on an odd line
        // shows.
        for (int column = 0; column < kScoringColumnCount; ++column) (void)scoring.CellText(row, column);
        for (int column = 0; column < kCheckColumnCount; ++column) (void)check.CellText(row, column);
    }
    return 0;
}
