#pragma once
// "导出表格(CSV)…" of the scoring and prize check pages: the whole result list,
// every column, as a CSV file (see scoring/list_csv.h).

#include <QString>

#include "scoring/list_csv.h"

class QWidget;

namespace mirelk {

class Workspace;

// An empty list writes nothing and says so. Otherwise asks for a file, in the
// export folder under `defaultName` at first, then writes it as ExportListCsv.
// False when nothing was written.
bool ChooseAndExportListCsv(QWidget* window, const Workspace& workspace, const CsvTable& table,
                            const QString& defaultName);

// Writes `table` to `file` on a worker thread behind the progress dialog,
// through a temporary file and a rename, and tells the status line where it
// went (offering its folder), why it failed, or that it was cancelled (the old
// file, if any, stays then). The rows must not change while it runs.
bool ExportListCsv(QWidget* window, const Workspace& workspace, const CsvTable& table, const QString& file);

}  // namespace mirelk
