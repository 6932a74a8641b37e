#pragma once
// Input texts for the input box's benchmarks: random tickets in the fixed
// form, CR LF ended, as files and the clipboard hold them.

#include <string>

#include "core/text.h"
#include "scoring/ticket_random.h"

namespace mirelk::bench {

inline constexpr int kMillion = 1'000'000;

// A million lines (about 22 MB), made once.
inline const std::string& MillionTicketLines() {
    static const std::string text = [] {
        TicketRandom random(2024);
        std::string out;
        out.reserve(static_cast<size_t>(kMillion) * 22);
        for (int i = 0; i < kMillion; ++i) {
            out += FormatTicket(random.RandomTicket(), Separators{0, 2});
            out += "\r\n";
        }
        return out;
    }();
    return text;
}

}  // namespace mirelk::bench
