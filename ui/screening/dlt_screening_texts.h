#pragma once
// The texts of the 复式筛选 page while 大乐透 is in play: captions, the
// balls' names on the accessibility bus, the count, the notes that stand in
// for the 双色球 features 大乐透 does not have, and the status messages.

namespace mirelk::dlt_texts {

inline constexpr const char* kGroupSelection = "大乐透复式选择:底部数字为遗漏次数(1)";
inline constexpr const char* kGroupReduction = "旋转矩阵缩水(2)";
inline constexpr const char* kGroupBack = "后区条件过滤(3)";
inline constexpr const char* kGroupFilter = "前区条件过滤(4)";
inline constexpr const char* kFrontCaption = "前区(选5个以上):";
inline constexpr const char* kBackCaption = "后区(选2个以上):";
// The balls on the accessibility bus: the zone, then the number as on the face.
inline constexpr const char* kFrontBallName = "前区 %1";
inline constexpr const char* kBackBallName = "后区 %1";
inline constexpr const char* kFront = "前区";
inline constexpr const char* kZoneSeparatorCaption = "前后分隔:";
inline constexpr const char* kAdditional = "追加";
inline constexpr const char* kAdditionalTip = "追加投注：每注 3 元（不追加 2 元）";
// "countLabel": tickets and cost.
inline constexpr const char* kCount = "%1 注，%2 元";
inline constexpr const char* kFrontBankerLimit = "前区胆码最多4个!";
inline constexpr const char* kBackBankerLimit = "后区胆码最多1个!";
inline constexpr const char* kTooFewBalls = "请选择5个以上前区号码，2个以上后区号码!";
// The wheel reduction over the front numbers and the water numbers (a 双色球 feature).
inline constexpr const char* kGuaranteeTip = "旋转矩阵覆盖前区号码（胆码计入）；每注配上后区的每一组号码。";
inline constexpr const char* kNoWheel = "%1 没有 %2 个前区号码的旋转矩阵（内置 %3 至 %4 个），可用“生成旋转矩阵…”";
inline constexpr const char* kWheelNeedsFronts = "生成或检查旋转矩阵，请先选好 %1 至 %2 个前区号码（胆码计入）。";
inline constexpr const char* kWheelGenerating = "正在生成旋转矩阵（%1，%2 个前区号码）…";
inline constexpr const char* kWheelGenerated =
    "%1，%2 个前区号码：%3 注，下界 %4（%5）%6。\n%7，已穷举验证：%8 个 %9 码组合全部满足。";
inline constexpr const char* kWaterNotOffered = "注水号码：大乐透不适用";
inline constexpr const char* kWaterNotOfferedTip = "注水是双色球红球旋转矩阵的补充，大乐透没有注水号码。";
// "filterLabel" after a run.
inline constexpr const char* kFiltered = "过滤后剩 %1 注";
inline constexpr const char* kFunnelTitle = "上次过滤剔除：";
// A row's backtest over the newest draws.
inline constexpr const char* kBacktestRowTip = "近%1期: 单独通过 %2 期 (%3%)；其余条件都通过时被它排除 %4 期";
// The list note before any list (the others are the 双色球 page's).
inline constexpr const char* kListEmpty = "列表为空";
// Export.
inline constexpr const char* kExportTitle = "导出大乐透投注";
inline constexpr const char* kExportFilter = "文本文件 (*.txt)";
inline constexpr const char* kExportName = "大乐透投注.txt";
inline constexpr const char* kExported = "结果已导出文件:%1";
inline constexpr const char* kExportFailed = "导出失败：%1";
inline constexpr const char* kNothingToExport = "没有要导出的投注，没有写入文件。";
inline constexpr const char* kCancelled = "已取消，列表没有改变。";
inline constexpr const char* kExpandingJob = "正在展开大乐透复式…";
inline constexpr const char* kFilteringJob = "正在过滤大乐透投注…";
inline constexpr const char* kExportingJob = "正在导出大乐透投注…";
// 更多条件….
inline constexpr const char* kGroupsLabel = "定胆组（前区号码，最多 6 组）";
inline constexpr const char* kGroupName = "定胆组%1";
inline constexpr const char* kGroupPlaceholder = "如 1,5,9,13,17:1-2";
inline constexpr const char* kGroupHint = "前区号码 1~35，冒号，至少-至多个（0~5），如 1,5,9,13,17:1-2";
inline constexpr const char* kBadEntry = "%1: 无法识别“%2”";
// Schemes: a file of the other game is refused, naming it and its game.
inline constexpr const char* kSchemeOfOtherGame = "“%1”是%2的复式方案，不能作为%3的方案载入：请先切换到%2。";
inline constexpr const char* kSchemeSaved = "复式选号已保存文件:%1";
inline constexpr const char* kSchemeLoaded = "已从文件中导入复式方案";
inline constexpr const char* kSchemeFailed = "复式方案未载入：%1";
inline constexpr const char* kStepLoadScheme = "载入复式选号";
// Undo steps.
inline constexpr const char* kStepSelectFront = "选中前区 %1";
inline constexpr const char* kStepBankFront = "前区胆码 %1";
inline constexpr const char* kStepUnselectFront = "取消前区 %1";
inline constexpr const char* kStepSelectBack = "选中后区 %1";
inline constexpr const char* kStepBankBack = "后区胆码 %1";
inline constexpr const char* kStepUnselectBack = "取消后区 %1";
inline constexpr const char* kStepClearFront = "清除前区";
inline constexpr const char* kStepClearBack = "清除后区";
inline constexpr const char* kStepAdditional = "追加投注";
inline constexpr const char* kStepCheck = "勾选 %1";
inline constexpr const char* kStepUncheck = "取消勾选 %1";
inline constexpr const char* kStepLower = "%1 下限 %2";
inline constexpr const char* kStepUpper = "%1 上限 %2";
inline constexpr const char* kStepTolerance = "容错 %1";
// The back rows' labels, in BackConditionKind order.
inline constexpr const char* kBackLabels[] = {"后区和值", "后区跨度", "后区奇数", "后区大数"};

}  // namespace mirelk::dlt_texts
