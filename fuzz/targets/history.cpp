// The history file "his.xml": any bytes load without harm, and a history that
// loads whole saves and loads back to the same draws.
#include <cstddef>
#include <cstdint>

#include "core/history.h"
#include "core/text.h"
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
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DrawHistory history;
    const HistoryFileReport report = history.LoadText(fuzz::AsText(data, size));
    FUZZ_CHECK(report.ok);
    FUZZ_CHECK((report.malformedLine == 0) == report.messageBox.empty());
    // A save puts the first issue at the start of the file, where a load drops marks.
    if (history.Count() > 0) FUZZ_CHECK(history.IssueText(0).rfind("\xEF\xBB\xBF", 0) != 0);
    for (int i = 0; i < history.Count(); ++i) {
        FUZZ_CHECK(!history.IssueText(i).empty());
        FUZZ_CHECK(ParseTicketLine(history.NumbersText(i)).has_value());  // every reader relies on it
    }

    // Save then load gives the same draws, whatever stopped the first load.
    const std::string saved = history.ToText();
    DrawHistory reloaded;
    const HistoryFileReport again = reloaded.LoadText(saved);
    FUZZ_CHECK(again.malformedLine == 0);
    FUZZ_CHECK(reloaded.Count() == history.Count());
    for (int i = 0; i < history.Count(); ++i) {
        FUZZ_CHECK(reloaded.NumbersText(i) == history.NumbersText(i));
        FUZZ_CHECK(reloaded.NumbersAt(i) == history.NumbersAt(i));
        FUZZ_CHECK(reloaded.IssueText(i) == AsWritten(history.IssueText(i)));
    }
    return 0;
}
