/*
 * Finds or searches a wheel for a request, proves it and hands it to the reduction, and checks
 * wheel files chosen by the user. The page variants only build a WheelRequest from the engine and
 * pass it to the general ones. Both tools refuse an unsuitable request first and do their slow
 * work through RunInBackground, whose lambdas write into locals of the caller that are read after
 * the call returns. Wheels travel as one flat array of g.k entries to a row, and ProveWheel judges
 * generated and opened wheels alike.
 */
#include "ui/screening/wheel_tools.h"

#include <QMessageBox>
#include <algorithm>
#include <atomic>
#include <optional>

#include "core/fileio.h"
#include "screening/screening_engine.h"
#include "screening/wheel_bounds.h"
#include "screening/wheel_catalogue.h"
#include "screening/wheel_file.h"
#include "screening/wheel_proof.h"
#include "screening/wheel_search.h"
#include "screening/wheel_store.h"
#include "ui/common/ask.h"
#include "ui/common/background_job.h"
#include "ui/common/file_chooser.h"
#include "ui/common/fs_path.h"
#include "ui/screening/dlt_screening_texts.h"
#include "ui/texts.h"

namespace mirelk {

namespace {

using texts::Q;

// Atomic because the search job reads it off the window's thread, while SetWheelSearchSeconds may
// write it from another.
std::atomic<double> searchSeconds{20.0};

// The generation handles 6..25 reds, as the fixed tables do; 大乐透 any
// front count from 6 to the whole pool.
constexpr int kFewestReds = kWheelMinReds, kMostReds = kWheelMaxReds;
// One number more than a draw takes: with exactly the picked count there is a single row and
// nothing to reduce.
constexpr int kFewestFronts = DltShape::kFrontPicks + 1, kMostFronts = DltShape::kFrontPool;
// 64 shifted left by 20 bits is 67,108,864 bytes; a larger file is reported as an error instead of
// being read into memory.
constexpr std::size_t kMaxWheelFileBytes = std::size_t{64} << 20;
constexpr int kListedHoles = 10;
constexpr std::size_t kListedFaults = 10;

void Inform(QWidget* parent, const QString& text) { QMessageBox::information(parent, Q(texts::kWindowTitle), text); }

// Also refuses a guarantee whose k differs from the game's row size, with the same message as a
// wrong count. The code after it uses k as the row stride and as a divisor, so this check has to
// come first.
bool HasNumbers(QWidget* parent, const WheelRequest& request) {
    const bool dlt = request.game == GameId::Dlt;
    const int fewest = dlt ? kFewestFronts : kFewestReds, most = dlt ? kMostFronts : kMostReds;
    if (request.n >= fewest && request.n <= most && request.guarantee.k == WheelRowSize(request.game)) return true;
    Inform(parent, Q(dlt ? dlt_texts::kWheelNeedsFronts : texts::kWheelNeedsReds).arg(fewest).arg(most));
    return false;
}

// A guarantee counts as fixed when its enum value lies below kWheelGuaranteeCount, so the order of
// that enum decides which wheels are reported as not replacing a table.
WheelRequest RequestOf(const ScreeningEngine& engine) {
    return {GameId::Ssq, SsqGuarantee(engine.guarantee()), engine.selection().redCount,
            static_cast<int>(engine.guarantee()) < kWheelGuaranteeCount};
}

// Rows are split by line breaks and numbers by blanks: {1, 2, 3} and {4, 5, 6} become "1 2 3", a
// line break, "4 5 6".
QString RowsText(const std::vector<std::vector<int>>& rows) {
    QStringList lines;
    for (const std::vector<int>& row : rows) {
        QStringList numbers;
        for (int p : row) numbers << QString::number(p);
        lines << numbers.join(QLatin1Char(' '));
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

void SetWheelSearchSeconds(double seconds) { searchSeconds = seconds; }

bool GenerateWheelForPage(QWidget* parent, const ScreeningEngine& engine, const QString& dataFolder) {
    return GenerateWheelFor(parent, RequestOf(engine), dataFolder);
}

void CheckWheelForPage(QWidget* parent, const ScreeningEngine& engine) { CheckWheelFor(parent, RequestOf(engine)); }

// Takes the first source that serves: the saved file, then a shipped wheel that meets the lower
// bound, then a timed search. The text grows along the way and is shown once, together with the
// question about exporting a copy.
bool GenerateWheelFor(QWidget* parent, const WheelRequest& request, const QString& dataFolder) {
    if (!HasNumbers(parent, request)) return false;
    const bool dlt = request.game == GameId::Dlt;
    const int n = request.n;
    const Guarantee g = request.guarantee;
    const bool fixed = request.fixed;
    const WheelLowerBound bound = LowerBoundOf(g, n);
    const std::filesystem::path file = SavedWheelPath(ToFsPath(dataFolder), request.game, g, n);

    // A saved wheel is reused as it is; a shipped one at its bound cannot be beaten.
    std::vector<std::uint8_t> rows;
    // Stays empty only when the rows come from a fresh search that beat the shipped wheel; that
    // emptiness later decides whether the rows are saved.
    QString from;
    QString searched = Q(texts::kWheelNoSearch);
    const WheelRows shipped = FindShippedWheel(g, n);
    if (auto saved = LoadSavedWheel(file, g, n)) {
        rows = std::move(*saved);
        from = Q(texts::kWheelFromSaved);
    } else if (shipped.rowCount > 0 && shipped.rowCount <= bound.rows) {
        // The length is rows times k: 4 rows with k = 6 copy 24 entries. The cast comes before the
        // multiplication, so the product is formed in the wider type.
        rows.assign(shipped.data, shipped.data + static_cast<std::ptrdiff_t>(shipped.rowCount) * g.k);
        from = Q(texts::kWheelFromShipped);
    } else {
        std::optional<GeneratedWheel> wheel;
        const bool ran = RunInBackground(
            parent, Q(dlt ? dlt_texts::kWheelGenerating : texts::kWheelGenerating).arg(Q(GuaranteeName(g))).arg(n),
            [&](JobControl& control) {
                WheelSearchOptions options;
                options.seconds = searchSeconds.load();
                options.cancelled = [&control] { return control.Cancelled(); };
                // Progress is counted in whole thousandths because done is an integer: a share of
                // 0.5 becomes 500 of 1000.
                control.total = 1000;
                options.progress = [&control](double share, int) {
                    control.done = static_cast<std::int64_t>(share * 1000.0);
                };
                wheel = GenerateWheel(g, n, options);
            });
        // A job that did not run to its end and a search that gave no wheel get the same answer,
        // and nothing is saved or offered.
        if (!ran || !wheel) {
            Inform(parent, Q(texts::kWheelGenerateCancelled));
            return false;
        }
        searched = Q(texts::kWheelSearchTime).arg(wheel->seconds, 0, 'f', 1);
        // A tie goes to the shipped wheel: with 40 shipped rows, a search result of 40 is dropped
        // and no file is written, while 39 is kept and saved.
        if (shipped.rowCount > 0 && shipped.rowCount <= wheel->rowCount) {
            rows.assign(shipped.data, shipped.data + static_cast<std::ptrdiff_t>(shipped.rowCount) * g.k);
            from = Q(texts::kWheelFromShipped);
        } else {
            rows = std::move(wheel->rows);
        }
    }
    // The row count is derived from the flat array, so 24 entries with k = 6 count as 4 rows.
    const int count = static_cast<int>(rows.size()) / g.k;
    const WheelProof proof = ProveWheel(g, n, rows, count);
    if (!proof.holds()) return false;  // never reached: every source above is proved

    // Each arg call fills the lowest-numbered place marker left in the text, so the order here
    // must match the numbering in the text. The place for the bound remark is filled with an empty
    // string when the wheel has more rows than the bound.
    QString text = Q(dlt ? dlt_texts::kWheelGenerated : texts::kWheelGenerated)
                       .arg(Q(GuaranteeName(g)))
                       .arg(n)
                       .arg(count)
                       .arg(bound.rows)
                       .arg(Q(bound.name))
                       .arg(count <= bound.rows ? Q(texts::kWheelAtBound) : QString())
                       .arg(searched)
                       .arg(proof.subsetsTotal)
                       .arg(g.p);
    if (!from.isEmpty()) text += QLatin1Char('\n') + from;
    // The next request for the same game, guarantee and n finds this file and skips the search. A
    // failed save only changes the message; the wheel is still offered below.
    if (from.isEmpty()) {
        std::string error;
        if (SaveWheel(file, g, n, rows, GuaranteeName(g), &error))
            text += QLatin1Char('\n') + Q(texts::kWheelSavedTo).arg(QString::fromStdString(file.string()));
        else
            text += QLatin1Char('\n') + Q(texts::kWheelSaveFailed).arg(QString::fromStdString(error));
    }
    if (fixed) text += QLatin1Char('\n') + Q(texts::kWheelFixedNotReplaced);
    // Offered before the question, so declining the export or failing to write it takes nothing
    // away from the reduction.
    OfferGeneratedWheel(g, n, rows);

    if (AskYesNo(parent, text + QStringLiteral("\n\n") + Q(texts::kWheelSaveAsQuestion), "wheelSaveAsQuestion")) {
        const QString path =
            ChooseFile(parent, {FileChoice::Mode::Save, Q(texts::kGenerateWheelItem),
                                dataFolder + QLatin1Char('/') + Q(texts::kWheelFileName), Q(texts::kWheelFileFilter)});
        std::string error;
        // An empty path means no file was chosen, which ends the export without a message.
        if (!path.isEmpty() && !WriteFileAtomically(ToFsPath(path), WheelText(g, n, rows, GuaranteeName(g)), &error))
            QMessageBox::warning(parent, Q(texts::kWindowTitle), QString::fromStdString(error));
    }
    return !fixed;
}

void CheckWheelFor(QWidget* parent, const WheelRequest& request) {
    if (!HasNumbers(parent, request)) return;
    const int n = request.n;
    const Guarantee g = request.guarantee;
    // The reader's upper limit is the game's whole pool, not n, because a file may hold ball
    // numbers in place of positions 1 to n.
    const int largest = request.game == GameId::Dlt ? DltShape::kFrontPool : kRedMax;
    const QString path =
        ChooseFile(parent, {FileChoice::Mode::Open, Q(texts::kCheckWheelItem), QString(), Q(texts::kWheelFileFilter)});
    if (path.isEmpty()) return;

    std::optional<WheelFileRows> read;
    std::optional<WheelProof> proof;
    std::string error;
    const bool ran = RunInBackground(parent, Q(texts::kWheelChecking), [&](JobControl& control) {
        FileError fileError;
        const std::optional<std::string> text = ReadBoundedFile(ToFsPath(path), kMaxWheelFileBytes, &fileError);
        if (!text) {
            error = FileErrorText(fileError.code, ToFsPath(path));
            return;
        }
        read = ReadWheelText(*text, n, g.k, largest);
        // A file with faults is not proved, since its rows cannot be relied on to have k valid
        // entries each.
        if (read->faults.empty() && !control.Cancelled())
            proof = ProveWheel(g, n, read->rows, read->rowCount, kListedHoles);
    });
    if (!ran) return;
    // Tested before read is touched: when the file could not be read, the job returned early and
    // read is still empty.
    if (!error.empty()) {
        QMessageBox::warning(parent, Q(texts::kWindowTitle), QString::fromStdString(error));
        return;
    }
    if (!read->faults.empty()) {
        QStringList faults;
        // With 12 faults the first 10 are listed and an ellipsis line follows; with exactly 10
        // there is no ellipsis.
        for (std::size_t i = 0; i < read->faults.size() && i < kListedFaults; ++i)
            faults << QString::fromStdString(read->faults[i]);
        if (read->faults.size() > kListedFaults) faults << QStringLiteral("……");
        QMessageBox::warning(parent, Q(texts::kWindowTitle), Q(texts::kWheelRefused).arg(path, faults.join('\n')));
        return;
    }
    const QString share = QString::number(proof->share() * 100.0, 'f', 2);
    const QString name = Q(GuaranteeName(g));
    if (proof->holds()) {
        Inform(parent, Q(texts::kWheelHolds)
                           .arg(name)
                           .arg(n)
                           .arg(read->rowCount)
                           .arg(g.p)
                           .arg(proof->subsetsSatisfied)
                           .arg(proof->subsetsTotal)
                           .arg(share));
        return;
    }
    // Holes in the file's own terms: numbers when it held numbers.
    std::vector<std::vector<int>> holes = proof->firstHoles;
    // numberAt is indexed by position minus one: with {3, 8, 15}, a hole at positions 1 and 3 is
    // shown as 3 and 15. A position past the end of the list has no number in the file and is
    // shown as it is.
    if (read->numbers)
        for (std::vector<int>& hole : holes)
            for (int& p : hole)
                if (p <= static_cast<int>(read->numberAt.size())) p = read->numberAt[static_cast<std::size_t>(p - 1)];
    // The total number of holes and the number listed are separate values, as the proof was asked
    // to list only kListedHoles of them.
    Inform(parent, Q(texts::kWheelFails)
                       .arg(name)
                       .arg(n)
                       .arg(read->rowCount)
                       .arg(g.p)
                       .arg(proof->subsetsSatisfied)
                       .arg(proof->subsetsTotal)
                       .arg(share)
                       .arg(proof->holeCount())
                       .arg(holes.size())
                       .arg(RowsText(holes)));
}

}  // namespace mirelk
