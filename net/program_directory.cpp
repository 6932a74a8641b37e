#include "net/program_directory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "net/http_transfer.h"

namespace mirelk {

namespace {
QString g_programDirectory;

bool IsWritableDirectory(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}

QString WithTrailingSlash(QString path) {
    if (!path.endsWith('/')) path += '/';
    return path;
}
}  // namespace

QString ChooseDataDirectory(const QString& requested) {
    return ChooseDataDirectory(requested, QCoreApplication::applicationDirPath());
}

QString ChooseDataDirectory(const QString& requested, const QString& executableDir) {
    QString chosen;
    if (!requested.isEmpty()) {
        chosen = QDir(requested).absolutePath();
    } else if (IsWritableDirectory(executableDir) && !IsInstalledCopy(executableDir)) {
        chosen = executableDir;
    } else {
        chosen = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    if (!MakeDirectories(chosen)) return {};
    return WithTrailingSlash(QDir::cleanPath(chosen));
}

bool IsInstalledCopy(const QString& executableDir) {
    const QDir bin(executableDir);
    if (bin.dirName() != QStringLiteral("bin")) return false;
    return QFileInfo::exists(bin.filePath(QStringLiteral("../share/applications/" MIRELK_APP_ID ".desktop")));
}

void SetProgramDirectory(const QString& directory) {
    g_programDirectory = directory.isEmpty() ? QString() : WithTrailingSlash(directory);
}

QString ProgramDirectory() { return g_programDirectory; }

bool MakeDirectories(const QString& path) { return !path.isEmpty() && QDir().mkpath(path); }

bool MakeStartupFolders() {
    bool ok = true;
    for (const char* folder : {kExportFolder, kSchemeFolder, kUpdateFolder})
        ok = MakeDirectories(ProgramDirectory() + QString::fromUtf8(folder)) && ok;
    return ok;
}

int RemoveStaleDownloads(const QString& programDirectory) {
    if (programDirectory.isEmpty()) return 0;
    int removed = 0;
    for (const QString& folder : {programDirectory, QDir(programDirectory).filePath(QString::fromUtf8(kUpdateFolder))}) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden))
            if (IsPartialDownloadName(name) && QFile::remove(dir.filePath(name))) ++removed;
    }
    return removed;
}

}  // namespace mirelk
