#include "screening/dlt_compound.h"

#include <algorithm>
#include <span>

#include "core/game_ticket.h"
#include "screening/screening_texts.h"
#include "screening/selection.h"
#include "screening/ticket_words.h"

namespace mirelk {

namespace {

template <std::size_t N, std::size_t M>
void ReadZone(std::span<const BallState> states, std::array<int, N>& normal, int& normalCount,
              std::array<int, M>& bankers, int& bankerCount) {
    normalCount = bankerCount = 0;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        if (states[i] == BallState::Selected)
            normal[static_cast<std::size_t>(normalCount++)] = number;
        else if (states[i] == BallState::Banker && bankerCount < static_cast<int>(M))
            bankers[static_cast<std::size_t>(bankerCount++)] = number;
    }
}

// Every choice of `picks - bankers.size()` of `normal` in ascending order of
// the chosen sets, each merged with the bankers ascending and packed one byte a
// number from slot `firstSlot` of the ticket word up.
void ListZoneWords(std::span<const int> normal, std::span<const int> bankers, int picks, int firstSlot,
                   std::vector<std::uint64_t>& words) {
    const int k = picks - static_cast<int>(bankers.size());
    const int n = static_cast<int>(normal.size());
    words.clear();
    if (k < 0 || k > n) return;
    std::array<int, kNumbersPerTicket> pos{};
    for (int i = 0; i < k; ++i) pos[static_cast<std::size_t>(i)] = i;
    words.reserve(static_cast<std::size_t>(Binomial(n, k)));
    if (bankers.empty() && k > 0) {
        // The common case, made as the 双色球 red combinations are: the last
        // position moves fastest, its number ORed into the word of the others.
        const int lastShift = 8 * (firstSlot + k - 1);
        while (true) {
            std::uint64_t head = 0;
            for (int i = 0; i < k - 1; ++i)
                head |= static_cast<std::uint64_t>(normal[static_cast<std::size_t>(pos[static_cast<std::size_t>(i)])])
                        << (8 * (firstSlot + i));
            for (int p = pos[static_cast<std::size_t>(k - 1)]; p < n; ++p)
                words.push_back(head | static_cast<std::uint64_t>(normal[static_cast<std::size_t>(p)]) << lastShift);
            int i = k - 2;
            while (i >= 0 && pos[static_cast<std::size_t>(i)] == n - k + i) --i;
            if (i < 0) return;
            ++pos[static_cast<std::size_t>(i)];
            for (int j = i + 1; j < k; ++j) pos[static_cast<std::size_t>(j)] = pos[static_cast<std::size_t>(j - 1)] + 1;
        }
    }
    while (true) {
        // Merge the chosen numbers and the bankers, both ascending.
        std::uint64_t word = 0;
        int c = 0;
        std::size_t b = 0;
        for (int slot = firstSlot; slot < firstSlot + picks; ++slot) {
            const bool takeChosen =
                c < k && (b == bankers.size() ||
                          normal[static_cast<std::size_t>(pos[static_cast<std::size_t>(c)])] < bankers[b]);
            const int number =
                takeChosen ? normal[static_cast<std::size_t>(pos[static_cast<std::size_t>(c++)])] : bankers[b++];
            word |= static_cast<std::uint64_t>(number) << (8 * slot);
        }
        words.push_back(word);
        int i = k - 1;
        while (i >= 0 && pos[static_cast<std::size_t>(i)] == n - k + i) --i;
        if (i < 0) return;
        ++pos[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < k; ++j) pos[static_cast<std::size_t>(j)] = pos[static_cast<std::size_t>(j - 1)] + 1;
    }
}

}  // namespace

DltCompound MakeDltCompound(const DltFrontStates& front, const DltBackStates& back) {
    DltCompound compound;
    ReadZone(std::span<const BallState>(front), compound.front, compound.frontCount, compound.frontBankers,
             compound.frontBankerCount);
    ReadZone(std::span<const BallState>(back), compound.back, compound.backCount, compound.backBankers,
             compound.backBankerCount);
    return compound;
}

std::int64_t DltTicketCount(const DltCompound& compound) {
    return std::int64_t{Binomial(compound.frontCount, DltShape::kFrontPicks - compound.frontBankerCount)} *
           Binomial(compound.backCount, DltShape::kBackPicks - compound.backBankerCount);
}

std::int64_t DltCost(const DltCompound& compound, bool additional) {
    return DltTicketCount(compound) * (additional ? *Dlt.additionalPrice : Dlt.ticketPrice);
}

int ExpandDltCompound(const DltCompound& compound, TicketStore& list, std::vector<std::uint64_t>& fronts,
                      std::vector<std::uint64_t>& backs) {
    list.set_length(0);
    const std::int64_t count = DltTicketCount(compound);
    if (count <= 0 || count > list.capacity()) return 0;
    const auto span = [](const auto& numbers, int length) {
        return std::span<const int>(numbers.data(), static_cast<std::size_t>(length));
    };
    ListZoneWords(span(compound.front, compound.frontCount), span(compound.frontBankers, compound.frontBankerCount),
                  DltShape::kFrontPicks, FrontSlot<DltShape>(0), fronts);
    ListZoneWords(span(compound.back, compound.backCount), span(compound.backBankers, compound.backBankerCount),
                  DltShape::kBackPicks, BackSlot<DltShape>(0), backs);
    Ticket* out = list.data();
    const std::uint64_t* back = backs.data();
    const std::size_t backCount = backs.size();
    std::size_t at = 0;
    for (const std::uint64_t front : fronts) {
        for (std::size_t j = 0; j < backCount; ++j) StoreTicketWord(out, at + j, front | back[j]);
        at += backCount;
    }
    list.set_length(static_cast<int>(count));
    return static_cast<int>(count);
}

std::string_view RequestDltReduction() { return screening_texts::kDltReductionUnavailable; }

}  // namespace mirelk
