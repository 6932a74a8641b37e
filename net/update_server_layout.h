#pragma once
// Where the update files lie: "version.xml" and the archives "Mirelk<version>.rar"
// sit in the server directory of the history file, and archives are stored in
// the "update" folder of the data directory.

#include <QString>

namespace mirelk {

inline constexpr const char* kVersionFileName = "version.xml";
inline constexpr const char* kProductName = "Mirelk";
inline constexpr int kMaxVersionLength = 32;

// The history address up to, not including, its last "/"; empty when it has none.
QString ServerBase(const QString& historyAddress);
// The server base, "/" and "version.xml".
QString VersionFileAddress(const QString& historyAddress);

// The version text becomes part of a local file name, and it comes from the
// server: only 1..32 ASCII letters, digits, '.', '-' and '_' are taken, so no
// version can name a path outside the update folder.
bool IsAcceptableVersionText(const QString& version);

// "Mirelk" + version + ".rar".
QString UpdateArchiveName(const QString& version);
// The server base, "/" and the archive name.
QString UpdateArchiveAddress(const QString& historyAddress, const QString& version);
// The "update" folder of the data directory.
QString UpdateFolder(const QString& programDirectory);
// The archive's place in the update folder.
QString UpdateArchivePath(const QString& programDirectory, const QString& version);

}  // namespace mirelk
