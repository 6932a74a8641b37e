// The multi-chunk line reader: any text split for several threads gives the
// same lines, line numbers and rows as one pass over it. The fuzz build splits
// from a few hundred bytes on (MIRELK_MIN_BYTES_PER_THREAD), so inputs of a few
// KB reach the chunk borders.
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

#include "core/text_lines.h"
#include "fuzz_check.h"

using namespace mirelk;

namespace {
using Line = std::tuple<std::string_view, bool, std::uint32_t, std::size_t>;

std::vector<Line> LinesOf(std::string_view text, const LinePlan& plan, const RunControl& control) {
    std::vector<Line> lines;
    for (const LineChunk& chunk : plan.chunks)
        ForEachChunkLine(text, chunk, control,
                         [&](std::string_view line, bool ascii, std::uint32_t number, std::size_t row) {
                             lines.emplace_back(line, ascii, number, row);
                         });
    return lines;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte chooses 2..9 threads; the rest is the text.
    const int threads = 2 + data[0] % 8;
    const std::string_view text = fuzz::AsText(data + 1, size - 1);
    RunControl one;
    one.threads = 1;
    RunControl many;
    many.threads = threads;
    const LinePlan whole = PlanLines(text, one);
    const LinePlan split = PlanLines(text, many);
    FUZZ_CHECK(whole.chunks.size() == 1);
    FUZZ_CHECK(split.rowCount == whole.rowCount);
    FUZZ_CHECK(split.rowCount == CountTextLines(text));

    // The chunks tile the text, and each begins at a line start: never inside a
    // line, never between the CR and the LF of one line end.
    std::size_t pos = 0;
    for (const LineChunk& chunk : split.chunks) {
        FUZZ_CHECK(chunk.begin == pos);
        FUZZ_CHECK(chunk.end >= chunk.begin);
        if (chunk.begin > 0 && chunk.begin < text.size()) {
            FUZZ_CHECK(text_lines::IsLineEnd(text[chunk.begin - 1]));
            FUZZ_CHECK(!(text[chunk.begin - 1] == '\r' && text[chunk.begin] == '\n'));
        }
        pos = chunk.end;
    }
    FUZZ_CHECK(pos == text.size());
    FUZZ_CHECK(LinesOf(text, split, many) == LinesOf(text, whole, one));
    return 0;
}
