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

#include <cerrno>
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

// What the body decisions read of the reply's head.
ResponseHead HeadOf(const QNetworkReply& reply) {
    ResponseHead head;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) head.status = status.toInt();
    head.contentLength = reply.rawHeader("Content-Length");
    head.contentEncoding = reply.rawHeader("Content-Encoding");
    return head;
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

DownloadOutcome HttpTransfer::run(const QString& address, const ResponseBody::Starts& starts,
                                  const ResponseBody::Chunk& chunk, qint64 maxBytes) {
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

    ResponseBody body(maxBytes, starts, chunk);
    // Set when the outcome is known before the server has finished sending.
    std::optional<DownloadOutcome> decided;
    const auto takeBody = [&] {
        const QByteArray data = reply->readAll();
        if (decided) return;  // the rest of an error page, thrown away
        decided = body.take(HeadOf(*reply), data);
        if (decided) {
            reply->abort();
            return;
        }
        if (!data.isEmpty()) emit progress(body.received(), body.expected());  // may cancel
    };

    QEventLoop loop;
    connect(reply, &QNetworkReply::readyRead, &loop, takeBody);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec();
    running_ = nullptr;

    if (decided) return *decided;
    // Refused, unreachable, error status, timed out or cancelled.
    if (reply->error() != QNetworkReply::NoError) return DownloadOutcome::ConnectFailed;
    return body.finish(HeadOf(*reply), reply->readAll());
}

DownloadOutcome HttpTransfer::toFile(const QString& address, const QString& localPath,
                                     const AcceptDownloadedFile& accept, qint64 maxBytes) {
    // A target that is a symbolic link is replaced where the link points, so a
    // history shared through a link stays shared.
    const std::filesystem::path replacedPath = ReplacementTarget(QFile::encodeName(localPath).toStdString());
    const QString replaced = QFile::decodeName(QByteArray::fromStdString(replacedPath.string()));
    const QFileInfo target(replaced);
    // Beside the target, so that the final rename never crosses file systems.
    QTemporaryFile part(target.absolutePath() + QLatin1Char('/') + target.fileName() + QStringLiteral(".XXXXXX.part"));
    part.setAutoRemove(true);
    // Called right after the failing system call, while errno still tells why.
    const auto createFailed = [&] {
        const int code = errno != 0 ? errno : EIO;
        fileError_ = QString::fromStdString(FileErrorText(code, replacedPath));
        return false;
    };
    const auto starts = [&] {
        errno = 0;
        return part.open() || createFailed();
    };
    const auto chunk = [&](const QByteArray& data) {
        errno = 0;
        if (part.write(data) == data.size()) return ChunkResult::Continue;
        createFailed();
        return ChunkResult::Failed;
    };
    fileError_.clear();
    const DownloadOutcome outcome = run(address, starts, chunk, maxBytes);
    if (outcome != DownloadOutcome::Downloaded) return outcome;

    errno = 0;
    if (!part.flush() || ::fsync(part.handle()) != 0) {
        createFailed();
        return DownloadOutcome::CreateFailed;
    }
    TakePermissions(part, replaced);
    part.close();
    if (accept && !accept(part.fileName())) return DownloadOutcome::ConnectFailed;
    // rename(2) replaces the old file in one step; QFile::rename refuses to.
    if (std::rename(QFile::encodeName(part.fileName()).constData(), QFile::encodeName(replaced).constData()) != 0) {
        createFailed();
        return DownloadOutcome::CreateFailed;
    }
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
