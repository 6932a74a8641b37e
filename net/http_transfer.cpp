#include "net/http_transfer.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QUrl>

#include <cstdio>

#include "core/fileio.h"

#include <unistd.h>

namespace mirelk {

namespace {

// The system proxy settings, except for the local machine: a proxy cannot reach
// a server on our own loopback interface, and Qt would ask it to.
class SystemProxyUnlessLoopback : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        const QString host = query.peerHostName();
        const QHostAddress address(host);
        if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
            (!address.isNull() && address.isLoopback()))
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return systemProxyForQuery(query);
    }
};

bool IsSuccessStatus(const QNetworkReply& reply) {
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) return false;
    const int code = status.toInt();
    return code >= 200 && code <= 299;
}

// The body size the server announced, when the bytes we read are the bytes it
// counted (no content encoding); -1 otherwise.
qint64 AnnouncedBodySize(const QNetworkReply& reply) {
    const QByteArray encoding = reply.rawHeader("Content-Encoding").trimmed().toLower();
    if (!encoding.isEmpty() && encoding != "identity") return -1;
    bool ok = false;
    const qint64 size = reply.rawHeader("Content-Length").trimmed().toLongLong(&ok);
    return ok && size >= 0 ? size : -1;
}

// Gives the new file the permissions of the one it replaces, or those of an
// ordinary document (the temporary file is created readable by its owner only).
void TakePermissions(QFile& file, const QString& replaced) {
    if (QFileInfo::exists(replaced)) {
        file.setPermissions(QFile::permissions(replaced));
    } else {
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                            QFileDevice::ReadOther);
    }
}

}  // namespace

bool IsDownloadAddress(const QString& address) {
    const QUrl url(address);
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

HttpTransfer::HttpTransfer(QObject* parent) : QObject(parent) {}

void HttpTransfer::cancel() {
    if (!running_) return;
    cancelled_ = true;
    running_->abort();
}

bool IsPartialDownloadName(const QString& fileName) {
    // QTemporaryFile replaces the six X of the pattern with letters and digits.
    static const QRegularExpression pattern(QStringLiteral("^.+\\.[A-Za-z0-9]{6}\\.part$"));
    return pattern.match(fileName).hasMatch();
}

DownloadOutcome HttpTransfer::run(const QString& address, const BodyStarts& starts, const BodyChunk& chunk,
                                  qint64 maxBytes) {
    cancelled_ = false;
    if (!IsDownloadAddress(address)) return DownloadOutcome::ConnectFailed;

    QNetworkAccessManager manager;
    manager.setProxyFactory(new SystemProxyUnlessLoopback);
    QNetworkRequest request{QUrl(address)};
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Velto"));
    request.setTransferTimeout(timeoutMs_);
    QNetworkReply* reply = manager.get(request);  // owned by the manager
    // Qt stops reading from the socket while this much waits unread, so a fast
    // server cannot pile the body up in memory faster than it reaches the file.
    reply->setReadBufferSize(kReadBufferBytes);
    running_ = reply;

    // Set when the outcome is known before the server has finished sending.
    std::optional<DownloadOutcome> decided;
    bool bodyStarted = false;
    qint64 received = 0;
    qint64 expected = -1;  // the announced body size, -1 when unknown
    const auto stop = [&](DownloadOutcome outcome) {
        decided = outcome;
        reply->abort();
    };
    const auto takeBody = [&] {
        if (decided) {
            reply->readAll();  // the rest of an error page, thrown away
            return;
        }
        if (!bodyStarted) {
            // An error page must never reach the file: its status decides first.
            // Qt ends such a reply itself, with an error of its own.
            if (!IsSuccessStatus(*reply)) {
                decided = DownloadOutcome::ConnectFailed;
                return;
            }
            bodyStarted = true;
            expected = AnnouncedBodySize(*reply);
            if (maxBytes >= 0 && expected > maxBytes) return stop(DownloadOutcome::ConnectFailed);
            if (!starts()) return stop(DownloadOutcome::CreateFailed);
        }
        const QByteArray data = reply->readAll();
        if (data.isEmpty()) return;
        received += data.size();
        if (maxBytes >= 0 && received > maxBytes) return stop(DownloadOutcome::ConnectFailed);
        switch (chunk(data)) {
            case ChunkResult::Continue: break;
            case ChunkResult::Enough: return stop(DownloadOutcome::Downloaded);
            case ChunkResult::Failed: return stop(DownloadOutcome::CreateFailed);
        }
        emit progress(received, expected);  // may cancel
    };

    QEventLoop loop;
    connect(reply, &QNetworkReply::readyRead, &loop, takeBody);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec();
    running_ = nullptr;

    if (decided) return *decided;
    // Refused, unreachable, error status, timed out or cancelled.
    if (reply->error() != QNetworkReply::NoError) return DownloadOutcome::ConnectFailed;
    takeBody();  // the last bytes, or the start of an empty body
    if (decided) return *decided;
    // A server that closes the connection early is not reported by Qt as an error.
    if (expected >= 0 && received != expected) return DownloadOutcome::ConnectFailed;
    return DownloadOutcome::Downloaded;
}

DownloadOutcome HttpTransfer::toFile(const QString& address, const QString& localPath,
                                     const AcceptDownloadedFile& accept, qint64 maxBytes) {
    // A target that is a symbolic link is replaced where the link points, so a
    // history shared through a link stays shared.
    const std::filesystem::path replacedPath = ReplacementTarget(QFile::encodeName(localPath).toStdString());
    const QString replaced = QFile::decodeName(QByteArray::fromStdString(replacedPath.string()));
    const QFileInfo target(replaced);
    // Beside the target, so that the final rename never crosses file systems.
    QTemporaryFile part(target.absolutePath() + QLatin1Char('/') + target.fileName() +
                        QStringLiteral(".XXXXXX.part"));
    part.setAutoRemove(true);
    const auto starts = [&] { return part.open(); };
    const auto chunk = [&](const QByteArray& data) {
        return part.write(data) == data.size() ? ChunkResult::Continue : ChunkResult::Failed;
    };
    const DownloadOutcome outcome = run(address, starts, chunk, maxBytes);
    if (outcome != DownloadOutcome::Downloaded) return outcome;

    if (!part.flush() || ::fsync(part.handle()) != 0) return DownloadOutcome::CreateFailed;
    TakePermissions(part, replaced);
    part.close();
    if (accept && !accept(part.fileName())) return DownloadOutcome::ConnectFailed;
    // rename(2) replaces the old file in one step; QFile::rename refuses to.
    if (std::rename(QFile::encodeName(part.fileName()).constData(), QFile::encodeName(replaced).constData()) != 0)
        return DownloadOutcome::CreateFailed;
    part.setAutoRemove(false);
    return DownloadOutcome::Downloaded;
}

std::optional<QByteArray> HttpTransfer::toMemory(const QString& address, qint64 maxBytes) {
    QByteArray body;
    const auto starts = [] { return true; };
    const auto chunk = [&](const QByteArray& data) {
        body.append(data.left(maxBytes - body.size()));
        return body.size() >= maxBytes ? ChunkResult::Enough : ChunkResult::Continue;
    };
    if (run(address, starts, chunk) != DownloadOutcome::Downloaded) return std::nullopt;
    return body;
}

DownloadOutcome DownloadToFile(const QString& address, const QString& localPath) {
    HttpTransfer transfer;
    return transfer.toFile(address, localPath);
}

}  // namespace mirelk
