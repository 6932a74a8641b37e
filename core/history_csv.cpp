#include "core/history_csv.h"

#include <algorithm>
#include <cstdio>

#include "core/csv_cell.h"
#include "core/encoding.h"
#include "core/text_reader.h"

namespace mirelk {

std::string HistoryCsv(const DrawHistory& history, int* skipped) {
    std::string out = "\xEF\xBB\xBF";
    out += HistoryCsvHeader(history.Game());
    out += "\r\n";
    out.reserve(out.size() + static_cast<std::size_t>(history.Count()) * 32);
    int left = 0;
    for (int i = 0; i < history.Count(); ++i) {
        const auto draw = history.DrawAt(i);
        if (!draw) {
            ++left;
            continue;
        }
        // The history keeps an issue's bytes as read; one that is not UTF-8 was
        // written by a program of the GB18030 code page, and the file's mark
        // says UTF-8, so it goes in as the text it is. Its input-method forms
        // go in as ASCII ("，" as ","), as a reader of the file takes them, so
        // that the cell is quoted when it must be; and a line break inside it
        // would end the row for a reader that splits lines without regard to
        // quotes (the import, most editors), so it is a space, as the history
        // file's writer makes it.
        std::string issue = history.IssueText(i);
        if (!IsStrictUtf8(issue)) issue = DecodeUtf8OrGb18030(issue);
        issue = AsciiForms(issue);
        std::replace_if(
            issue.begin(), issue.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        AppendCsvCell(out, issue);
        char numbers[64];
        std::snprintf(numbers, sizeof numbers, ",%02d,%02d,%02d,%02d,%02d,%02d,%02d\r\n", draw->reds[0], draw->reds[1],
                      draw->reds[2], draw->reds[3], draw->reds[4], draw->reds[5], draw->blue);
        out += numbers;
    }
    if (skipped) *skipped = left;
    return out;
}

}  // namespace mirelk
