/*
 * Picks the folder the program keeps its data in, makes its subfolders and clears temporary files
 * that killed runs left there. ChooseDataDirectory only returns a path; SetProgramDirectory stores
 * one in a file-level variable, which ProgramDirectory returns and MakeStartupFolders builds on.
 * RemoveStaleDownloads does not read that variable: it works on the directory it is given.
 */
#include "net/program_directory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <filesystem>
#include <string>

#include "core/fileio.h"
#include "core/history.h"
#include "net/http_transfer.h"
#include "settings/app_settings.h"
#include "settings/ini_rewrite.h"

namespace mirelk {

namespace {
// Either empty or ending in "/", so a folder name can be appended directly.
QString g_programDirectory;

bool IsWritableDirectory(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}

// The files of the data directory that are replaced through a save temporary.
bool IsDataFileName(const QString& name) {
    for (const char* file :
         {kHistoryFileName, kHistoryBackupFileName, kUnsavedHistoryFileName, kConfigFileName, kSysDataFileName})
        if (name == QLatin1String(file)) return true;
    // The copies kept of settings files that could not be read.
    for (const char* file : {kConfigFileName, kSysDataFileName})
        if (name == QLatin1String(file) + QLatin1String(kSettingsBackupSuffix)) return true;
    return false;
}

// An exported ticket file: its time stamp, a number when two share a second, ".txt".
bool IsExportFileName(const QString& name) {
    // Matches "20240131120000.txt" and "20240131120000-2.txt"; a user's own "notes.txt" fails,
    // which keeps its temporaries out of the clean-up.
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{14}(-[0-9]+)?\\.txt$"));
    return pattern.match(name).hasMatch();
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
        // A relative request is resolved against the working directory here, so a later change of
        // that directory cannot move the data.
        chosen = QDir(requested).absolutePath();
    } else if (IsWritableDirectory(executableDir) && !IsInstalledCopy(executableDir)) {
        chosen = executableDir;
    } else {
        chosen = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    // Also catches an empty `chosen`, which MakeDirectories refuses.
    if (!MakeDirectories(chosen)) return {};
    return WithTrailingSlash(QDir::cleanPath(chosen));
}

bool IsInstalledCopy(const QString& executableDir) {
    const QDir bin(executableDir);
    if (bin.dirName() != QStringLiteral("bin")) return false;
    // For "/usr/bin" this looks in "/usr/share/applications".
    return QFileInfo::exists(bin.filePath(QStringLiteral("../share/applications/" MIRELK_APP_ID ".desktop")));
}

void SetProgramDirectory(const QString& directory) {
    g_programDirectory = directory.isEmpty() ? QString() : WithTrailingSlash(directory);
}

QString ProgramDirectory() { return g_programDirectory; }

bool MakeDirectories(const QString& path) { return !path.isEmpty() && QDir().mkpath(path); }

// Needs SetProgramDirectory first: with an empty directory the folder names would be relative to
// the working directory.
bool MakeStartupFolders() {
    bool ok = true;
    for (const char* folder : {kExportFolder, kSchemeFolder, kUpdateFolder})
        ok = MakeDirectories(ProgramDirectory() + QString::fromUtf8(folder)) && ok;
    return ok;
}

int RemoveStaleDownloads(const QString& programDirectory) {
    // An empty path would make QDir mean the working directory, and files there would be deleted.
    if (programDirectory.isEmpty()) return 0;
    const QDir data(programDirectory);
    int removed = 0;
    // The wildcard only narrows the listing; `isStale` decides on the full name. A file that
    // cannot be removed is skipped and not counted.
    const auto removeFrom = [&removed](const QDir& dir, const QString& pattern, const auto& isStale) {
        for (const QString& name : dir.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System))
            if (isStale(name) && QFile::remove(dir.filePath(name))) ++removed;
    };
    for (const QString& folder : {programDirectory, data.filePath(QString::fromUtf8(kUpdateFolder))})
        removeFrom(QDir(folder), QStringLiteral("*.part"), IsPartialDownloadName);
    removeFrom(data, QStringLiteral("*.tmp-*"), [](const QString& name) {
        return IsDataFileName(QString::fromStdString(std::string(SaveTemporaryTarget(name.toStdString()))));
    });
    // A data file that is a symbolic link is saved beside the file it points at,
    // so a run killed then left its temporary file there.
    for (const char* file :
         {kHistoryFileName, kHistoryBackupFileName, kUnsavedHistoryFileName, kConfigFileName, kSysDataFileName}) {
        const std::filesystem::path link(QFile::encodeName(data.filePath(QString::fromUtf8(file))).toStdString());
        const std::filesystem::path target = ReplacementTarget(link);
        // No link to follow: the sweep of the data directory above has covered this file.
        if (target == link) continue;
        const std::string targetName = target.filename().string();
        // This folder may lie outside the data directory, so only temporaries of the linked file
        // itself qualify. If "his.xml" points at "/srv/a/h.xml", "/srv/a" is searched for
        // temporaries of "h.xml" alone.
        removeFrom(QDir(QFile::decodeName(target.parent_path().c_str())), QStringLiteral("*.tmp-*"),
                   [&targetName](const QString& name) {
                       return SaveTemporaryTarget(QFile::encodeName(name).toStdString()) == targetName;
                   });
    }
    removeFrom(
        QDir(data.filePath(QString::fromUtf8(kExportFolder))), QStringLiteral("*.tmp-*"), [](const QString& name) {
            return IsExportFileName(QString::fromStdString(std::string(SaveTemporaryTarget(name.toStdString()))));
        });
    return removed;
}

}  // namespace mirelk
