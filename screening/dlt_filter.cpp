/*
 * Builds the starting 大乐透 filter from the default tables.
 */
#include "screening/dlt_filter.h"

namespace mirelk {

DltConditionFilter DefaultDltFilter(int tolerance) {
    DltConditionFilter filter;
    filter.tolerance = tolerance;
    const ConditionDomains& domains = FrontConditionDomains<DltShape>();
    // One index k serves the condition table, the front domains and the filter entries, so all
    // three must keep the same order; only the on/off default comes from the shared table.
    for (int k = 0; k < kConditionCount; ++k) {
        const ConditionDomain& domain = domains[static_cast<size_t>(k)];
        filter.entries[static_cast<size_t>(k)] = ConditionFilter::Entry(
            ConditionTable()[static_cast<size_t>(k)].onByDefault, domain.defaultLower, domain.defaultUpper);
    }
    for (const BackConditionInfo& info : DltBackConditionTable())
        filter[info.kind] = ConditionFilter::Entry(true, info.domain.defaultLower, info.domain.defaultUpper);
    return filter;
}

}  // namespace mirelk
