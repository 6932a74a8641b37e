#pragma once
// The lines of a ticket input area: CR and LF both end a line (so CR LF, LF and
// a lone CR all do), empty lines are skipped and the order is kept. This is the
// tokenizer with CR and LF as its separators, so the input area, like the edit
// box it mirrors, holds at most 2^31 - 1 characters.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"

namespace mirelk {

inline constexpr std::string_view kLineSeparators = "\r\n";
// The most an input text may hold; longer texts are refused where they come in
// (file import, command line), never cut or read as empty.
inline constexpr std::size_t kMaxInputTextBytes = 0x7FFFFFFF;

// Calls f(line) for each line, in order; `line` views into `text`.
template <class F>
void ForEachInputLine(std::string_view text, F&& f) {
    int pos = 0;
    for (;;) {
        const std::string_view line = Tokenize(text, kLineSeparators, pos);
        if (line.empty()) return;
        f(line);
    }
}

std::vector<std::string_view> SplitInputLines(std::string_view text);
int CountInputLines(std::string_view text);

// Each line followed by CR LF: the form of export files, clipboard text and the
// input text rebuilt by the input-area commands.
std::string JoinLinesCrLf(const std::vector<std::string_view>& lines);

}  // namespace mirelk
