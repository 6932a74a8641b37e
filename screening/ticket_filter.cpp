#include "screening/ticket_filter.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

#include "screening/ticket_words.h"

namespace mirelk {

namespace {

// kChoose[v][i] = C(v, i), for the combinatorial number system.
constexpr auto kChoose = [] {
    std::array<std::array<int, kRedsPerTicket + 1>, kRedMax + 1> c{};
    for (int v = 0; v <= kRedMax; ++v) {
        c[static_cast<size_t>(v)][0] = 1;
        for (int i = 1; i <= kRedsPerTicket && i <= v; ++i)
            c[static_cast<size_t>(v)][static_cast<size_t>(i)] =
                c[static_cast<size_t>(v - 1)][static_cast<size_t>(i - 1)] +
                (i <= v - 1 ? c[static_cast<size_t>(v - 1)][static_cast<size_t>(i)] : 0);
    }
    return c;
}();
static_assert(kChoose[kRedMax][kRedsPerTicket] == kRedSetCount);

inline void CompareSwap(int& a, int& b) {
    const int lo = std::min(a, b);
    b = std::max(a, b);
    a = lo;
}

}  // namespace

int RedSetRank(const RedCombo& reds) {
    int s[kRedsPerTicket];
    for (int i = 0; i < kRedsPerTicket; ++i) s[i] = reds[static_cast<size_t>(i)];
    // A sorting network for six values.
    CompareSwap(s[1], s[2]);
    CompareSwap(s[4], s[5]);
    CompareSwap(s[0], s[2]);
    CompareSwap(s[3], s[5]);
    CompareSwap(s[0], s[1]);
    CompareSwap(s[3], s[4]);
    CompareSwap(s[1], s[4]);
    CompareSwap(s[0], s[3]);
    CompareSwap(s[2], s[5]);
    CompareSwap(s[1], s[3]);
    CompareSwap(s[2], s[4]);
    CompareSwap(s[2], s[3]);
    if (s[0] < 1 || s[5] > kRedMax) return -1;
    int rank = 0;
    for (int i = 0; i < kRedsPerTicket; ++i) {
        if (i > 0 && s[i] == s[i - 1]) return -1;
        rank += kChoose[static_cast<size_t>(s[i] - 1)][static_cast<size_t>(i + 1)];
    }
    return rank;
}

int FirstCrossedCondition(const std::array<int, kConditionCount>& flags,
                          const std::array<int, 2 * kConditionCount>& positions) {
    for (int k = 0; k < kConditionCount; ++k) {
        if (flags[static_cast<size_t>(k)] == 0) continue;
        if (positions[static_cast<size_t>(2 * k + 1)] < positions[static_cast<size_t>(2 * k)]) return k;
    }
    return -1;
}

int FirstCrossedCondition(const ConditionFilter& filter) {
    for (int k = 0; k < kConditionCount; ++k) {
        const auto& entry = filter.entries[static_cast<size_t>(k)];
        if (entry.enabled && !entry.useAllowed && entry.lower != INT_MAX && entry.upper < entry.lower) return k;
    }
    return -1;
}

int TicketListFilter::FirstRejection(const Ticket& ticket) const {
    return FirstRejection(ticket, judge_.OutOfBounds(ticket.reds));
}

int TicketListFilter::FirstRejection(const Ticket& ticket, ConditionMask outOfBounds) const {
    if (const ConditionMask rejections = outOfBounds & (judge_.enabled() | kNotARedSet);
        (rejections & kNotARedSet) == 0) {
        const ConditionMask beyond = BeyondTolerance(rejections, tolerance_);
        return beyond == 0 ? -1 : FirstCondition(beyond);
    }
    // Not six distinct reds 1..33: no screening list holds such a ticket, but a
    // list given from outside might; judge it as the calculators see it.
    const ConditionValues values = ComputeAllConditions(ticket.reds, filter_.previous);
    int forgiven = 0;
    for (int k = 0; k < kConditionCount; ++k)
        if (ConditionFails(filter_, KindAt(k), values[static_cast<size_t>(k)]) && forgiven++ == tolerance_) return k;
    const PreviousReds reds = PreviousRedsOf(ticket.reds);
    for (size_t g = 0; g < filter_.groups.size() && g < kMaxNumberGroups; ++g) {
        const NumberGroup& group = filter_.groups[g];
        if (!group.Admits(std::popcount(reds & group.reds)) && forgiven++ == tolerance_)
            return GroupItem(static_cast<int>(g));
    }
    return -1;
}

int TicketListFilter::Filter(const TicketStore& source, TicketStore& out, FilterFunnel* funnel) {
    return funnel ? FilterImpl<true>(source, out, funnel) : FilterImpl<false>(source, out, nullptr);
}

int TicketListFilter::FilterPeriodic(const TicketStore& source, int period, TicketStore& out, FilterFunnel* funnel) {
    return funnel ? FilterPeriodicImpl<true>(source, period, false, out, funnel)
                  : FilterPeriodicImpl<false>(source, period, false, out, nullptr);
}

int TicketListFilter::FilterProduct(const TicketStore& source, int period, TicketStore& out, FilterFunnel* funnel) {
    return funnel ? FilterPeriodicImpl<true>(source, period, true, out, funnel)
                  : FilterPeriodicImpl<false>(source, period, true, out, nullptr);
}

template <bool kFunnel>
int TicketListFilter::FilterImpl(const TicketStore& source, TicketStore& out, FilterFunnel* funnel) {
    const int n = source.length();
    out.set_length(0);
    if (n > out.capacity()) return 0;
    verdicts_.assign(kRedSetCount, 0);
    std::array<int, kFilterItemCount + 2> tally{};  // by verdict: [1] passed, [2 + k] rejected by k

    const Ticket* in = source.data();
    Ticket* dst = out.data();
    size_t kept = 0;
    for (int i = 0; i < n; ++i) {
        const Ticket& ticket = in[i];
        std::uint8_t verdict;
        const int rank = RedSetRank(ticket.reds);
        if (rank < 0) {
            verdict = static_cast<std::uint8_t>(FirstRejection(ticket) + 2);
        } else {
            std::uint8_t& known = verdicts_[static_cast<size_t>(rank)];
            if (known == 0) known = static_cast<std::uint8_t>(FirstRejection(ticket) + 2);
            verdict = known;
        }
        if constexpr (kFunnel) ++tally[verdict];
        // Store always, advance only for survivors: no branch on the verdict.
        StoreTicketWord(dst, kept, LoadTicketWord(in, static_cast<size_t>(i)));
        kept += verdict == 1 ? 1u : 0u;
    }
    out.set_length(static_cast<int>(kept));
    if constexpr (kFunnel) {
        *funnel = FilterFunnel{};
        funnel->sourceCount = n;
        funnel->keptCount = static_cast<int>(kept);
        funnel->tolerance = tolerance_;
        for (int k = 0; k < kFilterItemCount; ++k)
            funnel->removed[static_cast<size_t>(k)] = tally[static_cast<size_t>(k + 2)];
    }
    return static_cast<int>(kept);
}

template <bool kFunnel>
int TicketListFilter::FilterPeriodicImpl(const TicketStore& source, int period, bool oneBluePerPeriod, TicketStore& out,
                                         FilterFunnel* funnel) {
    const int n = source.length();
    out.set_length(0);
    if (n > out.capacity() || period <= 0) return 0;

    // Judge the first period once: the positions that pass, and for the funnel
    // each rejected position weighted by how often the list repeats it.
    const Ticket* in = source.data();
    const int judged = std::min(period, n);
    const int fullRounds = n / period;
    const int partLength = n % period;
    masks_.resize(static_cast<size_t>(judged));
    judge_.OutOfBoundsOfTickets(in, static_cast<size_t>(judged), masks_.data());
    // Without branches on the verdicts, which follow no pattern: every position is
    // written and only a passing one advances; a rejected one counts against its
    // first rejecting condition, a passing one against the spare slot at the end.
    passing_.resize(static_cast<size_t>(judged));
    int* pass = passing_.data();
    std::array<int, kFilterItemCount + 1> removed{};
    const ConditionMask relevant = judge_.enabled() | kNotARedSet;
    ConditionMask seen = 0;
    size_t passCount = 0;
    const int tolerance = tolerance_;
    for (int i = 0; i < judged; ++i) {
        const ConditionMask rejections = masks_[static_cast<size_t>(i)] & relevant;
        seen |= rejections;
        const ConditionMask beyond = BeyondTolerance(rejections, tolerance);
        pass[passCount] = i;
        passCount += beyond == 0 ? 1u : 0u;
        if constexpr (kFunnel)
            removed[static_cast<size_t>(std::countr_zero(beyond | ConditionBit(kFilterItemCount)))] +=
                fullRounds + (i < partLength ? 1 : 0);
    }
    if (seen & kNotARedSet) {
        // Some reds are no red set: judge those the slow way, all again for simplicity.
        removed = {};
        passCount = 0;
        for (int i = 0; i < judged; ++i) {
            const int rejected = FirstRejection(in[i], masks_[static_cast<size_t>(i)]);
            if (rejected < 0) pass[passCount++] = i;
            removed[static_cast<size_t>(rejected < 0 ? kFilterItemCount : rejected)] +=
                fullRounds + (i < partLength ? 1 : 0);
        }
    }

    // Then copy the passing positions of every period; the list keeps its order.
    Ticket* dst = out.data();
    size_t kept = 0;
    for (int start = 0; start < n; start += period) {
        const int block = std::min(period, n - start);
        if (oneBluePerPeriod && start > 0 && block == period) {
            // The first period's survivors again, with this period's blue: a plain
            // copy writes memory much faster than scattered ticket stores. In
            // slices, so each is still in the cache when its blues are set.
            const std::int8_t blue = in[start].blue;
            constexpr size_t kSlice = 4096;
            for (size_t done = 0; done < passCount; done += kSlice) {
                const size_t length = std::min(kSlice, passCount - done);
                Ticket* slice = dst + kept + done;
                std::memcpy(slice, dst + done, length * sizeof(Ticket));
                for (size_t j = 0; j < length; ++j) slice[j].blue = blue;
            }
            kept += passCount;
            continue;
        }
        const Ticket* from = in + start;
        for (size_t j = 0; j < passCount && pass[j] < block; ++j)
            StoreTicketWord(dst, kept++, LoadTicketWord(from, static_cast<size_t>(pass[j])));
    }
    out.set_length(static_cast<int>(kept));
    if constexpr (kFunnel) {
        *funnel = FilterFunnel{};
        funnel->sourceCount = n;
        funnel->keptCount = static_cast<int>(kept);
        funnel->tolerance = tolerance_;
        std::copy_n(removed.begin(), kFilterItemCount, funnel->removed.begin());
    }
    return static_cast<int>(kept);
}

}  // namespace mirelk
