/*
 * Turns the raw head of a request into a method and a decoded path, and maps such a path to a real
 * file under the served folder. Parsing looks only at the first line and leaves the result invalid
 * when anything in it does not fit. The lookup expects a root that is already canonical, because
 * it compares the two paths as text.
 */
#include "request_head.h"

#include <QFileInfo>
#include <QList>
#include <QUrl>

namespace mirelk::update_server {

RequestHead ParseRequestHead(const QByteArray& head) {
    RequestHead request;
    const qsizetype lineEnd = head.indexOf("\r\n");
    const QList<QByteArray> parts = head.left(lineEnd < 0 ? head.size() : lineEnd).split(' ');
    if (parts.size() != 3 || !parts[2].startsWith("HTTP/1.")) return request;
    QByteArray target = parts[1];
    if (!target.startsWith('/')) return request;
    const qsizetype cut = target.indexOf('?') >= 0 ? target.indexOf('?') : target.indexOf('#');
    if (cut >= 0) target.truncate(cut);
    request.method = parts[0];
    // Decoding comes after the cut, so an encoded %3F stays part of the file name instead of
    // starting a query.
    request.path = QUrl::fromPercentEncoding(target);
    request.valid = true;
    return request;
}

QString FileForPath(const QString& canonicalRoot, const QString& path) {
    if (canonicalRoot.isEmpty() || path.contains(QChar(0))) return {};
    for (const QString& segment : path.split(QLatin1Char('/')))
        if (segment == QLatin1String("..")) return {};
    const QFileInfo info(canonicalRoot + path);
    if (!info.isFile()) return {};
    // A link inside the folder may still point out of it.
    const QString canonical = info.canonicalFilePath();
    // The added slash keeps out neighbours with a longer name: for root /srv/a, the file /srv/ab/x
    // does not match.
    if (!canonical.startsWith(canonicalRoot + QLatin1Char('/'))) return {};
    return canonical;
}

}  // namespace mirelk::update_server
