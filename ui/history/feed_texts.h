#pragma once
// The words of the history sources in the window: the settings page's choice of
// source per game and the history page's refresh from the official feed.

namespace mirelk::texts {

inline constexpr const char* kGroupHistorySource = "开奖数据来源（下载最新开奖结果）";
inline constexpr const char* kSsqSourceLabel = "双色球：";
inline constexpr const char* kDltSourceLabel = "大乐透：";
// The entries of each game's source, in the order of HistorySourceKind.
inline constexpr const char* kSourceEntries[] = {"官方开奖公告", "网址上的开奖文件（上面的地址）", "从文件导入"};
inline constexpr const char* kFeedAddressLabel = "开奖公告地址：";
inline constexpr const char* kFeedAddressPlaceholder = "留空：官方网站；或镜像的 http(s)://主机[:端口]";
inline constexpr const char* kSourceSaved = "开奖数据来源已保存。";
inline constexpr const char* kSourceNotSaved = "开奖数据来源无法保存：%1";
inline constexpr const char* kFeedAddressInvalid =
    "开奖公告地址“%1”无效：只能是 http 或 https 加主机（和端口），不带路径。";

inline constexpr const char* kRefreshingFromFeed = "正在从开奖公告获取最新开奖结果…";
// Added, same, conflicts: the draws are in the list, written by 保存.
inline constexpr const char* kFeedAdded = "从开奖公告新增 %1 期（相同 %2 期，冲突 %3 期），保存后写入开奖数据文件。";
inline constexpr const char* kFeedNothingNew = "开奖数据已是最新：开奖公告没有新的开奖（相同 %1 期，冲突 %2 期）。";
inline constexpr const char* kFeedStepName = "从开奖公告更新";
inline constexpr const char* kFeedConflicts =
    "开奖公告中以下各期的号码与现有开奖数据不同，已保留现有号码（如需改正，请核对后手动修改）：";
inline constexpr const char* kFeedConflictLine = "第 %1 期：现有 %2，公告 %3";
inline constexpr const char* kFeedMoreConflicts = "……另有 %1 期";
inline constexpr const char* kFeedPrizesNotSaved = "（奖金记录未保存：%1）";

}  // namespace mirelk::texts
