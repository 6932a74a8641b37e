#pragma once
// HTTP downloads into a file or into memory, blocking for the caller.
//
// A transfer runs a local event loop until it ends, so the window keeps
// painting and a modal progress dialog can follow `progress` and call
// `cancel`. Only http and https addresses are fetched, through the system
// proxy (never for loopback addresses), with the user agent "Velto". One
// object runs one transfer at a time.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

#include "net/download_outcome.h"
#include "net/response_body.h"

class QNetworkReply;

namespace mirelk {

// Checks a completely downloaded temporary file before it replaces the target;
// false keeps the old target and makes the outcome ConnectFailed.
using AcceptDownloadedFile = std::function<bool(const QString& completedFile)>;

class HttpTransfer : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutMs = 30000;
    // At most this much of the body waits in memory between two writes to the file.
    static constexpr qint64 kReadBufferBytes = 256 * 1024;
    static constexpr qint64 kNoBodyLimit = -1;

    explicit HttpTransfer(QObject* parent = nullptr);

    // Time without any transferred byte after which a transfer is abandoned.
    void setTransferTimeout(int milliseconds) { timeoutMs_ = milliseconds; }
    int transferTimeout() const { return timeoutMs_; }

    // Downloads `address` to a temporary file beside `localPath` ("<name>.XXXXXX.part"),
    // writing the body as it arrives, and renames it over `localPath` only when
    // the body is complete (and `accept` agrees). A body longer than `maxBytes`
    // (when not kNoBodyLimit) is abandoned as ConnectFailed as soon as it is
    // announced or received. Whatever goes wrong, `localPath` is left as it was
    // and the temporary file is removed.
    DownloadOutcome toFile(const QString& address, const QString& localPath, const AcceptDownloadedFile& accept = {},
                           qint64 maxBytes = kNoBodyLimit);

    // Fetches at most `maxBytes` of the body into memory; a longer body is cut
    // there. nullopt when the address cannot be fetched.
    std::optional<QByteArray> toMemory(const QString& address, qint64 maxBytes);

    // True when the last transfer ended because `cancel` was called.
    bool wasCancelled() const { return cancelled_; }
    // After toFile ended as CreateFailed: why the local file could not be made or
    // written, in Chinese with its path ("磁盘空间不足：/…/his.xml"); else empty.
    QString fileError() const { return fileError_; }

signals:
    // Bytes received so far and the body size, -1 while unknown.
    void progress(qint64 received, qint64 total);

public slots:
    // Abandons the running transfer; it ends as ConnectFailed.
    void cancel();

private:
    // Runs one GET. `starts` is called once when a successful response begins
    // (false: CreateFailed); `chunk` gets the body piece by piece.
    DownloadOutcome run(const QString& address, const ResponseBody::Starts& starts, const ResponseBody::Chunk& chunk,
                        qint64 maxBytes = kNoBodyLimit);

    int timeoutMs_ = kDefaultTimeoutMs;
    bool cancelled_ = false;
    QString fileError_;
    QNetworkReply* running_ = nullptr;
};

// One download with a default transfer (no progress display, no cancel).
DownloadOutcome DownloadToFile(const QString& address, const QString& localPath);

// True for an http or https address with a host.
bool IsDownloadAddress(const QString& address);

// True for the name of a temporary download file that toFile makes for `target`
// ("his.xml.a1B2c3.part"). A run that is killed leaves such a file behind.
bool IsPartialDownloadName(const QString& fileName);

}  // namespace mirelk
