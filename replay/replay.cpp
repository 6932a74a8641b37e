#include "replay/replay.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>

#include "core/popcount_clones.h"
#include "core/processors.h"
#include "core/text.h"
#include "scoring/input_lines.h"

namespace mirelk {

namespace {

constexpr std::uint64_t kRedBitsMask = ((std::uint64_t{1} << (kRedMax + 1)) - 1) & ~std::uint64_t{1};

// The rules of each draw, looked up once per draw by its issue.
std::vector<SsqPrizeTable> DrawTables(const ReplayInput& input) {
    std::vector<SsqPrizeTable> tables;
    tables.reserve(input.draws.size());
    for (const ReplayDraw& draw : input.draws) tables.push_back(SsqPrizeTableAt(draw.issue));
    return tables;
}

// A draw as both paths take it: at most six reds of 1..33 (the lowest ones, should
// a hand-built input hold more) and a blue that is 0 unless it is 1..16.
struct DrawKey {
    std::uint64_t reds = 0;
    int blue = 0;
};

DrawKey KeyOf(const ReplayDraw& draw) {
    std::uint64_t reds = draw.reds & kRedBitsMask;
    std::uint64_t kept = 0;
    for (int i = 0; i < kRedsPerTicket && reds != 0; ++i) {
        kept |= reds & (~reds + 1);
        reds &= reds - 1;
    }
    return {kept, draw.blue >= 1 && draw.blue <= kBlueMax ? draw.blue : 0};
}

std::int64_t Choose(int n, int k) {
    if (k < 0 || k > n) return 0;
    std::int64_t c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

// Totals, cost, expectation, best draw and the rules used from the per-draw
// hits, each draw priced with its own rules.
void Finish(ReplayResult& result, const std::vector<SsqPrizeTable>& tables) {
    for (std::size_t d = 0; d < result.perDraw.size(); ++d) {
        ReplayDrawFigures& draw = result.perDraw[d];
        const SsqPrizeTable& table = tables[d];
        draw.rules = table.version;
        if (std::find(result.rules.begin(), result.rules.end(), table.version) == result.rules.end())
            result.rules.push_back(table.version);
        draw.winnings = 0;
        for (int level = 1; level <= kPrizeLevelCount; ++level) {
            const auto l = static_cast<size_t>(level);
            const std::int64_t won = draw.hits[l] * table.AmountOf(level);
            draw.winnings += won;
            result.hits[l] += draw.hits[l];
            result.prizeTotal[l] += won;
            if (table.estimate[l]) result.estimated[l] = true;
        }
    }
    // The versions lie oldest first in one array of the rule book.
    std::sort(result.rules.begin(), result.rules.end());
    const std::int64_t pairs = result.Pairs();
    for (int level = 1; level <= kPrizeLevelCount; ++level) {
        const auto l = static_cast<size_t>(level);
        result.winnings += result.prizeTotal[l];
        result.expected[l] = static_cast<double>(PrizeClassWays(level)) * static_cast<double>(pairs) /
                             static_cast<double>(kDrawOutcomes);
    }
    result.cost = pairs * kTicketPrice;
    result.returnPercent =
        result.cost > 0 ? static_cast<double>(result.winnings) * 100.0 / static_cast<double>(result.cost) : 0.0;
    result.bestDraw = -1;
    std::int64_t best = 0;
    for (int d = 0; d < static_cast<int>(result.perDraw.size()); ++d)
        if (const std::int64_t won = result.perDraw[static_cast<size_t>(d)].winnings; won > 0 && won >= best) {
            best = won;
            result.bestDraw = d;
        }
}

ReplayResult StartResult(const ReplayInput& input) {
    ReplayResult result;
    result.tickets = static_cast<std::int64_t>(input.tickets.size());
    result.window = input.window;
    result.skippedDraws = input.skippedDraws;
    result.perDraw.resize(input.draws.size());
    for (size_t d = 0; d < input.draws.size(); ++d) result.perDraw[d].issue = input.draws[d].issue;
    return result;
}

// --- The bit-sliced count ------------------------------------------------------------
//
// Tickets go in chunks of kBlocks words of 64 tickets. A chunk keeps one bit
// plane per red (bit j of word w: ticket 64w + j holds that red) and one per
// blue, small enough to stay in the first-level cache while every draw passes
// over it. Per draw, the six planes of the draw's reds are added bit-sliced into
// a three-bit count of matched reds per ticket, and the blue plane says whose
// blue is equal: a handful of word operations and six popcounts for 64 pairs.

constexpr int kBlocks = 64;
constexpr int kChunkTickets = 64 * kBlocks;
constexpr int kRedPlanes = kRedMax + 1;    // plane 0: never set
constexpr int kBluePlanes = kBlueMax + 1;  // plane 0: never set

struct ChunkPlanes {
    std::uint64_t red[kRedPlanes][kBlocks];
    std::uint64_t blue[kBluePlanes][kBlocks];
};

void FillPlanes(const ReplayTicket* tickets, int count, ChunkPlanes& planes) {
    std::fill(&planes.red[0][0], &planes.red[0][0] + kRedPlanes * kBlocks, std::uint64_t{0});
    std::fill(&planes.blue[0][0], &planes.blue[0][0] + kBluePlanes * kBlocks, std::uint64_t{0});
    for (int i = 0; i < count; ++i) {
        const int block = i / 64;
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        std::uint64_t reds = tickets[i].reds & kRedBitsMask;
        while (reds != 0) {
            planes.red[std::countr_zero(reds)][block] |= bit;
            reds &= reds - 1;
        }
        const int blue = tickets[i].blue;
        if (blue >= 1 && blue <= kBlueMax) planes.blue[blue][block] |= bit;
    }
}

// Six red planes and a blue plane per draw; a draw with fewer reds uses plane 0.
struct DrawPlanes {
    std::array<int, kRedsPerTicket> reds{};
    int blue = 0;
};

// The count adds up six groups of hit pairs, the levels of the 双色球 rules:
// 1 is 6+1, 2 is 6+0, 3 is 5+1, 4 is 5+0 or 4+1, 5 is 4+0 or 3+1, 6 is 0..2+1;
// 3+0 and 0..2+0 are in none. A draw's rules say which level each group wins.
constexpr int kHitGroupCount = 6;
int HitGroupOf(int matched, bool blueEqual) {
    static constexpr std::array<std::array<int, 2>, kRedsPerTicket + 1> kGroups = {{
        {0, 6},
        {0, 6},
        {0, 6},
        {0, 5},
        {5, 4},
        {4, 3},
        {2, 1},
    }};
    return kGroups[static_cast<size_t>(matched)][blueEqual ? 1 : 0];
}

// The level each hit group wins under `table`, or nullopt when the table
// splits a group or pays a pair outside them: then the count cannot serve it.
std::optional<std::array<std::int8_t, kHitGroupCount + 1>> GroupLevels(const SsqPrizeTable& table) {
    std::array<std::int8_t, kHitGroupCount + 1> levels{};
    std::array<bool, kHitGroupCount + 1> seen{};
    for (int matched = 0; matched <= kRedsPerTicket; ++matched)
        for (int blue = 0; blue <= 1; ++blue) {
            const int group = HitGroupOf(matched, blue != 0);
            const auto level = static_cast<std::int8_t>(table.LevelOf(matched, blue != 0));
            const auto g = static_cast<size_t>(group);
            if (group == 0) {
                if (level != kNoPrize) return std::nullopt;
            } else if (!seen[g]) {
                seen[g] = true;
                levels[g] = level;
            } else if (levels[g] != level) {
                return std::nullopt;
            }
        }
    return levels;
}

// Adds the chunk's hits of every draw into `perDraw` (indexed by draw), by hit group.
static_assert(kRedsPerTicket == 6 && kHitGroupCount == 6,
              "the adder tree adds six red planes into a three-bit count and six hit groups");
MIRELK_POPCOUNT_CLONES
void CountChunk(const ChunkPlanes& planes, int blocks, const DrawPlanes* draws, std::size_t drawCount,
                ClassCounts* perDraw) {
    for (std::size_t d = 0; d < drawCount; ++d) {
        const DrawPlanes& draw = draws[d];
        const std::uint64_t* p0 = planes.red[draw.reds[0]];
        const std::uint64_t* p1 = planes.red[draw.reds[1]];
        const std::uint64_t* p2 = planes.red[draw.reds[2]];
        const std::uint64_t* p3 = planes.red[draw.reds[3]];
        const std::uint64_t* p4 = planes.red[draw.reds[4]];
        const std::uint64_t* p5 = planes.red[draw.reds[5]];
        const std::uint64_t* pb = planes.blue[draw.blue];
        std::int64_t c1 = 0, c2 = 0, c3 = 0, c4 = 0, c5 = 0, c6 = 0;
        for (int w = 0; w < blocks; ++w) {
            const std::uint64_t a = p0[w], b = p1[w], c = p2[w], d4 = p3[w], e = p4[w], f = p5[w];
            // Two full adders of three planes each, then the carries added.
            const std::uint64_t ab = a ^ b, de = d4 ^ e;
            const std::uint64_t s1 = ab ^ c, k1 = (a & b) | (c & ab);
            const std::uint64_t s2 = de ^ f, k2 = (d4 & e) | (f & de);
            const std::uint64_t bit0 = s1 ^ s2, k3 = s1 & s2;
            const std::uint64_t kk = k1 ^ k2;
            const std::uint64_t bit1 = kk ^ k3, bit2 = (k1 & k2) | (k3 & kk);
            // Matched reds 6 = 110, 5 = 101, 4 = 100, 3 = 011, 0..2 = 0xx but not 011.
            const std::uint64_t blue = pb[w];
            const std::uint64_t six = bit2 & bit1;
            const std::uint64_t fourOrFive = bit2 & ~bit1;
            const std::uint64_t five = fourOrFive & bit0, four = fourOrFive & ~bit0;
            const std::uint64_t three = ~bit2 & bit1 & bit0;
            const std::uint64_t upToTwo = ~bit2 & ~(bit1 & bit0);
            c1 += std::popcount(six & blue);
            c2 += std::popcount(six & ~blue);
            c3 += std::popcount(five & blue);
            c4 += std::popcount((five & ~blue) | (four & blue));
            c5 += std::popcount((four & ~blue) | (three & blue));
            c6 += std::popcount(upToTwo & blue);
        }
        ClassCounts& out = perDraw[d];
        out[1] += c1;
        out[2] += c2;
        out[3] += c3;
        out[4] += c4;
        out[5] += c5;
        out[6] += c6;
    }
}

}  // namespace

std::optional<ReplayTicket> ToReplayTicket(const Ticket& ticket) {
    std::uint64_t reds = 0;
    for (auto red : ticket.reds) {
        if (red < 1 || red > kRedMax || (reds >> red & 1u)) return std::nullopt;
        reds |= std::uint64_t{1} << red;
    }
    if (ticket.blue < 1 || ticket.blue > kBlueMax) return std::nullopt;
    return ReplayTicket{reds, ticket.blue};
}

ReplayTickets ReplayTicketsOf(std::span<const Ticket> tickets) {
    ReplayTickets out;
    out.tickets.reserve(tickets.size());
    for (const Ticket& ticket : tickets) {
        if (const auto t = ToReplayTicket(ticket)) {
            out.tickets.push_back(*t);
        } else {
            ++out.rejected;
        }
    }
    return out;
}

ReplayTickets ReplayTicketsOfText(std::string_view text) {
    ReplayTickets out;
    ForEachInputLine(text, [&](std::string_view line) {
        const auto ticket = ParseTicketLine(line);
        const auto t = ticket ? ToReplayTicket(*ticket) : std::nullopt;
        if (t) {
            out.tickets.push_back(*t);
        } else {
            ++out.rejected;
        }
    });
    return out;
}

ReplayInput MakeReplayInput(std::vector<ReplayTicket> tickets, const DrawHistory& history, int window) {
    ReplayInput input;
    input.tickets = std::move(tickets);
    input.window = std::clamp(window, 0, history.Count());
    for (int d = history.Count() - input.window; d < history.Count(); ++d) {
        const auto draw = history.DrawAt(d);
        const auto key = draw ? ToReplayTicket(*draw) : std::nullopt;
        if (!key) {
            ++input.skippedDraws;
            continue;
        }
        input.draws.push_back({history.IssueText(d), key->reds, key->blue});
    }
    return input;
}

std::int64_t PrizeClassWays(int level) {
    if (level < 1 || level > kPrizeLevelCount) return 0;
    std::int64_t ways = 0;
    for (int matched = 0; matched <= kRedsPerTicket; ++matched) {
        const std::int64_t redSets =
            Choose(kRedsPerTicket, matched) * Choose(kRedMax - kRedsPerTicket, kRedsPerTicket - matched);
        if (PrizeRule(matched, true).level == level) ways += redSets;
        if (PrizeRule(matched, false).level == level) ways += redSets * (kBlueMax - 1);
    }
    return ways;
}

ReplayResult ReplayOnePairAtATime(const ReplayInput& input) {
    ReplayResult result = StartResult(input);
    const std::vector<SsqPrizeTable> tables = DrawTables(input);
    for (size_t d = 0; d < input.draws.size(); ++d) {
        const DrawKey key = KeyOf(input.draws[d]);
        const auto& levels = tables[d].level;
        ClassCounts& hits = result.perDraw[d].hits;
        for (const ReplayTicket& ticket : input.tickets) {
            const int matched = std::popcount(ticket.reds & key.reds);
            const bool blueEqual = key.blue != 0 && ticket.blue == key.blue;
            ++hits[static_cast<size_t>(levels[static_cast<size_t>(matched)][blueEqual ? 1 : 0])];
        }
        hits[kNoPrize] = 0;
    }
    Finish(result, tables);
    return result;
}

ReplayResult Replay(const ReplayInput& input, const ReplayProgress* progress) {
    const std::size_t drawCount = input.draws.size();
    const std::vector<SsqPrizeTable> tables = DrawTables(input);
    std::vector<std::array<std::int8_t, kHitGroupCount + 1>> groupLevels(drawCount);
    for (std::size_t d = 0; d < drawCount; ++d) {
        const auto levels = GroupLevels(tables[d]);
        // Rules the hit groups do not fit (none of today's: a test keeps them
        // fitting) are counted a pair at a time, slower but right.
        if (!levels) return ReplayOnePairAtATime(input);
        groupLevels[d] = *levels;
    }
    ReplayResult result = StartResult(input);
    std::vector<DrawPlanes> draws(drawCount);
    for (std::size_t d = 0; d < drawCount; ++d) {
        const DrawKey key = KeyOf(input.draws[d]);
        std::uint64_t reds = key.reds;
        for (int& plane : draws[d].reds) {
            plane = reds != 0 ? std::countr_zero(reds) : 0;
            reds &= reds - 1;
        }
        draws[d].blue = key.blue;
    }

    const auto ticketCount = static_cast<std::int64_t>(input.tickets.size());
    const auto chunkCount = static_cast<int>((ticketCount + kChunkTickets - 1) / kChunkTickets);
    const int threadCount = std::clamp(WorkerCount(input.threads), 1, std::max(1, chunkCount));
    std::atomic<int> nextChunk{0};
    std::atomic<bool> stopped{false};
    std::vector<std::vector<ClassCounts>> perThread(static_cast<size_t>(threadCount),
                                                    std::vector<ClassCounts>(drawCount, ClassCounts{}));

    const auto work = [&](std::vector<ClassCounts>& counts) {
        auto planes = std::make_unique<ChunkPlanes>();
        for (;;) {
            if (progress && progress->cancel && progress->cancel->load(std::memory_order_relaxed)) {
                stopped.store(true, std::memory_order_relaxed);
                return;
            }
            const int chunk = nextChunk.fetch_add(1, std::memory_order_relaxed);
            if (chunk >= chunkCount) return;
            const std::int64_t first = std::int64_t{chunk} * kChunkTickets;
            const int count = static_cast<int>(std::min<std::int64_t>(kChunkTickets, ticketCount - first));
            FillPlanes(input.tickets.data() + first, count, *planes);
            CountChunk(*planes, (count + 63) / 64, draws.data(), drawCount, counts.data());
            if (progress && progress->pairsDone)
                progress->pairsDone->fetch_add(std::int64_t{count} * static_cast<std::int64_t>(drawCount),
                                               std::memory_order_relaxed);
        }
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < threadCount; ++t) {
        try {
            helpers.emplace_back(work, std::ref(perThread[static_cast<size_t>(t)]));
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the ones running share the chunks
        }
    }
    work(perThread[0]);
    for (auto& helper : helpers) helper.join();

    for (const auto& counts : perThread)
        for (std::size_t d = 0; d < drawCount; ++d)
            for (int group = 1; group <= kHitGroupCount; ++group)
                result.perDraw[d].hits[static_cast<size_t>(groupLevels[d][static_cast<size_t>(group)])] +=
                    counts[d][static_cast<size_t>(group)];
    for (ReplayDrawFigures& draw : result.perDraw) draw.hits[kNoPrize] = 0;
    result.cancelled = stopped.load();
    Finish(result, tables);
    return result;
}

}  // namespace mirelk
