// Known draws written in a layout the input chooses (separator, header or
// none, the columns' order, the issue's and the date's forms, the reds in six
// cells, one or with the blue, in any order, a row number, quotes, line ends,
// encoding) and imported: they come back exactly, every one with its issue,
// numbers and date, or none does. Without a header the blue is last, the one
// order a file without names can be read in.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/draw_import.h"
#include "core/encoding.h"
#include "fuzz_check.h"
#include "tests/support/utf16_text.h"

using namespace mirelk;

namespace {
// `reds` must stay ascending, since the final check sorts what was read and compares it with this
// array cell by cell. `issue` needs at least four digits, because one issue form cuts it after the
// fourth.
struct Known {
    const char* issue;
    std::array<int, 6> reds;
    int blue;
    int year, month, day;
};
// The first draws of the real history; the dates are theirs.
constexpr Known kKnown[] = {
    {"2003001", {10, 11, 12, 13, 26, 28}, 11, 2003, 2, 23}, {"2003002", {4, 9, 19, 20, 21, 26}, 12, 2003, 2, 27},
    {"2003003", {1, 7, 10, 23, 28, 32}, 16, 2003, 3, 2},    {"2003004", {4, 6, 7, 10, 13, 25}, 3, 2003, 3, 6},
    {"2003005", {4, 6, 15, 17, 30, 31}, 16, 2003, 3, 9},    {"2003006", {1, 3, 10, 21, 26, 27}, 6, 2003, 3, 13},
};

// One column of the layout. Reds may spread over six cells, and when they share a cell with the
// blue the row has no Blue part.
enum class Part : std::uint8_t { Serial, Issue, Date, Reds, Blue };

// Patterns that take fewer than three numbers are fine: printf ignores surplus arguments. A result
// over 63 bytes would be cut.
std::string Format(const char* pattern, int a, int b = 0, int c = 0) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

// Whatever the form, the import must give back the bare digits: form 3 writes 2003001 as
// "2003-001", and the draw is still checked against "2003001".
std::string IssueCell(const Known& k, int form) {
    const std::string digits = k.issue;
    switch (form) {
        case 1: return digits + "期";
        case 2: return "第" + digits + "期";
        case 3: return digits.substr(0, 4) + "-" + digits.substr(4);
        default: return digits;
    }
}

// Form 5 puts the month first, so 2 March 2003 becomes "3/2/2003" and must be read as 20030302,
// not 20030203.
std::string DateCell(const Known& k, int form, int time) {
    std::string date;
    switch (form) {
        case 1: date = Format("%04d/%d/%d", k.year, k.month, k.day); break;
        case 2: date = Format("%04d.%d.%d", k.year, k.month, k.day); break;
        case 3: date = Format("%04d年%d月%d日", k.year, k.month, k.day); break;
        case 4: date = Format("%04d%02d%02d", k.year, k.month, k.day); break;
        case 5: date = Format("%d/%d/%04d", k.month, k.day, k.year); break;
        default: date = Format("%04d-%02d-%02d", k.year, k.month, k.day); break;
    }
    // The time follows a space inside the same cell, so in a row separated by blanks it looks like
    // one more cell, which the header doesn't name.
    if (time == 1) date += " 21:15";
    if (time == 2) date += " 21:15:00";
    return date;
}

// `place` counts from 1 and matters only when the reds have six cells, giving N1 to N6 or their
// Chinese counterparts.
std::string ColumnName(Part part, bool english, int redsMode, int place) {
    switch (part) {
        case Part::Serial: return english ? "Seq" : "序号";
        case Part::Issue: return english ? "Issue" : "期号";
        case Part::Date: return english ? "Date" : "开奖日期";
        case Part::Reds:
            if (redsMode == 2) return english ? "Numbers" : "开奖号码";
            if (redsMode == 1) return english ? "Reds" : "红球";
            return english ? "N" + std::to_string(place) : "红" + std::to_string(place);
        case Part::Blue: return english ? "Bonus" : "蓝球";
    }
    return {};
}

using mirelk::testing::Utf16;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Every choice below is drawn from the input in a fixed order, so adding or moving a draw
    // changes what saved inputs mean. Once the input runs out each draw yields its lowest value,
    // which is still a valid layout: an empty input writes the first draw alone, tab-separated,
    // without header or date.
    FuzzedDataProvider in(data, size);
    const std::size_t count = in.ConsumeIntegralInRange<std::size_t>(1, std::size(kKnown));
    const int separator = in.ConsumeIntegralInRange(0, 4);  // tab, comma, semicolon, space, mixed blanks
    const bool blank = separator >= 3;
    const int header = in.ConsumeIntegralInRange(0, 2);  // none, Chinese, English
    const bool dated = in.ConsumeBool();
    const int dateForm = in.ConsumeIntegralInRange(0, 5);
    const int time = in.ConsumeIntegralInRange(0, 2);
    const int issueForm = in.ConsumeIntegralInRange(0, 3);
    const int redsMode = in.ConsumeIntegralInRange(0, 2);  // six cells, one cell, one cell with the blue
    const bool serial = in.ConsumeBool();
    const bool quoted = in.ConsumeBool();
    const bool twoDigits = in.ConsumeBool();
    const int lineEnd = in.ConsumeIntegralInRange(0, 2);
    const int encoding = in.ConsumeIntegralInRange(0, 4);  // UTF-8, with BOM, GB18030, UTF-16LE, UTF-16BE

    std::vector<Part> parts = {Part::Issue, Part::Reds};
    if (redsMode != 2) parts.push_back(Part::Blue);
    if (header != 0) {
        // Any order the header names.
        if (dated) parts.push_back(Part::Date);
        // A Fisher-Yates shuffle: each step swaps the last unsettled column with one at or before
        // it, so no column is lost or doubled.
        for (std::size_t i = parts.size(); i > 1; --i)
            std::swap(parts[i - 1], parts[in.ConsumeIntegralInRange<std::size_t>(0, i - 1)]);
    } else if (dated) {
        // The value 2 stands for the end, after the blue; used as a plain index it would put the
        // date between reds and blue when these are separate columns.
        const auto at = in.ConsumeIntegralInRange<std::size_t>(0, 2);  // before or after the issue, or last
        parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(at == 2 ? parts.size() : at), Part::Date);
    }
    // Inserted after the shuffle, so the row number stays the first column even under a header.
    if (serial) parts.insert(parts.begin(), Part::Serial);

    const std::string marks = "\t,; ";
    // With mixed blanks each call draws again, so the gaps within one row can differ.
    const auto split = [&]() -> std::string {
        if (separator < 4) return std::string(1, marks[static_cast<std::size_t>(separator)]);
        // Marks a tab-, comma- or semicolon-separated reading never splits at,
        // so that every row is read the same way.
        static constexpr const char* kMixed[] = {" ", "  ", "|", "+", " | "};
        return kMixed[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kMixed) - 1)];
    };
    // No cell text contains a quote, so wrapping needs no escaping.
    const auto cell = [&](std::string text) { return quoted && !blank ? "\"" + text + "\"" : text; };
    const char* number = twoDigits ? "%02d" : "%d";

    std::string text;
    const char* end = lineEnd == 0 ? "\n" : lineEnd == 1 ? "\r\n" : "\r";
    if (header != 0) {
        std::string row;
        for (Part part : parts) {
            // Six red cells need six names, or the header would have fewer columns than the rows.
            const int places = part == Part::Reds && redsMode == 0 ? 6 : 1;
            for (int p = 1; p <= places; ++p) {
                if (!row.empty()) row += split();
                row += cell(ColumnName(part, header == 2, redsMode, p));
            }
        }
        text += row + end;
    }
    for (std::size_t d = 0; d < count; ++d) {
        const Known& k = kKnown[d];
        std::array<int, 6> reds = k.reds;
        // Shuffles a copy; the table keeps its ascending order for the comparison at the end.
        for (std::size_t i = reds.size(); i > 1; --i)
            std::swap(reds[i - 1], reds[in.ConsumeIntegralInRange<std::size_t>(0, i - 1)]);
        std::string row;
        const auto add = [&](const std::string& c) {
            // An empty row marks the first cell; this works because no cell is ever empty.
            if (!row.empty()) row += split();
            row += c;
        };
        for (Part part : parts) {
            switch (part) {
                case Part::Serial: add(cell(std::to_string(d + 1))); break;
                case Part::Issue: add(cell(IssueCell(k, issueForm))); break;
                case Part::Date: add(cell(DateCell(k, dateForm, time))); break;
                case Part::Reds:
                    if (redsMode == 0) {
                        for (int red : reds) add(cell(Format(number, red)));
                    } else {
                        // The first draw in this form, before shuffling, is "10 11 12 13 26 28",
                        // with "+11" appended when the blue shares the cell.
                        std::string all;
                        for (int red : reds) all += (all.empty() ? "" : " ") + Format(number, red);
                        if (redsMode == 2) all += "+" + Format(number, k.blue);
                        add(cell(all));
                    }
                    break;
                case Part::Blue: add(cell(Format(number, k.blue))); break;
            }
        }
        text += row + end;
    }

    std::string bytes;
    switch (encoding) {
        case 1: bytes = "\xEF\xBB\xBF" + text; break;
        // A failed conversion stops the run here, so it can't pass for a file the import declined.
        case 2: FUZZ_CHECK(Utf8ToGb18030(text, bytes)); break;
        case 3: bytes = Utf16(text, true); break;
        case 4: bytes = Utf16(text, false); break;
        default: bytes = text; break;
    }
    const ImportText decoded = DecodeImportBytes(bytes);
    const DrawImport read = ReadDrawImport(decoded.text, decoded.encoding);
    // Reading nothing is accepted, but a partial reading isn't: three draws out of four go on to
    // the checks and fail the count.
    if (read.draws.empty())
        return 0;  // not at all
                   // ... or exactly. A failure shows the text it read first.
    const auto check = [&](bool ok, const char* what) {
        if (ok) return;
        std::fprintf(stderr, "%s\n%s\n", text.c_str(), DescribeLayout(read.layout).c_str());
        for (const UnreadableLine& u : read.unreadable)
            std::fprintf(stderr, "%u: %s\n", u.line, ImportRefusalText(u).c_str());
        std::fprintf(stderr, "property failed: %s\n", what);
        std::abort();
    };
    check(read.layout.recognised, "read.layout.recognised");
    check(read.unreadable.empty(), "read.unreadable.empty()");
    // Must come before the loop, which indexes `read.draws` up to `count`; a failed check aborts,
    // so the loop isn't reached with fewer.
    check(read.draws.size() == count, "read.draws.size() == count");
    for (std::size_t d = 0; d < count; ++d) {
        const Known& k = kKnown[d];
        // Draws are matched by position, so the import must also keep the order of the rows.
        const ImportedDraw& draw = read.draws[d];
        check(draw.issue == k.issue, "draw.issue == k.issue");
        RedCombo reds = draw.ticket.reds;
        std::sort(reds.begin(), reds.end());
        for (std::size_t i = 0; i < reds.size(); ++i) check(reds[i] == k.reds[i], "reds[i] == k.reds[i]");
        check(draw.ticket.blue == k.blue, "draw.ticket.blue == k.blue");
        // The date as one number: 2003, 2, 23 gives 20030000 + 200 + 23 = 20030223. A layout
        // without dates must give 0.
        const auto date = static_cast<std::uint32_t>(k.year * 10000 + k.month * 100 + k.day);
        check(draw.date == (dated ? date : 0u), "draw.date == (dated ? date : 0u)");
    }
    return 0;
}
