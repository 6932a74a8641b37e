// wheel: the rows of a covering table, or the coverage report of all sixty;
// wheel generate: a wheel for any guarantee and n, searched, proved and kept in
// the data folder; wheel check: whether a wheel file keeps a guarantee.
#include <cstdio>
#include <ostream>

#include "cli/cli_texts.h"
#include "cli/command.h"
#include "cli/commands.h"
#include "cli/screening_args.h"
#include "cli/wheel_commands.h"
#include "screening/wheel_tables.h"

namespace mirelk::cli {

namespace {
// Indexed by the --cover value, so the order must match: 0 is 100% and 5 is 50%.
constexpr const char* kCoverLabels[kCoverageRateCount] = {"100%", "90%", "80%", "70%", "60%", "50%"};

// Takes a share from 0 to 1 and keeps two decimals: 0.5 becomes 50.00% and 0.98765 becomes 98.77%.
// The doubled percent sign in the format prints one.
std::string Percent(double share) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f%%", share * 100.0);
    return buffer;
}

// Walks guarantee, number count and coverage rate in that nesting, so the rates of one table stand
// together. Sixty tables at six rates make 360 lines below the header.
int PrintReport(CommandIo& io) {
    io.out << "Guarantee\tN\tRows\tCover\tRowsUsed\tSubsetsSatisfied\tSubsetsTotal\tShare\tFullMatch\n";
    for (int g = 0; g < kWheelGuaranteeCount; ++g) {
        const auto guarantee = static_cast<WheelGuarantee>(g);
        for (int n = kWheelMinReds; n <= kWheelMaxReds; ++n) {
            for (int cover = 0; cover < kCoverageRateCount; ++cover) {
                // Recomputed for each line. Rows is the size of the whole table, while RowsUsed is
                // how much of it this rate keeps.
                const WheelCoverage c = ComputeWheelCoverage(guarantee, n, cover);
                io.out << GuaranteeText(guarantee) << '\t' << n << '\t' << WheelRowCount(guarantee, n) << '\t'
                       << kCoverLabels[cover] << '\t' << c.rowsUsed << '\t' << c.subsetsSatisfied << '\t'
                       << c.subsetsTotal << '\t' << Percent(c.share) << '\t' << Percent(c.fullMatchChance) << '\n';
            }
        }
    }
    return kExitOk;
}

// The subcommands are dispatched first and check their own options. What remains is the fixed
// tables, where the report and the single table exclude each other. For a single table the rows go
// to standard output and the summary to standard error.
int RunWheel(const Args& args, CommandIo& io) {
    if (!args.Positional().empty() && args.Positional()[0] == "generate") return RunWheelGenerate(args, io);
    if (!args.Positional().empty() && args.Positional()[0] == "check") return RunWheelCheck(args, io);
    if (!args.Positional().empty()) return UsageError(io, "wheel", texts::UnexpectedArgument(args.Positional()[0]));
    // The three forms share one option list, so the parser accepts these two here as well. They
    // are refused explicitly, or they would be ignored without a word.
    for (const char* name : {"seconds", "seed"})
        if (args.Has(name)) return UsageError(io, "wheel", std::string("--") + name + " 只用于 wheel generate");
    // The built-in tables have rows of six for 双色球 reds, while a 大乐透 front has five numbers, so
    // the user is sent to the subcommands.
    if (SelectedGame(args).id == GameId::Dlt)
        return UsageError(io, "wheel", "大乐透的旋转矩阵用 wheel generate 生成、wheel check 检查");
    if (args.Has("report")) {
        // The report covers every guarantee, count and rate, so an option that selects one of them
        // would have no effect.
        if (args.Has("guarantee") || args.Has("n") || args.Has("cover"))
            return UsageError(io, "wheel", "--report 不与其他选项同用");
        return PrintReport(io);
    }
    const auto guaranteeText = args.Value("guarantee");
    const auto nText = args.Value("n");
    if (!guaranteeText || !nText) return UsageError(io, "wheel", texts::Required("--guarantee 与 --n（或 --report）"));
    // The parser also knows guarantees without a built-in table. Those have enum values from
    // kWheelGuaranteeCount upwards and must be stopped here, before GetWheelTable is called with
    // them.
    const auto guarantee = ParseGuaranteeArg(*guaranteeText);
    // The fixed tables only; the other guarantees' wheels come from wheel generate.
    if (!guarantee || static_cast<int>(*guarantee) >= kWheelGuaranteeCount)
        return UsageError(io, "wheel", "--guarantee 为 6-5、5-5 或 5-4（其他保证的旋转矩阵请生成）");
    // The range has to be checked before the table is fetched, since tables are offered for 6 to
    // 25 numbers.
    const auto n = ParseIntArg(*nText, kWheelMinReds, kWheelMaxReds);
    if (!n) return UsageError(io, "wheel", "--n 为红球个数 6 至 25");
    // Without --cover the rate is index 0, that is 100%.
    int cover = 0;
    if (const auto coverText = args.Value("cover")) {
        const auto parsed = ParseIntArg(*coverText, 0, kCoverageRateCount - 1);
        if (!parsed) return UsageError(io, "wheel", "--cover 为 0 至 5");
        cover = *parsed;
    }
    const WheelTable table = GetWheelTable(*guarantee, *n);
    // A lower rate keeps the leading rows, so the order of the rows in a table matters and must
    // not be changed.
    const int used = RowsUsed(table.rows, cover);
    std::string line;
    for (int r = 0; r < used; ++r) {
        line.clear();
        // The table is one flat array, row after row. With a width of 6, row 2 and place 3, both
        // from 0, is element 2 * 6 + 3 = 15. The values are positions in the user's chosen reds,
        // not ball numbers.
        for (int i = 0; i < kWheelRowWidth; ++i)
            line.append(i ? " " : "").append(std::to_string(table.data[r * kWheelRowWidth + i]));
        io.out << line << '\n';
    }
    // The coverage is computed for the same guarantee, count and rate as the printed rows, so the
    // summary describes exactly those.
    const WheelCoverage c = ComputeWheelCoverage(*guarantee, *n, cover);
    io.err << GuaranteeText(*guarantee) << " n=" << *n << " " << kCoverLabels[cover] << ": " << used << " / "
           << table.rows << " 注, 覆盖 " << Percent(c.share) << '\n';
    return kExitOk;
}
}  // namespace

// One command carries all three forms, so its options are the union of theirs and RunWheel sorts
// out which ones fit. The further synopsis lines are indented by seven spaces to line up behind
// "usage: ".
Command WheelCommand() {
    return {"wheel",
            "--guarantee G --n N [--cover 0..5] | --report\n"
            "       mirelk-cli wheel generate --guarantee P-T --n N [--seconds S] [--seed N]\n"
            "       mirelk-cli wheel check FILE --guarantee P-T --n N",
            "The rows of a covering table, or the coverage report of all sixty tables.\n"
            "Rows are six positions 1..N into the chosen reds, separated by spaces; at a\n"
            "coverage rate below 100% only the leading rows are printed. The report gives,\n"
            "for every table and rate, the rows used, the share of subsets they satisfy and\n"
            "the chance that a draw inside the N numbers is itself a row.\n"
            "generate: a wheel 中P保T (every P of the N numbers share at least T with some\n"
            "row) with rows of the game's size (6 for 双色球 reds, 5 for 大乐透 fronts):\n"
            "the shipped or saved one when the lower bound is reached or no --seconds is\n"
            "given, else a search of S seconds (default 20) until the lower bound. The\n"
            "result is proved exhaustively, printed as rows of positions, and saved in the\n"
            "data folder's wheels/ for reuse; standard error gives its size, the lower bound\n"
            "(Schönheim's for P = T; for P > T the larger of the counting and the Turán\n"
            "bound) and the search time.\n"
            "check: reads rows of positions 1..N (or of the chosen numbers themselves) from\n"
            "FILE, refuses malformed rows with their line numbers, and prints whether the\n"
            "guarantee holds, the share of P-subsets satisfied and the holes (the first ten,\n"
            "and their count); exit status 1 when it does not hold. With --game the rows\n"
            "must have the game's size.",
            {{"guarantee", true, "G", "6-5 (中6保5), 5-5 (中5保5) or 5-4 (中5保4); generate/check: any P-T"},
             {"n", true, "N", "number of chosen reds, 6..25; generate: k..25; check: up to 35"},
             {"cover", true, "0..5", "coverage rate: 0 100%, 1 90%, 2 80%, 3 70%, 4 60%, 5 50%"},
             {"report", false, "", "print the coverage report of all tables"},
             {"seconds", true, "S", "generate: search time in seconds (0..3600, default 20)"},
             {"seed", true, "N", "generate: seed of the search (default 1)"}},
            RunWheel,
            true};
}

}  // namespace mirelk::cli
