// history import, history export: draws from the tables players keep, merged by
// issue into a history file or printed in its line form; the history as CSV.
#include <cerrno>
#include <ostream>

#include "cli/command.h"
#include "cli/commands.h"
#include "core/draw_import.h"
#include "core/fileio.h"
#include "core/history_csv.h"
#include "core/history_merge.h"

namespace mirelk::cli {

namespace {
constexpr const char* kName = "history";

// The history merged into: HIS when it exists, else an empty one (HIS is then
// made). A HIS that cannot be read whole is refused: writing the merge over it
// would drop the draws it holds past the line that stopped the load.
bool LoadInto(const std::string& file, CommandIo& io, DrawHistory& history) {
    const auto report = history.LoadFile(file);
    if (!report.ok && report.fileError == ENOENT) return true;
    if (!report.ok) {
        io.err << "mirelk-cli: cannot read history file: " << report.statusText << '\n';
        return false;
    }
    if (report.malformedLine) {
        io.err << report.messageBox << " (" << file << ", line " << report.malformedLine << "); nothing was written\n";
        return false;
    }
    return true;
}

void PrintImportReport(const DrawImport& read, CommandIo& io) {
    io.err << "格式：" << DescribeLayout(read.layout) << '\n';
    for (const UnreadableLine& line : read.unreadable)
        io.err << "第" << line.line << "行：" << ImportRefusalText(line) << '\n';
}

int RunImport(const Args& args, CommandIo& io) {
    if (args.Positional().size() != 2) return UsageError(io, kName, "history import takes one FILE");
    if (args.Has("history")) return UsageError(io, kName, "history import takes --into, not --history");
    const std::string file = args.Positional()[1];
    DrawImport read;
    std::string error;
    if (!ImportDrawFile(file, read, error)) {
        io.err << "文件打开失败: " << error << '\n';
        return kExitBadInput;
    }
    PrintImportReport(read, io);
    if (read.draws.empty()) {
        io.err << "没有可导入的开奖数据：" << read.unreadable.size() << "行无法读取；什么也没有写入\n";
        return kExitBadInput;
    }
    DrawHistory base;
    const auto into = args.Value("into");
    if (into && !LoadInto(*into, io, base)) return kExitBadInput;
    const bool takeTheirs = args.Has("take-theirs");
    const HistoryMerge merge = MergeImportedDraws(base, read.draws, takeTheirs);
    for (const MergeConflict& c : merge.conflicts)
        io.err << "冲突：期号" << c.issue << "（第" << c.line << "行）原为 " << c.ours << "，文件为 " << c.theirs
               << (takeTheirs ? "，已采用文件的号码" : "，保留原号码") << '\n';
    io.err << "新增" << merge.added << "期，相同" << merge.same + static_cast<int>(read.repeatedSame) << "期，冲突"
           << merge.conflicts.size() << "期，无法读取" << read.unreadable.size() << "行\n";
    if (!into) {
        io.out << merge.history.ToText();
        return kExitOk;
    }
    const auto saved = merge.history.SaveFile(*into);
    if (!saved.ok) {
        io.err << "mirelk-cli: cannot write history file: " << saved.statusText << '\n';
        return kExitBadInput;
    }
    io.err << "已写入 " << *into << "（" << merge.history.Count() << "期）\n";
    return kExitOk;
}

int RunExport(const Args& args, CommandIo& io) {
    if (args.Positional().size() != 1)
        return UsageError(io, kName, "history export takes no FILE; it writes to standard output");
    if (args.Has("into") || args.Has("take-theirs"))
        return UsageError(io, kName, "history export takes --history only");
    DrawHistory history;
    if (!LoadHistoryOption(args, io, history)) return kExitBadInput;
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
    return UsageError(io, kName, "say import or export");
}
}  // namespace

Command HistoryCommand() {
    return {kName,
            "import FILE [--into HIS] [--take-theirs] | export --history HIS",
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
            "(2003001:10 11 12 13 26 28|11), or with --into replaces HIS (made when it does\n"
            "not exist). The layout found, every line not read and why, and the counts go\n"
            "to standard error; a FILE without a readable draw writes nothing (exit 1).\n"
            "export writes HIS as CSV for spreadsheets: UTF-8 with its byte-order mark,\n"
            "CR LF, header 期号,红1,红2,红3,红4,红5,红6,蓝.",
            {{"into", true, "HIS", "import: merge into this history file and write it"},
             {"take-theirs", false, "", "import: a conflict takes the file's numbers"},
             {"history", true, "HIS", "export: the history file to write as CSV"}},
            RunHistory};
}

}  // namespace mirelk::cli
