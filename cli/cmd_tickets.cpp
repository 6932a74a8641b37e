// score, check: typed tickets scored against the history or checked against a draw.
#include <ostream>

#include "cli/cli_texts.h"
#include "cli/command.h"
#include "cli/commands.h"
#include "cli/paid_prizes_option.h"
#include "cli/shown_text.h"
#include "prize/check_run.h"
#include "prize/dlt_check_run.h"
#include "prize/rule_texts.h"
#include "scoring/dlt_scoring_run.h"
#include "scoring/scoring_run.h"

namespace mirelk::cli {

namespace {

// score --game dlt: the same table with the twenty-four 大乐透 sub-scores.
int PrintDltScores(CommandIo& io, const DltScoringRun& run) {
    // The titles come one by one, but RowText returns a finished row, so its cells have to follow
    // the title order.
    for (int c = 0; c < kDltScoringColumnCount; ++c) io.out << (c ? "\t" : "") << DltScoringColumnTitle(c);
    io.out << '\n';
    for (int r = 0; r < run.RowCount(); ++r) io.out << run.RowText(r) << '\n';
    return kExitOk;
}

// Loads the history, reads the tickets, then prints the table of the selected game. The 双色球 table
// is joined here cell by cell; the 大乐透 one is left to PrintDltScores. Failures return before the
// header, so standard output then stays empty.
int RunScore(const Args& args, CommandIo& io) {
    if (args.Positional().size() > 1) return UsageError(io, "score", "最多一个 INPUT 输入");
    DrawHistory history;
    // LoadHistoryOption replaces the default history with one of the selected game, which is why
    // Game() can decide the branch below. It comes before the tickets so that an unreadable
    // history fails without waiting for standard input.
    if (const int loaded = LoadHistoryOption(args, io, history); loaded != kExitOk) return loaded;
    std::string text;
    if (!ReadTicketText(args, io, text)) return kExitBadInput;
    if (history.Game().id == GameId::Dlt) return PrintDltScores(io, RunDltScoring(history, std::move(text)));
    const ScoringRun run = RunScoring(history, std::move(text));
    for (int c = 0; c < kScoringColumnCount; ++c) io.out << (c ? "\t" : "") << ScoringColumnTitle(c);
    io.out << '\n';
    std::string row;
    for (int r = 0; r < run.RowCount(); ++r) {
        // The string is reused from row to row; clear() drops the text, and without it each line
        // would repeat the earlier ones.
        row.clear();
        for (int c = 0; c < kScoringColumnCount; ++c) row.append(c ? "\t" : "").append(run.CellText(r, c));
        io.out << row << '\n';
    }
    return kExitOk;
}

// check --game dlt: the same rows and messages with the 大乐透 levels (1..9 in the
// version in force at the draw), every ticket with 追加 under --additional.
int RunDltCheck(const Args& args, CommandIo& io, const DrawHistory& history, int index,
                const std::optional<PaidPrizes>& paid) {
    // The tickets are read last, after RunCheck has settled the draw and the prizes, so a wrong
    // issue is reported before standard input is consumed.
    std::string text;
    if (!ReadTicketText(args, io, text)) return kExitBadInput;
    const bool additional = args.Has("additional");
    // A null pointer stands for no prize data. The pointer refers to the caller's optional, which
    // outlives this call.
    const DltCheckOutcome outcome =
        RunDltPrizeCheck(history, index, std::move(text), additional, {}, paid ? &*paid : nullptr);
    // Checked before the header is written, so a run that did not take place leaves no partial
    // table, only its status on standard error.
    if (!outcome.ran) {
        io.err << outcome.status << '\n';
        return kExitBadInput;
    }
    const DltCheckRun& run = outcome.run;
    io.out << CheckColumnTitle(kCheckNumberColumn) << '\t' << CheckColumnTitle(kCheckLineColumn) << '\t'
           << CheckColumnTitle(kCheckAmountColumn) << "\t中奖等级\n";
    std::string row;
    for (int r = 0; r < run.RowCount(); ++r) {
        const DltCheckRow& line = run.rows[static_cast<size_t>(r)];
        // Rows count from 0 but are numbered from 1, so the first ticket line is 1.
        row.assign(std::to_string(r + 1)).append("\t").append(run.LineText(r)).append("\t");
        // An unreadable line keeps its row with a text in place of the amount, so row numbers
        // still match the input lines.
        row.append(line.valid ? std::to_string(run.AmountOf(r)) : std::string("输入错误")).append("\t");
        // Level 0 means nothing won and leaves the cell empty. The tab before it is already
        // written, so the row still has four columns.
        if (line.valid && line.level != 0) row.append(std::to_string(line.level));
        io.out << row << '\n';
    }
    // The text function takes a list of versions; {&rules, 1} is a list of one that points at this
    // local variable.
    const PrizeRuleVersion* rules = run.prizes.version;
    io.err << ShownCell(history.IssueText(index)) << ": " << ShownCell(history.NumbersText(index)) << '\n'
           << RuleVersionsText(GameId::Dlt, {&rules, 1}) << '\n';
    if (additional) io.err << texts::kAllAdditional << '\n';
    io.err << DltLevelCountsText(run) << '\n' << outcome.status << '\n';
    // The line is left out when no level won at an estimated amount, so its presence tells the
    // reader that the total is not final.
    if (const auto estimated = DltEstimatedLevelsWon(run); !estimated.empty())
        io.err << EstimatedLevelsText(estimated) << '\n';
    if (const std::string pricing = DltCheckPricingText(run); !pricing.empty()) io.err << pricing << '\n';
    return kExitOk;
}

// Settles everything about the draw first: game, history, issue and prizes. Then the 大乐透 branch
// hands over to RunDltCheck, and 双色球 is checked and printed here. Wrong options give the usage
// status; an unknown issue or a failed check gives bad input.
int RunCheck(const Args& args, CommandIo& io) {
    if (args.Positional().size() > 1) return UsageError(io, "check", "最多一个 INPUT 输入");
    const bool dlt = SelectedGame(args).id == GameId::Dlt;
    // Refused before any file is opened, since it depends on the arguments alone.
    if (!dlt && args.Has("additional")) return UsageError(io, "check", texts::kAdditionalNotInSsq);
    DrawHistory history;
    if (const int loaded = LoadHistoryOption(args, io, history); loaded != kExitOk) return loaded;
    // Counts from the oldest draw, so the newest is Count() - 1 and an empty history gives -1. The
    // 双色球 check counts from the newest instead and turns it round: with 10 draws, index 9 becomes
    // 0 and index 7 becomes 2.
    int index = history.Count() - 1;
    if (const auto issue = args.Value("issue")) {
        index = history.FindIssue(*issue);
        // FindIssue reports an unknown issue as a negative index. It must not go on, as there is
        // no draw to check against.
        if (index < 0) {
            io.err << "期号“" << ShownCell(*issue) << "”不在历史数据中\n";
            return kExitBadInput;
        }
    }
    // Stays empty when there is no prize data to use, and is then passed on as a null pointer.
    std::optional<PaidPrizes> paid;
    if (const int loaded = LoadPrizesOption(args, io, paid); loaded != kExitOk) return loaded;
    if (dlt) {
        // Catches the -1 of an empty history, because RunDltCheck uses the index directly to read
        // the issue and the numbers.
        if (index < 0) {
            io.err << kNoHistoryToCheck << '\n';
            return kExitBadInput;
        }
        return RunDltCheck(args, io, history, index, paid);
    }
    std::string text;
    if (!ReadTicketText(args, io, text)) return kExitBadInput;
    // The draw chooser lists the issues newest first.
    const CheckOutcome outcome =
        RunPrizeCheck(history, history.Count() - 1 - index, std::move(text), {}, paid ? &*paid : nullptr);
    // As in the 大乐透 check, a refused run ends before the header.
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
        // The cast prints the level as a number. kNoPrize leaves the cell empty after its tab, so
        // the column count does not change.
        if (row.valid && row.level != kNoPrize) io.out << static_cast<int>(row.level);
        io.out << '\n';
    }
    // The draw and the rule version go to standard error, which keeps the table on standard output
    // free for other programs to read.
    const PrizeRuleVersion* rules = run.prizes.version;
    io.err << ShownCell(history.IssueText(index)) << ": " << ShownCell(history.NumbersText(index)) << '\n'
           << RuleVersionsText(GameId::Ssq, {&rules, 1}) << '\n'
           << outcome.status << '\n';
    if (const auto estimated = EstimatedLevelsWon(run); !estimated.empty())
        io.err << EstimatedLevelsText(estimated) << '\n';
    // An empty text means there is nothing to say about the pricing, so no blank line is printed.
    if (const std::string pricing = CheckPricingText(run); !pricing.empty()) io.err << pricing << '\n';
    return kExitOk;
}
}  // namespace

// The first line of the description doubles as the summary in the command overview, so it has to
// make sense alone. --game is absent from the options because the dispatcher adds it to every
// command.
Command ScoreCommand() {
    return {"score",
            "[--history FILE] [INPUT]",
            "Scores ticket lines against the whole history.\n"
            "One row per input line: number, the line, the total (%.2f, or 输入错误) and the\n"
            "twenty sub-scores with their condition values. INPUT is a file, or - (the\n"
            "default) for standard input; it is read as UTF-16 with its byte-order mark,\n"
            "else UTF-8, else GB18030.\n"
            "With --game dlt the lines are 大乐透 tickets, scored against the 大乐透 history\n"
            "on twenty-four sub-scores: the twenty front conditions, then the back sum,\n"
            "span, odd count and big count (后区和值得分 … 后区大号得分).",
            {{"history", true, "FILE", kHistoryOptionHelp}},
            RunScore,
            true};
}

// The level range and the INPUT rules are stated here for both games, as there is a single help
// text. --additional is declared for both as well, and RunCheck refuses it for 双色球.
Command CheckCommand() {
    return {"check",
            "[--history FILE] [--issue ISSUE] [--additional] [--prizes FILE] [INPUT]",
            "Checks ticket lines against one draw with the prize rules in force at its issue.\n"
            "One row per input line: number, the line, the amount in yuan (or 输入错误) and\n"
            "the prize level 1..6 (empty when nothing is won). The draw, the rule version\n"
            "(奖级规则：双色球 2003001 起) and the total (预计奖金为：N元。) go to standard\n"
            "error, and, when a floating level was won, that its amount is an estimate.\n"
            "INPUT is a file, or - (the default) for standard input; it is read as UTF-16\n"
            "with its byte-order mark, else UTF-8, else GB18030.\n"
            "With --game dlt the lines are 大乐透 tickets (five front 1..35, two back\n"
            "1..12), the level is 1..9 in the version in force at the draw, and the\n"
            "tickets of each level (注数：…) go to standard error too.\n"
            "Where the prize file (--prizes, or the game's file beside the history) knows\n"
            "what the draw paid, it is priced from that, and standard error says so\n"
            "(按实际奖金计 1 期，按估计奖金计 0 期).",
            {{"history", true, "FILE", kHistoryOptionHelp},
             {"issue", true, "ISSUE", "issue of the draw to check against (default: the newest)"},
             {"additional", false, "", "大乐透: every ticket played with 追加"},
             PrizesOptionSpec()},
            RunCheck,
            true};
}

}  // namespace mirelk::cli
