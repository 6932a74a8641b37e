// history import, history export: draws from the tables players keep, merged by
// issue into a history file or printed in its line form; the history as CSV.
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "cli/cli_texts.h"
#include "cli/command.h"
#include "cli/commands.h"
#include "cli/history_refresh.h"
#include "cli/shown_text.h"
#include "core/draw_import.h"
#include "core/fileio.h"
#include "core/history_csv.h"
#include "core/history_merge.h"
#include "core/import_prize_columns.h"
#include "core/paid_prizes.h"

namespace mirelk::cli {

// The history merged into: HIS when it exists, else an empty one (HIS is then
// made). A HIS that cannot be read whole is refused: writing the merge over it
// would drop the draws it holds past the line that stopped the load.
bool LoadInto(const std::string& file, CommandIo& io, DrawHistory& history) {
    const auto report = history.LoadFile(file);
    if (!report.ok && report.fileError == ENOENT) return true;
    if (!report.ok) {
        io.err << texts::kHistoryReadFailed << EscapeControls(report.statusText) << texts::kNothingWritten << '\n';
        return false;
    }
    if (report.malformedLine) {
        io.err << HistoryMalformedText(file, report.malformedLine) << texts::kNothingWritten << '\n';
        return false;
    }
    return true;
}

namespace {
constexpr const char* kName = "history";
}  // namespace

// A save temporary ("his.xml.tmp-a1B2c3") left beside the file by a run killed
// while writing it is removed before the next write, as the window's start-up
// removes its own; nothing else is touched, however it is named. One written in
// the last ten minutes may belong to a save still running (the window, another
// command), so it is left for a later run.
void RemoveStaleTemporaries(const std::filesystem::path& file) {
    constexpr auto kOldEnough = std::chrono::minutes(10);
    const std::filesystem::path target = ReplacementTarget(file);
    const std::string name = target.filename().string();
    std::error_code ec;
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    const auto now = std::filesystem::file_time_type::clock::now();
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (SaveTemporaryTarget(entry) != name) continue;
        std::error_code status;
        if (!it->is_regular_file(status) || status) continue;
        const auto written = it->last_write_time(status);
        if (status || now - written < kOldEnough) continue;
        std::filesystem::remove(it->path(), status);
    }
}

int WriteMergedHistory(const DrawHistory& history, const std::string& file, CommandIo& io) {
    RemoveStaleTemporaries(file);
    const auto saved = history.SaveFile(file);
    if (!saved.ok) {
        io.err << texts::kHistoryWriteFailed << EscapeControls(saved.statusText) << '\n';
        return kExitBadInput;
    }
    io.err << "已写入 " << EscapeControls(file) << "（" << history.Count() << "期）\n";
    return kExitOk;
}

namespace {

// The merged history on standard output, some thousands of lines at a time.
void PrintHistory(const DrawHistory& history, CommandIo& io) {
    constexpr int kLinesPerPiece = 1 << 16;
    std::string piece;
    for (int from = 0; from < history.Count(); from += kLinesPerPiece) {
        piece.clear();
        history.AppendText(from, from + kLinesPerPiece, piece);
        io.out << piece;
    }
}

void PrintImportReport(const DrawImport& read, const GameDescription& game, CommandIo& io) {
    io.err << "格式：" << DescribeLayout(read.layout) << '\n';
    for (const UnreadableLine& line : read.unreadable)
        io.err << "第" << line.line << "行：" << EscapeControls(ImportRefusalText(line, game)) << '\n';
}

// Puts the records kept into the game's prize file beside `into`; a prize file
// that does not read is left as it is.
int WriteImportedPrizes(const PaidPrizes& kept, int count, const std::string& into, const GameDescription& game,
                        CommandIo& io) {
    const std::filesystem::path prizeFile = PaidPrizesFileBeside(into, game);
    PaidPrizes prizes;
    std::string error;
    if (!LoadPaidPrizes(prizeFile, prizes, error)) {
        io.err << "奖金文件无法读取，本次不更新它：" << EscapeControls(error) << '\n';
        return kExitOk;
    }
    for (const PaidDraw& draw : kept.Draws()) prizes.Put(draw);
    if (!SavePaidPrizes(prizeFile, prizes, error)) {
        io.err << "奖金文件写入失败：" << EscapeControls(error) << '\n';
        return kExitBadInput;
    }
    io.err << "奖金记录：" << count << "期，写入 " << EscapeControls(prizeFile.string()) << '\n';
    return kExitOk;
}

int RunImport(const Args& args, CommandIo& io) {
    if (args.Positional().size() != 2) return UsageError(io, kName, "history import 需要一个文件 FILE");
    if (args.Has("history")) return UsageError(io, kName, "history import 用 --into，不用 --history");
    // The table is read as the game's draws; a table of the other game gives none.
    const GameDescription& game = SelectedGame(args);
    const std::string file = args.Positional()[1];
    DrawImport read;
    PaidPrizes readPrizes;
    std::string error;
    if (!ImportDrawFileWithPrizes(file, read, readPrizes, error, {}, game)) {
        io.err << texts::kOpenFailed << EscapeControls(error) << '\n';
        return kExitBadInput;
    }
    PrintImportReport(read, game, io);
    if (read.draws.empty()) {
        io.err << "没有可导入的开奖数据：" << read.unreadable.size() << "行无法读取；什么也没有写入\n";
        return kExitBadInput;
    }
    const auto into = args.Value("into");
    const bool takeTheirs = args.Has("take-theirs");
    HistoryMerge merge;
    {
        DrawHistory base(game);
        if (into && !LoadInto(*into, io, base)) return kExitBadInput;
        merge = MergeImportedDraws(base, read.draws, takeTheirs);
    }
    // The money columns of the draws taken go into the prize file beside HIS.
    PaidPrizes keptPrizes;
    const int prizesKept = into ? KeepMergedPrizes(readPrizes, read, merge, keptPrizes) : 0;
    readPrizes = PaidPrizes();
    // Only the merged history is kept from here: the draws read go before it is written.
    const std::size_t unreadable = read.unreadable.size();
    const auto repeatedSame = static_cast<int>(read.repeatedSame);
    read = DrawImport();
    for (const MergeConflict& c : merge.conflicts)
        io.err << "冲突：期号" << ShownCell(c.issue) << "（第" << c.line << "行）原为 " << ShownCell(c.ours)
               << "，文件为 " << ShownCell(c.theirs) << (takeTheirs ? "，已采用文件的号码" : "，保留原号码") << '\n';
    io.err << "新增" << merge.added << "期，相同" << merge.same + repeatedSame << "期，冲突" << merge.conflicts.size()
           << "期，无法读取" << unreadable << "行\n";
    merge.conflicts = {};
    if (!into) {
        PrintHistory(merge.history, io);
        return kExitOk;
    }
    if (const int written = WriteMergedHistory(merge.history, *into, io); written != kExitOk) return written;
    return prizesKept > 0 ? WriteImportedPrizes(keptPrizes, prizesKept, *into, game, io) : kExitOk;
}

int RunExport(const Args& args, CommandIo& io) {
    if (args.Positional().size() != 1) return UsageError(io, kName, "history export 不带文件，它写到标准输出");
    if (args.Has("into") || args.Has("take-theirs")) return UsageError(io, kName, "history export 只取 --history");
    DrawHistory history;
    if (const int loaded = LoadHistoryOption(args, io, history); loaded != kExitOk) return loaded;
    int skipped = 0;
    io.out << HistoryCsv(history, &skipped);
    io.err << "导出" << history.Count() - skipped << "期";
    if (skipped) io.err << "，" << skipped << "期号码不合规则，未导出";
    io.err << '\n';
    return kExitOk;
}

int RunHistory(const Args& args, CommandIo& io) {
    const auto& positional = args.Positional();
    if (!positional.empty() && positional[0] == "import") return RunImport(args, io);
    if (!positional.empty() && positional[0] == "export") return RunExport(args, io);
    if (!positional.empty() && positional[0] == "refresh") return RunHistoryRefresh(args, io);
    return UsageError(io, kName, "请指明 import、export 或 refresh");
}
}  // namespace

Command HistoryCommand() {
    return {
        kName,
        "import FILE [--into HIS] [--take-theirs] | export [--history HIS] | refresh --into HIS "
        "[--source official|address] [--feed-address URL] [--address URL]",
        "Imports draws from a table kept elsewhere, or exports the history as CSV.\n"
        "import reads FILE whatever its layout: cells separated by tab, comma,\n"
        "semicolon, spaces, |, : or +; a header row in Chinese or English or none; an\n"
        "issue 2003001, 2003001期, 第2003001期 or 2003-001; a date (2003-02-23,\n"
        "2003/2/23, 2003年2月23日, 20030223, also with a time) in any column; the six\n"
        "reds in six cells or one; the blue last or where the header names it; UTF-8,\n"
        "UTF-16 with its byte-order mark, or GB18030. A layout not recognised (no header\n"
        "naming the columns, and not most rows readable) imports nothing.\n"
        "The draws are merged by issue: new issues are\n"
        "added, the same ones skipped, other numbers for an issue are a conflict that\n"
        "keeps the history's numbers unless --take-theirs. The merged history, ordered\n"
        "by issue, goes to standard output in the history file's line form\n"
        "(2003001:10 11 12 13 26 28|11), or with --into replaces HIS through a temporary\n"
        "file (HIS is made when it does not exist; a temporary left beside it by a run\n"
        "killed while writing, older than ten minutes, is removed first). Every line of\n"
        "HIS is written back with CR LF. The layout found, every line not read and why\n"
        "(a cell shown with its control bytes escaped, cut to 40 bytes), and the counts go\n"
        "to standard error; a FILE without a readable draw writes nothing (exit 1).\n"
        "With --into, a table whose header names money columns (销售额, 奖池,\n"
        "一等奖注数, 一等奖奖金, 一等奖追加奖金, ...) puts the figures of the draws\n"
        "taken into the game's prize file beside HIS (ssq-prizes.csv, dlt-prizes.csv).\n"
        "export writes HIS as CSV for spreadsheets: UTF-8 with its byte-order mark,\n"
        "CR LF, header 期号,红1,红2,红3,红4,红5,红6,蓝 (with --game dlt: dlt.xml by\n"
        "default, header 期号,前区1,前区2,前区3,前区4,前区5,后区1,后区2). A HIS of the\n"
        "other game is refused (exit 1), naming the game it is of. With --game dlt,\n"
        "import reads 大乐透 tables (five front and two back numbers; a table of the\n"
        "other game gives no draw) into a dlt.xml.\n"
        "refresh brings HIS up to date from the network and merges as import does\n"
        "(conflicts always keep HIS's numbers): --source official (the default) asks\n"
        "the game's official draw notices (福彩 for 双色球, 体彩 for 大乐透) only\n"
        "for the draws after the newest one HIS holds, page after page with a pause\n"
        "between pages; --feed-address URL puts a mirror's scheme and host in place of\n"
        "the official one's (path and parameters kept). --source address fetches a\n"
        "history file (his.xml form) from --address URL. The draws added go to standard\n"
        "output in the history's line form; the money each draw paid goes into the\n"
        "game's prize file beside HIS (ssq-prizes.csv, dlt-prizes.csv). A failure\n"
        "says why and what to do, and writes nothing (exit 1).",
        {{"into", true, "HIS", "import: merge into this history file and write it"},
         {"take-theirs", false, "", "import: a conflict takes the file's numbers"},
         {"source", true, "official|address", "refresh: the official feed (default) or a history file at --address"},
         {"feed-address", true, "URL",
          "refresh: scheme and host to ask instead of the official feed's (default: the window's setting)"},
         {"address", true, "URL", "refresh --source address: the history file to fetch"},
         {"page-pause", true, "MS", "refresh: milliseconds between two pages of the feed (default 2000)"},
         {"history", true, "HIS",
          "export: the history file to write as CSV (default: the game's file of the data folder)"}},
        RunHistory,
        true};
}

}  // namespace mirelk::cli
