#pragma once
// The eight page commands of the menu and the toolbar, and the order in which
// the toolbar shows them.

#include <array>

namespace mirelk {

inline constexpr int kPageCount = 8;

// Page indices, in the order the pages are created.
enum PageIndex : int {
    kScreeningPage = 0,  // ScreeningPage
    kHistoryPage = 1,    // HistoryPage
    kAnalysisPage = 2,   // AnalysisPage
    kRecommendPage = 3,  // RecommendPage
    kTrendPage = 4,      // TrendPage
    kScoringPage = 5,    // ScoringPage
    kSettingsPage = 6,   // SettingsPage
    kPrizePage = 7,      // PrizeCheckPage
};

struct PageCommand {
    int page;                // page index the command shows
    const char* menuText;    // with its accelerator letter
    const char* label;       // text under the toolbar image
    const char* icon;        // resource path of the toolbar image
    const char* objectName;  // of the QAction, for tests and settings
};

// Toolbar order. The "工具(&G)" menu lists the first seven in this order, the
// settings command sits alone in "设置(&S)".
inline constexpr std::array<PageCommand, kPageCount> kPageCommands = {{
    {kScreeningPage, "复式筛选(&P)", "复式筛选", ":/icons/screen.svg", "actionScreening"},
    {kScoringPage, "单式评分(&P)", "单式评分", ":/icons/ninety_nine.svg", "actionScoring"},
    {kHistoryPage, "历史开奖(&L)", "历史开奖", ":/icons/house.svg", "actionHistory"},
    {kAnalysisPage, "数据分析(&S)", "统计分析", ":/icons/bar_chart.svg", "actionAnalysis"},
    {kTrendPage, "走势分析(&F)", "走势分析", ":/icons/line_chart.svg", "actionTrend"},
    {kRecommendPage, "智能推荐(&Z)", "智能推荐", ":/icons/book.svg", "actionRecommend"},
    {kPrizePage, "中将核对(&H)", "中奖核对", ":/icons/five_hundred.svg", "actionPrize"},
    {kSettingsPage, "软件设置(&B)", "软件设置", ":/icons/hammer.svg", "actionSettings"},
}};

inline constexpr const char* kAboutIcon = ":/icons/question.svg";
inline constexpr const char* kExitIcon = ":/icons/exit.svg";
inline constexpr const char* kAppIcon = ":/icons/mirelk.svg";

}  // namespace mirelk
