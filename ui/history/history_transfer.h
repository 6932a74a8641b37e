#pragma once
// The history page's "导入…" and "导出…": draws from a table kept elsewhere
// merged into the workspace's history, and the history written as CSV.
//
// An import reads and merges the file off the window's thread behind a progress
// dialog that can be cancelled, then shows the preview; only "导入" there
// changes the history, in one step (Workspace::ReplaceHistory), as an edit that
// is not saved until "保存". A cancel, a file that cannot be read or "取消"
// leaves the history as it was, with the reason in the status line.

#include <QString>

class QWidget;

namespace mirelk {

class Workspace;

// Asks for the file, then imports it. Returns whether the history changed.
bool ChooseAndImportHistory(QWidget* window, Workspace& workspace);
bool ImportHistoryFile(QWidget* window, Workspace& workspace, const QString& file);

// Asks for the file name, then writes the whole history there as CSV through a
// temporary file, off the window's thread. Returns whether it was written.
bool ChooseAndExportHistory(QWidget* window, const Workspace& workspace);
bool ExportHistoryFile(QWidget* window, const Workspace& workspace, const QString& file);

}  // namespace mirelk
