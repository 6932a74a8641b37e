#include "core/text_lines.h"

#include <algorithm>
#include <bit>
#include <thread>

#include "core/popcount_clones.h"
#include "core/processors.h"

namespace mirelk {

namespace {

using text_lines::IsLineEnd;

// Below this many bytes per thread, starting threads costs more than it saves.
// The fuzz build sets a few hundred bytes, so that small inputs reach the
// borders between chunks.
#ifndef MIRELK_MIN_BYTES_PER_THREAD
#define MIRELK_MIN_BYTES_PER_THREAD (std::size_t{1} << 20)
#endif
constexpr std::size_t kMinBytesPerThread = MIRELK_MIN_BYTES_PER_THREAD;
constexpr int kMaxThreads = 16;

int ThreadsFor(std::size_t size, const RunControl& control) {
    const int threads = std::clamp(WorkerCount(control.threads), 1, kMaxThreads);
    const std::size_t worthwhile = std::max<std::size_t>(size / kMinBytesPerThread, 1);
    return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(threads), worthwhile));
}

// Counts the rows and line ends of text[begin, end), where `begin` is a line start.
MIRELK_POPCOUNT_CLONES
void CountChunk(std::string_view text, LineChunk& chunk) {
    const char* data = text.data();
    const std::size_t size = text.size();
    std::size_t pos = chunk.begin;
    std::size_t rows = 0, ends = 0;
    bool previousEnds = true;  // the chunk begins at a line start
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    unsigned carry = 1;
    // The load one byte further on tells which CRs an LF follows.
    while (pos + 16 <= chunk.end && pos + 17 <= size) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos + 1));
        const auto crs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, cr)));
        const auto lfs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lf)));
        const auto lfNext = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(next, lf)));
        const unsigned lineEnds = crs | lfs;
        const unsigned starts = ~lineEnds & ((lineEnds << 1) | carry) & 0xFFFFu;
        carry = lineEnds >> 15;
        rows += static_cast<std::size_t>(std::popcount(starts));
        ends += static_cast<std::size_t>(std::popcount(lfs) + std::popcount(crs & ~lfNext));
        pos += 16;
    }
    previousEnds = carry != 0;
#endif
    for (; pos < chunk.end; ++pos) {
        const char c = data[pos];
        const bool lineEnd = IsLineEnd(c);
        rows += !lineEnd && previousEnds;
        ends += c == '\n' || (c == '\r' && !(pos + 1 < size && data[pos + 1] == '\n'));
        previousEnds = lineEnd;
    }
    chunk.rowCount = rows;
    chunk.lineEnds = static_cast<std::uint32_t>(ends);
}

}  // namespace

void RunJobs(int count, const std::function<void(int)>& job) {
    std::vector<std::thread> threads;
    std::vector<int> leftOver;
    for (int i = 1; i < count; ++i) {
        try {
            threads.emplace_back(job, i);
        } catch (...) {
            leftOver.push_back(i);
        }
    }
    if (count > 0) job(0);
    for (int i : leftOver) job(i);
    for (auto& thread : threads) thread.join();
}

LinePlan PlanLines(std::string_view text, const RunControl& control) {
    const char* data = text.data();
    const std::size_t size = text.size();
    const int parts = ThreadsFor(size, control);
    LinePlan plan;
    plan.chunks.resize(static_cast<size_t>(parts));
    std::size_t begin = 0;
    for (int k = 0; k < parts; ++k) {
        std::size_t end = size;
        if (k + 1 < parts) {
            // Just past the line ends that follow the even split point, so a
            // CR LF pair never straddles two chunks.
            end = std::max(begin, size / static_cast<std::size_t>(parts) * static_cast<std::size_t>(k + 1));
            while (end < size && !IsLineEnd(data[end])) ++end;
            while (end < size && IsLineEnd(data[end])) ++end;
        }
        plan.chunks[static_cast<size_t>(k)].begin = begin;
        plan.chunks[static_cast<size_t>(k)].end = end;
        begin = end;
    }
    RunJobs(parts, [&](int k) {
        if (!control.Cancelled()) CountChunk(text, plan.chunks[static_cast<size_t>(k)]);
    });
    std::uint32_t lineNumber = 1;
    for (auto& chunk : plan.chunks) {
        chunk.firstRow = plan.rowCount;
        chunk.firstLineNumber = lineNumber;
        plan.rowCount += chunk.rowCount;
        lineNumber += chunk.lineEnds;
    }
    return plan;
}

std::size_t CountTextLines(std::string_view text) {
    LineChunk whole;
    whole.end = text.size();
    CountChunk(text, whole);
    return whole.rowCount;
}

}  // namespace mirelk
