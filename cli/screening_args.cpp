/*
 * Parses option texts into typed values, reporting a refusal through an empty optional or an error
 * text. An absent option is no error: the tolerance becomes empty and the separators keep the
 * values they came with.
 */
#include "cli/screening_args.h"

#include <algorithm>
#include <set>

#include "cli/args.h"
#include "core/condition_filter.h"
#include "screening/screening_texts.h"

namespace mirelk::cli {

namespace {
// Indexed by the WheelGuarantee value and parallel to kGuaranteeItems, since one loop index picks
// both spellings and is cast to the enum.
constexpr const char* kGuaranteeShort[kGuaranteeChoices] = {"6-5", "5-5", "5-4", "6-4", "4-4"};
}  // namespace

std::optional<WheelGuarantee> ParseGuaranteeArg(const std::string& text) {
    for (int g = 0; g < kGuaranteeChoices; ++g)
        if (text == kGuaranteeShort[g] || text == screening_texts::kGuaranteeItems[static_cast<size_t>(g)])
            return static_cast<WheelGuarantee>(g);
    return std::nullopt;
}

std::string GuaranteeText(WheelGuarantee g) {
    return std::string(screening_texts::kGuaranteeItems[static_cast<size_t>(g)]);
}

bool ParseToleranceArg(const Args& args, std::optional<int>& tolerance, std::string& error) {
    tolerance.reset();
    const auto text = args.Value("tolerance");
    if (!text) return true;
    tolerance = ParseIntArg(*text, 0, kMaxTolerance);
    if (!tolerance) error = "--tolerance 为 0 至 3（一注可不符的条件个数）";
    return tolerance.has_value();
}

std::string ParseSeparatorArgs(const Args& args, Separators& separators) {
    if (const auto sep = args.Value("num-sep")) {
        const auto parsed = ParseIntArg(*sep, 0, kNumberSeparatorCount - 1);
        if (!parsed) return "--num-sep 为 0（空格）、1（,）或 2（-）";
        separators.number = *parsed;
    }
    if (const auto sep = args.Value("rb-sep")) {
        const auto parsed = ParseIntArg(*sep, 0, kRedBlueSeparatorCount - 1);
        if (!parsed) return "--rb-sep 为 0（|）、1（:）、2（+）或 3（空格）";
        separators.redBlue = *parsed;
    }
    return {};
}

std::optional<std::vector<int>> ParseBallListArg(const std::string& text, int max) {
    std::set<int> balls;
    size_t start = 0;
    // With `<=`, a trailing comma still yields a last, empty item that goes through the number
    // check like the others.
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string item = text.substr(start, end - start);
        // Searching from index 1 keeps a leading dash inside the number: "12-15" splits at index 2
        // into 12 and 15, while "-5" is not taken as a range.
        const size_t dash = item.find('-', 1);
        const auto first = ParseIntArg(item.substr(0, dash), 1, max);
        const auto last = dash == std::string::npos ? first : ParseIntArg(item.substr(dash + 1), 1, max);
        if (!first || !last || *last < *first) return std::nullopt;
        // The set sorts and merges overlaps: "1-3,2-4" gives 1, 2, 3, 4.
        for (int b = *first; b <= *last; ++b) balls.insert(b);
        start = end + 1;
    }
    return std::vector<int>(balls.begin(), balls.end());
}

}  // namespace mirelk::cli
