#pragma once
// Bulk work over the lines of a big input text, for a worker thread: the text
// is split at line ends into one chunk per processor core, each chunk's lines
// are numbered before any work starts, so every thread writes its rows straight
// into place, and the run can be cancelled and watched.
//
// Lines follow the input area's rule: CR and LF both end a line (CR LF, LF
// and a lone CR each end one), empty lines give no row. A line's editor line
// number counts every line end before it, CR LF once, plus one.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/text_reader.h"

namespace mirelk {

// What a caller on another thread passes to a bulk run.
struct RunControl {
    // Set to true (by any thread) to stop the run soon; the run then returns
    // no result and the caller keeps what it had.
    const std::atomic<bool>* cancel = nullptr;
    // Raised by the run as it goes, in bytes of the input text done; the run
    // is complete at the text's size. Read it on a timer of your own.
    std::atomic<std::int64_t>* progress = nullptr;
    // Worker threads; 0: one per processor the process may run on
    // (UsableProcessors). Small inputs use one.
    int threads = 0;

    bool Cancelled() const { return cancel != nullptr && cancel->load(std::memory_order_relaxed); }
};

// A piece of the text that begins at a line start and ends just after a line end (or at the text's end).
struct LineChunk {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t firstRow = 0;           // rows (non-empty lines) before the chunk
    std::size_t rowCount = 0;           // rows within the chunk
    std::uint32_t firstLineNumber = 1;  // editor line at `begin`
    std::uint32_t lineEnds = 0;         // line ends within the chunk, CR LF once
};

struct LinePlan {
    std::vector<LineChunk> chunks;
    std::size_t rowCount = 0;
};

// The chunks of `text` for the threads `control` allows, with their rows
// counted and numbered (in parallel). Cancelling leaves the plan incomplete;
// check control.Cancelled() after.
LinePlan PlanLines(std::string_view text, const RunControl& control);

// Calls job(i) for each i in 0..count-1, each on its own thread (the calling
// thread takes 0) and returns when all are done. A thread that cannot be
// started leaves its job to the calling thread.
void RunJobs(int count, const std::function<void(int)>& job);

// The number of non-empty lines, as ForEachInputLine would give them.
std::size_t CountTextLines(std::string_view text);

namespace text_lines {

inline bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The first CR or LF at or after `pos` (or `size`); `ascii` tells whether the
// bytes before it are all below 0x80. `data` holds `size` bytes.
[[gnu::always_inline]] inline std::size_t FindLineEnd(const char* data, std::size_t pos, std::size_t size,
                                                      bool& ascii) {
    unsigned high = 0;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    while (pos + 16 <= size) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
        const auto ends = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf))));
        const auto top = static_cast<unsigned>(_mm_movemask_epi8(bytes));
        if (ends != 0) {
            const int at = __builtin_ctz(ends);
            high |= top & ((1u << at) - 1);
            ascii = high == 0;
            return pos + static_cast<std::size_t>(at);
        }
        high |= top;
        pos += 16;
    }
#endif
    while (pos < size && !IsLineEnd(data[pos])) high |= static_cast<unsigned char>(data[pos++]) & 0x80u;
    ascii = high == 0;
    return pos;
}

}  // namespace text_lines

// Calls f(line, ascii, lineNumber, row) for each non-empty line of the chunk,
// in order; `row` counts from chunk.firstRow. Checks `control` every few
// thousand lines; returns false when the run was cancelled.
template <class F>
[[gnu::always_inline]] inline bool ForEachChunkLine(std::string_view text, const LineChunk& chunk,
                                                    const RunControl& control, F&& f) {
    constexpr std::size_t kRowsPerReport = 4096;
    const char* data = text.data();
    const std::size_t size = text.size();
    std::size_t pos = chunk.begin;
    std::size_t reported = pos;
    std::uint32_t lineNumber = chunk.firstLineNumber;
    std::size_t row = chunk.firstRow;
    std::size_t untilReport = kRowsPerReport;
    while (pos < chunk.end) {
        while (pos < chunk.end && text_lines::IsLineEnd(data[pos])) {
            ++lineNumber;
            pos += data[pos] == '\r' && pos + 1 < size && data[pos + 1] == '\n' ? 2 : 1;
        }
        if (pos >= chunk.end) break;
        bool ascii = true;
        const std::size_t lineEnd = text_lines::FindLineEnd(data, pos, size, ascii);
        f(std::string_view(data + pos, lineEnd - pos), ascii, lineNumber, row++);
        pos = lineEnd;
        if (--untilReport == 0) {
            untilReport = kRowsPerReport;
            if (control.progress) control.progress->fetch_add(static_cast<std::int64_t>(pos - reported));
            reported = pos;
            if (control.Cancelled()) return false;
        }
    }
    if (control.progress) control.progress->fetch_add(static_cast<std::int64_t>(chunk.end - reported));
    return !control.Cancelled();
}

// The same, each line read by the line rule: f(read, line, lineNumber, row),
// `line` as typed. Lines with input-method forms are read in their ASCII form.
// `Read` is the game's rule (大乐透: text_reader::ReadNormalizedDltLine).
template <auto Read = &text_reader::ReadNormalizedLine, class F>
[[gnu::always_inline]] inline bool ForEachChunkTicketLine(std::string_view text, const LineChunk& chunk,
                                                          const RunControl& control, F&& f) {
    std::string normalized;
    return ForEachChunkLine(
        text, chunk, control,
        [&](std::string_view line, bool ascii, std::uint32_t lineNumber, std::size_t row)
            __attribute__((always_inline)) {
                std::string_view asciiLine = line;
                if (!ascii) {
                    normalized.clear();
                    AppendAsciiForms(line, normalized);
                    asciiLine = normalized;
                }
                const TicketRead read = Read(asciiLine.data(), asciiLine.data() + asciiLine.size());
                f(read, line, lineNumber, row);
            });
}

}  // namespace mirelk
