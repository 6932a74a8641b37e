#include "ui/history/history_source_download.h"

#include <QMessageBox>
#include <QStringList>

#include "core/feed_draw.h"
#include "core/paid_prizes.h"
#include "net/feed_refresh.h"
#include "net/program_directory.h"
#include "settings/history_sources.h"
#include "ui/common/background_job.h"
#include "ui/common/fs_path.h"
#include "ui/common/transfer_progress.h"
#include "ui/history/feed_texts.h"
#include "ui/history/history_transfer.h"
#include "ui/state/history_files.h"
#include "ui/state/read_only_folder.h"
#include "ui/state/workspace.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
// At most this many conflicts are listed one by one.
constexpr std::size_t kConflictsListed = 10;

void ShowConflicts(QWidget* window, const std::vector<MergeConflict>& conflicts) {
    QStringList lines{texts::Q(texts::kFeedConflicts)};
    for (std::size_t k = 0; k < conflicts.size() && k < kConflictsListed; ++k)
        lines << texts::Q(texts::kFeedConflictLine)
                     .arg(QString::fromStdString(conflicts[k].issue), QString::fromStdString(conflicts[k].ours),
                          QString::fromStdString(conflicts[k].theirs));
    if (conflicts.size() > kConflictsListed)
        lines << texts::Q(texts::kFeedMoreConflicts).arg(conflicts.size() - kConflictsListed);
    QMessageBox box(QMessageBox::Information, texts::Q(texts::kWindowTitle), lines.join(QLatin1Char('\n')),
                    QMessageBox::Ok, window);
    box.setObjectName(QStringLiteral("feedConflicts"));
    box.exec();
}
}  // namespace

void DownloadFromChosenSource(QWidget* window, Workspace& workspace) {
    const HistorySources sources = LoadHistorySources(ToFsPath(ProgramDirectory()));
    switch (sources.For(workspace.History().Game().id)) {
        case HistorySourceKind::Official: RefreshHistoryFromFeed(window, workspace, sources); return;
        case HistorySourceKind::Address: workspace.Files().Download(window); return;
        case HistorySourceKind::File: ChooseAndImportHistory(window, workspace); return;
    }
}

bool RefreshHistoryFromFeed(QWidget* window, Workspace& workspace, const HistorySources& sources) {
    // The amounts are written beside the history at once: nothing to fetch where they cannot be kept.
    if (RefusedAsReadOnly(workspace)) return false;
    const DrawHistory& history = workspace.History();
    const GameDescription& game = history.Game();
    FeedOptions options;
    options.feedBase = QString::fromStdString(sources.feedAddress);
    const std::string newest = NewestIssue(history);
    const std::filesystem::path prizeFile =
        PaidPrizesFileBeside(ToFsPath(ProgramDirectory()) / std::string(game.historyFileName), game);

    // The fetch, the merge and the prize file all run off the window's thread;
    // the history changes only here, after the dialog, in one step.
    FeedFetch fetch;
    FeedMerge merged;
    std::string prizeError;
    const bool finished = RunTransferInBackground(window, texts::Q(texts::kRefreshingFromFeed),
                                                  [&](HttpTransfer& transfer, JobControl& job) {
                                                      if (job.Cancelled()) return;
                                                      fetch = FetchFeedDraws(transfer, game, newest, options);
                                                      if (!fetch.ok || job.Cancelled()) return;
                                                      PaidPrizes prizes;
                                                      const bool read = LoadPaidPrizes(prizeFile, prizes, prizeError);
                                                      merged = MergeFeedDraws(history, fetch.draws, prizes);
                                                      // A prize file that does not read is left as it is.
                                                      if (read && merged.paidKept > 0)
                                                          SavePaidPrizes(prizeFile, prizes, prizeError);
                                                  });
    if (!finished || fetch.cancelled) {
        workspace.Status().Show(QString::fromUtf8(kFeedCancelled));
        return false;
    }
    if (!fetch.ok) {
        workspace.Status().Show(fetch.failureText);
        return false;
    }
    HistoryMerge& merge = merged.merge;
    const int added = merge.added;
    const int same = merge.same;
    const auto conflicts = static_cast<int>(merge.conflicts.size());
    if (!merge.conflicts.empty()) ShowConflicts(window, merge.conflicts);
    QString status = added > 0 ? texts::Q(texts::kFeedAdded).arg(added).arg(same).arg(conflicts)
                               : texts::Q(texts::kFeedNothingNew).arg(same).arg(conflicts);
    if (!prizeError.empty()) status += texts::Q(texts::kFeedPrizesNotSaved).arg(QString::fromStdString(prizeError));
    // Only new draws change the history: a conflict is never applied, and the
    // order of a history edited by hand is left to the player.
    if (added > 0) workspace.ReplaceHistory(std::move(merge.history), texts::Q(texts::kFeedStepName));
    workspace.Status().Show(status);
    return added > 0;
}

}  // namespace mirelk
