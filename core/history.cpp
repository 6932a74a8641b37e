#include "core/history.h"

#include <algorithm>
#include <limits>

#include "core/encoding.h"
#include "core/fileio.h"
#include "core/history_game.h"
#include "core/history_line.h"
#include "core/text.h"
#include "core/text_reader.h"

namespace mirelk {

namespace {
HistoryFileReport FailedReport(const FileError& error) {
    HistoryFileReport report;
    report.ok = false;
    report.fileError = error.code;
    report.statusText = error.text;
    report.diagnostic = kOpenFailedDiagnostic + report.statusText;
    return report;
}

bool StartsUtf16(std::string_view bytes) {
    return bytes.size() >= 2 &&
           ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF'));
}

// A line that keeps the line rule holds at least an issue digit, the colon and
// seven one-digit numbers with six separators, and all but the last its line
// end: no text holds more draws than its bytes / kFewestLineBytes + 1. Room for
// that many is reserved up front, so that loading never moves the store; the
// room left unused is never touched and takes no memory.
constexpr std::size_t kFewestLineBytes = 2 + kNumbersPerTicket + (kNumbersPerTicket - 1);
std::size_t MostDrawsIn(std::size_t bytes) { return bytes / kFewestLineBytes + 1; }

// --- The packed form of a draw ------------------------------------------------
// A regular draw, the form of every line the program writes and of the files it
// downloads ("2003001:10 11 12 13 26 28|11"), is kept in 12 bytes: the issue's
// value, and one word with the seven numbers (6 bits each), the six separators
// after the first six (3 bits each) and the issue's digit count (4 bits, so
// leading zeros come back). A digit count of 0 marks an entry kept as text.
constexpr std::string_view kPackedSeparators = " -,+|";
constexpr int kNumberBits = 6;
constexpr int kSeparatorBits = 3;
constexpr int kSeparatorShift = kNumbersPerTicket * kNumberBits;
constexpr int kDigitsShift = 60;
constexpr std::size_t kPackedNumbersBytes = kFormattedLineLength;  // "NN?NN?NN?NN?NN?NN?NN"
static_assert(kRedMax < (1 << kNumberBits) && kBlueMax < (1 << kNumberBits), "a number fits its bits");
constexpr std::size_t kMostIssueDigits = 10;
static_assert(kSeparatorShift + kRedsPerTicket * kSeparatorBits <= kDigitsShift);

// The word of a numbers text of the packed form that keeps the 双色球 line rule
// (six different reds 1..33, a blue 1..16), its digit count still 0; 0 for any
// other text, which no draw packs to.
std::uint64_t PackSsqNumbers(std::string_view text) {
    if (text.size() != kPackedNumbersBytes) return 0;
    std::uint64_t word = 0;
    std::uint64_t reds = 0;
    for (int i = 0; i <= kRedsPerTicket; ++i) {
        const char* p = text.data() + 3 * i;
        if (p[0] < '0' || p[0] > '9' || p[1] < '0' || p[1] > '9') return 0;
        const auto value = static_cast<unsigned>(p[0] - '0') * 10 + static_cast<unsigned>(p[1] - '0');
        if (i < kRedsPerTicket) {
            if (value < 1 || value > static_cast<unsigned>(kRedMax) || (reds >> value & 1) != 0) return 0;
            reds |= std::uint64_t{1} << value;
            const std::size_t separator = kPackedSeparators.find(p[2]);
            if (separator == std::string_view::npos) return 0;
            word |= static_cast<std::uint64_t>(separator) << (kSeparatorShift + kSeparatorBits * i);
        } else if (value < 1 || value > static_cast<unsigned>(kBlueMax)) {
            return 0;
        }
        word |= static_cast<std::uint64_t>(value) << (kNumberBits * i);
    }
    return word;
}

// The same for a game of two ascending zones (core/history_line.h): the front
// numbers, then the back ones, each zone ascending in its pool, and a zone mark
// ("+", "|") only as the separator between the zones.
std::uint64_t PackZonedNumbers(std::string_view text, const GameDescription& game) {
    if (text.size() != kPackedNumbersBytes) return 0;
    constexpr std::size_t kFirstZoneMark = 3;  // "+" and "|" in kPackedSeparators
    static_assert(kPackedSeparators.substr(kFirstZoneMark) == "+|");
    std::uint64_t word = 0;
    unsigned previous = 0;
    for (int i = 0; i <= kRedsPerTicket; ++i) {
        const char* p = text.data() + 3 * i;
        if (p[0] < '0' || p[0] > '9' || p[1] < '0' || p[1] > '9') return 0;
        const auto value = static_cast<unsigned>(p[0] - '0') * 10 + static_cast<unsigned>(p[1] - '0');
        const bool front = i < game.front.picks;
        if (i == game.front.picks) previous = 0;
        if (value <= previous || value > static_cast<unsigned>(front ? game.front.pool : game.back.pool)) return 0;
        previous = value;
        if (i < kRedsPerTicket) {
            const std::size_t separator = kPackedSeparators.find(p[2]);
            if (separator == std::string_view::npos || (separator >= kFirstZoneMark && i + 1 != game.front.picks))
                return 0;
            word |= static_cast<std::uint64_t>(separator) << (kSeparatorShift + kSeparatorBits * i);
        }
        word |= static_cast<std::uint64_t>(value) << (kNumberBits * i);
    }
    return word;
}

std::uint64_t PackNumbers(std::string_view text, const GameDescription& game) {
    return game.id == GameId::Ssq ? PackSsqNumbers(text) : PackZonedNumbers(text, game);
}

unsigned NumberOf(std::uint64_t word, int i) {
    return static_cast<unsigned>(word >> (kNumberBits * i)) & ((1u << kNumberBits) - 1);
}

void AppendPackedNumbers(std::uint64_t word, std::string& out) {
    char text[kPackedNumbersBytes];
    for (int i = 0; i <= kRedsPerTicket; ++i) {
        const unsigned value = NumberOf(word, i);
        char* p = text + 3 * i;
        p[0] = static_cast<char>('0' + value / 10);
        p[1] = static_cast<char>('0' + value % 10);
        if (i < kRedsPerTicket)
            p[2] = kPackedSeparators[(word >> (kSeparatorShift + kSeparatorBits * i)) & ((1u << kSeparatorBits) - 1)];
    }
    out.append(text, kPackedNumbersBytes);
}

Ticket PackedTicket(std::uint64_t word) {
    Ticket ticket;
    for (int i = 0; i < kRedsPerTicket; ++i)
        ticket.reds[static_cast<size_t>(i)] = static_cast<std::int8_t>(NumberOf(word, i));
    ticket.blue = static_cast<std::int8_t>(NumberOf(word, kRedsPerTicket));
    return ticket;
}

// An issue of 1..10 ASCII digits whose value fits 32 bits: its value and digit
// count. Any other issue is kept as text.
bool PackIssue(std::string_view issue, std::uint32_t& value, unsigned& digits) {
    if (issue.empty() || issue.size() > kMostIssueDigits) return false;
    std::uint64_t v = 0;
    for (char c : issue) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<unsigned>(c - '0');
    }
    if (v > std::numeric_limits<std::uint32_t>::max()) return false;
    value = static_cast<std::uint32_t>(v);
    digits = static_cast<unsigned>(issue.size());
    return true;
}

void AppendPackedIssue(std::uint32_t value, unsigned digits, std::string& out) {
    char text[kMostIssueDigits];
    for (unsigned i = digits; i-- > 0;) {
        text[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(text, digits);
}

unsigned DigitsOf(std::uint64_t word) { return static_cast<unsigned>(word >> kDigitsShift); }
}  // namespace

// Reads history text line by line as it comes, in blocks cut anywhere: each
// draw goes into the store (or is only counted, without one) until the first
// malformed line, which stops the reading.
class HistoryTextReader {
public:
    HistoryTextReader(DrawHistory* history, const GameDescription& game, HistoryFileReport& report)
        : history_(history), game_(game), report_(report) {}

    // False once a malformed line stopped the reading: nothing more is read.
    bool Feed(std::string_view block) {
        if (stopped_) return false;
        std::size_t start = 0;
        if (!carry_.empty()) {
            const std::size_t end = block.find('\n');
            if (end == std::string_view::npos) {
                carry_.append(block);
                return true;
            }
            carry_.append(block.substr(0, end));
            start = end + 1;
            stopped_ = !Line(carry_);
            carry_.clear();
            if (stopped_) return false;
        }
        while (start < block.size()) {
            const std::size_t end = block.find('\n', start);
            if (end == std::string_view::npos) {
                carry_.assign(block.substr(start));
                break;
            }
            if (!Line(block.substr(start, end - start))) {
                stopped_ = true;
                return false;
            }
            start = end + 1;
        }
        return true;
    }

    // The last line, when the text does not end with a line end.
    void Finish() {
        if (!stopped_ && !carry_.empty()) stopped_ = !Line(carry_);
        carry_.clear();
    }

    int Draws() const { return draws_; }

private:
    bool Line(std::string_view line) {
        ++lineNumber_;
        std::string stored;
        const auto [issue, numbers] = SplitHistoryLine(line, lineNumber_ == 1, stored);
        const std::uint64_t word = PackNumbers(numbers, game_);
        if (issue.empty() || numbers.empty() || !IssueKeepsForm(issue, game_) ||
            (word == 0 && !ParseDrawLine(numbers, game_))) {
            report_.messageBox = kHistoryFormatError;
            report_.malformedLine = lineNumber_;
            return false;
        }
        ++draws_;
        if (history_) history_->AppendRead(issue, numbers, word);
        return true;
    }

    DrawHistory* history_;
    const GameDescription& game_;
    HistoryFileReport& report_;
    std::string carry_;  // the start of a line whose end is in a later block
    int lineNumber_ = 0;
    int draws_ = 0;
    bool stopped_ = false;
};

namespace {
// Enough of the start of a text to tell its encoding and, from its first lines,
// its game (GameOfHistoryText).
constexpr std::size_t kHeadBytes = 4096;

// Whether `text` (the start of a history text) may be read as a history of
// `game`: false, with report.otherGame set, when its first draws are of another game.
bool KeepsGame(std::string_view text, const GameDescription& game, HistoryFileReport& report) {
    const std::optional<GameId> found = GameOfHistoryText(text);
    if (found && *found != game.id) report.otherGame = found;
    return !report.otherGame;
}

// The report of a text refused as a history of another game; `file` is empty for a text.
HistoryFileReport OtherGameReport(GameId found, const GameDescription& wanted, const std::filesystem::path& file) {
    HistoryFileReport report;
    report.ok = false;
    report.otherGame = found;
    report.statusText = OtherGameHistoryText(GameOf(found), wanted);
    if (!file.empty()) report.statusText += "：" + file.string();
    report.diagnostic = kOpenFailedDiagnostic + report.statusText;
    return report;
}

// Reads `file` a block at a time into `history` (or only counts its draws), as
// a history of `game`. False when it could not be read, with `error` set. A file
// whose first draws are of another game is read no further, with
// report.otherGame set.
bool ReadHistoryFile(const std::filesystem::path& file, const GameDescription& game, DrawHistory* history,
                     HistoryFileReport& report, int& draws, FileError& error) {
    HistoryTextReader reader(history, game, report);
    // A history saved as "Unicode" text by a Windows editor is read whole and
    // decoded; UTF-8 and single-byte text goes line by line as it comes.
    std::string head;
    std::string utf16;
    enum class Encoding { Unknown, Bytes, Utf16 } encoding = Encoding::Unknown;
    // The start of the file, looked at before any line is read.
    const auto begin = [&](std::string_view start) {
        encoding = StartsUtf16(start) ? Encoding::Utf16 : Encoding::Bytes;
        if (encoding == Encoding::Utf16) {
            utf16.append(start);
            return true;
        }
        return KeepsGame(start, game, report) && reader.Feed(start);
    };
    FileBlockReader blocks;
    blocks.start = [&](std::size_t size) {
        if (history) history->Reserve(MostDrawsIn(size));
        return true;
    };
    blocks.take = [&](std::string_view block) {
        if (encoding == Encoding::Unknown) {
            if (head.empty() && block.size() >= kHeadBytes) return begin(block);
            head.append(block);
            return head.size() < kHeadBytes || begin(head);
        }
        if (encoding == Encoding::Utf16) {
            utf16.append(block);
            return true;
        }
        return reader.Feed(block);
    };
    if (!ReadBoundedFileBlocks(file, kMaxHistoryFileBytes, blocks, &error)) return false;
    if (encoding == Encoding::Unknown) begin(head);
    if (encoding == Encoding::Utf16) {
        std::string decoded;
        DecodeMarkedUtf16(utf16, decoded);
        std::string().swap(utf16);
        if (KeepsGame(decoded, game, report)) reader.Feed(decoded);
    }
    if (report.otherGame) return true;
    reader.Finish();
    draws = reader.Draws();
    return true;
}
}  // namespace

HistoryFileReport DrawHistory::Load(const std::filesystem::path& directory) {
    return LoadFile(directory / game_->historyFileName);
}

HistoryFileReport DrawHistory::LoadFile(const std::filesystem::path& file) {
    // Read beside the store, which stays as it was when the file cannot be read
    // or is of another game.
    DrawHistory loaded(*game_);
    HistoryFileReport report;
    int draws = 0;
    FileError error;
    if (!ReadHistoryFile(file, *game_, &loaded, report, draws, error)) return FailedReport(error);
    if (report.otherGame) return OtherGameReport(*report.otherGame, *game_, file);
    *this = std::move(loaded);
    return report;
}

HistoryFileCount CountHistoryFile(const std::filesystem::path& file, const GameDescription& game) {
    HistoryFileCount count;
    FileError error;
    if (!ReadHistoryFile(file, game, nullptr, count.report, count.draws, error)) {
        count.report = FailedReport(error);
    } else if (count.report.otherGame) {
        count.report = OtherGameReport(*count.report.otherGame, game, file);
        count.draws = 0;
    }
    return count;
}

HistoryFileReport DrawHistory::LoadText(std::string_view content) {
    HistoryFileReport report;
    // A history saved as "Unicode" text by a Windows editor.
    std::string decoded;
    if (DecodeMarkedUtf16(content, decoded)) content = decoded;
    if (!KeepsGame(content, *game_, report)) return OtherGameReport(*report.otherGame, *game_, {});
    Clear();
    Reserve(MostDrawsIn(content.size()));
    HistoryTextReader reader(this, *game_, report);
    reader.Feed(content);
    reader.Finish();
    return report;
}

void DrawHistory::AppendLines(std::size_t from, std::size_t to, std::string& out) const {
    for (std::size_t i = from; i < to; ++i) {
        if (IsPacked(i)) {
            AppendPackedIssue(issues_[i], DigitsOf(words_[i]), out);
            out += ':';
            AppendPackedNumbers(words_[i], out);
            out += "\r\n";
            continue;
        }
        const TextEntry& entry = TextAt(i);
        // A colon or line break inside a field would split the line differently when
        // the file is read back, so they are written as spaces.
        for (char c : entry.issue) out += (c == ':' || c == '\r' || c == '\n') ? ' ' : c;
        out += ':';
        for (char c : entry.numbers) out += (c == ':' || c == '\r' || c == '\n') ? ' ' : c;
        out += "\r\n";
    }
}

std::string DrawHistory::ToText() const {
    std::string out;
    out.reserve(words_.size() * 32);
    AppendLines(0, words_.size(), out);
    return out;
}

void DrawHistory::AppendText(int from, int to, std::string& out) const {
    const auto clamp = [this](int i) { return static_cast<std::size_t>(std::clamp(i, 0, Count())); };
    if (clamp(from) < clamp(to)) AppendLines(clamp(from), clamp(to), out);
}

bool DrawHistory::SameEntries(const DrawHistory& other) const {
    if (words_ != other.words_) return false;
    // The same text always takes the same form, so equal words leave the
    // issues of packed entries and the texts of the others to compare.
    for (std::size_t i = 0; i < words_.size(); ++i) {
        if (IsPacked(i) ? issues_[i] != other.issues_[i]
                        : TextAt(i).issue != other.TextAt(i).issue || TextAt(i).numbers != other.TextAt(i).numbers)
            return false;
    }
    return true;
}

HistoryFileReport DrawHistory::Save(const std::filesystem::path& directory) const {
    return SaveFile(directory / game_->historyFileName);
}

HistoryFileReport DrawHistory::SaveFile(const std::filesystem::path& file) const {
    // Written some thousands of lines at a time: a history of millions of draws
    // is never held as text beside its store.
    constexpr std::size_t kLinesPerPiece = 1 << 16;
    FileError error;
    const bool written = WriteFileInPiecesAtomically(
        file,
        [this](const PieceWriter& write) {
            std::string piece;
            for (std::size_t from = 0; from < words_.size(); from += kLinesPerPiece) {
                piece.clear();
                AppendLines(from, std::min(words_.size(), from + kLinesPerPiece), piece);
                if (!write(piece)) return false;
            }
            return true;
        },
        &error);
    if (!written) return FailedReport(error);
    return {};
}

std::size_t DrawHistory::HeldBytes() const {
    std::size_t bytes = words_.capacity() * sizeof(std::uint64_t) + issues_.capacity() * sizeof(std::uint32_t) +
                        texts_.capacity() * sizeof(TextEntry);
    for (const TextEntry& entry : texts_) bytes += entry.issue.capacity() + entry.numbers.capacity();
    return bytes;
}

void DrawHistory::Reserve(std::size_t count) {
    words_.reserve(count);
    issues_.reserve(count);
}

void DrawHistory::Clear() {
    words_.clear();
    issues_.clear();
    texts_.clear();
}

bool DrawHistory::IsPacked(std::size_t index) const { return DigitsOf(words_[index]) != 0; }

const DrawHistory::TextEntry& DrawHistory::TextAt(std::size_t index) const { return texts_[issues_[index]]; }

void DrawHistory::AppendRead(std::string_view issue, std::string_view numbers, std::uint64_t word) {
    std::uint32_t value = 0;
    unsigned digits = 0;
    if (word != 0 && PackIssue(issue, value, digits)) {
        words_.push_back(word | static_cast<std::uint64_t>(digits) << kDigitsShift);
        issues_.push_back(value);
        return;
    }
    words_.push_back(0);
    issues_.push_back(static_cast<std::uint32_t>(texts_.size()));
    texts_.push_back({std::string(issue), std::string(numbers)});
}

void DrawHistory::InsertEntry(std::size_t at, std::string issue, std::string numbers) {
    std::uint32_t value = 0;
    unsigned digits = 0;
    const std::uint64_t word = PackNumbers(numbers, *game_);
    const auto offset = static_cast<std::ptrdiff_t>(at);
    if (word != 0 && PackIssue(issue, value, digits)) {
        words_.insert(words_.begin() + offset, word | static_cast<std::uint64_t>(digits) << kDigitsShift);
        issues_.insert(issues_.begin() + offset, value);
        return;
    }
    words_.insert(words_.begin() + offset, 0);
    issues_.insert(issues_.begin() + offset, static_cast<std::uint32_t>(texts_.size()));
    texts_.push_back({std::move(issue), std::move(numbers)});
}

void DrawHistory::Append(std::string issue, std::string numbers) {
    // Numbers already in their kept form (every import and merge) move in as they are.
    if (NeedsStoring(numbers)) numbers = StoredNumbers(numbers);
    InsertEntry(words_.size(), std::move(issue), std::move(numbers));
}

void DrawHistory::Insert(int index, std::string issue, std::string numbers) {
    if (index < 0 || index > Count()) return;
    InsertEntry(static_cast<std::size_t>(index), std::move(issue), StoredNumbers(numbers));
}

void DrawHistory::Remove(int index) {
    if (index < 0 || index >= Count()) return;
    const auto at = static_cast<std::size_t>(index);
    if (!IsPacked(at)) {
        // The entries kept as text after it move down one place in their table.
        const std::uint32_t text = issues_[at];
        texts_.erase(texts_.begin() + static_cast<std::ptrdiff_t>(text));
        for (std::size_t i = 0; i < words_.size(); ++i)
            if (!IsPacked(i) && issues_[i] > text) --issues_[i];
    }
    words_.erase(words_.begin() + static_cast<std::ptrdiff_t>(at));
    issues_.erase(issues_.begin() + static_cast<std::ptrdiff_t>(at));
}

std::string DrawHistory::IssueText(int index) const {
    const auto at = static_cast<std::size_t>(index);
    if (!IsPacked(at)) return TextAt(at).issue;
    std::string text;
    AppendPackedIssue(issues_[at], DigitsOf(words_[at]), text);
    return text;
}

std::string DrawHistory::NumbersText(int index) const {
    const auto at = static_cast<std::size_t>(index);
    if (!IsPacked(at)) return TextAt(at).numbers;
    std::string text;
    AppendPackedNumbers(words_[at], text);
    return text;
}

Ticket DrawHistory::NumbersAt(int index) const {
    const auto at = static_cast<std::size_t>(index);
    return IsPacked(at) ? PackedTicket(words_[at]) : ParseSevenNumbers(TextAt(at).numbers);
}

std::optional<Ticket> DrawHistory::DrawAt(int index) const {
    const auto at = static_cast<std::size_t>(index);
    if (IsPacked(at)) return PackedTicket(words_[at]);
    return ParseDrawLine(TextAt(at).numbers, *game_);
}

int DrawHistory::FindIssue(std::string_view issue) const {
    std::uint32_t value = 0;
    unsigned digits = 0;
    const bool plain = PackIssue(issue, value, digits);
    for (int i = Count() - 1; i >= 0; --i) {
        const auto at = static_cast<std::size_t>(i);
        if (IsPacked(at)) {
            if (plain && issues_[at] == value && DigitsOf(words_[at]) == digits) return i;
        } else if (TextAt(at).issue == issue) {
            return i;
        }
    }
    return -1;
}

}  // namespace mirelk
