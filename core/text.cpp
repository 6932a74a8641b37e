/*
 * Converts tickets to and from text. Reading goes token by token through Tokenize and ParseNumber
 * for seven plain numbers, while a full line is left to ReadTicketLine. Writing puts two digits
 * per ball into a caller's buffer, with separators looked up by index.
 */
#include "core/text.h"

#include <algorithm>
#include <climits>

#include "core/text_reader.h"

namespace mirelk {

namespace {
// The label tables below must keep the same order, since one index selects both the character and
// its label.
constexpr char kNumberSeparators[kNumberSeparatorCount] = {' ', ',', '-'};
constexpr char kRedBlueSeparators[kRedBlueSeparatorCount] = {'|', ':', '+', ' '};
constexpr const char* kNumberLabels[kNumberSeparatorCount] = {"Space", ",", "-"};
constexpr const char* kRedBlueLabels[kRedBlueSeparatorCount] = {"|", ":", "+", "Space"};

bool InSet(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

void PutTwoDigits(int value, char* out) {
    // Keeps the last two digits of a non-negative value, so 123 is written as "23"; no terminator
    // is added.
    out[0] = static_cast<char>('0' + value / 10 % 10);
    out[1] = static_cast<char>('0' + value % 10);
}
}  // namespace

char NumberSeparatorChar(int index) {
    // An index out of range falls back to the first separator, so formatting still has a character
    // to write; the label functions give an empty text instead.
    return index >= 0 && index < kNumberSeparatorCount ? kNumberSeparators[index] : kNumberSeparators[0];
}
char RedBlueSeparatorChar(int index) {
    return index >= 0 && index < kRedBlueSeparatorCount ? kRedBlueSeparators[index] : kRedBlueSeparators[0];
}
const char* NumberSeparatorLabel(int index) {
    return index >= 0 && index < kNumberSeparatorCount ? kNumberLabels[index] : "";
}
const char* RedBlueSeparatorLabel(int index) {
    return index >= 0 && index < kRedBlueSeparatorCount ? kRedBlueLabels[index] : "";
}

// Start with `pos` at 0 and call until it is -1. For "10,,11" split at commas the first call gives
// "10" and leaves 3, the second skips the other comma, gives "11" and leaves 7, and the third ends
// with -1. Runs of separators give no empty tokens.
std::string_view Tokenize(std::string_view text, std::string_view separators, int& pos) {
    // Positions are ints: a longer text is read up to INT_MAX bytes.
    const auto size = static_cast<int>(std::min<size_t>(text.size(), INT_MAX));
    if (pos < 0 || pos >= size) {
        pos = -1;
        return {};
    }
    int start = pos;
    while (start < size && InSet(text[static_cast<size_t>(start)], separators)) ++start;
    if (start >= size) {
        pos = -1;
        return {};
    }
    int end = start;
    while (end < size && !InSet(text[static_cast<size_t>(end)], separators)) ++end;
    // One past the token's end; a text of INT_MAX bytes whose last token runs
    // to its end has no such int, and its end serves as well: the next call
    // finds nothing there.
    pos = end < INT_MAX ? end + 1 : end;
    return text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
}

int ParseNumber(std::string_view token) {
    // Reading stops at the first character that is no digit, so "12a" is 12 and a token without
    // digits is 0.
    size_t i = 0;
    while (i < token.size() && (token[i] == ' ' || (token[i] >= '\t' && token[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
        negative = token[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
        // Capping at each step keeps the multiplication from overflowing. The cap is one above
        // INT_MAX so that a negative number can still reach INT_MIN.
        value = std::min<long long>(value * 10 + (token[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    }
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::optional<Ticket> ParseTicketLine(std::string_view line) {
    const TicketRead read = ReadTicketLine(line);
    if (!read.accepted()) return std::nullopt;
    return read.ticket;
}

Ticket ParseSevenNumbers(std::string_view numbersText) {
    // A value too large for the record reads as 0, which no table counts, rather
    // than wrapping onto a real ball number.
    int pos = 0;
    // The calls share `pos`. Once the text has run out the tokens are empty, so missing numbers
    // become 0; whether the values are real balls is not checked.
    const auto next = [&]() {
        const int value = ParseNumber(Tokenize(numbersText, kTokenSeparators, pos));
        return static_cast<std::int8_t>(value >= -128 && value <= 127 ? value : 0);
    };
    Ticket ticket;
    for (auto& red : ticket.reds) red = next();
    ticket.blue = next();
    return ticket;
}

// Writes 20 characters, six times three and then two, without a terminator; `out` must have room
// for them.
int FormatTicketTo(const Ticket& ticket, Separators separators, char* out) {
    const char numberSep = NumberSeparatorChar(separators.number);
    int n = 0;
    for (int i = 0; i < kRedsPerTicket; ++i) {
        PutTwoDigits(ticket.reds[static_cast<size_t>(i)], out + n);
        n += 2;
        out[n++] = i + 1 < kRedsPerTicket ? numberSep : RedBlueSeparatorChar(separators.redBlue);
    }
    PutTwoDigits(ticket.blue, out + n);
    return n + 2;
}

std::string FormatTicket(const Ticket& ticket, Separators separators) {
    char buffer[kFormattedTicketMax];
    // The length must come from the return value, as the buffer has no terminator.
    return std::string(buffer, static_cast<size_t>(FormatTicketTo(ticket, separators, buffer)));
}

}  // namespace mirelk
