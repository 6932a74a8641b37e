#pragma once
// The central widget: the eight pages in a stack over the shared workspace, and
// the ball tips popup of the screening page.

#include <QWidget>
#include <array>

#include "ui/shell/bundled_history.h"
#include "ui/shell/page_registry.h"
#include "ui/state/workspace.h"

class QLabel;
class QStackedWidget;

namespace mirelk {

class BallTipsPopup;
class Page;

class PageStack : public QWidget {
    Q_OBJECT
    // True once InitialUpdate has finished: history and settings are loaded.
    Q_PROPERTY(bool startupDone READ StartupDone)
public:
    explicit PageStack(QWidget* parent = nullptr);
    ~PageStack() override;

    // The one-time set-up, in this order: write the bundled history on first
    // start, create the eight pages in page order, show page 0, load "his.xml"
    // through the history page (which reports the outcome), make the export,
    // scheme and update folders, read the settings. Runs once; later calls do
    // nothing, so no command can rebuild the pages.
    void InitialUpdate();
    bool IsInitialised() const { return initialised_; }
    // A text for the status line once InitialUpdate has reported (what start-up
    // found about the data folder before the window was made).
    void SetStartNotice(const QString& notice) { startNotice_ = notice; }
    bool StartupDone() const { return startupDone_; }
    // The game start-up puts in play (the command line's --game); without one,
    // the game the window was last left on (sysData). Before InitialUpdate.
    void SetStartGame(const GameDescription& game) { startGame_ = &game; }
    // Puts `game` in play (Workspace::SetGame), reads its history file the first
    // time, remembers the choice in sysData and shows the page in view for it.
    void SwitchGame(const GameDescription& game);

    Workspace& Shared() { return workspace_; }
    const Workspace& Shared() const { return workspace_; }

    // Pages, in creation order. Null before InitialUpdate created them.
    Page* PageAt(int index) const { return pages_[static_cast<size_t>(index)]; }
    // The page of type P, null before InitialUpdate created it.
    template <typename P>
    P* PageOfType() const {
        for (Page* page : pages_)
            if (auto* typed = qobject_cast<P*>(page)) return typed;
        return nullptr;
    }

    // Current page 0..7; setting it shows that page and hides the others, and
    // nothing else: no page is reloaded or recomputed.
    int CurrentPage() const { return currentPage_; }
    void SetCurrentPage(int index);
    // Whether the page in view serves the game in play; when not, the notice
    // (object name "gameNotice") stands in its place.
    bool CurrentPageServesGame() const;
    QLabel* GameNotice() const { return notice_; }

    // Number of the ball whose tips popup is shown, 0 for none.
    int ShownBall() const { return shownBall_; }
    // The ball tips popup for ball 1..49 of the screening page (reds 1..33,
    // blues 34..49) beside the balls (ScreeningPage::BallTipsPosition), or hidden for 0. The same ball again
    // changes nothing.
    void ShowBallTips(int ball);
    // The popup; null before InitialUpdate created it.
    BallTipsPopup* BallTips() const { return ballTips_; }

    // What start-up did about the bundled history (valid after InitialUpdate).
    BundledHistoryResult BundledHistory() const { return bundledHistory_; }

signals:
    void currentPageChanged(int index);
    // InitialUpdate has made the pages (before it loads anything).
    void pagesCreated();

private:
    void CreatePages();
    void ApplyCurrentPage();
    // What start-up says of the bundled histories of both games; empty when both were there.
    QString BundledHistoriesReport() const;
    // What the status line says about the bundled history; empty when it was there.
    QString BundledHistoryReport(const BundledHistoryResult& result, const GameDescription& game) const;
    // Each game's kept unsaved file ("his.xml.unsaved", "dlt.xml.unsaved") that
    // holds other draws than its history file is offered back, the game in
    // play's first; returns what the status line says after the restores, else
    // empty. The game in play stays the one it was.
    QString OfferUnsavedHistory();
    QString OfferUnsavedHistoryOfGameInPlay();

    Workspace workspace_;
    QStackedWidget* stack_ = nullptr;
    std::array<Page*, kPageCount> pages_{};
    int currentPage_ = kScreeningPage;
    bool initialised_ = false;
    bool startupDone_ = false;
    int shownBall_ = 0;
    BallTipsPopup* ballTips_ = nullptr;
    BundledHistoryResult bundledHistory_{};
    BundledHistoryResult bundledDltHistory_{};
    const GameDescription* startGame_ = nullptr;
    QLabel* notice_ = nullptr;
    QString startNotice_;
};

}  // namespace mirelk
