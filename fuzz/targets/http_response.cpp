// A download's response as the network delivers it: a status, the length and
// encoding headers, then the body in pieces of any size, into a writer that may
// fail. Properties: only a 2xx body reaches the writer; nothing past the limit
// is ever written; a download that ends as Downloaded wrote exactly the bytes
// received (all of them, or as many as the writer wanted), and, when the
// length was announced without an encoding, exactly that many; CreateFailed
// comes only from the writer.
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

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};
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
    while (!outcome && !in.done()) {
        const QByteArray piece = in.bytes(in.byte() % 64);
        delivered += piece;
        outcome = body.take(head, piece);
    }
    const bool endedEarly = outcome.has_value();
    if (!outcome) outcome = body.finish(head, {});
    // A body decided early stays decided: nothing more reaches the writer.
    if (endedEarly) FUZZ_CHECK(body.take(head, "more") == *outcome);

    if (!IsSuccessStatus(head.status)) {
        FUZZ_CHECK(!started);
        FUZZ_CHECK(*outcome == DownloadOutcome::ConnectFailed);
    }
    if (*outcome == DownloadOutcome::CreateFailed) FUZZ_CHECK(writerStartFails || failAtChunk >= 0);
    if (*outcome == DownloadOutcome::Downloaded) {
        FUZZ_CHECK(IsSuccessStatus(head.status) && started);
        FUZZ_CHECK(delivered.startsWith(written));
        if (!endedEarly) {
            FUZZ_CHECK(written == delivered);
            const qint64 announced = AnnouncedBodySize(head);
            FUZZ_CHECK(announced < 0 || written.size() == announced);
        } else {
            FUZZ_CHECK(enoughAt >= 0 && written.size() >= enoughAt);
        }
    }
    FUZZ_CHECK(maxBytes < 0 || written.size() <= maxBytes);
    return 0;
}
