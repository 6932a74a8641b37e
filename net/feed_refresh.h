#pragma once
// A refresh from a game's official feed: the pages of the draw notices, newest
// first, fetched only as far back as the history needs (until a page reaches
// the newest draw held, or the feed has no more), with a pause between two
// pages, the headers the site expects, and the deadlines of every download (30
// s without a byte, 5 minutes for the whole refresh). Runs on any thread; on a
// worker thread the transfer's cancel flag stops it, pauses included.
//
// A refresh either gives every draw of the pages it read or fails whole,
// saying in Chinese what happened and what the player can do; nothing is merged
// here (MergeFeedDraws does that).

#include <QString>

#include <string>
#include <vector>

#include "core/feed_draw.h"
#include "core/game.h"
#include "net/draw_feed.h"
#include "net/http_transfer.h"

namespace mirelk {

// Said after a failure of the official feed's host (not found, silent): the
// sites are reported unreachable from outside China.
inline constexpr const char* kFeedMaybeAbroad =
    "开奖公告网站在中国境外可能无法访问；可改用其他开奖数据来源：网址上的开奖文件，或从文件导入。";
inline constexpr const char* kFeedFailed = "从开奖公告获取开奖数据失败。";
inline constexpr const char* kFeedCancelled = "已取消获取开奖公告，开奖数据未改变。";
inline constexpr const char* kFeedNotJson = "开奖公告的回答不是预期的数据（不是 JSON）。";
inline constexpr const char* kFeedFieldMismatch = "开奖公告的回答不是预期的数据：字段“%1”不符。";
inline constexpr const char* kFeedLineRule = "开奖公告中第 %1 期的号码不合规则（字段“%2”）。";
inline constexpr const char* kFeedRefusedByFeed = "开奖公告返回错误：%1。";
inline constexpr const char* kFeedBadBase = "开奖公告地址“%1”无效，只能使用 http 或 https 地址，且不带路径。";
// What to do, after the reason.
inline constexpr const char* kFeedRetryLater = "请稍后再试；如果一直如此，可改用其他开奖数据来源。";
inline constexpr const char* kFeedCheckNetwork = "请检查网络连接后再试。";
inline constexpr const char* kFeedTooFast = "服务器可能限制了访问频率，请过几分钟再试。";
inline constexpr const char* kFeedFormatChanged =
    "开奖公告的格式可能已改变；请改用其他开奖数据来源（网址上的开奖文件，或从文件导入）。";

struct FeedOptions {
    // Empty: the official host; else what replaces its scheme and host (FeedPageAddress).
    QString feedBase;
    int pageSize = 30;
    // The pause before each page after the first: the sites refuse quick paging.
    int pauseMs = 2000;
    // A feed that keeps sending new pages is stopped here (both games' whole
    // histories take far fewer pages).
    int maxPages = 400;
    // The most one page's answer may hold.
    qint64 maxPageBytes = qint64(16) << 20;
};

struct FeedFetch {
    bool ok = false;
    bool cancelled = false;
    DownloadError error;  // a transfer that failed
    FeedProblem problem;  // an answer that did not fit
    QString failureText;  // what happened and what to do, in Chinese
    int pagesRead = 0;    // pages asked for
    // The draws of the pages, newest first, each issue once.
    std::vector<FeedDraw> draws;
};

// Fetches the draws the history lacks after `newestHeld` (empty: all of them),
// and the draws of the last page read that it holds already (for the merge to
// find them identical or in conflict).
FeedFetch FetchFeedDraws(HttpTransfer& transfer, const GameDescription& game, const std::string& newestHeld,
                         const FeedOptions& options);

// The failure text of a transfer of the feed (`official`: of its official host).
QString FeedTransferFailureText(const DownloadError& error, bool official);
// The failure text of an answer that did not fit.
QString FeedProblemText(const FeedProblem& problem);

}  // namespace mirelk
