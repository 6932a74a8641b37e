// Replay input: any text read as ticket lines and replayed over a window of the
// bundled history gives, bit-sliced on several threads, exactly the figures of
// the plain one-pair-at-a-time count; every line is a ticket or a rejected one.
#include <cstddef>
#include <cstdint>

#include "core/history.h"
#include "core/text_lines.h"
#include "fuzz_check.h"
#include "replay/replay.h"

using namespace mirelk;

namespace {
const DrawHistory& Bundled() {
    static const DrawHistory history = [] {
        DrawHistory h;
        h.LoadFile(MIRELK_RES_DIR "/his.xml");
        return h;
    }();
    return history;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // Two bytes choose the window (0..255 draws, beyond the history's start
    // when it is short) and the threads (1..4); the rest is the input area's text.
    const int window = data[0];
    const int threads = 1 + data[1] % 4;
    const std::string_view text = fuzz::AsText(data + 2, size - 2);

    ReplayTickets read = ReplayTicketsOfText(text);
    FUZZ_CHECK(static_cast<std::size_t>(read.tickets.size()) + static_cast<std::size_t>(read.rejected) ==
               CountTextLines(text));
    constexpr std::uint64_t kRedBits = ((std::uint64_t{1} << 33) - 1) << 1;  // bits 1..33
    for (const ReplayTicket& ticket : read.tickets) {
        FUZZ_CHECK(ticket.blue >= 1 && ticket.blue <= 16);
        FUZZ_CHECK(__builtin_popcountll(ticket.reds) == 6 && (ticket.reds & ~kRedBits) == 0);
    }

    ReplayInput input = MakeReplayInput(std::move(read.tickets), Bundled(), window);
    input.threads = threads;
    const ReplayResult fast = Replay(input);
    const ReplayResult plain = ReplayOnePairAtATime(input);
    FUZZ_CHECK(!fast.cancelled);
    FUZZ_CHECK(fast.tickets == plain.tickets && fast.Draws() == plain.Draws());
    FUZZ_CHECK(fast.hits == plain.hits);
    FUZZ_CHECK(fast.prizeTotal == plain.prizeTotal);
    FUZZ_CHECK(fast.winnings == plain.winnings && fast.cost == plain.cost);
    FUZZ_CHECK(fast.bestDraw == plain.bestDraw);
    for (std::int64_t d = 0; d < fast.Draws(); ++d) {
        const auto i = static_cast<std::size_t>(d);
        FUZZ_CHECK(fast.perDraw[i].hits == plain.perDraw[i].hits);
        FUZZ_CHECK(fast.perDraw[i].winnings == plain.perDraw[i].winnings);
    }
    FUZZ_CHECK(fast.cost == fast.Pairs() * kTicketPrice);
    return 0;
}
