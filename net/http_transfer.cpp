#include "net/http_transfer.h"

#include <QElapsedTimer>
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
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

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

namespace {
std::atomic<int> defaultOverallMs{TransferDeadlines::kOverallMs};
std::atomic<int> defaultIdleMs{TransferDeadlines::kIdleMs};
// How often a running transfer looks at its deadlines and its cancel flag.
constexpr int kWatchMs = 50;

// Why the network layer gave up, for a reply that ended with an error before
// its body was decided.
DownloadError NetworkFailure(const QNetworkReply& reply, const QUrl& url, bool answered) {
    DownloadError error;
    switch (reply.error()) {
        case QNetworkReply::ConnectionRefusedError:
            error.failure = DownloadFailure::Refused;
            error.detail = url.port() >= 0 ? QStringLiteral("%1:%2").arg(url.host()).arg(url.port()) : url.host();
            break;
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError: error.failure = DownloadFailure::NoNetwork; break;
        case QNetworkReply::HostNotFoundError:
            error.failure = DownloadFailure::HostNotFound;
            error.detail = url.host();
            break;
        case QNetworkReply::RemoteHostClosedError:
            if (answered) {
                error.failure = DownloadFailure::Incomplete;
                break;
            }
            [[fallthrough]];
        default:
            error.failure = DownloadFailure::NetworkError;
            error.detail = reply.errorString();
            break;
    }
    return error;
}

// An address as a reason names it: readable, and cut where a hostile server
// would make it fill the status line (a data: address can be megabytes).
QString AddressText(const QUrl& address) {
    constexpr qsizetype kMaxChars = 200;
    const QString text = address.toDisplayString();
    return text.size() <= kMaxChars ? text : text.left(kMaxChars) + QStringLiteral("…");
}

// Why a reply that ended on a redirect status failed. Qt follows a redirect
// unless it leads to another scheme than http or https, or from https to http,
// and gives up after a number of them; a followed one can fail where it led.
DownloadError RedirectFailure(const QNetworkReply& reply) {
    DownloadError error;
    // Where the last redirect pointed, resolved against the address that sent it.
    const QUrl target = reply.url().resolved(QUrl::fromEncoded(reply.rawHeader("Location")));
    switch (reply.error()) {
        case QNetworkReply::ProtocolUnknownError:
            error.failure = DownloadFailure::RedirectScheme;
            error.detail = AddressText(target);
            break;
        case QNetworkReply::InsecureRedirectError:
            error.failure = DownloadFailure::RedirectInsecure;
            error.detail = AddressText(target);
            break;
        case QNetworkReply::TooManyRedirectsError:
            error.failure = DownloadFailure::RedirectLoop;
            error.detail = AddressText(reply.url());
            break;
        default:  // followed, and failed where it led
            error = NetworkFailure(reply, reply.url(), false);
            break;
    }
    return error;
}
}  // namespace

DownloadedFile::DownloadedFile(QString partPath, QString targetPath)
    : part_(std::move(partPath)), target_(std::move(targetPath)) {}

DownloadedFile::~DownloadedFile() { discard(); }

DownloadedFile::DownloadedFile(DownloadedFile&& other) noexcept
    : part_(std::exchange(other.part_, {})), target_(std::exchange(other.target_, {})) {}

DownloadedFile& DownloadedFile::operator=(DownloadedFile&& other) noexcept {
    if (this != &other) {
        discard();
        part_ = std::exchange(other.part_, {});
        target_ = std::exchange(other.target_, {});
    }
    return *this;
}

void DownloadedFile::discard() {
    if (part_.isEmpty()) return;
    QFile::remove(part_);
    part_.clear();
}

bool DownloadedFile::putInPlace(QString* error) {
    if (part_.isEmpty()) return false;
    // rename(2) replaces the old file in one step; QFile::rename refuses to.
    errno = 0;
    if (std::rename(QFile::encodeName(part_).constData(), QFile::encodeName(target_).constData()) != 0) {
        const int code = errno != 0 ? errno : EIO;
        if (error) *error = QString::fromStdString(FileErrorText(code, QFile::encodeName(target_).toStdString()));
        discard();
        return false;
    }
    part_.clear();
    return true;
}

HttpTransfer::HttpTransfer(QObject* parent) : QObject(parent), deadlines_(DefaultDeadlines()) {}

void HttpTransfer::SetDefaultDeadlines(const TransferDeadlines& deadlines) {
    defaultOverallMs = deadlines.overallMs;
    defaultIdleMs = deadlines.idleMs;
}

TransferDeadlines HttpTransfer::DefaultDeadlines() {
    TransferDeadlines deadlines;
    deadlines.overallMs = defaultOverallMs;
    deadlines.idleMs = defaultIdleMs;
    return deadlines;
}

void HttpTransfer::cancel() {
    if (pausing_) {
        error_.failure = DownloadFailure::Cancelled;
        pausing_->quit();
        return;
    }
    stop(DownloadFailure::Cancelled);
}

bool HttpTransfer::pause(int milliseconds) {
    error_ = {};
    if (milliseconds <= 0) {
        if (cancelFlag_ && cancelFlag_->load()) error_.failure = DownloadFailure::Cancelled;
        return error_.failure != DownloadFailure::Cancelled;
    }
    QEventLoop loop;
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer watchTimer;
    connect(&watchTimer, &QTimer::timeout, &loop, [&] {
        if (cancelFlag_ && cancelFlag_->load()) {
            error_.failure = DownloadFailure::Cancelled;
            loop.quit();
        } else if (elapsed.elapsed() >= milliseconds) {
            loop.quit();
        }
    });
    watchTimer.start(std::min(kWatchMs, milliseconds));
    pausing_ = &loop;
    loop.exec();
    pausing_ = nullptr;
    return error_.failure != DownloadFailure::Cancelled;
}

void HttpTransfer::stop(DownloadFailure failure, int milliseconds) {
    if (!running_) return;
    if (error_.failure == DownloadFailure::None) {
        error_.failure = failure;
        error_.milliseconds = milliseconds;
    }
    running_->abort();
}

bool IsPartialDownloadName(const QString& fileName) {
    // QTemporaryFile replaces the six X of the pattern with letters and digits.
    static const QRegularExpression pattern(QStringLiteral("^.+\\.[A-Za-z0-9]{6}\\.part$"));
    return pattern.match(fileName).hasMatch();
}

DownloadOutcome HttpTransfer::run(const QString& address, const ResponseBody::Starts& starts,
                                  const ResponseBody::Chunk& chunk, qint64 maxBytes) {
    error_ = {};
    if (!IsDownloadAddress(address)) {
        error_.failure = DownloadFailure::BadAddress;
        error_.detail = address;
        return DownloadOutcome::ConnectFailed;
    }

    QNetworkAccessManager manager;
    manager.setProxyFactory(new SystemProxyUnlessLoopback);
    const QUrl url(address);
    QNetworkRequest request{url};
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Velto"));
    // Offered here rather than by Qt: Qt then passes a compressed body on as it
    // came, and ResponseBody unpacks it within the size limit. Qt's own
    // unpacking has no such limit and fails late and obscurely on a gzip bomb.
    request.setRawHeader("Accept-Encoding", kAcceptedEncodings);
    for (const auto& [name, value] : headers_) request.setRawHeader(name, value);
    QNetworkReply* reply = manager.get(request);  // owned by the manager
    // Qt stops reading from the socket while this much waits unread, so a fast
    // server cannot pile the body up in memory faster than it reaches the file.
    reply->setReadBufferSize(kReadBufferBytes);
    running_ = reply;

    ResponseBody body(maxBytes, starts, chunk);
    // Set when the outcome is known before the server has finished sending.
    std::optional<DownloadOutcome> decided;
    QElapsedTimer sinceStart;
    QElapsedTimer sinceActivity;
    sinceStart.start();
    sinceActivity.start();
    const auto takeBody = [&] {
        sinceActivity.restart();
        const QByteArray data = reply->readAll();
        if (decided) return;  // the rest of an error page, thrown away
        decided = body.take(HeadOf(*reply), data);
        if (decided) {
            reply->abort();
            return;
        }
        if (!data.isEmpty()) emit progress(body.received(), body.expected());  // may cancel
    };
    const auto watch = [&] {
        if (cancelFlag_ && cancelFlag_->load()) {
            stop(DownloadFailure::Cancelled);
        } else if (sinceStart.elapsed() >= deadlines_.overallMs) {
            stop(DownloadFailure::OverallDeadline, deadlines_.overallMs);
        } else if (sinceActivity.elapsed() >= deadlines_.idleMs) {
            stop(DownloadFailure::IdleDeadline, deadlines_.idleMs);
        }
    };

    QEventLoop loop;
    connect(reply, &QNetworkReply::readyRead, &loop, takeBody);
    connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] { sinceActivity.restart(); });
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer watchTimer;
    connect(&watchTimer, &QTimer::timeout, &loop, watch);
    watchTimer.start(kWatchMs);
    if (!reply->isFinished()) loop.exec();
    watchTimer.stop();
    running_ = nullptr;

    // A failure where a followed redirect led names that address.
    const auto noteRedirect = [&] {
        if (reply->url() != url && error_.redirectedTo.isEmpty()) error_.redirectedTo = AddressText(reply->url());
    };
    if (decided) {
        if (*decided != DownloadOutcome::Downloaded) {
            error_ = body.error();
            noteRedirect();
        }
        return *decided;
    }
    // Cancelled or past a deadline.
    if (error_.failure != DownloadFailure::None) return DownloadOutcome::ConnectFailed;
    const ResponseHead head = HeadOf(*reply);
    if (reply->error() != QNetworkReply::NoError) {
        if (head.status >= 300 && head.status < 400) {
            // A redirect that was refused, or led to an address that failed:
            // said as such, not as the redirect's own status.
            error_ = RedirectFailure(*reply);
            if (error_.failure != DownloadFailure::RedirectLoop) noteRedirect();
        } else if (head.status >= 0 && !IsSuccessStatus(head.status)) {
            // An error status without a body: the server's answer all the same.
            error_.failure = DownloadFailure::ErrorStatus;
            error_.status = head.status;
            noteRedirect();
        } else {
            error_ = NetworkFailure(*reply, url, head.status >= 0);
            noteRedirect();
        }
        return DownloadOutcome::ConnectFailed;
    }
    const DownloadOutcome outcome = body.finish(head, reply->readAll());
    if (outcome != DownloadOutcome::Downloaded) error_ = body.error();
    return outcome;
}

DownloadOutcome HttpTransfer::toPartFile(const QString& address, const QString& localPath, DownloadedFile& file,
                                         qint64 maxBytes) {
    file = DownloadedFile();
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
        error_.failure = DownloadFailure::FileFailed;
        error_.detail = fileError_;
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
    if (outcome == DownloadOutcome::CreateFailed) {
        error_.detail = fileError_;
        return outcome;
    }
    if (outcome != DownloadOutcome::Downloaded) return outcome;

    errno = 0;
    if (!part.flush() || ::fsync(part.handle()) != 0) {
        createFailed();
        return DownloadOutcome::CreateFailed;
    }
    TakePermissions(part, replaced);
    part.close();
    part.setAutoRemove(false);
    file = DownloadedFile(part.fileName(), replaced);
    return DownloadOutcome::Downloaded;
}

DownloadOutcome HttpTransfer::toFile(const QString& address, const QString& localPath,
                                     const AcceptDownloadedFile& accept, qint64 maxBytes) {
    DownloadedFile file;
    const DownloadOutcome outcome = toPartFile(address, localPath, file, maxBytes);
    if (outcome != DownloadOutcome::Downloaded) return outcome;
    if (accept && !accept(file.path())) {
        error_.failure = DownloadFailure::Refusal;
        return DownloadOutcome::ConnectFailed;
    }
    if (!file.putInPlace(&fileError_)) {
        error_.failure = DownloadFailure::FileFailed;
        error_.detail = fileError_;
        return DownloadOutcome::CreateFailed;
    }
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
