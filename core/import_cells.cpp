/*
 * Takes a line of a table apart and tells what its cells hold. SplitCells cuts the line into
 * trimmed cells; ReadCellNumbers, ReadDateCell and ReadHeaderName then each read a single cell, as
 * ball numbers, a date or a column's name. No state is kept between calls, and text that does not
 * fit is told in the result rather than thrown. The cells, and the text reported as no number, are
 * views into the caller's line, which must outlive them. Matching is by bytes: digits are ASCII
 * only, and Chinese names and date marks are compared as UTF-8.
 */
#include "core/import_cells.h"

#include <array>
#include <string>

namespace mirelk {

namespace {
bool IsBlankSeparator(char c) {
    return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '|' || c == ':' || c == '+';
}

// Quotes go from both ends together with the blanks, however many there are; a doubled quote
// inside the cell stays doubled, since the result is a view and nothing is rewritten.
std::string_view Trimmed(std::string_view cell) {
    const auto drop = [](char c) { return c == ' ' || c == '\t' || c == '"' || c == '\r' || c == '\n'; };
    while (!cell.empty() && drop(cell.front())) cell.remove_prefix(1);
    while (!cell.empty() && drop(cell.back())) cell.remove_suffix(1);
    return cell;
}

// Blank stands for a whole set of characters, so it has no single one and gives 0; SplitCells
// deals with it before asking here.
char SeparatorChar(CellSeparator separator) {
    switch (separator) {
        case CellSeparator::Tab: return '\t';
        case CellSeparator::Comma: return ',';
        case CellSeparator::Semicolon: return ';';
        case CellSeparator::Blank: break;
    }
    return 0;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits from `p`, at most `most` of them; their value, -1 when there is none.
int DigitRun(std::string_view text, std::size_t& p, int most) {
    // `p` moves only past the digits taken, so callers learn their count from it and find the rest
    // of a longer run still standing at `p`. With `most` at 4 or less the value cannot overflow.
    int value = 0;
    int n = 0;
    while (p < text.size() && IsDigit(text[p]) && n < most) {
        value = value * 10 + (text[p++] - '0');
        ++n;
    }
    return n == 0 ? -1 : value;
}

// The month is checked before it indexes the table. Century years are leap only when 400 divides
// them: 2000-02-29 is a day, 2100-02-29 is not.
bool IsCalendarDay(int year, int month, int day) {
    if (year < 1900 || year > 2199 || month < 1 || month > 12 || day < 1) return false;
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int last = kDays[static_cast<std::size_t>(month - 1)] + (month == 2 && leap ? 1 : 0);
    return day <= last;
}

// Lower-case ASCII, without spaces, "_", "-", "." and brackets, so that
// "Red 1", "red_1" and "RED1" are one name.
std::string NameKey(std::string_view cell) {
    std::string key;
    for (char c : cell) {
        if (c == ' ' || c == '_' || c == '-' || c == '.' || c == '(' || c == ')' || c == '#') continue;
        key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return key;
}
}  // namespace

// A single-character separator keeps empty cells, so columns stay in place: "a,,b" gives three
// cells and an empty line gives one. Blank treats a run of separators as one and drops empty
// cells, so there a missing value shifts those after it.
void SplitCells(std::string_view line, CellSeparator separator, std::vector<std::string_view>& cells) {
    cells.clear();
    if (separator == CellSeparator::Blank) {
        std::size_t p = 0;
        while (p < line.size()) {
            while (p < line.size() && IsBlankSeparator(line[p])) ++p;
            const std::size_t start = p;
            while (p < line.size() && !IsBlankSeparator(line[p])) ++p;
            const std::string_view cell = Trimmed(line.substr(start, p - start));
            if (!cell.empty()) cells.push_back(cell);
        }
        return;
    }
    const char split = SeparatorChar(separator);
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t p = 0; p < line.size(); ++p) {
        // A doubled quote flips the state twice and so leaves it as it was. A quote never closed
        // makes the rest of the line one cell.
        if (line[p] == '"') quoted = !quoted;
        if (line[p] == split && !quoted) {
            cells.push_back(Trimmed(line.substr(start, p - start)));
            start = p + 1;
        }
    }
    // The last cell has no separator after it; "a," ends in an empty cell.
    cells.push_back(Trimmed(line.substr(start)));
}

// A "-" before a number only separates, so "01-02" is two numbers and "-5" reads as 5. Reading
// stops at the first piece that is not all digits, with the numbers before it kept.
CellNumbers ReadCellNumbers(std::string_view cell) {
    CellNumbers read;
    std::size_t p = 0;
    while (p < cell.size()) {
        while (p < cell.size() && (IsBlankSeparator(cell[p]) || cell[p] == '-')) ++p;
        if (p == cell.size()) break;
        const std::size_t start = p;
        int value = 0;
        while (p < cell.size() && IsDigit(cell[p])) {
            value = value * 10 + (cell[p] - '0');
            // "1234" becomes the marker at its fourth digit; the loop still consumes the remaining
            // digits, so they are not taken for another number.
            value = value > 999 ? kCellNumberPast999 : value;
            ++p;
        }
        // The piece is reported from its first digit up to the next separator, and "-" does not
        // end it here: "12a-3" is reported whole.
        if (p < cell.size() && !IsBlankSeparator(cell[p]) && cell[p] != '-') {
            while (p < cell.size() && !IsBlankSeparator(cell[p])) ++p;
            read.notNumber = cell.substr(start, p - start);
            return read;
        }
        // The count goes on past the places kept, so it can exceed kKept; bound by both when
        // reading `values`.
        if (read.count < CellNumbers::kKept) read.values[read.count] = value;
        ++read.count;
    }
    return read;
}

// An empty text is not a number. IssueBefore relies on this too, to tell decimal issues from other
// texts.
bool IsDigits(std::string_view cell) {
    if (cell.empty()) return false;
    for (char c : cell)
        if (!IsDigit(c)) return false;
    return true;
}

// Tests the shape only: "20031399" passes here and is turned down by the calendar check in
// ReadDateCell.
bool IsCompactDate(std::string_view cell) { return cell.size() == 8 && IsDigits(cell); }

// `yyyymmdd` is written only when the result is Valid. NotADate means the shape fits but there is
// no such day, as in 2003-02-30. The cell must start with its first digit, as leading blanks are
// not skipped.
DateRead ReadDateCell(std::string_view cell, std::uint32_t& yyyymmdd, bool monthFirst) {
    int year = 0, month = 0, day = 0;
    std::size_t p = 0;
    // Ends the date at `p`: nothing after it, or a time of day ("21:15", "21:15:00").
    const auto endsWithTime = [&cell](std::size_t at) {
        // `at` is a copy, so the caller's position stays put. The hour may have one digit, but
        // minutes and seconds need two: "9:05" ends a date, "9:5" does not.
        if (at == cell.size()) return true;
        if (cell[at] != ' ' && cell[at] != 'T') return false;
        while (at < cell.size() && cell[at] == ' ') ++at;
        if (at < cell.size() && cell[at] == 'T') ++at;
        const int hour = DigitRun(cell, at, 2);
        if (hour < 0 || hour > 23 || at == cell.size() || cell[at] != ':') return false;
        ++at;
        const std::size_t minuteAt = at;
        const int minute = DigitRun(cell, at, 2);
        if (minute < 0 || minute > 59 || at - minuteAt != 2) return false;
        if (at < cell.size() && cell[at] == ':') {
            ++at;
            const std::size_t secondAt = at;
            const int second = DigitRun(cell, at, 2);
            if (second < 0 || second > 59 || at - secondAt != 2) return false;
        }
        return at == cell.size();
    };
    // A ninth digit means a longer number, not a date with something after it.
    if (cell.size() >= 8 && IsCompactDate(cell.substr(0, 8)) && (cell.size() == 8 || !IsDigit(cell[8]))) {
        year = DigitRun(cell, p, 4);
        month = DigitRun(cell, p, 2);
        day = DigitRun(cell, p, 2);
        if (!endsWithTime(p)) return DateRead::NotDateShaped;
    } else {
        // The run starts at 0, so `p` is now its digit count, and that picks the form: four digits
        // are a year, one or two a month or day, three fit nothing.
        const int first = DigitRun(cell, p, 4);
        if (first < 0) return DateRead::NotDateShaped;
        if (p == 4 && cell.compare(p, 3, "年") == 0) {
            // 2003年2月23日
            year = first;
            p += 3;
            month = DigitRun(cell, p, 2);
            if (month < 0 || cell.compare(p, 3, "月") != 0) return DateRead::NotDateShaped;
            p += 3;
            day = DigitRun(cell, p, 2);
            if (day < 0) return DateRead::NotDateShaped;
            // The closing character may be missing: "2003年2月23" is read as well.
            if (cell.compare(p, 3, "日") == 0 || cell.compare(p, 3, "号") == 0) p += 3;
            if (!endsWithTime(p)) return DateRead::NotDateShaped;
        } else if (p == 4) {
            // 2003-02-23, 2003/2/23, 2003.2.23
            year = first;
            if (p == cell.size() || (cell[p] != '-' && cell[p] != '/' && cell[p] != '.'))
                return DateRead::NotDateShaped;
            // The second mark must equal the first, so "2003-02/23" is refused.
            const char mark = cell[p++];
            const std::size_t monthAt = p;
            month = DigitRun(cell, p, 2);
            if (month < 0 || p == cell.size() || cell[p] != mark) return DateRead::NotDateShaped;
            ++p;
            day = DigitRun(cell, p, 2);
            if (day < 0 || p - monthAt > 5 || (p < cell.size() && IsDigit(cell[p])) || !endsWithTime(p))
                return DateRead::NotDateShaped;
        } else if (p <= 2) {
            // 2/23/2003: month first in the US, day first in much of the world.
            if (p == cell.size() || cell[p] != '/') return DateRead::NotDateShaped;
            ++p;
            const int second = DigitRun(cell, p, 2);
            if (second < 0 || p == cell.size() || cell[p] != '/') return DateRead::NotDateShaped;
            ++p;
            const std::size_t yearAt = p;
            year = DigitRun(cell, p, 4);
            // A two-digit year is refused, since its century would be a guess.
            if (p - yearAt != 4 || (p < cell.size() && IsDigit(cell[p])) || !endsWithTime(p))
                return DateRead::NotDateShaped;
            // Told before any calendar check, so even 23/2/2003, which can only be day first,
            // gives OrderUnknown here; with `monthFirst` it is NotADate.
            if (!monthFirst) return DateRead::OrderUnknown;
            month = first;
            day = second;
        } else {
            return DateRead::NotDateShaped;
        }
    }
    if (!IsCalendarDay(year, month, day)) return DateRead::NotADate;
    // Decimal places keep date order: 2003-02-23 becomes 20030223, and a later day is a larger
    // number.
    yyyymmdd = static_cast<std::uint32_t>(year * 10000 + month * 100 + day);
    return DateRead::Valid;
}

// Whole names are tried before numbered ones. The lists are compared with the key, so a new entry
// must be in NameKey's form, lower-case without spaces: "Draw No." is found as "drawno".
HeaderName ReadHeaderName(std::string_view cell) {
    const std::string key = NameKey(cell);
    HeaderName name;
    // The unsigned type matters: where char is signed, a byte of a Chinese character would be
    // negative and never reach 0x80.
    for (unsigned char c : key)
        if (c >= 0x80) name.chinese = true;
    const auto in = [&key](std::initializer_list<std::string_view> names) {
        for (auto n : names)
            if (key == n) return true;
        return false;
    };
    if (in({"期号", "期数", "期次", "期", "开奖期号", "开奖期数", "issue", "period", "draw", "drawno", "issueno"})) {
        name.role = HeaderRole::Issue;
    } else if (in({"日期", "开奖日期", "开奖时间", "时间", "date", "drawdate"})) {
        name.role = HeaderRole::Date;
    } else if (in({"红球", "红号", "红球号码", "red", "reds", "redballs"})) {
        name.role = HeaderRole::Reds;
    } else if (in({"号码", "开奖号码", "中奖号码", "numbers", "winningnumbers"})) {
        name.role = HeaderRole::Numbers;
    } else if (in({"蓝", "蓝球", "篮球", "蓝号", "蓝球号码", "blue", "b", "blueball", "bonus", "bonusball",
                   "bonusnumber", "special", "specialball"})) {
        name.role = HeaderRole::Blue;
    } else if (in({"前区", "前区号码", "前区号", "front", "fronts"})) {
        // Front and back zones share the roles of reds and blue; the flag alone tells that the
        // name belongs to the game with two backs.
        name.role = HeaderRole::Reds;
        name.twoBackGameName = true;
    } else if (in({"后区", "后区号码", "后区号", "back", "backs"})) {
        name.role = HeaderRole::Blue;
        name.twoBackGameName = true;
    } else {
        // A red place: a red name followed by 1..6 ("红1", "红球6", "red3", "r2"),
        // or a number's ("N1", "num2", "ball3") in a header whose blue is the bonus.
        for (std::string_view prefix :
             {"红球", "红号", "红", "redball", "red", "r", "number", "num", "no", "ball", "n"}) {
            // The key must be the prefix and exactly one more byte, so the order of the prefixes
            // does not matter: "red3" cannot match "r", and "red10" matches none.
            if (key.size() != prefix.size() + 1 || key.compare(0, prefix.size(), prefix) != 0) continue;
            const char place = key.back();
            if (place < '1' || place > '6') continue;
            name.role = HeaderRole::Red;
            name.redPlace = place - '0';
            break;
        }
        if (name.role != HeaderRole::Unknown) return name;
        // A front place of a 大乐透 table ("前区1", "前3", "front5"), a back
        // place ("后区1", "后2", "蓝1", "蓝球2", "back2").
        for (std::string_view prefix : {"前区", "前", "front"}) {
            if (key.size() != prefix.size() + 1 || key.compare(0, prefix.size(), prefix) != 0) continue;
            const char place = key.back();
            if (place < '1' || place > '6') continue;
            name.role = HeaderRole::Red;
            name.redPlace = place - '0';
            name.twoBackGameName = true;
            return name;
        }
        for (std::string_view prefix : {"后区", "后", "蓝球", "蓝", "back"}) {
            if (key.size() != prefix.size() + 1 || key.compare(0, prefix.size(), prefix) != 0) continue;
            const char place = key.back();
            if (place < '1' || place > '2') continue;
            name.role = HeaderRole::Blue;
            name.backPlace = place - '0';
            // A bare "蓝" was taken above as the single blue; with a place number it speaks of two
            // backs.
            name.twoBackGameName = true;
            return name;
        }
    }
    return name;
}

}  // namespace mirelk
