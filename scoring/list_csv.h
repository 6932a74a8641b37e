#pragma once
// A result list (the scoring page's, the prize check's) saved as CSV that
// spreadsheet programs open as it is: UTF-8 with its byte-order mark (without
// it a Chinese spreadsheet reads the titles as GB18030), CR LF after every row,
// the last one too, a header row of the column titles, then every row in the
// list's current order with every cell as the list shows it. A cell holding a
// comma, a double quote, CR or LF is put in double quotes and its double quotes
// doubled (RFC 4180); no other cell is quoted.

#include <functional>
#include <string>
#include <string_view>

#include "core/csv_cell.h"
#include "core/text_lines.h"

namespace mirelk {

struct ScoringRun;

inline constexpr std::string_view kCsvByteOrderMark = "\xEF\xBB\xBF";
inline constexpr std::string_view kCsvRowEnd = "\r\n";

// Takes the CSV piece by piece, in order; false stops the writing (a write failed).
using CsvSink = std::function<bool(std::string_view piece)>;

// A table to write: `columns` columns titled titleOf(column), `rows` rows whose
// cells cellOf(row, column) gives, row 0 first.
struct CsvTable {
    int columns = 0;
    int rows = 0;
    std::function<std::string_view(int column)> titleOf;
    std::function<std::string(int row, int column)> cellOf;
};

// Hands the CSV of `table` to `sink` in pieces of about 64 KiB. Returns false,
// having stopped, when `sink` refused a piece or `control` was cancelled;
// control.progress counts the rows written.
bool WriteCsv(const CsvTable& table, const CsvSink& sink, const RunControl& control = {});
// The whole CSV text at once.
std::string CsvText(const CsvTable& table);

// The scoring list: "序号", "单式", "总得分值" and the sub-scores, rows in the
// list's order (run.order).
CsvTable ScoringCsvTable(const ScoringRun& run);

}  // namespace mirelk
