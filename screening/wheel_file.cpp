/*
 * Turns wheel text into rows of positions and back again. ReadWheelText cuts the text into lines,
 * lets ParseValues read each one, and collects sorted rows beside one fault per bad line. Only a
 * file without faults goes on to the second half, where the values as a whole are taken as
 * positions or as numbers and then stored as positions. WheelText writes the same format, with a
 * heading that the reader skips as a comment.
 */
#include "screening/wheel_file.h"

#include <algorithm>
#include <set>

namespace mirelk {

namespace {

// Rows wait here until the whole text is read, because a single late value can turn the file from
// positions into numbers.
struct ParsedLine {
    int line = 0;
    std::vector<int> values;
};

std::string LineFault(int line, const std::string& what) { return "第 " + std::to_string(line) + " 行：" + what; }

// Counting the carriage return as a separator lets files with CRLF line ends read like any other.
bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; }

// The values of one line, or a fault text.
std::string ParseValues(std::string_view line, int most, std::vector<int>& values) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsSeparator(line[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && !IsSeparator(line[end])) ++end;
        const std::string_view token = line.substr(i, end - i);
        // The two-character limit keeps stoi from overflowing: "07" reads as 7, while "100" is
        // refused here before any range test. A token is never empty, as it starts on a character
        // that is no separator.
        const bool digits =
            token.size() <= 2 && std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!digits) return "“" + std::string(token.substr(0, 16)) + "”不是号码";
        const int value = std::stoi(std::string(token));
        if (value < 1 || value > most) return std::to_string(value) + " 不在 1 至 " + std::to_string(most) + " 之内";
        values.push_back(value);
        i = end;
    }
    return {};
}

}  // namespace

WheelFileRows ReadWheelText(std::string_view text, int n, int k, int numberMax) {
    WheelFileRows read;
    const int most = numberMax > 0 ? numberMax : kWheelMaxPoints;
    std::vector<ParsedLine> lines;
    int lineNumber = 0;
    // Running up to and including the size gives an empty text, or the end after a final newline,
    // one empty line, which is then skipped.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos || line[first] == '#') {
            if (end == text.size()) break;
            continue;
        }
        ParsedLine parsed{lineNumber, {}};
        if (std::string fault = ParseValues(line, most, parsed.values); !fault.empty()) {
            read.faults.push_back(LineFault(lineNumber, fault));
        } else {
            if (k == 0) k = static_cast<int>(parsed.values.size());
            std::vector<int> sorted = parsed.values;
            // Sorting puts repeats side by side for the check below and makes each stored row
            // ascending, whatever order the file used.
            std::sort(sorted.begin(), sorted.end());
            if (static_cast<int>(sorted.size()) != k)
                read.faults.push_back(LineFault(
                    lineNumber, "有 " + std::to_string(sorted.size()) + " 个号码，应为 " + std::to_string(k) + " 个"));
            else if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
                read.faults.push_back(LineFault(lineNumber, "号码重复"));
            else
                lines.push_back({lineNumber, std::move(sorted)});
        }
        if (end == text.size()) break;
    }
    read.k = k;
    // Tested after the loop because k may come from the rows themselves. A fault already noted for
    // a line is left to speak alone.
    if (k < 1 || k > kGuaranteeMaxSize || k > n) {
        if (read.faults.empty())
            read.faults.push_back(lines.empty() ? std::string("文件中没有旋转矩阵的行")
                                                : "每行 " + std::to_string(k) + " 个号码，不合 " + std::to_string(n) +
                                                      " 个号码的旋转矩阵");
    }
    if (lines.empty() && read.faults.empty()) read.faults.push_back("文件中没有旋转矩阵的行");
    // Past this point at least one row with values exists, so the largest element taken below is
    // there.
    if (!read.faults.empty()) return read;

    std::set<int> distinct;
    for (const ParsedLine& line : lines) distinct.insert(line.values.begin(), line.values.end());
    // One value above n decides for the whole file: with n = 10, a single 12 makes every value a
    // number. A file of numbers that all lie within n is therefore read as positions.
    read.numbers = *distinct.rbegin() > n;
    if (read.numbers) {
        if (static_cast<int>(distinct.size()) > n) {
            read.faults.push_back("文件中有 " + std::to_string(distinct.size()) + " 个不同的号码，多于 " +
                                  std::to_string(n) + " 个");
            return read;
        }
        read.numberAt.assign(distinct.begin(), distinct.end());
    }
    for (const ParsedLine& line : lines)
        for (int value : line.values) {
            // With the numbers 3, 8, 20 in the file, 8 becomes position 2. The mapping keeps
            // order, so rows stay ascending.
            const int position =
                read.numbers ? static_cast<int>(std::lower_bound(read.numberAt.begin(), read.numberAt.end(), value) -
                                                read.numberAt.begin()) +
                                   1
                             : value;
            read.rows.push_back(static_cast<std::uint8_t>(position));
        }
    read.rowCount = static_cast<int>(lines.size());
    return read;
}

// Expects k above zero, since it divides by it, and rows holding whole rows of k positions.
std::string WheelText(const Guarantee& g, int n, const std::vector<std::uint8_t>& rows, std::string_view note) {
    std::string text = "# " + GuaranteeName(g) + "，每注 " + std::to_string(g.k) + " 个，" + std::to_string(n) +
                       " 个号码的位置 1 至 " + std::to_string(n) + "，" +
                       std::to_string(rows.size() / static_cast<std::size_t>(g.k)) + " 注";
    if (!note.empty()) text += "；" + std::string(note);
    text += '\n';
    for (std::size_t i = 0; i < rows.size(); ++i) {
        text += std::to_string(rows[i]);
        text += (i + 1) % static_cast<std::size_t>(g.k) == 0 ? '\n' : ' ';
    }
    return text;
}

}  // namespace mirelk
