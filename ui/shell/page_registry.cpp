/*
 * Ties each page index to its command texts, icon and factory in one constant table, and has the
 * compiler check that table. PageRows() hands it out by reference, and PageStack::CreatePages
 * searches it once per index, so moving a row changes no creation order. A page with a missing or
 * doubled row, or an unlisted icon, stops the build.
 */
#include "ui/shell/page_registry.h"

#include "res/resource_paths.h"
#include "ui/charts/analysis_page.h"
#include "ui/charts/recommend_page.h"
#include "ui/charts/trend_page.h"
#include "ui/history/history_page.h"
#include "ui/screening/screening_page.h"
#include "ui/settings/settings_page.h"
#include "ui/tickets/prize_check_page.h"
#include "ui/tickets/scoring_page.h"

namespace mirelk {

namespace {
// Gives each page class a plain function matching PageFactory. P must derive from Page and be
// fully defined here, or the returned pointer would not convert.
template <typename P>
Page* Make(Workspace& workspace, QWidget* parent) {
    return new P(workspace, parent);
}

constexpr std::array<PageRow, kPageCount> kPageRows = {{
    {kScreeningPage, "复式筛选(&P)", "复式筛选", ":/icons/screen.svg", "actionScreening", &Make<ScreeningPage>},
    {kScoringPage, "单式评分(&P)", "单式评分", ":/icons/ninety_nine.svg", "actionScoring", &Make<ScoringPage>},
    {kHistoryPage, "历史开奖(&L)", "历史开奖", ":/icons/house.svg", "actionHistory", &Make<HistoryPage>},
    {kAnalysisPage, "数据分析(&S)", "统计分析", ":/icons/bar_chart.svg", "actionAnalysis", &Make<AnalysisPage>},
    {kTrendPage, "走势分析(&F)", "走势分析", ":/icons/line_chart.svg", "actionTrend", &Make<TrendPage>},
    {kRecommendPage, "智能推荐(&Z)", "智能推荐", ":/icons/book.svg", "actionRecommend", &Make<RecommendPage>},
    {kPrizePage, "中将核对(&H)", "中奖核对", ":/icons/five_hundred.svg", "actionPrize", &Make<PrizeCheckPage>},
    {kSettingsPage, "软件设置(&B)", "软件设置", ":/icons/hammer.svg", "actionSettings", &Make<SettingsPage>},
}};

// A row left without its factory is caught by -Wmissing-field-initializers
// (-Wextra, an error in CI): a comparison of the factory's address is no
// constant expression in a sanitizer build.
constexpr bool EveryPageOnce() {
    for (int page = 0; page < kPageCount; ++page) {
        int rows = 0;
        // Counting per index catches gaps and duplicates alike. With only seven rows written, the
        // eighth is zero-filled, its page 0 equals kScreeningPage, and index 0 counts 2.
        for (const PageRow& row : kPageRows) rows += row.page == page ? 1 : 0;
        if (rows != 1) return false;
    }
    return true;
}
static_assert(EveryPageOnce(), "every page index needs exactly one row with its factory");

constexpr bool EveryIconCompiledIn() {
    // The null test comes first, so a zero-filled row fails before its icon is looked up.
    for (const PageRow& row : kPageRows)
        if (row.icon == nullptr || !IsCompiledInResource(row.icon)) return false;
    // These three icons belong to no row, so the loop cannot cover them.
    return IsCompiledInResource(kAboutIcon) && IsCompiledInResource(kExitIcon) && IsCompiledInResource(kAppIcon);
}
static_assert(EveryIconCompiledIn(), "every icon the window names needs its <file> line in res/mirelk.qrc");
}  // namespace

const std::array<PageRow, kPageCount>& PageRows() { return kPageRows; }

}  // namespace mirelk
