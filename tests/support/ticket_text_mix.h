#pragma once
// Input texts that mix good ticket lines with every kind of bad one, and the
// plain reading of them token by token: the yardstick the bulk runs (which
// read bytes, sixteen at a time, on several threads) must match row for row.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/text.h"
#include "core/text_reader.h"

namespace mirelk::testing {

// The line rule read the plain way: input-method forms to ASCII, then Tokenize
// and ParseNumber token by token, refusing repeated reds.
inline std::optional<Ticket> PlainTicketLine(std::string_view line) {
    const std::string ascii = AsciiForms(line);
    Ticket ticket;
    int pos = 0;
    std::uint64_t seen = 0;
    for (auto& red : ticket.reds) {
        const int value = ParseNumber(Tokenize(ascii, kTokenSeparators, pos));
        if (value < 1 || value > kRedMax || (seen >> value & 1u)) return std::nullopt;
        seen |= std::uint64_t{1} << value;
        red = static_cast<std::int8_t>(value);
    }
    const int blue = ParseNumber(Tokenize(ascii, kTokenSeparators, pos));
    if (blue < 1 || blue > kBlueMax) return std::nullopt;
    ticket.blue = static_cast<std::int8_t>(blue);
    return ticket;
}

struct PlainLine {
    std::string_view text;
    int lineNumber = 0;  // the editor's line: line ends before it (CR LF once) + 1
    std::optional<Ticket> ticket;
};

// The non-empty lines as Tokenize with CR and LF gives them, each numbered by
// counting line ends from the start of the text.
inline std::vector<PlainLine> PlainLines(std::string_view text) {
    std::vector<PlainLine> lines;
    int pos = 0;
    size_t counted = 0;
    int lineNumber = 1;
    for (;;) {
        const std::string_view line = Tokenize(text, "\r\n", pos);
        if (line.empty()) break;
        const auto start = static_cast<size_t>(line.data() - text.data());
        for (; counted < start; ++counted) {
            const char c = text[counted];
            if (c == '\n' || (c == '\r' && !(counted + 1 < text.size() && text[counted + 1] == '\n'))) ++lineNumber;
        }
        lines.push_back({line, lineNumber, PlainTicketLine(line)});
    }
    return lines;
}

// Checks a bulk run (a scoring or a prize check run) against the plain reading
// of its text, row for row: each row's line text, line number and validity, and
// for a valid row what `checkValidRow(row, line, runRow)` asserts of its figures.
// Stops at the first difference; call it under ASSERT_NO_FATAL_FAILURE.
template <typename Run, typename CheckValidRow>
void ExpectRowsOfPlainLines(const Run& run, const std::vector<PlainLine>& plain, CheckValidRow checkValidRow) {
    ASSERT_EQ(run.RowCount(), static_cast<int>(plain.size()));
    for (int row = 0; row < run.RowCount(); ++row) {
        const PlainLine& line = plain[static_cast<size_t>(row)];
        const auto& runRow = run.rows[static_cast<size_t>(row)];
        ASSERT_EQ(run.LineText(row), line.text) << "row " << row;
        ASSERT_EQ(run.LineNumberOf(row), line.lineNumber) << "row " << row;
        ASSERT_EQ(runRow.valid, line.ticket.has_value()) << "row " << row << ": " << line.text;
        if (!runRow.valid) continue;
        ASSERT_NO_FATAL_FAILURE(checkValidRow(row, line, runRow)) << "row " << row << ": " << line.text;
    }
}

// `count` lines of every shape a player's input holds, with every kind of line end.
inline std::string MixedTicketText(int count, unsigned seed) {
    std::mt19937 random(seed);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const auto two = [](int n) {
        return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
    };
    const char* const separators[] = {" ",
                                      ",",
                                      "-",
                                      "|",
                                      ":",
                                      "+",
                                      "  ",
                                      " , ",
                                      "\xEF\xBC\x8C",
                                      "\xE3\x80\x81",
                                      "\xEF\xBC\x9B",
                                      "\xEF\xBC\x8B",
                                      "\xEF\xBD\x9C",
                                      "\xE3\x80\x80",
                                      ";",
                                      "\t",
                                      "."};
    const char* const endings[] = {"\r\n", "\n", "\r", "\r\n\r\n", "\n\n\r", "\r\r\n"};
    const auto ticket = [&] {
        std::vector<int> reds;
        while (reds.size() < 6) {
            const int r = 1 + below(kRedMax);
            bool repeat = false;
            for (int x : reds) repeat = repeat || x == r;
            if (!repeat) reds.push_back(r);
        }
        reds.push_back(1 + below(kBlueMax));
        return reds;
    };
    std::string text;
    for (int i = 0; i < count; ++i) {
        std::vector<int> numbers = ticket();
        std::string line;
        const int shape = below(20);
        if (shape < 10) {
            // The exported form with one separator choice.
            const char number = ",- "[below(3)];
            const char redBlue = "|:+ "[below(4)];
            for (int k = 0; k < 7; ++k)
                line += (k ? std::string(1, k == 6 ? redBlue : number) : "") + two(numbers[static_cast<size_t>(k)]);
            if (shape == 9) line[static_cast<size_t>(3 * below(7))] = "0356"[below(4)];  // a changed tens digit
        } else {
            if (shape == 10) numbers[static_cast<size_t>(below(6))] = numbers[static_cast<size_t>(below(6))];
            if (shape == 11) numbers[static_cast<size_t>(below(7))] = below(3) == 0 ? 0 : 30 + below(10);
            if (shape == 12) numbers.pop_back();
            if (shape == 13) numbers.push_back(below(40));
            if (below(4) == 0) line += separators[below(3)];
            for (size_t k = 0; k < numbers.size(); ++k) {
                if (k) line += separators[below(shape == 14 ? 17 : 14)];
                std::string n = below(2) ? two(numbers[k]) : std::to_string(numbers[k]);
                if (shape == 15 && below(3) == 0) {
                    // Full-width digits, in part or in whole.
                    std::string wide;
                    for (char c : n)
                        wide += below(2) ? std::string{'\xEF', '\xBC', static_cast<char>('\x90' + (c - '0'))}
                                         : std::string(1, c);
                    n = wide;
                }
                if (shape == 16 && below(4) == 0) n += "a";
                if (shape == 16 && below(4) == 0) n = "\t" + n;
                line += n;
            }
            if (shape == 17) line = std::string(static_cast<size_t>(1 + below(30)), static_cast<char>(' ' + below(95)));
            if (shape == 18) line += "   " + std::string(static_cast<size_t>(below(60)), 'x');
            if (shape == 19 && !line.empty())
                line[static_cast<size_t>(below(static_cast<int>(line.size())))] = static_cast<char>(0x80 + below(128));
        }
        text += line;
        // The last line may end the text without a line end.
        if (i + 1 < count || below(2)) text += endings[below(6)];
    }
    return text;
}

}  // namespace mirelk::testing
