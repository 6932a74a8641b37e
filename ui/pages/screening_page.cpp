/*
 * Lets the user choose balls, reduce and filter the combinations and write out the result, while
 * the screening engine holds the working state. A handler copies what the engine needs from the
 * controls, calls an engine operation and passes the outcome to Apply, which updates the controls
 * the outcome names. While Apply sets them, m_showingControls keeps the condition and separator
 * signals from being taken for user input. Bounds go to the engine at every change, check boxes
 * only with the commands that read them. The page also paints omission figures and reports the
 * ball under the pointer.
 */
#include "ui/pages/screening_page.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "core/ball_tips.h"
#include "core/condition_backtest.h"
#include "core/stats.h"
#include "net/program_directory.h"
#include "screening/backtest_texts.h"
#include "screening/new_file.h"
#include "screening/screening_engine.h"
#include "screening/screening_outcome.h"
#include "screening/screening_texts.h"
#include "ui/common/fs_path.h"
#include "ui/pages/ball_button.h"
#include "ui/pages/result_list_model.h"
#include "ui/pages/settings_page.h"
#include "ui/shell/status.h"
#include "ui/shell/velto_view.h"
#include "ui/texts.h"

namespace mirelk {

namespace st = screening_texts;

namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The page's own font: every text fits its control at the design's dialog units.
QFont PageFont(const QFont& base) {
    QFont font = base;
    font.setPixelSize(12);
    return font;
}

// The omission figures under the balls: 7-point sans, its top 20 pixels below
// the button's top.
constexpr int kOmissionOffset = 20;
QFont OmissionFont() {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(7);
    // Solid figures in exactly the omission's colour, as the design draws them.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Each number gets two digits and two trailing spaces, the last one included: 3 and 17 become "03
// 17  ". A count of 0 gives an empty text.
QString NumbersText(const int* numbers, int count) {
    QString text;
    for (int i = 0; i < count; ++i) text += QStringLiteral("%1  ").arg(numbers[i], 2, 10, QLatin1Char('0'));
    return text;
}

}  // namespace

// The engine is made in the initialiser list, before the controls are connected, because the
// handlers use it without a null check.
CChildDlg1::CChildDlg1(QWidget* parent) : CChildPage(parent), m_engine(std::make_unique<ScreeningEngine>()) {
    setObjectName(QStringLiteral("screeningPage"));
    setFont(PageFont(font()));
    setMouseTracking(true);
    CreateControls();
    ConnectControls();
    // The ball tips follow the pointer over every control of the page, not only
    // over the balls and the gaps between controls.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Without tracking, moves arrive only while a mouse button is held. A direct child created
        // after this loop would need the same two calls.
        child->setMouseTracking(true);
        child->installEventFilter(this);
    }
}

// Defined here, where ScreeningEngine is a complete type; the header only declares it, and
// unique_ptr cannot delete an incomplete type.
CChildDlg1::~CChildDlg1() = default;

void CChildDlg1::OnInitDialog() {
    // Every control already shows its initial state (all balls unchosen, the
    // first items, all conditions ticked at their default bounds); the engine
    // starts from the same.
    m_engine->SetBoundPositions(SelectedBounds());
    m_engine->SetConditionFlags(CheckedFlags());
    // Label 1129's tooltip names what each condition removed in the last run.
    m_engine->SetKeepFunnel(true);
    // The backtest is over the newest draws: a new history or window changes it.
    if (CVeltoView* view = TheView()) connect(view, &CVeltoView::statsRecomputed, this, &CChildDlg1::ShowBacktestTips);
    connect(this, &CChildDlg1::conditionFilterChanged, this, &CChildDlg1::ShowBacktestTips);
    ShowBacktestTips();
}

void CChildDlg1::ConnectControls() {
    for (CRedButton* button : m_redButtons) {
        connect(button, &CRedButton::leftClicked, this, &CChildDlg1::RedLeftClicked);
        connect(button, &CRedButton::rightPressed, this, &CChildDlg1::RedRightPressed);
    }
    for (CBlueButton* button : m_blueButtons) {
        connect(button, &CBlueButton::leftClicked, this, &CChildDlg1::BlueClicked);
    }

    connect(m_redCount, &QComboBox::currentIndexChanged, this, [this](int i) { m_engine->SetRedPickCount(i); });
    connect(m_blueCount, &QComboBox::currentIndexChanged, this, [this](int i) { m_engine->SetBluePickCount(i); });
    // Wraps an engine operation without arguments as a click handler. The returned lambda copies
    // op and this, since pick itself is gone when ConnectControls returns. The two Take calls come
    // first because the engine works from its own copies of the check marks and the rate, which
    // may be older than the controls.
    const auto pick = [this](ScreeningOutcome (ScreeningEngine::*op)()) {
        return [this, op] {
            TakeConditionChecks();
            TakeCoverageRate();
            Apply(((*m_engine).*op)());
        };
    };
    // The same for operations that take the ball statistics, which are read at the click, not when
    // connecting. With no view the engine gets an empty BallStats.
    const auto smart = [this](ScreeningOutcome (ScreeningEngine::*op)(const BallStats&)) {
        return [this, op] {
            TakeConditionChecks();
            TakeCoverageRate();
            const BallStats none{};
            Apply(((*m_engine).*op)(TheView() ? TheView()->Stats() : none));
        };
    };
    connect(m_redRandom, &QPushButton::clicked, this, pick(&ScreeningEngine::RandomReds));
    connect(m_redClear, &QPushButton::clicked, this, pick(&ScreeningEngine::ClearReds));
    connect(m_redSmart, &QPushButton::clicked, this, smart(&ScreeningEngine::SmartReds));
    connect(m_blueRandom, &QPushButton::clicked, this, pick(&ScreeningEngine::RandomBlues));
    connect(m_blueClear, &QPushButton::clicked, this, pick(&ScreeningEngine::ClearBlues));
    connect(m_blueSmart, &QPushButton::clicked, this, smart(&ScreeningEngine::SmartBlues));

    // activated comes from the user alone, unlike currentIndexChanged, so setting the box in
    // ShowModeControls does not run the operation again.
    connect(m_expansionMode, &QComboBox::activated, this, [this](int i) {
        TakeCoverageRate();
        Apply(m_engine->SetExpansionMode(static_cast<ExpansionMode>(i)));
    });
    connect(m_expand, &QPushButton::clicked, this, [this] { Apply(m_engine->ExpandButton()); });

    const auto radio = [this](ReductionMode mode) {
        return [this, mode] {
            TakeConditionChecks();
            TakeCoverageRate();
            Apply(m_engine->SetReductionMode(mode));
        };
    };
    connect(m_standard, &QRadioButton::clicked, this, radio(ReductionMode::Standard));
    connect(m_withBankers, &QRadioButton::clicked, this, radio(ReductionMode::WithBankers));
    connect(m_guarantee, &QComboBox::activated, this, [this](int i) {
        TakeConditionChecks();
        TakeCoverageRate();
        Apply(m_engine->SetGuarantee(static_cast<WheelGuarantee>(i)));
    });
    connect(m_defaultReduction, &QPushButton::clicked, this, [this] {
        TakeCoverageRate();
        Apply(m_engine->DefaultReduction());
    });
    connect(m_shuffle, &QPushButton::clicked, this, [this] {
        TakeCoverageRate();
        Apply(m_engine->ShuffleReduction());
    });

    // Every user choice, by mouse or keyboard, reaches the engine at once.
    connect(m_water1, &QComboBox::activated, this, [this](int i) { WaterChosen(WaterBox::First, i); });
    connect(m_water2, &QComboBox::activated, this, [this](int i) { WaterChosen(WaterBox::Second, i); });
    connect(m_waterButton, &QPushButton::clicked, this, [this] { Apply(m_engine->InjectWaterButton()); });

    // toggled and currentIndexChanged fire for changes made in code as well, which is why
    // ConditionControlsChanged looks at m_showingControls.
    for (QCheckBox* check : m_checks) connect(check, &QCheckBox::toggled, this, &CChildDlg1::ConditionControlsChanged);
    for (QComboBox* bound : m_bounds)
        connect(bound, &QComboBox::currentIndexChanged, this, &CChildDlg1::ConditionControlsChanged);
    connect(m_filterButton, &QPushButton::clicked, this,
            [this] { m_filterMenu->popup(m_filterButton->mapToGlobal(QPoint(0, 0))); });
    // The action's index is its FilterSource value, so m_filterActions has to be kept in the order
    // of that enum.
    for (size_t i = 0; i < m_filterActions.size(); ++i)
        connect(m_filterActions[i], &QAction::triggered, this,
                [this, i] { RunFilter(static_cast<FilterSource>(static_cast<int>(i))); });

    // Both positions are sent together. Without the guard, ShowSeparators would report a
    // half-updated pair after setting the first box and would enter Apply a second time, which
    // clears the flag too early.
    const auto separators = [this] {
        if (m_showingControls) return;
        Apply(m_engine->SetSeparators(Separators{m_numberSeparator->currentIndex(), m_redBlueSeparator->currentIndex()}));
    };
    connect(m_numberSeparator, &QComboBox::currentIndexChanged, this, separators);
    connect(m_redBlueSeparator, &QComboBox::currentIndexChanged, this, separators);

    connect(m_exportButton, &QPushButton::clicked, this, &CChildDlg1::ExportTickets);
    connect(m_clipboardButton, &QPushButton::clicked, this, &CChildDlg1::CopyTickets);
    connect(m_saveScheme, &QPushButton::clicked, this, &CChildDlg1::SaveScheme);
    connect(m_loadScheme, &QPushButton::clicked, this, &CChildDlg1::LoadScheme);
}

// --- Showing outcomes ---------------------------------------------------------------

void CChildDlg1::Apply(const ScreeningOutcome& out) {
    // Stays set until all controls named by the outcome are updated, so the handlers that check it
    // stay quiet while the page is half updated.
    m_showingControls = true;
    if (out.countLabel) m_countLabel->setText(QString::fromStdString(*out.countLabel));
    if (out.reductionLabel) m_reductionLabel->setText(QString::fromStdString(*out.reductionLabel));
    if (out.waterLabel) m_waterLabel->setText(QString::fromStdString(*out.waterLabel));
    if (out.filterLabel) m_filterLabel->setText(QString::fromStdString(*out.filterLabel).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (out.redCountPosition) m_redCount->setCurrentIndex(*out.redCountPosition);
    if (out.blueCountPosition) m_blueCount->setCurrentIndex(*out.blueCountPosition);
    if (out.water1Position) m_water1->setCurrentIndex(*out.water1Position);
    if (out.water2Position) m_water2->setCurrentIndex(*out.water2Position);
    if (out.redBallsChanged || out.blueBallsChanged) {
        ShowBallStates();
        ShowSelectionLists();
    }
    if (out.modeControlsChanged) ShowModeControls();
    if (out.conditionChecksChanged) ShowConditionChecks();
    if (out.boundPositionsChanged) ShowBoundPositions();
    if (out.separatorsChanged) ShowSeparators();
    m_showingControls = false;
    // Has to come after the flag is cleared, or it would return at once and neither the engine's
    // bounds nor the tips would follow. However many controls changed, this reports them once.
    if (out.conditionChecksChanged || out.boundPositionsChanged) ConditionControlsChanged();

    if (out.reductionLabel || out.modeControlsChanged) ShowCoverageTip();
    if (out.resultItemCount) m_model->SetItemCount(*out.resultItemCount);
    if (out.separatorsChanged) m_model->RowsTextChanged();
    if (out.status) ShowStatus(QString::fromStdString(*out.status));
    // Last, because the box blocks until it is closed; by then the page already shows the whole
    // outcome.
    if (out.messageBox)
        QMessageBox::warning(window(), texts::Q(texts::kWindowTitle), QString::fromStdString(*out.messageBox));
}

void CChildDlg1::ShowBallStates() {
    // Balls count from 1 and the arrays from 0: red 33 is at index 32.
    for (int red = 1; red <= kRedMax; ++red) m_redButtons[static_cast<size_t>(red - 1)]->SetState(m_engine->redState(red));
    for (int blue = 1; blue <= kBlueMax; ++blue)
        m_blueButtons[static_cast<size_t>(blue - 1)]->SetState(m_engine->blueState(blue));
}

void CChildDlg1::ShowSelectionLists() {
    const CompoundSelection& s = m_engine->selection();
    m_normalRedsLabel->setText(NumbersText(s.normalReds.data(), s.normalCount));
    m_bankersLabel->setText(NumbersText(s.bankers.data(), s.bankerCount));
    m_bluesLabel->setText(NumbersText(s.blues.data(), s.blueCount));
}

void CChildDlg1::ShowModeControls() {
    m_expansionMode->setCurrentIndex(static_cast<int>(m_engine->expansionMode()));
    m_guarantee->setCurrentIndex(static_cast<int>(m_engine->guarantee()));
    (m_engine->reductionMode() == ReductionMode::WithBankers ? m_withBankers : m_standard)->setChecked(true);
}

void CChildDlg1::ShowConditionChecks() {
    const ConditionFlags& flags = m_engine->conditionFlags();
    for (size_t k = 0; k < m_checks.size(); ++k) m_checks[k]->setChecked(flags[k] != 0);
}

void CChildDlg1::ShowBoundPositions() {
    const BoundPositions& positions = m_engine->boundPositions();
    for (size_t i = 0; i < m_bounds.size(); ++i) m_bounds[i]->setCurrentIndex(positions[i]);
}

void CChildDlg1::ShowSeparators() {
    m_numberSeparator->setCurrentIndex(m_engine->separators().number);
    m_redBlueSeparator->setCurrentIndex(m_engine->separators().redBlue);
}

void CChildDlg1::ShowCoverageTip() {
    const QString tip = QString::fromStdString(m_engine->CoverageTipText());
    m_reductionLabel->setToolTip(tip);
    m_reductionNote->setToolTip(tip);
}

// --- Reading the controls ---------------------------------------------------------------

void CChildDlg1::TakeCoverageRate() {
    // With no view or settings page the engine keeps the rate it already has.
    if (CVeltoView* view = TheView())
        if (CChildDlg7* settings = view->SettingsPage()) m_engine->SetCoverageRate(settings->CoverageRateIndex());
}

std::array<int, kConditionCount> CChildDlg1::CheckedFlags() const {
    std::array<int, kConditionCount> flags{};
    for (size_t k = 0; k < m_checks.size(); ++k) flags[k] = m_checks[k]->isChecked() ? 1 : 0;
    return flags;
}

// Condition k has its lower bound at index 2k and its upper bound at 2k + 1, so k = 3 uses
// positions 6 and 7. SelectDefaultBounds and ShowBacktestTips count on the same order.
std::array<int, 2 * kConditionCount> CChildDlg1::SelectedBounds() const {
    std::array<int, 2 * kConditionCount> positions{};
    for (size_t i = 0; i < m_bounds.size(); ++i) positions[i] = m_bounds[i]->currentIndex();
    return positions;
}

void CChildDlg1::ShowBacktestTips() {
    const CVeltoView* view = TheView();
    // Before the history page exists there are no draws to look at.
    if (!view || !view->HistoryPage()) return;
    // The check boxes as shown, not the engine's flags: those are read only when
    // a command runs, and the tips must follow every click.
    const ConditionBacktest backtest = RunConditionBacktest(CurrentFilter(), view->History(), view->FenXiTimes());
    for (int k = 0; k < kConditionCount; ++k) {
        const QString tip = QString::fromStdString(st::BacktestConditionTip(backtest, KindAt(k)));
        const auto row = static_cast<size_t>(k);
        for (QWidget* control : {static_cast<QWidget*>(m_checks[row]), static_cast<QWidget*>(m_bounds[2 * row]),
                                 static_cast<QWidget*>(m_conditionLabels[row]), static_cast<QWidget*>(m_bounds[2 * row + 1])})
            control->setToolTip(tip);
    }
    // Two sources meet here: the backtest is for the filter as shown now, the funnel is from the
    // engine's last filter run, so they can differ once a condition has been changed.
    m_filterLabel->setToolTip(QString::fromStdString(st::FilterLabelTip(backtest, m_engine->funnel())));
}

void CChildDlg1::TakeConditionChecks() { m_engine->SetConditionFlags(CheckedFlags()); }

void CChildDlg1::ConditionControlsChanged() {
    // Controls being set together report once, when all of them show the new state.
    if (m_showingControls) return;
    // The bounds are read as shown; the check boxes only at the commands that
    // read them.
    m_engine->SetBoundPositions(SelectedBounds());
    emit conditionFilterChanged();
}

// Built from the controls alone, so it can differ from the engine's flags until the next command
// takes them.
ConditionFilter CChildDlg1::CurrentFilter() const { return MakeConditionFilter(CheckedFlags(), SelectedBounds()); }

// Setting the boxes one by one would otherwise run the backtest for each one that changes. With
// the flag set they stay silent, and one call at the end reports the finished set.
void CChildDlg1::SelectDefaultBounds() {
    m_showingControls = true;
    for (int k = 0; k < kConditionCount; ++k) {
        m_bounds[static_cast<size_t>(2 * k)]->setCurrentIndex(Info(KindAt(k)).defaultLowerPos);
        m_bounds[static_cast<size_t>(2 * k + 1)]->setCurrentIndex(Info(KindAt(k)).defaultUpperPos);
    }
    m_showingControls = false;
    ConditionControlsChanged();
}

void CChildDlg1::OnSettingsLoaded(const AppSettings& settings) { Apply(m_engine->ApplySettings(settings)); }

// Although const, this changes the engine: constness does not reach through the unique_ptr to the
// object it points to.
void CChildDlg1::CollectSettings(AppSettings& settings) const {
    settings.check = CheckedFlags();
    // Saving reads the check boxes as the flags, so a later scheme or settings
    // load shows what was saved.
    m_engine->SetConditionFlags(settings.check);
    settings.sel = SelectedBounds();
}

// --- Handlers ---------------------------------------------------------------------------

void CChildDlg1::RedLeftClicked(int red) {
    // The rate is taken first in case the click leads to a reduction. Check marks are not taken
    // here, unlike for the random, clear and smart buttons.
    TakeCoverageRate();
    Apply(m_engine->RedLeftClick(red));
}

void CChildDlg1::RedRightPressed(int red) {
    TakeCoverageRate();
    Apply(m_engine->RedRightClick(red));
}

void CChildDlg1::BlueClicked(int blue) {
    TakeCoverageRate();
    Apply(m_engine->BlueClick(blue));
}

void CChildDlg1::WaterChosen(WaterBox box, int position) { Apply(m_engine->WaterChoiceClosed(box, position)); }

void CChildDlg1::RunFilter(FilterSource source) {
    // The filter command gets no flags as an argument, so the engine's copy has to be brought up
    // to date first.
    TakeConditionChecks();
    Apply(m_engine->FilterCommand(source, [this](std::string_view started) {
        // Shown before the passes begin, so the user sees the run start.
        m_filterLabel->setText(Q(started));
        // setText only schedules a paint, which would wait until control returns to the event
        // loop; repaint draws the text at once.
        m_filterLabel->repaint();
    }));
    // Apply refreshes the tips only when checks or bounds changed, but a run also renews the
    // funnel shown in the filter label's tip.
    ShowBacktestTips();
}

void CChildDlg1::ExportTickets() {
    const QString folder = ProgramDirectory() + Q(st::kExportFolder);
    Apply(m_engine->ExportTickets(ToFsPath(folder), LocalTimeNow()));
}

void CChildDlg1::CopyTickets() {
    std::string text;
    const ScreeningOutcome out = m_engine->CopyTicketsToClipboard(text);
    // The clipboard is filled before the outcome is shown, so a status or message box appears when
    // the text is already there.
    if (QClipboard* clipboard = QApplication::clipboard())
        clipboard->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    Apply(out);
}

void CChildDlg1::SaveScheme() {
    const QString folder = ProgramDirectory() + Q(st::kSchemeFolder);
    Apply(m_engine->SaveScheme(ToFsPath(folder), LocalTimeNow()));
}

void CChildDlg1::LoadScheme() {
    const QString file = QFileDialog::getOpenFileName(this, Q(st::kLoadSchemeButton), ProgramDirectory() + Q(st::kSchemeFolder),
                                                      texts::Q(texts::kSchemeFileFilter));
    // A cancelled dialog gives an empty name; nothing has been touched by then.
    if (file.isEmpty()) return;
    ShowStatus(Q(st::kSchemeLoading));
    TakeCoverageRate();
    Apply(m_engine->LoadScheme(ToFsPath(file)));
}

// --- Ball tips and painting ---------------------------------------------------------------

QRect CChildDlg1::BallScreenRect(int ball) const {
    // Balls are numbered through: reds 1 to 33, then blues, so ball 40 is blue 7 at index 6. The
    // rectangle is worked out at each call, since the window may have moved.
    const QWidget* button = nullptr;
    if (ball >= 1 && ball <= kRedMax) button = m_redButtons[static_cast<size_t>(ball - 1)];
    else if (ball >= kFirstBlueBall && ball <= kLastBall) button = m_blueButtons[static_cast<size_t>(ball - kFirstBlueBall)];
    if (!button) return {};
    return QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
}

int CChildDlg1::BallAt(const QPoint& globalPos) const {
    for (int ball = 1; ball <= kLastBall; ++ball)
        if (BallScreenRect(ball).contains(globalPos)) return ball;
    return 0;
}

void CChildDlg1::PointerAt(const QPoint& globalPos) {
    // 0 is passed on as well, so the view hears when the pointer moves from a ball into a gap.
    if (CVeltoView* view = TheView()) view->ShowBallTips(BallAt(globalPos));
}

// Sees the moves that go to the child controls, which mouseMoveEvent would miss. The event is only
// observed and the base class gives the return value; returning true here would keep the move from
// the control.
bool CChildDlg1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove)
        PointerAt(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    return CChildPage::eventFilter(watched, event);
}

void CChildDlg1::mouseMoveEvent(QMouseEvent* event) {
    PointerAt(event->globalPosition().toPoint());
    CChildPage::mouseMoveEvent(event);
}

void CChildDlg1::leaveEvent(QEvent* event) {
    // Moving onto one of the page's own controls is no leave; this is.
    if (CVeltoView* view = TheView()) view->ShowBallTips(0);
    CChildPage::leaveEvent(event);
}

void CChildDlg1::hideEvent(QHideEvent* event) {
    // The page can be hidden with the pointer still over a ball, so "no ball" is reported here
    // too.
    if (CVeltoView* view = TheView()) view->ShowBallTips(0);
    CChildPage::hideEvent(event);
}

void CChildDlg1::paintEvent(QPaintEvent*) {
    const CVeltoView* view = TheView();
    if (!view || !view->HistoryPage()) return;
    const DrawHistory& history = view->History();
    QPainter painter(this);
    painter.setFont(OmissionFont());
    const QFontMetrics metrics(painter.font());
    const auto draw = [&](const QWidget* button, int omission) {
        // One-digit figures are padded with a space to two characters, so 5 becomes " 5" and its
        // width includes the space.
        const QString text = QStringLiteral("%1").arg(omission, 2);
        const QRect r = button->geometry();
        // Centres the text under the button. QRect::right() is left + width - 1, hence the + 1:
        // left 100, width 24 and text width 10 give (124 - 10 - 100) / 2 + 100 = 107.
        const int x = (r.right() + 1 - metrics.horizontalAdvance(text) - r.left()) / 2 + r.left();
        painter.setPen(QColor(OmissionShade(omission), 60, 60));
        // drawText takes the baseline, so the ascent is added to put the top of the text at the
        // offset. geometry() is relative to the parent, which fits only while the buttons are
        // direct children of the page.
        painter.drawText(QPoint(x, r.top() + kOmissionOffset + metrics.ascent()), text);
    };
    for (int red = 1; red <= kRedMax; ++red) draw(m_redButtons[static_cast<size_t>(red - 1)], RedOmission(history, red));
    for (int blue = 1; blue <= kBlueMax; ++blue)
        draw(m_blueButtons[static_cast<size_t>(blue - 1)], BlueOmission(history, blue));
}

}  // namespace mirelk
