// The history files "his.xml" and "dlt.xml": any bytes load without harm as a
// history of either game, and a history saves and loads back to the same draws.
#include <cstddef>
#include <cstdint>

#include "core/history.h"
#include "core/history_line.h"
#include "fuzz_check.h"

using namespace mirelk;

namespace {
// An issue as the file keeps it: the writer turns a colon or line break inside
// an issue into a space, which would split the line otherwise.
std::string AsWritten(std::string issue) {
    for (char& c : issue)
        if (c == ':' || c == '\r' || c == '\n') c = ' ';
    return issue;
}

// Loads the bytes as a history of `game` and checks what every reader relies on.
void CheckGame(const GameDescription& game, std::string_view text) {
    DrawHistory history(game);
    const HistoryFileReport report = history.LoadText(text);
    // A text whose first draw is of the other game is refused whole.
    if (report.otherGame) {
        FUZZ_CHECK(!report.ok && *report.otherGame != game.id && history.Count() == 0);
        return;
    }
    FUZZ_CHECK(report.ok);
    FUZZ_CHECK((report.malformedLine == 0) == report.messageBox.empty());
    // A save puts the first issue at the start of the file, where a load drops marks.
    if (history.Count() > 0) FUZZ_CHECK(history.IssueText(0).rfind("\xEF\xBB\xBF", 0) != 0);
    for (int i = 0; i < history.Count(); ++i) {
        FUZZ_CHECK(IssueKeepsForm(history.IssueText(i), game));
        FUZZ_CHECK(ParseDrawLine(history.NumbersText(i), game).has_value());  // every reader relies on it
        FUZZ_CHECK(history.DrawAt(i).has_value());
    }

    // Save then load gives the same draws, whatever stopped the first load.
    const std::string saved = history.ToText();
    DrawHistory reloaded(game);
    const HistoryFileReport again = reloaded.LoadText(saved);
    FUZZ_CHECK(again.Whole());
    FUZZ_CHECK(reloaded.Count() == history.Count());
    for (int i = 0; i < history.Count(); ++i) {
        FUZZ_CHECK(reloaded.NumbersText(i) == history.NumbersText(i));
        FUZZ_CHECK(reloaded.NumbersAt(i) == history.NumbersAt(i));
        FUZZ_CHECK(reloaded.IssueText(i) == AsWritten(history.IssueText(i)));
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const GameDescription* game : kGames) CheckGame(*game, fuzz::AsText(data, size));
    return 0;
}
