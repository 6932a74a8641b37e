#pragma once
// The history page's "下载最新开奖结果": fetch "his.xml" from the configured
// address and put it in place only when it is a complete, well-formed history
// with at least one draw, no longer than kMaxHistoryFileBytes, and (when it holds
// fewer draws than the history loaded now) only when the user agrees.
//
// It comes in two steps, so that the long part runs off the window's thread:
// FetchHistory downloads and reads the new file beside the old one (any
// thread); PlaceHistory asks what must be asked and puts it in place (the
// window's thread). DownloadHistory does both.

#include <QString>

#include "core/history.h"
#include "core/history_replace.h"
#include "net/http_transfer.h"

namespace mirelk {

inline constexpr const char* kHistoryDownloaded = "下载成功。";
// Followed by the reason (DownloadErrorText): "下载失败。服务器上没有这个文件（HTTP 404）。"
inline constexpr const char* kHistoryDownloadFailed = "下载失败。";
// The user pressed Cancel: "his.xml" is as it was.
inline constexpr const char* kHistoryDownloadCancelled = "已取消下载，开奖数据未改变。";
// The download could not be written into the data folder: the reason and the folder.
inline constexpr const char* kHistoryDownloadNotSaved = "下载的开奖数据无法保存：%1";
// The user answered No to kFewerDrawsQuestion: the loaded draws stay.
inline constexpr const char* kHistoryKept = "已保留当前的开奖数据。";
// Why a complete body is no history (the Refusal reasons).
inline constexpr const char* kNotAHistoryNoDraws = "下载的文件不是开奖数据：其中没有开奖记录。";
inline constexpr const char* kNotAHistoryMalformed = "下载的文件不是开奖数据：第 %1 行格式不对。";
inline constexpr const char* kNotAHistoryUnreadable = "下载的文件无法读取：%1";

struct HistoryDownloadResult {
    DownloadOutcome outcome = DownloadOutcome::ConnectFailed;
    DownloadError error;  // why, when it failed
    QString statusText;   // for the status line; empty: show nothing
    // The download was whole and well-formed, but held fewer draws than the
    // loaded history and the answer was Keep: nothing was replaced.
    bool kept = false;
    // True when "his.xml" was replaced: the caller now takes the draws it holds
    // (FetchedHistory::history) or loads it as at start-up, which refreshes the
    // list, the chart and the statistics.
    bool loadHistory() const { return outcome == DownloadOutcome::Downloaded && !kept; }
};

// What the download compares the new history with.
struct HistoryReplacePolicy {
    int loadedCount = 0;     // draws of the history loaded now
    FewerDrawsQuestion ask;  // asked when the download holds fewer; none: Keep
};

// A download waiting beside "his.xml", read.
struct FetchedHistory {
    DownloadOutcome outcome = DownloadOutcome::ConnectFailed;
    DownloadError error;  // why, when it failed (Cancelled when it was cancelled)
    DownloadedFile file;  // the complete body, when it was downloaded and reads as a history
    // The draws it holds, read as a load of "his.xml" reads them, and that load's report.
    DrawHistory history;
    HistoryFileReport report;
};

// Downloads `address` beside "his.xml" of `directory` through `transfer` and
// reads it. Only a body that arrived whole, within kMaxHistoryFileBytes (sent
// and unpacked), and reads as a history of at least one draw with no malformed
// line is kept (FetchedHistory::file); anything else is removed, with the
// reason. "his.xml" is not touched. Safe on any thread.
// `game` says which history file the download stands beside and replaces, and
// how its lines read ("dlt.xml" for 大乐透).
FetchedHistory FetchHistory(HttpTransfer& transfer, const QString& address, const QString& directory,
                            const GameDescription& game = Ssq);

// Puts a fetched history in place of "his.xml" of `directory`: one with fewer
// draws than policy.loadedCount only when policy.ask answers Replace (Keep gives
// "已保留当前的开奖数据。"). A fetch that failed gives "下载失败。" with its reason
// ("已取消下载，开奖数据未改变。" when cancelled) and leaves the file byte for
// byte; a file that cannot be created or replaced gives CreateFailed with the
// reason the folder refuses it.
HistoryDownloadResult PlaceHistory(FetchedHistory& fetched, const QString& directory,
                                   const HistoryReplacePolicy& policy);

// Both steps.
HistoryDownloadResult DownloadHistory(HttpTransfer& transfer, const QString& address, const QString& directory,
                                      const HistoryReplacePolicy& policy);
// The same, comparing with the draws of the "his.xml" there now, and keeping it
// when the download holds fewer (no one is asked).
HistoryDownloadResult DownloadHistory(HttpTransfer& transfer, const QString& address, const QString& directory);

// True when `file` reads as a history file of at least one draw with no malformed line.
bool IsWellFormedHistoryFile(const QString& file);

}  // namespace mirelk
