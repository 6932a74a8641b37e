#pragma once
// Reading draws from the tables players keep elsewhere: spreadsheet exports
// (CSV, "Unicode text"), rows copied from web pages, text lists. The layout is
// recognised from the content, never from the file's name:
//
//   - cells separated by tab, comma, semicolon, or by spaces and the text
//     forms' marks ("|", ":", "+"), also mixed ("2003001:10 11 12 13 26 28|11");
//   - an optional header row naming the columns in Chinese or English
//     (期号/issue/draw, 日期/date, 红1..红6/red1..red6/N1..N6, 红球/reds,
//     开奖号码/numbers, 蓝球/blue/bonus), honoured whatever the separator;
//     columns it does not name are not read;
//   - an issue "2003001", "2003001期", "第2003001期" or "2003-001", perhaps
//     after a row number;
//   - an optional date anywhere in the row (see ReadDateCell);
//   - the six reds in six cells or in one ("10 11 12 13 26 28");
//   - the blue last, or wherever the header names it.
//
// The bytes are UTF-16 with its byte-order mark, strict UTF-8 (with or without
// its mark) or else GB18030, decoded as every other file from outside is; bytes
// after a UTF-8 mark are UTF-8 even when some are not (each such byte is U+FFFD).
//
// Nothing is guessed: a row that is not a whole draw is reported with its line
// number and why, and no draw is made of it. An issue must be decimal digits; an
// issue of five digits has a two-digit year ("03001") that the history would keep
// as a different issue from "2003001", so it is refused with a reason that says
// to write the year out.
//
// The rows are read as draws of one game, 双色球 unless another is given. For
// 大乐透 the same layouts hold with its zones: five front numbers (红1..红5,
// 前区1..前区5, or 红球/前区 in one cell) and two back numbers (蓝1, 蓝2,
// 后区1, 后区2, or 蓝球/后区 in one cell), the backs the last two numbers of a
// row read by content ("07001 2007-05-30 22 24 29 31 35 + 04 11"), where a
// "|" or "+" among the numbers stands only between the zones. Its issues
// are five digits as published ("07001"); one written with the year in full
// ("2007001", "2007-001") is the same issue and is kept as "07001"; any other
// length is refused. A table that reads as draws of the other game in more of
// its first rows than as the game's own is not read (ImportLayout::looksLike):
// a 大乐透 table with seven-digit issues often holds rows that would pass for
// 双色球 draws. A header naming the game's own columns is overruled only by one
// naming the other game's.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/import_cells.h"
#include "core/text_lines.h"
#include "core/ticket.h"

namespace mirelk {

// A file larger than the history file's cap is refused unread; so is anything
// but a regular file.

// One draw as read: the numbers of each zone in the order the row gives them,
// in the ticket's seven bytes as the history keeps them (大乐透: the five
// fronts, then the two backs).
struct ImportedDraw {
    std::string issue;
    Ticket ticket;
    std::uint32_t date = 0;  // yyyymmdd, 0 when the row has none
    std::uint32_t line = 0;  // 1-based line of the file
};

// Why a row was not read, the first fault in reading order.
enum class ImportRefusal : std::uint8_t {
    MissingIssue,      // no issue cell, or an empty one
    IssueNotNumber,    // the issue is not decimal digits
    TwoDigitYear,      // a five-digit issue ("03001")
    DateNotDate,       // a date cell that is no day of the calendar
    DateOrderUnknown,  // "2/23/2003" outside a column an English header names
    NotNumber,         // a number cell holds something else
    RedCount,          // not six reds (`value`: how many)
    RedOutOfRange,     // a red outside 1..33 (`value`)
    RepeatedRed,       // a red a second time (`value`)
    MissingBlue,       // no blue
    BlueOutOfRange,    // a blue outside 1..16 (`value`)
    IssueRepeated,     // the issue of an earlier row with other numbers (`value`: that line)
    UnknownHeader,     // a first row of names that names no issue, reds and blue
    ColumnCount,       // more cells than the header's columns, parted by spaces (`value`; `text`: the columns)
    NoLayout,          // a row of a file whose layout was not recognised: nothing of it is read
    IssueForm,         // not the game's issue form (大乐透: five digits; `value`: how many are due)
    BlueCount,         // not as many back numbers as the game draws (`value`: how many)
    RepeatedBlue,      // a back number a second time (`value`)
    OtherGame,         // a row of a table that reads as the other game's (`value`: its GameId)
    ZoneMark,          // a "|" or "+" that does not stand between the fronts and the backs
};

struct UnreadableLine {
    std::uint32_t line = 0;
    ImportRefusal refusal = ImportRefusal::MissingIssue;
    int value = 0;
    std::string text;  // the cell at fault (the issue, the date, the token), cut to 40 bytes
};

// The ticket with the numbers of each zone of `game` ascending, as the history
// keeps a draw.
Ticket ZonesAscending(Ticket ticket, const GameDescription& game);

// The Chinese reason, e.g. "红球有5个，应为6个", "蓝球17超出1至16"; a 大乐透
// row's names its zones 前区 and 后区 ("后区13超出1至12").
std::string ImportRefusalText(const UnreadableLine& line, const GameDescription& game = Ssq);

enum class HeaderLanguage : std::uint8_t { None, Chinese, English };
enum class DatePlace : std::uint8_t { None, BeforeIssue, AfterIssue, AfterNumbers };

// A layout is recognised when a header names the columns, or else when more
// than half of the first rows that could be draws (seven numbers or more) read
// as draws by content. A file whose layout is not recognised gives no draw, not
// even of the rows that happen to fit a layout: that would be a guess.
struct ImportLayout {
    GameId game = GameId::Ssq;  // the game the rows were read as
    bool recognised = false;
    // Not recognised because the rows read as draws of this other game in more
    // of the first rows (`sampleReadAsOther`) than as the game's own.
    std::optional<GameId> looksLike;
    std::uint32_t sampleReadAsOther = 0;
    bool serialColumn = false;     // a row number stands before the issue
    std::uint32_t sampleRows = 0;  // the first rows that could be draws
    std::uint32_t sampleRead = 0;  // ... and how many of them the layout read
    std::string encoding;          // "UTF-8", "UTF-8（带BOM）", "UTF-16LE", "UTF-16BE", "GB18030"
    CellSeparator separator = CellSeparator::Blank;
    std::string blankMarks;  // Blank: the separators the rows use, e.g. " :|"
    HeaderLanguage header = HeaderLanguage::None;
    std::uint32_t headerLine = 0;  // the line of the header row, 0 when none
    DatePlace date = DatePlace::None;
    bool redsInOneCell = false;
    bool blueByHeader = false;  // the header names the blue's column (else it is the last number)
};

// The layout in a line of Chinese, e.g. "UTF-8，逗号分隔，中文表头，日期在期号后，红球分6列，蓝球在最后";
// one not recognised says what was tried.
std::string DescribeLayout(const ImportLayout& layout);

struct DrawImport {
    ImportLayout layout;
    std::vector<ImportedDraw> draws;  // file order; an issue that repeats with the same numbers is kept once
    std::vector<UnreadableLine> unreadable;
    std::uint32_t repeatedSame = 0;  // rows that repeat an earlier row's issue and numbers
    bool cancelled = false;          // the run was cancelled: draws and unreadable are incomplete
};

// The text of the bytes and the name of their encoding (ImportLayout::encoding).
struct ImportText {
    std::string text;
    std::string encoding;
};
ImportText DecodeImportBytes(std::string_view bytes);
// The decoded text of a draw file, or nothing (with `error` set to the Chinese
// reason and path) when it is no regular file or larger than kMaxHistoryFileBytes.
std::optional<ImportText> ReadImportFile(const std::filesystem::path& file, std::string& error);

// Reads the draws of `game` in decoded text. `control` may cancel the run and
// counts progress in bytes of `text`.
DrawImport ReadDrawImport(std::string_view text, std::string encoding, const RunControl& control = {},
                          const GameDescription& game = Ssq);

// The whole import of a file: refused unread (with `error` set to the Chinese
// reason and path, and false returned) when it is no regular file or larger
// than kMaxHistoryFileBytes.
bool ImportDrawFile(const std::filesystem::path& file, DrawImport& result, std::string& error,
                    const RunControl& control = {}, const GameDescription& game = Ssq);

// "2003-02-23" of a yyyymmdd date, empty for 0.
std::string FormatImportDate(std::uint32_t yyyymmdd);

}  // namespace mirelk
