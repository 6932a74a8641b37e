#pragma once
// The settings page's "检查更新", "下载更新" and "更新内容简介". Each returns what
// the page shows; the page owns the widgets, the progress dialog and the state.

#include <QString>

#include "net/http_transfer.h"

namespace mirelk {

// Held by the view for the run, never saved.
struct UpdateState {
    QString currentVersion;  // "Version" of the settings
    QString newVersion;      // empty until a successful check
    QString notes;           // the whole version file; empty until a successful check
};

// What a command shows: a status-line text and / or a message box with an OK
// button. An empty text means nothing to show.
struct UpdateReport {
    QString statusText;
    QString messageBox;
};

// A check or download that failed says so, followed by the reason as the history
// download gives it (DownloadErrorText): "连接升级服务器失败。" where the server
// could not be reached ("连接升级服务器失败。服务器“…”拒绝连接。"), "检查更新失败。"
// where it answered ("检查更新失败。服务器上没有这个文件（HTTP 404）。").
// Each failure ends with the address it asked ("…（HTTP 404）。地址：http://…/version.xml"),
// so the player sees which server failed.
inline constexpr const char* kUpdateServerUnreachable = "连接升级服务器失败。";
inline constexpr const char* kUpdateAddressAsked = "地址：%1";
inline constexpr const char* kUpdateCheckFailed = "检查更新失败。";
inline constexpr const char* kInvalidServerVersion = "升级服务器返回的版本信息无效。";
inline constexpr const char* kCheckForUpdateFirst = "请先检查是否有新版本。";
inline constexpr const char* kNewVersionAvailable = "已有新版本。当前版本:%1；新版本:%2";
inline constexpr const char* kAlreadyNewest = "当前版本:%1,已是最新版。";
inline constexpr const char* kUpdateDownloaded = "升级文件下载成功,将%1压缩包解压，覆盖现有程序目录下的文件。";
inline constexpr const char* kUpdateFileCreateFailed = "建立升级文件失败。";
inline constexpr const char* kUpdateFailed = "升级失败。";
// The user pressed Cancel: nothing failed.
inline constexpr const char* kUpdateCheckCancelled = "已取消检查更新。";
inline constexpr const char* kUpdateDownloadCancelled = "已取消下载更新。";

// The largest update archive that is downloaded; a longer body fails as "升级失败。".
inline constexpr qint64 kMaxUpdateArchiveBytes = qint64(1) << 30;

// Reads "version.xml" from the server directory of `historyAddress`. On success
// stores the new version and the notes in `state` and reports whether it differs
// from the current version (text equality only, no ordering). A file that could
// not be fetched reports why (see kUpdateCheckFailed); a version text that IsAcceptableVersionText
// refuses reports "升级服务器返回的版本信息无效。"; an empty file reports nothing.
// All three leave `state` as it was.
UpdateReport CheckForUpdate(HttpTransfer& transfer, UpdateState& state, const QString& historyAddress);

// Downloads "Mirelk<new version>.rar" from the server directory into the update
// folder of `programDirectory` (made when missing), at most kMaxUpdateArchiveBytes.
// A transfer that failed reports "升级失败。" and why.
UpdateReport DownloadUpdate(HttpTransfer& transfer, const UpdateState& state, const QString& historyAddress,
                            const QString& programDirectory);

// The notes in a message box, once a check has succeeded.
UpdateReport ShowUpdateNotes(const UpdateState& state);

}  // namespace mirelk
