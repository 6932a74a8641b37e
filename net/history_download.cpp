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
int WellFormedDrawCount(const QString& file) {
    DrawHistory candidate;
    const HistoryFileReport report = candidate.LoadFile(QFile::encodeName(file).toStdString());
    return report.ok && report.malformedLine == 0 ? candidate.Count() : -1;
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

HistoryDownloadResult DownloadHistory(HttpTransfer& transfer, const QString& address, const QString& directory,
                                      const HistoryReplacePolicy& policy) {
    const QString path = QDir(directory).filePath(QString::fromUtf8(kHistoryFileName));
    HistoryDownloadResult result;
    // An error page, an empty body or a truncated file loaded as the history would
    // silently throw away the user's draws; such a body never replaces "his.xml".
    const auto accept = [&](const QString& completed) {
        const int count = WellFormedDrawCount(completed);
        if (count <= 0) return false;
        result.kept = DecideHistoryReplacement(count, policy.loadedCount, policy.ask) == HistoryReplaceChoice::Keep;
        return !result.kept;
    };
    result.outcome = transfer.toFile(address, path, accept, static_cast<qint64>(kMaxHistoryFileBytes));
    if (result.kept) {
        result.outcome = DownloadOutcome::Downloaded;
        result.statusText = QString::fromUtf8(kHistoryKept);
        return result;
    }
    switch (result.outcome) {
        case DownloadOutcome::Downloaded: result.statusText = QString::fromUtf8(kHistoryDownloaded); break;
        case DownloadOutcome::ConnectFailed:
            result.statusText =
                QString::fromUtf8(transfer.wasCancelled() ? kHistoryDownloadCancelled : kHistoryDownloadFailed);
            break;
        case DownloadOutcome::CreateFailed:
            result.statusText = QString::fromUtf8(kHistoryDownloadNotSaved).arg(FolderWriteError(directory));
            break;
    }
    return result;
}

HistoryDownloadResult DownloadHistory(HttpTransfer& transfer, const QString& address, const QString& directory) {
    const QString path = QDir(directory).filePath(QString::fromUtf8(kHistoryFileName));
    // The draws a load of that file gives, up to a malformed line.
    DrawHistory current;
    current.LoadFile(QFile::encodeName(path).toStdString());
    HistoryReplacePolicy policy;
    policy.loadedCount = current.Count();
    return DownloadHistory(transfer, address, directory, policy);
}

}  // namespace mirelk
