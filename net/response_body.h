#pragma once
// What an HTTP response's status and headers decide about its body, and the
// body's pieces on their way to a writer (a download file, memory). Kept apart
// from the network so that every decision a download makes can be tested and
// fuzzed on plain bytes; HttpTransfer feeds it what the reply delivers.

#include <QByteArray>

#include <functional>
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

// The body size the server announced, when the bytes we read are the bytes it
// counted (no content encoding); -1 otherwise or when the length is malformed.
qint64 AnnouncedBodySize(const ResponseHead& head);

// What a writer says after taking one piece of the body.
enum class ChunkResult { Continue, Enough, Failed };

class ResponseBody {
public:
    static constexpr qint64 kNoLimit = -1;
    // Called once, when a successful response's body begins; false: the writer
    // cannot be made (CreateFailed).
    using Starts = std::function<bool()>;
    using Chunk = std::function<ChunkResult(const QByteArray&)>;

    ResponseBody(qint64 maxBytes, Starts starts, Chunk chunk);

    // The next piece of the body (empty when only the head has arrived), with the
    // head as known now. Returns the outcome as soon as it is known before the
    // end: an error status or a body announced or grown past maxBytes
    // (ConnectFailed), a writer that cannot start or write (CreateFailed), a
    // writer that has had enough (Downloaded). The caller then stops the
    // transfer and passes nothing more.
    std::optional<DownloadOutcome> take(const ResponseHead& head, const QByteArray& data);
    // The response ended without a network error, after its last piece: a body
    // shorter or longer than announced is ConnectFailed.
    DownloadOutcome finish(const ResponseHead& head, const QByteArray& lastData);

    qint64 received() const { return received_; }
    qint64 expected() const { return expected_; }  // -1 while unknown

private:
    qint64 maxBytes_;
    Starts starts_;
    Chunk chunk_;
    std::optional<DownloadOutcome> decided_;
    bool started_ = false;
    qint64 received_ = 0;
    qint64 expected_ = -1;
};

}  // namespace mirelk
