#include "core/draw_import.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "core/encoding.h"
#include "core/fileio.h"
#include "core/history.h"
#include "core/history_line.h"
#include "core/import_cells.h"
#include "core/import_row.h"
#include "core/text_reader.h"

namespace mirelk {

namespace {
// The rows the layout is recognised from.
constexpr std::size_t kSampleRows = 200;

// Bytes from 0x80 up count as letters, so a header in Chinese is noticed without decoding it. A
// first row without letters is never tried as a header.
bool HasLetters(std::string_view line) {
    for (char c : line) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    }
    return false;
}

// What a header cell names in a table of `game`: a name only a game of two
// back numbers uses is no name in a 双色球 table, as it has always been.
HeaderName ReadHeaderName(std::string_view cell, const GameDescription& game) {
    const HeaderName name = mirelk::ReadHeaderName(cell);
    if (name.twoBackGameName && game.back.picks == 1) return {};
    return name;
}

// The names of a header row, and whether they name an issue, the front numbers
// (each place of them, and no other, or all in one cell) and the back ones.
bool ReadHeader(const std::vector<std::string_view>& cells, const GameDescription& game, std::vector<HeaderName>& names,
                bool& chinese) {
    names.clear();
    chinese = false;
    bool issue = false, reds = false, numbers = false, blue = false;
    int places = 0, backPlaces = 0;
    for (auto cell : cells) {
        names.push_back(ReadHeaderName(cell, game));
        const HeaderName& n = names.back();
        if (n.role != HeaderRole::Unknown && n.chinese) chinese = true;
        issue |= n.role == HeaderRole::Issue;
        reds |= n.role == HeaderRole::Reds;
        numbers |= n.role == HeaderRole::Numbers;
        blue |= n.role == HeaderRole::Blue && n.backPlace == 0;
        if (n.role == HeaderRole::Red) places |= 1 << n.redPlace;
        if (n.role == HeaderRole::Blue && n.backPlace > 0) backPlaces |= 1 << n.backPlace;
    }
    const auto everyPlace = [](int picks) { return ((1 << picks) - 1) << 1; };
    const bool allPlaces = places == everyPlace(game.front.picks);
    const bool allBackPlaces = game.back.picks > 1 && backPlaces == everyPlace(game.back.picks);
    return issue && (allPlaces || reds || numbers) && (blue || allBackPlaces || numbers);
}

struct Candidate {
    ReadPlan plan;
    bool headerSkipped = false;
    bool headerNamed = false;  // the first row names the columns and the rows are read by them
    HeaderLanguage header = HeaderLanguage::None;
    std::size_t score = 0;       // sample rows read
    std::size_t candidates = 0;  // sample rows that could be draws
    RowShape shape;              // of the first row read
    std::string_view shapeLine;

    bool Recognised() const { return headerNamed || (score > 0 && score * 2 > candidates); }
};

struct SampleRow {
    std::uint32_t line;
    std::string_view text;
};

// A row that could be a draw in some layout holds at least seven runs of digits
// (an issue and six reds, the blue perhaps missing; 大乐透: six, an issue and
// five fronts); a title, a note or a page's footer holds fewer, and says
// nothing of the layout.
bool CouldBeDraw(std::string_view row, const GameDescription& game) {
    int runs = 0;
    bool inRun = false;
    for (char c : row) {
        const bool digit = c >= '0' && c <= '9';
        if (digit && !inRun) ++runs;
        inRun = digit;
    }
    return runs >= game.front.picks + 1;
}

// The sample rows after the header (when skipped) read with `c.plan`.
void ScoreRows(Candidate& c, const std::vector<SampleRow>& sample, std::size_t from) {
    RowReader r;
    ImportedDraw draw;
    UnreadableLine why;
    RowShape shape;
    bool blank = false;
    for (std::size_t i = from; i < sample.size(); ++i) {
        if (CouldBeDraw(sample[i].text, *c.plan.game)) ++c.candidates;
        if (!ReadRow(sample[i].text, c.plan, r, draw, why, shape, blank)) continue;
        if (c.score++ == 0) {
            c.shape = shape;
            c.shapeLine = sample[i].text;
        }
    }
}

// Whether a header names the issue before every number and the blue (alone or
// ending the draw in one cell) after them.
bool IssueFirstBlueLast(const std::vector<HeaderName>& columns) {
    bool issue = false;
    HeaderRole last = HeaderRole::Unknown;
    for (const HeaderName& n : columns) {
        if (n.role == HeaderRole::Issue) issue = true;
        if (n.role == HeaderRole::Red || n.role == HeaderRole::Reds || n.role == HeaderRole::Numbers ||
            n.role == HeaderRole::Blue) {
            if (!issue) return false;
            last = n.role;
        }
    }
    return last == HeaderRole::Blue || last == HeaderRole::Numbers;
}

Candidate TryLayout(CellSeparator separator, const std::vector<SampleRow>& sample, const GameDescription& game) {
    Candidate c;
    c.plan.game = &game;
    c.plan.separator = separator;
    RowReader r;
    ImportedDraw draw;
    UnreadableLine why;
    RowShape shape;
    bool blank = false;
    std::size_t from = 0;
    if (!sample.empty() && HasLetters(sample[0].text)) {
        SplitCells(sample[0].text, separator, r.cells);
        std::vector<HeaderName> names;
        bool chinese = false;
        if (ReadHeader(r.cells, game, names, chinese)) {
            c.header = chinese ? HeaderLanguage::Chinese : HeaderLanguage::English;
            c.headerSkipped = true;
            c.headerNamed = true;
            c.plan = HeaderPlan(separator, std::move(names), game);
        } else {
            c.headerSkipped = !ReadRow(sample[0].text, c.plan, r, draw, why, shape, blank);
        }
        if (c.headerSkipped) from = 1;
    }
    ScoreRows(c, sample, from);
    // Parted by spaces, a row has more cells than a header that leaves a
    // column unnamed ("期号 开奖号码" over rows with a date): when the header
    // puts the issue first and the blue last, as reading by content does, and
    // most rows read by content and fewer by the header, the header is a title.
    if (c.headerNamed && separator == CellSeparator::Blank && IssueFirstBlueLast(c.plan.columns)) {
        Candidate content;
        content.plan.game = &game;
        content.plan.separator = separator;
        content.header = c.header;
        content.headerSkipped = true;
        ScoreRows(content, sample, from);
        if (content.score > c.score && content.Recognised()) return content;
    }
    return c;
}

std::string BlankMarks(std::string_view line) {
    // Marks come out in the order of the list below, each once, whatever their order in the line:
    // "2003001:10 11|12" gives " |:".
    std::string marks;
    for (char mark : std::string_view(" \t,;|:+"))
        if (line.find(mark) != std::string_view::npos) marks += mark;
    return marks;
}

// `recognised` and `sampleRead` are those of the best layout tried, which `c`,
// the layout the rows are reported by, need not be.
ImportLayout LayoutOf(const Candidate& c, bool recognised, std::size_t sampleRead, const std::vector<SampleRow>& sample,
                      std::string encoding) {
    ImportLayout layout;
    layout.game = c.plan.game->id;
    layout.encoding = std::move(encoding);
    layout.recognised = recognised;
    layout.sampleRows = static_cast<std::uint32_t>(c.candidates);
    layout.sampleRead = static_cast<std::uint32_t>(sampleRead);
    layout.separator = c.plan.separator;
    layout.header = c.header;
    if (c.headerSkipped && !sample.empty()) layout.headerLine = sample[0].line;
    if (!layout.recognised || c.score == 0) return layout;
    if (layout.separator == CellSeparator::Blank) layout.blankMarks = BlankMarks(c.shapeLine);
    const RowShape& s = c.shape;
    layout.serialColumn = s.serialCell >= 0;
    if (s.dateCell >= 0)
        layout.date = s.dateCell < s.issueCell        ? DatePlace::BeforeIssue
                      : s.dateCell > s.lastNumberCell ? DatePlace::AfterNumbers
                                                      : DatePlace::AfterIssue;
    layout.redsInOneCell = s.mostNumbersInCell >= c.plan.game->front.picks;
    layout.blueByHeader = c.plan.byHeader && s.blueCell >= 0 && s.blueCell != s.lastNumberCell;
    return layout;
}

std::string AsciiLine(std::string_view line, bool ascii, std::string& buffer) {
    if (ascii) return std::string(line);
    buffer.clear();
    AppendAsciiForms(line, buffer);
    return buffer;
}

// The first rows that are not empty, with input-method forms read as ASCII.
std::vector<SampleRow> Sample(std::string_view text, std::vector<std::string>& storage) {
    storage.clear();
    // At most kSampleRows strings are added, so the vector never reallocates.
    storage.reserve(kSampleRows);
    std::vector<SampleRow> rows;
    const LineChunk whole{0, text.size(), 0, 0, 1, 0};
    // A flag of its own ends this pass early without cancelling the caller's run, and the caller's
    // progress does not count the sample.
    std::atomic<bool> stop{false};
    RunControl control;
    control.cancel = &stop;
    std::string buffer;
    ForEachChunkLine(text, whole, control, [&](std::string_view line, bool ascii, std::uint32_t number, std::size_t) {
        // Storage stays full from here on, so a line that still arrives after the stop is dropped
        // as well.
        if (storage.size() == kSampleRows) {
            stop = true;
            return;
        }
        storage.push_back(AsciiLine(line, ascii, buffer));
        rows.push_back({number, {}});
    });
    // The views are set once all strings are in place; a view taken earlier would dangle if the
    // vector ever moved a short string.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].text = storage[i];
    return rows;
}

// An issue of at most kMaxIssueDigits digits as one number: its value and its
// length, so "02003001" and "2003001" stay two issues, as the history keeps them.
std::uint64_t IssueKey(std::string_view issue) {
    std::uint64_t value = 0;
    for (char c : issue) value = value * 10 + static_cast<std::uint64_t>(c - '0');
    // The length takes the low four bits, so it must stay below 16. "2003001" gives 2003001 * 16 +
    // 7 = 32048023 and "02003001" gives 32048024: different keys, yet both divide back to 2003001.
    // The issue must already be known to be digits.
    return value * 16 + issue.size();
}
// Keys in the order of their values; equal values (leading zeros) never rise.
std::uint64_t IssueRank(std::uint64_t key) { return key / 16; }

// The same numbers in each zone, in any order within it.
bool SameNumbers(const Ticket& a, const Ticket& b, const GameDescription& game) {
    return ZonesAscending(a, game) == ZonesAscending(b, game);
}

// The best layout of the sample for `game`.
Candidate BestLayout(const std::vector<SampleRow>& sample, const GameDescription& game) {
    Candidate best;
    bool first = true;
    for (const CellSeparator separator : kCellSeparators) {
        Candidate c = TryLayout(separator, sample, game);
        // A recognised layout before any other; then the first separator that
        // reads the most rows; a recognised header wins a tie.
        const bool better = c.Recognised() != best.Recognised()
                                ? c.Recognised()
                                : c.score > best.score || (c.score == best.score && c.header != HeaderLanguage::None &&
                                                           best.header == HeaderLanguage::None);
        if (first || better) best = std::move(c);
        first = false;
    }
    return best;
}

const GameDescription& OtherGame(const GameDescription& game) { return *ForGame(game.id, &Dlt, &Ssq); }

// "红球"/"蓝球", or "前区"/"后区" for a game whose zones are so named.
std::string_view FrontName(const GameDescription& game) { return ForGame<std::string_view>(game.id, "红球", "前区"); }
std::string_view BackName(const GameDescription& game) { return ForGame<std::string_view>(game.id, "蓝球", "后区"); }
}  // namespace

Ticket ZonesAscending(Ticket ticket, const GameDescription& game) {
    // An insertion sort of places from..to-1 of the seven: a zone is at most six numbers.
    const auto sortPlaces = [&ticket](int from, int to) {
        for (int i = from + 1; i < to; ++i)
            for (int k = i; k > from && NumberAt(ticket, k - 1) > NumberAt(ticket, k); --k)
                std::swap(NumberAt(ticket, k - 1), NumberAt(ticket, k));
    };
    sortPlaces(0, game.front.picks);
    sortPlaces(game.front.picks, kNumbersPerTicket);
    return ticket;
}

std::string ImportRefusalText(const UnreadableLine& line, const GameDescription& game) {
    const std::string v = std::to_string(line.value);
    const std::string front(FrontName(game)), back(BackName(game));
    // A number past 999 is kept as no value of its own: it is named as too long.
    const std::string past = line.value >= kCellNumberPast999 ? "大于999，" : v;
    switch (line.refusal) {
        case ImportRefusal::MissingIssue: return "缺少期号";
        case ImportRefusal::IssueNotNumber: return "期号「" + line.text + "」不是数字";
        case ImportRefusal::TwoDigitYear:
            return "期号" + line.text + "只有两位年份，请写出完整年份（如20" + line.text + "）";
        case ImportRefusal::DateNotDate: return "日期「" + line.text + "」不是日期";
        case ImportRefusal::DateOrderUnknown:
            return "日期「" + line.text + "」分不清月和日，请写成年-月-日（如2003-02-23）";
        case ImportRefusal::NotNumber: return "号码「" + line.text + "」不是数字";
        case ImportRefusal::RedCount: return front + "有" + v + "个，应为" + std::to_string(game.front.picks) + "个";
        case ImportRefusal::RedOutOfRange: return front + past + "超出1至" + std::to_string(game.front.pool);
        case ImportRefusal::RepeatedRed: return front + v + "重复";
        case ImportRefusal::MissingBlue: return "缺少" + back;
        case ImportRefusal::BlueOutOfRange: return back + past + "超出1至" + std::to_string(game.back.pool);
        case ImportRefusal::BlueCount: return back + "有" + v + "个，应为" + std::to_string(game.back.picks) + "个";
        case ImportRefusal::RepeatedBlue: return back + v + "重复";
        case ImportRefusal::IssueForm:
            return "期号" + line.text + "不是" + std::string(game.chineseName) + "的期号，应为" + v + "位（如" +
                   std::string(game.issue.digits == 5 ? "07001" : "2003001") + "）";
        case ImportRefusal::ZoneMark: return "「|」或「+」不在" + front + "和" + back + "之间";
        case ImportRefusal::OtherGame:
            return "看来是" + std::string(GameOf(static_cast<GameId>(line.value)).chineseName) + "的开奖号码，未读取";
        case ImportRefusal::IssueRepeated: return "期号" + line.text + "与第" + v + "行相同，号码不同";
        case ImportRefusal::UnknownHeader: return "表头无法识别";
        case ImportRefusal::ColumnCount: return "有" + v + "格，多于表头的" + line.text + "列";
        case ImportRefusal::NoLayout: return "格式无法识别，未读取";
    }
    return {};
}

std::string DescribeLayout(const ImportLayout& layout) {
    const GameDescription& game = GameOf(layout.game);
    const std::string front(FrontName(game)), back(BackName(game));
    if (layout.looksLike)
        return layout.encoding + "，看来是" + std::string(GameOf(*layout.looksLike).chineseName) + "的开奖号码，不是" +
               std::string(game.chineseName) + "的，未读取（前" + std::to_string(layout.sampleRows) + "行开奖号码中按" +
               std::string(game.chineseName) + "读出" + std::to_string(layout.sampleRead) + "行，按" +
               std::string(GameOf(*layout.looksLike).chineseName) + "读出" + std::to_string(layout.sampleReadAsOther) +
               "行）";
    if (!layout.recognised)
        return layout.encoding +
               "，无法识别的格式（已尝试制表符、逗号、分号、空格分隔，按表头的列或按内容：期号在前，" + back +
               "在最后；前" + std::to_string(layout.sampleRows) + "行开奖号码中读出" +
               std::to_string(layout.sampleRead) + "行）";
    std::string text = layout.encoding + "，";
    switch (layout.separator) {
        case CellSeparator::Tab: text += "制表符分隔"; break;
        case CellSeparator::Comma: text += "逗号分隔"; break;
        case CellSeparator::Semicolon: text += "分号分隔"; break;
        case CellSeparator::Blank: {
            std::string names;
            for (char mark : layout.blankMarks) {
                if (!names.empty()) names += "、";
                switch (mark) {
                    case ' ': names += "空格"; break;
                    case '\t': names += "制表符"; break;
                    case ',': names += "逗号"; break;
                    case ';': names += "分号"; break;
                    case '|': names += "竖线"; break;
                    case ':': names += "冒号"; break;
                    default: names += "加号"; break;
                }
            }
            text += (names.empty() ? std::string("空格") : names) + "分隔";
            break;
        }
    }
    switch (layout.header) {
        case HeaderLanguage::None: text += layout.headerLine ? "，首行不是数据（已跳过）" : "，无表头"; break;
        case HeaderLanguage::Chinese: text += "，中文表头"; break;
        case HeaderLanguage::English: text += "，英文表头"; break;
    }
    if (layout.serialColumn) text += "，期号前有序号";
    switch (layout.date) {
        case DatePlace::None: text += "，无日期"; break;
        case DatePlace::BeforeIssue: text += "，日期在期号前"; break;
        case DatePlace::AfterIssue: text += "，日期在期号后"; break;
        case DatePlace::AfterNumbers: text += "，日期在号码后"; break;
    }
    text +=
        layout.redsInOneCell ? "，" + front + "在一格" : "，" + front + "分" + std::to_string(game.front.picks) + "格";
    text += layout.blueByHeader ? "，" + back + "按表头" : "，" + back + "在最后";
    return text;
}

namespace {
// UTF-8 with each byte that begins no sequence of it as U+FFFD.
std::string Utf8WithReplacements(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t p = 0;
    while (p < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[p]);
        const std::size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
        if (length == 1 || (length > 0 && IsStrictUtf8(bytes.substr(p, length)))) {
            out.append(bytes.substr(p, length));
            p += length;
        } else {
            out += "\xEF\xBF\xBD";
            ++p;
        }
    }
    return out;
}
}  // namespace

ImportText DecodeImportBytes(std::string_view bytes) {
    ImportText out;
    if (DecodeMarkedUtf16(bytes, out.text)) {
        out.encoding = static_cast<unsigned char>(bytes[0]) == 0xFF ? "UTF-16LE" : "UTF-16BE";
        if (out.text.compare(0, 3, "\xEF\xBB\xBF") == 0) out.text.erase(0, 3);
        return out;
    }
    const bool marked = bytes.substr(0, 3) == "\xEF\xBB\xBF";
    // The mark says UTF-8: a few bytes that are not (an issue a GB18030 program
    // wrote into an export) are those bytes' fault, not the file's encoding.
    if (marked && !IsStrictUtf8(bytes)) {
        out.encoding = "UTF-8（带BOM）";
        out.text = Utf8WithReplacements(bytes.substr(3));
        return out;
    }
    if (!IsStrictUtf8(bytes)) {
        out.encoding = "GB18030";
        out.text = Gb18030ToUtf8(bytes);
        return out;
    }
    out.encoding = marked ? "UTF-8（带BOM）" : "UTF-8";
    out.text = bytes.substr(marked ? 3 : 0);
    return out;
}

DrawImport ReadDrawImport(std::string_view text, std::string encoding, const RunControl& control,
                          const GameDescription& game) {
    DrawImport result;
    std::vector<std::string> storage;
    const std::vector<SampleRow> sample = Sample(text, storage);
    Candidate best = BestLayout(sample, game);
    // Rows that read as the other game's draws in more of the sample than as
    // this game's are that game's table: which of its rows happen to fit this
    // game would be a guess. A header that names this game's columns is
    // honoured against rows read by content, as against any other reading;
    // only the other game's header, reading more, overrules it.
    // When every sample row that could be a draw read as this game's (after a
    // header, which reads as no draw of any game), the other game cannot read
    // more: a row it reads holds as many runs of digits as a row this game
    // counts. The other reading is then skipped, as for nearly every table.
    const GameDescription& other = OtherGame(game);
    const bool allRead = best.score == best.candidates && (best.headerNamed || !best.headerSkipped);
    const Candidate asOther = allRead ? Candidate{} : BestLayout(sample, other);
    const bool otherGame =
        !allRead && asOther.Recognised() && asOther.score > best.score && (asOther.headerNamed || !best.headerNamed);
    // No layout recognised: the rows are told by content, split at every
    // separator, which names the fault of each most closely; none is read.
    const bool recognised = best.Recognised() && !otherGame;
    const std::size_t sampleRead = best.score;
    if (!recognised) best = TryLayout(CellSeparator::Blank, sample, game);
    result.layout = LayoutOf(best, recognised, sampleRead, sample, std::move(encoding));
    if (otherGame) {
        result.layout.looksLike = other.id;
        result.layout.sampleReadAsOther = static_cast<std::uint32_t>(asOther.score);
    }
    const std::uint32_t headerLine = result.layout.headerLine;
    if (headerLine != 0 && best.header == HeaderLanguage::None)
        result.unreadable.push_back({headerLine, ImportRefusal::UnknownHeader, 0, {}});

    // Rows whose issues keep rising cannot repeat one; only when they stop
    // rising are the issues looked up.
    std::unordered_map<std::uint64_t, std::uint32_t> seen;  // issue key -> index in draws
    bool rising = true;
    std::uint64_t lastKey = 0;
    if (sample.size() == kSampleRows) result.draws.reserve(CountTextLines(text));
    RowReader r;
    RowShape shape;
    std::string buffer;
    ImportedDraw draw;
    UnreadableLine why;
    const LineChunk whole{0, text.size(), 0, 0, 1, 0};
    const bool complete = ForEachChunkLine(
        text, whole, control, [&](std::string_view line, bool ascii, std::uint32_t number, std::size_t) {
            if (number == headerLine) return;
            if (!ascii) {
                buffer.clear();
                AppendAsciiForms(line, buffer);
                line = buffer;
            }
            bool blank = false;
            if (!ReadRow(line, best.plan, r, draw, why, shape, blank)) {
                if (blank) return;
                why.line = number;
                result.unreadable.push_back(std::move(why));
                why = {};
                return;
            }
            if (!recognised) {
                if (otherGame)
                    result.unreadable.push_back({number, ImportRefusal::OtherGame, static_cast<int>(other.id), {}});
                else
                    result.unreadable.push_back({number, ImportRefusal::NoLayout, 0, {}});
                return;
            }
            draw.line = number;
            const std::uint64_t key = IssueKey(draw.issue);
            const auto index = static_cast<std::uint32_t>(result.draws.size());
            if (rising && (index == 0 || IssueRank(key) > IssueRank(lastKey))) {
                lastKey = key;
                result.draws.push_back(draw);
                return;
            }
            if (rising) {
                rising = false;
                seen.reserve(index * 2u);
                for (std::uint32_t i = 0; i < index; ++i) seen.try_emplace(IssueKey(result.draws[i].issue), i);
            }
            const auto [at, added] = seen.try_emplace(key, index);
            if (!added) {
                const ImportedDraw& earlier = result.draws[at->second];
                if (SameNumbers(earlier.ticket, draw.ticket, game)) {
                    ++result.repeatedSame;
                } else {
                    result.unreadable.push_back({number, ImportRefusal::IssueRepeated, static_cast<int>(earlier.line),
                                                 CutImportText(draw.issue)});
                }
                return;
            }
            result.draws.push_back(draw);
        });
    result.cancelled = !complete;
    return result;
}

std::optional<ImportText> ReadImportFile(const std::filesystem::path& file, std::string& error) {
    FileError fileError;
    const auto bytes = ReadBoundedFile(file, kMaxHistoryFileBytes, &fileError);
    if (!bytes) {
        error = fileError.text;
        return std::nullopt;
    }
    return DecodeImportBytes(*bytes);
}

bool ImportDrawFile(const std::filesystem::path& file, DrawImport& result, std::string& error,
                    const RunControl& control, const GameDescription& game) {
    std::optional<ImportText> decoded = ReadImportFile(file, error);
    if (!decoded) return false;
    result = ReadDrawImport(decoded->text, std::move(decoded->encoding), control, game);
    return true;
}

std::string FormatImportDate(std::uint32_t yyyymmdd) {
    if (yyyymmdd == 0) return {};
    char text[16];
    // For 20030223: / 10000 gives 2003, / 100 % 100 gives 02 and % 100 gives 23.
    std::snprintf(text, sizeof text, "%04u-%02u-%02u", yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
    return text;
}

}  // namespace mirelk
