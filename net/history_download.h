#pragma once
// The history page's "下载最新开奖结果": fetch "his.xml" from the configured
// address and put it in place only when it is a complete, well-formed history.

#include <QString>

#include "net/http_transfer.h"

namespace mirelk {

inline constexpr const char* kHistoryDownloaded = "下载成功。";
inline constexpr const char* kHistoryDownloadFailed = "下载失败。";

struct HistoryDownloadResult {
    DownloadOutcome outcome = DownloadOutcome::ConnectFailed;
    QString statusText;  // for the status line; empty: show nothing
    // True when "his.xml" was replaced: the caller now loads it as at start-up,
    // which refreshes the list, the chart and the statistics.
    bool loadHistory() const { return outcome == DownloadOutcome::Downloaded; }
};

// Downloads `address` into "his.xml" of `directory` through `transfer`. The old
// file is replaced only when the body arrived whole and reads as a history with
// no malformed line; otherwise it stays byte for byte and the result is
// ConnectFailed ("下载失败。"). A file that cannot be created gives CreateFailed
// with no message.
HistoryDownloadResult DownloadHistory(HttpTransfer& transfer, const QString& address, const QString& directory);

// True when `file` reads as a history file with no malformed line.
bool IsWellFormedHistoryFile(const QString& file);

}  // namespace mirelk
