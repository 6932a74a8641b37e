// odds: the exact odds of every prize level and what one ticket, or a list of
// tickets, is expected to win at the next draw.
#include <charconv>
#include <optional>
#include <ostream>
#include <string>

#include "cli/cli_texts.h"
#include "cli/command.h"
#include "cli/commands.h"
#include "cli/shown_text.h"
#include "core/decimal_text.h"
#include "prize/expected_value.h"
#include "prize/expected_value_text.h"

namespace mirelk::cli {

namespace {

// Inclusive: ParseCount refuses only values above it.
constexpr std::int64_t kMaxTickets = 1'000'000'000;
constexpr std::int64_t kMaxPool = 1'000'000'000'000;  // yuan: far above any pool either game has had

// The whole text has to be one number in 0..max. "12x" stops at the x and fails the end test, "-5"
// parses but is below zero, and an empty or overflowing text comes back with an error. Zero is
// accepted, so --tickets 0 is valid.
std::optional<std::int64_t> ParseCount(const std::string& text, std::int64_t max) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0 || value > max) return std::nullopt;
    return value;
}

// The issue to price: --issue, else the one after the newest draw of the
// history, else (no draw held) the first issue of the newest version.
int IssueToPrice(const Args& args, CommandIo& io, std::string& issue) {
    // The issue is taken as given and the history is not loaded at all. An issue that no rule
    // version covers shows up later, in RunOdds, as an expectation without a version.
    if (const auto given = args.Value("issue")) {
        issue = *given;
        return kExitOk;
    }
    DrawHistory history;
    if (const int loaded = LoadHistoryOption(args, io, history); loaded != kExitOk) return loaded;
    // The newest draw is the last one held. If no next issue can be formed from it, the empty
    // result falls through to the rule table below.
    if (history.Count() > 0) {
        issue = NextIssueAfter(history.IssueText(history.Count() - 1));
        if (!issue.empty()) return kExitOk;
    }
    // The versions run from oldest to newest, so back() is the newest. It needs a table with at
    // least one version.
    const auto versions = PrizeRulesOf(SelectedGame(args).id).versions;
    issue = std::string(versions.back().firstIssue);
    return kExitOk;
}

// Usage is checked before any file is read. The table always describes one ticket, and the ticket
// count only reaches the summary on standard error, so --tickets never changes the rows on
// standard output.
int RunOdds(const Args& args, CommandIo& io) {
    if (!args.Positional().empty()) return UsageError(io, "odds", texts::kOddsTakesNoInput);
    const GameDescription& game = SelectedGame(args);
    const bool additional = args.Has("additional");
    if (additional && game.id != GameId::Dlt) return UsageError(io, "odds", texts::kAdditionalNotInSsq);
    std::int64_t tickets = 1;
    if (const auto text = args.Value("tickets")) {
        const auto parsed = ParseCount(*text, kMaxTickets);
        if (!parsed) return UsageError(io, "odds", texts::kOddsTickets);
        tickets = *parsed;
    }
    // An absent pool stays distinct from a pool of 0. With --pool 0 the optional holds a zero,
    // which passes the test below and is handed to ExpectationAt.
    std::optional<std::int64_t> pool;
    if (const auto text = args.Value("pool")) {
        pool = ParseCount(*text, kMaxPool);
        if (!pool) return UsageError(io, "odds", texts::kOddsPool);
    }
    std::string issue;
    if (const int found = IssueToPrice(args, io, issue); found != kExitOk) return found;

    const TicketExpectation one = ExpectationAt(game, issue, additional, pool);
    // Without a rule version there are no levels to list. The summary's first line then carries
    // the message, so it must not be empty in this case.
    if (!one.version) {
        io.err << ExpectationSummary(one, tickets).front() << '\n';
        return kExitBadInput;
    }
    // The seven headings have to keep the order of the fields written in the loop below, as both
    // are tab-separated by hand.
    io.out << "奖级\t中奖条件\t概率\t约\t单注奖金\t奖金类型\t单注期望\n";
    for (const LevelOdds& level : one.levels)
        io.out << level.name << '\t' << HitsText(level.hits) << '\t' << FractionText(level.probability) << '\t'
               << OneInText(level.probability) << '\t' << level.amount << '\t' << AmountKindText(level) << '\t'
               << FixedDecimals(level.expected.Value(), 4) << '\n';
    for (const std::string& line : ExpectationSummary(one, tickets)) io.err << line << '\n';
    return kExitOk;
}

}  // namespace

Command OddsCommand() {
    // In each option entry the second member says whether a value follows: --additional has none,
    // so its placeholder is empty.
    return {"odds",
            "[--history FILE | --issue ISSUE] [--additional] [--tickets N] [--pool YUAN]",
            "The exact odds of every prize level and the expected value of a ticket.\n"
            "One row a level of the rule version of the next draw (the issue after the\n"
            "newest draw of the history, or --issue): the hits that win it, the exact\n"
            "probability (a fraction of all tickets the game sells) and about 1 in how\n"
            "many, the amount a ticket wins, whether it is fixed or a floating level's\n"
            "estimate, and what the level adds to the expected return of one ticket.\n"
            "Standard error gives the rule version, the chance of any prize, the expected\n"
            "return (fixed levels exact, floating ones at their estimates), the return rate\n"
            "and the house edge (1 − return rate); with --pool the same with the first\n"
            "prize taken from the pool (up to the single-prize cap, co-winners not counted);\n"
            "with --tickets the cost and expected winnings of N tickets, N times one\n"
            "ticket's whatever numbers they share.",
            {{"history", true, "FILE", kHistoryOptionHelp},
             {"issue", true, "ISSUE", "price the draw of this issue instead of the next one"},
             {"additional", false, "", "大乐透: the ticket played with 追加"},
             {"tickets", true, "N", "the expectation of N tickets (default 1)"},
             {"pool", true, "YUAN", "the pool after the last draw, for the pool-based figure"}},
            RunOdds,
            true};
}

}  // namespace mirelk::cli
