// INI documents and the settings read from them: any text parses, what is
// written reads back the same, and the screening engine takes any settings.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "screening/screening_engine.h"
#include "settings/app_settings.h"
#include "settings/ini_document.h"
#include "settings/settings_keys.h"

using namespace mirelk;

namespace {
const char* const kSections[] = {"GuoLv", "Sys", "Config", "guolv"};
const char* const kKeys[] = {"Check1", "Sel1", "Sel40", "FenXiTimes", "NumSplit", "DownLoadHisAddress", "Version"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    IniDocument document(text);

    // Every key reads the same after a save, and a second save changes nothing.
    // (Not the first: a stray CR at the end of a line of an LF file comes back
    // as a CR LF line end, and the file is then written with CR LF.)
    const IniDocument reread(document.Serialize());
    const std::string serialized = reread.Serialize();
    FUZZ_CHECK(IniDocument(serialized).Serialize() == serialized);
    for (const char* section : kSections)
        for (const char* key : kKeys) {
            const auto value = document.Get(section, key);
            FUZZ_CHECK(value == reread.Get(section, key));
            // Values are cut at 255 characters, not bytes: a byte that is no
            // UTF-8 continuation byte begins a character.
            if (value)
                FUZZ_CHECK(std::count_if(value->begin(), value->end(), [](char c) {
                               return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
                           }) <= static_cast<std::ptrdiff_t>(kIniValueMax));
            (void)document.GetInt(section, key, 7);
        }

    // A value written is read back (trimmed and cut as any value is), and the
    // other keys keep theirs.
    std::string value(text.substr(0, 300));
    for (char& c : value)
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    IniDocument written(text);
    written.Set("GuoLv", "Check3", value);
    const IniDocument writtenBack(written.Serialize());
    FUZZ_CHECK(writtenBack.Get("GuoLv", "Check3") == written.Get("GuoLv", "Check3"));
    FUZZ_CHECK(written.Get("GuoLv", "Check3").has_value());
    FUZZ_CHECK(writtenBack.Get("Sys", "NumSplit") == document.Get("Sys", "NumSplit"));

    // The settings of a "config" file, applied to the screening engine as the
    // settings page applies them, whatever their values.
    AppSettings settings = AppSettings::Defaults();
    ReadConditionSettings(text, settings.ssqFilter);
    ReadProgramKeys(document, IniDocument(), settings);
    (void)AnalysisWindowFromSetting(settings.analysisWindow);
    // One engine for the run: it preallocates every ticket list, which would
    // dominate each input's time. The settings and the selection below set all
    // the state a run depends on.
    static int perCover = 0;
    static ScreeningEngine engine(1, [] { return perCover; });
    perCover = settings.coverageRate;
    engine.ClearReds();
    engine.ClearBlues();
    engine.ApplySettings(settings);
    // The stored sets and groups are parsed too.
    const ConditionFilter filter = FilterOfSettings(settings.ssqFilter);
    // Coverage rate and separators take part in a reduction and its rows.
    for (int red = 1; red <= 8; ++red) engine.RedLeftClick(red);
    engine.BlueClick(1);
    engine.DefaultReduction();
    (void)engine.RowTicketText(0);
    engine.FilterCommand(FilterSource::Reduction, filter);
    return 0;
}
