/*
 * Generates wheels and checks wheel files, with ProveWheel deciding in both cases whether the
 * guarantee holds. Generation starts from the smaller of the shipped and the saved wheel, searches
 * further only when needed or asked, and saves only a wheel its own search found. Checking reads a
 * file, fits the guarantee to its row size, then reports the proof and the subsets left uncovered.
 * OfferSavedWheel passes a wheel from the save path on to the catalogue. Rows are held end to end
 * in one byte vector, k bytes to a row.
 */
#include "cli/wheel_commands.h"

#include <charconv>
#include <ostream>

#include "cli/cli_texts.h"
#include "cli/data_folder.h"
#include "cli/shown_text.h"
#include "cli/wheel_texts.h"
#include "core/fileio.h"
#include "screening/wheel_bounds.h"
#include "screening/wheel_catalogue.h"
#include "screening/wheel_file.h"
#include "screening/wheel_proof.h"
#include "screening/wheel_search.h"
#include "screening/wheel_store.h"

namespace mirelk::cli {

namespace {

// The largest n a wheel is generated for: the search keeps one entry per
// k-subset, and at n = 25 the greedy start of 中6保4 already takes seconds.
constexpr int kGenerateMaxN = 25;
// Takes effect only when no wheel is known, because a known one is searched past only when
// --seconds is given.
constexpr double kDefaultSeconds = 20.0;
constexpr std::size_t kMaxWheelFileBytes = std::size_t{64} << 20;
constexpr int kListedHoles = 10;
constexpr std::size_t kListedFaults = 20;

std::string Row(const std::uint8_t* row, int k) {
    std::string line;
    for (int i = 0; i < k; ++i) line.append(i ? " " : "").append(std::to_string(row[i]));
    return line;
}

std::optional<double> ParseSeconds(const std::string& text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number, so "5s" is refused. The range test is negated because
    // from_chars accepts "nan", which fails both comparisons and is refused this way.
    if (ec != std::errc() || end != text.data() + text.size() || !(value >= 0.0 && value <= 3600.0))
        return std::nullopt;
    return value;
}

std::optional<std::uint64_t> ParseSeed(const std::string& text) {
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes no sign for an unsigned type, so "-1" is refused, and a value beyond 64
    // bits comes back as a range error.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

int RunWheelGenerate(const Args& args, CommandIo& io) {
    constexpr const char* kName = "wheel generate";
    if (args.Positional().size() > 1) return UsageError(io, kName, texts::UnexpectedArgument(args.Positional()[1]));
    // Options meant for other wheel commands are refused by name, not silently ignored.
    for (const char* name : {"cover", "report"})
        if (args.Has(name)) return UsageError(io, kName, std::string("--") + name + " 不用于 wheel generate");
    const GameDescription& game = SelectedGame(args);
    const int k = WheelRowSize(game.id);
    const auto guaranteeText = args.Value("guarantee");
    const auto nText = args.Value("n");
    if (!guaranteeText || !nText) return UsageError(io, kName, texts::Required("--guarantee 与 --n"));
    const auto g = ParseGuarantee(*guaranteeText, k);
    if (!g) return UsageError(io, kName, texts::WheelGuaranteeChoices(game.chineseName, k));
    // n must reach both k and p, or a row or a p-subset would not fit among the points: k = 6 with
    // p = 5 starts at 6.
    const int low = g->k > g->p ? g->k : g->p;
    const auto n = ParseIntArg(*nText, low, kGenerateMaxN);
    if (!n) return UsageError(io, kName, texts::WheelSizeRange(low, kGenerateMaxN));
    WheelSearchOptions options;
    options.seconds = kDefaultSeconds;
    if (const auto text = args.Value("seconds")) {
        const auto seconds = ParseSeconds(*text);
        if (!seconds) return UsageError(io, kName, texts::kWheelSeconds);
        options.seconds = *seconds;
    }
    if (const auto text = args.Value("seed")) {
        const auto seed = ParseSeed(*text);
        if (!seed) return UsageError(io, kName, texts::kWheelSeed);
        options.seed = *seed;
    }

    const WheelLowerBound bound = LowerBoundOf(*g, *n);
    const std::optional<std::filesystem::path> folder = UserDataFolder();
    // Without a data folder there is no path, so nothing is loaded or saved, but the run still
    // goes on and prints its rows.
    const std::optional<std::filesystem::path> file =
        folder ? std::optional(SavedWheelPath(*folder, game.id, *g, *n)) : std::nullopt;

    // What is there already: the shipped table, or a saved wheel if smaller.
    std::vector<std::uint8_t> known;
    std::string knownFrom;
    if (const WheelRows shipped = FindShippedWheel(*g, *n); shipped.rowCount > 0) {
        // The cast widens before the multiplication; 10 rows of 6 numbers copy 60 bytes.
        known.assign(shipped.data, shipped.data + static_cast<std::ptrdiff_t>(shipped.rowCount) * k);
        knownFrom = texts::WheelShippedUsed();
    }
    if (file)
        if (auto saved = LoadSavedWheel(*file, *g, *n); saved && (known.empty() || saved->size() < known.size())) {
            known = std::move(*saved);
            knownFrom = texts::WheelSavedUsed(EscapeControls(file->string()));
        }
    const auto rowsOf = [k](const std::vector<std::uint8_t>& rows) { return static_cast<int>(rows.size()) / k; };

    std::vector<std::uint8_t> rows = known;
    std::string searched = texts::kWheelNotSearched;
    bool found = false;
    // A wheel already at the lower bound cannot be made smaller, so --seconds starts no search
    // then.
    const bool knownAtBound = !known.empty() && rowsOf(known) <= bound.rows;
    if (known.empty() || (!knownAtBound && args.Has("seconds"))) {
        const auto wheel = GenerateWheel(*g, *n, options);
        if (!wheel) {
            io.err << texts::kWheelCancelled << '\n';
            return kExitBadInput;
        }
        searched = texts::WheelSearched(wheel->seconds, wheel->steps);
        // A search that only equals the known wheel is dropped: `rows` stays the known one and
        // `found` stays false, so the save file is not touched.
        if (known.empty() || wheel->rowCount < rowsOf(known)) {
            rows = wheel->rows;
            found = true;
        }
    }

    const int count = rowsOf(rows);
    // The proof comes before the first row is written, so standard output carries no rows that
    // failed it.
    const WheelProof proof = ProveWheel(*g, *n, rows, count);
    if (!proof.holds()) {  // a saved or shipped wheel was proved already; this guards the search
        io.err << texts::kWheelCancelled << '\n';
        return kExitBadInput;
    }
    // Only the rows go to standard output; the remarks go to standard error, so piped output stays
    // a plain list.
    for (int r = 0; r < count; ++r) io.out << Row(rows.data() + static_cast<std::ptrdiff_t>(r) * k, k) << '\n';
    const std::string name = GuaranteeName(*g);
    io.err << texts::WheelHeadline(name, k, *n, count) << "，"
           << texts::WheelBound(bound.rows, bound.name, count <= bound.rows) << '\n'
           << searched << "，" << texts::WheelProved(proof.subsetsTotal, g->p) << '\n';
    // Not found implies a known wheel, since an empty `known` forces a search that either returns
    // early or sets `found`. `knownFrom` is therefore filled here.
    if (!found) {
        io.err << knownFrom << '\n';
    } else if (!file) {
        io.err << texts::kWheelNotSavedNoFolder << '\n';
    } else {
        std::string error;
        // A failed save is reported but does not change the exit status, as the proved rows are
        // already printed.
        if (SaveWheel(*file, *g, *n, rows, texts::WheelBound(bound.rows, bound.name, count <= bound.rows), &error))
            io.err << texts::WheelSaved(EscapeControls(file->string())) << '\n';
        else
            io.err << texts::WheelSaveFailed(error) << '\n';
    }
    return kExitOk;
}

// Does nothing when there is no data folder, the size is not valid for the guarantee, or no saved
// wheel loads.
void OfferSavedWheel(GameId game, const Guarantee& g, int n) {
    const std::optional<std::filesystem::path> folder = UserDataFolder();
    if (!folder || !IsValidWheelSize(g, n)) return;
    if (auto rows = LoadSavedWheel(SavedWheelPath(*folder, game, g, n), g, n))
        OfferGeneratedWheel(g, n, std::move(*rows));
}

int RunWheelCheck(const Args& args, CommandIo& io) {
    constexpr const char* kName = "wheel check";
    // The file is the second positional, so fewer than two means it is absent.
    if (args.Positional().size() < 2) return UsageError(io, kName, texts::Required("FILE"));
    if (args.Positional().size() > 2) return UsageError(io, kName, texts::UnexpectedArgument(args.Positional()[2]));
    for (const char* name : {"cover", "report", "seconds", "seed"})
        if (args.Has(name)) return UsageError(io, kName, std::string("--") + name + " 不用于 wheel check");
    const auto guaranteeText = args.Value("guarantee");
    const auto nText = args.Value("n");
    if (!guaranteeText || !nText) return UsageError(io, kName, texts::Required("--guarantee 与 --n"));
    const bool gameGiven = args.Has("game");
    const GameDescription& game = SelectedGame(args);
    // Zero stands for no --game: the row size then comes from the file, not from the game
    // SelectedGame returns.
    const int gameK = gameGiven ? WheelRowSize(game.id) : 0;
    // The syntax first (any row size), the fit to the rows' size once they are read.
    if (!ParseGuarantee(*guaranteeText, kGuaranteeMaxSize))
        return UsageError(io, kName,
                          texts::WheelGuaranteeChoices(gameGiven ? game.chineseName : "", gameK ? gameK : 6));
    const int pool = gameGiven ? game.front.pool : kWheelMaxPoints;
    const auto n = ParseIntArg(*nText, 1, pool);
    if (!n) return UsageError(io, kName, texts::WheelSizeRange(1, pool));

    const std::string& path = args.Positional()[1];
    FileError error;
    const std::optional<std::string> text = ReadBoundedFile(path, kMaxWheelFileBytes, &error);
    if (!text) {
        io.err << FileErrorText(error.code, path) << '\n';
        return kExitBadInput;
    }
    const WheelFileRows read = ReadWheelText(*text, *n, gameK, gameGiven ? pool : 0);
    if (!read.faults.empty()) {
        io.err << texts::WheelFileRefused(ShownCell(path)) << '\n';
        // At most 20 faults are written out and the rest only counted: 25 faults give 20 lines and
        // a remainder of 5.
        for (std::size_t i = 0; i < read.faults.size() && i < kListedFaults; ++i) io.err << read.faults[i] << '\n';
        if (read.faults.size() > kListedFaults)
            io.err << texts::WheelMoreFaults(read.faults.size() - kListedFaults) << '\n';
        return kExitBadInput;
    }
    // Parsed again with the row size read, because the proof needs the guarantee for these rows
    // and not the one from the syntax test.
    const auto g = ParseGuarantee(*guaranteeText, read.k);
    if (!g || !IsValidWheelSize(*g, *n))
        return UsageError(io, kName, texts::WheelGuaranteeChoices(gameGiven ? game.chineseName : "", read.k));

    const WheelProof proof = ProveWheel(*g, *n, read.rows, read.rowCount, kListedHoles);
    const std::string name = GuaranteeName(*g);
    io.out << (proof.holds() ? texts::WheelHolds(name, *n) : texts::WheelFails(name, *n)) << '\n'
           << texts::WheelCheckRead(read.rowCount, read.k, read.numbers) << '\n'
           << texts::WheelShare(proof.subsetsSatisfied, proof.subsetsTotal, g->p) << '\n';
    if (!proof.holds()) {
        io.out << texts::WheelHoles(proof.holeCount(), proof.firstHoles.size()) << '\n';
        for (const std::vector<int>& hole : proof.firstHoles) {
            std::string line;
            for (std::size_t i = 0; i < hole.size(); ++i) {
                const int p = hole[i];
                // Positions count from 1. If the file names 3, 8 and 15 and n is 4, position 2
                // prints as 8 and position 4 as #4; a file without numbers prints bare positions.
                const bool named = read.numbers && p <= static_cast<int>(read.numberAt.size());
                // A position no number of the file names is shown as "#p".
                line.append(i ? " " : "").append(!named && read.numbers ? "#" : "");
                line.append(std::to_string(named ? read.numberAt[static_cast<std::size_t>(p - 1)] : p));
            }
            io.out << line << '\n';
        }
    }
    // A wheel that fails the proof ends with the bad-input status, so a script can tell the
    // verdict without reading the text.
    return proof.holds() ? kExitOk : kExitBadInput;
}

}  // namespace mirelk::cli
