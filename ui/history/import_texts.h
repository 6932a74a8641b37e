/*
 * Holds the wording of the import and export commands, their file choosers, status messages and
 * preview dialog as constants. The importing and exporting code passes them through Q and fills
 * the numbered places with QString::arg, lowest number first, so a changed text must keep the
 * meaning of each number.
 */
#pragma once
// The texts of importing draws into the history and exporting it as CSV.

namespace mirelk::texts {

inline constexpr const char* kHistoryImport = "导入…";
inline constexpr const char* kHistoryExport = "导出…";
inline constexpr const char* kImportFileTitle = "导入开奖数据";
// Qt's filter form: two semicolons separate the entries, and spaces separate the patterns in the
// brackets.
inline constexpr const char* kImportFileFilter = "开奖数据 (*.csv *.txt *.tsv *.xml);;所有文件 (*)";
inline constexpr const char* kExportFileTitle = "导出开奖数据";
inline constexpr const char* kExportFileFilter = "CSV 文件 (*.csv)";
inline constexpr const char* kExportFileName = "开奖数据.csv";
inline constexpr const char* kExportFileNameDlt = "大乐透开奖数据.csv";
inline constexpr const char* kReadingImport = "正在读取导入的开奖数据……";
// Shown both for the second merge, when the file's numbers are taken, and while the prize file is
// updated.
inline constexpr const char* kMergingImport = "正在合并开奖数据……";
// States that the history is unchanged, so it fits only those exits that come before
// ReplaceHistory.
inline constexpr const char* kImportCancelled = "已取消导入，开奖数据未改变。";
inline constexpr const char* kImportFileFailed = "无法导入：%1";
inline constexpr const char* kImportDone = "已导入：新增%1期，%2期冲突采用文件的号码。修改尚未保存。";
// Appended directly to kImportDone, as kExportSkipped is to kExportDone, hence the brackets.
inline constexpr const char* kImportPrizesFailed = "（奖金文件未更新：%1）";
inline constexpr const char* kImportNothing = "未导入：文件中没有新的开奖数据。";
inline constexpr const char* kExportDone = "已导出开奖数据 %1 期：%2";
inline constexpr const char* kExportSkipped = "（%1期号码不合规则，未导出）";
inline constexpr const char* kExportFailed = "导出失败：%1";

// The preview dialog.
inline constexpr const char* kPreviewTitle = "导入开奖数据";
inline constexpr const char* kPreviewFile = "文件：%1";
inline constexpr const char* kPreviewLayout = "格式：%1";
inline constexpr const char* kPreviewRowsCaption = "前%1行读取结果：";
inline constexpr const char* kPreviewRowsName = "读取结果";
inline constexpr const char* kPreviewColumnLine = "行";
inline constexpr const char* kPreviewColumnIssue = "期号";
inline constexpr const char* kPreviewColumnDate = "日期";
inline constexpr const char* kPreviewColumnNumbers = "开奖号码";
inline constexpr const char* kPreviewColumnFate = "合并";
inline constexpr const char* kPreviewFateNew = "新增";
inline constexpr const char* kPreviewFateSame = "相同";
inline constexpr const char* kPreviewFateConflict = "冲突";
inline constexpr const char* kPreviewCounts = "新增%1期，相同%2期，冲突%3期，无法读取%4行";
inline constexpr const char* kPreviewDetailsName = "冲突和无法读取的行";
// %3 is the history's text and %4 the file's.
inline constexpr const char* kPreviewConflict = "冲突：期号%1（第%2行）原为 %3，文件为 %4";
inline constexpr const char* kPreviewUnreadable = "第%1行：%2";
// %1 counts the conflicts and unreadable lines beyond kListedDetails, not all of them.
inline constexpr const char* kPreviewMore = "……另有%1条未列出";
inline constexpr const char* kPreviewNothingToImport = "文件中没有可导入的开奖数据。";
inline constexpr const char* kPreviewNoChange = "没有新的开奖数据，导入不会改变开奖数据。";
inline constexpr const char* kPreviewTakeTheirs = "冲突时采用文件中的号码";
inline constexpr const char* kPreviewImport = "导入";
inline constexpr const char* kPreviewCancel = "取消";

}  // namespace mirelk::texts
