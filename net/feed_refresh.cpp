/*
 * Fetches a lottery's feed page by page, newest first, until it meets a draw already held or runs
 * out of new ones. FetchFeedDraws sets the headers and deadlines on the caller's HttpTransfer,
 * reads each body with ReadFeedPage and gathers draws not yet seen. One clock covers all pages and
 * pauses. Any failure goes through Failed, which drops the draws gathered so far and keeps the
 * text for the player.
 */
#include "net/feed_refresh.h"

#include <QElapsedTimer>

#include <unordered_set>

#include "core/history_merge.h"

namespace mirelk {

namespace {
QString Utf8(const char* text) { return QString::fromUtf8(text); }

// What the player can do after a transfer failed this way.
QString TransferAdvice(const DownloadError& error, bool official) {
    // A name that does not resolve or a server that stays silent gets the abroad hint for the
    // official address only. With a feed base set, the advice is to retry later.
    switch (error.failure) {
        case DownloadFailure::HostNotFound:
        case DownloadFailure::IdleDeadline:
        case DownloadFailure::OverallDeadline: return official ? Utf8(kFeedMaybeAbroad) : Utf8(kFeedRetryLater);
        case DownloadFailure::NoNetwork:
        case DownloadFailure::NetworkError: return Utf8(kFeedCheckNetwork);
        case DownloadFailure::ErrorStatus:
            if (error.status == 403 || error.status == 429) return Utf8(kFeedTooFast);
            return Utf8(kFeedRetryLater);
        default: return Utf8(kFeedRetryLater);
    }
}

// Draws from earlier good pages are dropped as well, so a failure never hands over a partial list.
// The error, the problem and the page count stay for the caller.
FeedFetch Failed(FeedFetch fetch, QString text) {
    fetch.ok = false;
    fetch.draws.clear();
    fetch.failureText = std::move(text);
    return fetch;
}
}  // namespace

QString FeedTransferFailureText(const DownloadError& error, bool official) {
    if (error.failure == DownloadFailure::Cancelled) return Utf8(kFeedCancelled);
    return Utf8(kFeedFailed) + DownloadErrorText(error) + TransferAdvice(error, official);
}

QString FeedProblemText(const FeedProblem& problem) {
    QString reason;
    switch (problem.kind) {
        case FeedProblem::Kind::None: return {};
        case FeedProblem::Kind::NotJson: reason = Utf8(kFeedNotJson); break;
        case FeedProblem::Kind::Field: reason = Utf8(kFeedFieldMismatch).arg(problem.field); break;
        case FeedProblem::Kind::LineRule: reason = Utf8(kFeedLineRule).arg(problem.issue, problem.field); break;
        case FeedProblem::Kind::Refused:
            // Returns early because a refusal is no sign of a changed format, which the last line
            // would claim.
            return Utf8(kFeedFailed) + Utf8(kFeedRefusedByFeed).arg(problem.detail) + Utf8(kFeedRetryLater);
    }
    return Utf8(kFeedFailed) + reason + Utf8(kFeedFormatChanged);
}

FeedFetch FetchFeedDraws(HttpTransfer& transfer, const GameDescription& game, const std::string& newestHeld,
                         const FeedOptions& options) {
    FeedFetch fetch;
    const bool official = options.feedBase.isEmpty();
    // Tested before the transfer is touched, so this exit needs no restore().
    if (FeedPageAddress(game, options.feedBase, 1, options.pageSize).isEmpty())
        return Failed(std::move(fetch), Utf8(kFeedBadBase).arg(options.feedBase.left(200)));

    const TransferDeadlines deadlines = transfer.deadlines();
    transfer.setRequestHeaders(FeedRequestHeaders(game));
    QElapsedTimer elapsed;
    elapsed.start();
    std::unordered_set<std::string> seen;
    // Every exit from here on must call this, or the caller's transfer would keep the feed's
    // headers and a shortened deadline.
    const auto restore = [&] {
        transfer.setDeadlines(deadlines);
        transfer.setRequestHeaders({});
    };
    const auto overallPassed = [&] {
        fetch.error = {};
        fetch.error.failure = DownloadFailure::OverallDeadline;
        // Names the full deadline. With 60000 ms in all and 45000 spent, a page may run 15000, but
        // the player is told of 60000.
        fetch.error.milliseconds = deadlines.overallMs;
        restore();
        QString text = FeedTransferFailureText(fetch.error, official);
        return Failed(std::move(fetch), std::move(text));
    };
    for (int pageNo = 1; pageNo <= options.maxPages; ++pageNo) {
        if (pageNo > 1) {
            const qint64 left = deadlines.overallMs - elapsed.elapsed();
            // A pause that would use up the remaining time is not begun.
            if (left <= options.pauseMs) return overallPassed();
            if (!transfer.pause(options.pauseMs)) {
                fetch.cancelled = true;
                fetch.error = transfer.error();
                restore();
                return Failed(std::move(fetch), Utf8(kFeedCancelled));
            }
        }
        // Measured again because the pause has used some of the time.
        const qint64 left = deadlines.overallMs - elapsed.elapsed();
        if (left <= 0) return overallPassed();
        TransferDeadlines page = deadlines;
        page.overallMs = static_cast<int>(left);
        transfer.setDeadlines(page);
        ++fetch.pagesRead;
        // One byte past the limit tells a page that is too long from one that fits.
        const std::optional<QByteArray> body = transfer.toMemory(
            FeedPageAddress(game, options.feedBase, pageNo, options.pageSize), options.maxPageBytes + 1);
        if (!body) {
            fetch.error = transfer.error();
            fetch.cancelled = fetch.error.failure == DownloadFailure::Cancelled;
            // The whole refresh's deadline, not what was left of it for this page.
            if (fetch.error.failure == DownloadFailure::OverallDeadline) return overallPassed();
            restore();
            // Built in its own statement because it reads fetch.error, which the move on the next
            // line may already have emptied.
            QString text = FeedTransferFailureText(fetch.error, official);
            return Failed(std::move(fetch), std::move(text));
        }
        if (body->size() > options.maxPageBytes) {
            fetch.error = {};
            fetch.error.failure = DownloadFailure::TooLarge;
            fetch.error.limit = options.maxPageBytes;
            restore();
            QString text = FeedTransferFailureText(fetch.error, official);
            return Failed(std::move(fetch), std::move(text));
        }
        FeedPage read;
        if (!ReadFeedPage(game, *body, read, fetch.problem)) {
            restore();
            QString text = FeedProblemText(fetch.problem);
            return Failed(std::move(fetch), std::move(text));
        }
        bool reachedHeld = false;
        int fresh = 0;
        for (FeedDraw& draw : read.draws) {
            // Reaching a held draw only sets a flag. The rest of the page is still taken, held
            // draws included, and paging stops after it.
            if (!newestHeld.empty() && !IssueBefore(newestHeld, draw.draw.issue)) reachedHeld = true;
            // Pages shift while a new draw is published between two of them.
            if (!seen.insert(draw.draw.issue).second) continue;
            // Numbered from 1 across all pages, after repeats are skipped, so there are no gaps.
            draw.draw.line = static_cast<std::uint32_t>(fetch.draws.size() + 1);
            fetch.draws.push_back(std::move(draw));
            ++fresh;
        }
        const bool lastPage = read.pages >= 0 ? pageNo >= read.pages : false;
        // A page without anything new ends the loop even if the feed gives no page count, and so
        // does a short one, such as 12 draws where 30 were asked for. Moving draws out leaves the
        // vector's size unchanged.
        if (reachedHeld || lastPage || fresh == 0 || static_cast<int>(read.draws.size()) < options.pageSize) break;
    }
    restore();
    // Running into maxPages also ends here as a success, with the draws gathered so far.
    fetch.ok = true;
    return fetch;
}

}  // namespace mirelk
