/*
 * Keeps one game's paid amounts as a vector of draws sorted by issue, and moves them to and from a
 * CSV file. Loading takes the whole file as text, gathers consecutive rows of one issue into a
 * draw and puts each draw into a fresh record, which replaces the caller's once every line has
 * been accepted. Saving builds the text from the record and hands it to the file writer. Lookups
 * are binary searches, so they depend on Put keeping the order. Money is a whole number of 分 in
 * memory and 元 text in the file.
 */
#include "core/paid_prizes.h"

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "core/csv_cell.h"
#include "core/fileio.h"
#include "core/history_merge.h"

namespace mirelk {

namespace {
constexpr std::string_view kHeader = "期号,销售额,奖池,奖级,追加,中奖注数,单注奖金";
constexpr std::size_t kColumns = 7;
// Far more than both games' histories with all their levels.
constexpr std::size_t kMaxFileBytes = 64u << 20;

// from_chars stops at the first character that is no digit, so comparing `ptr` with the end
// refuses "12x". It does accept a minus sign, hence the test for values below zero. A number past
// 64 bits comes back as an error in `ec`.
std::optional<std::int64_t> ParseCount(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < 0) return std::nullopt;
    return value;
}

std::string OptionalYuan(const std::optional<Fen>& amount) { return amount ? YuanText(*amount) : std::string(); }

// The cells are views into `line` and last only as long as its text. Every comma divides, and what
// follows the last one is a cell even when empty: "a,," gives three. An amount in the file must
// therefore stand without thousands commas, as YuanText writes it.
std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = line.find(',', from);
        cells.push_back(line.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        if (comma == std::string_view::npos) return cells;
        from = comma + 1;
    }
}

// An amount cell: empty is not published; anything else must be 元.
bool ReadAmountCell(std::string_view cell, std::optional<Fen>& amount) {
    // `amount` is left as it was, which is nullopt in the fresh draws and levels the reader
    // passes.
    if (cell.empty()) return true;
    amount = ParseYuan(cell);
    return amount.has_value();
}
}  // namespace

std::optional<Fen> ParseYuan(std::string_view text) {
    constexpr Fen kMaxYuan = 1'000'000'000'000'000LL;  // far past any sales figure, far below overflow
    Fen yuan = 0;
    // `digits` counts everything before the point, `groupDigits` what came since the last comma.
    // "982,320,278.84" leaves the loop with yuan 982320278 and groupDigits 3, and returns
    // 98232027884. "1234,567" fails at its comma, "12,34" after the loop.
    std::size_t i = 0, digits = 0, groupDigits = 0;
    bool grouped = false;
    for (; i < text.size() && text[i] != '.'; ++i) {
        const char c = text[i];
        if (c == ',') {
            // A thousands comma: after one to three digits first, then after exactly three.
            if (digits == 0 || (grouped && groupDigits != 3) || (!grouped && groupDigits > 3)) return std::nullopt;
            grouped = true;
            groupDigits = 0;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        yuan = yuan * 10 + (c - '0');
        // Tested after each digit, so `yuan` is at most 10^15 before the next step multiplies it
        // by 10 or the return by 100; neither can overflow.
        if (yuan > kMaxYuan) return std::nullopt;
        ++digits;
        ++groupDigits;
    }
    if (digits == 0 || (grouped && groupDigits != 3)) return std::nullopt;
    Fen fen = 0;
    if (i < text.size()) {  // the decimals
        const std::string_view decimals = text.substr(i + 1);
        if (decimals.empty() || decimals.size() > 2) return std::nullopt;
        for (char c : decimals) {
            if (c < '0' || c > '9') return std::nullopt;
        }
        // A single decimal counts tenths: "5.8" is 580 分, "5.08" is 508.
        fen = (decimals[0] - '0') * 10 + (decimals.size() > 1 ? decimals[1] - '0' : 0);
    }
    return yuan * 100 + fen;
}

std::string YuanText(Fen amount) {
    std::string text = amount < 0 ? "-" : "";
    const Fen magnitude = amount < 0 ? -amount : amount;
    text += std::to_string(magnitude / 100);
    const Fen fen = magnitude % 100;
    if (fen != 0) {
        text += '.';
        // The tens digit is written even when zero, to hold the place: 1005 gives "10.05", 1050
        // gives "10.5".
        text += static_cast<char>('0' + fen / 10);
        if (fen % 10 != 0) text += static_cast<char>('0' + fen % 10);
    }
    return text;
}

const PaidDraw* PaidPrizes::Find(std::string_view issue) const {
    const auto it = std::lower_bound(draws_.begin(), draws_.end(), issue,
                                     [](const PaidDraw& d, std::string_view i) { return IssueBefore(d.issue, i); });
    // Issues with different texts may rank equal under IssueBefore. The loop walks that whole run
    // and accepts only the exact text.
    for (auto at = it; at != draws_.end() && !IssueBefore(issue, at->issue); ++at)
        if (at->issue == issue) return &*at;
    return nullptr;
}

std::optional<Fen> PaidPrizes::Amount(std::string_view issue, int level, bool additional) const {
    const PaidDraw* draw = Find(issue);
    if (!draw) return std::nullopt;
    for (const PaidLevel& paid : draw->levels)
        if (paid.level == level && paid.additional == additional) return paid.amount;
    return std::nullopt;
}

void PaidPrizes::Put(PaidDraw draw) {
    // With levels in a fixed order, the base row before the 追加 row of the same level, the file and
    // comparisons of draws do not depend on the order they arrived in.
    std::sort(draw.levels.begin(), draw.levels.end(), [](const PaidLevel& a, const PaidLevel& b) {
        return a.level != b.level ? a.level < b.level : a.additional < b.additional;
    });
    const auto it = std::lower_bound(draws_.begin(), draws_.end(), draw.issue,
                                     [](const PaidDraw& d, const std::string& i) { return IssueBefore(d.issue, i); });
    for (auto at = it; at != draws_.end() && !IssueBefore(draw.issue, at->issue); ++at) {
        if (at->issue == draw.issue) {
            *at = std::move(draw);
            return;
        }
    }
    // No record has this exact issue, so the draw goes in front of any that rank equal to it, and
    // the vector stays sorted.
    draws_.insert(it, std::move(draw));
}

std::string PaidPrizesCsv(const PaidPrizes& prizes) {
    std::string out(kHeader);
    out += "\r\n";
    const auto row = [&](const PaidDraw& draw, const PaidLevel* level) {
        AppendCsvCell(out, draw.issue);
        out += ',';
        out += OptionalYuan(draw.sales);
        out += ',';
        out += OptionalYuan(draw.pool);
        out += ',';
        if (level) {
            out += std::to_string(level->level);
            out += level->additional ? ",1," : ",0,";
            if (level->winners) out += std::to_string(*level->winners);
            out += ',';
            out += OptionalYuan(level->amount);
        } else {
            // Three commas make the four empty level cells, so the row still has the seven columns
            // the reader insists on.
            out += ",,,";
        }
        out += "\r\n";
    };
    for (const PaidDraw& draw : prizes.Draws()) {
        if (draw.levels.empty()) row(draw, nullptr);
        for (const PaidLevel& level : draw.levels) row(draw, &level);
    }
    return out;
}

bool ReadPaidPrizesCsv(std::string_view text, PaidPrizes& prizes, std::string& error) {
    // A byte order mark would otherwise count as part of the first line and make the header
    // comparison fail.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    PaidPrizes read;
    PaidDraw current;
    // Stores the draw gathered so far and starts an empty one. Before the first data row the issue
    // is empty, and nothing is stored.
    const auto flush = [&] {
        if (!current.issue.empty()) read.Put(std::move(current));
        current = PaidDraw();
    };
    std::size_t from = 0;
    int lineNumber = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(from, end - from);
        // For a last line without a line feed this lands past the end of the text, which ends the
        // loop.
        from = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (lineNumber == 1) {
            if (line != kHeader) {
                error = "第 1 行不是奖金文件的表头";
                return false;
            }
            continue;
        }
        if (line.empty()) continue;
        const auto refuse = [&](const char* why) {
            error = "第 " + std::to_string(lineNumber) + " 行：" + why;
            return false;
        };
        const std::vector<std::string_view> cells = SplitCells(line);
        if (cells.size() != kColumns) return refuse("应为 7 列");
        if (cells[0].empty()) return refuse("没有期号");
        // A new issue closes the draw before it. Sales and pool are read from the first row of a
        // draw only; its further rows add levels.
        if (cells[0] != current.issue) {
            flush();
            current.issue = std::string(cells[0]);
            if (!ReadAmountCell(cells[1], current.sales)) return refuse("销售额不是金额");
            if (!ReadAmountCell(cells[2], current.pool)) return refuse("奖池不是金额");
            // The earlier draws are already flushed into `read`, so an issue found there had its
            // rows earlier in the file, with another issue between. The rows of a draw must stand
            // together.
            if (read.Find(current.issue)) return refuse("期号重复");
        }
        if (cells[3].empty() && cells[4].empty() && cells[5].empty() && cells[6].empty()) continue;
        PaidLevel level;
        const auto number = ParseCount(cells[3]);
        if (!number || *number < 1 || *number > 20) return refuse("奖级不是 1 至 20 的数");
        level.level = static_cast<int>(*number);
        if (cells[4] != "0" && cells[4] != "1") return refuse("追加应为 0 或 1");
        level.additional = cells[4] == "1";
        if (!cells[5].empty()) {
            level.winners = ParseCount(cells[5]);
            if (!level.winners) return refuse("中奖注数不是数");
        }
        if (!ReadAmountCell(cells[6], level.amount)) return refuse("单注奖金不是金额");
        current.levels.push_back(level);
    }
    if (lineNumber == 0) {
        error = "文件是空的";
        return false;
    }
    // No following issue closes the last draw, so it is stored here.
    flush();
    prizes = std::move(read);
    return true;
}

std::filesystem::path PaidPrizesFileBeside(const std::filesystem::path& historyFile, const GameDescription& game) {
    return historyFile.parent_path() / (std::string(game.key) + "-prizes.csv");
}

bool LoadPaidPrizes(const std::filesystem::path& file, PaidPrizes& prizes, std::string& error) {
    std::error_code ec;
    // Only a definite "not there" counts as an empty record. If the check itself fails, `ec` is
    // set and the read below decides.
    if (!std::filesystem::exists(file, ec) && !ec) {
        prizes = PaidPrizes();
        return true;
    }
    std::string readError;
    const auto text = ReadWholeFile(file, &readError, kMaxFileBytes);
    if (!text) {
        error = readError;
        return false;
    }
    if (!ReadPaidPrizesCsv(*text, prizes, error)) {
        error = file.string() + "：" + error;
        return false;
    }
    return true;
}

bool SavePaidPrizes(const std::filesystem::path& file, const PaidPrizes& prizes, std::string& error) {
    return WriteFileAtomically(file, PaidPrizesCsv(prizes), &error);
}

}  // namespace mirelk
