/*
 * Turns the choices of a selection page into scheme text and back, with one writer and one reader
 * per game. The writers put out each value in decimal with a gap behind it. The readers first
 * split off the lines, then pass the ball lines through ReadFields, which checks a value's range
 * before it is cast to BallState. Each reader fills a local struct and copies it to the caller's
 * as its last step, so a refused text changes nothing there. SchemeGameOf looks at the first line
 * alone to tell which reader fits.
 */
#include "screening/scheme_file.h"

#include "core/text.h"
#include "screening/screening_types.h"

namespace mirelk {

namespace {

constexpr std::string_view kDltGameLine = "Game=dlt";

void AppendField(std::string& out, int value) {
    out += std::to_string(value);
    out += "  ";
}

// A minus sign is no digit, so "-1" is refused here, before any range check. An empty token gives
// false too, which is why ReadFields lets missing fields by before it asks.
bool IsDigits(std::string_view token) {
    if (token.empty()) return false;
    for (char c : token)
        if (c < '0' || c > '9') return false;
    return true;
}

// Reads `count` fields of one line, each required to lie in lo..hi. A short line
// leaves the rest 0; a field that is no number (a binary file) refuses the line.
template <size_t Count, typename Store>
bool ReadFields(std::string_view line, int lo, int hi, Store store) {
    // Tokenize moves `pos` on, so each call takes the next field. With Count 33 the line "1  2"
    // stores 1 and 2, then 31 zeros.
    int pos = 0;
    for (size_t i = 0; i < Count; ++i) {
        const std::string_view token = Tokenize(line, " ", pos);
        if (!token.empty() && !IsDigits(token)) return false;
        const int value = ParseNumber(token);
        // The check comes before `store`, so the casts in the callers meet only values from lo to
        // hi.
        if (value < lo || value > hi) return false;
        store(i, value);
    }
    return true;
}

}  // namespace

std::string FormatScheme(const SchemeData& scheme) {
    std::string out;
    for (BallState state : scheme.reds) AppendField(out, static_cast<int>(state));
    out += "\r\n";
    for (BallState state : scheme.blues) AppendField(out, static_cast<int>(state));
    out += "\r\n";
    // The line carries no field names: this order must stay the same as that of the field() calls
    // in ParseScheme.
    for (int value : {scheme.expansionMode, scheme.guarantee, scheme.water1, scheme.water2, scheme.reductionMode})
        AppendField(out, value);
    return out;
}

bool ParseScheme(std::string_view text, SchemeData& scheme) {
    int linePos = 0;
    const std::string_view line1 = Tokenize(text, "\r\n", linePos);
    const std::string_view line2 = Tokenize(text, "\r\n", linePos);
    const std::string_view line3 = Tokenize(text, "\r\n", linePos);

    // A file without a first line (empty, or only line ends) holds no selection;
    // read as all zeros it would clear the page and call that a success.
    if (line1.find_first_not_of(' ') == std::string_view::npos) return false;

    SchemeData read;
    const auto asState = [](int value) { return static_cast<BallState>(value); };
    if (!ReadFields<kRedMax>(line1, 0, 2, [&](size_t i, int v) { read.reds[i] = asState(v); })) return false;
    // More bankers than a ticket holds would be painted but take part in nothing.
    int bankers = 0;
    for (BallState state : read.reds) bankers += state == BallState::Banker ? 1 : 0;
    if (bankers > kMaxBankers) return false;
    if (!ReadFields<kBlueMax>(line2, 0, 1, [&](size_t i, int v) { read.blues[i] = asState(v); })) return false;

    int pos = 0;
    const auto field = [&] { return ParseNumber(Tokenize(line3, " ", pos)); };
    read.expansionMode = field();
    read.guarantee = field();
    read.water1 = field();
    read.water2 = field();
    read.reductionMode = field();
    // The upper bound is exclusive: with size 3 the values 0, 1 and 2 pass.
    const auto within = [](int value, int size) { return value >= 0 && value < size; };
    if (!within(read.expansionMode, kExpansionModeCount) || !within(read.guarantee, kGuaranteeChoices) ||
        !within(read.water1, kWaterPositions) || !within(read.water2, kWaterPositions) ||
        !within(read.reductionMode, kReductionModeCount))
        return false;

    scheme = read;
    return true;
}

// Any text without the game line, even an empty one, counts as Ssq, so the answer does not say
// that the text is well formed; ParseScheme still has to decide that.
GameId SchemeGameOf(std::string_view text) {
    int pos = 0;
    const std::string_view first = Tokenize(text, "\r\n", pos);
    return first == kDltGameLine ? GameId::Dlt : GameId::Ssq;
}

std::string FormatDltScheme(const DltSchemeData& scheme) {
    std::string out(kDltGameLine);
    out += "\r\n";
    for (BallState state : scheme.front) AppendField(out, static_cast<int>(state));
    out += "\r\n";
    for (BallState state : scheme.back) AppendField(out, static_cast<int>(state));
    out += "\r\n";
    AppendField(out, scheme.additional ? 1 : 0);
    return out;
}

bool ParseDltScheme(std::string_view text, DltSchemeData& scheme) {
    int linePos = 0;
    // This comparison also uses up the game line, so the next token is the front numbers.
    if (Tokenize(text, "\r\n", linePos) != kDltGameLine) return false;
    const std::string_view front = Tokenize(text, "\r\n", linePos);
    const std::string_view back = Tokenize(text, "\r\n", linePos);
    const std::string_view last = Tokenize(text, "\r\n", linePos);
    if (front.find_first_not_of(' ') == std::string_view::npos) return false;

    DltSchemeData read;
    const auto asState = [](int value) { return static_cast<BallState>(value); };
    if (!ReadFields<DltShape::kFrontPool>(front, 0, 2, [&](size_t i, int v) { read.front[i] = asState(v); }))
        return false;
    if (!ReadFields<DltShape::kBackPool>(back, 0, 2, [&](size_t i, int v) { read.back[i] = asState(v); })) return false;
    int additional = 0;
    // A missing last line reads as 0, which leaves `additional` false.
    if (!ReadFields<1>(last, 0, 1, [&](size_t, int v) { additional = v; })) return false;
    read.additional = additional != 0;
    const auto bankers = [](const auto& states) {
        int n = 0;
        for (BallState state : states) n += state == BallState::Banker ? 1 : 0;
        return n;
    };
    if (bankers(read.front) > kDltMaxFrontBankers || bankers(read.back) > kDltMaxBackBankers) return false;
    scheme = read;
    return true;
}

}  // namespace mirelk
