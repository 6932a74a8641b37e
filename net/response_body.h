#pragma once
// What an HTTP response's status and headers decide about its body, and the
// body's pieces on their way to a writer (a download file, memory). Kept apart
// from the network so that every decision a download makes can be tested and
// fuzzed on plain bytes; HttpTransfer feeds it what the reply delivers, as the
// server sent it (compressed or not).

#include <QByteArray>

#include <functional>
#include <memory>
#include <optional>

#include "net/download_outcome.h"

namespace mirelk {

// The parts of a response head the body decisions read. `status` is -1 when the
// response has none (yet).
struct ResponseHead {
    int status = -1;
    QByteArray contentLength;    // the raw header value, empty when absent
    QByteArray contentEncoding;  // the raw header value, empty when absent
};

// True for 2xx: only such a body may reach the writer.
bool IsSuccessStatus(int status);

// The body size the server announced, in bytes as sent (compressed ones when
// the body is compressed); -1 when absent or malformed.
qint64 AnnouncedBodySize(const ResponseHead& head);

// The content encodings a request may offer: the ones ResponseBody unpacks.
inline constexpr const char* kAcceptedEncodings = "gzip";

// What a writer says after taking one piece of the body.
enum class ChunkResult { Continue, Enough, Failed };

class ResponseBody {
public:
    static constexpr qint64 kNoLimit = -1;
    // Called once, when a successful response's body begins; false: the writer
    // cannot be made (CreateFailed).
    using Starts = std::function<bool()>;
    using Chunk = std::function<ChunkResult(const QByteArray&)>;

    // At most `maxBytes` are sent and, of a compressed body, at most `maxBytes`
    // unpacked: the writer never gets more.
    ResponseBody(qint64 maxBytes, Starts starts, Chunk chunk);
    ~ResponseBody();
    ResponseBody(const ResponseBody&) = delete;
    ResponseBody& operator=(const ResponseBody&) = delete;

    // The next piece of the body as sent (empty when only the head has arrived),
    // with the head as known now. Returns the outcome as soon as it is known
    // before the end: an error status, a body announced or grown past maxBytes,
    // one that unpacks past maxBytes, an encoding we cannot unpack or damaged
    // compressed data (ConnectFailed), a writer that cannot start or write
    // (CreateFailed), a writer that has had enough (Downloaded). The caller then
    // stops the transfer and passes nothing more. A gzip body reaches the writer
    // unpacked, piece by piece.
    std::optional<DownloadOutcome> take(const ResponseHead& head, const QByteArray& data);
    // The response ended without a network error, after its last piece: a body
    // shorter or longer than announced, or compressed data that stops short, is
    // ConnectFailed.
    DownloadOutcome finish(const ResponseHead& head, const QByteArray& lastData);

    qint64 received() const { return received_; }  // bytes as sent
    qint64 expected() const { return expected_; }  // -1 while unknown
    // Why the body was refused, once take or finish gave ConnectFailed or
    // CreateFailed (FileFailed: the writer's).
    const DownloadError& error() const { return error_; }

private:
    class Inflater;
    std::optional<DownloadOutcome> Fail(DownloadFailure failure,
                                        DownloadOutcome outcome = DownloadOutcome::ConnectFailed);
    std::optional<DownloadOutcome> Write(const QByteArray& data);
    std::optional<DownloadOutcome> Unpack(const QByteArray& data);

    qint64 maxBytes_;
    Starts starts_;
    Chunk chunk_;
    std::optional<DownloadOutcome> decided_;
    DownloadError error_;
    bool started_ = false;
    qint64 received_ = 0;
    qint64 written_ = 0;
    qint64 expected_ = -1;
    std::unique_ptr<Inflater> inflater_;  // set while a gzip body arrives
};

}  // namespace mirelk
