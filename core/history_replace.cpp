/*
 * Settles whether a fetched history takes the place of the loaded one, and words the question for
 * when it holds fewer draws.
 */
#include "core/history_replace.h"

namespace mirelk {

HistoryReplaceChoice DecideHistoryReplacement(int newCount, int loadedCount, const FewerDrawsQuestion& ask) {
    // Tested first, because 0 new draws against 0 loaded would pass the next test and replace.
    if (newCount <= 0) return HistoryReplaceChoice::Keep;
    if (newCount >= loadedCount) return HistoryReplaceChoice::Replace;
    return ask ? ask(newCount, loadedCount) : HistoryReplaceChoice::Keep;
}

std::string FewerDrawsQuestionText(int newCount, int loadedCount) {
    std::string text = kFewerDrawsQuestion;
    const auto put = [&text](const char* mark, int value) {
        if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, 2, std::to_string(value));
    };
    put("%1", newCount);
    put("%2", loadedCount);
    return text;
}

}  // namespace mirelk
