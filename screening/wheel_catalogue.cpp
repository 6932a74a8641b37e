/*
 * Answers which wheel serves a guarantee and a size n, drawing on the fixed tables, the generated
 * shipped tables and wheels offered at run time. FindReductionWheel starts from FindShippedWheel
 * and, for guarantees outside the fixed tables, compares that result with the offered one. Offered
 * wheels live in one process-wide store behind a mutex, and OfferGeneratedWheel is what fills it.
 * ComputeRowsCoverage measures how much of the guarantee the leading rows of a wheel keep.
 */
#include "screening/wheel_catalogue.h"

#include <array>
#include <deque>
#include <map>
#include <mutex>
#include <tuple>

#include "screening/wheel_proof.h"
#include "screening/wheel_shipped_data.h"
#include "screening/wheel_subsets.h"

namespace mirelk {

namespace {

// Each entry is k, p, t. The order matters: an index here is cast to and from WheelGuarantee, so
// the fixed guarantees must stay in front in enum order.
constexpr std::array<Guarantee, 5> kSsq{{{6, 6, 5}, {6, 5, 5}, {6, 5, 4}, {6, 6, 4}, {6, 4, 4}}};
constexpr std::array<Guarantee, 4> kDlt{{{5, 5, 4}, {5, 4, 4}, {5, 4, 3}, {5, 3, 3}}};

// The fixed table's guarantee of a k = 6 guarantee, or -1.
int FixedIndex(const Guarantee& g) {
    for (int i = 0; i < kWheelGuaranteeCount; ++i)
        if (kSsq[static_cast<std::size_t>(i)] == g) return i;
    return -1;
}

// The offered wheels. Rows once handed out stay where they are (a later, smaller
// wheel is added beside them), so a WheelRows never dangles.
struct OfferedWheels {
    // Guards both containers below.
    std::mutex mutex;
    // A deque, because push_back leaves references to its existing elements valid; a vector would
    // move them when it grows.
    std::deque<std::vector<std::uint8_t>> rows;
    std::map<std::tuple<int, int, int, int>, const std::vector<std::uint8_t>*> latest;
};

OfferedWheels& Offered() {
    static OfferedWheels offered;
    return offered;
}

}  // namespace

void OfferGeneratedWheel(const Guarantee& g, int n, std::vector<std::uint8_t> rows) {
    if (!IsValidWheelSize(g, n) || rows.empty() || rows.size() % static_cast<std::size_t>(g.k) != 0) return;
    OfferedWheels& offered = Offered();
    const std::lock_guard lock(offered.mutex);
    const auto key = std::tuple{g.k, g.p, g.t, n};
    const auto at = offered.latest.find(key);
    // Byte counts compare as row counts because both wheels share g.k. An equal size is turned
    // away, so repeated offers do not pile up in the store.
    if (at != offered.latest.end() && at->second->size() <= rows.size()) return;
    offered.rows.push_back(std::move(rows));
    offered.latest[key] = &offered.rows.back();
}

WheelRows FindReductionWheel(const Guarantee& g, int n) {
    const WheelRows shipped = FindShippedWheel(g, n);
    // Fixed guarantees return before the lock, so an offered wheel never replaces them.
    if (FixedIndex(g) >= 0) return shipped;
    OfferedWheels& offered = Offered();
    const std::lock_guard lock(offered.mutex);
    const auto at = offered.latest.find(std::tuple{g.k, g.p, g.t, n});
    if (at == offered.latest.end()) return shipped;
    const int rows = static_cast<int>(at->second->size()) / g.k;
    // A tie goes to the shipped table: against 20 shipped rows an offer of 20 loses and one of 19
    // wins.
    if (shipped.rowCount > 0 && shipped.rowCount <= rows) return shipped;
    // The pointer stays good after the lock is released, since stored rows are neither changed nor
    // erased.
    return {g, n, rows, at->second->data()};
}

std::span<const Guarantee> OfferedGuarantees(GameId game) {
    return ForGame<std::span<const Guarantee>>(game, kSsq, kDlt);
}

int WheelRowSize(GameId game) { return GameOf(game).front.picks; }

Guarantee SsqGuarantee(WheelGuarantee g) {
    const auto i = static_cast<std::size_t>(g);
    // A value beyond the list falls back to the first guarantee.
    return i < kSsq.size() ? kSsq[i] : kSsq[0];
}

WheelRows FindShippedWheel(const Guarantee& g, int n) {
    if (const int fixed = FixedIndex(g); fixed >= 0) {
        const WheelTable table = GetWheelTable(static_cast<WheelGuarantee>(fixed), n);
        return {g, n, table.rows, table.data};
    }
    for (const WheelRows& wheel : wheel_shipped_data::Tables())
        if (wheel.guarantee == g && wheel.n == n) return wheel;
    return {g, n, 0, nullptr};
}

WheelSizeRange ShippedSizes(const Guarantee& g) {
    if (FixedIndex(g) >= 0) return {kWheelMinReds, kWheelMaxReds};
    WheelSizeRange range;
    for (const WheelRows& wheel : wheel_shipped_data::Tables()) {
        if (!(wheel.guarantee == g)) continue;
        // A first of 0 means no size seen yet, so the tables may come in any order.
        if (range.first == 0 || wheel.n < range.first) range.first = wheel.n;
        if (wheel.n > range.last) range.last = wheel.n;
    }
    return range;
}

WheelCoverage ComputeRowsCoverage(const WheelRows& wheel, int perCover) {
    WheelCoverage coverage;
    // An empty wheel gives the default figures and never reaches the proof or the division.
    if (wheel.rowCount <= 0 || wheel.data == nullptr) return coverage;
    const Guarantee& g = wheel.guarantee;
    coverage.rowsUsed = RowsUsed(wheel.rowCount, perCover);
    const std::span<const std::uint8_t> rows(wheel.data,
                                             static_cast<std::size_t>(wheel.rowCount) * static_cast<std::size_t>(g.k));
    const WheelProof proof = ProveWheel(g, wheel.n, rows, coverage.rowsUsed);
    coverage.subsetsTotal = proof.subsetsTotal;
    coverage.subsetsSatisfied = proof.subsetsSatisfied;
    coverage.share = proof.share();
    coverage.fullMatchChance =
        static_cast<double>(coverage.rowsUsed) / static_cast<double>(wheel_subsets::Choose(wheel.n, g.k));
    return coverage;
}

std::span<const WheelRows> GeneratedShippedWheels() { return wheel_shipped_data::Tables(); }

}  // namespace mirelk
