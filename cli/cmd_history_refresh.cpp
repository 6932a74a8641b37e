// history refresh: the draws a history lacks, from the network, merged into it.
#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <ostream>

#include "cli/cli_texts.h"
#include "cli/data_folder.h"
#include "cli/history_refresh.h"
#include "cli/shown_text.h"
#include "core/feed_draw.h"
#include "core/history_merge.h"
#include "core/paid_prizes.h"
#include "net/feed_refresh.h"
#include "net/http_transfer.h"
#include "settings/history_sources.h"

namespace mirelk::cli {

namespace {
constexpr const char* kName = "history";

// The network needs an event loop; the command line has none until here.
std::unique_ptr<QCoreApplication> EventLoopOwner() {
    // Qt allows one QCoreApplication per process, so an existing one is left in use and the caller
    // gets a null owner. Otherwise the caller owns the new application and decides how long it
    // lives.
    if (QCoreApplication::instance()) return nullptr;
    // QCoreApplication keeps a reference to argc and the argv pointer for its whole life, so all
    // three are static and outlive this call. The name is a writable array because argv takes
    // char*, not const char*.
    static int argc = 1;
    static char name[] = "mirelk-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

// A reason as a message continues it: without its final "。".
std::string Continued(const QString& reason) {
    // At most one closing mark is removed, and an empty reason stays empty. The callers append
    // kNothingWritten straight after it.
    QString text = reason;
    if (text.endsWith(QChar(0x3002))) text.chop(1);
    return text.toStdString();
}

// The draws of a history file at `address`, as the import reads draws; false
// with the reason written.
bool FetchHistoryFile(HttpTransfer& transfer, const std::string& address, const GameDescription& game, CommandIo& io,
                      std::vector<FeedDraw>& draws) {
    // The limit passed is one byte above the permitted size, so a body of exactly
    // kMaxHistoryFileBytes still fits and a larger one can be told apart by the size test below.
    const std::optional<QByteArray> body =
        transfer.toMemory(QString::fromStdString(address), static_cast<qint64>(kMaxHistoryFileBytes) + 1);
    if (!body) {
        io.err << "下载失败。" << Continued(DownloadErrorText(transfer.error())) << texts::kNothingWritten << '\n';
        return false;
    }
    if (body->size() > static_cast<qsizetype>(kMaxHistoryFileBytes)) {
        io.err << "下载失败。文件超过 " << ByteCountText(static_cast<qint64>(kMaxHistoryFileBytes)).toStdString()
               << " 的上限" << texts::kNothingWritten << '\n';
        return false;
    }
    DrawHistory fetched(game);
    // The view borrows the bytes of body, which stays alive until the function returns.
    const HistoryFileReport report = fetched.LoadText(std::string_view(body->constData(), body->size()));
    // A single malformed line refuses the whole download, even when the load itself reports ok, so
    // a file read in part never reaches the merge. The reason is chosen in the same order: load
    // error, then bad line, then no draws.
    if (!report.ok || report.malformedLine > 0 || fetched.Count() == 0) {
        const std::string why = !report.ok ? EscapeControls(report.statusText)
                                : report.malformedLine > 0
                                    ? "第 " + std::to_string(report.malformedLine) + " 行格式不对"
                                    : std::string("其中没有开奖记录");
        io.err << "下载的文件不是" << game.chineseName << "的开奖数据：" << why << texts::kNothingWritten << '\n';
        return false;
    }
    draws.reserve(static_cast<std::size_t>(fetched.Count()));
    for (int i = 0; i < fetched.Count(); ++i) {
        const std::optional<Ticket> ticket = fetched.DrawAt(i);
        if (!ticket) continue;  // kept by the load, though no draw of the line rule: not merged
        FeedDraw draw;
        draw.draw.issue = fetched.IssueText(i);
        draw.draw.ticket = *ticket;
        // The number is the position in the loaded history plus one, not a count of the draws
        // pushed: if record 0 is skipped, record 1 still gets 2.
        draw.draw.line = static_cast<std::uint32_t>(i + 1);
        draws.push_back(std::move(draw));
    }
    // The list can still be empty here, when no record gave a ticket. The caller then merges
    // nothing.
    return true;
}
}  // namespace

// Options are checked first, then the history and prize file are loaded, and only then is the
// network used. Both sources fill the same list, which is merged in memory and printed before
// anything is written. New draws go to standard output, everything else to standard error.
int RunHistoryRefresh(const Args& args, CommandIo& io) {
    if (args.Positional().size() != 1) return UsageError(io, kName, "history refresh 不带文件，用 --into 指明历史数据");
    const auto into = args.Value("into");
    if (!into) return UsageError(io, kName, "history refresh 需要 --into HIS");
    const std::string source = args.Value("source").value_or("official");
    if (source != "official" && source != "address")
        return UsageError(io, kName, "--source 只能是 official 或 address");
    // The fetch further down dereferences the address without testing it and relies on this check.
    if (source == "address" && !args.Has("address"))
        return UsageError(io, kName, "--source address 需要 --address URL");
    if (source == "official" && args.Has("address"))
        return UsageError(io, kName, "--address 只用于 --source address；镜像的地址用 --feed-address");
    if (source == "address" && args.Has("feed-address"))
        return UsageError(io, kName, "--feed-address 只用于 --source official");
    FeedOptions options;
    if (const auto pause = args.Value("page-pause")) {
        const auto ms = ParseIntArg(*pause, 0, 600000);
        if (!ms) return UsageError(io, kName, "--page-pause 应为 0 至 600000 的毫秒数");
        options.pauseMs = *ms;
    }
    // Without the option, the feed address the window's settings keep (empty: the official hosts).
    std::string feedAddress;
    // A --feed-address given on the command line wins even when it is empty. The saved setting is
    // looked up only without the option, and the address stays empty if there is no data folder.
    if (const auto given = args.Value("feed-address"))
        feedAddress = *given;
    else if (const auto folder = UserDataFolder())
        feedAddress = LoadHistorySources(*folder).feedAddress;
    options.feedBase = QString::fromStdString(feedAddress);
    const GameDescription& game = SelectedGame(args);

    DrawHistory base(game);
    if (!LoadInto(*into, io, base)) return kExitBadInput;
    const std::filesystem::path prizeFile = PaidPrizesFileBeside(*into, game);
    PaidPrizes prizes;
    std::string prizeError;
    // The prize file is never required: one that does not read is left as it is.
    const bool prizesRead = LoadPaidPrizes(prizeFile, prizes, prizeError);
    if (!prizesRead) io.err << "奖金文件无法读取，本次不更新它：" << EscapeControls(prizeError) << '\n';

    // Declared before the transfer so that it is destroyed after it: the event loop application
    // has to outlive the object doing network work.
    const auto app = EventLoopOwner();
    HttpTransfer transfer;
    std::vector<FeedDraw> draws;
    if (source == "official") {
        FeedFetch fetch = FetchFeedDraws(transfer, game, NewestIssue(base), options);
        // A failed fetch ends the run even if some pages were read, so the history is never
        // extended from a partial answer.
        if (!fetch.ok) {
            io.err << Continued(fetch.failureText) << texts::kNothingWritten << '\n';
            return kExitBadInput;
        }
        io.err << "已读取开奖公告 " << fetch.pagesRead << " 页\n";
        draws = std::move(fetch.draws);
    } else if (!FetchHistoryFile(transfer, *args.Value("address"), game, io, draws)) {
        return kExitBadInput;
    }

    // The prizes are passed in to be updated along with the merge, which is why they are saved
    // further down, after this call.
    FeedMerge merged = MergeFeedDraws(base, draws, prizes);
    const HistoryMerge& merge = merged.merge;
    // The draws added, oldest first as the history keeps them.
    std::vector<const ImportedDraw*> added;
    // The fates run parallel to the draws by index. The pointers collected here point into the
    // draws vector, so it must not grow or be reordered while they are in use.
    for (std::size_t k = 0; k < draws.size(); ++k)
        if (merge.fates[k] == DrawFate::New) added.push_back(&draws[k].draw);
    std::stable_sort(added.begin(), added.end(),
                     [](const ImportedDraw* a, const ImportedDraw* b) { return IssueBefore(a->issue, b->issue); });
    for (const ImportedDraw* draw : added)
        io.out << ShownCell(draw->issue) << ':' << ImportedNumbersText(*draw, game) << '\n';
    for (const MergeConflict& c : merge.conflicts)
        io.err << "冲突：期号" << ShownCell(c.issue) << "原为 " << ShownCell(c.ours) << "，下载的为 "
               << ShownCell(c.theirs) << "，保留原号码\n";
    io.err << "新增" << merge.added << "期，相同" << merge.same << "期，冲突" << merge.conflicts.size() << "期\n";
    // The file is rewritten only when the merge changed something. A failed write returns at once,
    // leaving the prize file untouched too.
    if (merge.Changes()) {
        if (const int written = WriteMergedHistory(merge.history, *into, io); written != kExitOk) return written;
    } else {
        io.err << "历史数据已是最新，未改动 " << EscapeControls(*into) << '\n';
    }
    // This runs even when no draw was added, since draws already held may have gained paid
    // amounts. A prize file that failed to load is never overwritten.
    if (prizesRead && merged.paidKept > 0) {
        if (!SavePaidPrizes(prizeFile, prizes, prizeError)) {
            io.err << "奖金文件写入失败：" << EscapeControls(prizeError) << '\n';
            // The history may already have been written by now, so this exit code does not mean
            // that nothing changed.
            return kExitBadInput;
        }
        io.err << "奖金记录：" << merged.paidKept << "期，写入 " << EscapeControls(prizeFile.string()) << '\n';
    }
    return kExitOk;
}

}  // namespace mirelk::cli
