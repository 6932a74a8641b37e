// replay: a ticket set played on each of the newest draws of the history; what
// it would have won per prize class, beside what chance alone gives.
#include <ostream>

#include "cli/cli_texts.h"
#include "cli/command.h"
#include "cli/commands.h"
#include "cli/paid_prizes_option.h"
#include "replay/dlt_replay.h"
#include "replay/replay_texts.h"
#include "settings/app_settings.h"

namespace mirelk::cli {

namespace {

// replay --game dlt: the rows of the 双色球 replay, one per level number of the
// versions used (up to nine), each draw priced at its own version.
int RunDltReplay(const Args& args, CommandIo& io, const DrawHistory& history, int window,
                 const std::optional<PaidPrizes>& paid) {
    // The ticket text is read here and not in RunReplay, because it may come from standard input,
    // which can be read only once.
    std::string text;
    if (!ReadTicketText(args, io, text)) return kExitBadInput;
    DltReplayTickets tickets = DltReplayTicketsOfText(text);
    // The parsed tickets are all that is used from here on. Assigning a fresh string lets go of
    // the text, which can be large, before the replay starts.
    text = std::string();
    // Only a set with no valid ticket at all is an error. Once one ticket parses, bad lines are
    // merely counted and reported at the end.
    if (tickets.tickets.empty()) {
        io.err << texts::kNoDltTicketToReplay << '\n';
        return kExitBadInput;
    }
    const bool additional = args.Has("additional");
    // Only the ticket list is moved out, and the rejected count beside it is still read below. The
    // prize pointer is null when no prizes were loaded, and otherwise points into the optional
    // owned by RunReplay, which outlives this call.
    const DltReplayInput input =
        MakeDltReplayInput(std::move(tickets.tickets), history, window, additional, paid ? &*paid : nullptr);
    if (input.draws.empty()) {
        io.err << "历史数据中没有可回放的开奖号码\n";
        return kExitBadInput;
    }
    const DltReplayResult result = ReplayDlt(input);
    io.out << "class\thits\texpected\tprize_total\n";
    // The result arrays are indexed by the level number itself, so the loop starts at 1 and
    // includes levelCount. The count comes from the result because it depends on the versions the
    // draws fall under.
    for (int level = 1; level <= result.levelCount; ++level) {
        const auto l = static_cast<size_t>(level);
        io.out << level << '\t' << result.hits[l] << '\t' << replay_texts::ExpectedText(result.expected[l]) << '\t'
               << result.prizeTotal[l] << '\n';
    }
    io.err << DltReplaySummary(result) << '\n' << DltReplayRulesText(result) << '\n';
    if (additional) io.err << texts::kAllAdditional << '\n';
    // An empty text means there is nothing to report, and testing it avoids a blank line. The
    // pricing text below works the same way.
    if (const std::string estimates = DltReplayEstimatesText(result); !estimates.empty()) io.err << estimates << '\n';
    if (const std::string pricing = DltReplayPricingText(result); !pricing.empty()) io.err << pricing << '\n';
    if (tickets.rejected > 0) io.err << "输入错误未计入: " << tickets.rejected << " 行\n";
    if (input.skippedDraws > 0) io.err << "不合规则未计入: " << input.skippedDraws << " 期\n";
    return kExitOk;
}

// The part both games share comes first: usage, window, history and prizes. The tickets are read
// last, so a bad option or an unreadable history ends the run before it waits on standard input.
int RunReplay(const Args& args, CommandIo& io) {
    if (args.Positional().size() > 1) return UsageError(io, "replay", "最多一个 TICKETS 输入");
    const bool dlt = SelectedGame(args).id == GameId::Dlt;
    if (!dlt && args.Has("additional")) return UsageError(io, "replay", texts::kAdditionalNotInSsq);
    // The default holds only when --window is absent. A value that is given but invalid, such as
    // 0, is refused and not replaced by the default.
    int window = kDefaultAnalysisWindow;
    if (const auto text = args.Value("window")) {
        const auto parsed = ParseIntArg(*text, 1, 1'000'000);
        if (!parsed) return UsageError(io, "replay", "--window 取开奖期数（整数，至少 1）");
        window = *parsed;
    }
    DrawHistory history;
    if (const int loaded = LoadHistoryOption(args, io, history); loaded != kExitOk) return loaded;
    // Left empty when there is no prize data to use, which becomes a null pointer for the replay.
    // Any status other than kExitOk ends the run.
    std::optional<PaidPrizes> paid;
    if (const int loaded = LoadPrizesOption(args, io, paid); loaded != kExitOk) return loaded;
    // The branch has to come before the ticket text is read: RunDltReplay reads the same input
    // itself and parses it by its own line rule.
    if (dlt) return RunDltReplay(args, io, history, window, paid);
    std::string text;
    if (!ReadTicketText(args, io, text)) return kExitBadInput;
    ReplayTickets tickets = ReplayTicketsOfText(text);
    text = std::string();
    if (tickets.tickets.empty()) {
        io.err << "输入中没有符合规则的投注（6 个不同的红球 1 至 33，再接 1 个蓝球 1 至 16）\n";
        return kExitBadInput;
    }
    // The window is applied while the input is built, so the empty test below concerns the draws
    // that were chosen for the replay, not the history as a whole.
    const ReplayInput input = MakeReplayInput(std::move(tickets.tickets), history, window, paid ? &*paid : nullptr);
    if (input.draws.empty()) {
        io.err << "历史数据中没有可回放的开奖号码\n";
        return kExitBadInput;
    }
    const ReplayResult result = Replay(input);

    io.out << "class\thits\texpected\tprize_total\n";
    // This table has a fixed number of classes, unlike the 大乐透 one. Index 0 of the arrays is not
    // printed.
    for (int level = 1; level <= kPrizeLevelCount; ++level) {
        const auto l = static_cast<size_t>(level);
        io.out << level << '\t' << result.hits[l] << '\t' << replay_texts::ExpectedText(result.expected[l]) << '\t'
               << result.prizeTotal[l] << '\n';
    }
    io.err << replay_texts::Summary(result) << '\n' << replay_texts::RulesText(result) << '\n';
    if (const std::string estimates = replay_texts::EstimatesText(result); !estimates.empty())
        io.err << estimates << '\n';
    if (const std::string pricing = replay_texts::PricingText(result); !pricing.empty()) io.err << pricing << '\n';
    if (tickets.rejected > 0) io.err << "输入错误未计入: " << tickets.rejected << " 行\n";
    // The skipped draws are worded from the result here, while RunDltReplay counts them from its
    // input.
    if (const std::string skipped = replay_texts::SkippedDrawsText(result); !skipped.empty()) io.err << skipped << '\n';
    return kExitOk;
}

}  // namespace

Command ReplayCommand() {
    // The prize option comes from PrizesOptionSpec, and RunReplay reads it through
    // LoadPrizesOption, so the two must agree on the option's name.
    return {"replay",
            "[--history FILE] [--prizes FILE] [--window N] [--additional] [TICKETS]",
            "Plays ticket lines on each of the newest N draws and counts the prizes won.\n"
            "One row per prize class 1..6: the hits, the hits expected by chance for the\n"
            "same number of ticket-draws, and the hits times the class's amount under the\n"
            "prize rules in force at each draw's issue (the estimate, for a floating class).\n"
            "The summary (tickets, draws, cost at 2 yuan a ticket a draw, winnings, return),\n"
            "the rule versions used and the classes priced at an estimate go to standard\n"
            "error. Lines that break the line rule and draws that break it are\n"
            "left out and counted there. TICKETS is a file, or - (the default) for standard\n"
            "input; it is read as UTF-16 with its byte-order mark, else UTF-8, else\n"
            "GB18030.\n"
            "With --game dlt the tickets are 大乐透 lines and the classes are the level\n"
            "numbers of each draw's version (up to nine); --additional plays every ticket\n"
            "with 追加 (3 yuan a ticket a draw).\n"
            "Where the prize file (--prizes, or the game's file beside the history) knows\n"
            "what a draw paid, the draw is priced from it, and standard error says how\n"
            "many draws were (按实际奖金计 N 期，按估计奖金计 M 期): a draw counts as paid\n"
            "when the file knows it and no level it won was priced at an estimate.",
            {{"history", true, "FILE", kHistoryOptionHelp},
             {"window", true, "N", "number of newest draws (default 100)"},
             {"additional", false, "", "大乐透: every ticket played with 追加"},
             PrizesOptionSpec()},
            RunReplay,
            true};
}

}  // namespace mirelk::cli
