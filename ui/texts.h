#pragma once
// Every user-visible text of the window, in one place (UTF-8). The shell's texts
// come first; each page adds its own under a heading of its own.

#include <QString>
#include <string_view>

namespace mirelk::texts {

// Turns one of the texts below, or any UTF-8 text of the engine, into a QString.
inline QString Q(const char* utf8) { return QString::fromUtf8(utf8); }
inline QString Q(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
// A ball number or count as the pages write it: two digits, "07".
inline QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Window and about box.
inline constexpr const char* kWindowTitle = "Mirelk";
inline constexpr const char* kAboutCaption = "关于 Mirelk";
inline constexpr const char* kAboutProductLine = "Mirelk 双色球选号工具";
inline constexpr const char* kAboutVersionCaption = "版本";
inline constexpr const char* kAboutDataFolder = "数据文件夹：%1";
inline constexpr const char* kAboutInfoLine1 = "复式筛选、缩水、单式评分、中奖核对与走势分析";
inline constexpr const char* kAboutInfoLine2 = "开奖数据仅供参考，请理性购彩。";

// The main window's menu bar: its top-level menus.
inline constexpr const char* kMenuFile = "文件(&F)";
inline constexpr const char* kMenuSettings = "设置(&S)";
inline constexpr const char* kMenuView = "视图(&V)";
inline constexpr const char* kMenuEdit = "编辑(&E)";
inline constexpr const char* kMenuTools = "工具(&G)";
inline constexpr const char* kMenuHelp = "帮助(&H)";

// Menu items that are not page commands.
inline constexpr const char* kItemExit = "退出(&X)";
inline constexpr const char* kItemToolBar = "工具栏(&T)";
inline constexpr const char* kItemStatusBar = "状态栏(&S)";
inline constexpr const char* kItemTextLabels = "文本标签(&W)";
inline constexpr const char* kItemAbout = "关于 Mirelk(&A)...";
// 编辑: the step to be undone or redone follows the word, "撤销 选中红球 05".
inline constexpr const char* kItemUndo = "撤销";
inline constexpr const char* kItemRedo = "重做";
inline constexpr const char* kItemUndoStep = "撤销 %1";
inline constexpr const char* kItemRedoStep = "重做 %1";
// The status line after 撤销 or 重做 (%1: the step).
inline constexpr const char* kStatusUndone = "已撤销：%1";
inline constexpr const char* kStatusRedone = "已重做：%1";
// A row chosen in 操作历史 (%1: the step the page now stands after).
inline constexpr const char* kStatusJumped = "已回到：%1";
// A step of typing (or cutting, pasting) in a ticket input box.
inline constexpr const char* kStepBoxTyping = "输入区的编辑";
inline constexpr const char* kItemUndoHistory = "操作历史(&H)...";
inline constexpr const char* kUndoHistoryTitle = "操作历史";
inline constexpr const char* kUndoHistoryStart = "（起点）";
inline constexpr const char* kUndoHistoryClose = "关闭";
// The title while the draw history differs from "his.xml".
inline constexpr const char* kWindowTitleModified = "Mirelk *";
inline constexpr const char* kLabelExit = "退出";
inline constexpr const char* kLabelAbout = "关于";
inline constexpr const char* kToolBarTitle = "工具栏";
// Fly-by help of the toolbar buttons and menu items, in the status bar.
inline constexpr const char* kPageStatusTip = "显示“%1”页面";
inline constexpr const char* kAboutStatusTip = "显示程序信息和版本号";
inline constexpr const char* kExitStatusTip = "退出 Mirelk";

// Status bar: pane 0 starts blank, pane 1 holds a fixed information line,
// panes 2 to 4 name the lock keys.
inline constexpr const char* kStatusPane0Initial = " ";
inline constexpr const char* kStatusPane1Info = "双色球复式筛选与分析 V2.0427";
// The same pane while 大乐透 is in play.
inline constexpr const char* kStatusPane1InfoDlt = "大乐透开奖数据与分析 V2.0427";
inline constexpr const char* kStatusCaps = "CAP";
inline constexpr const char* kStatusNum = "NUM";
inline constexpr const char* kStatusScroll = "SCRL";

// Start-up and history messages in the status line.
inline constexpr const char* kHistoryLoaded = "已载入开奖数据 %1 期";
inline constexpr const char* kBundledHistoryWritten = "已写入内置开奖数据，已载入 %1 期";
inline constexpr const char* kBundledHistoryFailed = "写入内置开奖数据“%1”失败：%2";
inline constexpr const char* kBundledHistoryRefused = "“%1”无法使用（%2），没有用内置开奖数据替换它。";
inline constexpr const char* kDataDirectoryFailed = "无法建立数据目录：%1";

// Command line.
inline constexpr const char* kOptionDataDir = "在目录 DIR 中读写开奖数据、设置和导出文件。";
inline constexpr const char* kOptionDataDirValue = "DIR";
inline constexpr const char* kAppDescription = "双色球复式筛选、评分与开奖数据分析。";

// Compound screening page and ball tips popup.
inline constexpr const char* kSchemeFileFilter = "Scheme Files(*.sch)";
// Undo steps of the screening page (%1: the ball, the count or the item chosen).
inline constexpr const char* kStepSelectRed = "选中红球 %1";
inline constexpr const char* kStepUnselectRed = "取消红球 %1";
inline constexpr const char* kStepBankRed = "红球 %1 设为胆码";
inline constexpr const char* kStepSelectBlue = "选中蓝球 %1";
inline constexpr const char* kStepUnselectBlue = "取消蓝球 %1";
inline constexpr const char* kStepSmartReds = "智能选红球";
inline constexpr const char* kStepRandomReds = "随机选红球";
inline constexpr const char* kStepClearReds = "清除红球";
inline constexpr const char* kStepSmartBlues = "智能选蓝球";
inline constexpr const char* kStepRandomBlues = "随机选蓝球";
inline constexpr const char* kStepClearBlues = "清除蓝球";
inline constexpr const char* kStepRedCount = "红球个数 %1";
inline constexpr const char* kStepBlueCount = "蓝球个数 %1";
inline constexpr const char* kStepExpansionMode = "展开方式 %1";
inline constexpr const char* kStepGuarantee = "缩水条件 %1";
inline constexpr const char* kStepReductionMode = "缩水模式 %1";
inline constexpr const char* kStepWater = "注水号码 %1";
inline constexpr const char* kStepCheckCondition = "勾选 %1";
inline constexpr const char* kStepUncheckCondition = "取消勾选 %1";
inline constexpr const char* kStepLowerBound = "%1 下限 %2";
inline constexpr const char* kStepUpperBound = "%1 上限 %2";
inline constexpr const char* kStepConditionFilter = "修改过滤条件";
inline constexpr const char* kStepTolerance = "容错 %1";
// The step of 更多条件… 确定, named after what changed (%1: the condition or
// group number, %2: its set or group); the first two changes, then how many.
inline constexpr const char* kStepAllowed = "允许值 %1 %2";
inline constexpr const char* kStepDropAllowed = "取消允许值 %1";
inline constexpr const char* kStepGroup = "定胆组 %1 %2";
inline constexpr const char* kStepDropGroup = "取消定胆组 %1";
inline constexpr const char* kStepListSeparator = "，";
inline constexpr const char* kStepMoreChanges = " 等 %1 项";
inline constexpr const char* kTipsNote = "球下方数字为次数";
inline constexpr const char* kTipsFriends = "朋友号:";
inline constexpr const char* kTipsRepulsive = "排斥号:";
inline constexpr const char* kTipsMaxOmission = "最大遗漏:";
inline constexpr const char* kTipsAverageOmission = "平均遗漏:";
inline constexpr const char* kTipsCurrentOmission = "当前遗漏:";
inline constexpr const char* kTipsDueScore = "预出概率:";
inline constexpr const char* kTipsRedChart = "预出柱状图";
inline constexpr const char* kTipsBlueChart = "预出概率柱状图";

// History page and the add-a-draw dialog.
inline constexpr const char* kHistoryColumnIssue = "期号";
inline constexpr const char* kHistoryColumnNumbers = "开奖结果";
inline constexpr const char* kHistoryLoad = "载入";
inline constexpr const char* kHistoryAdd = "添加";
inline constexpr const char* kHistoryDelete = "删除";
inline constexpr const char* kHistorySave = "保存";
inline constexpr const char* kHistoryDownload = "下载最新开奖结果";
inline constexpr const char* kHistoryListName = "开奖结果列表";
inline constexpr const char* kHistoryChartName = "开奖号码分布图";
inline constexpr const char* kHistoryChartStripName = "号码表头：红球01-33，蓝球01-16";
inline constexpr const char* kHistoryChartStripNameDlt = "号码表头：前区01-35，后区01-12";
inline constexpr const char* kDeleteNothingSelected = "请选择要删除的内容!";
// After the format message of a load that stopped at a malformed line.
// %1 the game's history file ("his.xml", "dlt.xml"), here and in the texts below that name it.
inline constexpr const char* kHistoryMalformedLine = "\n（“%1”第%2行，此行及其后的内容没有载入）";
inline constexpr const char* kSaveAfterIncompleteLoad =
    "上次载入的“%1”在第%2行格式错误，只载入了此行之前的开奖数据。\n"
    "现在保存，文件中将只剩这%3期，其后的内容会丢失；原文件将另存为“%1.bak”。\n\n"
    "确定要保存吗？";
inline constexpr const char* kHistoryBackupFailed = "无法保留原文件“%1.bak”：%2";
// The store does not hold the whole "his.xml" (it could not be read): saving or a
// download would replace what is still in the file.
inline constexpr const char* kSaveAfterFailedLoad =
    "开奖数据文件“%1”没有能够读入，列表中只有 %2 "
    "期。保存将用列表替换该文件（原文件保留为“%1.bak”）。是否保存？";
inline constexpr const char* kDownloadAfterIncompleteLoad =
    "开奖数据文件“%1”没有完整读入。下载将替换该文件（原文件保留为“%1.bak”）。是否继续？";
// Added or deleted draws not yet saved.
inline constexpr const char* kHistoryModifiedSaveQuestion = "开奖数据已修改，是否保存？";
inline constexpr const char* kDiscardEditsQuestion = "开奖数据已修改且尚未保存，%1将丢弃这些修改。是否继续？";
inline constexpr const char* kDiscardByLoad = "载入";
inline constexpr const char* kDiscardByDownload = "下载";
inline constexpr const char* kRestoreUnsavedQuestion =
    "上次退出时尚未保存的%1开奖数据保留在“%2.unsaved”中：共 %3 期，最新一期 %4，写于 %5。\n\n"
    "是否恢复这些开奖数据？恢复后点“保存”才会写入“%2”；不恢复则该文件保持不变。";
inline constexpr const char* kUnsavedHistoryRestored = "已恢复“%1.unsaved”中的开奖数据 %2 期，尚未保存。";
inline constexpr const char* kUnsavedNoDraws = "无";
inline constexpr const char* kEarlierUnsavedMoved = "先前保留的未保存开奖数据已改名为“%1”。";
inline constexpr const char* kHistorySaved = "已保存开奖数据 %1 期";
inline constexpr const char* kLoadingHistory = "正在读取开奖数据……";
inline constexpr const char* kSavingHistory = "正在保存开奖数据……";
inline constexpr const char* kSavingSettings = "正在保存设置……";
inline constexpr const char* kHistoryLoadCancelled = "已取消载入，开奖数据未改变。";
// Long jobs of the scoring and prize check pages (progress dialog labels), and
// what the status line says when one was cancelled.
inline constexpr const char* kScoringJob = "正在评分……";
inline constexpr const char* kCheckingJob = "正在核对中奖……";
inline constexpr const char* kExportingJob = "正在导出……";
inline constexpr const char* kJobCancelled = "已取消，输入区和列表未改变。";
// Every status text of a cancelled job begins so; the next job that runs to
// its end takes such a text away, since it no longer tells the latest.
inline constexpr const char* kCancelledPrefix = "已取消";
inline constexpr const char* kOpenFolder = "打开文件夹";
inline constexpr const char* kExportCancelled = "已取消导出，没有写入文件。";
inline constexpr const char* kCopyingJob = "正在复制到剪贴板……";
// The job that measures a filtered reduction over the draws that pass the filter.
inline constexpr const char* kMeasuringFiguresJob = "正在计算过滤后的覆盖……";
inline constexpr const char* kCopyCancelled = "已取消复制，剪贴板未改变。";
inline constexpr const char* kDrawAdded = "已添加第 %1 期";
// Undo steps of the history page.
inline constexpr const char* kStepAddDraw = "添加第 %1 期";
inline constexpr const char* kStepDeleteDraw = "删除第 %1 期";
inline constexpr const char* kStepLoadHistory = "载入开奖数据";
inline constexpr const char* kStepImportHistory = "导入开奖数据";
inline constexpr const char* kStepRestoreUnsaved = "恢复未保存的开奖数据";
inline constexpr const char* kDrawDeleted = "已删除第 %1 期";
inline constexpr const char* kDuplicateIssueQuestion = "期号“%1”已在历史开奖数据中。是否仍然添加？";
// A second window on one data folder.
inline constexpr const char* kDataFolderInUse =
    "数据文件夹“%1”正由另一个 Mirelk 窗口（进程 %2）使用。请先关闭那个窗口，或用 --data-dir 选择另一个数据文件夹。";
inline constexpr const char* kDataFolderLockFailed = "无法在数据文件夹“%1”中建立锁文件“%2”：%3。Mirelk 未能启动。";
// A lock file no Mirelk of this machine is known to hold: the player decides.
inline constexpr const char* kDataFolderLockQuestion =
    "数据文件夹“%1”中有锁文件“%2”，无法确认是否有 Mirelk 正在使用这个文件夹：%3。\n\n"
    "进程：%4\n主机：%5\n锁文件已存在：%6\n\n"
    "如果没有别的 Mirelk 窗口正在使用这个数据文件夹，可以替换锁文件，仍然打开；"
    "两个窗口同时使用一个数据文件夹，保存时会互相覆盖。";
inline constexpr const char* kOpenAnyway = "仍然打开";
inline constexpr const char* kQuit = "退出";
inline constexpr const char* kLockErrorExists = "锁文件已存在";
inline constexpr const char* kLockErrorPermission = "没有权限建立锁文件";
inline constexpr const char* kLockErrorUnknown = "建立锁文件出错";
inline constexpr const char* kLockReasonJoin = "，";
inline constexpr const char* kLockUnreadable = "无法读取锁文件（%1）";
inline constexpr const char* kLockIsLink = "锁文件“%1”是符号链接";
inline constexpr const char* kLockUnrecognised = "锁文件中没有可识别的进程信息";
inline constexpr const char* kLockOtherHost = "锁文件属于另一台计算机“%1”上的程序";
inline constexpr const char* kLockProcess = "%1（%2）";
inline constexpr const char* kLockUnknown = "未知";
inline constexpr const char* kLockNotTakenOver = "未能替换锁文件，Mirelk 在没有锁文件的情况下打开：%1";
// A data folder that cannot be written opens read-only.
inline constexpr const char* kDataFolderReadOnly = "数据文件夹“%1”只能读取（%2）：开奖数据和各页照常使用，但不能保存。";
inline constexpr const char* kReadOnlyNotSaved = "数据文件夹只能读取（%1），不能保存。";
inline constexpr const char* kAgeSeconds = "%1 秒";
inline constexpr const char* kAgeMinutes = "%1 分钟";
inline constexpr const char* kAgeHours = "%1 小时";
inline constexpr const char* kAgeDays = "%1 天";
// The settings page's outcomes.
inline constexpr const char* kSettingsSaved = "设置已保存";
inline constexpr const char* kSettingsLoaded = "已读取设置";
inline constexpr const char* kAddressSaved = "下载地址已保存";
inline constexpr const char* kSettingsNotSaved = "保存设置失败：%1";
inline constexpr const char* kSettingsNotRead = "读取设置失败，已使用默认设置：%1";
// A stored set or group of "config" that does not parse and is not used: %1 the
// key, %2 its value, %3 why (screening/set_problem_texts.h).
inline constexpr const char* kStoredSetUnused = "设置中 %1=%2 无法使用（%3），此行按上下限过滤。";
inline constexpr const char* kStoredGroupUnused = "设置中 %1=%2 无法使用（%3），不用此定胆组。";
inline constexpr const char* kDownloadingHistory = "正在下载最新开奖结果……";
inline constexpr const char* kAddDrawCaption = "添加开奖结果";
inline constexpr const char* kAddDrawIssueLabel = "开奖期号:";
inline constexpr const char* kAddDrawNumbersLabel = "开奖结果:";
inline constexpr const char* kAddDrawHint = "(开奖结果以'-'隔开，红球在前，篮球在后)";
inline constexpr const char* kAddDrawExample = "(例如：6-12-17-19-31-32-6)";
// 大乐透: five front numbers, then the two back numbers after a '+'.
inline constexpr const char* kAddDrawHintDlt = "(前区5个在前，后区2个在后，前后区以'+'隔开)";
inline constexpr const char* kAddDrawExampleDlt = "(例如：3-12-17-25-33+4-11)";
inline constexpr const char* kAddDrawMissingField = "请填写期号和开奖结果";
inline constexpr const char* kAddDrawBadFormat = "请按照格式填写开奖结果";
inline constexpr const char* kOk = "确定";
inline constexpr const char* kCancel = "取消";

// Data analysis, trend and recommendation pages.
inline constexpr const char* kAnalysisGroup = "统计设置";
inline constexpr const char* kAnalysisWindowLabel = "最近开奖";
inline constexpr const char* kAnalysisItemLabel = "统计条件:";
inline constexpr const char* kTrendGroup = "分析设置";
inline constexpr const char* kTrendItemLabel = "分析条件:";
inline constexpr const char* kRecommendRedLabel = "红球:";
inline constexpr const char* kRecommendBlueLabel = "蓝球:";
// In place of a number while the history is too short to recommend one.
inline constexpr const char* kRecommendNoNumber = "--";
inline constexpr const char* kRecommendTooFewDraws = "开奖数据不足 %1 期（现有 %2 期），暂无推荐号码。";

// Scoring page and the ticket input area.
inline constexpr const char* kScoringHeader = "只支持单式投注评分，评分较耗时,每2000投注/S";
inline constexpr const char* kInputLineHint = "；每行7数字，用分隔符隔开";
inline constexpr const char* kInputSeparatorHint = "；可用分隔符(空格 , | + -)";
inline constexpr const char* kInputCopyHint = "；支持拷贝,输入用“ALT+回车”换行";
inline constexpr const char* kInputAreaLabel = "单式输入区：";
inline constexpr const char* kImportButton = "从文件导入";
inline constexpr const char* kScoreRange = "总分区间约(0~100)";
inline constexpr const char* kScoreButton = "投注评分";
inline constexpr const char* kExportButton = "导出文件";
inline constexpr const char* kCopyButton = "复制到剪贴板";
inline constexpr const char* kThresholdBefore = "将分值大于";
inline constexpr const char* kThresholdAfter = "的投注";
inline constexpr const char* kRandomButton = "随机N注到输入";
inline constexpr const char* kClearButton = "清空输入区";
inline constexpr const char* kPickButton = "从输入中机选N注";
inline constexpr const char* kFilterButton = "用“复式筛选”界面中条件过滤";
inline constexpr const char* kNField = "N=";
// "导出表格(CSV)…" of the scoring and prize check lists.
inline constexpr const char* kListCsvButton = "导出表格(CSV)…";
inline constexpr const char* kListCsvTitle = "导出表格";
inline constexpr const char* kListCsvFilter = "CSV 文件 (*.csv)";
inline constexpr const char* kScoringCsvName = "投注评分.csv";
inline constexpr const char* kCheckCsvName = "中奖核对.csv";
inline constexpr const char* kListCsvEmpty = "列表中没有内容，没有写入文件。";
inline constexpr const char* kListCsvDone = "已导出表格 %1 行：%2";
inline constexpr const char* kListCsvFailed = "导出表格失败：%1";
// A double click on a row of the scoring or prize check list whose line has
// changed since the list was made (%1 its line then, %2 now).
inline constexpr const char* kListedLineGone = "输入区第 %1 行在列表生成后已被修改或删除，无法选中。";
inline constexpr const char* kListedLineMoved = "已选中输入区第 %1 行（列表生成时为第 %2 行）。";

// The ticket input box's context menu (its items are Qt's own words).
inline constexpr const char* kEditMenuTitle = "编辑";

// Settings page, downloads and online update.
inline constexpr const char* kGroupHistoryFile = "历史开奖数据文件";
inline constexpr const char* kGroupWindow = "复式筛选页面中的复式选择推荐依据近期历史开奖";
inline constexpr const char* kGroupConditions = "缩水过滤的条件";
inline constexpr const char* kGroupSeparators = "默认分隔符";
inline constexpr const char* kGroupUpdate = "软件更新";
inline constexpr const char* kAddressLabel = "更新地址：";
inline constexpr const char* kWindowLabel = "依据次数：";
inline constexpr const char* kConditionsHint = "条件的取值显示在（复式筛选）页面";
inline constexpr const char* kRestoreDefaults = "恢复软件最初设置";
inline constexpr const char* kCoverageLabel = "缩水覆盖率：";
inline constexpr const char* kNumberSeparatorLabel = "数字分隔：";
inline constexpr const char* kRedBlueSeparatorLabel = "红蓝分隔：";
// 大乐透's zones: the settings page in 大乐透 names its separator so, and the
// groups of the game's own settings say whose they are ("默认分隔符（大乐透）").
inline constexpr const char* kFrontBackSeparatorLabel = "前后区分隔：";
inline constexpr const char* kGroupOfGame = "%1（%2）";
inline constexpr const char* kCheckForUpdate = "检查更新";
inline constexpr const char* kDownloadUpdate = "下载更新";
inline constexpr const char* kUpdateNotes = "更新内容简介";
inline constexpr const char* kLoadSettings = "读取设置";
inline constexpr const char* kSaveSettings = "保存设置";
// Coverage-rate entries by PerCover position; the last five begin with two spaces.
inline constexpr const char* kCoverageRates[] = {
    "100%：一定保证中n保m效果",
    "  90%：可再度减少缩水后的投注数的40%",
    "  80%：可再度减少缩水后的投注数的55%",
    "  70%：可再度减少缩水后的投注数的64%",
    "  60%：可再度减少缩水后的投注数的71%",
    "  50%：可再度减少缩水后的投注数的77%",
};
inline constexpr const char* kCheckingForUpdate = "正在连接升级服务器……";
inline constexpr const char* kDownloadingUpdate = "正在下载升级文件……";

// Prize check page.
inline constexpr const char* kPrizeHeader = "只支持大量单式的中将核对(复式、胆拖人工核对即可)";
inline constexpr const char* kPrizeHistoryHint = "(若无法找到本期开奖数据，请先在历史开奖页面加入本期开奖结果)";
inline constexpr const char* kDrawLabel = "开奖号码：";
inline constexpr const char* kCheckButton = "中将核对";
inline constexpr const char* kReadDrawsButton = "读取开奖";

// The tolerant filter (容错) and the replay of a ticket set over the history.
inline constexpr const char* kToleranceLabel = "容错";
inline constexpr const char* kToleranceTip =
    "容错：一注至多有几个已启用的条件（含定胆组）不符时仍然保留；0 表示全部条件都须符合。\n"
    "改变容错后，须再次过滤，列表才按新的容错生成。";

// "更多条件…" beside "过滤并输出" and its dialog.
inline constexpr const char* kMoreConditionsButton = "更多条件…";
inline constexpr const char* kMoreConditionsTitle = "更多条件";
inline constexpr const char* kMoreColumnOn = "启用";
inline constexpr const char* kMoreColumnCondition = "条件";
inline constexpr const char* kMoreColumnLower = "下限";
inline constexpr const char* kMoreColumnUpper = "上限";
inline constexpr const char* kMoreColumnAllowed = "允许值";
inline constexpr const char* kMoreColumnBacktest = "回测";
inline constexpr const char* kMoreAllowedHint =
    "留空用上下限；或填允许值，如 2-4 或 90-110,120-130，三区比值如 330,321";
inline constexpr const char* kMoreGroupsLabel = "定胆组（最多 6 组）";
inline constexpr const char* kMoreGroupColumn = "号码:至少-至多";
inline constexpr const char* kMoreGroupHint = "红球号码，冒号，至少-至多个，如 1,5,9,13,17:1-2";
// The fields' placeholders, short enough to be read whole: %1 forms that parse.
inline constexpr const char* kMoreAllowedPlaceholder = "如 %1";
inline constexpr const char* kMoreGroupPlaceholder = "如 1,5,9,13,17:1-2";
inline constexpr const char* kMoreOk = "确定";
inline constexpr const char* kMoreCancel = "取消";
// %1 what is wrong with the set or group (screening/set_problem_texts.h).
inline constexpr const char* kMoreBadEntry = "%1\n条件没有改变。";
// A row given as a set: its tooltip starts with the set.
inline constexpr const char* kRowHoldsSet = "允许值：";
// The chart pages' drop-down of the conditions beyond the radio buttons.
inline constexpr const char* kMoreChartItems = "更多条件…";
inline constexpr const char* kReplayButton = "历史回测";
inline constexpr const char* kReplayCaption = "历史回测";
inline constexpr const char* kReplayWindowLabel = "回测最近开奖期数：";
inline constexpr const char* kReplayRunButton = "开始回测";
inline constexpr const char* kReplayRunning = "正在回测 %1 注 × %2 期……";
inline constexpr const char* kReplayReading = "正在读取投注……";
inline constexpr const char* kReplayCancelled = "回测已取消，没有得出结果。";
inline constexpr const char* kReplayNothingShown = "没有可回测的投注";
// Asked before the replay of a list that no longer follows from the page; the
// note under the list comes first.
inline constexpr const char* kReplayOldListQuestion = "%1。\n仍然回测这个列表吗？";
inline constexpr const char* kReplayNoValidTickets = "没有符合规则的投注（每注6个不同的红球1~33和1个蓝球1~16）。";
inline constexpr const char* kReplayRejectedTickets = "不合规则未计入: %1 注";
inline constexpr const char* kReplayBestDraw = "最佳一期: %1 期，奖金 %2 元";
inline constexpr const char* kReplayNoWinnings = "回测期内没有中奖";
inline constexpr const char* kReplayTotalRow = "合计";
inline constexpr const char* kReplayColumns[] = {"奖级", "实际中奖(注)", "期望中奖(注)", "奖金合计(元)"};
inline constexpr const char* kReplayExpectedNote = "期望中奖：同样的注数与期数下，纯按中奖概率应中的注数。";
inline constexpr const char* kReplayChartName = "每期奖金柱状图";
inline constexpr const char* kReplayChartTip = "%1 期: 奖金 %2 元";
inline constexpr const char* kReplayChartTop = "%1 元";
// The "期望" panel beside the replay: what one ticket and the list are worth at the next draw.
inline constexpr const char* kReplayExpectationTitle = "期望";
inline constexpr const char* kReplayExpectationColumns[] = {"奖级", "中奖条件", "概率", "约", "奖金(元)"};
inline constexpr const char* kClose = "关闭";

// What assistive tools hear of a ball button's state.
inline constexpr const char* kBallChosen = "已选";
inline constexpr const char* kBallBanker = "胆码";
// Its name, with the zone, and the omission figure drawn under it.
inline constexpr const char* kRedBallName = "红球 %1";
inline constexpr const char* kBlueBallName = "蓝球 %1";
inline constexpr const char* kBallOmission = "遗漏 %1 期";
inline constexpr const char* kBallDescriptionJoin = "，";

// The game in play: the 游戏 menu and the tool bar's drop-down, the title.
inline constexpr const char* kMenuGame = "游戏(&Y)";
inline constexpr const char* kGameChoiceName = "游戏";
inline constexpr const char* kGameChoiceTip = "选择彩种：双色球或大乐透";
// "Mirelk — 大乐透", with " *" while its history differs from its file.
inline constexpr const char* kWindowTitleOfGame = "Mirelk — %1";
inline constexpr const char* kWindowTitleOfGameModified = "Mirelk — %1 *";
inline constexpr const char* kOptionGame = "本次运行的彩种：ssq（双色球）或 dlt（大乐透）。";
inline constexpr const char* kOptionGameValue = "ssq|dlt";
inline constexpr const char* kOptionGameUnknown = "未知的彩种“%1”：请用 ssq（双色球）或 dlt（大乐透）。";
inline constexpr const char* kGameSwitched = "已切换到%1。";
// A page that does not serve the game in play yet.
inline constexpr const char* kPageNotForGame = "“%1”页暂不支持%2。\n请在“游戏”菜单或工具栏中切换到双色球使用此页。";
inline constexpr const char* kPageNotForGameName = "%1：暂不支持%2";

}  // namespace mirelk::texts

namespace mirelk::texts {

// The screening page's wheel tools ("wheelToolsButton" and its menu).
inline constexpr const char* kWheelToolsButton = "旋转矩阵…";
inline constexpr const char* kGenerateWheelItem = "生成旋转矩阵…";
inline constexpr const char* kCheckWheelItem = "检查旋转矩阵…";
inline constexpr const char* kWheelNeedsReds = "生成或检查旋转矩阵，请先选好 %1 至 %2 个红球。";
inline constexpr const char* kWheelGenerating = "正在生成旋转矩阵（%1，%2 个红球）…";
inline constexpr const char* kWheelChecking = "正在检查旋转矩阵…";
inline constexpr const char* kWheelGenerated =
    "%1，%2 个红球：%3 注，下界 %4（%5）%6。\n%7，已穷举验证：%8 个 %9 码组合全部满足。";
inline constexpr const char* kWheelAtBound = "，已达下界";
inline constexpr const char* kWheelSearchTime = "搜索 %1 秒";
inline constexpr const char* kWheelNoSearch = "未搜索";
inline constexpr const char* kWheelFromSaved = "沿用数据文件夹中已保存的旋转矩阵。";
inline constexpr const char* kWheelFromShipped = "内置的旋转矩阵不比搜索结果大，沿用内置的。";
inline constexpr const char* kWheelSavedTo = "已保存到数据文件夹，缩水时使用：%1";
inline constexpr const char* kWheelFixedNotReplaced = "（中6保5、中5保5、中5保4 的缩水用固定表，此矩阵只另存为文件。）";
inline constexpr const char* kWheelSaveFailed = "保存到数据文件夹失败：%1";
inline constexpr const char* kWheelSaveAsQuestion = "另存为文件吗？";
inline constexpr const char* kWheelFileFilter = "文本文件 (*.txt);;所有文件 (*)";
inline constexpr const char* kWheelFileName = "旋转矩阵.txt";
inline constexpr const char* kWheelGenerateCancelled = "已取消生成旋转矩阵";
inline constexpr const char* kWheelRefused = "“%1”不是旋转矩阵文件，没有检查：\n%2";
inline constexpr const char* kWheelHolds = "%1 成立（%2 个号码，%3 注）。\n满足的 %4 码组合：%5 / %6（%7%）。";
inline constexpr const char* kWheelFails =
    "%1 不成立（%2 个号码，%3 注）。\n满足的 %4 码组合：%5 / %6（%7%）。\n漏洞（没有一注满足的组合）共 %8 个，前 %9 "
    "个：\n%10";

}  // namespace mirelk::texts
