#pragma once
// The central widget: the eight pages in a stack and the data they share.

#include <QString>
#include <QWidget>
#include <array>

#include "core/conditions.h"
#include "core/stats.h"
#include "settings/app_settings.h"
#include "ui/shell/bundled_history.h"
#include "ui/shell/page_commands.h"

class QStackedWidget;

namespace mirelk {

class CChildPage;
class CBallTipsDlg;
class CChildDlg1;
class CChildDlg2;
class CChildDlg3;
class CChildDlg4;
class CChildDlg5;
class CChildDlg6;
class CChildDlg7;
class CChildDlg8;

inline constexpr int kCoverageFactorCount = 6;
inline constexpr int kInitialAnalysisWindow = 30;

// Owns the pages and the shared data. Pages reach it through TheView(), which is
// set when the view is constructed and cleared when it is destroyed; through it
// they reach the other pages and the history store.
class CVeltoView : public QWidget {
    Q_OBJECT
public:
    explicit CVeltoView(QWidget* parent = nullptr);
    ~CVeltoView() override;

    // The one-time set-up, in this order: write the bundled history on first
    // start, create the eight pages in page order (the history page loads
    // "his.xml" and computes BallStats with the window 30), show page 0, make the
    // export, scheme and update folders, read the settings. Runs once; later
    // calls do nothing, so no command can rebuild the pages.
    void InitialUpdate();
    bool IsInitialised() const { return m_initialised; }

    // Pages, in creation order. Null before InitialUpdate created them.
    CChildPage* Page(int index) const { return m_pages[static_cast<size_t>(index)]; }
    CChildDlg1* ScreeningPage() const;
    CChildDlg2* HistoryPage() const;
    CChildDlg3* AnalysisPage() const;
    CChildDlg4* RecommendPage() const;
    CChildDlg5* TrendPage() const;
    CChildDlg6* ScoringPage() const;
    CChildDlg7* SettingsPage() const;
    CChildDlg8* PrizePage() const;

    // Current page 0..7; setting it shows that page and hides the others, and
    // nothing else: no page is reloaded or recomputed.
    int CurrentPage() const { return m_currentPage; }
    void SetCurrentPage(int index);

    // The run's draw history, owned by the history page (which must exist).
    const DrawHistory& History() const;

    // Reads "config" and "sysData" of the data directory, as start-up and the
    // settings page's "读取设置" do: takes the analysis window (as the settings
    // page's list selects it), recomputes BallStats, takes the download address
    // and the version, then hands the settings to every page in page order.
    void LoadSettings();
    // "保存设置": starts from the settings as last read, takes the current window
    // and download address, lets every page write its share in page order
    // (CollectSettings), then writes "config" and "sysData". Returns whether both
    // files were written.
    bool SaveSettings();
    // The settings as last read; pages that read them later use these.
    const AppSettings& Settings() const { return m_settings; }

    // BallStats over the newest FenXiTimes draws of the history. Every change of
    // the history or of the window that takes effect passes through here, and
    // ends with statsRecomputed().
    void RecomputeBallStats();
    const BallStats& Stats() const { return m_ballStats; }

    // The analysis window FenXiTimes.
    int FenXiTimes() const { return m_fenXiTimes; }
    void SetFenXiTimes(int window) { m_fenXiTimes = window; }

    // Current version text (the about box, the update check), the newest version
    // found by the update check and its notes.
    const QString& Version() const { return m_version; }
    void SetVersion(const QString& version) { m_version = version; }
    const QString& NewVersion() const { return m_newVersion; }
    void SetNewVersion(const QString& version) { m_newVersion = version; }
    const QString& UpdateNotes() const { return m_updateNotes; }
    void SetUpdateNotes(const QString& notes) { m_updateNotes = notes; }

    // DownLoadHisAddress: where the history file is downloaded from.
    const QString& HistoryAddress() const { return m_historyAddress; }
    void SetHistoryAddress(const QString& address) { m_historyAddress = address; }

    // Coverage factors of the wheel reduction, by coverage-rate entry 0..5.
    const std::array<double, kCoverageFactorCount>& CoverageFactors() const { return m_coverageFactors; }
    // The 28 zone-ratio codes in ascending order.
    const std::array<int, kZoneRatioCount>& ZoneRatioTable() const { return m_zoneRatioTable; }

    // Number of the ball whose tips popup is shown, 0 for none.
    int ShownBall() const { return m_shownBall; }
    void SetShownBall(int ball) { m_shownBall = ball; }
    // The ball tips popup for ball 1..49 of the screening page (reds 1..33,
    // blues 34..49) beside its button, or hidden for 0. The same ball again
    // changes nothing.
    void ShowBallTips(int ball);
    // The popup; null before InitialUpdate created it.
    CBallTipsDlg* BallTips() const { return m_ballTips; }

    // What start-up did about the bundled history (valid after InitialUpdate).
    BundledHistoryResult BundledHistory() const { return m_bundledHistory; }

signals:
    void currentPageChanged(int index);
    // The history was loaded or the analysis window changed: whatever is worked
    // out over the newest FenXiTimes draws is out of date.
    void statsRecomputed();

private:
    void CreatePages();
    void ApplyCurrentPage();
    void ReportBundledHistory();

    QStackedWidget* m_stack = nullptr;
    std::array<CChildPage*, kPageCount> m_pages{};
    int m_currentPage = kScreeningPage;
    bool m_initialised = false;

    int m_fenXiTimes = kInitialAnalysisWindow;
    QString m_version = QString::fromUtf8(kDefaultVersion);
    QString m_newVersion;
    QString m_updateNotes;
    QString m_historyAddress;
    // Kept here until the wheel tables provide them.
    std::array<double, kCoverageFactorCount> m_coverageFactors = {1.0, 0.6, 0.45, 0.36, 0.29, 0.23};
    std::array<int, kZoneRatioCount> m_zoneRatioTable = kZoneRatioCodes;
    // Every field 0 until the first load recomputes it.
    BallStats m_ballStats{};
    int m_shownBall = 0;
    CBallTipsDlg* m_ballTips = nullptr;
    AppSettings m_settings = AppSettings::Defaults();
    BundledHistoryResult m_bundledHistory{};
};

// The view of the running program; null when there is none.
CVeltoView* TheView();

}  // namespace mirelk
