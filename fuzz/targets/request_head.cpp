// The update server's request head: any bytes parse. A valid request has an
// origin-form target; the file it names is never outside the served folder,
// whatever "..", percent-encoding, NUL or symbolic link the path holds.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "request_head.h"

using namespace mirelk::update_server;

namespace {
// A served folder with a file, a sub-folder and a link out of it, beside a file
// that must never be served.
struct Served {
    QTemporaryDir top;
    QString root;
    Served() {
        QDir(top.path()).mkpath(QStringLiteral("served/sub"));
        QFile secret(top.filePath(QStringLiteral("secret.txt")));
        secret.open(QIODevice::WriteOnly);
        for (const char* name : {"served/his.xml", "served/sub/version.xml", "served/a b.txt"}) {
            QFile file(top.filePath(QString::fromUtf8(name)));
            file.open(QIODevice::WriteOnly);
        }
        QFile::link(top.filePath(QStringLiteral("secret.txt")), top.filePath(QStringLiteral("served/out.txt")));
        root = QDir(top.filePath(QStringLiteral("served"))).canonicalPath();
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Served served;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const RequestHead request = ParseRequestHead(bytes);
    if (!request.valid) {
        FUZZ_CHECK(request.method.isEmpty() && request.path.isEmpty());
        return 0;
    }
    const qsizetype lineEnd = bytes.indexOf("\r\n");
    const QByteArray line = bytes.left(lineEnd < 0 ? bytes.size() : lineEnd);
    FUZZ_CHECK(line.count(' ') == 2);
    FUZZ_CHECK(line.startsWith(request.method + ' '));
    FUZZ_CHECK(request.path.startsWith(QLatin1Char('/')));

    const QString file = FileForPath(served.root, request.path);
    if (file.isEmpty()) return 0;
    FUZZ_CHECK(file.startsWith(served.root + QLatin1Char('/')));
    FUZZ_CHECK(QFileInfo(file).isFile());
    FUZZ_CHECK(!file.endsWith(QStringLiteral("secret.txt")));
    return 0;
}
