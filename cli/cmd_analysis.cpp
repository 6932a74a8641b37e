// conditions, stats, recommend: the condition values of tickets and the
// statistics of the history.
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <ostream>
#include <vector>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/filter_args.h"
#include "core/conditions.h"
#include "core/game_conditions.h"
#include "core/history_line.h"
#include "core/recommend.h"
#include "core/stats.h"
#include "core/text.h"

namespace mirelk::cli {

namespace {
// Stands as the whole row of a ticket that does not parse, so the rows still pair up with the
// lines read.
constexpr const char* kInputError = "输入错误";

// A zone ratio is padded to three digits, so 42 prints as 042 and a leading zero is not lost;
// other kinds print as plain integers.
std::string FormatValue(ConditionKind kind, int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, kind == ConditionKind::ZoneRatio ? "%03d" : "%d", value);
    return buffer;
}

// The values of one ticket line of `game`, in the columns' order: the front
// conditions, then (大乐透) the back ones; none for a line that breaks the rule.
std::optional<std::vector<int>> LineValues(const GameDescription& game, const std::string& line,
                                           PreviousReds previous) {
    const auto ticket = ParseDrawLine(line, game);
    if (!ticket) return std::nullopt;
    if (game.id == GameId::Ssq) {
        const auto values = ComputeAllConditions(ticket->reds, previous);
        return std::vector<int>(values.begin(), values.end());
    }
    Ticket numbers = *ticket;
    FrontNumbers<DltShape> front{};
    BackNumbers<DltShape> back{};
    for (int place = 0; place < DltShape::kFrontPicks; ++place)
        front[static_cast<size_t>(place)] = NumberAt(numbers, place);
    for (int place = 0; place < DltShape::kBackPicks; ++place)
        back[static_cast<size_t>(place)] = NumberAt(numbers, DltShape::kFrontPicks + place);
    const auto frontValues = ComputeFrontConditions<DltShape>(front, previous);
    const auto backValues = ComputeBackConditions(back);
    std::vector<int> values(frontValues.begin(), frontValues.end());
    values.insert(values.end(), backValues.begin(), backValues.end());
    return values;
}

int RunConditions(const Args& args, CommandIo& io) {
    const GameDescription& game = SelectedGame(args);
    DrawHistory history(game);
    if (args.Has("history") && LoadHistoryOption(args, io, history) != kExitOk) return kExitBadInput;
    PreviousReds previous = kNoPreviousDraw;
    if (!PreviousDrawFromArgs(args, "conditions", &history, io, previous)) return kExitUsage;
    std::vector<std::string> lines = args.Positional();
    if (lines.empty() && !ReadInputLines("-", io, lines)) return kExitBadInput;
    for (int k = 0; k < kConditionCount; ++k) io.out << (k ? "\t" : "") << Info(KindAt(k)).name;
    if (game.id == GameId::Dlt)
        for (const BackConditionInfo& back : DltBackConditionTable()) io.out << '\t' << back.name;
    io.out << '\n';
    for (const auto& line : lines) {
        const auto values = LineValues(game, line, previous);
        if (!values) {
            io.out << kInputError << '\n';
            continue;
        }
        for (int k = 0; k < static_cast<int>(values->size()); ++k) {
            io.out << (k ? "\t" : "");
            const int value = (*values)[static_cast<size_t>(k)];
            if (k >= kConditionCount) io.out << value;
            // Without a previous draw the previous-draw conditions have no value.
            else if (Info(KindAt(k)).needsPrevious && previous == kNoPreviousDraw)
                io.out << '-';
            else
                io.out << FormatValue(KindAt(k), value);
        }
        io.out << '\n';
    }
    return kExitOk;
}

std::string Fixed2(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

int RunStats(const Args& args, CommandIo& io) {
    int window = 100;
    if (const auto text = args.Value("window")) {
        const auto parsed = ParseIntArg(*text, 0, 1'000'000);
        if (!parsed) return UsageError(io, "stats", "--window 取开奖期数（整数）");
        window = *parsed;
    }
    DrawHistory history;
    if (const int loaded = LoadHistoryOption(args, io, history); loaded != kExitOk) return loaded;
    BallStats stats;
    RecomputeBallStats(stats, history, window);
    const int windows[] = {10, 30, 70, 150};
    std::array<std::array<int, kBallSlots>, 4> counts;
    for (size_t i = 0; i < 4; ++i) counts[i] = WindowCounts(history, windows[i]);

    io.out << "Ball\tOmission\tCurrentOmission\tMaxOmission\tAverageOmission\tDueScore\tCount10\tCount30\tCount70\tCoun"
              "t150\n";
    // 双色球 names its zones R and B, 大乐透 F (front) and B (back).
    const GameDescription& game = history.Game();
    const char frontLetter = ForGame(game.id, 'R', 'F');
    for (int slot = 0; slot < BallSlotCount(game); ++slot) {
        const bool front = slot < game.front.pool;
        const int number = front ? slot + 1 : slot - BackSlot(game, 0);
        char label[16];
        std::snprintf(label, sizeof label, "%c%02d", front ? frontLetter : 'B', number);
        io.out << label << '\t' << (front ? FrontOmission(history, number) : BackOmission(history, number)) << '\t'
               << stats.CurrentOmission(slot) << '\t' << stats.MaxOmission(slot) << '\t'
               << Fixed2(stats.AverageOmission(slot)) << '\t' << Fixed2(stats.DueScore(slot));
        for (const auto& c : counts) io.out << '\t' << c[static_cast<size_t>(slot)];
        io.out << '\n';
    }
    io.err << "统计窗口: " << std::min(window, history.Count()) << " / " << history.Count() << "\n";
    return kExitOk;
}

int RunRecommend(const Args& args, CommandIo& io) {
    DrawHistory history;
    if (const int loaded = LoadHistoryOption(args, io, history); loaded != kExitOk) return loaded;
    const Recommendations rec = ComputeRecommendations(history);
    io.out << ForGame(history.Game().id, "Group\tRed1\tRed2\tRed3\tRed4\tBlue1\tBlue2\n",
                      "Group\tFront1\tFront2\tFront3\tFront4\tBack1\tBack2\n");
    const std::pair<const char*, const RecommendationGroup*> groups[] = {
        {kOmissionGroupName, &rec.omission}, {kHotGroupName, &rec.hot}, {kProbabilityGroupName, &rec.probability}};
    for (const auto& [name, group] : groups) {
        io.out << name;
        char buffer[8];
        for (int r : group->reds) {
            std::snprintf(buffer, sizeof buffer, "%02d", r);
            io.out << '\t' << buffer;
        }
        for (int b : group->blues) {
            std::snprintf(buffer, sizeof buffer, "%02d", b);
            io.out << '\t' << buffer;
        }
        io.out << '\n';
    }
    if (history.Count() < kRecommendationMinDraws)
        io.err << "开奖数据不足 " << kRecommendationMinDraws << " 期，未计算推荐号码。\n";
    return kExitOk;
}
}  // namespace

Command ConditionsCommand() {
    return {"conditions",
            "[--previous LINE | --history FILE] [LINE...]",
            "The condition values of ticket lines, one column per condition.\n"
            "Lines come from the arguments, or from standard input one a line. An invalid\n"
            "line gives 输入错误 in place of its values. RepeatCount and NeighbourCount compare\n"
            "with --previous LINE or the newest draw of --history FILE; without either they\n"
            "print -. With --game dlt a line is five front numbers 1..35 then two back\n"
            "numbers 1..12, each zone ascending (01 05 12 20 28|03 09); the columns are\n"
            "computed on the front numbers, then BackSum BackSpan BackOddCount BackBigCount.",
            {{"previous", true, "LINE", "the previous draw, e.g. \"01 05 12 20 28 33|07\""},
             {"history", true, "FILE", "history file: its newest draw is the previous draw"}},
            RunConditions,
            true};
}

Command StatsCommand() {
    return {"stats",
            "[--history FILE] [--window N]",
            "Omission figures, due scores and window counts of every ball.\n"
            "One row a ball: R01..R33, B01..B16 (with --game dlt F01..F35, B01..B12).\n"
            "Omission walks the whole history; the current, longest and average omission and\n"
            "the due score cover the newest N draws; Count10..Count150 count the balls in the\n"
            "newest 10, 30, 70 and 150 draws.",
            {{"history", true, "FILE", kHistoryOptionHelp},
             {"window", true, "N", "analysis window in draws (default 100)"}},
            RunStats,
            true};
}

Command RecommendCommand() {
    return {"recommend",
            "[--history FILE]",
            "The three recommended groups (遗漏推荐, 热号推荐, 概率推荐): four reds and two blues each.\n"
            "With --game dlt four front numbers and two back numbers each (columns Front1..Front4,\n"
            "Back1, Back2), read from the 大乐透 history the same way.",
            {{"history", true, "FILE", kHistoryOptionHelp}},
            RunRecommend,
            true};
}

}  // namespace mirelk::cli
