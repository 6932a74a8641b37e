// A download's response as the network delivers it: a status, the length and
// encoding headers, then the body in pieces of any size (plain or gzip), into a
// writer that may fail. Properties: only a 2xx body in an encoding we unpack
// reaches the writer; nothing past the limit is ever written; a download that
// ends as Downloaded wrote exactly the body received, unpacked (all of it, or
// as much as the writer wanted), and, when the length was announced, exactly
// that many bytes arrived; CreateFailed comes only from the writer; only a
// compressed body is refused for its unpacked size.
#include <zlib.h>

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "fuzz_check.h"
#include "net/response_body.h"

using namespace mirelk;

namespace {
// Reads the input front to back; past its end every read gives zero.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    QByteArray bytes(std::size_t count) {
        const std::size_t n = std::min(count, size_ - pos_);
        QByteArray out(reinterpret_cast<const char*>(data_ + pos_), static_cast<qsizetype>(n));
        pos_ += n;
        return out;
    }
    bool done() const { return pos_ >= size_; }
    QByteArray rest() { return bytes(size_ - pos_); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};
// `bytes` as a gzip file.
QByteArray Gzip(const QByteArray& bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(bytes.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// What `sent` unpacks to, member after member, up to the first damaged byte and
// at most `cap` bytes; `whole` tells whether the last member ended.
QByteArray Gunzip(const QByteArray& sent, qsizetype cap, bool* whole) {
    QByteArray out;
    *whole = false;
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return out;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(sent.constData()));
    stream.avail_in = static_cast<uInt>(sent.size());
    char piece[4096];
    while (out.size() < cap) {
        stream.next_out = reinterpret_cast<Bytef*>(piece);
        stream.avail_out = sizeof piece;
        const int result = inflate(&stream, Z_NO_FLUSH);
        out.append(piece, static_cast<qsizetype>(sizeof piece - stream.avail_out));
        if (result == Z_STREAM_END) {
            *whole = true;
            if (stream.avail_in == 0 || inflateReset(&stream) != Z_OK) break;
            *whole = false;
        } else if (result != Z_OK) {
            break;
        }
    }
    inflateEnd(&stream);
    return out.left(cap);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    ResponseHead head;
    const int statusHigh = in.byte();
    head.status = 100 + statusHigh * 2 + (in.byte() & 1);  // 100..611
    const std::uint8_t flags = in.byte();
    const qint64 limits[] = {ResponseBody::kNoLimit, 0, 1, 16, 100, 4096};
    const qint64 maxBytes = limits[flags % 6];
    const bool writerStartFails = (flags & 0x08) != 0;
    const int failAtChunk = (flags & 0x10) ? in.byte() % 8 : -1;  // -1: never
    const qint64 enoughAt = (flags & 0x20) ? in.byte() * 4 : -1;  // the writer has had enough
    head.contentLength = in.bytes(in.byte() % 24);
    head.contentEncoding = in.bytes(in.byte() % 12);
    // A compressed body: the rest of the input is gzipped here (one byte of it
    // damaged on request), so the unpacking is reached by more than luck.
    const bool gzipped = (flags & 0x40) != 0;
    QByteArray gzipBody;
    if (gzipped) {
        head.contentEncoding = " GZip ";
        const std::uint8_t damageAt = in.byte();
        gzipBody = Gzip(in.rest());
        if ((flags & 0x80) && !gzipBody.isEmpty()) gzipBody[damageAt % gzipBody.size()] ^= 0x5A;
    }
    const QByteArray encoding = head.contentEncoding.trimmed().toLower();
    const bool unpacked = encoding == "gzip" || encoding == "x-gzip";
    const bool knownEncoding = unpacked || encoding.isEmpty() || encoding == "identity";

    bool started = false;
    int chunks = 0;
    QByteArray written;
    ResponseBody body(
        maxBytes,
        [&] {
            FUZZ_CHECK(!started);
            started = true;
            return !writerStartFails;
        },
        [&](const QByteArray& piece) {
            FUZZ_CHECK(started && !writerStartFails);
            FUZZ_CHECK(!piece.isEmpty());
            if (chunks++ == failAtChunk) return ChunkResult::Failed;
            written += piece;
            FUZZ_CHECK(maxBytes < 0 || written.size() <= maxBytes);
            return enoughAt >= 0 && written.size() >= enoughAt ? ChunkResult::Enough : ChunkResult::Continue;
        });

    QByteArray delivered;
    std::optional<DownloadOutcome> outcome;
    if (gzipped) {
        for (qsizetype at = 0, step = 1; !outcome && at < gzipBody.size(); at += step, step = step * 3 % 61 + 1) {
            const QByteArray piece = gzipBody.mid(at, step);
            delivered += piece;
            outcome = body.take(head, piece);
        }
    } else {
        while (!outcome && !in.done()) {
            const QByteArray piece = in.bytes(in.byte() % 64);
            delivered += piece;
            outcome = body.take(head, piece);
        }
    }
    const bool endedEarly = outcome.has_value();
    if (!outcome) outcome = body.finish(head, {});
    // A body decided early stays decided: nothing more reaches the writer.
    if (endedEarly) FUZZ_CHECK(body.take(head, "more") == *outcome);

    if (!IsSuccessStatus(head.status) || !knownEncoding) {
        FUZZ_CHECK(!started);
        FUZZ_CHECK(*outcome == DownloadOutcome::ConnectFailed);
    }
    if (*outcome == DownloadOutcome::CreateFailed) FUZZ_CHECK(writerStartFails || failAtChunk >= 0);
    if (body.error().failure == DownloadFailure::DecodedTooLarge) FUZZ_CHECK(unpacked);
    if (*outcome == DownloadOutcome::Downloaded) {
        FUZZ_CHECK(IsSuccessStatus(head.status) && started);
        // The body as the writer should see it: unpacked when it was compressed.
        bool whole = true;
        const QByteArray expected = unpacked ? Gunzip(delivered, written.size() + 1, &whole) : delivered;
        FUZZ_CHECK(expected.startsWith(written));
        if (!endedEarly) {
            FUZZ_CHECK(written == expected && whole);
            const qint64 announced = AnnouncedBodySize(head);
            FUZZ_CHECK(announced < 0 || delivered.size() == announced);
        } else {
            FUZZ_CHECK(enoughAt >= 0 && written.size() >= enoughAt);
        }
    }
    FUZZ_CHECK(maxBytes < 0 || written.size() <= maxBytes);
    return 0;
}
