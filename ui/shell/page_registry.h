#pragma once
// The eight pages, one row each: the command that shows a page (menu text,
// toolbar label, icon, action name), its place in the page stack, and how it is
// made. The rows stand in toolbar order; the stack holds the pages in
// PageIndex order, which is also the order in which they are made.

#include <array>

class QWidget;

namespace mirelk {

class Page;
class Workspace;

// Page indices, in the order the pages are created. A new page goes before
// kPageIndexEnd, which counts them.
enum PageIndex : int {
    kScreeningPage = 0,  // ScreeningPage
    kHistoryPage = 1,    // HistoryPage
    kAnalysisPage = 2,   // AnalysisPage
    kRecommendPage = 3,  // RecommendPage
    kTrendPage = 4,      // TrendPage
    kScoringPage = 5,    // ScoringPage
    kSettingsPage = 6,   // SettingsPage
    kPrizePage = 7,      // PrizeCheckPage
    kPageIndexEnd
};
inline constexpr int kPageCount = kPageIndexEnd;

using PageFactory = Page* (*)(Workspace& workspace, QWidget* parent);

struct PageRow {
    int page;                // page index the command shows
    const char* menuText;    // with its accelerator letter
    const char* label;       // text under the toolbar image
    const char* icon;        // resource path of the toolbar image
    const char* objectName;  // of the QAction, for tests and settings
    PageFactory make;        // makes the page over the workspace
};

// Toolbar order. The "工具(&G)" menu lists the first seven in this order, the
// settings command sits alone in "设置(&S)". Every page index stands in exactly
// one row, every row has its factory, and every icon is listed in
// res/mirelk.qrc (checked at compile time where the rows are defined).
const std::array<PageRow, kPageCount>& PageRows();

inline constexpr const char* kAboutIcon = ":/icons/question.svg";
inline constexpr const char* kExitIcon = ":/icons/exit.svg";
inline constexpr const char* kAppIcon = ":/icons/mirelk.svg";

}  // namespace mirelk
