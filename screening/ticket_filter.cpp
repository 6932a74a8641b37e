#include "screening/ticket_filter.h"

#include <algorithm>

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
    CompareSwap(s[1], s[2]); CompareSwap(s[4], s[5]);
    CompareSwap(s[0], s[2]); CompareSwap(s[3], s[5]);
    CompareSwap(s[0], s[1]); CompareSwap(s[3], s[4]);
    CompareSwap(s[1], s[4]); CompareSwap(s[0], s[3]);
    CompareSwap(s[2], s[5]); CompareSwap(s[1], s[3]);
    CompareSwap(s[2], s[4]); CompareSwap(s[2], s[3]);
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

bool TicketListFilter::Judge(const Ticket& ticket) const { return PassesFilter(filter_, ticket.reds); }

int TicketListFilter::Filter(const TicketStore& source, TicketStore& out) {
    const int n = source.length();
    out.set_length(0);
    if (n > out.capacity()) return 0;
    verdicts_.assign(kRedSetCount, 0);

    const Ticket* in = source.data();
    Ticket* dst = out.data();
    size_t kept = 0;
    for (int i = 0; i < n; ++i) {
        const Ticket& ticket = in[i];
        bool pass;
        const int rank = RedSetRank(ticket.reds);
        if (rank < 0) {
            pass = Judge(ticket);
        } else {
            std::uint8_t& verdict = verdicts_[static_cast<size_t>(rank)];
            if (verdict == 0) verdict = Judge(ticket) ? 1 : 2;
            pass = verdict == 1;
        }
        // Store always, advance only for survivors: no branch on the verdict.
        StoreTicketWord(dst, kept, LoadTicketWord(in, static_cast<size_t>(i)));
        kept += pass ? 1u : 0u;
    }
    out.set_length(static_cast<int>(kept));
    return static_cast<int>(kept);
}

int TicketListFilter::FilterPeriodic(const TicketStore& source, int period, TicketStore& out) {
    const int n = source.length();
    out.set_length(0);
    if (n > out.capacity() || period <= 0) return 0;

    const Ticket* in = source.data();
    const int judged = std::min(period, n);
    verdicts_.resize(static_cast<size_t>(std::max(judged, 1)));
    for (int i = 0; i < judged; ++i) verdicts_[static_cast<size_t>(i)] = Judge(in[i]) ? 1 : 0;

    Ticket* dst = out.data();
    const std::uint8_t* verdict = verdicts_.data();
    size_t kept = 0;
    for (int start = 0; start < n; start += period) {
        const int block = std::min(period, n - start);
        for (int i = 0; i < block; ++i) {
            StoreTicketWord(dst, kept, LoadTicketWord(in, static_cast<size_t>(start + i)));
            kept += verdict[i];
        }
    }
    out.set_length(static_cast<int>(kept));
    return static_cast<int>(kept);
}

}  // namespace mirelk
