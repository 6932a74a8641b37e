#pragma once
// The data directory: where "his.xml", "config", "sysData" and the export,
// scheme and update folders live.

#include <QString>

namespace mirelk {

// Chooses the data directory once at start-up: `requested` (from --data-dir) when
// given, else the executable's directory when it is writable and not an installed
// copy, else the per-user application data location. The directory is created
// when missing. Returns an empty string when the chosen directory cannot be
// created.
QString ChooseDataDirectory(const QString& requested);
// The same for an executable in `executableDir`.
QString ChooseDataDirectory(const QString& requested, const QString& executableDir);

// True when `executableDir` is the bin/ folder of an installation (its sibling
// share/applications holds the program's menu entry). An installed copy keeps its
// data per user even where it may write, so that running it as root, or from an
// installation in the user's own ~/.local, never fills a bin/ folder with data.
bool IsInstalledCopy(const QString& executableDir);

// Sets / returns the directory chosen at start-up, with a trailing "/".
void SetProgramDirectory(const QString& directory);
QString ProgramDirectory();

// Creates every missing directory of `path`; true when it exists afterwards.
bool MakeDirectories(const QString& path);

// The folders made at start-up below the data directory.
inline constexpr const char* kExportFolder = "导出的投注结果";
inline constexpr const char* kSchemeFolder = "复式选号方案";
inline constexpr const char* kUpdateFolder = "update";
// Makes the three folders; true when all exist afterwards.
bool MakeStartupFolders();

// Removes what a run killed while downloading or saving left behind: the
// temporary download files ("his.xml.a1B2c3.part") in `programDirectory` and its
// update folder, and the save temporaries ("his.xml.tmp-a1B2c3") of the data
// files ("his.xml", "his.xml.bak", "config", "sysData", their ".bak") and of the exported
// ticket files. Nothing else is touched, however it is named. Returns how many
// files were removed. Called at start-up, before any download or save can run
// (a second window on the same folder is refused before that).
int RemoveStaleDownloads(const QString& programDirectory);

}  // namespace mirelk
