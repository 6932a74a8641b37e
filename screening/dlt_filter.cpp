#include "screening/dlt_filter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "core/condition_bits.h"
#include "core/game_ticket.h"
#include "core/popcount_clones.h"
#include "screening/ticket_words.h"

namespace mirelk {

namespace {

using Judge = GameConditionJudge<DltShape>;
constexpr ConditionMask kPassed = ConditionBit(kDltFilterItemCount);  // the funnel's slot for a survivor
constexpr std::uint64_t kFrontBytes = (std::uint64_t{1} << (8 * DltShape::kFrontPicks)) - 1;
constexpr std::uint64_t kRecordBytes = (std::uint64_t{1} << (8 * sizeof(Ticket))) - 1;
static_assert(FrontSlot<DltShape>(0) == 0 && BackSlot<DltShape>(0) == DltShape::kFrontPicks,
              "the loops read the front numbers as the low bytes of the ticket word");
// The items a front set decides: its conditions and the groups.
constexpr ConditionMask kGroupItems = ((ConditionMask{1} << kMaxNumberGroups) - 1) << DltGroupItem(0);

Ticket TicketOfWord(std::uint64_t word) {
    Ticket ticket;
    std::memcpy(reinterpret_cast<unsigned char*>(&ticket), &word, sizeof ticket);
    return ticket;
}

// The enabled front items and groups a front set fails, or kNotARedSet.
[[gnu::always_inline]] inline ConditionMask FrontRejectionsOf(const Judge& judge, std::uint64_t frontWord) {
    const ConditionMask out = judge.OutOfBoundsOfBits(FrontBits<DltShape>(TicketOfWord(frontWord)));
    return (out & kNotARedSet) != 0 ? kNotARedSet : out & judge.enabled();
}

// The enabled back items a ticket's back pair fails, or kNotARedSet.
[[gnu::always_inline]] inline ConditionMask BackRejectionsOf(const Judge& judge, std::uint64_t word) {
    const ConditionMask out = judge.OutOfBoundsOfBack(TicketOfWord(word));
    return (out & kNotARedSet) != 0 ? kNotARedSet : out & judge.enabled();
}

MIRELK_POPCOUNT_CLONES
int FilterTickets(const Judge& judge, int tolerance, const Ticket* in, int n, Ticket* dst, DltFilterFunnel* funnel) {
    std::array<int, kDltFilterItemCount + 1> tally{};  // by first item beyond the tolerance; the last: passed
    int notATicket = 0;
    std::uint64_t lastFront = ~std::uint64_t{0};
    ConditionMask frontRejected = 0;
    size_t kept = 0;
    for (int i = 0; i < n; ++i) {
        const std::uint64_t word = LoadTicketWord(in, static_cast<size_t>(i));
        const std::uint64_t front = word & kFrontBytes;
        if (front != lastFront) {
            frontRejected = FrontRejectionsOf(judge, front);
            lastFront = front;
        }
        const ConditionMask rejected = frontRejected | BackRejectionsOf(judge, word);
        const ConditionMask beyond = BeyondTolerance(rejected & ~kNotARedSet, tolerance);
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
        funnel->tolerance = tolerance;
        funnel->notATicket = notATicket;
        std::copy_n(tally.begin(), kDltFilterItemCount, funnel->removed.begin());
    }
    return static_cast<int>(kept);
}

// The blocks of an expansion. A front set failing p <= tolerance items leaves
// the back pairs the rest: the front items come first, so a ticket's failures
// beyond the tolerance are its back pair's beyond tolerance - p.
MIRELK_POPCOUNT_CLONES
int FilterBlocks(const Judge& judge, int tolerance, const Ticket* in, int n, int period, Ticket* dst,
                 DltFilterFunnel* funnel) {
    const auto backs = static_cast<size_t>(period);
    std::vector<std::uint64_t> backWords(backs);
    std::vector<ConditionMask> backRejected(backs);
    // By the tolerance left: the passing back positions, and how many each item removes per block.
    std::array<std::vector<std::uint32_t>, kMaxTolerance + 1> passing;
    std::array<std::array<int, kDltFilterItemCount + 1>, kMaxTolerance + 1> removedPerBlock{};
    int invalidBacks = 0;
    for (size_t j = 0; j < backs; ++j) {
        backWords[j] = LoadTicketWord(in, j) & ~kFrontBytes & kRecordBytes;
        const ConditionMask rejected = BackRejectionsOf(judge, backWords[j]);
        backRejected[j] = rejected;
        if (rejected & kNotARedSet) {
            ++invalidBacks;
            continue;
        }
        for (int left = 0; left <= tolerance; ++left) {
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
        const ConditionMask frontRejected = FrontRejectionsOf(judge, front);
        if (frontRejected & kNotARedSet) {
            notATicket += period;
            continue;
        }
        const int failed = std::popcount(frontRejected);
        // The groups come after the back items: where a failed group may be the
        // failure too many, which item removes a ticket depends on its back pair.
        if (funnel != nullptr && (frontRejected & kGroupItems) != 0 &&
            std::popcount(frontRejected & ~kGroupItems) <= tolerance) {
            for (size_t j = 0; j < backs; ++j) {
                if (backRejected[j] & kNotARedSet) {
                    ++notATicket;
                    continue;
                }
                const ConditionMask beyond = BeyondTolerance(frontRejected | backRejected[j], tolerance);
                ++tally[static_cast<size_t>(std::countr_zero(beyond | kPassed))];
                if (beyond == 0) StoreTicketWord(dst, kept++, front | backWords[j]);
            }
            continue;
        }
        if (failed > tolerance) {
            tally[static_cast<size_t>(std::countr_zero(BeyondTolerance(frontRejected, tolerance)))] +=
                period - invalidBacks;
            notATicket += invalidBacks;
            continue;
        }
        const auto left = static_cast<size_t>(tolerance - failed);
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
        funnel->tolerance = tolerance;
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

DltTicketFilter::DltTicketFilter(const DltConditionFilter& filter)
    : judge_(filter), tolerance_(std::clamp(filter.tolerance, 0, kMaxTolerance)) {}

ConditionMask DltTicketFilter::Rejections(const Ticket& ticket) const {
    const std::uint64_t word = TicketWord(ticket);
    return FrontRejectionsOf(judge_, word & kFrontBytes) | BackRejectionsOf(judge_, word);
}

int DltTicketFilter::Filter(const TicketStore& source, TicketStore& out, DltFilterFunnel* funnel) const {
    out.set_length(0);
    if (source.length() > out.capacity()) return 0;
    const int kept = FilterTickets(judge_, tolerance_, source.data(), source.length(), out.data(), funnel);
    out.set_length(kept);
    return kept;
}

int DltTicketFilter::FilterExpansion(const TicketStore& source, int backCombinations, TicketStore& out,
                                     DltFilterFunnel* funnel) const {
    if (backCombinations <= 0 || source.length() % backCombinations != 0) return Filter(source, out, funnel);
    out.set_length(0);
    if (source.length() > out.capacity()) return 0;
    const int kept =
        FilterBlocks(judge_, tolerance_, source.data(), source.length(), backCombinations, out.data(), funnel);
    out.set_length(kept);
    return kept;
}

}  // namespace mirelk
