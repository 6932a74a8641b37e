#include "screening/ticket_filter.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <vector>

#include "core/game_ticket.h"
#include "core/popcount_clones.h"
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

// kChooseOf<Shape>[v][i] = C(v, i) over the game's front numbers.
template <class Shape>
constexpr auto kChooseOf = [] {
    std::array<std::array<int, Shape::kFrontPicks + 1>, Shape::kFrontPool + 1> c{};
    for (int v = 0; v <= Shape::kFrontPool; ++v) {
        c[static_cast<size_t>(v)][0] = 1;
        for (int i = 1; i <= Shape::kFrontPicks && i <= v; ++i)
            c[static_cast<size_t>(v)][static_cast<size_t>(i)] =
                c[static_cast<size_t>(v - 1)][static_cast<size_t>(i - 1)] +
                (i <= v - 1 ? c[static_cast<size_t>(v - 1)][static_cast<size_t>(i)] : 0);
    }
    return c;
}();
template <class Shape>
constexpr int kFrontSetCount = kChooseOf<Shape>[Shape::kFrontPool][Shape::kFrontPicks];
static_assert(kFrontSetCount<SsqShape> == kRedSetCount && kFrontSetCount<DltShape> == 324'632);

// A 大乐透 front judged before: its rejections never carry every bit.
constexpr ConditionMask kUnknownFront = ~ConditionMask{0};
// The funnel's slot for a survivor, past the items.
template <class Shape>
constexpr ConditionMask kPassedSlot = ConditionBit(kFilterItemsOf<Shape>);
constexpr std::uint64_t kDltFrontBytes = (std::uint64_t{1} << (8 * DltShape::kFrontPicks)) - 1;
constexpr std::uint64_t kRecordBytes = (std::uint64_t{1} << (8 * sizeof(Ticket))) - 1;
static_assert(FrontSlot<DltShape>(0) == 0 && BackSlot<DltShape>(0) == DltShape::kFrontPicks,
              "the 大乐透 loops read the front numbers as the low bytes of the ticket word");
constexpr ConditionMask kDltGroupItems = ((ConditionMask{1} << kMaxNumberGroups) - 1) << DltGroupItem(0);

Ticket TicketOfWord(std::uint64_t word) {
    Ticket ticket;
    std::memcpy(reinterpret_cast<unsigned char*>(&ticket), &word, sizeof ticket);
    return ticket;
}

// The enabled front items and groups a front set fails, or kNotARedSet.
template <class Shape>
ConditionMask FrontRejectionsOf(const GameConditionJudge<Shape>& judge, const Ticket& ticket) {
    const ConditionMask out = judge.OutOfBoundsOfBits(FrontBits<Shape>(ticket));
    return (out & kNotARedSet) != 0 ? kNotARedSet : out & judge.enabled();
}
// The enabled back items a ticket's back numbers fail, or kNotARedSet.
template <class Shape>
ConditionMask BackRejectionsOf(const GameConditionJudge<Shape>& judge, const Ticket& ticket) {
    const ConditionMask out = judge.OutOfBoundsOfBack(ticket);
    return (out & kNotARedSet) != 0 ? kNotARedSet : out & judge.enabled();
}

}  // namespace

template <class Shape>
int FrontSetRank(const Ticket& ticket) {
    if constexpr (Shape::kId == GameId::Ssq) {
        return RedSetRank(ticket.reds);
    } else {
        std::array<int, Shape::kFrontPicks> s{};
        for (int i = 0; i < Shape::kFrontPicks; ++i) s[static_cast<size_t>(i)] = SlotOf(ticket, FrontSlot<Shape>(i));
        std::sort(s.begin(), s.end());
        if (s[0] < 1 || s[Shape::kFrontPicks - 1] > Shape::kFrontPool) return -1;
        int rank = 0;
        for (int i = 0; i < Shape::kFrontPicks; ++i) {
            if (i > 0 && s[static_cast<size_t>(i)] == s[static_cast<size_t>(i - 1)]) return -1;
            rank += kChooseOf<Shape>[static_cast<size_t>(s[static_cast<size_t>(i)] - 1)][static_cast<size_t>(i + 1)];
        }
        return rank;
    }
}
template int FrontSetRank<SsqShape>(const Ticket&);
template int FrontSetRank<DltShape>(const Ticket&);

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

template <class Shape>
int GameTicketListFilter<Shape>::FirstRejection(const Ticket& ticket) const {
    return FirstRejection(ticket, judge_.OutOfBoundsOfTicket(ticket));
}

template <class Shape>
int GameTicketListFilter<Shape>::FirstRejection(const Ticket& ticket, ConditionMask outOfBounds) const {
    if (const ConditionMask rejections = outOfBounds & (judge_.enabled() | kNotARedSet);
        (rejections & kNotARedSet) == 0) {
        const ConditionMask beyond = BeyondTolerance(rejections, tolerance_);
        return beyond == 0 ? -1 : FirstCondition(beyond);
    }
    // Not six distinct reds 1..33: no screening list holds such a ticket, but a
    // list given from outside might; judge it as the calculators see it.
    if constexpr (kHasBackItems) {
        return kFilterItemsOf<Shape>;  // never reached: 大乐透 counts it as no ticket
    } else {
        const ConditionValues values = ComputeAllConditions(ticket.reds, filter_.previous);
        int forgiven = 0;
        for (int k = 0; k < kConditionCount; ++k)
            if (ConditionFails(filter_, KindAt(k), values[static_cast<size_t>(k)]) && forgiven++ == tolerance_)
                return k;
        const PreviousReds reds = PreviousRedsOf(ticket.reds);
        for (size_t g = 0; g < filter_.groups.size() && g < kMaxNumberGroups; ++g) {
            const NumberGroup& group = filter_.groups[g];
            if (!group.Admits(std::popcount(reds & group.reds)) && forgiven++ == tolerance_)
                return GroupItem(static_cast<int>(g));
        }
        return -1;
    }
}

template <class Shape>
int GameTicketListFilter<Shape>::Filter(const TicketStore& source, TicketStore& out, Funnel* funnel) {
    return funnel ? FilterImpl<true>(source, out, funnel) : FilterImpl<false>(source, out, nullptr);
}

template <class Shape>
int GameTicketListFilter<Shape>::FilterPeriodic(const TicketStore& source, int period, TicketStore& out,
                                                Funnel* funnel) requires(kBackConditionsOf<Shape> == 0) {
    return funnel ? FilterPeriodicImpl<true>(source, period, false, out, funnel)
                  : FilterPeriodicImpl<false>(source, period, false, out, nullptr);
}

template <class Shape>
int GameTicketListFilter<Shape>::FilterProduct(const TicketStore& source, int period, TicketStore& out,
                                               Funnel* funnel) requires(kBackConditionsOf<Shape> == 0) {
    return funnel ? FilterPeriodicImpl<true>(source, period, true, out, funnel)
                  : FilterPeriodicImpl<false>(source, period, true, out, nullptr);
}

template <class Shape>
template <bool kFunnel>
int GameTicketListFilter<Shape>::FilterImpl(const TicketStore& source, TicketStore& out, Funnel* funnel) {
    const int n = source.length();
    out.set_length(0);
    if (n > out.capacity()) return 0;
    if constexpr (kHasBackItems)
        frontMasks_.assign(static_cast<size_t>(kFrontSetCount<Shape>), kUnknownFront);
    else
        verdicts_.assign(static_cast<size_t>(kFrontSetCount<Shape>), 0);
    // By verdict: [0] no ticket of the game (大乐透), [1] passed, [2 + k] rejected by k.
    std::array<int, kFilterItemsOf<Shape> + 2> tally{};

    const Ticket* in = source.data();
    Ticket* dst = out.data();
    size_t kept = 0;
    for (int i = 0; i < n; ++i) {
        const Ticket& ticket = in[i];
        std::uint8_t verdict;
        const int rank = FrontSetRank<Shape>(ticket);
        if constexpr (kHasBackItems) {
            // The front's items by its set, the back's by the table; a record
            // that is no ticket never passes.
            ConditionMask front = kNotARedSet;
            if (rank >= 0) {
                ConditionMask& known = frontMasks_[static_cast<size_t>(rank)];
                if (known == kUnknownFront) known = FrontRejectionsOf(judge_, ticket);
                front = known;
            }
            const ConditionMask rejected = front | BackRejectionsOf(judge_, ticket);
            const ConditionMask beyond = BeyondTolerance(rejected, tolerance_);
            verdict = (rejected & kNotARedSet) != 0 ? 0
                      : beyond == 0                 ? 1
                                                    : static_cast<std::uint8_t>(2 + std::countr_zero(beyond));
        } else if (rank < 0) {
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
        *funnel = Funnel{};
        funnel->sourceCount = n;
        funnel->keptCount = static_cast<int>(kept);
        funnel->tolerance = tolerance_;
        for (int k = 0; k < kFilterItemsOf<Shape>; ++k)
            funnel->removed[static_cast<size_t>(k)] = tally[static_cast<size_t>(k + 2)];
        if constexpr (kHasBackItems) funnel->notATicket = tally[0];
    }
    return static_cast<int>(kept);
}

template <class Shape>
template <bool kFunnel>
int GameTicketListFilter<Shape>::FilterPeriodicImpl(const TicketStore& source, int period, bool oneBluePerPeriod,
                                                    TicketStore& out, Funnel* funnel) {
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
        *funnel = Funnel{};
        funnel->sourceCount = n;
        funnel->keptCount = static_cast<int>(kept);
        funnel->tolerance = tolerance_;
        std::copy_n(removed.begin(), kFilterItemCount, funnel->removed.begin());
    }
    return static_cast<int>(kept);
}

namespace {

// The blocks of an expansion. A front set failing p <= tolerance items leaves
// the back pairs the rest: the front items come first, so a ticket's failures
// beyond the tolerance are its back pair's beyond tolerance - p.
template <class Shape>
MIRELK_POPCOUNT_CLONES int FilterBlocksImpl(const GameConditionJudge<Shape>& judge, int tolerance, const Ticket* in,
                                            int n, int period, Ticket* dst, DltFilterFunnel* funnel) {
    static_assert(Shape::kId == GameId::Dlt, "the 大乐透 expansion's blocks: fronts outside, backs inside");
    constexpr ConditionMask kPassed = kPassedSlot<Shape>;
    const auto backs = static_cast<size_t>(period);
    std::vector<std::uint64_t> backWords(backs);
    std::vector<ConditionMask> backRejected(backs);
    // By the tolerance left: the passing back positions, and how many each item removes per block.
    std::array<std::vector<std::uint32_t>, kMaxTolerance + 1> passing;
    std::array<std::array<int, kDltFilterItemCount + 1>, kMaxTolerance + 1> removedPerBlock{};
    int invalidBacks = 0;
    for (size_t j = 0; j < backs; ++j) {
        backWords[j] = LoadTicketWord(in, j) & ~kDltFrontBytes & kRecordBytes;
        const ConditionMask rejected = BackRejectionsOf(judge, TicketOfWord(backWords[j]));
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
        const std::uint64_t front = LoadTicketWord(in, static_cast<size_t>(start)) & kDltFrontBytes;
        const ConditionMask frontRejected = FrontRejectionsOf(judge, TicketOfWord(front));
        if (frontRejected & kNotARedSet) {
            notATicket += period;
            continue;
        }
        const int failed = std::popcount(frontRejected);
        // The groups come after the back items: where a failed group may be the
        // failure too many, which item removes a ticket depends on its back pair.
        if (funnel != nullptr && (frontRejected & kDltGroupItems) != 0 &&
            std::popcount(frontRejected & ~kDltGroupItems) <= tolerance) {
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

template <class Shape>
ConditionMask GameTicketListFilter<Shape>::Rejections(const Ticket& ticket) const
    requires(kBackConditionsOf<Shape> > 0) {
    return FrontRejectionsOf(judge_, ticket) | BackRejectionsOf(judge_, ticket);
}

template <class Shape>
int GameTicketListFilter<Shape>::FilterExpansion(const TicketStore& source, int backCombinations, TicketStore& out,
                                                 Funnel* funnel) requires(kBackConditionsOf<Shape> > 0) {
    // (A compiler that instantiates every member of the explicit
    // instantiations below, constrained or not, compiles this for 双色球 too.)
    if constexpr (kHasBackItems) {
        if (backCombinations <= 0 || source.length() % backCombinations != 0) return Filter(source, out, funnel);
        out.set_length(0);
        if (source.length() > out.capacity()) return 0;
        const int kept = FilterBlocksImpl<Shape>(judge_, tolerance_, source.data(), source.length(), backCombinations,
                                                 out.data(), funnel);
        out.set_length(kept);
        return kept;
    } else {
        return Filter(source, out, funnel);
    }
}

template class GameTicketListFilter<SsqShape>;
template class GameTicketListFilter<DltShape>;

}  // namespace mirelk
