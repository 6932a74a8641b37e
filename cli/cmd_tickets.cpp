// score, check: typed tickets scored against the history or checked against a draw.
#include <ostream>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/shown_text.h"
#include "prize/check_run.h"
#include "prize/rule_texts.h"
#include "scoring/scoring_run.h"

namespace mirelk::cli {

namespace {

int RunScore(const Args& args, CommandIo& io) {
    if (args.Positional().size() > 1) return UsageError(io, "score", "最多一个 INPUT 输入");
    DrawHistory history;
    if (const int loaded = LoadHistoryOption(args, io, history); loaded != kExitOk) return loaded;
    std::string text;
    if (!ReadTicketText(args, io, text)) return kExitBadInput;
    const ScoringRun run = RunScoring(history, std::move(text));
    for (int c = 0; c < kScoringColumnCount; ++c) io.out << (c ? "\t" : "") << ScoringColumnTitle(c);
    io.out << '\n';
    std::string row;
    for (int r = 0; r < run.RowCount(); ++r) {
        row.clear();
        for (int c = 0; c < kScoringColumnCount; ++c) row.append(c ? "\t" : "").append(run.CellText(r, c));
        io.out << row << '\n';
    }
    return kExitOk;
}

int RunCheck(const Args& args, CommandIo& io) {
    if (args.Positional().size() > 1) return UsageError(io, "check", "最多一个 INPUT 输入");
    DrawHistory history;
    if (const int loaded = LoadHistoryOption(args, io, history); loaded != kExitOk) return loaded;
    int index = history.Count() - 1;
    if (const auto issue = args.Value("issue")) {
        index = history.FindIssue(*issue);
        if (index < 0) {
            io.err << "期号“" << ShownCell(*issue) << "”不在历史数据中\n";
            return kExitBadInput;
        }
    }
    std::string text;
    if (!ReadTicketText(args, io, text)) return kExitBadInput;
    // The draw chooser lists the issues newest first.
    const CheckOutcome outcome = RunPrizeCheck(history, history.Count() - 1 - index, std::move(text));
    if (!outcome.ran) {
        io.err << outcome.status << '\n';
        return kExitBadInput;
    }
    const CheckRun& run = outcome.run;
    io.out << CheckColumnTitle(kCheckNumberColumn) << '\t' << CheckColumnTitle(kCheckLineColumn) << '\t'
           << CheckColumnTitle(kCheckAmountColumn) << "\t中奖等级\n";
    for (int r = 0; r < run.RowCount(); ++r) {
        const auto& row = run.rows[static_cast<size_t>(r)];
        io.out << run.CellText(r, kCheckNumberColumn) << '\t' << run.CellText(r, kCheckLineColumn) << '\t'
               << run.CellText(r, kCheckAmountColumn) << '\t';
        if (row.valid && row.level != kNoPrize) io.out << static_cast<int>(row.level);
        io.out << '\n';
    }
    const PrizeRuleVersion* rules = run.prizes.version;
    io.err << ShownCell(history.IssueText(index)) << ": " << ShownCell(history.NumbersText(index)) << '\n'
           << RuleVersionsText(GameId::Ssq, {&rules, 1}) << '\n'
           << outcome.status << '\n';
    if (const auto estimated = EstimatedLevelsWon(run); !estimated.empty())
        io.err << EstimatedLevelsText(estimated) << '\n';
    return kExitOk;
}
}  // namespace

Command ScoreCommand() {
    return {"score",
            "[--history FILE] [INPUT]",
            "Scores ticket lines against the whole history.\n"
            "One row per input line: number, the line, the total (%.2f, or 输入错误) and the\n"
            "twenty sub-scores with their condition values. INPUT is a file, or - (the\n"
            "default) for standard input; it is read as UTF-16 with its byte-order mark,\n"
            "else UTF-8, else GB18030.",
            {{"history", true, "FILE", kHistoryOptionHelp}},
            RunScore};
}

Command CheckCommand() {
    return {"check",
            "[--history FILE] [--issue ISSUE] [INPUT]",
            "Checks ticket lines against one draw with the prize rules in force at its issue.\n"
            "One row per input line: number, the line, the amount in yuan (or 输入错误) and\n"
            "the prize level 1..6 (empty when nothing is won). The draw, the rule version\n"
            "(奖级规则：双色球 2003001 起) and the total (预计奖金为：N元。) go to standard\n"
            "error, and, when a floating level was won, that its amount is an estimate.\n"
            "INPUT is a file, or - (the default) for standard input; it is read as UTF-16\n"
            "with its byte-order mark, else UTF-8, else GB18030.",
            {{"history", true, "FILE", kHistoryOptionHelp},
             {"issue", true, "ISSUE", "issue of the draw to check against (default: the newest)"}},
            RunCheck};
}

}  // namespace mirelk::cli
