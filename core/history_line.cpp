#include "core/history_line.h"

#include <string>

#include "core/text.h"
#include "core/text_reader.h"

namespace mirelk {

namespace {
// The separators that may stand between the front and the back zone ("|", ":",
// "+", as the settings write them; a space does too, but not only there).
constexpr std::string_view kZoneMarks = "|:+";

bool HoldsZoneMark(std::string_view gap) { return gap.find_first_of(kZoneMarks) != std::string_view::npos; }

// The zoned rule of a game other than 双色球, over ASCII text.
std::optional<Ticket> ReadZonedLine(std::string_view line, const GameDescription& game) {
    const int count = game.front.picks + game.back.picks;
    Ticket ticket;
    int pos = 0;
    std::size_t gapStart = 0;
    int previous = 0;
    for (int place = 0;; ++place) {
        const std::string_view token = Tokenize(line, kTokenSeparators, pos);
        const std::size_t tokenStart =
            token.empty() ? line.size() : static_cast<std::size_t>(token.data() - line.data());
        // The separators before this number (or after the last one) hold a
        // zone mark only between the zones.
        if (HoldsZoneMark(line.substr(gapStart, tokenStart - gapStart)) && place != game.front.picks)
            return std::nullopt;
        if (token.empty()) {
            if (place != count) return std::nullopt;  // too few numbers
            return ticket;
        }
        if (place == count) return std::nullopt;  // an eighth number
        gapStart = tokenStart + token.size();
        const bool front = place < game.front.picks;
        const int pool = front ? game.front.pool : game.back.pool;
        const int value = ParseNumber(token);
        if (place == game.front.picks) previous = 0;
        // Ascending within a zone, so also distinct.
        if (value < 1 || value > pool || value <= previous) return std::nullopt;
        previous = value;
        NumberAt(ticket, place) = static_cast<std::int8_t>(value);
    }
}

std::string WithoutLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r' && c != '\n') out += c;
    return out;
}
}  // namespace

void DropLeadingMarks(std::string_view& text) {
    for (;;) {
        bool dropped = false;
        for (const std::string_view mark :
             {std::string_view("\xEF\xBB\xBF"), std::string_view("\xFE\xFF"), std::string_view("\xFF\xFE")}) {
            if (text.substr(0, mark.size()) != mark) continue;
            text.remove_prefix(mark.size());
            dropped = true;
        }
        if (!dropped) return;
    }
}

std::string StoredNumbers(std::string_view text) {
    std::string out = WithoutLineBreaks(text);
    return IsAscii(out) ? out : AsciiForms(out);
}

std::optional<Ticket> ParseDrawLine(std::string_view numbers, const GameDescription& game) {
    if (game.id == GameId::Ssq) return ParseTicketLine(numbers);
    if (IsAscii(numbers)) return ReadZonedLine(numbers, game);
    return ReadZonedLine(AsciiForms(numbers), game);
}

}  // namespace mirelk
