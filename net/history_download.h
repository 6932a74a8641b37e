#pragma once
// The history page's "下载最新开奖结果": fetch "his.xml" from the configured
// address and put it in place only when it is a complete, well-formed history
// with at least one draw, no longer than kMaxHistoryFileBytes, and (when it holds
// fewer draws than the history loaded now) only when the user agrees.

#include <QString>

#include "core/history_replace.h"
#include "net/http_transfer.h"

namespace mirelk {

inline constexpr const char* kHistoryDownloaded = "下载成功。";
inline constexpr const char* kHistoryDownloadFailed = "下载失败。";
// The user pressed Cancel: "his.xml" is as it was.
inline constexpr const char* kHistoryDownloadCancelled = "已取消下载，开奖数据未改变。";
// The download could not be written into the data folder: the reason and the folder.
inline constexpr const char* kHistoryDownloadNotSaved = "下载的开奖数据无法保存：%1";
// The user answered No to kFewerDrawsQuestion: the loaded draws stay.
inline constexpr const char* kHistoryKept = "已保留当前的开奖数据。";

struct HistoryDownloadResult {
    DownloadOutcome outcome = DownloadOutcome::ConnectFailed;
    QString statusText;  // for the status line; empty: show nothing
    // The download was whole and well-formed, but held fewer draws than the
    // loaded history and the answer was Keep: nothing was replaced.
    bool kept = false;
    // True when "his.xml" was replaced: the caller now loads it as at start-up,
    // which refreshes the list, the chart and the statistics.
    bool loadHistory() const { return outcome == DownloadOutcome::Downloaded && !kept; }
};

// What the download compares the new history with.
struct HistoryReplacePolicy {
    int loadedCount = 0;     // draws of the history loaded now
    FewerDrawsQuestion ask;  // asked when the download holds fewer; none: Keep
};

// Downloads `address` into "his.xml" of `directory` through `transfer`. The old
// file is replaced only when the body arrived whole, within kMaxHistoryFileBytes,
// and reads as a history of at least one draw with no malformed line; otherwise it
// stays byte for byte and the result is ConnectFailed ("下载失败。"). A history
// with fewer draws than policy.loadedCount replaces the file only when
// policy.ask answers Replace; Keep gives "已保留当前的开奖数据。". A cancelled
// transfer says so; a file that cannot be created gives CreateFailed with the
// reason the folder refuses it.
HistoryDownloadResult DownloadHistory(HttpTransfer& transfer, const QString& address, const QString& directory,
                                      const HistoryReplacePolicy& policy);
// The same, comparing with the draws of the "his.xml" there now, and keeping it
// when the download holds fewer (no one is asked).
HistoryDownloadResult DownloadHistory(HttpTransfer& transfer, const QString& address, const QString& directory);

// True when `file` reads as a history file of at least one draw with no malformed line.
bool IsWellFormedHistoryFile(const QString& file);

}  // namespace mirelk
