#include "net/response_body.h"

#include <zlib.h>

#include <utility>

namespace mirelk {

namespace {
// Unpacked a piece at a time, so a small compressed body that unpacks to a
// huge one is stopped at the limit instead of filling memory first.
constexpr uInt kUnpackedPieceBytes = 64 * 1024;

bool IsIdentity(const QByteArray& encoding) { return encoding.isEmpty() || encoding == "identity"; }
bool IsGzip(const QByteArray& encoding) { return encoding == "gzip" || encoding == "x-gzip"; }
}  // namespace

// A zlib stream reading the gzip format (one member after another, as gzip
// itself writes them when files are joined).
class ResponseBody::Inflater {
public:
    Inflater() { ready_ = inflateInit2(&stream_, 16 + MAX_WBITS) == Z_OK; }
    ~Inflater() {
        if (ready_) inflateEnd(&stream_);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    bool ready() const { return ready_; }
    bool ended() const { return ended_; }
    z_stream& stream() { return stream_; }
    void Ended() { ended_ = true; }
    // More bytes after the end of a member: the next member begins.
    bool Restart() {
        ended_ = false;
        return inflateReset(&stream_) == Z_OK;
    }

private:
    z_stream stream_{};
    bool ready_ = false;
    bool ended_ = false;
};

bool IsSuccessStatus(int status) { return status >= 200 && status <= 299; }

qint64 AnnouncedBodySize(const ResponseHead& head) {
    bool ok = false;
    const qint64 size = head.contentLength.trimmed().toLongLong(&ok);
    return ok && size >= 0 ? size : -1;
}

ResponseBody::ResponseBody(qint64 maxBytes, Starts starts, Chunk chunk)
    : maxBytes_(maxBytes), starts_(std::move(starts)), chunk_(std::move(chunk)) {}

ResponseBody::~ResponseBody() = default;

std::optional<DownloadOutcome> ResponseBody::Fail(DownloadFailure failure, DownloadOutcome outcome) {
    error_.failure = failure;
    if (failure == DownloadFailure::TooLarge || failure == DownloadFailure::DecodedTooLarge) error_.limit = maxBytes_;
    return decided_ = outcome;
}

std::optional<DownloadOutcome> ResponseBody::Write(const QByteArray& data) {
    // Checked before the writer sees the piece: nothing past the limit is written.
    if (maxBytes_ >= 0 && written_ + data.size() > maxBytes_)
        return Fail(inflater_ ? DownloadFailure::DecodedTooLarge : DownloadFailure::TooLarge);
    written_ += data.size();
    switch (chunk_(data)) {
        case ChunkResult::Continue: return std::nullopt;
        case ChunkResult::Enough: return decided_ = DownloadOutcome::Downloaded;
        case ChunkResult::Failed: return Fail(DownloadFailure::FileFailed, DownloadOutcome::CreateFailed);
    }
    return std::nullopt;
}

std::optional<DownloadOutcome> ResponseBody::Unpack(const QByteArray& data) {
    z_stream& stream = inflater_->stream();
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    QByteArray piece(kUnpackedPieceBytes, Qt::Uninitialized);
    while (true) {
        if (inflater_->ended()) {
            if (stream.avail_in == 0) return std::nullopt;
            if (!inflater_->Restart()) return Fail(DownloadFailure::BadCompression);
        }
        stream.next_out = reinterpret_cast<Bytef*>(piece.data());
        stream.avail_out = kUnpackedPieceBytes;
        const int result = inflate(&stream, Z_NO_FLUSH);
        if (result == Z_STREAM_END) {
            inflater_->Ended();
        } else if (result != Z_OK && result != Z_BUF_ERROR) {
            return Fail(DownloadFailure::BadCompression);
        }
        const qsizetype produced = static_cast<qsizetype>(kUnpackedPieceBytes - stream.avail_out);
        if (produced > 0)
            if (const auto outcome = Write(piece.left(produced))) return outcome;
        // The output had room left and no input is waiting: this piece is done.
        if (!inflater_->ended() && stream.avail_in == 0 && stream.avail_out > 0) return std::nullopt;
        if (result == Z_BUF_ERROR && produced == 0) return std::nullopt;
    }
}

std::optional<DownloadOutcome> ResponseBody::take(const ResponseHead& head, const QByteArray& data) {
    if (decided_) return decided_;
    if (!started_) {
        // An error page must never reach the writer: its status decides first.
        if (!IsSuccessStatus(head.status)) {
            error_.status = head.status;
            return Fail(DownloadFailure::ErrorStatus);
        }
        started_ = true;
        expected_ = AnnouncedBodySize(head);
        if (maxBytes_ >= 0 && expected_ > maxBytes_) return Fail(DownloadFailure::TooLarge);
        const QByteArray encoding = head.contentEncoding.trimmed().toLower();
        if (IsGzip(encoding)) {
            inflater_ = std::make_unique<Inflater>();
            if (!inflater_->ready()) return Fail(DownloadFailure::BadCompression);
        } else if (!IsIdentity(encoding)) {
            error_.detail = QString::fromLatin1(head.contentEncoding.trimmed().left(40));
            return Fail(DownloadFailure::UnknownEncoding);
        }
        if (!starts_()) return Fail(DownloadFailure::FileFailed, DownloadOutcome::CreateFailed);
    }
    if (data.isEmpty()) return std::nullopt;
    received_ += data.size();
    if (maxBytes_ >= 0 && received_ > maxBytes_) return Fail(DownloadFailure::TooLarge);
    return inflater_ ? Unpack(data) : Write(data);
}

DownloadOutcome ResponseBody::finish(const ResponseHead& head, const QByteArray& lastData) {
    // The last bytes, or the start of an empty body.
    if (const auto outcome = take(head, lastData)) return *outcome;
    // A server that closes the connection early is not reported by Qt as an error.
    if (expected_ >= 0 && received_ != expected_) return *Fail(DownloadFailure::Incomplete);
    // A compressed body that stops before its end lacks its last bytes; an empty
    // one lacks all of them.
    if (inflater_ && !inflater_->ended()) return *Fail(DownloadFailure::Incomplete);
    return DownloadOutcome::Downloaded;
}

}  // namespace mirelk
