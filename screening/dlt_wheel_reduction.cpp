/*
 * Turns the rows of a wheel, which hold positions, into 大乐透 tickets. The guarantee and the number
 * of front numbers select the wheel, the coverage rate sets how many leading rows are used, and
 * each used row is written once with every back pair. A back banker stays in every ticket, while
 * front bankers are treated like the other front numbers.
 */
#include "screening/dlt_wheel_reduction.h"

#include <algorithm>
#include <vector>

#include "core/game_ticket.h"

namespace mirelk {

namespace {

// Sorting the merged list makes position p mean the p-th smallest front number, banker or not, so
// a row of ascending positions gives ascending numbers.
std::vector<int> AllFront(const DltCompound& compound) {
    std::vector<int> front(compound.front.begin(), compound.front.begin() + compound.frontCount);
    front.insert(front.end(), compound.frontBankers.begin(), compound.frontBankers.begin() + compound.frontBankerCount);
    std::sort(front.begin(), front.end());
    return front;
}

// Every back pair of the compound: the banker with each chosen number, or two
// chosen numbers; ascending within the pair and in the order of the pairs.
std::vector<BackNumbers<DltShape>> BackPairs(const DltCompound& compound) {
    std::vector<BackNumbers<DltShape>> pairs;
    const auto back = [&](int i) { return static_cast<std::int8_t>(compound.back[static_cast<std::size_t>(i)]); };
    if (compound.backBankerCount == 1) {
        const auto banker = static_cast<std::int8_t>(compound.backBankers[0]);
        for (int i = 0; i < compound.backCount; ++i)
            pairs.push_back(back(i) < banker ? BackNumbers<DltShape>{back(i), banker}
                                             : BackNumbers<DltShape>{banker, back(i)});
        return pairs;
    }
    // Back numbers 2, 5 and 9 give (2,5), (2,9), (5,9); fewer than two give no pair, which makes
    // the ticket count 0.
    for (int i = 0; i < compound.backCount; ++i)
        for (int j = i + 1; j < compound.backCount; ++j) pairs.push_back({back(i), back(j)});
    return pairs;
}

}  // namespace

int DltWheelFrontCount(const DltCompound& compound) { return compound.frontCount + compound.frontBankerCount; }

int ReduceDltWithRows(const DltCompound& compound, const WheelRows& wheel, int rowsUsed, TicketStore& list) {
    list.set_length(0);
    const std::vector<int> front = AllFront(compound);
    // Positions index the front list directly, so a wheel made for another n would read past its
    // end or leave numbers out.
    if (wheel.data == nullptr || wheel.guarantee.k != DltShape::kFrontPicks ||
        wheel.n != static_cast<int>(front.size()))
        return 0;
    const std::vector<BackNumbers<DltShape>> pairs = BackPairs(compound);
    const int rows = std::clamp(rowsUsed, 0, wheel.rowCount);
    // 10 rows with 3 pairs make 30 tickets; if they do not all fit, none is written.
    const std::int64_t count = static_cast<std::int64_t>(rows) * static_cast<std::int64_t>(pairs.size());
    if (count <= 0 || count > list.capacity()) return 0;
    Ticket* out = list.data();
    for (int r = 0; r < rows; ++r) {
        FrontNumbers<DltShape> numbers{};
        // Positions start at 1: position 3 over fronts 2, 5, 9, ... reads index 2 and gives 9.
        for (int i = 0; i < DltShape::kFrontPicks; ++i)
            numbers[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(
                front[static_cast<std::size_t>(wheel.data[r * DltShape::kFrontPicks + i] - 1)]);
        for (const BackNumbers<DltShape>& pair : pairs) *out++ = MakeTicket<DltShape>(numbers, pair);
    }
    list.set_length(static_cast<int>(count));
    return static_cast<int>(count);
}

int ReduceDltWithWheel(const DltCompound& compound, const Guarantee& g, int perCover, TicketStore& list) {
    const WheelRows wheel = FindReductionWheel(g, DltWheelFrontCount(compound));
    return ReduceDltWithRows(compound, wheel, RowsUsed(wheel.rowCount, perCover), list);
}

}  // namespace mirelk
