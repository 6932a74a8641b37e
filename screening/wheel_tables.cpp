/*
 * Looks up a generated table by guarantee and n, then measures how much of the guarantee its
 * leading rows still keep at a reduced coverage rate.
 */
#include "screening/wheel_tables.h"

#include "screening/wheel_check.h"
#include "screening/wheel_data.h"
#include "screening/wheel_rule.h"

namespace mirelk {

WheelTable GetWheelTable(WheelGuarantee g, int n) {
    const int gi = static_cast<int>(g);
    if (gi < 0 || gi >= kWheelGuaranteeCount || n < kWheelMinReds || n > kWheelMaxReds) return {g, n, 0, nullptr};
    const wheel_data::GeneratedTable& table = wheel_data::kTables[gi][n - kWheelMinReds];
    return {g, n, table.rows, table.data};
}

WheelCoverage ComputeWheelCoverage(WheelGuarantee g, int n, int perCover) {
    const WheelTable table = GetWheelTable(g, n);
    WheelCoverage coverage;
    // Leaving here also keeps an n below 6 away from the division by C(n, 6), which would be 0.
    if (table.rows == 0) return coverage;
    // Hit6Keep5 with n = 11 has 29 rows; PerCover 1 gives floor(17.4) + 1 = 18.
    coverage.rowsUsed = RowsUsed(table.rows, perCover);
    coverage.subsetsTotal = WheelSubsetTotal(g, n);
    coverage.subsetsSatisfied = CountSatisfiedSubsets(g, n, table.data, coverage.rowsUsed);
    coverage.share = static_cast<double>(coverage.subsetsSatisfied) / static_cast<double>(coverage.subsetsTotal);
    coverage.fullMatchChance = static_cast<double>(coverage.rowsUsed) / static_cast<double>(wheel_rule::Binomial(n, 6));
    return coverage;
}

}  // namespace mirelk
