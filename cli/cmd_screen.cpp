// screen: a compound selection run through the screening engine exactly as the
// compound screening page runs it, printing the list the page would show.
#include <charconv>
#include <cstdint>
#include <ostream>
#include <set>
#include <vector>

#include "cli/cli_texts.h"
#include "cli/command.h"
#include "cli/commands.h"
#include "cli/filter_args.h"
#include "cli/funnel_output.h"
#include "cli/screen_dlt.h"
#include "cli/screen_wheel_figures.h"
#include "cli/screening_args.h"
#include "cli/ticket_lines_out.h"
#include "cli/wheel_commands.h"
#include "core/text.h"
#include "screening/screening_engine.h"
#include "screening/wheel_catalogue.h"
#include "settings/app_settings.h"
#include "settings/ini_document.h"

namespace mirelk::cli {

namespace {
// The four count labels of the page, as the operations leave them.
struct PageLabels {
    std::string count, reduction, water, filter;
    std::string status;

    // Only the labels an operation set are overwritten, so the others keep their latest text. If
    // the expansion sets the count and the filter then sets only its own label, both are printed.
    // A message box is taken after the status and replaces it when one outcome carries both.
    void Take(const ScreeningOutcome& out) {
        if (out.countLabel) count = *out.countLabel;
        if (out.reductionLabel) reduction = *out.reductionLabel;
        if (out.waterLabel) water = *out.waterLabel;
        if (out.filterLabel) filter = *out.filterLabel;
        if (out.status) status = *out.status;
        if (out.messageBox) status = *out.messageBox;
    }
};

// The initial values describe a run with nothing but --reds and --blues: the unfiltered expansion.
// The guarantee always holds some value, so guaranteeGiven records whether the user asked for it.
struct ScreenOptions {
    std::vector<int> reds, bankers, blues, water;
    ExpansionMode mode = ExpansionMode::Product;
    WheelGuarantee guarantee = WheelGuarantee::Hit6Keep5;
    bool guaranteeGiven = false;
    bool withBankers = false;
    int cover = 0;
    ShownList list = ShownList::Expansion;
    std::string filter = "none";
    bool filtered = false;  // --filter other than none, or --allow / --group
    bool shuffle = false;
    bool funnel = false;
    Separators separators;
    // Absent is not the same as 0, which is a valid seed.
    std::optional<std::uint64_t> seed;
};

// Reads the options; returns an error text for wrong usage.
std::string ParseScreenOptions(const Args& args, ScreenOptions& o) {
    if (!args.Positional().empty()) return texts::UnexpectedArgument(args.Positional()[0]);
    const auto reds = args.Value("reds");
    const auto blues = args.Value("blues");
    if (!reds || !blues) return texts::Required("--reds 与 --blues");
    const auto redList = ParseBallListArg(*reds, kRedMax);
    const auto blueList = ParseBallListArg(*blues, kBlueMax);
    if (!redList) return "--reds 取 1 至 33 的号码与范围，例如 1-9,12,30";
    if (!blueList) return "--blues 取 1 至 16 的号码与范围，例如 1-4,7";
    o.reds = *redList;
    o.blues = *blueList;
    if (const auto bankers = args.Value("bankers")) {
        const auto list = ParseBallListArg(*bankers, kRedMax);
        if (!list) return "--bankers 取 1 至 33 的号码与范围";
        o.bankers = *list;
    }
    if (const auto mode = args.Value("mode")) {
        // The index found here is cast to ExpansionMode, so the names must stay in the order of
        // its enumerators: "sequential" gives 1 and becomes the mode with value 1.
        const char* names[] = {"product", "sequential", "random"};
        int found = -1;
        for (int i = 0; i < 3; ++i)
            if (*mode == names[i]) found = i;
        if (found < 0) return "--mode 为 product、sequential 或 random";
        o.mode = static_cast<ExpansionMode>(found);
    }
    if (const auto g = args.Value("guarantee")) {
        const auto parsed = ParseGuaranteeArg(*g);
        if (!parsed) return "--guarantee 为 6-5、5-5、5-4、6-4 或 4-4";
        o.guarantee = *parsed;
        o.guaranteeGiven = true;
    }
    o.withBankers = args.Has("with-bankers");
    if (const auto cover = args.Value("cover")) {
        // The upper bound follows kCoverageRateCount, but the message and the help spell out 0 to
        // 5 and have to be changed with it.
        const auto parsed = ParseIntArg(*cover, 0, kCoverageRateCount - 1);
        if (!parsed) return "--cover 为 0 至 5";
        o.cover = *parsed;
    }
    if (const auto water = args.Value("water")) {
        const auto list = ParseBallListArg(*water, kRedMax);
        // A range is refused even when it covers only two numbers: "7-8" would yield two balls,
        // and it is the search for '-' in the raw text that stops it.
        if (!list || list->size() > 2 || water->find('-') != std::string::npos)
            return "--water 取一个或两个红球号码，例如 7 或 7,19";
        o.water = *list;
    }
    // This is only the default. An explicit --list replaces it, so --guarantee with --list
    // expansion prints the expansion while the guarantee is still set on the engine.
    o.list = o.guaranteeGiven ? ShownList::Reduction : ShownList::Expansion;
    if (const auto list = args.Value("list")) {
        if (*list == "expansion")
            o.list = ShownList::Expansion;
        else if (*list == "reduction")
            o.list = ShownList::Reduction;
        else if (*list == "water")
            o.list = ShownList::Water;
        else
            return "--list 为 expansion、reduction 或 water";
    }
    if (const auto filter = args.Value("filter")) o.filter = *filter;
    o.shuffle = args.Has("shuffle");
    o.funnel = args.Has("funnel");
    // --allow or --group alone turns filtering on, even with the filter at "none". This has to be
    // settled before the --funnel and --tolerance checks below, which depend on it.
    o.filtered = o.filter != "none" || HasSetOrGroupArgs(args);
    if (o.funnel && !o.filtered) return "--funnel 需要 --filter default、config 文件、--allow 或 --group";
    if (args.Has("tolerance") && !o.filtered)
        return "--tolerance 需要 --filter default、config 文件、--allow 或 --group";
    if (std::string error = ParseSeparatorArgs(args, o.separators); !error.empty()) return error;
    if (const auto seed = args.Value("seed")) {
        // Any 64-bit value, 0 .. 18446744073709551615; no sign, no spaces.
        std::uint64_t value = 0;
        const char* end = seed->data() + seed->size();
        const auto [ptr, ec] = std::from_chars(seed->data(), end, value);
        // The parse must consume the whole text. "12x" stops early, "-1" is no unsigned number to
        // from_chars, and 18446744073709551616 overflows, so each of them is refused.
        if (seed->empty() || ec != std::errc() || ptr != end) return "--seed 取 0 至 18446744073709551615 的整数";
        o.seed = value;
    }
    // The empty text means success. RunScreen treats anything else as a usage error.
    return {};
}

// The reason shown is the latest status or message box collected by Take, so the outcome of the
// failing operation has to be taken before this is called.
int Fail(CommandIo& io, const PageLabels& labels) {
    io.err << (labels.status.empty() ? "没有可输出的投注" : labels.status) << '\n';
    return kExitBadInput;
}

// The run drives the engine as a user would drive the page: settings first, then ball clicks, then
// the water choice, then one command that produces the list. Each outcome passes through labels,
// so the texts printed at the end, or the reason for a failure, are the latest ones. Tickets go to
// standard output and labels to standard error.
int RunScreen(const Args& args, CommandIo& io) {
    if (SelectedGame(args).id == GameId::Dlt) return RunDltScreen(args, io);
    // An option meant for 大乐透 is refused in a 双色球 run, not silently ignored. The call fills in the
    // name of the option for the message.
    if (std::string name; HasDltScreenOption(args, name)) return UsageError(io, "screen", texts::DltOptionForSsq(name));
    ScreenOptions o;
    if (const std::string error = ParseScreenOptions(args, o); !error.empty()) return UsageError(io, "screen", error);
    ConditionFilter filter;
    if (o.filtered) {
        if (const int status = BuildFilterFromArgs(args, "screen", o.filter, io, filter); status != kExitOk)
            return status;
        DrawHistory history;
        // The history only supplies the previous draw for the conditions, so it is read inside the
        // filter block and only when --history is given. Otherwise an empty history is passed on.
        if (args.Has("history") && LoadHistoryOption(args, io, history) != kExitOk) return kExitBadInput;
        if (!PreviousDrawFromArgs(args, "screen", &history, io, filter.previous)) return kExitUsage;
    }

    // The engine gets a function to ask for the coverage rate, not a number. It captures the
    // options by reference, so they must outlive the engine, as their earlier declaration ensures.
    const auto cover = [&o] { return o.cover; };
    ScreeningEngine engine = o.seed ? ScreeningEngine(*o.seed, cover) : ScreeningEngine(cover);
    PageLabels labels;
    labels.Take(engine.SetSeparators(o.separators));
    labels.Take(engine.SetExpansionMode(o.mode));
    if (o.guaranteeGiven) {  // a wheel wheel generate saved serves where no table is shipped
        std::set<int> chosen(o.reds.begin(), o.reds.end());
        chosen.insert(o.bankers.begin(), o.bankers.end());
        // The size is the count of distinct reds with the bankers included: reds 1-9 with bankers
        // 9,10 make 10, not 11. The set removes the overlap. The wheel is offered before the
        // guarantee is set and any reduction runs.
        OfferSavedWheel(GameId::Ssq, SsqGuarantee(o.guarantee), static_cast<int>(chosen.size()));
    }
    labels.Take(engine.SetGuarantee(o.guarantee));
    labels.Take(engine.SetReductionMode(o.withBankers ? ReductionMode::WithBankers : ReductionMode::Standard));

    // Bankers are clicked before the plain reds. The engine may turn a click down, for instance
    // past the limit of six bankers, so the state is checked after each one and the run stops with
    // the engine's own message.
    for (int red : o.bankers) {
        labels.Take(engine.RedRightClick(red));
        if (engine.redState(red) != BallState::Banker) return Fail(io, labels);
    }
    // A number listed both as red and as banker is no longer unselected by now. It is passed over
    // and stays a banker, where a left click could change its state.
    for (int red : o.reds)
        if (engine.redState(red) == BallState::Unselected) labels.Take(engine.RedLeftClick(red));
    for (int blue : o.blues) labels.Take(engine.BlueClick(blue));

    // "换一组并输出" first: every reduction (and so the shuffle) clears the water choice.
    if (o.shuffle) labels.Take(engine.ShuffleReduction());
    // The option parser let through at most two numbers, one for each box. As with the bankers,
    // the position is read back to see whether the engine took the choice.
    for (size_t i = 0; i < o.water.size(); ++i) {
        const auto box = i == 0 ? WaterBox::First : WaterBox::Second;
        labels.Take(engine.WaterChoiceClosed(box, o.water[i]));
        if (engine.waterPosition(box) != o.water[i]) return Fail(io, labels);
    }

    // The final outcome is kept apart from the labels because only its item count decides whether
    // there is a list to print.
    ScreeningOutcome shown;
    if (o.filtered) {
        // Set before the filter command, since the funnel is recorded while the filter runs.
        engine.SetKeepFunnel(o.funnel);
        // With a filter, this one command handles all three lists, chosen by source. The branches
        // below serve only unfiltered runs.
        const FilterSource source = o.list == ShownList::Expansion   ? FilterSource::Expansion
                                    : o.list == ShownList::Reduction ? FilterSource::Reduction
                                                                     : FilterSource::Water;
        shown = engine.FilterCommand(source, filter);
    } else if (o.list == ShownList::Expansion) {
        shown = engine.ExpandButton();
    } else if (o.list == ShownList::Reduction) {
        // With --shuffle this is a second ShuffleReduction after the one above, and its list is
        // the one printed. Adding or dropping either call would change what a given --seed
        // produces.
        shown = o.shuffle ? engine.ShuffleReduction() : engine.DefaultReduction();
    } else {
        shown = engine.InjectWaterButton();
    }
    labels.Take(shown);
    // No item count means that no list was produced. The outcome has already been taken, so Fail
    // can print its message.
    if (!shown.resultItemCount) return Fail(io, labels);

    // The tickets come from the engine, not from the outcome, so nothing may run on the engine
    // between the command above and this print.
    PrintTicketLines(engine.shownTickets(), o.separators, io.out,
                     [](const Ticket& t, const Separators& s, char* line) { return FormatTicketTo(t, s, line); });
    // The order is fixed, and labels that no operation set are left out. The status text is not
    // printed after a successful run.
    for (const std::string* text : {&labels.count, &labels.reduction, &labels.water, &labels.filter})
        if (!text->empty()) io.err << *text << '\n';
    // The wheel's honest figures (in WithBankers mode only part of its rows serve: none given).
    if (o.guaranteeGiven && o.list == ShownList::Reduction && !o.withBankers) {
        // The sets sort the numbers and drop repeats, so the figures are worked out for the
        // distinct reds, bankers included, and the distinct blues.
        std::set<int> chosen(o.reds.begin(), o.reds.end()), blues(o.blues.begin(), o.blues.end());
        chosen.insert(o.bankers.begin(), o.bankers.end());
        const std::vector<int> reds(chosen.begin(), chosen.end()), blueList(blues.begin(), blues.end());
        // A null filter tells the figures that the tickets are unfiltered. The filter object
        // itself always exists, so passing its address without this test would hide the
        // difference.
        for (const std::string& line : SsqWheelFiguresLines(SsqGuarantee(o.guarantee), reds, blueList, o.cover,
                                                            o.filtered ? &filter : nullptr, engine.shownTickets()))
            io.err << line << '\n';
    }
    // The pointer test also covers runs without --funnel, in which the engine was not told to keep
    // one.
    if (engine.funnel()) PrintFunnel(*engine.funnel(), io);
    return kExitOk;
}
}  // namespace

Command ScreenCommand() {
    // Built as a named object and not returned directly, because the option lists shared with
    // other code are appended to it below.
    Command command{"screen",
                    "--reds LIST [--bankers LIST] --blues LIST [--mode M] [--guarantee G] [--with-bankers]\n"
                    "                  [--cover 0..5] [--water N[,M]] [--list L] [--filter F] [--shuffle]\n"
                    "                  [--allow KIND=LIST]... [--group LIST:MIN-MAX]... [--tolerance K]\n"
                    "                  [--previous LINE | --history FILE] [--num-sep 0..2] [--rb-sep 0..3] [--seed N]",
                    "Runs the compound screening as the page does and prints the chosen list.\n"
                    "大乐透 (--game dlt): --front LIST [--front-bankers LIST] --back LIST\n"
                    "[--back-bankers LIST] with --filter default|none|FILE, --allow, --tolerance, --previous,\n"
                    "--history and the separators; the list is the expansion (5 front + 2 back a line).\n"
                    "One ticket a line. LIST is numbers and ranges, e.g. 1-9,12,30. The list is the\n"
                    "reduction when --guarantee is given, else the expansion. The page's count labels\n"
                    "go to standard error. The previous-draw conditions (RepeatCount, NeighbourCount)\n"
                    "compare with --previous LINE or the newest draw of --history FILE; without\n"
                    "either they cannot fail.",
                    {{"reds", true, "LIST", "red numbers (bankers may be left out of it)"},
                     {"bankers", true, "LIST", "bankers: numbers every ticket holds (at most 6)"},
                     {"blues", true, "LIST", "blue numbers"},
                     {"mode", true, "M", "blue expansion: product (default), sequential, random"},
                     {"guarantee", true, "G",
                      "wheel reduction: 6-5 (中6保5), 5-5 (中5保5), 5-4 (中5保4), 6-4 (中6保4, 7..20 reds), 4-4 "
                      "(中4保4, 7..20 reds); 大乐透 fronts: 5-4, 4-4, 4-3, 3-3 (6..20 front numbers)"},
                     {"with-bankers", false, "", "reduction keeps the bankers in every ticket (加胆缩水)"},
                     {"cover", true, "0..5", "coverage rate: 0 100% (default) ... 5 50%"},
                     {"water", true, "N[,M]", "one or two water numbers added to the reduction"},
                     {"list", true, "L", "expansion, reduction or water"},
                     {"shuffle", false, "", "relabel the reduction at random (换一组并输出)"},
                     {"funnel", false, "", "print what each condition and group removed, largest first"},
                     {"previous", true, "LINE", "the previous draw, e.g. \"01 05 12 20 28 33|07\""},
                     {"history", true, "FILE", "history file: its newest draw is the previous draw"},
                     {"num-sep", true, "0..2", "number separator: 0 space, 1 ',', 2 '-'"},
                     {"rb-sep", true, "0..3", "red/blue separator: 0 '|', 1 ':', 2 '+', 3 space"},
                     {"seed", true, "N", "seed of the random choices, for repeatable runs"}},
                    RunScreen};
    // The "none" passed here matches the initial value of ScreenOptions::filter, and the two
    // should change together.
    for (OptionSpec& spec : FilterOptionSpecs("none")) command.options.push_back(std::move(spec));
    for (OptionSpec& spec : DltScreenOptionSpecs()) command.options.push_back(std::move(spec));
    // RunScreen hands a 大乐透 run over to RunDltScreen as its first step, so the one command serves
    // both games.
    command.playsDlt = true;
    return command;
}

}  // namespace mirelk::cli
