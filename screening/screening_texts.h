#pragma once
// Every user-visible text of the compound screening: status messages, label
// texts, drop-down and menu items, and the page's fixed captions. The page, the
// command line and the tests take them from here and nowhere else.

#include <array>
#include <string>
#include <string_view>

#include "core/conditions.h"
#include "screening/screening_types.h"
#include "screening/wheel_guarantee.h"
#include "screening/wheel_tables.h"

namespace mirelk::screening_texts {

// Status line.
inline constexpr std::string_view kBankerLimit = "胆码最多6个!";
inline constexpr std::string_view kTooManyReds =
    "输出复式进行筛选时最多选择25红球，本软件不推荐此类接近全包的赌博购买方式!";
inline constexpr std::string_view kTooFewBalls = "请选择6个以上红球，1个以上篮球!";
inline constexpr std::string_view kWaterIsChosenRed = "注水号码不能是已经选择的红球号码!";
inline constexpr std::string_view kWaterTwiceSame = "两个注水号码不能相同!";
inline constexpr std::string_view kFilterBoundsCrossed = "错误：的过滤条件中左边大于右边";
inline constexpr std::string_view kFilterNothingToFilter = "错误：没有用于可筛选的投注";
inline constexpr std::string_view kCreateFileFailed = "创建文件失败:";  // followed by the reason and the path
inline constexpr std::string_view kNothingToExport = "没有要导出的投注，没有写入文件。";
inline constexpr std::string_view kExported = "结果已导出文件:";  // followed by the path
inline constexpr std::string_view kCopiedToClipboard = "结果已放入剪贴板";
inline constexpr std::string_view kSchemeSaved = "复式选号已保存文件:";  // followed by the path
inline constexpr std::string_view kSchemeLoading = "正在从导入复式方案";
inline constexpr std::string_view kSchemeLoaded = "已从文件中导入复式方案";

// Message box (OK button) of a scheme file with a value out of range.
inline constexpr std::string_view kSchemeFormatError = "方案内容格式错误。";
// Standard-output diagnostic of a scheme file that cannot be opened; followed by
// the system's description of the error, cut to 1024 characters.
inline constexpr std::string_view kFileOpenFailedDiagnostic = "文件打开失败: ";

// "filterLabel" while the filter passes run.
inline constexpr std::string_view kFilterStarted = "开始过滤...";

// Folders below the data directory.
inline constexpr std::string_view kExportFolder = "导出的投注结果";
inline constexpr std::string_view kSchemeFolder = "复式选号方案";
// Open-file dialog of "载入复式选号".
inline constexpr std::string_view kSchemeFileFilter = "Scheme Files(*.sch)|*.sch||";

// Drop-down and radio items, in position order.
inline constexpr std::array<std::string_view, 3> kExpansionModeItems = {"乘积展开", "顺序展开", "随机展开"};
inline constexpr std::array<std::string_view, 5> kGuaranteeItems = {"中6保5", "中5保5", "中5保4", "中6保4", "中4保4"};
inline constexpr std::array<std::string_view, 2> kReductionModeItems = {"标准缩水:忽略胆码", "加胆缩水"};

// "filterMenu": one pop-up with the three filter sources in FilterSource order.
inline constexpr std::string_view kFilterMenuTitle = "过滤模式";
inline constexpr std::array<std::string_view, 3> kFilterMenuItems = {"过滤全复式", "过滤缩水结果", "过滤注水结果"};

// Fixed captions of the page.
inline constexpr std::string_view kGroupSelection = "复式选择:底部数字为遗漏次数(1)";
inline constexpr std::string_view kGroupReduction = "红球旋转矩阵缩水:25红球以下(2)";
inline constexpr std::string_view kGroupWater = "利用缩水结果红球注水(3)";
inline constexpr std::string_view kGroupFilter = "红球条件过滤(4)";
inline constexpr std::string_view kGroupResult = "筛选结果(5)";
inline constexpr std::string_view kRedBallsCaption = "红球(右键选择胆码)";
inline constexpr std::string_view kBlueBallsCaption = "蓝球";
inline constexpr std::string_view kTotalCaption = "共计:";
inline constexpr std::string_view kSmartButton = "智能";
inline constexpr std::string_view kRandomButton = "随机";
inline constexpr std::string_view kClearButton = "清除";
inline constexpr std::string_view kExpandButton = "复式展开";
inline constexpr std::string_view kReductionModeCaption = "缩水模式:";
inline constexpr std::string_view kGuaranteeCaption = "缩水条件:";
inline constexpr std::string_view kDefaultReductionButton = "默认缩水结果";
inline constexpr std::string_view kShuffleButton = "换一组并输出";
inline constexpr std::string_view kReductionNote = "(缩水组合较多，每组均有约两成获得中6保6的机会)";
inline constexpr std::string_view kWaterCaption = "注水号码≤2个:";
inline constexpr std::string_view kWaterButton = "输出注水结果";
inline constexpr std::string_view kFilterButton = "过滤并输出";
inline constexpr std::string_view kNumberSeparatorCaption = "数字分隔:";
inline constexpr std::string_view kRedBlueSeparatorCaption = "红蓝分隔:";
inline constexpr std::string_view kRowColumn = "序号";
inline constexpr std::string_view kTicketColumn = "单式";
inline constexpr std::string_view kExportButton = "结果导出文件";
inline constexpr std::string_view kClipboardButton = "结果至剪贴板";
inline constexpr std::string_view kSaveSchemeButton = "保存复式选号";
inline constexpr std::string_view kLoadSchemeButton = "载入复式选号";

// "countLabel": "共选择注数:%d      资金:%d", the count and its price at 2 per ticket.
std::string CountLabel(int expandedCount);
// "reductionLabel": "缩水后注数:%d  缩水比例:%.2f", ratio = reduced x 100 / expanded.
std::string ReductionLabel(int reducedCount, int expandedCount);
// "waterLabel": "注水后注数:%d  注水比例%d:1".
std::string WaterLabel(int waterCount, int factor);
// "filterLabel": "过滤后注数:%d\r\n过滤比例:%.2f", ratio = kept x 100 / source count.
std::string FilterLabel(int keptCount, int sourceCount);
// "shownListNote" under the result list: which list it shows and its size
// («列表：过滤结果 30 注»), and, once the list no longer follows from what the
// page shows, why («选号已改变，列表仍是改变前的过滤结果 30 注»). Empty with no list.
std::string ShownListNote(ShownList list, int count, ListFreshness freshness);
// Result list column 0: the row index + 1.
std::string RowNumber(int row);

// Items of the drop-downs, by position: the pick counts "redCountCombo" and "blueCountCombo" "%02d"
// ("00".."33", "00".."16"), the water choices "water1Combo" and "water2Combo" "%d" ("0".."33"),
// the bound lists of a condition "%d", the zone codes "%03d" ("006".."600").
std::string PickCountItem(int position);
std::string WaterItem(int position);
std::string BoundItem(ConditionKind kind, int position);

// The honest figures of the wheel in use, for the tooltip of "reductionLabel" and of
// the note under the reduction buttons: "此缩水: 中6保5 覆盖 91.27%，全中(中6保6)机会 2.21%",
// the share of the guarantee's subsets the used rows satisfy and the chance
// that a draw of six chosen reds is itself a row. Empty when n has no table.
std::string CoverageTip(WheelGuarantee guarantee, int redCount, int perCover);

// The same figures for any guarantee (k = 5 or 6), from MeasureWheelFigures:
// "此缩水: 中5保4 覆盖 91.27%，全中(中5保5)机会 2.21%"; for a filtered reduction
// "过滤后(按通过过滤的开奖): 中5保4 覆盖 …%，全中(中5保5)机会 …%". Empty
// when there is nothing to measure (no wheel, or no draw passes).
std::string WheelFiguresText(const Guarantee& g, const WheelCoverage& figures, bool filtered);

}  // namespace mirelk::screening_texts
