/*
 * Imports draws from a table file into the workspace's history and writes that history out as CSV.
 * An import fills one ImportRun on a worker, shows it in the modal preview, merges a second time
 * if the user takes the file's numbers for the conflicts, and then replaces the history in one
 * step. The prize records are written after that step. Once a file is chosen, each outcome of an
 * import or export ends in the status line.
 */
#include "ui/history/history_transfer.h"

#include <QDir>
#include <QFileInfo>

#include "core/draw_import.h"
#include "core/fileio.h"
#include "core/history.h"
#include "core/history_csv.h"
#include "core/history_merge.h"
#include "core/import_prize_columns.h"
#include "core/paid_prizes.h"
#include "net/program_directory.h"
#include "ui/common/background_job.h"
#include "ui/common/file_chooser.h"
#include "ui/common/fs_path.h"
#include "ui/history/import_preview_dialog.h"
#include "ui/history/import_texts.h"
#include "ui/replay/window_prize_file.h"
#include "ui/state/workspace.h"
#include "ui/texts.h"

namespace mirelk {

using texts::Q;

namespace {
// Filled by ReadAndMerge on the worker and read by ImportHistoryFile after RunInBackground has
// returned. When fileError is set, the other fields are still in their default state, so it is
// checked before they are used.
struct ImportRun {
    std::string fileError;  // the file could not be read: why
    DrawImport read;
    HistoryMerge merge;
    PaidPrizes prizes;  // the money columns of the rows read
};

// Reading, decoding, the layout and the merge with the conflicts kept; on the
// worker, which only reads the history (the progress dialog holds every command
// back meanwhile).
void ReadAndMerge(const std::filesystem::path& file, const DrawHistory& history, JobControl& job, ImportRun& run) {
    FileError error;
    auto bytes = ReadBoundedFile(file, kMaxHistoryFileBytes, &error);
    if (!bytes) {
        run.fileError = error.text;
        return;
    }
    ImportText text = DecodeImportBytes(*bytes);
    // The raw bytes are not needed once decoded; releasing them here keeps them out of memory
    // during the parse and the merge.
    bytes.reset();
    // A table of the history's game: one of the other game gives no draw.
    run.read = ReadDrawImport(text.text, std::move(text.encoding),
                              job.ForText(static_cast<std::int64_t>(text.text.size())), history.Game());
    // A cancelled read leaves prizes and merge empty; ImportHistoryFile tests for the cancel
    // before it looks at either.
    if (run.read.cancelled || job.Cancelled()) return;
    run.prizes = ReadImportPrizeColumns(text.text, run.read);
    run.merge = MergeImportedDraws(history, run.read.draws, false);
}

// Puts the records of the draws taken into the game's prize file at once, as a
// feed refresh does (the file is kept beside the history, never required);
// false with `error` when it does not read or cannot be written.
bool KeepImportedPrizes(QWidget* window, const std::filesystem::path& file, const PaidPrizes& kept,
                        std::string& error) {
    bool saved = false;
    RunInBackground(window, Q(texts::kMergingImport), [&](JobControl&) {
        // The kept records are put into what the file already holds and the whole is written back.
        // A failed load returns before the save, so a file that cannot be read is not replaced by
        // the new records alone.
        PaidPrizes prizes;
        if (!LoadPaidPrizes(file, prizes, error)) return;
        for (const PaidDraw& draw : kept.Draws()) prizes.Put(draw);
        saved = SavePaidPrizes(file, prizes, error);
    });
    return saved;
}
}  // namespace

bool ChooseAndImportHistory(QWidget* window, Workspace& workspace) {
    const QString file = ChooseFile(
        window, {FileChoice::Mode::Open, Q(texts::kImportFileTitle), QDir::homePath(), Q(texts::kImportFileFilter)});
    if (file.isEmpty()) return false;
    return ImportHistoryFile(window, workspace, file);
}

bool ImportHistoryFile(QWidget* window, Workspace& workspace, const QString& file) {
    ImportRun run;
    const std::filesystem::path path = ToFsPath(file);
    const bool finished = RunInBackground(window, Q(texts::kReadingImport),
                                          [&](JobControl& job) { ReadAndMerge(path, workspace.History(), job, run); });
    if (!finished || run.read.cancelled) {
        workspace.Status().Show(Q(texts::kImportCancelled));
        return false;
    }
    if (!run.fileError.empty()) {
        workspace.Status().Show(Q(texts::kImportFileFailed).arg(QString::fromStdString(run.fileError)));
        return false;
    }
    ImportPreviewDialog preview(file, run.read, run.merge, window, workspace.Game());
    if (preview.exec() != QDialog::Accepted) {
        workspace.Status().Show(Q(texts::kImportCancelled));
        return false;
    }
    const bool takeTheirs = preview.TakeTheirs() && !run.merge.conflicts.empty();
    if (takeTheirs) {
        // The first merge kept the history's numbers, so taking the file's needs a fresh merge of
        // the same draws. It starts from the workspace's history, still unchanged at this point,
        // and a cancel leaves it so.
        HistoryMerge taken;
        if (!RunInBackground(window, Q(texts::kMergingImport), [&](JobControl&) {
                taken = MergeImportedDraws(workspace.History(), run.read.draws, true);
            })) {
            workspace.Status().Show(Q(texts::kImportCancelled));
            return false;
        }
        run.merge = std::move(taken);
    }
    // With 0 new draws and 3 conflicts, a clear box stops here before the history is replaced; a
    // ticked box goes on.
    if (run.merge.added == 0 && !takeTheirs) {
        workspace.Status().Show(Q(texts::kImportNothing));
        return false;
    }
    const int added = run.merge.added;
    const int taken = takeTheirs ? static_cast<int>(run.merge.conflicts.size()) : 0;
    PaidPrizes kept;
    // Must come before ReplaceHistory, which moves the history out of run.merge.
    const int prizesKept = KeepMergedPrizes(run.prizes, run.read, run.merge, kept);
    workspace.ReplaceHistory(std::move(run.merge.history));
    QString status = Q(texts::kImportDone).arg(added).arg(taken);
    std::string prizeError;
    // The history is already replaced here, so a prize file that fails adds a note to the status
    // and the import still returns true.
    if (prizesKept > 0 && !KeepImportedPrizes(window, WindowPrizeFile(workspace.History().Game()), kept, prizeError))
        status += Q(texts::kImportPrizesFailed).arg(QString::fromStdString(prizeError));
    workspace.Status().Show(status);
    return true;
}

bool ChooseAndExportHistory(QWidget* window, const Workspace& workspace) {
    // Beside the exported tickets and lists, as the list exports do.
    const QString folder = ProgramDirectory() + QString::fromUtf8(kExportFolder);
    MakeDirectories(folder);  // the user may have deleted it since start-up
    const QString file = ChooseFile(
        window,
        {FileChoice::Mode::Save, Q(texts::kExportFileTitle),
         QDir(folder).filePath(Q(ForGame(workspace.Game().id, texts::kExportFileName, texts::kExportFileNameDlt))),
         Q(texts::kExportFileFilter)});
    if (file.isEmpty()) return false;
    return ExportHistoryFile(window, workspace, file);
}

bool ExportHistoryFile(QWidget* window, const Workspace& workspace, const QString& file) {
    const std::filesystem::path path = ToFsPath(file);
    int skipped = 0;
    bool written = false;
    FileError error;
    // The job returns the written path, or an empty one on failure; the reason reaches the code
    // below through error.
    const bool finished = ExportInBackground(window, [&]() -> std::filesystem::path {
        const std::string csv = HistoryCsv(workspace.History(), &skipped);
        written = WriteFileAtomically(path, csv, &error);
        return written ? path : std::filesystem::path();
    });
    if (!finished) {
        workspace.Status().Show(Q(texts::kExportCancelled));
        return false;
    }
    if (!written) {
        workspace.Status().Show(Q(texts::kExportFailed).arg(QString::fromStdString(error.text)));
        return false;
    }
    // Of 3000 draws with 2 skipped, 2998 are reported. The path is filled in last and the skipped
    // note is formatted on its own, so a % sign in the path is not taken for a place to fill.
    QString status = Q(texts::kExportDone).arg(workspace.History().Count() - skipped).arg(file);
    if (skipped) status += Q(texts::kExportSkipped).arg(skipped);
    workspace.Status().ShowWrittenFile(status, QFileInfo(file).absolutePath());
    return true;
}

}  // namespace mirelk
