#include "net/response_body.h"

#include <utility>

namespace mirelk {

bool IsSuccessStatus(int status) { return status >= 200 && status <= 299; }

qint64 AnnouncedBodySize(const ResponseHead& head) {
    const QByteArray encoding = head.contentEncoding.trimmed().toLower();
    if (!encoding.isEmpty() && encoding != "identity") return -1;
    bool ok = false;
    const qint64 size = head.contentLength.trimmed().toLongLong(&ok);
    return ok && size >= 0 ? size : -1;
}

ResponseBody::ResponseBody(qint64 maxBytes, Starts starts, Chunk chunk)
    : maxBytes_(maxBytes), starts_(std::move(starts)), chunk_(std::move(chunk)) {}

std::optional<DownloadOutcome> ResponseBody::take(const ResponseHead& head, const QByteArray& data) {
    if (decided_) return decided_;
    if (!started_) {
        // An error page must never reach the writer: its status decides first.
        if (!IsSuccessStatus(head.status)) return decided_ = DownloadOutcome::ConnectFailed;
        started_ = true;
        expected_ = AnnouncedBodySize(head);
        if (maxBytes_ >= 0 && expected_ > maxBytes_) return decided_ = DownloadOutcome::ConnectFailed;
        if (!starts_()) return decided_ = DownloadOutcome::CreateFailed;
    }
    if (data.isEmpty()) return std::nullopt;
    received_ += data.size();
    if (maxBytes_ >= 0 && received_ > maxBytes_) return decided_ = DownloadOutcome::ConnectFailed;
    switch (chunk_(data)) {
        case ChunkResult::Continue: return std::nullopt;
        case ChunkResult::Enough: return decided_ = DownloadOutcome::Downloaded;
        case ChunkResult::Failed: return decided_ = DownloadOutcome::CreateFailed;
    }
    return std::nullopt;
}

DownloadOutcome ResponseBody::finish(const ResponseHead& head, const QByteArray& lastData) {
    // The last bytes, or the start of an empty body.
    if (const auto outcome = take(head, lastData)) return *outcome;
    // A server that closes the connection early is not reported by Qt as an error.
    if (expected_ >= 0 && received_ != expected_) return DownloadOutcome::ConnectFailed;
    return DownloadOutcome::Downloaded;
}

}  // namespace mirelk
