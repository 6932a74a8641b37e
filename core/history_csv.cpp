#include "core/history_csv.h"

#include <cstdio>

namespace mirelk {

namespace {
// A cell with a comma, a quote or a line break is quoted, its quotes doubled.
void AppendCell(std::string& out, const std::string& cell) {
    if (cell.find_first_of(",\"\r\n") == std::string::npos) {
        out += cell;
        return;
    }
    out += '"';
    for (char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}
}  // namespace

std::string HistoryCsv(const DrawHistory& history, int* skipped) {
    std::string out = "\xEF\xBB\xBF";
    out += kHistoryCsvHeader;
    out += "\r\n";
    out.reserve(out.size() + static_cast<std::size_t>(history.Count()) * 32);
    int left = 0;
    for (int i = 0; i < history.Count(); ++i) {
        const auto draw = history.DrawAt(i);
        if (!draw) {
            ++left;
            continue;
        }
        AppendCell(out, history.IssueText(i));
        char numbers[64];
        std::snprintf(numbers, sizeof numbers, ",%02d,%02d,%02d,%02d,%02d,%02d,%02d\r\n", draw->reds[0], draw->reds[1],
                      draw->reds[2], draw->reds[3], draw->reds[4], draw->reds[5], draw->blue);
        out += numbers;
    }
    if (skipped) *skipped = left;
    return out;
}

}  // namespace mirelk
