#pragma once
// The line reader behind ParseTicketLine: the seven-number line rule over the
// bytes of a line, the reason a line is refused, and the step that reads what
// an input method types (full-width digits and separators) as ASCII.
//
// The reader is inline so that the bulk runs (scoring, prize check) compile it
// into their loops; everything else calls ParseTicketLine or ReadTicketLine.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/game.h"
#include "core/ticket.h"

namespace mirelk {

// Why a line fails the line rule, the first failure in reading order.
enum class LineRefusal : std::uint8_t {
    None,              // the line is a ticket
    TooFewNumbers,     // fewer than seven numbers
    RedOutOfRange,     // one of the first six numbers is not 1..33
    RepeatedRed,       // one of the first six numbers repeats an earlier one
    BlueOutOfRange,    // the seventh number is not 1..16
    UnknownCharacter,  // a number is a character that is neither digit nor separator
    RepeatedBack,      // 大乐透: the second back number repeats the first
};

// The short Chinese text of a refusal, for the list's tooltip; empty for None.
std::string_view LineRefusalText(LineRefusal refusal);
// The same in the words of `game`: 大乐透 lines have front and back numbers
// (RedOutOfRange reads "前区号码超出1-35", ...); 双色球 as above.
std::string_view LineRefusalText(LineRefusal refusal, GameId game);

struct TicketRead {
    Ticket ticket;              // meaningful only when refusal is None
    std::uint64_t redBits = 0;  // bit r for each red r of an accepted line
    LineRefusal refusal = LineRefusal::None;

    bool accepted() const { return refusal == LineRefusal::None; }
};

// Input methods type these forms; the line reader takes them as the ASCII
// character beside them. Each is three bytes of UTF-8.
struct WideForm {
    char bytes[3];
    char ascii;
};
inline constexpr std::array<WideForm, 16> kWideForms = {{
    {{'\xEF', '\xBC', '\x90'}, '0'},
    {{'\xEF', '\xBC', '\x91'}, '1'},
    {{'\xEF', '\xBC', '\x92'}, '2'},
    {{'\xEF', '\xBC', '\x93'}, '3'},
    {{'\xEF', '\xBC', '\x94'}, '4'},
    {{'\xEF', '\xBC', '\x95'}, '5'},
    {{'\xEF', '\xBC', '\x96'}, '6'},
    {{'\xEF', '\xBC', '\x97'}, '7'},
    {{'\xEF', '\xBC', '\x98'}, '8'},
    {{'\xEF', '\xBC', '\x99'}, '9'},
    {{'\xEF', '\xBC', '\x8C'}, ','},  // "，" full-width comma
    {{'\xE3', '\x80', '\x81'}, ','},  // "、" ideographic comma
    // "；": the ASCII semicolon is no separator, and a full-width one typed
    // between numbers means one, so it reads as the comma beside it on the keyboard.
    {{'\xEF', '\xBC', '\x9B'}, ','},
    {{'\xEF', '\xBC', '\x8B'}, '+'},  // "＋"
    {{'\xEF', '\xBD', '\x9C'}, '|'},  // "｜"
    {{'\xE3', '\x80', '\x80'}, ' '},  // ideographic space
}};

// True when every byte is ASCII; such text needs no normalisation.
bool IsAscii(std::string_view text);

// The text with every form of kWideForms replaced by its ASCII character;
// everything else stays as it is. Appends to `out`.
void AppendAsciiForms(std::string_view text, std::string& out);
std::string AsciiForms(std::string_view text);

// Reads a line by the line rule (after AsciiForms), with the reason of a refusal.
// When a line fails for lack of numbers and holds a character that is neither
// a digit, a separator nor white space, the reason given is UnknownCharacter:
// that character is what hid the missing numbers.
TicketRead ReadTicketLine(std::string_view line);
LineRefusal TicketLineRefusal(std::string_view line);

// A 大乐透 line by the same tokenizer: five distinct front numbers 1..35, then
// two distinct back numbers 1..12, stored in the game_ticket layout. The
// refusals mean the front numbers where they name the reds and the back
// numbers where they name the blue; RepeatedBack for two equal back numbers.
// redBits holds bit f of each front number f of an accepted line.
TicketRead ReadDltTicketLine(std::string_view line);

namespace text_reader {

enum ByteClass : std::uint8_t { kOther, kSeparator, kDigit, kSpace };

// The token separators " -,+:|", the digits, and the white space a number may
// start with (tab .. CR; space is a separator). Bytes of 0x80 and above are
// other characters: AsciiForms has already replaced the ones that count.
inline constexpr std::array<std::uint8_t, 256> kByteClasses = [] {
    std::array<std::uint8_t, 256> t{};
    for (char c : std::string_view(" -,+:|")) t[static_cast<unsigned char>(c)] = kSeparator;
    for (int c = '0'; c <= '9'; ++c) t[static_cast<size_t>(c)] = kDigit;
    for (int c = '\t'; c <= '\r'; ++c) t[static_cast<size_t>(c)] = kSpace;
    return t;
}();

inline std::uint8_t ClassOf(const char* p) { return kByteClasses[static_cast<unsigned char>(*p)]; }

inline constexpr std::size_t kFormattedLineBytes = kFormattedLineLength;
static_assert(kFormattedLineBytes == 20, "the two 16-byte loads at 0 and 4 cover the line exactly");

// The form FormatTicket writes, whatever its separators: seven two-digit
// numbers, each but the last followed by one separator ("06 12 17 19 31 32|06").
// Exports and pasted lists are nearly all in it, so it is read sixteen bytes at
// a time (IsFormattedLine), then its numbers checked by the game's line rule
// (ReadFormattedLine, ReadFormattedDltLine). Those return false when the 20
// bytes at `p` are not in that form or not a ticket; the general reader then
// reads them (and says why they fail).
[[gnu::always_inline]] inline bool IsFormattedLine(const char* p) {
#if defined(__SSE2__)
    const auto classify = [](__m128i bytes, unsigned& digits, unsigned& separators) {
        const __m128i offset = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
        digits =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(offset, _mm_set1_epi8(9)), offset)));
        __m128i any = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '));
        for (char c : {'-', ',', '+', ':', '|'}) any = _mm_or_si128(any, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)));
        separators = static_cast<unsigned>(_mm_movemask_epi8(any));
    };
    unsigned headDigits, headSeparators, tailDigits, tailSeparators;
    classify(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), headDigits, headSeparators);
    classify(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 4)), tailDigits, tailSeparators);
    // Bytes 0..15, then bytes 16..19 as bits 12..15 of the second load.
    constexpr unsigned kHeadSeparators = 1u << 2 | 1u << 5 | 1u << 8 | 1u << 11 | 1u << 14;
    constexpr unsigned kTailSeparators = 1u << 13;
    if (headSeparators != kHeadSeparators || (headDigits | kHeadSeparators) != 0xFFFFu) return false;
    return (tailSeparators & 0xF000u) == kTailSeparators && (tailDigits & 0xF000u) == 0xD000u;
#else
    (void)p;
    return false;
#endif
}

// The two-digit number at byte `at` of a formatted line.
[[gnu::always_inline]] inline unsigned FormattedNumber(const char* p, int at) {
    return static_cast<unsigned>(p[at] - '0') * 10 + static_cast<unsigned>(p[at + 1] - '0');
}

[[gnu::always_inline]] inline bool ReadFormattedLine(const char* p, TicketRead& read) {
    if (!IsFormattedLine(p)) return false;
    std::uint64_t seen = 0;
    for (int i = 0; i < kRedsPerTicket; ++i) {
        const unsigned value = FormattedNumber(p, 3 * i);
        const std::uint64_t bit = std::uint64_t{1} << (value & 63);
        if (value - 1 >= static_cast<unsigned>(kRedMax) || (seen & bit) != 0) return false;
        seen |= bit;
        read.ticket.reds[static_cast<size_t>(i)] = static_cast<std::int8_t>(value);
    }
    const unsigned blue = FormattedNumber(p, 3 * kRedsPerTicket);
    if (blue - 1 >= static_cast<unsigned>(kBlueMax)) return false;
    read.ticket.blue = static_cast<std::int8_t>(blue);
    read.redBits = seen;
    read.refusal = LineRefusal::None;
    return true;
}

// The same form holding a 大乐透 ticket ("01 05 12 20 28|03 09").
[[gnu::always_inline]] inline bool ReadFormattedDltLine(const char* p, TicketRead& read) {
    if (!IsFormattedLine(p)) return false;
    std::uint64_t front = 0;
    for (int i = 0; i < DltShape::kFrontPicks; ++i) {
        const unsigned value = FormattedNumber(p, 3 * i);
        const std::uint64_t bit = std::uint64_t{1} << (value & 63);
        if (value - 1 >= static_cast<unsigned>(DltShape::kFrontPool) || (front & bit) != 0) return false;
        front |= bit;
        read.ticket.reds[static_cast<size_t>(i)] = static_cast<std::int8_t>(value);
    }
    const unsigned back1 = FormattedNumber(p, 3 * DltShape::kFrontPicks);
    const unsigned back2 = FormattedNumber(p, 3 * (DltShape::kFrontPicks + 1));
    const auto pool = static_cast<unsigned>(DltShape::kBackPool);
    if (back1 - 1 >= pool || back2 - 1 >= pool || back1 == back2) return false;
    read.ticket.reds[DltShape::kFrontPicks] = static_cast<std::int8_t>(back1);
    read.ticket.blue = static_cast<std::int8_t>(back2);
    read.redBits = front;
    read.refusal = LineRefusal::None;
    return true;
}

// The tokenizer of every ticket line: skips the separators before the next
// token and reads its number (its leading digits after white space) into
// `value`, leaving `p` just past the digits. TooFewNumbers when the line ends
// first or the token is empty, UnknownCharacter when it starts with another
// character; None when a number was read.
[[gnu::always_inline]] inline LineRefusal NextNumber(const char*& p, const char* end, unsigned& value) {
    while (p < end && ClassOf(p) == kSeparator) ++p;
    if (p == end) return LineRefusal::TooFewNumbers;
    while (p < end && ClassOf(p) == kSpace) ++p;
    // Values past three digits are out of range whatever follows; capping
    // them keeps the sum small.
    value = 0;
    const char* digits = p;
    while (p < end && ClassOf(p) == kDigit) {
        value = value * 10 + static_cast<unsigned>(*p - '0');
        value = value > 999 ? 999 : value;
        ++p;
    }
    if (p == digits) {
        // A token without digits reads as 0, which no number may be.
        const bool blank = p == end || ClassOf(p) == kSeparator;
        return blank ? LineRefusal::TooFewNumbers : LineRefusal::UnknownCharacter;
    }
    return LineRefusal::None;
}

// The rest of a token after its number is not read.
[[gnu::always_inline]] inline void SkipToSeparator(const char*& p, const char* end) {
    while (p < end && ClassOf(p) != kSeparator) ++p;
}

// The line rule over bytes that need no normalisation: tokens are runs of
// non-separators, a number is the token's leading digits after white space
// (no digits: 0), six distinct reds 1..33, then a blue 1..16; the rest of the
// line is not read. The same as Tokenize and ParseNumber token by token.
[[gnu::always_inline]] inline TicketRead ReadNormalizedLine(const char* p, const char* end) {
    TicketRead read;
    if (end - p == static_cast<std::ptrdiff_t>(kFormattedLineBytes) && ReadFormattedLine(p, read)) return read;
    std::uint64_t seen = 0;
    for (int i = 0; i <= kRedsPerTicket; ++i) {
        unsigned value = 0;
        if (const LineRefusal refusal = NextNumber(p, end, value); refusal != LineRefusal::None) {
            read.refusal = refusal;
            return read;
        }
        if (i == kRedsPerTicket) {
            if (value - 1 >= static_cast<unsigned>(kBlueMax)) {
                read.refusal = LineRefusal::BlueOutOfRange;
                return read;
            }
            read.ticket.blue = static_cast<std::int8_t>(value);
            break;
        }
        if (value - 1 >= static_cast<unsigned>(kRedMax)) {
            read.refusal = LineRefusal::RedOutOfRange;
            return read;
        }
        const std::uint64_t bit = std::uint64_t{1} << value;
        if (seen & bit) {
            read.refusal = LineRefusal::RepeatedRed;
            return read;
        }
        seen |= bit;
        read.ticket.reds[static_cast<size_t>(i)] = static_cast<std::int8_t>(value);
        SkipToSeparator(p, end);
    }
    read.redBits = seen;
    return read;
}

// The 大乐透 line rule over bytes that need no normalisation (see ReadDltTicketLine).
[[gnu::always_inline]] inline TicketRead ReadNormalizedDltLine(const char* p, const char* end) {
    constexpr int kFront = DltShape::kFrontPicks;
    constexpr int kNumbers = DltShape::kFrontPicks + DltShape::kBackPicks;
    TicketRead read;
    if (end - p == static_cast<std::ptrdiff_t>(kFormattedLineBytes) && ReadFormattedDltLine(p, read)) return read;
    std::uint64_t front = 0;
    std::uint64_t back = 0;
    for (int i = 0; i < kNumbers; ++i) {
        unsigned value = 0;
        if (const LineRefusal refusal = NextNumber(p, end, value); refusal != LineRefusal::None) {
            read.refusal = refusal;
            return read;
        }
        const bool isFront = i < kFront;
        const unsigned pool = isFront ? DltShape::kFrontPool : DltShape::kBackPool;
        if (value - 1 >= pool) {
            read.refusal = isFront ? LineRefusal::RedOutOfRange : LineRefusal::BlueOutOfRange;
            return read;
        }
        std::uint64_t& seen = isFront ? front : back;
        const std::uint64_t bit = std::uint64_t{1} << value;
        if (seen & bit) {
            read.refusal = isFront ? LineRefusal::RepeatedRed : LineRefusal::RepeatedBack;
            return read;
        }
        seen |= bit;
        // The game_ticket layout: slot i is byte i of the record.
        (i < kRedsPerTicket ? read.ticket.reds[static_cast<size_t>(i)] : read.ticket.blue) =
            static_cast<std::int8_t>(value);
        if (i + 1 < kNumbers) SkipToSeparator(p, end);
    }
    read.redBits = front;
    return read;
}

}  // namespace text_reader

}  // namespace mirelk
