#pragma once
// Page 0: compound screening (selection, wheel reduction, water, condition
// filter, output). The page holds the controls only: every click goes to the
// screening engine, and what the engine's outcome names is shown here.

#include <QRect>
#include <array>
#include <memory>

#include "core/condition_filter.h"
#include "screening/screening_types.h"
#include "ui/pages/child_page.h"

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

class CBlueButton;
class CRedButton;
class ResultListModel;
class ScreeningEngine;
struct ScreeningOutcome;

class CChildDlg1 : public CChildPage {
    Q_OBJECT
public:
    explicit CChildDlg1(QWidget* parent = nullptr);
    ~CChildDlg1() override;

    void OnInitDialog() override;
    // Check1..Check20, Sel1..Sel40 and the separators into the controls.
    void OnSettingsLoaded(const AppSettings& settings) override;
    // The check boxes and the forty bound positions as shown now.
    void CollectSettings(AppSettings& settings) const override;

    // The condition filter as the page shows it now: the check boxes and the
    // forty bound drop-downs. The scoring page's filter command reads it.
    ConditionFilter CurrentFilter() const;
    // Selects the default bound positions in the forty bound drop-downs and
    // nothing else ("恢复软件最初设置" on the settings page).
    void SelectDefaultBounds();

    // The screen rectangle of ball button 1..49 (reds 1..33, then blues 1..16);
    // the ball tips popup stands beside it. Empty for another number.
    QRect BallScreenRect(int ball) const;
    // The ball 1..49 whose button holds the screen point, 0 for none.
    int BallAt(const QPoint& globalPos) const;

    const ScreeningEngine& Engine() const { return *m_engine; }

signals:
    // A condition check box or bound drop-down changed: the one place where the
    // filter the page shows changes (CurrentFilter() gives the new one).
    void conditionFilterChanged();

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

    // Shows what an engine operation asks for.
    void Apply(const ScreeningOutcome& outcome);
    void ShowBallStates();
    void ShowModeControls();
    void ShowConditionChecks();
    void ShowBoundPositions();
    void ShowSeparators();
    void ShowSelectionLists();
    void ShowCoverageTip();
    // The coverage rate of the settings page, read before every reduction.
    void TakeCoverageRate();
    // Condition flags from the check boxes, for the commands that read them.
    void TakeConditionChecks();
    std::array<int, kConditionCount> CheckedFlags() const;
    std::array<int, 2 * kConditionCount> SelectedBounds() const;
    void ConditionControlsChanged();
    // The backtest tooltips: each condition row's figures and the whole filter's
    // over the newest FenXiTimes draws, for the conditions as shown now, and
    // label 1129's funnel of the last filter run.
    void ShowBacktestTips();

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

    std::unique_ptr<ScreeningEngine> m_engine;
    ResultListModel* m_model = nullptr;

    std::array<CRedButton*, 33> m_redButtons{};
    std::array<CBlueButton*, 16> m_blueButtons{};
    std::array<QCheckBox*, kConditionCount> m_checks{};
    std::array<QComboBox*, 2 * kConditionCount> m_bounds{};  // lower, upper per condition
    std::array<QLabel*, kConditionCount> m_conditionLabels{};

    QComboBox* m_redCount = nullptr;       // 1059
    QComboBox* m_blueCount = nullptr;      // 1056
    QComboBox* m_expansionMode = nullptr;  // 1172
    QComboBox* m_guarantee = nullptr;      // 1063
    QComboBox* m_water1 = nullptr;         // 1127
    QComboBox* m_water2 = nullptr;         // 1128
    QComboBox* m_numberSeparator = nullptr;   // 1130
    QComboBox* m_redBlueSeparator = nullptr;  // 1131
    QRadioButton* m_standard = nullptr;     // 1066
    QRadioButton* m_withBankers = nullptr;  // 1067

    QLabel* m_countLabel = nullptr;      // 1052
    QLabel* m_reductionLabel = nullptr;  // 1053
    QLabel* m_reductionNote = nullptr;
    QLabel* m_waterLabel = nullptr;      // 1125
    QLabel* m_filterLabel = nullptr;     // 1129
    QLabel* m_normalRedsLabel = nullptr;  // 1049, never shown
    QLabel* m_bankersLabel = nullptr;     // 1051, never shown
    QLabel* m_bluesLabel = nullptr;       // 1050, never shown

    QPushButton* m_redSmart = nullptr;
    QPushButton* m_redRandom = nullptr;
    QPushButton* m_redClear = nullptr;
    QPushButton* m_blueSmart = nullptr;
    QPushButton* m_blueRandom = nullptr;
    QPushButton* m_blueClear = nullptr;
    QPushButton* m_expand = nullptr;
    QPushButton* m_defaultReduction = nullptr;
    QPushButton* m_shuffle = nullptr;
    QPushButton* m_waterButton = nullptr;
    QPushButton* m_filterButton = nullptr;
    QPushButton* m_exportButton = nullptr;
    QPushButton* m_clipboardButton = nullptr;
    QPushButton* m_saveScheme = nullptr;
    QPushButton* m_loadScheme = nullptr;

    QMenu* m_filterMenu = nullptr;  // menu 132
    std::array<QAction*, 3> m_filterActions{};
    QTableView* m_resultList = nullptr;  // 1060
    bool m_showingControls = false;  // controls being set from the engine
};

}  // namespace mirelk
