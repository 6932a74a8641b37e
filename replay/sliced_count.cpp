/*
 * Counts how many tickets fall into each hit group of each draw, 64 tickets to a machine word. A
 * worker takes a chunk of tickets, FillPlanes turns it into one row of bits per number, and
 * CountChunk combines the rows of a draw's numbers into a mask per group and counts its bits.
 * Workers share the chunk counter, the stop flag and the caller's progress hooks; each adds to
 * counts of its own, which are summed after the joins.
 */
#include "replay/sliced_count.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <functional>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>

#include "core/popcount_clones.h"
#include "core/processors.h"
#include "replay/dlt_replay.h"

namespace mirelk {

namespace {

constexpr int kSlicedBlocks = 64;
// 64 words of 64 tickets, so 4096 tickets a chunk.
constexpr int kChunkTickets = 64 * kSlicedBlocks;

// Bit i of front[n][w] says that ticket 64 · w + i of the chunk holds front number n; back works
// the same way. A draw slot that holds 0 reads the empty plane 0 and so matches no ticket.
template <class Shape>
struct ChunkPlanes {
    static constexpr int kFrontPlanes = Shape::kFrontPool + 1;  // plane 0: never set
    static constexpr int kBackPlanes = Shape::kBackPool + 1;
    std::uint64_t front[kFrontPlanes][kSlicedBlocks];
    std::uint64_t back[kBackPlanes][kSlicedBlocks];
};

template <class Shape, class TicketT>
void FillPlanes(const TicketT* tickets, int count, ChunkPlanes<Shape>& planes) {
    using Planes = ChunkPlanes<Shape>;
    // The planes are reused from chunk to chunk, so the previous chunk's bits must go first. This
    // also leaves the places after the last ticket of a short chunk empty.
    std::fill(&planes.front[0][0], &planes.front[0][0] + Planes::kFrontPlanes * kSlicedBlocks, std::uint64_t{0});
    std::fill(&planes.back[0][0], &planes.back[0][0] + Planes::kBackPlanes * kSlicedBlocks, std::uint64_t{0});
    for (int i = 0; i < count; ++i) {
        // Ticket 130 of the chunk goes to word 2, bit 2.
        const int block = i / 64;
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        // Bits outside the number pool are dropped, since the position of each remaining bit is
        // used as a plane index.
        std::uint64_t front = ReplayFrontBits(tickets[i]) & ZoneBits(Shape::kFrontPool);
        while (front != 0) {
            planes.front[std::countr_zero(front)][block] |= bit;
            front &= front - 1;
        }
        std::uint64_t back = ReplayBackBits(tickets[i]) & ZoneBits(Shape::kBackPool);
        while (back != 0) {
            planes.back[std::countr_zero(back)][block] |= bit;
            back &= back - 1;
        }
    }
}

// Adds the chunk's hits of every draw into `perDraw` (indexed by draw), by hit group.
template <class Shape, std::size_t... G>
[[gnu::always_inline]] inline void CountChunk(const ChunkPlanes<Shape>& planes, int blocks,
                                              const SlicedDraw<Shape>* draws, std::size_t drawCount,
                                              HitGroupCounts<Shape>* perDraw, std::index_sequence<G...>) {
    for (std::size_t d = 0; d < drawCount; ++d) {
        const SlicedDraw<Shape>& draw = draws[d];
        // The rows of the draw's numbers are looked up once, so the loop over the words does no
        // indexing by number.
        std::array<const std::uint64_t*, Shape::kFrontPicks> front;
        for (std::size_t i = 0; i < front.size(); ++i) front[i] = planes.front[draw.front[i]];
        std::array<const std::uint64_t*, Shape::kBackPicks> back;
        for (std::size_t j = 0; j < back.size(); ++j) back[j] = planes.back[draw.back[j]];
        // Sums stay local during the word loop and reach perDraw once per draw.
        std::array<std::int64_t, sizeof...(G)> counts{};
        for (int w = 0; w < blocks; ++w) {
            const auto masks = HitGroups<Shape>::Masks(front, back, w);
            ((counts[G] += std::popcount(masks[G])), ...);
        }
        // Mask G belongs to hit group G + 1: groups are numbered from 1 and entry 0 is left alone.
        HitGroupCounts<Shape>& out = perDraw[d];
        ((out[G + 1] += counts[G]), ...);
    }
}

// One clone set per game: the popcount instruction where the processor has it.
// Aligned to a cache line, so where the linker happens to place it does not move
// the hot loop across fetch boundaries (an unrelated change elsewhere in the
// library once made the 大乐透 count 18 % slower that way).
template <class Shape>
MIRELK_POPCOUNT_CLONES [[gnu::aligned(64)]] void CountGameChunk(const ChunkPlanes<Shape>& planes, int blocks,
                                                                const SlicedDraw<Shape>* draws, std::size_t drawCount,
                                                                HitGroupCounts<Shape>* perDraw) {
    // CountChunk is forced inline so that its popcounts are compiled for the processor of the
    // clone around them.
    CountChunk(planes, blocks, draws, drawCount, perDraw, std::make_index_sequence<HitGroups<Shape>::kCount>{});
}

}  // namespace

// Returns false when a worker saw the cancel request; perDraw then holds just the chunks counted
// by that time. All threads are joined before the return, so the spans need to live only as long
// as the call.
template <class Shape, class TicketT>
bool CountHitGroups(std::span<const TicketT> tickets, std::span<const SlicedDraw<Shape>> draws, int threads,
                    const ReplayProgress* progress, std::vector<HitGroupCounts<Shape>>& perDraw) {
    const std::size_t drawCount = draws.size();
    const auto ticketCount = static_cast<std::int64_t>(tickets.size());
    // Rounds up: 5000 tickets make 2 chunks, and no tickets make none.
    const auto chunkCount = static_cast<int>((ticketCount + kChunkTickets - 1) / kChunkTickets);
    // No more threads than chunks, yet at least one. The inner max keeps the upper bound from
    // falling below the lower one, which std::clamp requires.
    const int threadCount = std::clamp(WorkerCount(threads), 1, std::max(1, chunkCount));
    std::atomic<int> nextChunk{0};
    std::atomic<bool> stopped{false};
    std::vector<std::vector<HitGroupCounts<Shape>>> perThread(
        static_cast<std::size_t>(threadCount), std::vector<HitGroupCounts<Shape>>(drawCount, HitGroupCounts<Shape>{}));

    const auto work = [&](std::vector<HitGroupCounts<Shape>>& counts) {
        auto planes = std::make_unique<ChunkPlanes<Shape>>();
        for (;;) {
            // Asked between chunks only: a chunk once taken is counted to its end, so stopping
            // waits for at most the chunk each worker has in hand.
            if (progress && progress->cancel && progress->cancel->load(std::memory_order_relaxed)) {
                stopped.store(true, std::memory_order_relaxed);
                return;
            }
            // Gives each chunk index to exactly one worker. Relaxed order is enough, as the counts
            // themselves are handed over by the joins.
            const int chunk = nextChunk.fetch_add(1, std::memory_order_relaxed);
            if (chunk >= chunkCount) return;
            const std::int64_t first = std::int64_t{chunk} * kChunkTickets;
            // The last chunk may be short: of 5000 tickets it gets 904, which fill 15 words after
            // rounding up.
            const int count = static_cast<int>(std::min<std::int64_t>(kChunkTickets, ticketCount - first));
            FillPlanes<Shape>(tickets.data() + first, count, *planes);
            CountGameChunk(*planes, (count + 63) / 64, draws.data(), drawCount, counts.data());
            if (progress && progress->pairsDone)
                progress->pairsDone->fetch_add(std::int64_t{count} * static_cast<std::int64_t>(drawCount),
                                               std::memory_order_relaxed);
        }
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < threadCount; ++t) {
        try {
            // std::thread copies its arguments, so std::ref is needed to reach the worker's own
            // slot. perThread is never resized while threads run, which keeps that reference
            // valid.
            helpers.emplace_back(work, std::ref(perThread[static_cast<std::size_t>(t)]));
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the ones running share the chunks
        }
    }
    // The calling thread is a worker too, so the count is finished even if no helper could be
    // started.
    work(perThread[0]);
    for (auto& helper : helpers) helper.join();

    // Slots of helpers that never started are still zero and add nothing to the sums.
    perDraw.assign(drawCount, HitGroupCounts<Shape>{});
    for (const auto& counts : perThread)
        for (std::size_t d = 0; d < drawCount; ++d)
            for (std::size_t g = 1; g < perDraw[d].size(); ++g) perDraw[d][g] += counts[d][g];
    return !stopped.load();
}

// The template's body stands in this source file, so each pair of shape and ticket type used
// elsewhere has to be instantiated here to link.
template bool CountHitGroups<SsqShape, ReplayTicket>(std::span<const ReplayTicket>,
                                                     std::span<const SlicedDraw<SsqShape>>, int, const ReplayProgress*,
                                                     std::vector<HitGroupCounts<SsqShape>>&);
template bool CountHitGroups<DltShape, DltReplayTicket>(std::span<const DltReplayTicket>,
                                                        std::span<const SlicedDraw<DltShape>>, int,
                                                        const ReplayProgress*, std::vector<HitGroupCounts<DltShape>>&);

}  // namespace mirelk
