/*
 * Splits the server's version file into a version and notes; a body cut at the size limit has to
 * go through WithoutPartialLastLine before ParseVersionFile.
 */
#include "net/version_file.h"

#include <QRegularExpression>

#include "core/encoding.h"

namespace mirelk {

VersionFile ParseVersionFile(const QByteArray& bytes) {
    VersionFile file;
    const std::string utf8 =
        DecodeUtf8OrGb18030(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    file.notes = QString::fromStdString(utf8);
    static const QRegularExpression lineBreaks(QStringLiteral("[\r\n]+"));
    for (const QString& line : file.notes.split(lineBreaks, Qt::SkipEmptyParts)) {
        file.version = line.trimmed();
        if (!file.version.isEmpty()) break;
    }
    return file;
}

QByteArray WithoutPartialLastLine(const QByteArray& bytes) {
    // A missing kind of break counts as -1, so the later break wins; a body with neither is
    // returned whole.
    const qsizetype lastBreak = std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r'));
    return lastBreak < 0 ? bytes : bytes.left(lastBreak + 1);
}

}  // namespace mirelk
