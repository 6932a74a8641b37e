#pragma once
// The server's "version.xml": plain text whose first non-empty line is the
// newest version and whose whole text is the update notes.

#include <QByteArray>
#include <QString>

namespace mirelk {

// The most of the version file that is read; the rest of a longer file is ignored.
inline constexpr qsizetype kMaxVersionFileBytes = 64 * 1024;

struct VersionFile {
    // The first line that is not blank, without the white space around it (a
    // hand-edited "V2.0501 " is V2.0501); empty when every line is blank.
    QString version;
    QString notes;  // the whole decoded text
};

// Decodes UTF-8, or GB18030 when the bytes are not valid UTF-8, and splits the
// text at CR and LF.
VersionFile ParseVersionFile(const QByteArray& bytes);

// A body that was cut at kMaxVersionFileBytes loses its last, partial line, so
// that a character split at the cut cannot turn the whole text into GB18030.
QByteArray WithoutPartialLastLine(const QByteArray& bytes);

}  // namespace mirelk
