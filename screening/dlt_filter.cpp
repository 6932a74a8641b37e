#include "screening/dlt_filter.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "core/condition_bits.h"
#include "core/game_ticket.h"
#include "core/popcount_clones.h"
#include "screening/ticket_words.h"

namespace mirelk {

namespace {

using Tables = DltTicketFilter::Tables;
constexpr int kBackSide = DltShape::kBackPool + 1;
constexpr ConditionMask kPassed = ConditionBit(kDltFilterItemCount);  // the funnel's slot for a survivor
constexpr std::uint64_t kFrontBytes = (std::uint64_t{1} << (8 * DltShape::kFrontPicks)) - 1;
static_assert(FrontSlot<DltShape>(0) == 0 && BackSlot<DltShape>(0) == DltShape::kFrontPicks,
              "the loops read the front numbers as the low bytes of the ticket word");

// Bit n for front number n, by the number's byte; bit 0 for a byte outside 1..35.
constexpr std::array<std::uint64_t, 256> kFrontBitOfByte = [] {
    std::array<std::uint64_t, 256> t{};
    for (int b = 0; b < 256; ++b) {
        const int n = static_cast<std::int8_t>(b);
        t[static_cast<size_t>(b)] = std::uint64_t{1} << (n >= 1 && n <= DltShape::kFrontPool ? n : 0);
    }
    return t;
}();

[[gnu::always_inline]] inline ConditionMask FrontRejectionsOf(const Tables& tables, std::uint64_t frontWord) {
    std::uint64_t m = 0;
    for (int i = 0; i < DltShape::kFrontPicks; ++i) m |= kFrontBitOfByte[frontWord >> (8 * i) & 0xFF];
    if ((m & 1) != 0 || std::popcount(m) != DltShape::kFrontPicks) return kNotARedSet;
    const condition_bits::ValueBytes values = condition_bits::ValuesOfBits<DltShape>(m, tables.previous);
    ConditionMask rejected = 0;
    for (ConditionMask rest = tables.frontEnabled; rest != 0; rest &= rest - 1) {
        const int k = std::countr_zero(rest);
        const int byte = condition_bits::ValueByte(values, k);
        const std::uint64_t admitted = tables.admits[static_cast<size_t>(k)][static_cast<size_t>(byte >> 6)];
        rejected |= ((admitted >> (byte & 63) & 1) ^ 1) << k;
    }
    return rejected;
}

[[gnu::always_inline]] inline ConditionMask BackRejectionsOf(const Tables& tables, std::uint64_t word) {
    const auto first = static_cast<std::uint8_t>(word >> (8 * BackSlot<DltShape>(0)));
    const auto second = static_cast<std::uint8_t>(word >> (8 * BackSlot<DltShape>(1)));
    if (first >= kBackSide || second >= kBackSide) return kNotARedSet;
    return tables.backRejections[static_cast<size_t>(first * kBackSide + second)];
}

MIRELK_POPCOUNT_CLONES
int FilterTickets(const Tables& tables, const Ticket* in, int n, Ticket* dst, DltFilterFunnel* funnel) {
    std::array<int, kDltFilterItemCount + 1> tally{};  // by first item beyond the tolerance; the last: passed
    int notATicket = 0;
    std::uint64_t lastFront = ~std::uint64_t{0};
    ConditionMask frontRejected = 0;
    size_t kept = 0;
    for (int i = 0; i < n; ++i) {
        const std::uint64_t word = LoadTicketWord(in, static_cast<size_t>(i));
        const std::uint64_t front = word & kFrontBytes;
        if (front != lastFront) {
            frontRejected = FrontRejectionsOf(tables, front);
            lastFront = front;
        }
        const ConditionMask rejected = frontRejected | BackRejectionsOf(tables, word);
        const ConditionMask beyond = BeyondTolerance(rejected & ~kNotARedSet, tables.tolerance);
        const bool isTicket = (rejected & kNotARedSet) == 0;
        if (funnel != nullptr) {
            if (isTicket)
                ++tally[static_cast<size_t>(std::countr_zero(beyond | kPassed))];
            else
                ++notATicket;
        }
        // Store always, advance only for survivors: no branch on the verdict.
        StoreTicketWord(dst, kept, word);
        kept += beyond == 0 && isTicket ? 1u : 0u;
    }
    if (funnel != nullptr) {
        *funnel = DltFilterFunnel{};
        funnel->sourceCount = n;
        funnel->keptCount = static_cast<int>(kept);
        funnel->tolerance = tables.tolerance;
        funnel->notATicket = notATicket;
        std::copy_n(tally.begin(), kDltFilterItemCount, funnel->removed.begin());
    }
    return static_cast<int>(kept);
}

// The blocks of an expansion. A front set failing p <= tolerance items leaves
// the back pairs the rest: the front items come first, so a ticket's failures
// beyond the tolerance are its back pair's beyond tolerance - p.
MIRELK_POPCOUNT_CLONES
int FilterBlocks(const Tables& tables, const Ticket* in, int n, int period, Ticket* dst, DltFilterFunnel* funnel) {
    const auto backs = static_cast<size_t>(period);
    std::vector<std::uint64_t> backWords(backs);
    // By the tolerance left: the passing back positions, and how many each item removes per block.
    std::array<std::vector<std::uint32_t>, kMaxTolerance + 1> passing;
    std::array<std::array<int, kDltFilterItemCount + 1>, kMaxTolerance + 1> removedPerBlock{};
    int invalidBacks = 0;
    for (size_t j = 0; j < backs; ++j) {
        backWords[j] = LoadTicketWord(in, j) & ~kFrontBytes & ((std::uint64_t{1} << (8 * sizeof(Ticket))) - 1);
        const ConditionMask rejected = BackRejectionsOf(tables, backWords[j]);
        if (rejected & kNotARedSet) {
            ++invalidBacks;
            continue;
        }
        for (int left = 0; left <= tables.tolerance; ++left) {
            const ConditionMask beyond = BeyondTolerance(rejected, left);
            if (beyond == 0) passing[static_cast<size_t>(left)].push_back(static_cast<std::uint32_t>(j));
            ++removedPerBlock[static_cast<size_t>(left)][static_cast<size_t>(std::countr_zero(beyond | kPassed))];
        }
    }
    std::array<int, kDltFilterItemCount + 1> tally{};
    int notATicket = 0;
    size_t kept = 0;
    for (int start = 0; start < n; start += period) {
        const std::uint64_t front = LoadTicketWord(in, static_cast<size_t>(start)) & kFrontBytes;
        const ConditionMask frontRejected = FrontRejectionsOf(tables, front);
        if (frontRejected & kNotARedSet) {
            notATicket += period;
            continue;
        }
        const int failed = std::popcount(frontRejected);
        if (failed > tables.tolerance) {
            tally[static_cast<size_t>(std::countr_zero(BeyondTolerance(frontRejected, tables.tolerance)))] +=
                period - invalidBacks;
            notATicket += invalidBacks;
            continue;
        }
        const auto left = static_cast<size_t>(tables.tolerance - failed);
        for (const std::uint32_t j : passing[left]) StoreTicketWord(dst, kept++, front | backWords[j]);
        if (funnel != nullptr) {
            for (size_t k = 0; k < tally.size(); ++k) tally[k] += removedPerBlock[left][k];
            notATicket += invalidBacks;
        }
    }
    if (funnel != nullptr) {
        *funnel = DltFilterFunnel{};
        funnel->sourceCount = n;
        funnel->keptCount = static_cast<int>(kept);
        funnel->tolerance = tables.tolerance;
        funnel->notATicket = notATicket;
        std::copy_n(tally.begin(), kDltFilterItemCount, funnel->removed.begin());
    }
    return static_cast<int>(kept);
}

}  // namespace

DltConditionFilter DefaultDltFilter(int tolerance) {
    DltConditionFilter filter;
    filter.tolerance = tolerance;
    const ConditionDomains& domains = FrontConditionDomains<DltShape>();
    for (int k = 0; k < kConditionCount; ++k) {
        const ConditionDomain& domain = domains[static_cast<size_t>(k)];
        filter.entries[static_cast<size_t>(k)] = ConditionFilter::Entry(
            ConditionTable()[static_cast<size_t>(k)].onByDefault, domain.defaultLower, domain.defaultUpper);
    }
    for (const BackConditionInfo& info : DltBackConditionTable())
        filter[info.kind] = ConditionFilter::Entry(true, info.domain.defaultLower, info.domain.defaultUpper);
    return filter;
}

DltTicketFilter::DltTicketFilter(const DltConditionFilter& filter) {
    tables_.previous = filter.previous;
    tables_.tolerance = std::clamp(filter.tolerance, 0, kMaxTolerance);
    const auto& codes = FrontRules<DltShape>::kZoneRatioCodes;
    for (int k = 0; k < kConditionCount; ++k) {
        const ConditionFilter::Entry& entry = filter.entries[static_cast<size_t>(k)];
        // Without a previous draw the previous-draw conditions admit everything.
        if (!entry.enabled ||
            (ConditionTable()[static_cast<size_t>(k)].needsPrevious && filter.previous == kNoPreviousDraw))
            continue;
        tables_.frontEnabled |= ConditionBit(k);
        const bool isZoneRatio = KindAt(k) == ConditionKind::ZoneRatio;
        for (int byte = 0; byte < 256; ++byte) {
            if (isZoneRatio && byte >= static_cast<int>(codes.size())) break;
            if (entry.Admits(isZoneRatio ? codes[static_cast<size_t>(byte)] : byte))
                tables_.admits[static_cast<size_t>(k)][static_cast<size_t>(byte >> 6)] |= std::uint64_t{1}
                                                                                          << (byte & 63);
        }
    }
    for (int first = 0; first < kBackSide; ++first) {
        for (int second = 0; second < kBackSide; ++second) {
            ConditionMask& rejected = tables_.backRejections[static_cast<size_t>(first * kBackSide + second)];
            if (first == 0 || second == 0 || first == second) {
                rejected = kNotARedSet;
                continue;
            }
            const BackConditionValues values =
                ComputeBackConditions({static_cast<std::int8_t>(first), static_cast<std::int8_t>(second)});
            for (int b = 0; b < kBackConditionCount; ++b) {
                const ConditionFilter::Entry& entry = filter.entries[static_cast<size_t>(kConditionCount + b)];
                if (entry.enabled && !entry.Admits(values[static_cast<size_t>(b)]))
                    rejected |= ConditionBit(kConditionCount + b);
            }
        }
    }
}

ConditionMask DltTicketFilter::Rejections(const Ticket& ticket) const {
    const std::uint64_t word = TicketWord(ticket);
    return FrontRejectionsOf(tables_, word & kFrontBytes) | BackRejectionsOf(tables_, word);
}

int DltTicketFilter::Filter(const TicketStore& source, TicketStore& out, DltFilterFunnel* funnel) const {
    out.set_length(0);
    if (source.length() > out.capacity()) return 0;
    const int kept = FilterTickets(tables_, source.data(), source.length(), out.data(), funnel);
    out.set_length(kept);
    return kept;
}

int DltTicketFilter::FilterExpansion(const TicketStore& source, int backCombinations, TicketStore& out,
                                     DltFilterFunnel* funnel) const {
    if (backCombinations <= 0 || source.length() % backCombinations != 0) return Filter(source, out, funnel);
    out.set_length(0);
    if (source.length() > out.capacity()) return 0;
    const int kept = FilterBlocks(tables_, source.data(), source.length(), backCombinations, out.data(), funnel);
    out.set_length(kept);
    return kept;
}

}  // namespace mirelk
