// The allowed-value sets and number groups as the settings file keeps them
// (Allow<n>, Group<n> of "config") and the command line takes them (--allow
// KIND=LIST, --group LIST:MIN-MAX). The first byte picks the condition (or a
// group), the rest is the text. Properties: a parsed set lies in the
// condition's domain, ascending without repeats; parse -> format -> parse is a
// fixed point; a refused text changes nothing and names a token of it; the
// settings file and the command line take a text exactly when the parser does,
// with the same values.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "cli/filter_args.h"
#include "core/condition_sets.h"
#include "fuzz_check.h"
#include "settings/app_settings.h"
#include "settings/ini_document.h"
#include "settings/settings_keys.h"

using namespace mirelk;

namespace {

constexpr std::uint64_t kRedBits = ((std::uint64_t{1} << (kRedMax + 1)) - 1) & ~std::uint64_t{1};

// A line of "config" holds no line end; the window's fields hold none either.
bool FitsOneLine(std::string_view text) { return text.find_first_of("\r\n") == std::string_view::npos; }

// The bad token is part of the text as read (full-width forms made ASCII).
void CheckToken(std::string_view text, const std::string& token) {
    FUZZ_CHECK(AsciiFromFullWidth(text).find(token) != std::string::npos);
}

// The filter of a "config" holding `key=text` (as the settings file keeps it:
// trimmed, cut at 255 characters), and the text read back.
ConditionFilter FilterOfConfig(const std::string& key, std::string_view text, std::string& stored,
                               std::vector<UnparsedStoredSet>& unparsed) {
    IniDocument config;
    config.Set("GuoLv", key, text);
    FilterSettings settings = FilterSettings::Defaults(GameId::Ssq);
    FUZZ_CHECK(ReadConditionSettings(config.Serialize(), settings));
    stored = IniDocument(config.Serialize()).GetText("GuoLv", key, "");
    unparsed = TakeUnparsedSets(settings);
    return FilterOfSettings(settings);
}

int RunCli(const std::vector<std::string>& options, ConditionFilter& filter) {
    std::vector<std::string> argv = options;
    cli::Args args;
    std::string error;
    if (!args.Parse(argv, cli::FilterOptionSpecs("none"), error)) return -1;
    std::istringstream in;
    std::ostringstream out, err;
    cli::CommandIo io{in, out, err};
    return cli::BuildFilterFromArgs(args, "screen", "none", io, filter);
}

void CheckSet(ConditionKind kind, std::string_view text) {
    const ConditionInfo& info = Info(kind);
    std::vector<int> values = {-7};
    std::string token;
    SetProblem problem{};
    if (!ParseAllowedValues(kind, text, values, token, &problem)) {
        FUZZ_CHECK(values == std::vector<int>{-7});
        if (problem != SetProblem::Empty) CheckToken(text, token);
    } else {
        FUZZ_CHECK(!values.empty());
        for (size_t i = 0; i < values.size(); ++i) {
            FUZZ_CHECK(values[i] >= info.minValue && values[i] <= info.maxValue);
            FUZZ_CHECK(i == 0 || values[i - 1] < values[i]);
            if (kind == ConditionKind::ZoneRatio) FUZZ_CHECK(ZoneRatioIndex(values[i]) >= 0);
        }
        const std::string formatted = FormatAllowedValues(kind, values);
        std::vector<int> again;
        FUZZ_CHECK(ParseAllowedValues(kind, formatted, again, token));
        FUZZ_CHECK(again == values);
        FUZZ_CHECK(FormatAllowedValues(kind, again) == formatted);
    }

    // "config": the value as stored is taken exactly when it parses.
    if (!FitsOneLine(text)) return;
    std::string stored;
    std::vector<UnparsedStoredSet> unparsed;
    const ConditionFilter fromFile =
        FilterOfConfig(FilterKey(GameId::Ssq, FilterRole::Allowed, Index(kind)).name, text, stored, unparsed);
    std::vector<int> storedValues;
    const bool storedParses = !stored.empty() && ParseAllowedValues(kind, stored, storedValues, token);
    FUZZ_CHECK(fromFile[kind].useAllowed == storedParses);
    if (storedParses) FUZZ_CHECK(fromFile[kind].allowed == storedValues);
    FUZZ_CHECK(unparsed.size() == (stored.empty() || storedParses ? 0u : 1u));
    if (!unparsed.empty()) FUZZ_CHECK(unparsed[0].value == stored);

    // --allow KIND=LIST.
    ConditionFilter fromCli;
    const std::string option = std::string(info.name) + "=" + std::string(text);
    const int status = RunCli({"--allow", option}, fromCli);
    std::vector<int> cliValues;
    const bool parses = ParseAllowedValues(kind, text, cliValues, token);
    if (status != -1) {
        FUZZ_CHECK(status == (parses ? cli::kExitOk : cli::kExitUsage));
        if (parses) FUZZ_CHECK(fromCli[kind].useAllowed && fromCli[kind].allowed == cliValues);
    }
}

void CheckGroup(std::string_view text) {
    NumberGroup group{1, 2, 3};
    const NumberGroup before = group;
    std::string token;
    SetProblem problem{};
    if (!ParseNumberGroup(text, group, token, &problem)) {
        FUZZ_CHECK(group == before);
        if (problem != SetProblem::Empty) CheckToken(text, token);
    } else {
        FUZZ_CHECK(group.reds != 0 && (group.reds & ~kRedBits) == 0);
        FUZZ_CHECK(group.least >= 0 && group.least <= group.most && group.most <= kRedsPerTicket);
        const std::string formatted = FormatNumberGroup(group);
        NumberGroup again;
        FUZZ_CHECK(ParseNumberGroup(formatted, again, token));
        FUZZ_CHECK(again == group);
        FUZZ_CHECK(FormatNumberGroup(again) == formatted);
    }

    if (!FitsOneLine(text)) return;
    std::string stored;
    std::vector<UnparsedStoredSet> unparsed;
    const ConditionFilter fromFile = FilterOfConfig("Group1", text, stored, unparsed);
    NumberGroup storedGroup;
    const bool storedParses = !stored.empty() && ParseNumberGroup(stored, storedGroup, token);
    FUZZ_CHECK(fromFile.groups.size() == (storedParses ? 1u : 0u));
    if (storedParses) FUZZ_CHECK(fromFile.groups[0] == storedGroup);
    FUZZ_CHECK(unparsed.size() == (stored.empty() || storedParses ? 0u : 1u));

    ConditionFilter fromCli;
    const int status = RunCli({"--group", std::string(text)}, fromCli);
    NumberGroup cliGroup;
    const bool parses = ParseNumberGroup(text, cliGroup, token);
    if (status != -1) {
        FUZZ_CHECK(status == (parses ? cli::kExitOk : cli::kExitUsage));
        if (parses) FUZZ_CHECK(fromCli.groups.size() == 1u && fromCli.groups[0] == cliGroup);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 4096) return 0;
    const int pick = data[0] % (kConditionCount + 1);
    const std::string_view text = fuzz::AsText(data + 1, size - 1);
    if (pick == kConditionCount) {
        CheckGroup(text);
    } else {
        CheckSet(KindAt(pick), text);
    }
    return 0;
}
