#include "table_arranger.h"

#include <algorithm>
#include <queue>

#include "screening/wheel_rule.h"

namespace wheelgen {

namespace {

using mirelk::WheelGuarantee;
namespace rule = mirelk::wheel_rule;

// Counts, for a growing set of rows, which subsets are satisfied.
class Satisfaction {
public:
    Satisfaction(WheelGuarantee g, int n)
        : g_(g),
          all_(FullMask(n)),
          satisfied_(static_cast<std::size_t>(rule::Binomial(n, rule::SubsetSize(g))), false) {}

    int Gain(Mask row) const {
        int gain = 0;
        rule::ForEachSatisfiedSubset(g_, all_, row, [&](Mask subset) {
            if (!satisfied_[static_cast<std::size_t>(rule::Rank(subset))]) ++gain;
        });
        return gain;
    }
    void Take(Mask row) {
        rule::ForEachSatisfiedSubset(
            g_, all_, row, [&](Mask subset) { satisfied_[static_cast<std::size_t>(rule::Rank(subset))] = true; });
    }

private:
    WheelGuarantee g_;
    Mask all_;
    std::vector<bool> satisfied_;
};

// Lazy greedy over `pool`: repeatedly the row with the largest gain, ties to
// the earlier row in the pool; gains only fall, so a stale gain that still
// tops the queue after it is refreshed is the true maximum. Takes up to
// `count` rows and returns their pool indices in the order taken.
std::vector<int> GreedyOrder(const std::vector<Mask>& pool, Satisfaction& state, std::size_t count) {
    struct Entry {
        int gain;
        int index;
    };
    const auto worse = [](const Entry& a, const Entry& b) {
        return a.gain != b.gain ? a.gain < b.gain : a.index > b.index;
    };
    std::priority_queue<Entry, std::vector<Entry>, decltype(worse)> queue(worse);
    for (std::size_t i = 0; i < pool.size(); ++i) queue.push({state.Gain(pool[i]), static_cast<int>(i)});
    std::vector<int> order;
    while (order.size() < count && !queue.empty()) {
        const Entry top = queue.top();
        queue.pop();
        const int gain = state.Gain(pool[static_cast<std::size_t>(top.index)]);
        if (gain == top.gain) {
            state.Take(pool[static_cast<std::size_t>(top.index)]);
            order.push_back(top.index);
        } else {
            queue.push({gain, top.index});
        }
    }
    return order;
}

}  // namespace

ArrangedTable ArrangeTable(WheelGuarantee g, int n, std::vector<Mask> cover, int rowCount) {
    std::sort(cover.begin(), cover.end());  // 0..5, the least mask of all, comes first

    ArrangedTable table;
    table.padded = rowCount - static_cast<int>(cover.size());
    std::vector<Mask> pool = cover;
    if (table.padded > 0) {
        // Padding: the rows a greedy table built from nothing would take first,
        // skipping the cover's own, so that they may strengthen the leading parts.
        std::vector<Mask> others;
        ForEachSubset(n, 6, [&](Mask row) {
            if (!std::binary_search(cover.begin(), cover.end(), row)) others.push_back(row);
        });
        Satisfaction fresh(g, n);
        for (int i : GreedyOrder(others, fresh, static_cast<std::size_t>(table.padded)))
            pool.push_back(others[static_cast<std::size_t>(i)]);
    }

    // The table order: 1..6 first, then greedy over cover and padding, ties to
    // cover rows (they come first in the pool).
    Satisfaction state(g, n);
    state.Take(pool.front());
    table.rows.push_back(pool.front());
    std::vector<Mask> rest(pool.begin() + 1, pool.end());
    for (int i : GreedyOrder(rest, state, rest.size())) table.rows.push_back(rest[static_cast<std::size_t>(i)]);
    return table;
}

}  // namespace wheelgen
