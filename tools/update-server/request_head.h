#pragma once
// The request line of an HTTP/1.x request head.

#include <QByteArray>
#include <QString>

namespace mirelk::update_server {

// A head larger than this is refused; the requests we answer are one line and a
// few headers.
inline constexpr qsizetype kMaxRequestHeadBytes = 16 * 1024;

struct RequestHead {
    bool valid = false;
    QByteArray method;  // as sent, e.g. "GET"
    QString path;       // the target's path, percent-decoded, without query or fragment
};

// Parses `head` (the bytes before the empty line). Only origin-form targets
// ("/dir/file") are valid.
RequestHead ParseRequestHead(const QByteArray& head);

// The file below `canonicalRoot` that `path` names, or an empty string when it
// names none: missing, a directory, or outside the root by "..", a symbolic link
// or an embedded NUL.
QString FileForPath(const QString& canonicalRoot, const QString& path);

}  // namespace mirelk::update_server
