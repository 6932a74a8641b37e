/*
 * Writes the history as CSV text in one pass over the store, in its own order, giving a row to
 * each entry with valid numbers and counting the others.
 */
#include "core/history_csv.h"

#include <cstdio>

#include "core/csv_cell.h"

namespace mirelk {

std::string HistoryCsv(const DrawHistory& history, int* skipped) {
    std::string out = "\xEF\xBB\xBF";
    out += kHistoryCsvHeader;
    out += "\r\n";
    // 32 bytes a draw hold the 23 of its numbers and line end plus an issue cell of 9.
    out.reserve(out.size() + static_cast<std::size_t>(history.Count()) * 32);
    int left = 0;
    for (int i = 0; i < history.Count(); ++i) {
        const auto draw = history.DrawAt(i);
        if (!draw) {
            ++left;
            continue;
        }
        AppendCsvCell(out, history.IssueText(i));
        char numbers[64];
        std::snprintf(numbers, sizeof numbers, ",%02d,%02d,%02d,%02d,%02d,%02d,%02d\r\n", draw->reds[0], draw->reds[1],
                      draw->reds[2], draw->reds[3], draw->reds[4], draw->reds[5], draw->blue);
        out += numbers;
    }
    if (skipped) *skipped = left;
    return out;
}

}  // namespace mirelk
