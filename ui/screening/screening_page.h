#pragma once
// The compound screening page (selection, wheel reduction, water, condition
// filter, output). The page holds the controls only: every click goes to the
// screening engine, and what the engine's outcome names is shown here.

#include <QPointer>
#include <QRect>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/condition_filter.h"
#include "screening/screening_types.h"
#include "ui/pages/page.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableView;

namespace mirelk {

class BlueBallButton;
class DltScreeningPanel;
class RedBallButton;
class ResultListModel;
class ScreeningEngine;
struct ScreeningOutcome;
struct ScreeningState;

class ScreeningPage : public Page {
    Q_OBJECT
public:
    explicit ScreeningPage(Workspace& workspace, QWidget* parent = nullptr);
    ~ScreeningPage() override;

    // The screen rectangle of ball button 1..49 (reds 1..33, then blues 1..16);
    // the ball tips popup stands beside it. Empty for another number.
    QRect BallScreenRect(int ball) const;
    // Where the ball tips popup of `size` stands for ball 1..49, in screen
    // coordinates: right of the selection group, level with the ball's row, kept
    // on the screen. So it covers none of the controls the player takes after a
    // ball (the other balls, the pick counts, 复式展开, the count with its 资金,
    // the reduction and water groups below). Where the screen's edge would push
    // it over the ball itself, it stands left of the ball, or below it.
    QPoint BallTipsPosition(int ball, const QSize& size) const;
    // The ball 1..49 whose button holds the screen point, 0 for none.
    int BallAt(const QPoint& globalPos) const;

    const ScreeningEngine& Engine() const { return *engine_; }
    // The page's controls while 大乐透 is in play (the 双色球 controls are
    // hidden then, and keep their state for when 双色球 is back); null until
    // 大乐透 first comes into play.
    DltScreeningPanel* DltPanel() const { return dltPanel_; }
    bool ServesGame(const GameDescription& game) const override;

    // Every edit of the selection, the condition rows and 容错 is a step of the
    // workspace's selection stack, which 撤销 and 重做 act on while the page is in view.
    QUndoStack* UndoStack() const override;
    // Puts the selection back as `state` holds it and shows it, counts and
    // tooltips included: what an undo step does.
    void RestoreState(const ScreeningState& state);

signals:
    // The pointer is over ball 1..49, or over none (0): the page stack shows or
    // hides the ball tips popup.
    void ballTipsWanted(int ball);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Layout (screening_page_layout.cpp).
    void CreateControls();
    void CreateSelectionGroup();
    void CreateReductionGroup();
    void CreateWaterGroup();
    void CreateConditionGroup();
    void CreateResultGroup();
    void ConnectControls();
    // Where the "过滤并输出" menu opens, in global coordinates.
    QPoint FilterMenuPosition() const;

    // The controls of the game in play.
    void ShowGameInPlay();

    // Shows what an engine operation asks for.
    void Apply(const ScreeningOutcome& outcome);
    void ShowBallStates();
    // The omission figures painted under the balls, for assistive tools too.
    void ShowOmissions();
    void ShowModeControls();
    void ShowSeparators();
    void ShowCoverageTip();
    // "shownListNote": the shown list's name and size, and whether a click, a
    // new coverage rate or changed conditions have left it behind.
    void ShowListNote();
    // The workspace's separators into the engine and the controls (start-up and
    // "读取设置"; the condition controls follow conditionFilterChanged).
    void ShowSettings();
    // The workspace's condition filter into the check boxes, the bound
    // drop-downs and the tolerance, and the backtest tooltips.
    void ShowConditionFilter();
    // The workspace's flags and positions with the page's rows as they show now.
    std::array<int, kConditionCount> CheckedFlags() const;
    std::array<int, 2 * kConditionCount> SelectedBounds() const;
    void ConditionControlsChanged();
    // The backtest tooltips: each condition row's figures and the whole filter's
    // over the newest FenXiTimes draws, for the conditions as shown now, and the
    // filter label's funnel of the last filter run.
    void ShowBacktestTips();

    // Runs an engine operation and shows its outcome; when the selection
    // changed, the change becomes the undo step `stepName()` names.
    void Edit(const std::function<ScreeningOutcome()>& operation, const std::function<QString()>& stepName);
    QString RedStepName(int red) const;
    QString BlueStepName(int blue) const;

    // Handlers.
    void RedLeftClicked(int red);
    void RedRightPressed(int red);
    void BlueClicked(int blue);
    void RunFilter(FilterSource source);
    void WaterChosen(WaterBox box, int position);
    void ExportTickets();
    void CopyTickets();
    void SaveScheme();
    void LoadScheme();
    void PointerAt(const QPoint& globalPos);
    void ReplayShownList();
    void OpenMoreConditions();

    std::unique_ptr<ScreeningEngine> engine_;
    ResultListModel* model_ = nullptr;

    std::array<RedBallButton*, kRedMax> redButtons_{};
    std::array<BlueBallButton*, kBlueMax> blueButtons_{};
    // The page's rows: today's twenty conditions (the appended ones are in the
    // "更多条件…" dialog).
    std::array<QCheckBox*, kScoredConditionCount> checks_{};
    std::array<QComboBox*, 2 * kScoredConditionCount> bounds_{};  // lower, upper per condition
    std::array<QLabel*, kScoredConditionCount> conditionLabels_{};

    QComboBox* redCount_ = nullptr;          // "redCountCombo"
    QComboBox* blueCount_ = nullptr;         // "blueCountCombo"
    QComboBox* expansionMode_ = nullptr;     // "expansionModeCombo"
    QComboBox* guarantee_ = nullptr;         // "guaranteeCombo"
    QComboBox* water1_ = nullptr;            // "water1Combo"
    QComboBox* water2_ = nullptr;            // "water2Combo"
    QComboBox* numberSeparator_ = nullptr;   // "numberSeparatorCombo"
    QComboBox* redBlueSeparator_ = nullptr;  // "redBlueSeparatorCombo"
    QComboBox* tolerance_ = nullptr;         // "toleranceCombo": 容错 0..kMaxTolerance
    QRadioButton* standard_ = nullptr;       // "standardRadio"
    QRadioButton* withBankers_ = nullptr;    // "withBankersRadio"

    QLabel* countLabel_ = nullptr;      // "countLabel"
    QLabel* reductionLabel_ = nullptr;  // "reductionLabel"
    QLabel* reductionNote_ = nullptr;
    QLabel* waterLabel_ = nullptr;     // "waterLabel"
    QLabel* filterLabel_ = nullptr;    // "filterLabel"
    QLabel* shownListNote_ = nullptr;  // "shownListNote"

    QPushButton* redSmart_ = nullptr;
    QPushButton* redRandom_ = nullptr;
    QPushButton* redClear_ = nullptr;
    QPushButton* blueSmart_ = nullptr;
    QPushButton* blueRandom_ = nullptr;
    QPushButton* blueClear_ = nullptr;
    QPushButton* expand_ = nullptr;
    QPushButton* defaultReduction_ = nullptr;
    QPushButton* shuffle_ = nullptr;
    QPushButton* waterButton_ = nullptr;
    QPushButton* filterButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* clipboardButton_ = nullptr;
    QPushButton* saveScheme_ = nullptr;
    QPushButton* loadScheme_ = nullptr;
    QPushButton* replayButton_ = nullptr;  // "replayButton": the shown list over the history
    QPushButton* moreButton_ = nullptr;    // "moreConditionsButton": the "更多条件" dialog

    QPushButton* wheelTools_ = nullptr;  // "wheelToolsButton": opens "wheelToolsMenu"
    QMenu* wheelMenu_ = nullptr;
    QAction* generateWheel_ = nullptr;  // "generateWheelAction": 生成旋转矩阵…
    QAction* checkWheel_ = nullptr;     // "checkWheelAction": 检查旋转矩阵…
    QMenu* filterMenu_ = nullptr;       // "filterMenu"
    std::array<QAction*, 3> filterActions_{};
    QTableView* resultList_ = nullptr;   // "resultList"
    QWidget* selectionGroup_ = nullptr;  // "groupSelection"
    DltScreeningPanel* dltPanel_ = nullptr;
    // The 双色球 controls that were shown when 大乐透 came into play.
    std::vector<QPointer<QWidget>> hiddenForDlt_;
};

}  // namespace mirelk
