#include "prize/prize_rules.h"

#include <algorithm>

namespace mirelk {

namespace {

using enum Verification;

constexpr AdditionalRule kNoAdditional{AdditionalKind::None, 0, Confirmed};
constexpr AdditionalRule kAdditionalUnknown{AdditionalKind::Unknown, 0, Unverified};

// The rows of the tables below.
constexpr PrizeLevelRule Fixed(std::string_view name, HitList hits, std::int32_t amount, Verification mark,
                               AdditionalRule additional = kNoAdditional,
                               std::optional<std::int32_t> highAmount = std::nullopt) {
    PrizeLevelRule level;
    level.name = name;
    level.hits = hits;
    level.amount = amount;
    level.highAmount = highAmount;
    level.mark = mark;
    level.additional = additional;
    return level;
}
constexpr PrizeLevelRule Floating(std::string_view name, HitList hits, std::int32_t estimate, Verification mark,
                                  AdditionalRule additional = kNoAdditional) {
    PrizeLevelRule level = Fixed(name, hits, estimate, mark, additional);
    level.floating = true;
    return level;
}
// A level paid at the listed issues only.
constexpr PrizeLevelRule OnlyAt(PrizeLevelRule level, std::span<const std::string_view> issues) {
    level.onlyAtListedIssues = true;
    level.issues = issues;
    return level;
}
constexpr PrizeRuleVersion Version(std::string_view label, std::string_view firstIssue, Verification boundaryMark,
                                   Verification mark, std::int32_t price, std::span<const PrizeLevelRule> levels) {
    PrizeRuleVersion version;
    version.label = label;
    version.firstIssue = firstIssue;
    version.boundaryMark = boundaryMark;
    version.mark = mark;
    version.price = price;
    version.levels = levels;
    return version;
}

// ---- 双色球 ----
// One version from the first draw on. The first two levels float; their
// estimates are the design's figures. Published first prizes run from under
// 1,000,000 to a cap (5,000,000 early, 10,000,000 in many draws from 2009 on),
// second prizes from about 65,000 to 900,000.
//
// 福运奖 (3+0, 5 元) is reported by other tools' release notes for some issues
// of 2026, but no data read shows which: list them here once known.
constexpr std::array<std::string_view, 0> kSsqLuckIssues{};
constexpr PrizeLevelRule kSsqLevels[] = {
    Floating("一等奖", {{6, 1}}, 5000000, Confirmed),
    Floating("二等奖", {{6, 0}}, 200000, Confirmed),
    Fixed("三等奖", {{5, 1}}, 3000, Confirmed),
    Fixed("四等奖", {{5, 0}, {4, 1}}, 200, Confirmed),
    Fixed("五等奖", {{4, 0}, {3, 1}}, 10, Confirmed),
    Fixed("六等奖", {{2, 1}, {1, 1}, {0, 1}}, 5, Confirmed),
    OnlyAt(Fixed("福运奖", {{3, 0}}, 5, Unverified), kSsqLuckIssues),
};
constexpr PrizeRuleVersion kSsqVersions[] = {
    Version("2003", "2003001", Confirmed, Confirmed, 2, kSsqLevels),
};

// ---- 大乐透 ----
// Issues are five digits with a two-digit year. No estimate of the floating
// levels was read; until per-draw amounts are, they use the 双色球 design's
// figures (first and second prize) and the later fixed 5+0 amount (third).
constexpr std::int32_t kDltFirstEstimate = 5000000;
constexpr std::int32_t kDltSecondEstimate = 200000;
constexpr std::int32_t kDltThirdEstimate = 10000;

// A: the 2007 launch rules. The per-draw data publishes six levels (first to
// third floating, then 3,000, 500, 200); the launch rules had more. The hits
// below are the believed eight-level table, not fitted to the data, so the
// whole version is unverified, and so is how 追加 paid.
constexpr PrizeLevelRule kDltLevelsA[] = {
    Floating("一等奖", {{5, 2}}, kDltFirstEstimate, Unverified, kAdditionalUnknown),
    Floating("二等奖", {{5, 1}}, kDltSecondEstimate, Unverified, kAdditionalUnknown),
    Floating("三等奖", {{5, 0}}, kDltThirdEstimate, Unverified, kAdditionalUnknown),
    Fixed("四等奖", {{4, 2}}, 3000, Unverified, kAdditionalUnknown),
    Fixed("五等奖", {{4, 1}}, 500, Unverified, kAdditionalUnknown),
    Fixed("六等奖", {{4, 0}, {3, 2}}, 200, Unverified, kAdditionalUnknown),
    Fixed("七等奖", {{3, 1}, {2, 2}}, 10, Unverified, kAdditionalUnknown),
    Fixed("八等奖", {{3, 0}, {2, 1}, {1, 2}, {0, 2}}, 5, Unverified, kAdditionalUnknown),
};

// B: the 2014 rules, six levels, hits inferred. Published first prizes cap at
// 10,000,000, or 16,000,000 with 追加: 追加 adding 60 % is read from that
// ratio (unverified); for the second and third levels it is unknown. The fourth
// and fifth are published as 300 and 15, believed 200 + 100 and 10 + 5 追加.
// The version is in force by 14054 at the latest; where it began is not
// located, so it starts at 14054, the earliest issue the data supports.
constexpr PrizeLevelRule kDltLevelsB[] = {
    Floating("一等奖", {{5, 2}}, kDltFirstEstimate, Inferred, {AdditionalKind::PercentOfBase, 60, Unverified}),
    Floating("二等奖", {{5, 1}}, kDltSecondEstimate, Inferred, kAdditionalUnknown),
    Floating("三等奖", {{5, 0}, {4, 2}}, kDltThirdEstimate, Inferred, kAdditionalUnknown),
    Fixed("四等奖", {{4, 1}, {3, 2}}, 200, Unverified, {AdditionalKind::Fixed, 100, Unverified}),
    Fixed("五等奖", {{4, 0}, {3, 1}, {2, 2}}, 10, Unverified, {AdditionalKind::Fixed, 5, Unverified}),
    Fixed("六等奖", {{3, 0}, {2, 1}, {1, 2}, {0, 2}}, 5, Inferred, {AdditionalKind::None, 0, Inferred}),
};

// C: nine levels, confirmed by the official record of 21102. 追加 adds 80 % of
// the first and second prizes and nothing elsewhere.
constexpr AdditionalRule kDltEightyPercent{AdditionalKind::PercentOfBase, 80, Confirmed};
constexpr PrizeLevelRule kDltLevelsC[] = {
    Floating("一等奖", {{5, 2}}, kDltFirstEstimate, Confirmed, kDltEightyPercent),
    Floating("二等奖", {{5, 1}}, kDltSecondEstimate, Confirmed, kDltEightyPercent),
    Fixed("三等奖", {{5, 0}}, 10000, Confirmed),
    Fixed("四等奖", {{4, 2}}, 3000, Confirmed),
    Fixed("五等奖", {{4, 1}}, 300, Confirmed),
    Fixed("六等奖", {{3, 2}}, 200, Confirmed),
    Fixed("七等奖", {{4, 0}}, 100, Confirmed),
    Fixed("八等奖", {{3, 1}, {2, 2}}, 15, Confirmed),
    Fixed("九等奖", {{3, 0}, {2, 1}, {1, 2}, {0, 2}}, 5, Confirmed),
};

// D: the 2026 rules, seven levels (the count from a public tool's release
// notes, the hits inferred), with a normal and a high scale of fixed amounts.
// The seventh level's 5 元 is not in the data read, nor its high amount; how
// 追加 pays is not known.
constexpr PrizeLevelRule kDltLevelsD[] = {
    Floating("一等奖", {{5, 2}}, kDltFirstEstimate, Inferred, kAdditionalUnknown),
    Floating("二等奖", {{5, 1}}, kDltSecondEstimate, Inferred, kAdditionalUnknown),
    Fixed("三等奖", {{5, 0}, {4, 2}}, 5000, Inferred, kAdditionalUnknown, 6666),
    Fixed("四等奖", {{4, 1}}, 300, Inferred, kAdditionalUnknown, 380),
    Fixed("五等奖", {{4, 0}, {3, 2}}, 150, Inferred, kAdditionalUnknown, 200),
    Fixed("六等奖", {{3, 1}, {2, 2}}, 15, Inferred, kAdditionalUnknown, 18),
    Fixed("七等奖", {{3, 0}, {2, 1}, {1, 2}, {0, 2}}, 5, Unverified, kAdditionalUnknown),
};
// The high amounts were paid in these draws (confirmed), each after a pool of
// 800,000,000 元 or more (inferred: 799.97 M was followed by a normal draw,
// 801.74 M by a high one). 26028..26110 were not read.
constexpr std::string_view kDltHighScaleIssuesD[] = {"26015", "26016", "26021", "26111",
                                                     "26112", "26120", "26121", "26122"};
constexpr IssueSpan kDltScaleUnreadD[] = {{"26028", "26110"}};

// 追加 costs 1 元 more in every version (unverified).
constexpr PrizeRuleVersion WithAdditional(PrizeRuleVersion version) {
    version.additionalPrice = 3;
    version.additionalPriceMark = Unverified;
    return version;
}
constexpr PrizeRuleVersion WithHighScale(PrizeRuleVersion version) {
    version.highScaleIssues = kDltHighScaleIssuesD;
    version.scaleUnknown = kDltScaleUnreadD;
    version.highScalePoolFrom = 800000000;
    version.highScalePoolMark = Inferred;
    return version;
}

constexpr PrizeRuleVersion kDltVersions[] = {
    WithAdditional(Version("A", "07001", Confirmed, Unverified, 2, kDltLevelsA)),
    WithAdditional(Version("B", "14054", Unverified, Inferred, 2, kDltLevelsB)),
    WithAdditional(Version("C", "19019", Inferred, Confirmed, 2, kDltLevelsC)),
    WithHighScale(WithAdditional(Version("D", "26014", Inferred, Inferred, 2, kDltLevelsD))),
};

constexpr PrizeRuleBook kSsqBook{GameId::Ssq, kSsqVersions};
constexpr PrizeRuleBook kDltBook{GameId::Dlt, kDltVersions};

bool Listed(std::span<const std::string_view> issues, std::optional<std::int32_t> ordinal) {
    return ordinal && std::any_of(issues.begin(), issues.end(),
                                  [&](std::string_view listed) { return IssueOrdinal(listed) == ordinal; });
}

bool InSpans(std::span<const IssueSpan> spans, std::optional<std::int32_t> ordinal) {
    if (!ordinal) return false;
    return std::any_of(spans.begin(), spans.end(), [&](const IssueSpan& span) {
        const auto first = IssueOrdinal(span.first);
        const auto last = IssueOrdinal(span.last);
        return first && last && *first <= *ordinal && *ordinal <= *last;
    });
}

}  // namespace

const PrizeRuleBook& PrizeRulesOf(GameId game) { return *ForGame(game, &kSsqBook, &kDltBook); }

const PrizeRuleVersion* VersionAt(const PrizeRuleBook& book, std::string_view issue) {
    const auto ordinal = IssueOrdinal(issue);
    if (!ordinal) return nullptr;
    const PrizeRuleVersion* inForce = nullptr;
    for (const PrizeRuleVersion& version : book.versions) {
        const auto first = IssueOrdinal(version.firstIssue);
        if (first && *first <= *ordinal) inForce = &version;
    }
    return inForce;
}

AmountScale ScaleAt(const PrizeRuleVersion& version, std::string_view issue) {
    return Listed(version.highScaleIssues, IssueOrdinal(issue)) ? AmountScale::High : AmountScale::Normal;
}

PrizeAward AwardOf(const PrizeRuleVersion& version, int frontHits, int backHits, bool additional,
                   std::string_view issue) {
    const auto ordinal = IssueOrdinal(issue);
    const HitPair hits{frontHits, backHits};
    for (std::size_t i = 0; i < version.levels.size(); ++i) {
        const PrizeLevelRule& level = version.levels[i];
        if (!level.hits.Contains(hits)) continue;
        if (level.onlyAtListedIssues && !Listed(level.issues, ordinal)) continue;

        PrizeAward award{static_cast<int>(i) + 1, level.name, level.amount, false};
        award.estimate = level.floating || level.mark == Unverified || version.mark == Unverified;
        if (level.highAmount) {
            if (Listed(version.highScaleIssues, ordinal))
                award.amount = *level.highAmount;
            else if (InSpans(version.scaleUnknown, ordinal))
                award.estimate = true;
        } else if (!level.floating && Listed(version.highScaleIssues, ordinal)) {
            award.estimate = true;  // a high draw whose amount at this level is unknown
        }
        if (additional && version.additionalPrice) {
            const AdditionalRule& extra = level.additional;
            if (extra.kind == AdditionalKind::PercentOfBase)
                award.amount += award.amount * extra.value / 100;
            else if (extra.kind == AdditionalKind::Fixed)
                award.amount += extra.value;
            if (extra.kind == AdditionalKind::Unknown || extra.mark == Unverified) award.estimate = true;
        }
        return award;
    }
    return {};
}

PrizeAward AwardAt(const PrizeRuleBook& book, std::string_view issue, int frontHits, int backHits, bool additional) {
    const PrizeRuleVersion* version = VersionAt(book, issue);
    return version ? AwardOf(*version, frontHits, backHits, additional, issue) : PrizeAward{};
}

}  // namespace mirelk
