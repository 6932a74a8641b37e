/*
 * Writes a table as CSV through one buffer that goes to the sink whenever it has filled up.
 * CsvText collects the same pieces in a string, and ScoringCsvTable presents a scoring run as such
 * a table.
 */
#include "scoring/list_csv.h"

#include "scoring/scoring_run.h"

namespace mirelk {

namespace {
constexpr std::size_t kPieceBytes = std::size_t{1} << 16;
}  // namespace

bool WriteCsv(const CsvTable& table, const CsvSink& sink, const RunControl& control) {
    std::string piece;
    // The size is tested only after a whole row, so a piece runs past kPieceBytes by part of a
    // row; the extra room usually spares a reallocation.
    piece.reserve(kPieceBytes + 1024);
    piece += kCsvByteOrderMark;
    for (int column = 0; column < table.columns; ++column) {
        if (column > 0) piece += ',';
        AppendCsvCell(piece, table.titleOf(column));
    }
    piece += kCsvRowEnd;
    for (int row = 0; row < table.rows; ++row) {
        for (int column = 0; column < table.columns; ++column) {
            if (column > 0) piece += ',';
            AppendCsvCell(piece, table.cellOf(row, column));
        }
        piece += kCsvRowEnd;
        if (piece.size() >= kPieceBytes) {
            if (control.Cancelled() || !sink(piece)) return false;
            piece.clear();
            if (control.progress) control.progress->store(row + 1, std::memory_order_relaxed);
        }
    }
    // Sends what is left, which for a small table is everything, header included.
    if (control.Cancelled() || !sink(piece)) return false;
    if (control.progress) control.progress->store(table.rows, std::memory_order_relaxed);
    return true;
}

std::string CsvText(const CsvTable& table) {
    std::string text;
    WriteCsv(table, [&text](std::string_view piece) {
        text += piece;
        return true;
    });
    return text;
}

CsvTable ScoringCsvTable(const ScoringRun& run) {
    // Holds the run by reference, so the run must outlive the table; rows follow run.order as it
    // stands when each cell is read.
    return {kScoringColumnCount, run.RowCount(), ScoringColumnTitle,
            [&run](int row, int column) { return run.CellText(run.order[static_cast<std::size_t>(row)], column); }};
}

}  // namespace mirelk
