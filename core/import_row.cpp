#include "core/import_row.h"

#include <algorithm>

#include "core/history_line.h"

namespace mirelk {

std::string CutImportText(std::string_view text) {
    constexpr std::size_t kMost = 40;
    if (text.size() <= kMost) return std::string(text);
    // Byte 40 may lie inside a UTF-8 character, so the cut steps back over continuation bytes.
    // With a three-byte character in bytes 39 to 41 the text keeps 39 bytes, and the ellipsis
    // comes on top.
    std::size_t end = kMost;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end)) + "…";
}

namespace {
// Returns false so that a check can refuse in one statement, and sets all three fields so that
// nothing of an earlier refusal stays.
bool Refuse(UnreadableLine& why, ImportRefusal refusal, int value = 0, std::string_view text = {}) {
    why.refusal = refusal;
    why.value = value;
    why.text = CutImportText(text);
    return false;
}

// The issue a cell writes, without the words around it ("第2003001期") and with
// a year written apart ("2003-001") joined to its number in `buffer`.
std::string_view IssueOf(std::string_view cell, std::string& buffer) {
    constexpr std::string_view kBefore = "第", kAfter = "期";
    if (cell.substr(0, kBefore.size()) == kBefore) cell.remove_prefix(kBefore.size());
    if (cell.size() >= kAfter.size() && cell.substr(cell.size() - kAfter.size()) == kAfter)
        cell.remove_suffix(kAfter.size());
    while (!cell.empty() && cell.front() == ' ') cell.remove_prefix(1);
    while (!cell.empty() && cell.back() == ' ') cell.remove_suffix(1);
    if (cell.size() == 8 && cell[4] == '-' && IsDigits(cell.substr(0, 4)) && IsDigits(cell.substr(5))) {
        buffer.assign(cell.substr(0, 4));
        buffer.append(cell.substr(5));
        return buffer;
    }
    return cell;
}

// The issue checked against the game's form. A 大乐透 issue is published with
// a two-digit year ("07001"); one written with its year in full ("2007001",
// "2007-001") is the same issue (IssueOrdinal), so it is kept in the published
// form, which the history keeps; any other length is refused.
bool CheckIssue(std::string_view& issue, std::string_view cell, UnreadableLine& why, const GameDescription& game) {
    if (issue.empty()) return Refuse(why, ImportRefusal::MissingIssue);
    if (!IsDigits(issue) || issue.size() > kMaxIssueDigits) return Refuse(why, ImportRefusal::IssueNotNumber, 0, cell);
    if (game.id == GameId::Ssq) {
        if (issue.size() == 5) return Refuse(why, ImportRefusal::TwoDigitYear, 0, issue);
        return true;
    }
    const auto digits = static_cast<std::size_t>(game.issue.digits);
    if (issue.size() == digits + 2 && issue.substr(0, 2) == "20") issue.remove_prefix(2);
    if (issue.size() != digits) return Refuse(why, ImportRefusal::IssueForm, game.issue.digits, issue);
    return true;
}

// The fewest digits an issue of the game is written with: what tells a row
// number before it from the issue.
std::size_t ShortestIssue(const GameDescription& game) {
    return ForGame<std::size_t>(game.id, 6, static_cast<std::size_t>(game.issue.digits));
}

// Cells split at every separator part a time of day after a date
// ("2003-02-23 21:15") at its colons: how many cells after `at` are such a time.
int TimeCellsAfter(const std::vector<std::string_view>& cells, std::size_t at) {
    const auto joinedByColon = [&cells](std::size_t k) {
        return k + 1 < cells.size() && cells[k].data() + cells[k].size() + 1 == cells[k + 1].data() &&
               cells[k].data()[cells[k].size()] == ':';
    };
    const auto twoDigitsAtMost = [](std::string_view cell, int most) {
        return IsDigits(cell) && cell.size() <= 2 && std::stoi(std::string(cell)) <= most;
    };
    const std::size_t hour = at + 1;
    if (!joinedByColon(hour) || !twoDigitsAtMost(cells[hour], 23) || cells[hour + 1].size() != 2 ||
        !twoDigitsAtMost(cells[hour + 1], 59))
        return 0;
    if (joinedByColon(hour + 1) && cells[hour + 2].size() == 2 && twoDigitsAtMost(cells[hour + 2], 59)) return 3;
    return 2;
}

// Whether the cells after `at` begin, past empty cells and dates, with an issue
// of `shortest` digits or more (six for 双色球) and more than `longerThan`: what
// makes the cell at `at` a row number, or an eight-digit cell there a date
// rather than the issue.
bool IssueFollows(const std::vector<std::string_view>& cells, std::size_t at, std::size_t longerThan,
                  std::size_t shortest) {
    for (std::size_t k = at + 1; k < cells.size(); ++k) {
        const std::string_view cell = cells[k];
        if (cell.empty()) continue;
        std::uint32_t date = 0;
        if (!IsCompactDate(cell) && ReadDateCell(cell, date) == DateRead::Valid) continue;
        std::string buffer;
        const std::string_view issue = IssueOf(cell, buffer);
        return IsDigits(issue) && issue.size() >= shortest && issue.size() <= kMaxIssueDigits &&
               issue.size() > longerThan;
    }
    return false;
}

// The front numbers and the back ones: the same rule as the history's lines,
// in any order within a zone. They go into the ticket's seven bytes as the
// history keeps them: the fronts, then the backs.
bool CheckNumbers(const int* reds, int redCount, const int* blues, int blueCount, const GameDescription& game,
                  ImportedDraw& draw, UnreadableLine& why) {
    if (redCount != game.front.picks) return Refuse(why, ImportRefusal::RedCount, redCount);
    std::uint64_t seen = 0;
    for (int i = 0; i < game.front.picks; ++i) {
        const int red = reds[i];
        if (red < 1 || red > game.front.pool) return Refuse(why, ImportRefusal::RedOutOfRange, red);
        const std::uint64_t bit = std::uint64_t{1} << red;
        if (seen & bit) return Refuse(why, ImportRefusal::RepeatedRed, red);
        seen |= bit;
        NumberAt(draw.ticket, i) = static_cast<std::int8_t>(red);
    }
    if (blueCount == 0) return Refuse(why, ImportRefusal::MissingBlue);
    if (game.back.picks == 1) {
        const int blue = blues[0];
        if (blue < 1 || blue > game.back.pool) return Refuse(why, ImportRefusal::BlueOutOfRange, blue);
        draw.ticket.blue = static_cast<std::int8_t>(blue);
        return true;
    }
    if (blueCount != game.back.picks) return Refuse(why, ImportRefusal::BlueCount, blueCount);
    seen = 0;
    for (int i = 0; i < game.back.picks; ++i) {
        const int blue = blues[i];
        if (blue < 1 || blue > game.back.pool) return Refuse(why, ImportRefusal::BlueOutOfRange, blue);
        const std::uint64_t bit = std::uint64_t{1} << blue;
        if (seen & bit) return Refuse(why, ImportRefusal::RepeatedBlue, blue);
        seen |= bit;
        NumberAt(draw.ticket, game.front.picks + i) = static_cast<std::int8_t>(blue);
    }
    return true;
}

// Where the zone marks of a row ("|", "+") stand among its numbers: in a game
// of several back numbers, only between the fronts and the backs, as in its
// history's lines, so that a row of another shape ("07001 01 02 03 04 05 06|07")
// is no draw of it even when its seven numbers would be.
struct ZoneMarks {
    int at = -1;             // the numbers before the first mark, -1 without one
    bool scattered = false;  // marks after different counts of numbers

    void Note(int numbersBefore) {
        if (at >= 0 && at != numbersBefore) scattered = true;
        at = numbersBefore;
    }
    // Notes a mark between two cells (among what parted them, perhaps a date).
    void NoteGap(std::string_view gap, int numbersBefore) {
        if (gap.find_first_of("|+") != std::string_view::npos) Note(numbersBefore);
    }
    // Notes the marks in a cell of numbers that follows `numbersBefore` numbers of the row.
    void NoteIn(std::string_view text, int numbersBefore) {
        bool inRun = false;
        for (char c : text) {
            const bool digit = c >= '0' && c <= '9';
            if (digit && !inRun) ++numbersBefore;
            inRun = digit;
            if (c == '|' || c == '+') Note(numbersBefore);
        }
    }
    bool Between(int fronts) const { return at < 0 || (!scattered && at == fronts); }
};

bool ReadByContent(RowReader& r, const GameDescription& game, ImportedDraw& draw, UnreadableLine& why,
                   RowShape& shape) {
    const std::size_t shortest = ShortestIssue(game);
    std::string_view issue;
    ZoneMarks marks;
    const bool zoned = game.back.picks > 1;
    const char* previousEnd = nullptr;  // the end of the issue's or the last number's cell
    for (int i = 0; i < static_cast<int>(r.cells.size()); ++i) {
        const std::string_view cell = r.cells[static_cast<std::size_t>(i)];
        if (cell.empty()) continue;
        const auto at = static_cast<std::size_t>(i);
        if (shape.dateCell < 0) {
            std::uint32_t date = 0;
            DateRead read = ReadDateCell(cell, date);
            // Eight digits where the issue stands are the issue, unless an issue follows.
            if (IsCompactDate(cell) && shape.issueCell < 0 && read != DateRead::NotDateShaped &&
                (read == DateRead::NotADate || !IssueFollows(r.cells, at, 0, shortest)))
                read = DateRead::NotDateShaped;
            if (read == DateRead::NotADate) return Refuse(why, ImportRefusal::DateNotDate, 0, cell);
            if (read == DateRead::OrderUnknown) return Refuse(why, ImportRefusal::DateOrderUnknown, 0, cell);
            if (read == DateRead::Valid) {
                shape.dateCell = i;
                draw.date = date;
                i += TimeCellsAfter(r.cells, at);
                continue;
            }
        }
        if (shape.issueCell < 0) {
            if (shape.serialCell < 0 && IsDigits(cell) && cell.size() < shortest &&
                IssueFollows(r.cells, at, cell.size(), shortest)) {
                shape.serialCell = i;
                continue;
            }
            shape.issueCell = i;
            issue = IssueOf(cell, r.issue);
            if (!CheckIssue(issue, cell, why, game)) return false;
            previousEnd = cell.data() + cell.size();
            continue;
        }
        const CellNumbers numbers = ReadCellNumbers(cell);
        if (!numbers.notNumber.empty()) return Refuse(why, ImportRefusal::NotNumber, 0, numbers.notNumber);
        if (zoned) {
            // The cells are views of one line: the text between two of them is
            // what parted them.
            const auto gap = static_cast<std::size_t>(cell.data() - previousEnd);
            marks.NoteGap(std::string_view(previousEnd, gap), r.count);
            marks.NoteIn(cell, r.count);
            previousEnd = cell.data() + cell.size();
        }
        if (shape.firstNumberCell < 0) shape.firstNumberCell = i;
        shape.lastNumberCell = i;
        shape.mostNumbersInCell = std::max(shape.mostNumbersInCell, numbers.count);
        r.Add(numbers);
    }
    if (shape.issueCell < 0) return Refuse(why, ImportRefusal::MissingIssue);
    draw.issue.assign(issue);
    if (r.count == 0) return Refuse(why, ImportRefusal::RedCount, 0);
    shape.blueCell = shape.lastNumberCell;
    // The back numbers are the last ones of the row.
    const int blueCount = std::min(r.count, game.back.picks);
    const int redCount = r.count - blueCount;
    int blues[2] = {};
    for (int i = 0; i < blueCount && i < static_cast<int>(std::size(blues)); ++i)
        blues[i] = redCount + i < static_cast<int>(std::size(r.numbers)) ? r.numbers[redCount + i] : 0;
    if (!CheckNumbers(r.numbers, redCount, blues, blueCount, game, draw, why)) return false;
    if (!marks.Between(redCount)) return Refuse(why, ImportRefusal::ZoneMark);
    return true;
}

// The most back numbers of a game; the reader's buffers hold them.
constexpr int kMostBacks = 2;
static_assert(Ssq.back.picks <= kMostBacks && Dlt.back.picks <= kMostBacks);

bool ReadByHeader(RowReader& r, const std::vector<HeaderName>& columns, const GameDescription& game, ImportedDraw& draw,
                  UnreadableLine& why, RowShape& shape) {
    int byPlace[kRedsPerTicket] = {};
    bool placed[kRedsPerTicket] = {};
    int bundled[CellNumbers::kKept * 2] = {};
    int bundledCount = 0;
    bool hasBlueColumn = false;
    // The back numbers: by place (后区1, 后区2), then those of a cell that holds the zone.
    int blues[CellNumbers::kKept + kMostBacks] = {};
    int blueCount = 0;
    int blueByPlace[kMostBacks] = {};
    bool bluePlaced[kMostBacks] = {};
    std::string_view issue;
    bool sawIssue = false;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const std::string_view cell = c < r.cells.size() ? r.cells[c] : std::string_view{};
        const int at = static_cast<int>(c);
        switch (columns[c].role) {
            case HeaderRole::Unknown: break;
            case HeaderRole::Issue:
                if (sawIssue) break;
                sawIssue = true;
                shape.issueCell = at;
                issue = IssueOf(cell, r.issue);
                if (!CheckIssue(issue, cell, why, game)) return false;
                break;
            case HeaderRole::Date: {
                if (cell.empty() || shape.dateCell >= 0) break;
                std::uint32_t date = 0;
                // An English header's date may be the US form, month first.
                const DateRead read = ReadDateCell(cell, date, !columns[c].chinese);
                if (read == DateRead::OrderUnknown) return Refuse(why, ImportRefusal::DateOrderUnknown, 0, cell);
                if (read != DateRead::Valid) return Refuse(why, ImportRefusal::DateNotDate, 0, cell);
                shape.dateCell = at;
                draw.date = date;
                break;
            }
            case HeaderRole::Red:
            case HeaderRole::Reds:
            case HeaderRole::Numbers:
            case HeaderRole::Blue: {
                const CellNumbers numbers = ReadCellNumbers(cell);
                if (!numbers.notNumber.empty()) return Refuse(why, ImportRefusal::NotNumber, 0, numbers.notNumber);
                if (numbers.count == 0) {
                    if (columns[c].role == HeaderRole::Blue) hasBlueColumn = true;
                    break;
                }
                if (shape.firstNumberCell < 0) shape.firstNumberCell = at;
                shape.lastNumberCell = at;
                shape.mostNumbersInCell = std::max(shape.mostNumbersInCell, numbers.count);
                if (columns[c].role == HeaderRole::Blue) {
                    hasBlueColumn = true;
                    shape.blueCell = at;
                    const int place = columns[c].backPlace;
                    if (game.back.picks == 1 || place > 0) {
                        if (numbers.count != 1) return Refuse(why, ImportRefusal::NotNumber, 0, cell);
                        if (place > 0) {
                            blueByPlace[place - 1] = numbers.values[0];
                            bluePlaced[place - 1] = true;
                        } else {
                            // The one blue: a later blue column's number stands for it.
                            blues[0] = numbers.values[0];
                            blueCount = 1;
                        }
                    } else {
                        for (int i = 0; i < numbers.count; ++i, ++blueCount)
                            if (blueCount < static_cast<int>(std::size(blues)) && i < CellNumbers::kKept)
                                blues[blueCount] = numbers.values[i];
                    }
                } else if (columns[c].role == HeaderRole::Red) {
                    if (numbers.count != 1) return Refuse(why, ImportRefusal::NotNumber, 0, cell);
                    const auto place = static_cast<std::size_t>(columns[c].redPlace - 1);
                    byPlace[place] = numbers.values[0];
                    placed[place] = true;
                } else {
                    for (int i = 0; i < std::min(numbers.count, CellNumbers::kKept); ++i)
                        if (bundledCount + i < static_cast<int>(std::size(bundled)))
                            bundled[bundledCount + i] = numbers.values[i];
                    bundledCount += numbers.count;
                }
                break;
            }
        }
    }
    if (!sawIssue || issue.empty()) return Refuse(why, ImportRefusal::MissingIssue);
    draw.issue.assign(issue);
    // Reds by place first, then the ones in shared cells; without a blue column
    // the last numbers of a "开奖号码" cell are the blues.
    int reds[kRedsPerTicket + CellNumbers::kKept * 2] = {};
    int redCount = 0;
    for (int p = 0; p < kRedsPerTicket; ++p)
        if (placed[p]) reds[redCount++] = byPlace[p];
    // Backs by place before those of a cell of the whole zone.
    int backs[kMostBacks + std::size(blues)] = {};
    int backCount = 0;
    for (int p = 0; p < kMostBacks; ++p)
        if (bluePlaced[p]) backs[backCount++] = blueByPlace[p];
    for (int i = 0; i < blueCount; ++i)
        if (backCount < static_cast<int>(std::size(backs)) && i < static_cast<int>(std::size(blues)))
            backs[backCount++] = blues[i];
        else
            ++backCount;
    if (!hasBlueColumn && bundledCount > 0) {
        const int take = std::min(bundledCount, game.back.picks);
        for (int i = bundledCount - take; i < bundledCount; ++i)
            backs[backCount++] = i < static_cast<int>(std::size(bundled)) ? bundled[i] : 0;
        bundledCount -= take;
        shape.blueCell = shape.lastNumberCell;
    }
    for (int i = 0; i < bundledCount; ++i)
        if (redCount < static_cast<int>(std::size(reds)) && i < static_cast<int>(std::size(bundled)))
            reds[redCount++] = bundled[i];
        else
            ++redCount;
    return CheckNumbers(reds, redCount, backs, backCount, game, draw, why);
}

}  // namespace

ReadPlan HeaderPlan(CellSeparator separator, std::vector<HeaderName> columns, const GameDescription& game) {
    ReadPlan plan;
    plan.game = &game;
    plan.separator = separator;
    plan.byHeader = true;
    if (separator == CellSeparator::Blank) {
        const auto bundle = std::find_if(columns.begin(), columns.end(), [](const HeaderName& n) {
            return n.role == HeaderRole::Reds || n.role == HeaderRole::Numbers;
        });
        // A game of several back numbers: a name of its whole back zone spreads over them too.
        const auto isBackZone = [&game](const HeaderName& n) {
            return game.back.picks > 1 && n.role == HeaderRole::Blue && n.backPlace == 0;
        };
        const auto pushBacks = [&](bool chinese) {
            if (game.back.picks == 1) {
                plan.spreadColumns.push_back({HeaderRole::Blue, 0, chinese});
                return;
            }
            for (int place = 1; place <= game.back.picks; ++place)
                plan.spreadColumns.push_back({HeaderRole::Blue, 0, chinese, place, true});
        };
        if (bundle != columns.end() || std::any_of(columns.begin(), columns.end(), isBackZone)) {
            for (auto c = columns.begin(); c != columns.end(); ++c) {
                if (c == bundle) {
                    const bool withBlue = bundle->role == HeaderRole::Numbers;
                    const bool chinese = bundle->chinese;
                    for (int place = 1; place <= game.front.picks; ++place)
                        plan.spreadColumns.push_back({HeaderRole::Red, place, chinese});
                    if (withBlue) pushBacks(chinese);
                } else if (isBackZone(*c)) {
                    pushBacks(c->chinese);
                } else {
                    plan.spreadColumns.push_back(*c);
                }
            }
        }
    }
    plan.columns = std::move(columns);
    return plan;
}

bool ReadRow(std::string_view line, const ReadPlan& plan, RowReader& r, ImportedDraw& draw, UnreadableLine& why,
             RowShape& shape, bool& blank) {
    SplitCells(line, plan.separator, r.cells);
    r.count = 0;
    shape = {};
    draw.date = 0;
    blank = std::all_of(r.cells.begin(), r.cells.end(), [](std::string_view c) { return c.empty(); });
    if (blank) return false;
    const GameDescription& game = *plan.game;
    if (!plan.byHeader) return ReadByContent(r, game, draw, why, shape);
    if (plan.separator != CellSeparator::Blank) return ReadByHeader(r, plan.columns, game, draw, why, shape);
    // Spaces part the cells, so a row's cells stand under the header's names
    // only when it has no more of them than the header has (fewer: the last
    // columns are empty); the header's reds in one name take six.
    const std::vector<HeaderName>& columns =
        r.cells.size() > plan.columns.size() && !plan.spreadColumns.empty() ? plan.spreadColumns : plan.columns;
    if (r.cells.size() > columns.size())
        return Refuse(why, ImportRefusal::ColumnCount, static_cast<int>(r.cells.size()),
                      std::to_string(columns.size()));
    return ReadByHeader(r, columns, game, draw, why, shape);
}

}  // namespace mirelk
