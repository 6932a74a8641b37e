#include "prize/dlt_check_run.h"

#include <bit>

#include "core/history_line.h"
#include "prize/check_chunks.h"
#include "prize/check_run.h"

namespace mirelk {

std::string_view DltCheckRun::LineText(int row) const {
    const auto& r = rows[static_cast<size_t>(row)];
    return std::string_view(text).substr(r.lineOffset, r.lineLength);
}

std::int64_t DltCheckRun::AmountOf(int row) const {
    const auto& r = rows[static_cast<size_t>(row)];
    return r.valid ? prizes.AmountOf(r.level) : 0;
}

LineRefusal DltCheckRun::RefusalOf(int row) const { return ReadDltTicketLine(LineText(row)).refusal; }

namespace {

using ChunkTally = CheckTally<kDltLevelMax + 1>;

std::uint64_t BackBits(const Ticket& ticket) {
    return std::uint64_t{1} << ticket.reds[DltShape::kFrontPicks] | std::uint64_t{1} << ticket.blue;
}

ChunkTally CheckChunk(std::string_view text, const LineChunk& chunk, std::uint64_t drawFront, std::uint64_t drawBack,
                      const DltPrizeTable& table, DltCheckRow* rows, const RunControl& control) {
    ChunkTally tally;
    ForEachChunkTicketLine<&text_reader::ReadNormalizedDltLine>(
        text, chunk, control,
        [&](const TicketRead& read, std::string_view line, std::uint32_t lineNumber, std::size_t index) {
            DltCheckRow& row = rows[index];
            row.lineOffset = static_cast<std::uint32_t>(line.data() - text.data());
            row.lineLength = static_cast<std::uint32_t>(line.size());
            row.lineNumber = lineNumber;
            if (!read.accepted()) {
                ++tally.refused;
                return;
            }
            const int front = std::popcount(read.redBits & drawFront);
            const int back = std::popcount(BackBits(read.ticket) & drawBack);
            const int level = table.LevelOf(front, back);
            row.valid = true;
            row.frontHits = static_cast<std::int8_t>(front);
            row.backHits = static_cast<std::int8_t>(back);
            row.level = static_cast<std::int8_t>(level);
            tally.total += table.AmountOf(level);
            ++tally.levelCounts[static_cast<size_t>(level)];
        });
    return tally;
}

}  // namespace

std::optional<DltCheckRun> CheckDltLines(const Ticket& draw, const DltPrizeTable& prizes, std::string inputText,
                                         const RunControl& control) {
    DltCheckRun run;
    run.text = std::move(inputText);
    run.prizes = prizes;
    std::uint64_t drawFront = 0;
    for (int i = 0; i < DltShape::kFrontPicks; ++i) drawFront |= std::uint64_t{1} << draw.reds[static_cast<size_t>(i)];
    const std::uint64_t drawBack = BackBits(draw);
    const std::string_view text = run.text;
    ChunkTally sum;
    if (!CheckInChunks(text, control, run.rows, sum, [&](const LineChunk& chunk) {
            return CheckChunk(text, chunk, drawFront, drawBack, prizes, run.rows.data(), control);
        }))
        return std::nullopt;
    run.total = sum.total;
    run.refusedCount = sum.refused;
    run.levelCounts = sum.levelCounts;
    return run;
}

std::string DltLevelCountsText(const DltCheckRun& run) {
    std::string text = "注数：";
    const auto count = [&text](std::string_view title, std::int64_t n) {
        text.append(title).append(" ").append(std::to_string(n));
    };
    for (int level = 1; level <= run.prizes.levelCount && level <= kDltLevelMax; ++level) {
        count(run.prizes.name[static_cast<size_t>(level)], run.levelCounts[static_cast<size_t>(level)]);
        text += "，";
    }
    count(kNoPrizeTitle, run.levelCounts[0]);
    if (run.refusedCount > 0) {
        text += "（";
        count("输入错误", run.refusedCount);
        text += " 行）";
    }
    return text;
}

std::vector<std::string_view> DltEstimatedLevelsWon(const DltCheckRun& run) {
    std::vector<std::string_view> names;
    for (std::size_t level = 1; level <= kDltLevelMax; ++level)
        if (run.levelCounts[level] > 0 && run.prizes.estimate[level]) names.push_back(run.prizes.name[level]);
    return names;
}

DltCheckOutcome RunDltPrizeCheck(const DrawHistory& history, int index, std::string inputText, bool additional,
                                 const RunControl& control) {
    DltCheckOutcome outcome;
    const auto draw = index >= 0 && index < history.Count() ? ParseDrawLine(history.NumbersText(index), Dlt)
                                                            : std::optional<Ticket>{};
    if (!draw) {
        outcome.status = kNoHistoryToCheck;
        return outcome;
    }
    auto run =
        CheckDltLines(*draw, DltPrizeTableAt(history.IssueText(index), additional), std::move(inputText), control);
    if (!run) {
        outcome.cancelled = true;
        return outcome;
    }
    outcome.run = std::move(*run);
    outcome.ran = true;
    outcome.status = PrizeTotalStatus(outcome.run.total);
    return outcome;
}

}  // namespace mirelk
