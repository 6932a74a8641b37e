/*
 * Checks typed 大乐透 lines against one draw and words the result. RunDltPrizeCheck parses the draw
 * at a history index, picks the rules for its issue and passes both to CheckDltLines, which turns
 * the draw into two bit masks and runs the shared kernel. The run it returns owns the text, and
 * its rows find their lines in it by offset.
 */
#include "prize/dlt_check_run.h"

#include "core/history_line.h"
#include "prize/check_chunks.h"
#include "prize/check_run.h"
#include "prize/rule_texts.h"

namespace mirelk {

std::string_view DltCheckRun::LineText(int row) const {
    const auto& r = rows[static_cast<size_t>(row)];
    return std::string_view(text).substr(r.lineOffset, r.lineLength);
}

std::int64_t DltCheckRun::AmountOf(int row) const {
    const auto& r = rows[static_cast<size_t>(row)];
    return r.valid ? prizes.AmountOf(r.level) : 0;
}

// The kernel stores only whether a line was accepted, so the reason is found by reading the line
// again when asked.
LineRefusal DltCheckRun::RefusalOf(int row) const { return ReadDltTicketLine(LineText(row)).refusal; }

std::optional<DltCheckRun> CheckDltLines(const Ticket& draw, const DltPrizeTable& prizes, std::string inputText,
                                         const RunControl& control) {
    DltCheckRun run;
    run.text = std::move(inputText);
    run.prizes = prizes;
    std::uint64_t drawFront = 0;
    // Drawn numbers 1, 5 and 9 would set bits 1, 5 and 9 (value 546); a line holding 5 and 9
    // shares two bits, which the kernel counts as two hits.
    for (int i = 0; i < DltShape::kFrontPicks; ++i) drawFront |= NumberBit(SlotOf(draw, FrontSlot<DltShape>(i)));
    std::uint64_t drawBack = 0;
    // The back zone needs a mask of its own, since the same number can be drawn in both zones.
    for (int j = 0; j < DltShape::kBackPicks; ++j) drawBack |= NumberBit(SlotOf(draw, BackSlot<DltShape>(j)));
    const HitOutcomes<DltShape, std::int64_t> outcomes([&](int front, int back) { return prizes.LevelOf(front, back); },
                                                       [&](int level) { return prizes.AmountOf(level); });
    CheckTally<kDltLevelMax + 1> sum;
    if (!CheckTicketLines(std::string_view(run.text), drawFront, drawBack, outcomes, control, run.rows, sum))
        return std::nullopt;
    run.total = sum.total;
    run.refusedCount = sum.refused;
    run.levelCounts = sum.levelCounts;
    run.pricedFromPaid = PricedFromPaid(prizes, [&](int level) { return run.levelCounts[static_cast<size_t>(level)]; });
    return run;
}

namespace {

std::string LevelCountsText(const DltCheckRun& run, bool wonOnly) {
    std::string text = "注数：";
    const auto count = [&text](std::string_view title, std::int64_t n) {
        text.append(title).append(" ").append(std::to_string(n));
    };
    bool leftOut = false;
    // The version's own level count decides what is listed; the second bound keeps the index
    // within the arrays.
    for (int level = 1; level <= run.prizes.levelCount && level <= kDltLevelMax; ++level) {
        const std::int64_t n = run.levelCounts[static_cast<size_t>(level)];
        if (wonOnly && n == 0) {
            leftOut = true;
            continue;
        }
        count(run.prizes.name[static_cast<size_t>(level)], n);
        text += "，";
    }
    // Said once however many levels were skipped, and before the no-prize count that closes the
    // list.
    if (leftOut) text += "其余奖级 0，";
    count(kNoPrizeTitle, run.levelCounts[0]);
    if (run.refusedCount > 0) {
        text += "（";
        count("输入错误", run.refusedCount);
        text += " 行）";
    }
    return text;
}

}  // namespace

std::string DltLevelCountsText(const DltCheckRun& run) { return LevelCountsText(run, false); }

std::string DltWonLevelCountsText(const DltCheckRun& run) { return LevelCountsText(run, true); }

std::vector<std::string_view> DltEstimatedLevelsWon(const DltCheckRun& run) {
    std::vector<std::string_view> names;
    for (std::size_t level = 1; level <= kDltLevelMax; ++level)
        if (run.levelCounts[level] > 0 && run.prizes.estimate[level]) names.push_back(run.prizes.name[level]);
    return names;
}

DltCheckOutcome RunDltPrizeCheck(const DrawHistory& history, int index, std::string inputText, bool additional,
                                 const RunControl& control, const PaidPrizes* paid) {
    DltCheckOutcome outcome;
    // The range is tested first so that the history is read only at an index it has. A draw line
    // that does not parse also leaves `draw` empty and gets the same refusal.
    const auto draw = index >= 0 && index < history.Count() ? ParseDrawLine(history.NumbersText(index), Dlt)
                                                            : std::optional<Ticket>{};
    if (!draw) {
        outcome.status = kNoHistoryToCheck;
        return outcome;
    }
    const std::string issue = history.IssueText(index);
    auto run = CheckDltLines(*draw, DltPrizeTableAt(issue, additional, paid ? paid->Find(issue) : nullptr),
                             std::move(inputText), control);
    if (!run) {
        outcome.cancelled = true;
        return outcome;
    }
    outcome.run = std::move(*run);
    outcome.run.withPaidPrizes = paid != nullptr;
    outcome.ran = true;
    outcome.status = PrizeTotalStatus(outcome.run.total);
    return outcome;
}

std::string DltCheckPricingText(const DltCheckRun& run) {
    if (!run.withPaidPrizes) return {};
    PaidPricing pricing;
    // A run covers a single draw, so exactly one is counted, as paid or as estimated.
    pricing.Count(run.pricedFromPaid);
    return PaidPricingText(pricing);
}

}  // namespace mirelk
