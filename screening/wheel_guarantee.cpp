/*
 * Writes a guarantee's name and parses its short form.
 */
#include "screening/wheel_guarantee.h"

namespace mirelk {

std::string GuaranteeName(const Guarantee& g) {
    return std::string("中") + std::to_string(g.p) + "保" + std::to_string(g.t);
}

std::optional<Guarantee> ParseGuarantee(std::string_view text, int k) {
    if (text.size() != 3 || text[1] != '-' || text[0] < '1' || text[0] > '9' || text[2] < '1' || text[2] > '9')
        return std::nullopt;
    // With k = 6, "5-4" gives p = 5, t = 4; "4-5" has the right shape but fails as t exceeds p.
    const Guarantee g{k, text[0] - '0', text[2] - '0'};
    if (!IsValidGuarantee(g)) return std::nullopt;
    return g;
}

}  // namespace mirelk
