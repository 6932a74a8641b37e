#pragma once
// HTTP downloads into a file or into memory, blocking for the caller.
//
// A transfer runs a local event loop until it ends, on whichever thread calls
// it: on the window's thread the window keeps painting and a modal progress
// dialog can follow `progress` and call `cancel`; on a worker thread a cancel
// flag set from elsewhere stops it (watchCancelFlag). Only http and https
// addresses are fetched, through the system proxy (never for loopback
// addresses), with the user agent "Velto". A gzip body is unpacked as it
// arrives (ResponseBody). Every transfer ends within its deadlines. One object
// runs one transfer at a time.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "net/download_outcome.h"
#include "net/response_body.h"

class QEventLoop;
class QNetworkReply;

namespace mirelk {

// How long a transfer may take. The idle deadline ends one whose server has
// gone silent (no answer, or no byte for that long); the overall deadline ends
// one that keeps trickling, which an idle deadline alone would let run for
// hours. Five minutes bring a history at the size limit (256 MiB) over a link
// of a little under 1 MB/s.
struct TransferDeadlines {
    static constexpr int kOverallMs = 5 * 60 * 1000;
    static constexpr int kIdleMs = 30 * 1000;
    int overallMs = kOverallMs;
    int idleMs = kIdleMs;
};

// A body downloaded whole into a temporary file beside its target
// ("<name>.XXXXXX.part"), not yet in place. Removed when it goes, unless it was
// put in place. Plain data: it may be handed from a worker thread to another.
class DownloadedFile {
public:
    DownloadedFile() = default;
    DownloadedFile(QString partPath, QString targetPath);
    ~DownloadedFile();
    DownloadedFile(DownloadedFile&& other) noexcept;
    DownloadedFile& operator=(DownloadedFile&& other) noexcept;
    DownloadedFile(const DownloadedFile&) = delete;
    DownloadedFile& operator=(const DownloadedFile&) = delete;

    bool valid() const { return !part_.isEmpty(); }
    // The temporary file, complete.
    const QString& path() const { return part_; }
    // Renames it over the target (the file a link there points at) in one step.
    // False, with why in Chinese and the path in `error`, when it cannot; the
    // temporary file is removed either way.
    bool putInPlace(QString* error);
    // Removes the temporary file now.
    void discard();

private:
    QString part_;
    QString target_;
};

// Checks a completely downloaded temporary file before it replaces the target;
// false keeps the old target and makes the outcome ConnectFailed.
using AcceptDownloadedFile = std::function<bool(const QString& completedFile)>;

class HttpTransfer : public QObject {
    Q_OBJECT
public:
    // At most this much of the body waits in memory between two writes to the file.
    static constexpr qint64 kReadBufferBytes = 256 * 1024;
    static constexpr qint64 kNoBodyLimit = -1;

    explicit HttpTransfer(QObject* parent = nullptr);

    void setDeadlines(const TransferDeadlines& deadlines) { deadlines_ = deadlines; }
    const TransferDeadlines& deadlines() const { return deadlines_; }
    // The deadlines every transfer made afterwards starts with (tests shorten them).
    static void SetDefaultDeadlines(const TransferDeadlines& deadlines);
    static TransferDeadlines DefaultDeadlines();

    // Headers sent with every request made afterwards, besides (or, for
    // "User-Agent", instead of) the transfer's own: what a feed expects.
    using RequestHeaders = std::vector<std::pair<QByteArray, QByteArray>>;
    void setRequestHeaders(RequestHeaders headers) { headers_ = std::move(headers); }

    // A flag another thread sets to cancel the running transfer, looked at a few
    // times a second; null: none. The flag must outlive the transfers.
    void watchCancelFlag(const std::atomic<bool>* flag) { cancelFlag_ = flag; }

    // Downloads `address` to a temporary file beside `localPath` ("<name>.XXXXXX.part"),
    // writing the body as it arrives, and renames it over `localPath` only when
    // the body is complete (and `accept` agrees). A body longer than `maxBytes`
    // (when not kNoBodyLimit), sent or unpacked, is abandoned as ConnectFailed
    // as soon as it is announced or received. Whatever goes wrong, `localPath`
    // is left as it was and the temporary file is removed.
    DownloadOutcome toFile(const QString& address, const QString& localPath, const AcceptDownloadedFile& accept = {},
                           qint64 maxBytes = kNoBodyLimit);
    // The same, leaving the complete temporary file in `file` for the caller to
    // check and put in place (or not); nothing replaces `localPath` here.
    DownloadOutcome toPartFile(const QString& address, const QString& localPath, DownloadedFile& file,
                               qint64 maxBytes = kNoBodyLimit);

    // Fetches at most `maxBytes` of the body into memory; a longer body is cut
    // there. nullopt when the address cannot be fetched.
    std::optional<QByteArray> toMemory(const QString& address, qint64 maxBytes);

    // Waits `milliseconds` between two transfers (the pause a feed asks for
    // between pages), on the thread's event loop; false, with the error
    // Cancelled, when it is cancelled meanwhile (cancel or the cancel flag).
    bool pause(int milliseconds);

    // True when the last transfer ended because it was cancelled.
    bool wasCancelled() const { return error_.failure == DownloadFailure::Cancelled; }
    // Why the last transfer failed (None after success).
    const DownloadError& error() const { return error_; }
    // After toFile ended as CreateFailed: why the local file could not be made or
    // written, in Chinese with its path ("磁盘空间不足：/…/his.xml"); else empty.
    QString fileError() const { return fileError_; }

signals:
    // Bytes received so far and the body size, -1 while unknown (as sent: of a
    // compressed body, the compressed bytes).
    void progress(qint64 received, qint64 total);

public slots:
    // Abandons the running transfer; it ends as ConnectFailed.
    void cancel();

private:
    // Runs one GET. `starts` is called once when a successful response begins
    // (false: CreateFailed); `chunk` gets the body piece by piece.
    DownloadOutcome run(const QString& address, const ResponseBody::Starts& starts, const ResponseBody::Chunk& chunk,
                        qint64 maxBytes = kNoBodyLimit);
    // Ends the running transfer for `failure`, unless it has already ended for another reason.
    void stop(DownloadFailure failure, int milliseconds = 0);

    TransferDeadlines deadlines_;
    RequestHeaders headers_;
    const std::atomic<bool>* cancelFlag_ = nullptr;
    DownloadError error_;
    QString fileError_;
    QNetworkReply* running_ = nullptr;
    QEventLoop* pausing_ = nullptr;
};

// One download with a default transfer (no progress display, no cancel).
DownloadOutcome DownloadToFile(const QString& address, const QString& localPath);

// True for an http or https address with a host.
bool IsDownloadAddress(const QString& address);

// True for the name of a temporary download file that toFile makes for `target`
// ("his.xml.a1B2c3.part"). A run that is killed leaves such a file behind.
bool IsPartialDownloadName(const QString& fileName);

}  // namespace mirelk
