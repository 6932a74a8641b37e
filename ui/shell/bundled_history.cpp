/*
 * Puts the game's bundled history into the data directory when its file is missing. The target is
 * examined first, and an entry found there ends the call early unless it is a dangling link.
 * Otherwise the bytes go from the program's resources to an atomic write, and a failure at either
 * end comes back with its error text.
 */
#include "ui/shell/bundled_history.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <string>

#include "core/fileio.h"
#include "core/history.h"
#include "res/resources.h"
#include "ui/common/fs_path.h"

namespace mirelk {

BundledHistoryResult WriteBundledHistoryIfMissing(const QString& directory, const GameDescription& game) {
    const std::string_view name = game.historyFileName;
    const QString target =
        QDir(directory).filePath(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    const QByteArray native = QFile::encodeName(target);
    struct stat entry {};
    if (::lstat(native.constData(), &entry) == 0) {
        // Anything but a link counts as present, as does a link that resolves. A link to itself
        // passes lstat but fails stat with ELOOP, so it is refused; ENOENT goes on to the write.
        if (!S_ISLNK(entry.st_mode) || ::stat(native.constData(), &entry) == 0) return {};
        if (errno != ENOENT)
            return {BundledHistoryOutcome::Refused, QString::fromStdString(FileErrorText(errno, ToFsPath(target)))};
    }

    InitResources();
    QFile bundled(QString::fromUtf8(ForGame(game.id, kBundledHistoryResource, kBundledDltHistoryResource)));
    if (!bundled.open(QIODevice::ReadOnly)) return {BundledHistoryOutcome::WriteFailed, bundled.errorString()};
    const QByteArray bytes = bundled.readAll();

    std::string error;
    if (!WriteFileAtomically(ToFsPath(target), std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                             &error))
        return {BundledHistoryOutcome::WriteFailed, QString::fromLocal8Bit(error.c_str())};
    return {BundledHistoryOutcome::Written, {}};
}

}  // namespace mirelk
