#pragma once
// The pieces of one line of a draw table made elsewhere (a spreadsheet export,
// a copied web table, a text list): its cells, the numbers a cell holds, a date
// cell, and what a header cell names.

#include <cstdint>
#include <string_view>
#include <vector>

namespace mirelk {

// How the cells of a line are separated. Tab, Comma and Semicolon split at that
// character outside double quotes; Blank splits at any run of space, tab, ",",
// ";", "|", ":" and "+", the mixed forms of text lists ("2003001:10 11 12 13 26 28|11").
enum class CellSeparator : std::uint8_t { Tab, Comma, Semicolon, Blank };

inline constexpr CellSeparator kCellSeparators[] = {CellSeparator::Tab, CellSeparator::Comma, CellSeparator::Semicolon,
                                                    CellSeparator::Blank};

// The cells of `line`, each without surrounding white space and double quotes.
// Tab, Comma and Semicolon keep empty cells ("a,,b" is three cells); Blank never
// gives one. `cells` is cleared first.
void SplitCells(std::string_view line, CellSeparator separator, std::vector<std::string_view>& cells);

// The numbers of a cell: decimal numbers separated by runs of space, tab, ",",
// ";", "|", ":", "+" or "-" ("10 11 12 13 26 28"). Values above 999 read as
// kCellNumberPast999, so a message can say so instead of naming another number.
inline constexpr int kCellNumberPast999 = 1000;
struct CellNumbers {
    static constexpr int kKept = 8;
    int count = 0;               // numbers in the cell, also beyond kKept
    int values[kKept] = {};      // the first kKept of them
    std::string_view notNumber;  // the first token that is no number; then count is meaningless
};
CellNumbers ReadCellNumbers(std::string_view cell);

// True when the cell is only decimal digits (and not empty).
bool IsDigits(std::string_view cell);

// A date cell: "2003-02-23", "2003/2/23", "2003.2.23", "2003年2月23日" (a
// Chinese spreadsheet's display) or "20030223", each perhaps followed by a time
// ("2003-02-23 21:15", "2003-02-23T21:15:00"); with `monthFirst` (a column an
// English header names) also the US form "2/23/2003".
enum class DateRead : std::uint8_t {
    NotDateShaped,  // none of the forms: no date was meant
    Valid,
    NotADate,      // one of the forms, but no day of the calendar ("2003-02-30", "20031301")
    OrderUnknown,  // "2/23/2003" without `monthFirst`: which is the month is not known
};
// Reads `cell`; a valid date is put in `yyyymmdd` (20030223).
DateRead ReadDateCell(std::string_view cell, std::uint32_t& yyyymmdd, bool monthFirst = false);

// True when the cell is eight digits, the compact date form.
bool IsCompactDate(std::string_view cell);

// What a header cell names. A red column names its place (红1 .. 红6, red1 .. red6).
// "Red" and "blue" stand for the front and the back zone of any game: 大乐透
// tables name them 前区/后区 as often as 红球/蓝球.
enum class HeaderRole : std::uint8_t {
    Unknown,  // a column the import does not read (sales, prize pool ...)
    Issue,    // 期号, 期数, issue ...
    Date,     // 日期, 开奖日期, date ...
    Red,      // one red of the six; the place is given apart
    Reds,     // all six reds in one cell: 红球, reds ...
    Numbers,  // the draw in one cell, reds then the blue: 开奖号码, numbers ...
    Blue,     // 蓝球, 蓝, blue ...; with a place, one back number of several (蓝1, 后区2)
};
struct HeaderName {
    HeaderRole role = HeaderRole::Unknown;
    int redPlace = 0;  // 1..6 for Red
    bool chinese = false;
    int backPlace = 0;  // Blue: 1..2 for one back number of several (后区1, 蓝2), 0 for the whole zone
    // A name only a game of two back numbers uses (前区, 后区, 后区1, 蓝2 ...):
    // a 双色球 table never names its columns so, and reads it as no name.
    bool twoBackGameName = false;
};
HeaderName ReadHeaderName(std::string_view cell);

}  // namespace mirelk
