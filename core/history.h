#pragma once
// The one ordered store of past draws, oldest first, and its file: "his.xml"
// for 双色球, "dlt.xml" for 大乐透 (the game's historyFileName). A store is of
// one game, 双色球 unless it is made for another; the game's line rule
// (core/history_line.h) decides which lines its files may hold.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/ticket.h"

namespace mirelk {

inline constexpr const char* kHistoryFileName = "his.xml";
static_assert(Ssq.historyFileName == "his.xml");
// The copy of "his.xml" kept before a save that would drop draws of the file.
inline constexpr const char* kHistoryBackupFileName = "his.xml.bak";
// Edits kept when the window was closed by a session end.
inline constexpr const char* kUnsavedHistoryFileName = "his.xml.unsaved";
// The largest history file that is read (or downloaded). The draws it holds have
// no upper limit of their own, and a long generated history of millions of draws
// is legitimate, so the bound is set by memory: a file this long of regular draws
// takes about 110 MB once loaded. Only a broken or hostile file goes beyond it.
inline constexpr std::size_t kMaxHistoryFileBytes = std::size_t{256} << 20;

// What a load or save tells the user; the caller shows it. Empty texts mean
// nothing to show.
struct HistoryFileReport {
    bool ok = true;          // opened (load) / written (save)
    int fileError = 0;       // the error number when !ok (see FileError)
    std::string statusText;  // status line: why the file failed and its path
    std::string messageBox;  // message box text (malformed line)
    std::string diagnostic;  // one line for standard output, without the line end
    int malformedLine = 0;   // 1-based line that stopped the load, 0 when none
    // The game the file's draws are of, when it is not the store's: the file was
    // refused whole (!ok, fileError 0) and the store kept what it held.
    std::optional<GameId> otherGame;

    // After a load: the store now holds the whole file, every line of it. False
    // when the file could not be read (the store kept what it held) or a
    // malformed line stopped the load (the store holds the draws before it).
    // Saving a store that is not whole would drop draws that are in the file.
    bool Whole() const { return ok && malformedLine == 0; }
};

class DrawHistory {
public:
    DrawHistory() = default;  // of 双色球
    explicit DrawHistory(const GameDescription& game) : game_(&game) {}

    const GameDescription& Game() const { return *game_; }

    // Replaces the store with the game's file ("his.xml") of `directory`. When
    // the file cannot be opened, or its first draw is of another game
    // (GameOfHistoryText), the store is left as it was. On the first malformed
    // line loading stops; the draws before it stay. The caller then recomputes
    // the statistics.
    HistoryFileReport Load(const std::filesystem::path& directory);
    // Same, from a file of any name (command line, downloads being checked).
    // Anything but a regular file of at most kMaxHistoryFileBytes is refused
    // before a byte is read (a FIFO, a device, a directory, "文件过大").
    // The file is read a block at a time, never held whole beside the store.
    HistoryFileReport LoadFile(const std::filesystem::path& file);

    // Writes the store to the game's file of `directory` as "issue:numbers" lines
    // with CR LF, through a temporary file, so a failed save leaves the old file whole.
    HistoryFileReport Save(const std::filesystem::path& directory) const;
    HistoryFileReport SaveFile(const std::filesystem::path& file) const;

    // Parses file content; same rules as LoadFile, text of another game too. A
    // leading UTF-8 byte order mark, which editors put there, is not part of the
    // first issue; UTF-16 with its byte-order mark is read as the text it holds.
    HistoryFileReport LoadText(std::string_view content);
    // The file content Save writes.
    std::string ToText() const;
    // The part of it that holds entries from..to-1 (indexes clamped to the store),
    // appended to `out`: a long history is written out a piece at a time.
    void AppendText(int from, int to, std::string& out) const;
    // Whether `other` holds the same entries, text for text, in the same order.
    // Compares the stores as they are, without making the text of either.
    bool SameEntries(const DrawHistory& other) const;

    // The numbers are kept with input-method forms read as ASCII ("０６，１２" as "06,12").
    void Append(std::string issue, std::string numbers);
    void Remove(int index);  // ignores an index outside 0..Count()-1
    // Room for `count` entries in all, so that building a long history appends without moving it.
    void Reserve(std::size_t count);
    // Puts a draw at `index` (0..Count()), the later ones after it; ignores another index.
    void Insert(int index, std::string issue, std::string numbers);
    void Clear();

    int Count() const { return static_cast<int>(words_.size()); }
    // The same draws, byte for byte as they would be written.
    bool operator==(const DrawHistory& other) const = default;
    // The memory the draws hold (what a copy kept for undo costs).
    std::size_t HeldBytes() const;
    // The texts of an entry exactly as they were read or added (numbers in their
    // ASCII form). Made on each call: a history of millions of draws keeps a
    // regular draw packed, not as text.
    std::string IssueText(int index) const;
    std::string NumbersText(int index) const;
    // The seven numbers of an entry, tokens 1..7 parsed without any range check
    // (a 大乐透 draw: its five fronts, then its two backs, in the seven bytes).
    Ticket NumbersAt(int index) const;
    // The seven numbers of an entry when its text satisfies the game's line rule, else
    // nullopt. Entries added by hand can break the rule; readers that build
    // tables sized for valid numbers walk the history through this and skip them.
    std::optional<Ticket> DrawAt(int index) const;
    // Index of the draw with this issue text, or -1.
    int FindIssue(std::string_view issue) const;

private:
    friend class HistoryTextReader;

    // An entry kept as its two texts: anything the packed form cannot give back
    // byte for byte (an issue that is no plain number, numbers in another form).
    struct TextEntry {
        std::string issue;
        std::string numbers;
        bool operator==(const TextEntry&) const = default;
    };

    // A line read from a file: `word` is its numbers packed (0: they are not).
    void AppendRead(std::string_view issue, std::string_view numbers, std::uint64_t word);
    void InsertEntry(std::size_t at, std::string issue, std::string numbers);
    // The file lines of entries from..to-1, appended to `out`.
    void AppendLines(std::size_t from, std::size_t to, std::string& out) const;
    bool IsPacked(std::size_t index) const;
    const TextEntry& TextAt(std::size_t index) const;

    const GameDescription* game_ = &Ssq;
    // Per entry, one word: the seven numbers and their six separators of a draw
    // written "NN?NN?NN?NN?NN?NN?NN" that keeps the game's line rule, and the issue's
    // digit count (0: the entry is a TextEntry) ...
    std::vector<std::uint64_t> words_;
    // ... and the issue's value, or the index of the entry's TextEntry.
    std::vector<std::uint32_t> issues_;
    std::vector<TextEntry> texts_;
};

// What a load of a history file would give, without keeping its draws: the
// report LoadFile gives and the draws read before a malformed line. Checks a
// downloaded file while the store stays as it is.
struct HistoryFileCount {
    HistoryFileReport report;
    int draws = 0;
};
HistoryFileCount CountHistoryFile(const std::filesystem::path& file, const GameDescription& game = Ssq);

// Status-line texts of the history file.
inline constexpr const char* kHistoryFormatError = "历史数据文件格式错误，请重新安装软件!";
inline constexpr const char* kOpenFailedDiagnostic = "Couldn't open source file: ";

}  // namespace mirelk
