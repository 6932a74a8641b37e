/*
 * Builds one table of at most the target number of rows for a guarantee and a size n. A greedy
 * cover is used if it is short enough; otherwise growing attempts keep a prefix of it and let a
 * local search cover what remains. The first cover that fits is arranged into the final table, and
 * the method text records each attempt.
 */
#include "case_builder.h"

#include <stdexcept>

#include "cover_instance.h"
#include "local_search.h"
#include "table_arranger.h"
#include "text.h"

namespace wheelgen {

namespace {

using mirelk::WheelGuarantee;

constexpr std::int64_t kSearchSteps = 2'000'000;

// The seed depends only on the case, so a rerun starts the search the same way: guarantee value 2
// with n = 10 gives 211.
std::uint64_t SeedFor(WheelGuarantee g, int n) {
    return 100u * static_cast<std::uint64_t>(g) + static_cast<std::uint64_t>(n) + 1u;
}

// The chosen numbers are indexes into this instance's candidates and mean nothing for another
// instance.
void AppendRows(const CoverInstance& instance, const std::vector<int>& chosen, std::vector<Mask>& rows) {
    for (int c : chosen) rows.push_back(instance.candidate[static_cast<std::size_t>(c)]);
}

}  // namespace

BuiltCase BuildCase(WheelGuarantee g, int n) {
    const int target = mirelk::WheelRowCount(g, n);
    BuiltCase built{g, n, {}, 0, {}};
    std::vector<Mask> cover;

    const CoverInstance full = BuildFullInstance(g, n);
    const std::vector<int> sequence = GreedySequence(full);
    built.method = Concat("greedy ", Str(static_cast<long long>(sequence.size())));
    if (static_cast<int>(sequence.size()) <= target) {
        AppendRows(full, sequence, cover);
    } else {
        for (int rate = 1; rate < mirelk::kCoverageRateCount && cover.empty(); ++rate) {
            const int keep = mirelk::RowsUsed(target, rate);
            // The greedy sequence is longer than target here, so a prefix of up to target rows
            // exists.
            const std::vector<int> kept(sequence.begin(), sequence.begin() + keep);
            const CoverInstance rest = BuildResidualInstance(full, kept);
            // The search gets the rows left over as its goal: with target 20 and 8 kept, 12.
            const SearchResult found = FindCover(rest, {SeedFor(g, n), kSearchSteps, target - keep});
            const int rows = keep + static_cast<int>(found.chosen.size());
            built.method += Concat("; first ", Str(keep), " kept, local search over the rest: ", Str(rows), " after ",
                                   Str(found.steps), " steps");
            // The search may return more rows than asked for, so the total is checked before it is
            // accepted; a filled cover also ends the loop.
            if (rows <= target) {
                AppendRows(full, kept, cover);
                AppendRows(rest, found.chosen, cover);
            }
        }
    }
    if (cover.empty())
        throw std::runtime_error(Concat("no cover with at most ", Str(target), " rows found (", built.method, ")"));

    // Must be read before the cover is moved away on the next line.
    built.coverRows = static_cast<int>(cover.size());
    built.rows = ArrangeTable(g, n, std::move(cover), target).rows;
    return built;
}

}  // namespace wheelgen
