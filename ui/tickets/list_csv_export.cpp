/*
 * Saves a list's table to a CSV file the user picks and reports the outcome in the status line.
 * The first function refuses an empty table and asks for the name, the second writes in a
 * background job; true means the file was written.
 */
#include "ui/tickets/list_csv_export.h"

#include <QDir>
#include <QFileInfo>

#include "core/fileio.h"
#include "net/program_directory.h"
#include "ui/common/background_job.h"
#include "ui/common/file_chooser.h"
#include "ui/common/fs_path.h"
#include "ui/state/workspace.h"
#include "ui/texts.h"

namespace mirelk {

bool ChooseAndExportListCsv(QWidget* window, const Workspace& workspace, const CsvTable& table,
                            const QString& defaultName) {
    if (table.rows == 0) {
        workspace.Status().Show(texts::Q(texts::kListCsvEmpty));
        return false;
    }
    const QString folder = ProgramDirectory() + QString::fromUtf8(kExportFolder);
    MakeDirectories(folder);  // the user may have deleted it since start-up
    const QString file = ChooseFile(window, {FileChoice::Mode::Save, texts::Q(texts::kListCsvTitle),
                                             QDir(folder).filePath(defaultName), texts::Q(texts::kListCsvFilter)});
    // No file was chosen, so nothing is reported.
    if (file.isEmpty()) return false;
    return ExportListCsv(window, workspace, table, file);
}

// The job reads cells through the table's callbacks, so whatever they refer to must stay unchanged
// until it ends.
bool ExportListCsv(QWidget* window, const Workspace& workspace, const CsvTable& table, const QString& file) {
    const std::filesystem::path path = ToFsPath(file);
    bool written = false;
    FileError error;
    const bool finished = RunInBackground(window, texts::Q(texts::kExportingJob), [&](JobControl& job) {
        job.total = table.rows;
        const RunControl control{&job.cancel, &job.done, 0};
        written = WriteFileInPiecesAtomically(
            path, [&](const PieceWriter& write) { return WriteCsv(table, write, control); }, &error);
    });
    // A cancel that came after the rename is too late to undo the export: it is reported as done.
    if (!written) {
        // Success hangs on written alone; finished only tells a cancel from a failed write.
        if (!finished)
            workspace.Status().Show(texts::Q(texts::kExportCancelled));
        else
            workspace.Status().Show(texts::Q(texts::kListCsvFailed).arg(QString::fromStdString(error.text)));
        return false;
    }
    // The path goes in last: a later arg call would take a "%1" inside it for a placeholder.
    workspace.Status().ShowWrittenFile(texts::Q(texts::kListCsvDone).arg(table.rows).arg(file),
                                       QFileInfo(file).absolutePath());
    return true;
}

}  // namespace mirelk
