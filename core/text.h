#pragma once
// The one tokenizer, the number parse, the seven-number line rule and the
// output form of a ticket.

#include <optional>
#include <string>
#include <string_view>

#include "core/ticket.h"

namespace mirelk {

// Any run of these characters separates two numbers. Tab, CR and LF do not.
inline constexpr std::string_view kTokenSeparators = " -,+:|";

// Separator choices for written tickets, by index into the tables below.
struct Separators {
    int number = 0;   // 0 space, 1 ",", 2 "-"
    int redBlue = 0;  // 0 "|", 1 ":", 2 "+", 3 space

    friend bool operator==(const Separators&, const Separators&) = default;
};

inline constexpr int kNumberSeparatorCount = 3;
inline constexpr int kRedBlueSeparatorCount = 4;

// The character written for an index; an index outside the table gives the default.
char NumberSeparatorChar(int index);
char RedBlueSeparatorChar(int index);
// The labels the drop-downs show, in index order ("Space", ",", "-" / "|", ":", "+", "Space").
const char* NumberSeparatorLabel(int index);
const char* RedBlueSeparatorLabel(int index);

// Returns the next token at or after `pos` and moves `pos` just past the
// character that ended it. At the end of the text it returns an empty token and
// sets `pos` to -1; callers stop at the first empty token.
std::string_view Tokenize(std::string_view text, std::string_view separators, int& pos);

// Leading white space, an optional sign, then decimal digits up to the first
// non-digit; 0 when no digit was read. Saturates instead of overflowing.
int ParseNumber(std::string_view token);

// The seven-number line rule: six reds 1..33, then a blue 1..16, tokens beyond
// the seventh ignored. Reds that repeat a number fail the rule as well, since no
// condition is defined for them. The reds keep the order in which they were written.
// Full-width digits and separators typed with an input method read as their
// ASCII forms (kWideForms); ReadTicketLine also tells why a line fails.
std::optional<Ticket> ParseTicketLine(std::string_view line);

// Tokens 1..7 parsed with ParseNumber, not range-checked: the way statistics read
// a history entry that has already passed the line rule. Values beyond a signed
// byte read as 0.
Ticket ParseSevenNumbers(std::string_view numbersText);

// "%02d" numbers joined with the chosen separators, e.g. "06 12 17 19 31 32|06".
std::string FormatTicket(const Ticket& ticket, Separators separators = {});
// The same into a caller's buffer of at least kFormattedTicketMax bytes; returns the length.
inline constexpr int kFormattedTicketMax = kFormattedLineLength;
int FormatTicketTo(const Ticket& ticket, Separators separators, char* out);

}  // namespace mirelk
