/*
 * Builds the addresses and local paths of the update files by joining text, without touching disk
 * or network. One function names the archive for both the server address and the local path, so
 * the two cannot drift apart. None of the builders checks the version text:
 * IsAcceptableVersionText has to pass it first.
 */
#include "net/update_server_layout.h"

#include <QDir>

#include "net/program_directory.h"

namespace mirelk {

QString ServerBase(const QString& historyAddress) {
    const qsizetype slash = historyAddress.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : historyAddress.left(slash);
}

QString VersionFileAddress(const QString& historyAddress) {
    return ServerBase(historyAddress) + QLatin1Char('/') + QLatin1String(kVersionFileName);
}

bool IsAcceptableVersionText(const QString& version) {
    if (version.isEmpty() || version.size() > kMaxVersionLength) return false;
    for (const QChar c : version) {
        // Compared as code units, since QChar's own letter and digit tests also take non-ASCII
        // characters.
        const char16_t u = c.unicode();
        const bool letterOrDigit = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
        if (!letterOrDigit && u != '.' && u != '-' && u != '_') return false;
    }
    return true;
}

QString UpdateArchiveName(const QString& version) {
    return QLatin1String(kProductName) + version + QLatin1String(".rar");
}

QString UpdateArchiveAddress(const QString& historyAddress, const QString& version) {
    return ServerBase(historyAddress) + QLatin1Char('/') + UpdateArchiveName(version);
}

QString UpdateFolder(const QString& programDirectory) {
    return QDir(programDirectory).filePath(QLatin1String(kUpdateFolder));
}

QString UpdateArchivePath(const QString& programDirectory, const QString& version) {
    return UpdateFolder(programDirectory) + QLatin1Char('/') + UpdateArchiveName(version);
}

}  // namespace mirelk
