#include "net/history_download.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "core/fileio.h"
#include "core/history.h"

namespace mirelk {

namespace {
// The draws of a history file, or -1 when it cannot be read or has a malformed line.
// Counted without keeping the draws: the loaded history is held meanwhile.
int WellFormedDrawCount(const QString& file) {
    const HistoryFileCount count = CountHistoryFile(QFile::encodeName(file).toStdString());
    return count.report.Whole() ? count.draws : -1;
}

// Why nothing can be written into `directory`: its own refusal (read-only, no
// permission, missing) when it gives one, else a full disk.
QString FolderWriteError(const QString& directory) {
    const QByteArray path = QFile::encodeName(directory);
    const QFileInfo folder(directory);
    int code = ENOSPC;
    if (!folder.exists())
        code = ENOENT;
    else if (!folder.isDir())
        code = ENOTDIR;
    else if (::access(path.constData(), W_OK) != 0)
        code = errno;
    return QString::fromStdString(FileErrorText(code, path.toStdString()));
}
}  // namespace

bool IsWellFormedHistoryFile(const QString& file) { return WellFormedDrawCount(file) > 0; }

FetchedHistory FetchHistory(HttpTransfer& transfer, const QString& address, const QString& directory,
                            const GameDescription& game) {
    FetchedHistory fetched;
    fetched.history = DrawHistory(game);
    const QString path = QDir(directory).filePath(
        QString::fromUtf8(game.historyFileName.data(), static_cast<qsizetype>(game.historyFileName.size())));
    fetched.outcome = transfer.toPartFile(address, path, fetched.file, static_cast<qint64>(kMaxHistoryFileBytes));
    fetched.error = transfer.error();
    if (fetched.outcome != DownloadOutcome::Downloaded) return fetched;

    // An error page, an empty body or a truncated file loaded as the history would
    // silently throw away the user's draws; such a body never replaces "his.xml".
    fetched.report = fetched.history.LoadFile(QFile::encodeName(fetched.file.path()).toStdString());
    QString refusal;
    if (!fetched.report.ok)
        refusal = QString::fromUtf8(kNotAHistoryUnreadable).arg(QString::fromStdString(fetched.report.statusText));
    else if (fetched.report.malformedLine > 0)
        refusal = QString::fromUtf8(kNotAHistoryMalformed).arg(fetched.report.malformedLine);
    else if (fetched.history.Count() == 0)
        refusal = QString::fromUtf8(kNotAHistoryNoDraws);
    if (!refusal.isEmpty()) {
        fetched.outcome = DownloadOutcome::ConnectFailed;
        fetched.error = {DownloadFailure::Refusal, 0, 0, 0, refusal, {}};
        fetched.file.discard();
        fetched.history = DrawHistory(game);
    }
    return fetched;
}

HistoryDownloadResult PlaceHistory(FetchedHistory& fetched, const QString& directory,
                                   const HistoryReplacePolicy& policy) {
    HistoryDownloadResult result;
    result.outcome = fetched.outcome;
    result.error = fetched.error;
    if (fetched.outcome == DownloadOutcome::Downloaded) {
        // A shorter history is usually a file cut short on the way: it replaces
        // the loaded one only when the user says so.
        result.kept = DecideHistoryReplacement(fetched.history.Count(), policy.loadedCount, policy.ask) ==
                      HistoryReplaceChoice::Keep;
        if (result.kept) {
            fetched.file.discard();
            result.statusText = QString::fromUtf8(kHistoryKept);
            return result;
        }
        QString error;
        if (fetched.file.putInPlace(&error)) {
            result.statusText = QString::fromUtf8(kHistoryDownloaded);
            return result;
        }
        result.outcome = DownloadOutcome::CreateFailed;
        result.error = {DownloadFailure::FileFailed, 0, 0, 0, error, {}};
    }
    fetched.file.discard();
    switch (result.outcome) {
        case DownloadOutcome::Downloaded: break;
        case DownloadOutcome::ConnectFailed:
            result.statusText = result.error.failure == DownloadFailure::Cancelled
                                    ? QString::fromUtf8(kHistoryDownloadCancelled)
                                    : QString::fromUtf8(kHistoryDownloadFailed) + DownloadErrorText(result.error);
            break;
        case DownloadOutcome::CreateFailed:
            result.statusText = QString::fromUtf8(kHistoryDownloadNotSaved).arg(FolderWriteError(directory));
            break;
    }
    return result;
}

HistoryDownloadResult DownloadHistory(HttpTransfer& transfer, const QString& address, const QString& directory,
                                      const HistoryReplacePolicy& policy) {
    FetchedHistory fetched = FetchHistory(transfer, address, directory);
    return PlaceHistory(fetched, directory, policy);
}

HistoryDownloadResult DownloadHistory(HttpTransfer& transfer, const QString& address, const QString& directory) {
    const QString path = QDir(directory).filePath(QString::fromUtf8(kHistoryFileName));
    // The draws a load of that file gives, up to a malformed line.
    HistoryReplacePolicy policy;
    policy.loadedCount = CountHistoryFile(QFile::encodeName(path).toStdString()).draws;
    return DownloadHistory(transfer, address, directory, policy);
}

}  // namespace mirelk
