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
    if (!RunInBackground(window, texts::Q(texts::kLoadingHistory),
                         [&](JobControl&) { read = Workspace::ReadHistory(directory); })) {
        workspace_.Status().Show(texts::Q(texts::kHistoryLoadCancelled));
        return false;
    }
    const HistoryFileReport report = workspace_.AdoptHistory(std::move(read));
    if (!report.ok) {
        ReportFileError(report);
        return false;
    }
    workspace_.Status().Show(texts::Q(texts::kHistoryLoaded).arg(workspace_.History().Count()));
    if (!report.messageBox.empty()) {
        // Which line stopped the load, as the command line says too: the player can find it in the file.
        QString text = QString::fromStdString(report.messageBox);
        if (report.malformedLine > 0) text += texts::Q(texts::kHistoryMalformedLine).arg(report.malformedLine);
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
    return QFileInfo::exists(QDir(ProgramDirectory()).filePath(QString::fromUtf8(kHistoryFileName)));
}

bool HistoryFiles::BackUpHistoryFile() {
    const QDir directory(ProgramDirectory());
    std::string error;
    if (CopyFileAtomically(ToFsPath(directory.filePath(QString::fromUtf8(kHistoryFileName))),
                           ToFsPath(directory.filePath(QString::fromUtf8(kHistoryBackupFileName))), &error))
        return true;
    workspace_.Status().Show(texts::Q(texts::kHistoryBackupFailed).arg(QString::fromStdString(error)));
    return false;
}

bool HistoryFiles::Save(QWidget* window) {
    if (RefusedAsReadOnly(workspace_)) return false;
    if (FileNotHeldWhole()) {
        // The draws after a malformed line, or the whole of a file that could not
        // be read, are still in the file but not in the history: saving would drop
        // them without a word.
        const int line = workspace_.IncompleteLoadLine();
        const int count = workspace_.History().Count();
        const QString question = line > 0 ? texts::Q(texts::kSaveAfterIncompleteLoad).arg(line).arg(count)
                                          : texts::Q(texts::kSaveAfterFailedLoad).arg(count);
        if (!AskYesNo(window, question, "incompleteSaveQuestion")) return false;
        if (!BackUpHistoryFile()) return false;
    }
    // Millions of draws take a moment to write: off the window's thread. The
    // file is replaced whole or not at all, so a save that was cancelled but had
    // finished is reported as what it is, saved.
    const std::filesystem::path directory = ToFsPath(ProgramDirectory());
    HistoryFileReport report;
    RunInBackground(window, texts::Q(texts::kSavingHistory),
                    [&](JobControl&) { report = workspace_.WriteHistory(directory); });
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
    if (FileNotHeldWhole()) {
        if (!AskYesNo(window, texts::Q(texts::kDownloadAfterIncompleteLoad), "incompleteDownloadQuestion")) return;
        if (!BackUpHistoryFile()) return;
    }
    HttpTransfer transfer;
    HistoryDownloadResult result;
    RunBehindProgressDialog(window, transfer, texts::Q(texts::kDownloadingHistory), [&] {
        // A shorter history is usually a file cut short on the way: the user decides.
        const HistoryReplacePolicy policy{workspace_.History().Count(), [window](int newCount, int loadedCount) {
                                              return AskReplaceWithFewerDraws(window, newCount, loadedCount);
                                          }};
        result = DownloadHistory(transfer, workspace_.HistoryAddress(), ProgramDirectory(), policy);
    });
    if (result.loadHistory()) Load(window);
    // After the load's own report, so the outcome of the download stays in view.
    if (!result.statusText.isEmpty()) workspace_.Status().Show(result.statusText);
}

}  // namespace mirelk
