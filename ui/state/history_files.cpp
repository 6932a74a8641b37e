#include "ui/state/history_files.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdio>

#include "core/fileio.h"
#include "net/history_download.h"
#include "net/program_directory.h"
#include "ui/common/ask.h"
#include "ui/common/background_job.h"
#include "ui/common/fs_path.h"
#include "ui/common/transfer_progress.h"
#include "ui/state/read_only_folder.h"
#include "ui/state/workspace.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
// The history file of the game in play ("his.xml", "dlt.xml"), which the texts
// naming it take as their first argument.
QString HistoryFileName(const Workspace& workspace) { return texts::Q(workspace.Game().historyFileName); }
}  // namespace

HistoryFiles::HistoryFiles(Workspace& workspace, QObject* parent) : QObject(parent), workspace_(workspace) {}

void HistoryFiles::ReportFileError(const HistoryFileReport& report) {
    std::printf("%s\n", report.diagnostic.c_str());
    std::fflush(stdout);
    workspace_.Status().Show(QString::fromStdString(report.statusText));
}

bool HistoryFiles::Load(QWidget* window) {
    // A history of millions of draws takes seconds to read: off the window's
    // thread, behind a progress dialog that can be cancelled.
    const std::filesystem::path directory = ToFsPath(ProgramDirectory());
    Workspace::ReadResult read;
    // The store stays as it is while the dialog is up: the worker compares with it.
    const DrawHistory& store = workspace_.History();
    if (!RunInBackground(window, texts::Q(texts::kLoadingHistory),
                         [&](JobControl&) { read = Workspace::ReadHistory(directory, &store); })) {
        workspace_.Status().Show(texts::Q(texts::kHistoryLoadCancelled));
        return false;
    }
    workspace_.SetHistoryRead();
    const HistoryFileReport report = workspace_.AdoptHistory(std::move(read));
    if (!report.ok) {
        ReportFileError(report);
        return false;
    }
    workspace_.Status().Show(texts::Q(texts::kHistoryLoaded).arg(workspace_.History().Count()));
    if (!report.messageBox.empty()) {
        // Which line stopped the load, as the command line says too: the player can find it in the file.
        QString text = QString::fromStdString(report.messageBox);
        if (report.malformedLine > 0)
            text += texts::Q(texts::kHistoryMalformedLine)
                        .arg(HistoryFileName(workspace_), QString::number(report.malformedLine));
        QMessageBox::warning(window, texts::Q(texts::kWindowTitle), text);
    }
    return true;
}

bool HistoryFiles::LoadAsked(QWidget* window) { return MayDiscardEdits(window, texts::kDiscardByLoad) && Load(window); }

bool HistoryFiles::MayDiscardEdits(QWidget* window, const char* command) {
    if (!workspace_.HistoryModified()) return true;
    return AskYesNo(window, texts::Q(texts::kDiscardEditsQuestion).arg(texts::Q(command)), "discardEditsQuestion");
}

bool HistoryFiles::FileNotHeldWhole() const {
    if (workspace_.HistoryWhole()) return false;
    return QFileInfo::exists(QDir(ProgramDirectory()).filePath(HistoryFileName(workspace_)));
}

bool HistoryFiles::BackUpHistoryFile(const QString& directory, const QString& fileName, QString* error) {
    const QDir folder(directory);
    std::string reason;
    // "his.xml.bak", "dlt.xml.bak".
    static_assert(std::string_view(kHistoryBackupFileName) == "his.xml.bak");
    if (CopyFileAtomically(ToFsPath(folder.filePath(fileName)),
                           ToFsPath(folder.filePath(fileName + QStringLiteral(".bak"))), &reason))
        return true;
    *error = texts::Q(texts::kHistoryBackupFailed).arg(fileName, QString::fromStdString(reason));
    return false;
}

bool HistoryFiles::Save(QWidget* window) {
    if (RefusedAsReadOnly(workspace_)) return false;
    const bool backUp = FileNotHeldWhole();
    if (backUp) {
        // The draws after a malformed line, or the whole of a file that could not
        // be read, are still in the file but not in the history: saving would drop
        // them without a word.
        const int line = workspace_.IncompleteLoadLine();
        const int count = workspace_.History().Count();
        const QString file = HistoryFileName(workspace_);
        const QString question =
            line > 0
                ? texts::Q(texts::kSaveAfterIncompleteLoad).arg(file, QString::number(line), QString::number(count))
                : texts::Q(texts::kSaveAfterFailedLoad).arg(file, QString::number(count));
        if (!AskYesNo(window, question, "incompleteSaveQuestion")) return false;
    }
    // Millions of draws take a moment to write, and the copy kept first as much:
    // off the window's thread. The file is replaced whole or not at all, so a
    // save that was cancelled but had finished is reported as what it is, saved.
    const QString folder = ProgramDirectory();
    const QString fileName = HistoryFileName(workspace_);
    const std::filesystem::path directory = ToFsPath(folder);
    HistoryFileReport report;
    QString backupError;
    RunInBackground(window, texts::Q(texts::kSavingHistory), [&](JobControl&) {
        if (backUp && !BackUpHistoryFile(folder, fileName, &backupError)) return;
        report = workspace_.WriteHistory(directory);
    });
    if (!backupError.isEmpty()) {
        workspace_.Status().Show(backupError);
        return false;
    }
    workspace_.AdoptSave(report);
    if (!report.ok) {
        ReportFileError(report);
        return false;
    }
    workspace_.Status().Show(texts::Q(texts::kHistorySaved).arg(workspace_.History().Count()));
    return true;
}

HistoryReplaceChoice HistoryFiles::AskReplaceWithFewerDraws(QWidget* window, int newCount, int loadedCount) {
    return AskYesNo(window, QString::fromStdString(FewerDrawsQuestionText(newCount, loadedCount)), "fewerDrawsQuestion")
               ? HistoryReplaceChoice::Replace
               : HistoryReplaceChoice::Keep;
}

void HistoryFiles::Download(QWidget* window) {
    // A download replaces "his.xml": nothing to fetch where it cannot be kept.
    if (RefusedAsReadOnly(workspace_)) return;
    if (!MayDiscardEdits(window, texts::kDiscardByDownload)) return;
    const bool backUp = FileNotHeldWhole();
    if (backUp && !AskYesNo(window, texts::Q(texts::kDownloadAfterIncompleteLoad).arg(HistoryFileName(workspace_)),
                            "incompleteDownloadQuestion"))
        return;
    // The copy kept first (up to the size limit), the transfer and the reading
    // of what arrived all run off the window's thread, behind one dialog whose
    // Cancel stops whichever is running. "his.xml" is replaced only after that,
    // here, and the draws read are taken at once: a cancel at any point leaves
    // the file and the list as they were, and a download never stands on disk
    // while the list shows other draws.
    const QString directory = ProgramDirectory();
    const QString fileName = HistoryFileName(workspace_);
    // Each game's own address serves its own file.
    const GameDescription& game = workspace_.Game();
    const QString address = workspace_.HistoryAddress();
    QString backupError;
    FetchedHistory fetched;
    const bool finished = RunTransferInBackground(
        window, texts::Q(texts::kDownloadingHistory), [&](HttpTransfer& transfer, JobControl& job) {
            if (job.Cancelled()) return;
            if (backUp && !BackUpHistoryFile(directory, fileName, &backupError)) return;
            if (job.Cancelled()) return;
            fetched = FetchHistory(transfer, address, directory, game);
        });
    if (!backupError.isEmpty()) {
        workspace_.Status().Show(backupError);
        return;
    }
    if (!finished) {
        fetched.file.discard();
        workspace_.Status().Show(QString::fromUtf8(kHistoryDownloadCancelled));
        return;
    }
    // A shorter history is usually a file cut short on the way: the user decides.
    const HistoryReplacePolicy policy{workspace_.History().Count(), [window](int newCount, int loadedCount) {
                                          return AskReplaceWithFewerDraws(window, newCount, loadedCount);
                                      }};
    const HistoryDownloadResult result = PlaceHistory(fetched, directory, policy);
    if (result.loadHistory())
        workspace_.AdoptHistory(Workspace::ReadResult{std::move(fetched.history), std::move(fetched.report), {}});
    if (!result.statusText.isEmpty()) workspace_.Status().Show(result.statusText);
}

}  // namespace mirelk
