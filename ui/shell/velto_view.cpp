/*
 * Builds the central widget in two stages and routes the data its pages share. The constructor
 * makes an empty stack and publishes the view; InitialUpdate then creates the pages, the tips
 * popup and the folders and reads the settings. History() borrows the draws from the history page,
 * RecomputeBallStats turns them into m_ballStats, and ShowBallTips reads from there. Settings go
 * out to the pages through OnSettingsLoaded and come back through CollectSettings on a save.
 */
#include "ui/shell/velto_view.h"

#include <QGuiApplication>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWindow>

#include "net/program_directory.h"
#include "ui/common/fs_path.h"
#include "ui/pages/analysis_page.h"
#include "ui/pages/ball_tips_dlg.h"
#include "ui/pages/history_page.h"
#include "ui/pages/prize_page.h"
#include "ui/pages/recommend_page.h"
#include "ui/pages/scoring_page.h"
#include "ui/pages/screening_page.h"
#include "ui/pages/settings_page.h"
#include "ui/pages/trend_page.h"
#include "ui/shell/status.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
CVeltoView* g_view = nullptr;

// One factory per page, in page-index order.
using PageFactory = CChildPage* (*)(QWidget*);
template <typename Page>
CChildPage* MakePage(QWidget* parent) {
    return new Page(parent);
}
// A factory's position is its page index, and the typed getters below cast by index without a
// check. Swapping two entries would still compile, but a getter would then cast a page to the
// wrong class.
constexpr std::array<PageFactory, kPageCount> kPageFactories = {
    &MakePage<CChildDlg1>, &MakePage<CChildDlg2>, &MakePage<CChildDlg3>, &MakePage<CChildDlg4>,
    &MakePage<CChildDlg5>, &MakePage<CChildDlg6>, &MakePage<CChildDlg7>, &MakePage<CChildDlg8>,
};
}  // namespace

CVeltoView* TheView() { return g_view; }

CVeltoView::CVeltoView(QWidget* parent) : QWidget(parent), m_stack(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("veltoView"));
    m_stack->setObjectName(QStringLiteral("pageStack"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
    g_view = this;
}

CVeltoView::~CVeltoView() {
    // A view built later may have taken over g_view, and that one must stay. QWidget's destructor
    // deletes the child pages after this body, so by then TheView() no longer returns this view.
    if (g_view == this) g_view = nullptr;
}

void CVeltoView::InitialUpdate() {
    if (m_initialised) return;
    m_initialised = true;

    // Must come before CreatePages(), because the history page loads the file while it
    // initialises.
    m_bundledHistory = WriteBundledHistoryIfMissing(ProgramDirectory());
    CreatePages();
    ApplyCurrentPage();
    m_ballTips = new CBallTipsDlg(this);
    m_ballTips->hide();
    // Another window taking the focus leaves no popup floating over it.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        // Focus leaving the application altogether arrives as a null window, which hides the popup
        // too.
        if (focused != window()->windowHandle()) ShowBallTips(0);
    });
    MakeStartupFolders();
    RemoveStaleDownloads(ProgramDirectory());
    LoadSettings();
    // Comes last: the text needs the loaded draw count, and no step above can then replace it in
    // the status line.
    ReportBundledHistory();
}

void CVeltoView::CreatePages() {
    for (int index = 0; index < kPageCount; ++index) {
        CChildPage* page = kPageFactories[static_cast<size_t>(index)](m_stack);
        // Stored before the page initialises, so it can reach itself through the view.
        m_pages[static_cast<size_t>(index)] = page;
        m_stack->addWidget(page);
        // Pages later in the order are still null here, so a page can reach itself and earlier
        // pages while it initialises, but not later ones.
        page->OnInitDialog();
    }
}

void CVeltoView::ApplyCurrentPage() {
    // Until all pages are in the stack a choice just waits in m_currentPage; InitialUpdate applies
    // it once they are.
    if (m_stack->count() == kPageCount) m_stack->setCurrentIndex(m_currentPage);
}

void CVeltoView::SetCurrentPage(int index) {
    if (index < 0 || index >= kPageCount) return;
    m_currentPage = index;
    ShowBallTips(0);
    ApplyCurrentPage();
    emit currentPageChanged(index);
}

void CVeltoView::ReportBundledHistory() {
    switch (m_bundledHistory.outcome) {
        case BundledHistoryOutcome::AlreadyPresent:
            break;
        case BundledHistoryOutcome::Written:
            ShowStatus(texts::Q(texts::kBundledHistoryWritten).arg(History().Count()));
            break;
        case BundledHistoryOutcome::WriteFailed:
            ShowStatus(texts::Q(texts::kBundledHistoryFailed).arg(m_bundledHistory.error));
            break;
    }
}

CChildDlg1* CVeltoView::ScreeningPage() const { return static_cast<CChildDlg1*>(Page(kScreeningPage)); }
CChildDlg2* CVeltoView::HistoryPage() const { return static_cast<CChildDlg2*>(Page(kHistoryPage)); }
CChildDlg3* CVeltoView::AnalysisPage() const { return static_cast<CChildDlg3*>(Page(kAnalysisPage)); }
CChildDlg4* CVeltoView::RecommendPage() const { return static_cast<CChildDlg4*>(Page(kRecommendPage)); }
CChildDlg5* CVeltoView::TrendPage() const { return static_cast<CChildDlg5*>(Page(kTrendPage)); }
CChildDlg6* CVeltoView::ScoringPage() const { return static_cast<CChildDlg6*>(Page(kScoringPage)); }
CChildDlg7* CVeltoView::SettingsPage() const { return static_cast<CChildDlg7*>(Page(kSettingsPage)); }
CChildDlg8* CVeltoView::PrizePage() const { return static_cast<CChildDlg8*>(Page(kPrizePage)); }

void CVeltoView::ShowBallTips(int ball) {
    if (!m_ballTips) return;
    // A missing screening page hides the popup as well, since the button's position comes from it.
    // Clearing m_shownBall lets the same ball be shown again afterwards.
    if (ball < 1 || ball > kLastBall || !ScreeningPage()) {
        m_shownBall = 0;
        m_ballTips->hide();
        return;
    }
    if (ball == m_shownBall) return;
    m_shownBall = ball;
    const QRect button = ScreeningPage()->BallScreenRect(ball);
    // A button whose corner is at (300, 200) puts the popup at (320, 220).
    m_ballTips->move(button.left() + 20, button.top() + 20);
    m_ballTips->SetBallData(MakeBallTips(m_ballStats, ball));
    m_ballTips->show();
}

const DrawHistory& CVeltoView::History() const { return HistoryPage()->History(); }

void CVeltoView::RecomputeBallStats() {
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function.
    mirelk::RecomputeBallStats(m_ballStats, History(), m_fenXiTimes);
    emit statsRecomputed();
}

void CVeltoView::LoadSettings() {
    m_settings = LoadAppSettings(ToFsPath(ProgramDirectory()));
    // Set before the recompute, so the statistics already match the loaded window when the pages
    // receive the settings.
    m_fenXiTimes = AnalysisWindowFromSetting(m_settings.fenXiTimes);
    RecomputeBallStats();
    m_historyAddress = QString::fromStdString(m_settings.downLoadHisAddress);
    m_version = QString::fromStdString(m_settings.version);
    for (CChildPage* page : m_pages)
        if (page) page->OnSettingsLoaded(m_settings);
}

bool CVeltoView::SaveSettings() {
    // Works on a copy: fields that no page collects keep the value last read, and a failed write
    // leaves m_settings as it was.
    AppSettings settings = m_settings;
    settings.fenXiTimes = m_fenXiTimes;
    settings.downLoadHisAddress = m_historyAddress.toStdString();
    for (CChildPage* page : m_pages)
        if (page) page->CollectSettings(settings);
    const bool written = SaveAppSettings(ToFsPath(ProgramDirectory()), settings);
    if (written) m_settings = settings;
    return written;
}

}  // namespace mirelk
