#pragma once
// The main window: a fixed 800 × 650 frame with the menu, the toolbar, the
// five-pane status bar and the view as its central widget. On a screen with
// less room (a high scale factor) the frame is as large as the screen allows
// and the view scrolls inside it.

#include <QMainWindow>
#include <QSize>
#include <array>
#include <map>
#include <utility>

#include "core/game.h"
#include "ui/shell/page_registry.h"
#include "ui/state/status_line.h"

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QScrollArea;
class QToolBar;

namespace mirelk {

class PageStack;
class TicketEdit;
class UndoHistoryDialog;

inline constexpr int kFrameWidth = 800;
inline constexpr int kFrameHeight = 650;
inline constexpr int kToolBarImageSize = 21;
// Button size without labels: the image with its border, no room for text.
inline constexpr QSize kUnlabelledButtonSize{28, 27};
inline constexpr int kStatusPane0Width = 380;
inline constexpr int kStatusPane1Width = 280;

// Constructing the frame reads m_bTextTips from the per-user profile and creates
// the bars and the view (whose pages come with the view's InitialUpdate);
// destroying it writes m_bTextTips back. It is the status line it hands to the
// pages' workspace.
class MainWindow : public QMainWindow, public StatusLine {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    PageStack* View() const { return view_; }

    // The session is ending (logout, the session manager's commitDataRequest):
    // no question can be asked, so each game's edits not yet saved are kept in
    // its unsaved file ("his.xml.unsaved", "dlt.xml.unsaved") and its history
    // file is left as it is.
    void KeepUnsavedEditsForSessionEnd();

    // Status pane 0.
    void Show(const QString& text) override { SetStatusText(text); }
    void ShowWrittenFile(const QString& text, const QString& folder) override { SetStatusText(text, folder); }
    // With a folder, the status bar's "打开文件夹" button opens it until the next text.
    void SetStatusText(const QString& text, const QString& writtenFolder = {});
    QString StatusText() const;

    // 1: labels under the toolbar images; anything else: images only.
    int TextTips() const { return textTips_; }
    // Flips m_bTextTips and lays the toolbar out again with the measured label size.
    void ToggleTextTips();
    // The largest toolbar button with its label, as last measured.
    QSize LabelSize() const { return labelSize_; }

    // Sizes the window for `room`, the screen's available size in the window's
    // own pixels: the design's 800 × 650 where the screen is that large, else a
    // side longer than the screen's takes the screen's less the frame's margins,
    // the pages scrolling inside. Showing the window, moving it to another screen
    // and a change of the screen's room call it.
    void FitInto(const QSize& room);

    QToolBar* ToolBar() const { return toolBar_; }
    // The 游戏 menu's items (双色球, 大乐透: checkable, one checked) and the tool
    // bar's drop-down of the same games; both follow the game in play.
    QAction* GameAction(GameId game) const { return gameActions_[static_cast<size_t>(game)]; }
    QComboBox* GameCombo() const { return gameCombo_; }
    QAction* PageAction(int page) const { return pageActions_[static_cast<size_t>(page)]; }

protected:
    // A change of the system's font or style measures the labels again.
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // With draws added or deleted and not yet saved, asks "开奖数据已修改，是否保存？"
    // (是: save, and stay open when saving fails; 否: leave; 取消: stay).
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void MeasureLabelSize();
    void ApplyToolBarLayout(bool measure);
    void UpdatePageChecks(int currentPage);
    void ShowAbout();
    void ShowUndoHistory();
    // Shows each lock-key pane enabled while its lock is on.
    void UpdateLockPanes();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // 编辑: 撤销 and 重做 name the step they take back or make again, and are
    // greyed out with none. An input box with the focus gets them for its own
    // typing instead.
    void CreateEditActions();
    void UpdateEditActions();
    // Takes a step back or forward and says which in the status line.
    void UndoOrRedo(bool undo);
    // The input box 撤销 and 重做 act on for the page in view, if any (see Page::UndoBox).
    TicketEdit* PageUndoBox() const;
    void FollowUndoBoxes();
    // The status pane shows the page in view's last text (a blank for none).
    void ShowPageStatus(int page);
    void ShowStatusPane(const QString& text, const QString& writtenFolder);
    // "Mirelk *" while the draw history differs from "his.xml".
    void UpdateTitle();
    // 游戏: the menu, the drop-down, and both kept in step with the game in play.
    void CreateGameChoice();
    void ShowGameInPlay();

    int textTips_ = 1;
    QSize labelSize_;
    PageStack* view_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QScrollArea* pageScroller_ = nullptr;  // "pageScroller": holds the view
    bool screenWatched_ = false;
    QMetaObject::Connection screenConnection_;  // the current screen's room changing
    QLabel* statusPane0_ = nullptr;
    QLabel* statusPane1_ = nullptr;  // the program's name; gives its room to a long status text
    QString statusText_;             // the whole status text, however much of it the pane shows
    QLabel* openFolder_ = nullptr;
    QString writtenFolder_;
    // Per page: its last status text and the folder it offers to open.
    std::map<int, std::pair<QString, QString>> pageStatus_;
    std::array<QLabel*, 3> lockPanes_{};  // CAP, NUM, SCRL
    std::array<QAction*, kPageCount> pageActions_{};
    std::array<QAction*, 2> gameActions_{};
    QComboBox* gameCombo_ = nullptr;
    QAction* textLabelsAction_ = nullptr;
    QAction* statusBarAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* undoHistoryAction_ = nullptr;      // "操作历史…"
    UndoHistoryDialog* undoHistory_ = nullptr;  // made at its first use
    bool remeasurePending_ = false;
};

}  // namespace mirelk
