// replay: a ticket set played on each of the newest draws of the history; what
// it would have won per prize class, beside what chance alone gives.
#include <ostream>

#include "cli/command.h"
#include "cli/commands.h"
#include "replay/replay_texts.h"
#include "settings/app_settings.h"

namespace mirelk::cli {

namespace {

// Works through arguments, history and tickets in that order, so ticket input is not read until
// the history has loaded. Having no valid ticket or no draw to play against ends the run as bad
// input before a table is started.
int RunReplay(const Args& args, CommandIo& io) {
    if (args.Positional().size() > 1) return UsageError(io, "replay", "at most one TICKETS input");
    int window = kDefaultAnalysisWindow;
    if (const auto text = args.Value("window")) {
        // The lower limit is 1, so --window 0 is a usage error here, while stats and backtest
        // accept it.
        const auto parsed = ParseIntArg(*text, 1, 1'000'000);
        if (!parsed) return UsageError(io, "replay", "--window takes a whole number of draws, at least 1");
        window = *parsed;
    }
    DrawHistory history;
    if (!LoadHistoryOption(args, io, history)) return kExitBadInput;
    std::string text;
    if (!ReadTicketText(args, io, text)) return kExitBadInput;
    ReplayTickets tickets = ReplayTicketsOfText(text);
    // Drops the raw input before the replay, as nothing below reads it. The parsed tickets must
    // therefore not refer back into this string.
    text = std::string();
    if (tickets.tickets.empty()) {
        io.err << "mirelk-cli replay: no ticket line in the input follows the line rule"
               << " (six different reds 1..33, then a blue 1..16)\n";
        return kExitBadInput;
    }
    // The ticket list is moved out here; after this line tickets is read for its rejected count
    // alone.
    const ReplayInput input = MakeReplayInput(std::move(tickets.tickets), history, window);
    if (input.draws.empty()) {
        io.err << "mirelk-cli replay: the history holds no draw to replay against\n";
        return kExitBadInput;
    }
    const ReplayResult result = Replay(input);

    io.out << "class\thits\texpected\tprize_total\n";
    // The result arrays are indexed by the prize class itself, so the loop starts at 1 and entry 0
    // is never printed.
    for (int level = 1; level <= kPrizeLevelCount; ++level) {
        const auto l = static_cast<size_t>(level);
        io.out << level << '\t' << result.hits[l] << '\t' << replay_texts::ExpectedText(result.expected[l]) << '\t'
               << result.prizeTotal[l] << '\n';
    }
    io.err << replay_texts::Summary(result) << '\n';
    if (tickets.rejected > 0) io.err << "输入错误未计入: " << tickets.rejected << " 行\n";
    // An empty text means there is nothing to report, and the test avoids a blank line on standard
    // error.
    if (const std::string skipped = replay_texts::SkippedDrawsText(result); !skipped.empty()) io.err << skipped << '\n';
    return kExitOk;
}

}  // namespace

// The help states the default window as 100 while RunReplay takes it from kDefaultAnalysisWindow,
// so a new value for the constant has to be repeated here.
Command ReplayCommand() {
    return {"replay",
            "--history FILE [--window N] [TICKETS]",
            "Plays ticket lines on each of the newest N draws and counts the prizes won.\n"
            "One row per prize class 1..6: the hits, the hits expected by chance for the\n"
            "same number of ticket-draws, and the class's fixed amount times the hits. The\n"
            "summary (tickets, draws, cost at 2 yuan a ticket a draw, winnings, return) goes\n"
            "to standard error. Lines that break the line rule and draws that break it are\n"
            "left out and counted there. TICKETS is a file, or - (the default) for standard\n"
            "input; it is read as UTF-16 with its byte-order mark, else UTF-8, else\n"
            "GB18030.",
            {{"history", true, "FILE", "draw history file (his.xml format)"},
             {"window", true, "N", "number of newest draws (default 100)"}},
            RunReplay};
}

}  // namespace mirelk::cli
