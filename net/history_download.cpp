#include "net/history_download.h"

#include <QDir>
#include <QFile>

#include "core/history.h"

namespace mirelk {

bool IsWellFormedHistoryFile(const QString& file) {
    DrawHistory candidate;
    const HistoryFileReport report = candidate.LoadFile(QFile::encodeName(file).toStdString());
    return report.ok && report.malformedLine == 0;
}

HistoryDownloadResult DownloadHistory(HttpTransfer& transfer, const QString& address, const QString& directory) {
    const QString path = QDir(directory).filePath(QString::fromUtf8(kHistoryFileName));
    HistoryDownloadResult result;
    // An error page or a truncated file loaded as the history would silently
    // throw away the user's draws; such a body never replaces "his.xml".
    result.outcome = transfer.toFile(address, path, IsWellFormedHistoryFile);
    switch (result.outcome) {
        case DownloadOutcome::Downloaded: result.statusText = QString::fromUtf8(kHistoryDownloaded); break;
        case DownloadOutcome::ConnectFailed: result.statusText = QString::fromUtf8(kHistoryDownloadFailed); break;
        case DownloadOutcome::CreateFailed: break;
    }
    return result;
}

}  // namespace mirelk
