#include "ui/screening/screening_page.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableView>
#include <QUndoStack>
#include <algorithm>
#include <filesystem>

#include "core/ball_tips.h"
#include "core/condition_backtest.h"
#include "core/encoding.h"
#include "core/fileio.h"
#include "core/stats.h"
#include "net/program_directory.h"
#include "screening/backtest_texts.h"
#include "screening/new_file.h"
#include "screening/scheme_file.h"
#include "screening/screening_engine.h"
#include "screening/screening_outcome.h"
#include "screening/screening_texts.h"
#include "screening/ticket_output.h"
#include "screening/wheel_store.h"
#include "ui/common/ask.h"
#include "ui/common/background_job.h"
#include "ui/common/file_chooser.h"
#include "ui/common/fs_path.h"
#include "ui/replay/replay_dialog.h"
#include "ui/screening/ball_button.h"
#include "ui/screening/dlt_screening_panel.h"
#include "ui/screening/dlt_screening_texts.h"
#include "ui/screening/more_conditions_dialog.h"
#include "ui/screening/result_list_model.h"
#include "ui/screening/selection_step.h"
#include "ui/screening/wheel_tools.h"
#include "ui/state/edit_commands.h"
#include "ui/state/filter_steps.h"
#include "ui/state/workspace.h"
#include "ui/texts.h"

namespace mirelk {

using texts::Q;

namespace st = screening_texts;

namespace {

// The page's own font: every text fits its control at the fixed dialog units.
QFont PageFont(const QFont& base) {
    QFont font = base;
    // Pixels, not points: a point size would scale with the screen's resolution and outgrow
    // controls of fixed size.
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
    // Solid figures in exactly the omission's colour, so the colour alone tells how overdue a ball is.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The clipboard's copy of the ticket lines: UTF-8 under both plain-text forms,
// one shared buffer; text() makes the QString only for a reader in this process.
QMimeData* TicketTextMime(QByteArray utf8) {
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("text/plain;charset=utf-8"), utf8);
    mime->setData(QStringLiteral("text/plain"), utf8);
    return mime;
}

}  // namespace

ScreeningPage::ScreeningPage(Workspace& workspace, QWidget* parent)
    : Page(workspace, parent),
      // Every reduction reads the coverage rate the workspace holds at that moment.
      engine_(std::make_unique<ScreeningEngine>([this] { return workspace_.CoverageRate(); })) {
    setObjectName(QStringLiteral("screeningPage"));
    setFont(PageFont(font()));
    setMouseTracking(true);
    CreateControls();
    ConnectControls();
    // Wheels generated in an earlier run reduce at once.
    OfferSavedWheels(ToFsPath(ProgramDirectory()), GameId::Ssq);
    // The ball tips follow the pointer over every control of the page, not only
    // over the balls and the gaps between controls.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->setMouseTracking(true);
        child->installEventFilter(this);
    }

    // The filter label's tooltip names what each condition removed in the last run.
    engine_->SetKeepFunnel(true);
    ShowConditionFilter();
    connect(&workspace_, &Workspace::settingsChanged, this, &ScreeningPage::ShowSettings);
    connect(&workspace_, &Workspace::conditionFilterChanged, this, &ScreeningPage::ShowConditionFilter);
    // The backtest is over the newest draws: a new history or window changes it;
    // the omissions under the balls follow the history.
    connect(&workspace_, &Workspace::statsChanged, this, &ScreeningPage::ShowBacktestTips);
    connect(&workspace_, &Workspace::historyChanged, this, [this] {
        ShowBacktestTips();
        ShowOmissions();
        update();
    });
    ShowOmissions();
    // A new coverage rate reduces again at once, as a click would.
    connect(&workspace_, &Workspace::coverageRateChanged, this, [this] { Apply(engine_->CoverageRateChanged()); });

    // 大乐透's controls in the same place (made when 大乐透 first comes into
    // play), each game's kept as it was left.
    connect(&workspace_, &Workspace::gameChanged, this, &ScreeningPage::ShowGameInPlay);
    ShowGameInPlay();
}

// Defined where ScreeningEngine is a complete type, which the unique_ptr needs in order to delete
// it.
ScreeningPage::~ScreeningPage() = default;

bool ScreeningPage::ServesGame(const GameDescription&) const { return true; }

void ScreeningPage::ShowGameInPlay() {
    const bool dlt = workspace_.Game().id == GameId::Dlt;
    if (!dltPanel_) {
        if (!dlt) return;
        dltPanel_ = new DltScreeningPanel(workspace_, this);
        dltPanel_->hide();
        // Its ball tips follow the pointer as the 双色球 page's do.
        for (QWidget* child : dltPanel_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            child->setMouseTracking(true);
            child->installEventFilter(this);
        }
        dltPanel_->setMouseTracking(true);
        dltPanel_->installEventFilter(this);
    }
    if (dlt == dltPanel_->isVisibleTo(this) && dlt == !hiddenForDlt_.empty()) return;
    if (dlt) {
        emit ballTipsWanted(0);
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child != dltPanel_ && child->isVisibleTo(this)) {
                hiddenForDlt_.emplace_back(child);
                child->hide();
            }
    } else {
        for (const QPointer<QWidget>& child : hiddenForDlt_)
            if (child) child->show();
        hiddenForDlt_.clear();
    }
    dltPanel_->setVisible(dlt);
    update();
}

// Selection, condition and tolerance steps share this one stack, so undo takes them back in the
// order they were made.
QUndoStack* ScreeningPage::UndoStack() const { return &workspace_.SelectionUndo(); }

QPoint ScreeningPage::FilterMenuPosition() const {
    // Below the button, not under the pointer: the second click of a double
    // click lands on the button, never on the first command. Above it when the
    // screen ends below the button.
    const QPoint below = filterButton_->mapToGlobal(QPoint(0, filterButton_->height()));
    const QScreen* screen = filterButton_->screen();
    const int height = filterMenu_->sizeHint().height();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. On a screen whose
    // available area is 1040 rows from 0, a menu of height 50 below a button ending at 1000 would
    // reach 1050 and opens above instead.
    if (screen && below.y() + height > screen->availableGeometry().bottom() + 1)
        return filterButton_->mapToGlobal(QPoint(0, -height));
    return below;
}

void ScreeningPage::ConnectControls() {
    for (RedBallButton* button : redButtons_) {
        connect(button, &RedBallButton::leftClicked, this, &ScreeningPage::RedLeftClicked);
        connect(button, &RedBallButton::rightPressed, this, &ScreeningPage::RedRightPressed);
    }
    for (BlueBallButton* button : blueButtons_) {
        connect(button, &BlueBallButton::leftClicked, this, &ScreeningPage::BlueClicked);
    }

    // The pick counts are steps of their own only when the player chooses them;
    // a click that changes the selection sets them with its own step.
    const auto pickCount = [this](void (ScreeningEngine::*set)(int), const char* step) {
        return [this, set, step](int i) {
            if (i < 0) return;
            Edit(
                [this, set, i] {
                    ((*engine_).*set)(i);
                    return ScreeningOutcome{};
                },
                [step, i] { return Q(step).arg(i); });
        };
    };
    connect(redCount_, &QComboBox::currentIndexChanged, this,
            pickCount(&ScreeningEngine::SetRedPickCount, texts::kStepRedCount));
    connect(blueCount_, &QComboBox::currentIndexChanged, this,
            pickCount(&ScreeningEngine::SetBluePickCount, texts::kStepBlueCount));
    // A button or choice whose step has a fixed name.
    const auto named = [this](std::function<ScreeningOutcome()> operation, QString step) {
        return [this, operation, step] { Edit(operation, [step] { return step; }); };
    };
    const auto pick = [this, named](ScreeningOutcome (ScreeningEngine::*op)(), const char* step) {
        return named([this, op] { return ((*engine_).*op)(); }, Q(step));
    };
    const auto smart = [this, named](ScreeningOutcome (ScreeningEngine::*op)(const BallStats&), const char* step) {
        return named([this, op] { return ((*engine_).*op)(workspace_.Stats()); }, Q(step));
    };
    connect(redRandom_, &QPushButton::clicked, this, pick(&ScreeningEngine::RandomReds, texts::kStepRandomReds));
    connect(redClear_, &QPushButton::clicked, this, pick(&ScreeningEngine::ClearReds, texts::kStepClearReds));
    connect(redSmart_, &QPushButton::clicked, this, smart(&ScreeningEngine::SmartReds, texts::kStepSmartReds));
    connect(blueRandom_, &QPushButton::clicked, this, pick(&ScreeningEngine::RandomBlues, texts::kStepRandomBlues));
    connect(blueClear_, &QPushButton::clicked, this, pick(&ScreeningEngine::ClearBlues, texts::kStepClearBlues));
    connect(blueSmart_, &QPushButton::clicked, this, smart(&ScreeningEngine::SmartBlues, texts::kStepSmartBlues));

    connect(expansionMode_, &QComboBox::activated, this, [this, named](int i) {
        named([this, i] { return engine_->SetExpansionMode(static_cast<ExpansionMode>(i)); },
              Q(texts::kStepExpansionMode).arg(expansionMode_->itemText(i)))();
    });
    // The buttons that show a list change no selection, except that a new
    // reduction puts the water numbers back to "0": then they are a step too.
    connect(expand_, &QPushButton::clicked, this, pick(&ScreeningEngine::ExpandButton, st::kExpandButton.data()));

    const auto radio = [this, named](ReductionMode mode, QRadioButton* button) {
        return named([this, mode] { return engine_->SetReductionMode(mode); },
                     Q(texts::kStepReductionMode).arg(button->text()));
    };
    connect(standard_, &QRadioButton::clicked, this, radio(ReductionMode::Standard, standard_));
    connect(withBankers_, &QRadioButton::clicked, this, radio(ReductionMode::WithBankers, withBankers_));
    connect(guarantee_, &QComboBox::activated, this, [this, named](int i) {
        named([this, i] { return engine_->SetGuarantee(static_cast<WheelGuarantee>(i)); },
              Q(texts::kStepGuarantee).arg(guarantee_->itemText(i)))();
    });
    connect(defaultReduction_, &QPushButton::clicked, this,
            pick(&ScreeningEngine::DefaultReduction, st::kDefaultReductionButton.data()));
    connect(shuffle_, &QPushButton::clicked, this, pick(&ScreeningEngine::ShuffleReduction, st::kShuffleButton.data()));

    // Every user choice, by mouse or keyboard, reaches the engine at once.
    connect(water1_, &QComboBox::activated, this, [this](int i) { WaterChosen(WaterBox::First, i); });
    connect(water2_, &QComboBox::activated, this, [this](int i) { WaterChosen(WaterBox::Second, i); });
    connect(waterButton_, &QPushButton::clicked, this,
            pick(&ScreeningEngine::InjectWaterButton, st::kWaterButton.data()));

    for (QCheckBox* check : checks_)
        connect(check, &QCheckBox::toggled, this, &ScreeningPage::ConditionControlsChanged);
    for (QComboBox* bound : bounds_)
        connect(bound, &QComboBox::currentIndexChanged, this, &ScreeningPage::ConditionControlsChanged);
    connect(tolerance_, &QComboBox::currentIndexChanged, this, [this](int k) {
        if (k >= 0) workspace_.Commands().SetTolerance(k);
    });
    connect(filterButton_, &QPushButton::clicked, this, [this] { filterMenu_->popup(FilterMenuPosition()); });
    for (size_t i = 0; i < filterActions_.size(); ++i)
        connect(filterActions_[i], &QAction::triggered, this,
                [this, i] { RunFilter(static_cast<FilterSource>(static_cast<int>(i))); });

    const auto separators = [this] {
        Apply(engine_->SetSeparators(Separators{numberSeparator_->currentIndex(), redBlueSeparator_->currentIndex()}));
    };
    connect(numberSeparator_, &QComboBox::currentIndexChanged, this, separators);
    connect(redBlueSeparator_, &QComboBox::currentIndexChanged, this, separators);

    connect(exportButton_, &QPushButton::clicked, this, &ScreeningPage::ExportTickets);
    connect(clipboardButton_, &QPushButton::clicked, this, &ScreeningPage::CopyTickets);
    connect(saveScheme_, &QPushButton::clicked, this, &ScreeningPage::SaveScheme);
    connect(loadScheme_, &QPushButton::clicked, this, &ScreeningPage::LoadScheme);
    connect(replayButton_, &QPushButton::clicked, this, &ScreeningPage::ReplayShownList);
    connect(moreButton_, &QPushButton::clicked, this, &ScreeningPage::OpenMoreConditions);
    connect(generateWheel_, &QAction::triggered, this, [this] {
        // A wheel offered to the reduction is taken at once.
        if (GenerateWheelForPage(window(), *engine_, ProgramDirectory())) Apply(engine_->ReduceByWheel());
    });
    connect(checkWheel_, &QAction::triggered, this, [this] { CheckWheelForPage(window(), *engine_); });
}

// --- Showing outcomes ---------------------------------------------------------------

void ScreeningPage::Apply(const ScreeningOutcome& out) {
    // The drop-downs set here only show the engine's state: no signal of theirs
    // may come back as an edit (the handlers of the others listen to the user only).
    const QSignalBlocker quietRedCount(redCount_);
    const QSignalBlocker quietBlueCount(blueCount_);
    const QSignalBlocker quietNumberSeparator(numberSeparator_);
    const QSignalBlocker quietRedBlueSeparator(redBlueSeparator_);
    if (out.countLabel) countLabel_->setText(QString::fromStdString(*out.countLabel));
    if (out.reductionLabel) reductionLabel_->setText(QString::fromStdString(*out.reductionLabel));
    if (out.waterLabel) waterLabel_->setText(QString::fromStdString(*out.waterLabel));
    if (out.filterLabel)
        filterLabel_->setText(
            QString::fromStdString(*out.filterLabel).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (out.redCountPosition) redCount_->setCurrentIndex(*out.redCountPosition);
    if (out.blueCountPosition) blueCount_->setCurrentIndex(*out.blueCountPosition);
    if (out.water1Position) water1_->setCurrentIndex(*out.water1Position);
    if (out.water2Position) water2_->setCurrentIndex(*out.water2Position);
    if (out.redBallsChanged || out.blueBallsChanged) ShowBallStates();
    if (out.modeControlsChanged) ShowModeControls();
    if (out.separatorsChanged) ShowSeparators();

    if (out.reductionLabel || out.modeControlsChanged || out.filterLabel) ShowCoverageTip();
    if (out.resultItemCount) model_->SetItemCount(*out.resultItemCount);
    if (out.separatorsChanged) model_->RowsTextChanged();
    if (out.status) ShowStatus(QString::fromStdString(*out.status));
    ShowListNote();
    if (out.messageBox)
        QMessageBox::warning(window(), texts::Q(texts::kWindowTitle), QString::fromStdString(*out.messageBox));
}

// Ball numbers start at 1 and array places at 0, so red 1 is redButtons_[0].
void ScreeningPage::ShowBallStates() {
    for (int red = 1; red <= kRedMax; ++red)
        redButtons_[static_cast<size_t>(red - 1)]->SetState(engine_->redState(red));
    for (int blue = 1; blue <= kBlueMax; ++blue)
        blueButtons_[static_cast<size_t>(blue - 1)]->SetState(engine_->blueState(blue));
}

void ScreeningPage::ShowOmissions() {
    // The balls are 双色球's: the figures of another game's draws are not theirs.
    if (workspace_.Game().id != GameId::Ssq) return;
    const DrawHistory& history = workspace_.History();
    for (int red = 1; red <= kRedMax; ++red)
        redButtons_[static_cast<size_t>(red - 1)]->SetOmission(RedOmission(history, red));
    for (int blue = 1; blue <= kBlueMax; ++blue)
        blueButtons_[static_cast<size_t>(blue - 1)]->SetOmission(BlueOmission(history, blue));
}

void ScreeningPage::ShowModeControls() {
    // The enum values serve as drop-down positions, so the items must keep the enum's order.
    expansionMode_->setCurrentIndex(static_cast<int>(engine_->expansionMode()));
    guarantee_->setCurrentIndex(static_cast<int>(engine_->guarantee()));
    (engine_->reductionMode() == ReductionMode::WithBankers ? withBankers_ : standard_)->setChecked(true);
}

void ScreeningPage::ShowSeparators() {
    numberSeparator_->setCurrentIndex(engine_->separators().number);
    redBlueSeparator_->setCurrentIndex(engine_->separators().redBlue);
}

// Runs after each outcome and after each backtest refresh, because either the list or the
// conditions it is compared with may have changed.
void ScreeningPage::ShowListNote() {
    const ListFreshness freshness = engine_->ShownListFreshness(workspace_.CurrentConditionFilter());
    shownListNote_->setText(
        Q(st::ShownListNote(engine_->shownList(), static_cast<int>(engine_->shownTickets().size()), freshness)));
    // An empty style sheet returns the label to its normal colour; any state but Current is shown
    // in red.
    shownListNote_->setStyleSheet(freshness == ListFreshness::Current ? QString() : QStringLiteral("color: #c00000;"));
}

void ScreeningPage::ShowCoverageTip() {
    const QString tip = QString::fromStdString(engine_->CoverageTipText());
    reductionLabel_->setToolTip(tip);
    reductionNote_->setToolTip(tip);
}

// --- Reading the controls ---------------------------------------------------------------

std::array<int, kConditionCount> ScreeningPage::CheckedFlags() const {
    // Starts from the workspace's flags, so a condition without a check box on this page keeps its
    // value instead of being switched off.
    std::array<int, kConditionCount> flags = workspace_.ConditionFlags();
    for (size_t k = 0; k < checks_.size(); ++k) flags[k] = checks_[k]->isChecked() ? 1 : 0;
    return flags;
}

std::array<int, 2 * kConditionCount> ScreeningPage::SelectedBounds() const {
    // Starts from the workspace for the same reason as CheckedFlags; the two bounds of row k are
    // at 2k and 2k + 1.
    std::array<int, 2 * kConditionCount> positions = workspace_.BoundPositions();
    for (size_t i = 0; i < bounds_.size(); ++i) positions[i] = bounds_[i]->currentIndex();
    return positions;
}

void ScreeningPage::ShowBacktestTips() {
    // The conditions are 双色球's; the page follows again when 双色球 is back in play.
    if (workspace_.Game().id != GameId::Ssq) return;
    const ConditionBacktest backtest =
        RunConditionBacktest(workspace_.CurrentConditionFilter(), workspace_.History(), workspace_.AnalysisWindow());
    for (int k = 0; k < kScoredConditionCount; ++k) {
        QString tip = QString::fromStdString(st::BacktestConditionTip(backtest, KindAt(k)));
        const auto row = static_cast<size_t>(k);
        // A row given as a set says so first; its drop-downs rest while it holds one.
        const std::string& set = workspace_.AllowedValues(KindAt(k));
        if (!set.empty()) tip = Q(texts::kRowHoldsSet) + QString::fromStdString(set) + QLatin1Char('\n') + tip;
        bounds_[2 * row]->setEnabled(set.empty());
        bounds_[2 * row + 1]->setEnabled(set.empty());
        for (QWidget* control :
             {static_cast<QWidget*>(checks_[row]), static_cast<QWidget*>(bounds_[2 * row]),
              static_cast<QWidget*>(conditionLabels_[row]), static_cast<QWidget*>(bounds_[2 * row + 1])})
            control->setToolTip(tip);
    }
    filterLabel_->setToolTip(QString::fromStdString(st::FilterLabelTip(backtest, engine_->funnel())));
    // The conditions, tolerance or previous draw may have moved away from the filtered list.
    ShowListNote();
}

void ScreeningPage::ConditionControlsChanged() {
    // The workspace holds the filter; the step sets it there, and its signal
    // brings the change back to the tooltips, and the next filter run reads it
    // from there. The rows as they show now are no step when they show the filter.
    workspace_.Commands().SetConditionRows({CheckedFlags(), SelectedBounds()});
}

void ScreeningPage::ShowConditionFilter() {
    // Controls set one by one pass through states that are no one's edit: they
    // are set quietly, and show the workspace's filter when done.
    const auto& flags = workspace_.ConditionFlags();
    const auto& bounds = workspace_.BoundPositions();
    for (size_t k = 0; k < checks_.size(); ++k) {
        const QSignalBlocker quiet(checks_[k]);
        checks_[k]->setChecked(flags[k] != 0);
    }
    for (size_t i = 0; i < bounds_.size(); ++i) {
        const QSignalBlocker quiet(bounds_[i]);
        bounds_[i]->setCurrentIndex(bounds[i]);
    }
    {
        const QSignalBlocker quiet(tolerance_);
        tolerance_->setCurrentIndex(workspace_.Tolerance());
    }
    ShowBacktestTips();
}

// Goes through Apply and not Edit, so a change of settings is no undo step.
void ScreeningPage::ShowSettings() { Apply(engine_->ApplySettings(workspace_.Settings())); }

// --- Handlers ---------------------------------------------------------------------------

void ScreeningPage::Edit(const std::function<ScreeningOutcome()>& operation, const std::function<QString()>& stepName) {
    const ScreeningState before = engine_->State();
    Apply(operation());
    const ScreeningState after = engine_->State();
    if (after != before)
        workspace_.Commands().RecordSelection(std::make_unique<SelectionStep>(*this, before, after, stepName()));
}

// Uses Apply directly: going through Edit, an undo would record itself as a new step.
void ScreeningPage::RestoreState(const ScreeningState& state) { Apply(engine_->Restore(state)); }

// Named after what the click made of the ball.
QString ScreeningPage::RedStepName(int red) const {
    // Reads the state at the time of the call, so it gives the right name only after the click has
    // been carried out; Edit calls it in that order.
    const BallState state = engine_->redState(red);
    const char* step = state == BallState::Banker     ? texts::kStepBankRed
                       : state == BallState::Selected ? texts::kStepSelectRed
                                                      : texts::kStepUnselectRed;
    return Q(step).arg(texts::TwoDigits(red));
}

QString ScreeningPage::BlueStepName(int blue) const {
    // Only selected and not selected are told apart for a blue ball.
    return Q(engine_->blueState(blue) == BallState::Selected ? texts::kStepSelectBlue : texts::kStepUnselectBlue)
        .arg(texts::TwoDigits(blue));
}

void ScreeningPage::RedLeftClicked(int red) {
    // The engine decides what the click makes of the ball, and RedStepName reads the result
    // afterwards.
    Edit([this, red] { return engine_->RedLeftClick(red); }, [this, red] { return RedStepName(red); });
}

void ScreeningPage::RedRightPressed(int red) {
    Edit([this, red] { return engine_->RedRightClick(red); }, [this, red] { return RedStepName(red); });
}

void ScreeningPage::BlueClicked(int blue) {
    Edit([this, blue] { return engine_->BlueClick(blue); }, [this, blue] { return BlueStepName(blue); });
}

void ScreeningPage::WaterChosen(WaterBox box, int position) {
    // The step takes its name from the box's text after Apply, so if the engine puts the box to
    // another position, the name follows what is shown. Choosing the item already shown reaches
    // the engine too, because the boxes are connected through activated.
    Edit([this, box, position] { return engine_->WaterChoiceClosed(box, position); },
         [this, box] { return Q(texts::kStepWater).arg((box == WaterBox::First ? water1_ : water2_)->currentText()); });
}

void ScreeningPage::RunFilter(FilterSource source) {
    Apply(engine_->FilterCommand(source, workspace_.CurrentConditionFilter(), [this](std::string_view started) {
        // Shown before the passes begin, so the user sees the run start.
        filterLabel_->setText(Q(started));
        filterLabel_->repaint();
    }));
    ShowBacktestTips();
    if (!engine_->HasFilteredReductionToMeasure()) return;
    WheelCoverage figures;
    if (RunInBackground(window(), Q(texts::kMeasuringFiguresJob),
                        [&](JobControl&) { figures = engine_->MeasureFilteredReduction(); })) {
        engine_->SetFilteredReductionFigures(figures);
        ShowCoverageTip();
    }
}

void ScreeningPage::ExportTickets() {
    const QString folder = ProgramDirectory() + Q(st::kExportFolder);
    MakeDirectories(folder);  // the user may have deleted it since start-up
    // Millions of tickets take a moment to write: off the window's thread. A
    // cancelled export leaves no file behind.
    const std::filesystem::path directory = ToFsPath(folder);
    const LocalTimeStamp now = LocalTimeNow();
    // Filled by the export job through a reference and read only after ExportInBackground has
    // returned true. Folder and time are fixed beforehand, so the job takes nothing from the
    // controls.
    ScreeningOutcome out;
    if (!ExportInBackground(window(), [&] {
            out = engine_->ExportTickets(directory, now);
            return out.writtenFile;
        })) {
        // A cancelled export shows this text only; whatever outcome the engine produced is
        // dropped.
        ShowStatus(texts::Q(texts::kExportCancelled));
        return;
    }
    Apply(out);
    // Apply has already shown the plain status. When a file was written, this replaces it with the
    // status that also knows the folder.
    if (!out.writtenFile.empty() && out.status) ShowWrittenFileStatus(QString::fromStdString(*out.status), folder);
}

void ScreeningPage::CopyTickets() {
    // Millions of tickets make tens of megabytes of text: built off the
    // window's thread, as UTF-8 bytes the clipboard hands out as they are, so
    // neither the copy nor another program's paste converts them on the
    // window's thread. A cancelled copy leaves the clipboard as it was.
    QByteArray bytes;
    ScreeningEngine::ClipboardCopy copy;
    const bool finished = RunInBackground(window(), Q(texts::kCopyingJob), [&](JobControl& job) {
        const std::span<const Ticket> tickets = engine_->shownTickets();
        job.total = static_cast<std::int64_t>(tickets.size());
        bytes.reserve(static_cast<qsizetype>(tickets.size()) * kTicketLineMax);
        copy = engine_->CopyTicketsToClipboard(
            [&bytes](std::string_view block) {
                bytes.append(block.data(), static_cast<qsizetype>(block.size()));
                return true;
            },
            RunControl{&job.cancel, &job.done, 0});
    });
    if (!finished || !copy.ok) {
        ShowStatus(Q(texts::kCopyCancelled));
        return;
    }
    if (QClipboard* clipboard = QApplication::clipboard()) clipboard->setMimeData(TicketTextMime(std::move(bytes)));
    Apply(copy.outcome);
}

void ScreeningPage::SaveScheme() {
    const QString folder = ProgramDirectory() + Q(st::kSchemeFolder);
    MakeDirectories(folder);
    // Saving goes through Apply alone and makes no undo step.
    Apply(engine_->SaveScheme(ToFsPath(folder), LocalTimeNow()));
}

void ScreeningPage::LoadScheme() {
    const QString file =
        ChooseFile(this, {FileChoice::Mode::Open, Q(st::kLoadSchemeButton), ProgramDirectory() + Q(st::kSchemeFolder),
                          texts::Q(texts::kSchemeFileFilter)});
    if (file.isEmpty()) return;
    // A scheme says its game: one of 大乐透 is refused by name, and changes nothing.
    if (const auto bytes = ReadBoundedFile(ToFsPath(file), kMaxSchemeFileBytes);
        bytes && SchemeGameOf(DecodeTextFile(*bytes)) != GameId::Ssq) {
        const QString refusal =
            Q(dlt_texts::kSchemeOfOtherGame).arg(QFileInfo(file).fileName(), Q(Dlt.chineseName), Q(Ssq.chineseName));
        ShowStatus(refusal);
        QMessageBox::warning(window(), texts::Q(texts::kWindowTitle), refusal);
        return;
    }
    ShowStatus(Q(st::kSchemeLoading));
    Edit([this, &file] { return engine_->LoadScheme(ToFsPath(file)); }, [] { return Q(st::kLoadSchemeButton); });
}

void ScreeningPage::OpenMoreConditions() {
    // exec() returns when the dialog closes. The dialog writes to the workspace itself, and
    // changed conditions come back to this page through conditionFilterChanged.
    MoreConditionsDialog dialog(workspace_, window());
    dialog.exec();
}

void ScreeningPage::ReplayShownList() {
    // A view into the engine's list, not a copy; the lambda below copies only the view.
    const std::span<const Ticket> shown = engine_->shownTickets();
    if (shown.empty()) {
        ShowStatus(Q(texts::kReplayNothingShown));
        return;
    }
    // The question comes up only for a list that no longer matches the present conditions, and
    // anything but a yes ends here.
    if (engine_->ShownListFreshness(workspace_.CurrentConditionFilter()) != ListFreshness::Current &&
        !AskYesNo(window(), Q(texts::kReplayOldListQuestion).arg(shownListNote_->text()), "replayOldListQuestion"))
        return;
    // The dialog is modal: the shown list stays as it is while the worker reads it.
    OpenReplayDialog(window(), workspace_, [shown] { return ReplayTicketsOf(shown); });
}

// --- Ball tips and painting ---------------------------------------------------------------

QRect ScreeningPage::BallScreenRect(int ball) const {
    const QWidget* button = nullptr;
    if (workspace_.Game().id == GameId::Dlt)
        button = dltPanel_ ? dltPanel_->BallWidget(ball) : nullptr;
    else if (ball >= 1 && ball <= kRedMax)
        button = redButtons_[static_cast<size_t>(ball - 1)];
    else if (ball >= kFirstBlueBall && ball <= kLastBall)
        button = blueButtons_[static_cast<size_t>(ball - kFirstBlueBall)];
    if (!button) return {};
    return QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
}

QPoint ScreeningPage::BallTipsPosition(int ball, const QSize& size) const {
    constexpr int kGap = 4;
    const QRect button = BallScreenRect(ball);
    QPoint at(selectionGroup_->mapToGlobal(QPoint(selectionGroup_->width() + kGap, 0)).x(), button.top());
    const QScreen* shown = screen();
    if (!shown) return at;
    const QRect room = shown->availableGeometry();
    const auto clamped = [&](QPoint p) {
        return QPoint(std::clamp(p.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())),
                      std::clamp(p.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
    };
    at = clamped(at);
    // Pushed back over the ball by the screen's edge, it would stand under the
    // pointer and go at once: it stands left of the ball then, or below it.
    if (QRect(at, size).intersects(button)) {
        const QPoint left(button.left() - kGap - size.width(), at.y());
        at = left.x() >= room.left() ? left : clamped(QPoint(at.x(), button.bottom() + 1 + kGap));
    }
    return at;
}

int ScreeningPage::BallAt(const QPoint& globalPos) const {
    // Balls as the tips count them: 大乐透's 35 front and 12 back numbers.
    const int last = workspace_.Game().id == GameId::Dlt ? Dlt.front.pool + Dlt.back.pool : kLastBall;
    for (int ball = 1; ball <= last; ++ball)
        if (BallScreenRect(ball).contains(globalPos)) return ball;
    return 0;
}

// Sent at each move, also while the pointer stays on the same ball, so receivers get repeated
// numbers.
void ScreeningPage::PointerAt(const QPoint& globalPos) { emit ballTipsWanted(BallAt(globalPos)); }

bool ScreeningPage::eventFilter(QObject* watched, QEvent* event) {
    // Global coordinates are needed, as the event's own position is relative to the watched
    // control. The event is then passed on, so the control still gets it.
    if (event->type() == QEvent::MouseMove) PointerAt(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    return Page::eventFilter(watched, event);
}

void ScreeningPage::mouseMoveEvent(QMouseEvent* event) {
    // Handles moves over the page's own surface; those over its controls come through eventFilter.
    PointerAt(event->globalPosition().toPoint());
    Page::mouseMoveEvent(event);
}

void ScreeningPage::leaveEvent(QEvent* event) {
    // Moving onto one of the page's own controls is no leave; this is.
    emit ballTipsWanted(0);
    Page::leaveEvent(event);
}

void ScreeningPage::hideEvent(QHideEvent* event) {
    // A page can be hidden while the pointer rests on it, for instance by keyboard, so the tip is
    // withdrawn here as well.
    emit ballTipsWanted(0);
    Page::hideEvent(event);
}

void ScreeningPage::paintEvent(QPaintEvent*) {
    // 大乐透's panel paints its own figures.
    if (workspace_.Game().id != GameId::Ssq) return;
    const DrawHistory& history = workspace_.History();
    QPainter painter(this);
    painter.setFont(OmissionFont());
    const QFontMetrics metrics(painter.font());
    const auto draw = [&](const QWidget* button, int omission) {
        const QString text = QStringLiteral("%1").arg(omission, 2);
        const QRect r = button->geometry();
        const int x = (r.right() + 1 - metrics.horizontalAdvance(text) - r.left()) / 2 + r.left();
        painter.setPen(QColor(OmissionShade(omission), 60, 60));
        painter.drawText(QPoint(x, r.top() + kOmissionOffset + metrics.ascent()), text);
    };
    for (int red = 1; red <= kRedMax; ++red) draw(redButtons_[static_cast<size_t>(red - 1)], RedOmission(history, red));
    for (int blue = 1; blue <= kBlueMax; ++blue)
        draw(blueButtons_[static_cast<size_t>(blue - 1)], BlueOmission(history, blue));
}

}  // namespace mirelk
