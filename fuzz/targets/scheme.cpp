// Scheme files: any bytes decode and parse; a scheme that parses formats and
// parses back to itself; loaded into the engine (from a file, as the page loads
// it) it reduces, takes water numbers and filters without harm.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/encoding.h"
#include "core/fileio.h"
#include "fuzz_check.h"
#include "screening/scheme_file.h"
#include "screening/screening_engine.h"
#include "settings/app_settings.h"

using namespace mirelk;

namespace {
const std::filesystem::path& SchemePath() {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("mirelk-fuzz-" + std::to_string(::getpid()) + ".sch");
    return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::AsText(data, size);
    SchemeData scheme;
    // Decoded as the page decodes a file: marked UTF-16 too, as Windows saves "Unicode" text.
    const bool parsed = ParseScheme(DecodeTextFile(bytes), scheme);
    if (parsed) {
        SchemeData back;
        FUZZ_CHECK(ParseScheme(FormatScheme(scheme), back));
        FUZZ_CHECK(back == scheme);
    }

    // The engine's whole path: the page loads a file.
    if (!WriteFileAtomically(SchemePath(), bytes)) return 0;
    // One engine for the run: it preallocates every ticket list, which would
    // dominate each input's time. A load that succeeds sets the whole selection.
    static ScreeningEngine engine(1);
    std::fflush(stdout);
    const ScreeningOutcome loaded = engine.LoadScheme(SchemePath());
    FUZZ_CHECK(parsed == !loaded.messageBox.has_value());
    if (!parsed) return 0;
    engine.ApplySettings(AppSettings::Defaults());
    FUZZ_CHECK(engine.redStates() == scheme.reds && engine.blueStates() == scheme.blues);

    // Expansion is left out: a full selection expands to millions of tickets.
    engine.DefaultReduction();
    for (const Ticket& t : engine.shownTickets()) {
        FUZZ_CHECK(t.blue >= 1 && t.blue <= kBlueMax);
        for (auto r : t.reds) FUZZ_CHECK(r >= 1 && r <= kRedMax);
    }
    engine.WaterChoiceClosed(WaterBox::First, scheme.water1);
    engine.WaterChoiceClosed(WaterBox::Second, scheme.water2);
    engine.InjectWaterButton();
    // A filter keeps a subset of its source.
    const ConditionFilter filter = FilterOfSettings(FilterSettings::Defaults(GameId::Ssq));
    if (engine.FilterCommand(FilterSource::Reduction, filter).resultItemCount)
        FUZZ_CHECK(engine.filteredCount() <= engine.reducedCount());
    if (engine.FilterCommand(FilterSource::Water, filter).resultItemCount)
        FUZZ_CHECK(engine.filteredCount() <= engine.waterCount());
    (void)engine.RowTicketText(0);
    return 0;
}
