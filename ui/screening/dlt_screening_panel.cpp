/*
 * Puts together a 大乐透 ticket page: picks become a compound, which is expanded, reduced by a wheel
 * or filtered into a ticket list that can be exported, copied or replayed. Picks change through
 * Edit, which records an undo step, while condition rows go to the workspace and come back by
 * signal. One of three stores is on show, chosen by showFiltered_ and showReduction_, and the
 * selection, filter and coverage rate it was made with are kept beside it. The list note compares
 * those with the present ones to tell whether the list is out of date. Expansion, filtering,
 * export and copying run as background jobs, and results are taken over after the job has
 * finished.
 */
#include "ui/screening/dlt_screening_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableView>
#include <string>
#include <vector>

#include "core/ball_tips.h"
#include "core/condition_backtest.h"
#include "core/conditions.h"
#include "core/encoding.h"
#include "core/fileio.h"
#include "core/stats.h"
#include "core/text.h"
#include "net/program_directory.h"
#include "screening/backtest_texts.h"
#include "screening/dlt_wheel_reduction.h"
#include "screening/new_file.h"
#include "screening/scheme_file.h"
#include "screening/screening_texts.h"
#include "screening/selection.h"
#include "screening/ticket_filter.h"
#include "screening/ticket_output.h"
#include "screening/wheel_catalogue.h"
#include "screening/wheel_figures.h"
#include "screening/wheel_store.h"
#include "settings/dlt_filter_settings.h"
#include "settings/settings_keys.h"
#include "ui/common/ask.h"
#include "ui/common/background_job.h"
#include "ui/common/dialog_units.h"
#include "ui/common/file_chooser.h"
#include "ui/common/fs_path.h"
#include "ui/common/popup_accessible.h"
#include "ui/controls/placed_controls.h"
#include "ui/replay/dlt_replay_dialog.h"
#include "ui/screening/dlt_more_conditions_dialog.h"
#include "ui/screening/dlt_screening_texts.h"
#include "ui/screening/result_list_model.h"
#include "ui/screening/wheel_tools.h"
#include "ui/screening/zone_ball_button.h"
#include "ui/state/edit_commands.h"
#include "ui/state/workspace.h"
#include "ui/texts.h"

namespace mirelk {

using texts::Q;
namespace dt = dlt_texts;
namespace st = screening_texts;

namespace {

// The grids as the 双色球 page has them: 14 x 12 units, 16 apart; front rows
// 19 units apart, so four rows of eleven and the omission figures fit; the
// twelve back balls in one row, 15 apart.
constexpr int kBallWidth = 14, kBallHeight = 12, kBallPitch = 16, kBallRowPitch = 19;
constexpr int kBallLeft = 15, kFrontTop = 29, kBackTop = 114, kBackPitch = 15;
constexpr int kFrontsPerRow = 11, kBacksPerRow = DltShape::kBackPool;
constexpr int kConditionTop = 17, kConditionPitch = 13, kBackConditionTop = 230;
// In pixels, unlike the dialog units above: paintEvent adds it to a button's pixel geometry.
constexpr int kOmissionOffset = 20;

QFont OmissionFont() {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(7);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Takes an item number, not a row on the page. Items below kConditionCount are front kinds and
// borrow the shared labels; the rest index kBackLabels from 0, so item kConditionCount is the
// first back label.
QString RowLabel(int item) {
    // The 双色球 labels name the reds; here they are the front numbers.
    if (item < kConditionCount) return Q(Info(KindAt(item)).filterLabel).replace(QStringLiteral("红球"), Q(dt::kFront));
    return Q(dt::kBackLabels[item - kConditionCount]);
}

}  // namespace

// The text of one entry in an item's bound list, or an empty string when the list has no such
// position. CreateRow fills both drop-downs with it, so the text must not be used to read a value
// back: RowsChanged goes by position instead.
QString DltBoundText(int item, int position) {
    int value = 0;
    if (!BoundListValueAt(GameId::Dlt, item, position, value)) return {};
    // Zone codes as the 双色球 rows show them: three digits ("023").
    if (item == FrontItem(ConditionKind::ZoneRatio)) return QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0'));
    return QString::number(value);
}

namespace {

// Gives 0 rather than calling Binomial with an impossible choice. One chosen back ball without a
// banker asks for 2 of 1 and gives 0 pairs; five give 10; four beside one banker ask for 1 of 4
// and give 4.
int Combinations(int n, int k) { return n < k || k < 0 ? 0 : Binomial(n, k); }

// Item `item` of the guarantee drop-down (clamped to the offered ones).
Guarantee OfferedGuaranteeAt(int item) {
    // An index of -1, as a combo without a current item reports, becomes the first guarantee, and
    // one past the end becomes the last. The list must hold at least one guarantee, since the
    // upper limit is its size less 1.
    const std::span<const Guarantee> offered = OfferedGuarantees(GameId::Dlt);
    return offered[static_cast<size_t>(std::clamp(item, 0, static_cast<int>(offered.size()) - 1))];
}

// The front numbers the wheel runs over, ascending: the chosen ones and the bankers.
std::vector<int> WheelFronts(const DltCompound& compound) {
    // Chosen numbers and bankers lie in separate arrays of the compound, so joining them breaks
    // the order. The sort restores it, and a wheel position then means the same number for the
    // draws and for the kept tickets.
    std::vector<int> front(compound.front.begin(), compound.front.begin() + compound.frontCount);
    front.insert(front.end(), compound.frontBankers.begin(), compound.frontBankers.begin() + compound.frontBankerCount);
    std::sort(front.begin(), front.end());
    return front;
}

// Turns each ticket's front into a mask of positions within `fronts`, one mask per ticket in the
// same order. Tickets that share a front and differ in the back pair give equal masks, so a front
// that passed with three pairs appears three times.
std::vector<wheel_subsets::Mask> FrontPositions(std::span<const int> fronts, std::span<const Ticket> tickets) {
    std::vector<wheel_subsets::Mask> masks;
    masks.reserve(tickets.size());
    for (const Ticket& ticket : tickets) {
        const auto front = FrontOf<DltShape>(ticket);
        const std::vector<int> drawn(front.begin(), front.end());
        masks.push_back(DrawPositions(fronts, drawn));
    }
    return masks;
}

// The figures of a filtered reduction (`kept`) of the compound's front wheel
// of `g`, over the draws that pass `filter`: a draw passes when its front
// with some back pair of the compound does. Expands and filters the whole
// compound, so it runs in the filter's job. All zero when no draw passes.
WheelCoverage FilteredReductionFigures(const DltCompound& compound, const Guarantee& g, int rate,
                                       const DltConditionFilter& filter, std::span<const Ticket> kept) {
    // The same ascending list serves the draws and the kept rows below; masks made over two
    // different lists could not be compared.
    const std::vector<int> fronts = WheelFronts(compound);
    const WheelRows wheel = FindReductionWheel(g, static_cast<int>(fronts.size()));
    const std::int64_t count = DltTicketCount(compound);
    // Leaves before the store is sized: without a wheel or without tickets there is nothing to
    // measure, and the default figures go back.
    if (wheel.rowCount <= 0 || count <= 0) return {};
    TicketStore expansion(static_cast<int>(count));
    std::vector<std::uint64_t> frontSets, backPairs;
    ExpandDltCompound(compound, expansion, frontSets, backPairs);
    TicketStore passed(expansion.length());
    // The number of back pairs goes along with the expansion, as RunFilter does with
    // expansionBackCombinations_.
    DltTicketFilter(filter).FilterExpansion(expansion, static_cast<int>(backPairs.size()), passed);
    const std::vector<wheel_subsets::Mask> draws = FrontPositions(fronts, passed.tickets());
    if (draws.empty()) return {};
    const std::vector<wheel_subsets::Mask> rows = FrontPositions(fronts, kept);
    // The first member is what could be drawn and still passes the filter, the second what the
    // reduction kept after filtering. Swapping them would measure the wrong way round.
    const FilteredDraws filtered{draws, rows};
    return MeasureWheelFigures(wheel, rate, &filtered);
}

}  // namespace

// Builds the controls first and fills them afterwards. Saved wheels are offered before anything
// else because ShowSelection already looks one up for the reduction label.
DltScreeningPanel::DltScreeningPanel(Workspace& workspace, QWidget* parent) : QWidget(parent), workspace_(workspace) {
    setObjectName(QStringLiteral("dltScreeningPanel"));
    setGeometry(DluRect(0, 0, kPageWidthDlu, kPageHeightDlu));
    // 大乐透 wheels generated in an earlier run reduce at once.
    OfferSavedWheels(ToFsPath(ProgramDirectory()), GameId::Dlt);
    PlaceGroup(this, dt::kGroupSelection, {7, 7, 192, 155}, "dltGroupSelection");
    PlaceGroup(this, dt::kGroupReduction, {7, 163, 192, 50}, "dltGroupReduction");
    PlaceGroup(this, dt::kGroupBack, {7, 217, 192, 70}, "dltGroupBack");
    PlaceGroup(this, dt::kGroupFilter, {209, 7, 142, 316}, "dltGroupFilter");
    PlaceGroup(this, st::kGroupResult, {362, 7, 160, 316}, "dltGroupResult");
    // The boxes are siblings of the controls, not their parents, so a click on a box's area goes
    // through to what lies beneath it.
    for (QGroupBox* group : findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
        group->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Qt tabs through child widgets in the order they were created unless told otherwise, so
    // moving these calls also moves the keyboard order. The back rows come before the front rows
    // for that reason alone; their slots in the arrays do not depend on it.
    CreateSelection();
    CreateReduction();
    CreateBackConditions();
    CreateFrontConditions();
    CreateResult();
    for (QComboBox* combo : findChildren<QComboBox*>(Qt::FindDirectChildrenOnly)) combo->setMaxVisibleItems(12);

    // Needs all five creators done: it writes to the balls, the count and reduction labels and the
    // list note, which are made in different ones of them.
    ShowSelection();
    ShowConditionFilter();
    connect(&workspace_, &Workspace::conditionFilterChanged, this, &DltScreeningPanel::ShowConditionFilter);
    // The combos are blocked so that the rows are reformatted once at the end, not once per
    // changed combo. A separator picked on the page is not written to the settings here, so this
    // handler puts the stored choice back.
    connect(&workspace_, &Workspace::settingsChanged, this, [this] {
        const QSignalBlocker a(numberSeparator_), b(zoneSeparator_);
        numberSeparator_->setCurrentIndex(workspace_.Settings().numberSeparator);
        zoneSeparator_->setCurrentIndex(workspace_.Settings().zoneSeparator);
        model_->RowsTextChanged();
    });
    // The omission figures follow the 大乐透 history.
    connect(&workspace_, &Workspace::historyChanged, this, [this] {
        ShowOmissions();
        ShowBacktestTips();
        // The visible omission figures are painted by the panel itself, so new values on the
        // buttons alone would leave the old digits on screen.
        update();
    });
    connect(&workspace_, &Workspace::statsChanged, this, &DltScreeningPanel::ShowBacktestTips);
    ShowOmissions();
}

// Hands each button its figure. The digits below the balls are drawn by paintEvent, which asks the
// same two functions, so both agree as long as they read the same history.
void DltScreeningPanel::ShowOmissions() {
    const DrawHistory& history = workspace_.HistoryOf(GameId::Dlt);
    for (int n = 1; n <= DltShape::kFrontPool; ++n)
        frontButtons_[static_cast<size_t>(n - 1)]->SetOmission(FrontOmission(history, n));
    for (int n = 1; n <= DltShape::kBackPool; ++n)
        backButtons_[static_cast<size_t>(n - 1)]->SetOmission(BackOmission(history, n));
}

DltScreeningPanel::~DltScreeningPanel() = default;

// --- Layout -----------------------------------------------------------------------------

void DltScreeningPanel::CreateSelection() {
    PlaceLabel(this, dt::kFrontCaption, {13, 19, 100, 9}, "frontBallsCaption");
    auto* frontClear = PlaceButton(this, st::kClearButton, {174, 16, 22, 12}, "frontClearButton");
    for (int n = 1; n <= DltShape::kFrontPool; ++n) {
        auto* button = new ZoneBallButton(BallZone::Front, n, this);
        const int i = n - 1;
        // Column is the remainder and row the quotient of i by 11. Ball 12 has i = 11, so column 0
        // and row 1, at x 15 and y 48; ball 35 has i = 34, so column 1 and row 3, at x 31 and y
        // 86.
        button->setGeometry(DluRect(kBallLeft + kBallPitch * (i % kFrontsPerRow),
                                    kFrontTop + kBallRowPitch * (i / kFrontsPerRow), kBallWidth, kBallHeight));
        frontButtons_[static_cast<size_t>(i)] = button;
        connect(button, &ZoneBallButton::leftClicked, this, [this](int b) { BallClicked(BallZone::Front, b, false); });
        connect(button, &ZoneBallButton::rightPressed, this, [this](int b) { BallClicked(BallZone::Front, b, true); });
    }
    BallButton::MakeGrid({frontButtons_.begin(), frontButtons_.end()}, kFrontsPerRow);

    PlaceLabel(this, dt::kBackCaption, {13, 104, 100, 9}, "backBallsCaption");
    auto* backClear = PlaceButton(this, st::kClearButton, {174, 101, 22, 12}, "backClearButton");
    for (int n = 1; n <= DltShape::kBackPool; ++n) {
        auto* button = new ZoneBallButton(BallZone::Back, n, this);
        const int i = n - 1;
        button->setGeometry(DluRect(kBallLeft + kBackPitch * i, kBackTop, kBallWidth, kBallHeight));
        backButtons_[static_cast<size_t>(i)] = button;
        connect(button, &ZoneBallButton::leftClicked, this, [this](int b) { BallClicked(BallZone::Back, b, false); });
        connect(button, &ZoneBallButton::rightPressed, this, [this](int b) { BallClicked(BallZone::Back, b, true); });
    }
    BallButton::MakeGrid({backButtons_.begin(), backButtons_.end()}, kBacksPerRow);

    additional_ = Place(new QCheckBox(Q(dt::kAdditional), this), {13, 134, 60, 10}, "additionalCheck");
    additional_->setToolTip(Q(dt::kAdditionalTip));
    auto* expand = PlaceButton(this, st::kExpandButton, {146, 132, 50, 14}, "dltExpandButton");
    PlaceLabel(this, st::kTotalCaption, {13, 149, 22, 9}, "dltTotalCaption");
    countLabel_ = PlaceLabel(this, "", {37, 149, 158, 9}, "dltCountLabel");

    // Clears bankers as well as plain picks. With nothing picked the result equals the present
    // selection and Edit records no step.
    connect(frontClear, &QPushButton::clicked, this, [this] {
        DltSelection next = selection_;
        next.front.fill(BallState::Unselected);
        Edit(next, Q(dt::kStepClearFront));
    });
    connect(backClear, &QPushButton::clicked, this, [this] {
        DltSelection next = selection_;
        next.back.fill(BallState::Unselected);
        Edit(next, Q(dt::kStepClearBack));
    });
    // toggled also fires when code sets the box, which is why ShowSelection blocks it before
    // showing a selection.
    connect(additional_, &QCheckBox::toggled, this, [this](bool on) {
        DltSelection next = selection_;
        next.additional = on;
        Edit(next, Q(dt::kStepAdditional));
    });
    connect(expand, &QPushButton::clicked, this, [this] { Expand(); });
}

void DltScreeningPanel::CreateReduction() {
    // The wheel runs over the front numbers; the water numbers that complete a
    // 双色球 wheel are greyed with the reason.
    PlaceLabel(this, st::kGuaranteeCaption, {13, 177, 40, 9}, "dltGuaranteeCaption");
    guarantee_ = PlaceCombo(this, st::kGuaranteeCaption, {55, 175, 50, 12}, "dltGuaranteeCombo");
    for (const Guarantee& g : OfferedGuarantees(GameId::Dlt)) guarantee_->addItem(Q(GuaranteeName(g)));
    guarantee_->setToolTip(Q(dt::kGuaranteeTip));
    // activated comes from the user's choice and not from setCurrentIndex, so showing a selection
    // does not edit it. It also comes when the same entry is picked again, which Edit drops as no
    // change. The stored value is the position in OfferedGuarantees, the list the combo was filled
    // from.
    connect(guarantee_, &QComboBox::activated, this, [this](int i) {
        DltSelection next = selection_;
        next.guarantee = i;
        Edit(next, Q(texts::kStepGuarantee).arg(guarantee_->itemText(i)));
    });
    auto* tools = PlaceButton(this, texts::kWheelToolsButton, {109, 175, 86, 12}, "dltWheelToolsButton");
    auto* menu = new QMenu(tools);
    menu->setObjectName(QStringLiteral("dltWheelToolsMenu"));
    QAction* generate = menu->addAction(Q(texts::kGenerateWheelItem));
    generate->setObjectName(QStringLiteral("dltGenerateWheelAction"));
    QAction* check = menu->addAction(Q(texts::kCheckWheelItem));
    check->setObjectName(QStringLiteral("dltCheckWheelAction"));
    tools->setMenu(menu);
    connect(generate, &QAction::triggered, this, &DltScreeningPanel::GenerateWheel);
    connect(check, &QAction::triggered, this, &DltScreeningPanel::CheckWheel);
    auto* reduce = PlaceButton(this, st::kDefaultReductionButton, {13, 189, 62, 14}, "dltDefaultReductionButton");
    connect(reduce, &QPushButton::clicked, this, &DltScreeningPanel::ShowReduction);
    auto* water = PlaceLabel(this, dt::kWaterNotOffered, {79, 191, 116, 9}, "dltWaterNote");
    water->setEnabled(false);
    water->setToolTip(Q(dt::kWaterNotOfferedTip));
    reductionLabel_ = PlaceLabel(this, "", {13, 204, 182, 8}, "dltReductionLabel");
    // A new coverage rate changes the figures at once, as on the 双色球 page.
    connect(&workspace_, &Workspace::coverageRateChanged, this, [this] {
        ShowReductionFigures();
        // A reduction on show was made at listCoverage_; another rate turns its note to the
        // outdated form, and going back to the old rate clears it.
        ShowListNote();
    });
}

// `row` is the place on the page and the index into the control arrays; `item` is the index into
// the filter's conditions. They differ for the back rows, so handlers must go through rowItems_.
// Object names count rows from 1 in two digits: row 0 gives "dltConditionCheck01".
void DltScreeningPanel::CreateRow(int row, int item, int x, int y) {
    const QString name = QStringLiteral("%1").arg(row + 1, 2, 10, QLatin1Char('0'));
    const QString text = RowLabel(item);
    rowItems_[static_cast<size_t>(row)] = item;
    auto* check = new QCheckBox(this);
    check->setObjectName(QStringLiteral("dltConditionCheck") + name);
    check->setGeometry(DluRect(x, y + 1, 10, 10));
    check->setAccessibleName(text);
    auto* lower = new QComboBox(this);
    auto* upper = new QComboBox(this);
    lower->setObjectName(QStringLiteral("dltConditionLower") + name);
    upper->setObjectName(QStringLiteral("dltConditionUpper") + name);
    lower->setGeometry(DluRect(x + 11, y, 33, 12));
    upper->setGeometry(DluRect(x + 101, y, 33, 12));
    // The undo text doubles as the spoken name. Its value part is filled with nothing, and
    // trimmed() takes off the space that may leave at the end.
    lower->setAccessibleName(Q(dt::kStepLower).arg(text, QString()).trimmed());
    upper->setAccessibleName(Q(dt::kStepUpper).arg(text, QString()).trimmed());
    // Every position is added in list order, as RowsChanged passes the combo's index to
    // BoundAtPosition. Skipping or sorting entries would store a different bound from the one
    // shown.
    for (int pos = 0; pos < BoundListLength(GameId::Dlt, item); ++pos) {
        lower->addItem(DltBoundText(item, pos));
        upper->addItem(DltBoundText(item, pos));
    }
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("dltConditionLabel") + name);
    label->setGeometry(DluRect(x + 45, y + 2, 55, 9));
    label->setAlignment(Qt::AlignCenter);
    checks_[static_cast<size_t>(row)] = check;
    labels_[static_cast<size_t>(row)] = label;
    lowers_[static_cast<size_t>(row)] = lower;
    uppers_[static_cast<size_t>(row)] = upper;
    // Connected after the lists are filled: the first addItem moves an empty combo from index -1
    // to 0 and emits currentIndexChanged, which would be recorded as a filter edit. The second
    // argument tells RowsChanged which part moved: 0 the check, 1 the lower bound, 2 the upper.
    connect(check, &QCheckBox::toggled, this, [this, row] { RowsChanged(row, 0); });
    connect(lower, &QComboBox::currentIndexChanged, this, [this, row] { RowsChanged(row, 1); });
    connect(upper, &QComboBox::currentIndexChanged, this, [this, row] { RowsChanged(row, 2); });
}

void DltScreeningPanel::CreateBackConditions() {
    // Back rows follow the front rows in the arrays, but their items start after all
    // kConditionCount front kinds, however many of those have a row here.
    for (int b = 0; b < kBackConditionCount; ++b)
        CreateRow(kFrontRows + b, kConditionCount + b, 13, kBackConditionTop + kConditionPitch * b);
}

void DltScreeningPanel::CreateFrontConditions() {
    // The front rows are the first kFrontRows kinds, so row and item are the same number here.
    for (int k = 0; k < kFrontRows; ++k) CreateRow(k, k, 213, kConditionTop + kConditionPitch * k);
    filterButton_ = PlaceButton(this, st::kFilterButton, {215, 280, 60, 14}, "dltFilterButton");
    // What to filter, as on the 双色球 page; 大乐透 has no water numbers.
    filterMenu_ = new QMenu(Q(st::kFilterMenuTitle), this);
    filterMenu_->setObjectName(QStringLiteral("dltFilterMenu"));
    QAction* whole = filterMenu_->addAction(Q(st::kFilterMenuItems[0]));
    whole->setObjectName(QStringLiteral("dltFilterExpansionAction"));
    QAction* reduced = filterMenu_->addAction(Q(st::kFilterMenuItems[1]));
    reduced->setObjectName(QStringLiteral("dltFilterReductionAction"));
    ExposePopupMenu(filterButton_, filterMenu_);
    connect(whole, &QAction::triggered, this, &DltScreeningPanel::RunFilter);
    connect(reduced, &QAction::triggered, this, &DltScreeningPanel::FilterReduction);
    PlaceLabel(this, texts::kToleranceLabel, {283, 282, 20, 9}, "dltToleranceLabel");
    tolerance_ = PlaceCombo(this, texts::kToleranceLabel, {305, 281, 26, 12}, "dltToleranceCombo");
    tolerance_->setToolTip(Q(texts::kToleranceTip));
    for (int k = 0; k <= kMaxTolerance; ++k) tolerance_->addItem(QString::number(k));
    filterLabel_ = PlaceLabel(this, "", {215, 297, 82, 22}, "dltFilterLabel");
    // Every front and back row, with sets and number groups.
    auto* more = PlaceButton(this, texts::kMoreConditionsButton, {299, 297, 48, 14}, "dltMoreConditionsButton");
    // Nothing is read back from the dialog. What it writes to the workspace reaches the rows
    // through conditionFilterChanged.
    connect(more, &QPushButton::clicked, this, [this] {
        DltMoreConditionsDialog dialog(workspace_, window());
        dialog.exec();
    });
    filterLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(filterButton_, &QPushButton::clicked, this, [this] { filterMenu_->popup(FilterMenuPosition()); });
    // Connected after the entries are added, for otherwise filling the combo would set the
    // tolerance in the workspace.
    connect(tolerance_, &QComboBox::currentIndexChanged, this, &DltScreeningPanel::ToleranceChosen);
}

void DltScreeningPanel::CreateResult() {
    PlaceLabel(this, st::kNumberSeparatorCaption, {367, 19, 36, 9}, "dltNumberSeparatorCaption");
    numberSeparator_ = PlaceCombo(this, st::kNumberSeparatorCaption, {405, 17, 48, 12}, "dltNumberSeparatorCombo");
    for (int i = 0; i < kNumberSeparatorCount; ++i)
        numberSeparator_->addItem(QString::fromLatin1(NumberSeparatorLabel(i)));
    PlaceLabel(this, dt::kZoneSeparatorCaption, {367, 33, 36, 9}, "dltZoneSeparatorCaption");
    zoneSeparator_ = PlaceCombo(this, dt::kZoneSeparatorCaption, {405, 31, 48, 12}, "dltZoneSeparatorCombo");
    for (int i = 0; i < kRedBlueSeparatorCount; ++i)
        zoneSeparator_->addItem(QString::fromLatin1(RedBlueSeparatorLabel(i)));
    numberSeparator_->setCurrentIndex(workspace_.Settings().numberSeparator);
    zoneSeparator_->setCurrentIndex(workspace_.Settings().zoneSeparator);

    resultList_ = Place(new QTableView(this), {367, 47, 150, 225}, "dltResultList");
    listNote_ = PlaceLabel(this, "", {367, 273, 150, 28}, "dltListNote");
    listNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    listNote_->setWordWrap(true);
    // The model holds no ticket text: it asks for a row when it needs one and gets it formatted
    // from the list on show. A new list therefore needs a new item count, and new separators need
    // RowsTextChanged.
    model_ = new ResultListModel([](int row) { return st::RowNumber(row); },
                                 [this](int row) {
                                     const auto tickets = ShownTickets();
                                     // The model's count follows a change of list only when
                                     // ShowList runs, so a row asked for in between may lie past
                                     // the end and gets an empty text.
                                     if (row < 0 || static_cast<size_t>(row) >= tickets.size()) return std::string();
                                     return FormatDltTicket(tickets[static_cast<size_t>(row)], ChosenSeparators());
                                 },
                                 this);
    ShowAsResultList(resultList_, model_);
    auto* exportButton = PlaceButton(this, st::kExportButton, {367, 302, 72, 14}, "dltExportButton");
    auto* replay = PlaceButton(this, texts::kReplayButton, {459, 23, 58, 14}, "dltReplayButton");
    // The note's style sheet serves as the sign of an outdated list: ShowListNote leaves it empty
    // when the list is current and sets a colour otherwise. Styling the note for another purpose
    // would bring up the question for every list.
    connect(replay, &QPushButton::clicked, this, [this] {
        if (ShownTickets().empty()) {
            ShowStatus(Q(texts::kReplayNothingShown));
            return;
        }
        // A list the balls or rows have moved on from is replayed only when the player says so.
        if (!listNote_->styleSheet().isEmpty() &&
            !AskYesNo(window(), Q(texts::kReplayOldListQuestion).arg(listNote_->text()), "dltReplayOldListQuestion"))
            return;
        // The dialog is modal: the shown list stays as it is while the worker reads it.
        OpenDltReplayDialog(window(), workspace_, ShownTickets(), selection_.additional);
    });
    auto* saveScheme = PlaceButton(this, st::kSaveSchemeButton, {7, 309, 90, 14}, "dltSaveSchemeButton");
    auto* loadScheme = PlaceButton(this, st::kLoadSchemeButton, {109, 309, 90, 14}, "dltLoadSchemeButton");
    connect(saveScheme, &QPushButton::clicked, this, &DltScreeningPanel::SaveScheme);
    connect(loadScheme, &QPushButton::clicked, this, [this] {
        const QString file =
            ChooseFile(this, {FileChoice::Mode::Open, Q(st::kLoadSchemeButton),
                              ProgramDirectory() + Q(st::kSchemeFolder), texts::Q(texts::kSchemeFileFilter)});
        if (!file.isEmpty()) LoadScheme(file);
    });
    connect(exportButton, &QPushButton::clicked, this, &DltScreeningPanel::ExportTickets);
    auto* copy = PlaceButton(this, st::kClipboardButton, {445, 302, 72, 14}, "dltClipboardButton");
    connect(copy, &QPushButton::clicked, this, &DltScreeningPanel::CopyTickets);
    // Connected after the stored separators were set above. A change touches the text of the rows
    // and not the tickets, so no list has to be made again.
    for (QComboBox* combo : {numberSeparator_, zoneSeparator_})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { model_->RowsTextChanged(); });
    ShowList();
}

// --- Selection --------------------------------------------------------------------------

DltCompound DltScreeningPanel::Compound() const { return MakeDltCompound(selection_.front, selection_.back); }

// Works on a copy of the selection and hands it to Edit, so the click becomes one undo step. The
// next state comes from the rules for 双色球 reds, applied to both zones here.
void DltScreeningPanel::BallClicked(BallZone zone, int number, bool right) {
    DltSelection next = selection_;
    const bool front = zone == BallZone::Front;
    BallState& state = front ? next.front[static_cast<size_t>(number - 1)] : next.back[static_cast<size_t>(number - 1)];
    // `state` refers into `next` and is overwritten on the next line, so the old value has to be
    // saved first.
    const BallState was = state;
    state = right ? AfterRedRightClick(state) : AfterRedLeftClick(state);
    if (state == BallState::Banker && was != BallState::Banker) {
        // Compound() reads selection_, which does not yet hold the click, so the count is of the
        // bankers before it. With the limit at m, the m-th banker sees m - 1 and passes; the next
        // one sees m and is refused.
        const DltCompound compound = Compound();
        const bool full =
            front ? compound.frontBankerCount >= kDltMaxFrontBankers : compound.backBankerCount >= kDltMaxBackBankers;
        if (full) {
            ShowStatus(Q(front ? dt::kFrontBankerLimit : dt::kBackBankerLimit));
            // A refused banker ends up unselected, even if it was a plain pick. If it was
            // unselected before, `next` equals the selection again and Edit records nothing.
            state = BallState::Unselected;
        }
    }
    // The step is named by the state the ball ended in, after the banker limit, so a refused
    // banker that was a pick is undone as an unselect step.
    const char* step = state == BallState::Banker     ? (front ? dt::kStepBankFront : dt::kStepBankBack)
                       : state == BallState::Selected ? (front ? dt::kStepSelectFront : dt::kStepSelectBack)
                                                      : (front ? dt::kStepUnselectFront : dt::kStepUnselectBack);
    Edit(next, Q(step).arg(texts::TwoDigits(number)));
}

// The way for every user change of balls, guarantee and the additional box. The selection takes
// effect here and the undo step is recorded afterwards, already carried out. The ticket lists are
// left alone; ShowSelection marks them as outdated where needed.
void DltScreeningPanel::Edit(const DltSelection& next, const QString& stepName) {
    if (next == selection_) {
        // A control may already show the user's input although nothing changed; drawing the
        // selection again brings it back in line.
        ShowSelection();
        return;
    }
    const DltSelection before = selection_;
    selection_ = next;
    ShowSelection();
    workspace_.Commands().RecordDltSelection(std::make_unique<DltSelectionStep>(*this, before, next, stepName));
}

// Used by the undo steps, so it must not record one. Lists stay as they are, and a list whose
// balls come back by undo counts as current again.
void DltScreeningPanel::RestoreSelection(const DltSelection& selection) {
    selection_ = selection;
    ShowSelection();
}

// Brings every control and figure that depends on the selection in line with it. It changes no
// stored state, so it may be called as often as needed.
void DltScreeningPanel::ShowSelection() {
    for (int n = 1; n <= DltShape::kFrontPool; ++n)
        frontButtons_[static_cast<size_t>(n - 1)]->SetState(selection_.front[static_cast<size_t>(n - 1)]);
    for (int n = 1; n <= DltShape::kBackPool; ++n)
        backButtons_[static_cast<size_t>(n - 1)]->SetState(selection_.back[static_cast<size_t>(n - 1)]);
    {
        // Without the block, setChecked would emit toggled and run Edit from within this refresh,
        // and an undo would then record a new step of its own.
        const QSignalBlocker quiet(additional_), quietToo(guarantee_);
        additional_->setChecked(selection_.additional);
        guarantee_->setCurrentIndex(selection_.guarantee);
    }
    ShowReductionFigures();
    const DltCompound compound = Compound();
    // The front choices times the back choices. Seven fronts and three backs without bankers make
    // C(7,5) x C(3,2) = 21 x 3 = 63 tickets.
    const std::int64_t count = DltTicketCount(compound);
    countLabel_->setText(Q(dt::kCount).arg(count).arg(DltCost(compound, selection_.additional)));
    ShowListNote();
}

// --- Conditions -------------------------------------------------------------------------

void DltScreeningPanel::ShowConditionFilter() {
    // The workspace holds the filter and the rows mirror it. Edits from the rows, the larger
    // dialog or undo all come back this way.
    const FilterSettings& filter = workspace_.DltFilterSettings();
    for (int row = 0; row < kRows; ++row) {
        const int item = rowItems_[static_cast<size_t>(row)];
        const ConditionSetting& setting = filter.conditions[static_cast<size_t>(item)];
        QCheckBox* check = checks_[static_cast<size_t>(row)];
        QComboBox* lower = lowers_[static_cast<size_t>(row)];
        QComboBox* upper = uppers_[static_cast<size_t>(row)];
        // Each setter below would otherwise call RowsChanged, which writes to the workspace while
        // the remaining controls still show the old filter.
        const QSignalBlocker a(check), b(lower), c(upper);
        check->setChecked(setting.enabled);
        lower->setCurrentIndex(PositionOfBound(GameId::Dlt, item, setting.lower));
        upper->setCurrentIndex(PositionOfBound(GameId::Dlt, item, setting.upper));
        // A row with a set of allowed values does not go by its bounds, so the two drop-downs are
        // greyed until the set is empty. The check box stays usable.
        lower->setEnabled(setting.allowed.empty());
        upper->setEnabled(setting.allowed.empty());
    }
    {
        const QSignalBlocker quiet(tolerance_);
        tolerance_->setCurrentIndex(std::clamp(filter.tolerance, 0, kMaxTolerance));
    }
    ShowBacktestTips();
    ShowListNote();
}

// Runs one backtest and spreads its figures over all the rows and the filter label. It follows
// changes of the filter, the history and the statistics, and a finished filter run, which adds its
// funnel.
void DltScreeningPanel::ShowBacktestTips() {
    // Each row's figures and the whole filter's over the newest draws of the
    // 大乐透 history, for the conditions as they stand now.
    const FilterSettings& filter = workspace_.DltFilterSettings();
    const DltConditionBacktest backtest = RunConditionBacktest(
        workspace_.CurrentDltFilter(), workspace_.HistoryOf(GameId::Dlt), workspace_.AnalysisWindow());
    for (int row = 0; row < kRows; ++row) {
        const int item = rowItems_[static_cast<size_t>(row)];
        const auto& figure = backtest.conditions[static_cast<size_t>(item)];
        // The share is taken of the draws judged and shown with one decimal: 45 passes out of 50
        // judged give 90.0.
        QString tip = Q(dt::kBacktestRowTip)
                          .arg(backtest.window)
                          .arg(figure.passedAlone)
                          .arg(SharePercent(figure.passedAlone, backtest.judged), 0, 'f', 1)
                          .arg(figure.marginalRejects);
        // A row given as a set says so first; its drop-downs rest while it holds one.
        const std::string& set = filter.conditions[static_cast<size_t>(item)].allowed;
        if (!set.empty()) tip = Q(texts::kRowHoldsSet) + QString::fromStdString(set) + QLatin1Char('\n') + tip;
        // All four controls of a row carry the same tip, so it appears wherever the pointer rests
        // on the row.
        for (QWidget* control : {static_cast<QWidget*>(checks_[static_cast<size_t>(row)]),
                                 static_cast<QWidget*>(lowers_[static_cast<size_t>(row)]),
                                 static_cast<QWidget*>(uppers_[static_cast<size_t>(row)]),
                                 static_cast<QWidget*>(labels_[static_cast<size_t>(row)])})
            control->setToolTip(tip);
    }
    QString tip = QString::fromStdString(st::BacktestFilterTip(backtest));
    // The funnel belongs to the last filter run that finished, whereas the backtest lines above it
    // follow the filter as it stands now.
    if (haveFunnel_) {
        tip += QLatin1Char('\n') + Q(dt::kFunnelTitle);
        for (const std::string& line : st::DltFunnelLines(funnel_))
            tip += QLatin1Char('\n') + QString::fromStdString(line);
    }
    filterLabel_->setToolTip(tip);
}

// Starts from the workspace's filter and changes one part of one condition. Building the filter
// from the rows would lose what has no control here: the sets, the number groups and the
// conditions without a row.
void DltScreeningPanel::RowsChanged(int row, int part) {
    FilterSettings next = workspace_.DltFilterSettings();
    const int item = rowItems_[static_cast<size_t>(row)];
    ConditionSetting& setting = next.conditions[static_cast<size_t>(item)];
    const QString label = RowLabel(item);
    QString name;
    if (part == 0) {
        setting.enabled = checks_[static_cast<size_t>(row)]->isChecked();
        name = Q(setting.enabled ? dt::kStepCheck : dt::kStepUncheck).arg(label);
    } else {
        // The index is turned back into a bound through the same list that filled the combo; the
        // text serves the step name alone.
        QComboBox* combo = (part == 1 ? lowers_ : uppers_)[static_cast<size_t>(row)];
        (part == 1 ? setting.lower : setting.upper) = BoundAtPosition(GameId::Dlt, item, combo->currentIndex());
        name = Q(part == 1 ? dt::kStepLower : dt::kStepUpper).arg(label, combo->currentText());
    }
    workspace_.Commands().SetDltFilter(next, name);
}

// A combo without a current entry reports -1, which is no tolerance and must not be stored.
void DltScreeningPanel::ToleranceChosen(int tolerance) {
    if (tolerance < 0) return;
    FilterSettings next = workspace_.DltFilterSettings();
    next.tolerance = tolerance;
    workspace_.Commands().SetDltFilter(next, Q(dt::kStepTolerance).arg(tolerance));
}

// --- Lists ------------------------------------------------------------------------------

std::span<const Ticket> DltScreeningPanel::ShownTickets() const {
    // A filtered list goes before a reduction, and a reduction before the expansion; the hidden
    // stores may still hold tickets. The span looks into the store, so it ends when that store is
    // replaced or reset. Before any list has been made the result is empty.
    const TicketStore* shown = showFiltered_ ? filtered_.get() : showReduction_ ? reduction_.get() : expansion_.get();
    return shown ? shown->tickets() : std::span<const Ticket>{};
}

Separators DltScreeningPanel::ChosenSeparators() const {
    return {numberSeparator_->currentIndex(), zoneSeparator_->currentIndex()};
}

QString DltScreeningPanel::ShowStatus(const QString& text) const {
    workspace_.Status().Show(text);
    return text;
}

// To be called once the stores and show flags are set, since both the row count and the note are
// taken from them.
void DltScreeningPanel::ShowList() {
    model_->SetItemCount(static_cast<int>(ShownTickets().size()));
    ShowListNote();
}

void DltScreeningPanel::ShowListNote() {
    // With no expansion and neither flag set nothing has been listed yet, so there is nothing to
    // compare and no warning colour.
    if (!expansion_ && !showReduction_ && !showFiltered_) {
        listNote_->setText(Q(dt::kListEmpty));
        listNote_->setStyleSheet(QString());
        return;
    }
    // Whether the list still follows from the balls and, for a filtered one, the rows.
    ListFreshness freshness = ListFreshness::Current;
    // The guarantee and the coverage rate shape a reduction and its filtered form but not an
    // expansion, so a plain list stays current when they change.
    const bool ofReduction = showFiltered_ ? filteredReduction_ : showReduction_;
    // The first difference found decides the note: the balls or guarantee, then the filter, then
    // the coverage rate. The additional box is left out because it changes the cost and not the
    // numbers. Values are compared, so undoing a change makes the list current again.
    if (selection_.front != listSelection_.front || selection_.back != listSelection_.back ||
        (ofReduction && selection_.guarantee != listSelection_.guarantee))
        freshness = ListFreshness::SelectionChanged;
    else if (showFiltered_ && workspace_.DltFilterSettings() != listFilter_)
        freshness = ListFreshness::FilterChanged;
    else if (ofReduction && workspace_.CoverageRate() != listCoverage_)
        freshness = ListFreshness::CoverageChanged;
    const ShownList shown = showFiltered_    ? ShownList::Filtered
                            : showReduction_ ? ShownList::Reduction
                                             : ShownList::Expansion;
    listNote_->setText(Q(st::ShownListNote(shown, static_cast<int>(ShownTickets().size()), freshness)));
    listNote_->setStyleSheet(freshness == ListFreshness::Current ? QString() : QStringLiteral("color: #c00000;"));
}

// Makes the full ticket list of the present balls and puts it on show. Returns false with the old
// lists untouched when there are too few balls or the user cancels, and RunFilter relies on that
// to stop.
bool DltScreeningPanel::Expand() {
    const DltCompound compound = Compound();
    const std::int64_t count = DltTicketCount(compound);
    if (count <= 0) {
        ShowStatus(Q(dt::kTooFewBalls));
        return false;
    }
    // Up to C(35,5) x C(12,2) tickets, some 150 MB: made off the window's thread.
    auto list = std::make_unique<TicketStore>(static_cast<int>(count));
    // The job writes into a store of its own through references to locals, so this call must last
    // until the job has ended. The members are changed after that, on the window's thread.
    if (!RunInBackground(window(), Q(dt::kExpandingJob), [&](JobControl& job) {
            job.total = count;
            std::vector<std::uint64_t> fronts, backs;
            ExpandDltCompound(compound, *list, fronts, backs);
            job.done = count;
        })) {
        // A cancelled expansion leaves the list as it was.
        ShowStatus(Q(dt::kCancelled));
        return false;
    }
    expansion_ = std::move(list);
    listSelection_ = selection_;
    // The number of back pairs that go with each front, which FilterExpansion needs later. It is
    // kept with the expansion because the balls may change in the meantime. Four backs beside one
    // banker give 4.
    expansionBackCombinations_ = Combinations(compound.backCount, DltShape::kBackPicks - compound.backBankerCount);
    // The filtered list was drawn from an earlier list and would not belong to the new expansion.
    filtered_.reset();
    showFiltered_ = false;
    filteredReduction_ = false;
    // Hides the reduction but keeps reduction_ with its own selection, so FilterReduction can
    // still work on it after an expansion.
    showReduction_ = false;
    filteredFigures_.reset();
    ShowReductionFigures();
    ShowList();
    return true;
}

// Expands, filters in a second job and then shows what passed. Results go into locals first and
// become members once the job has finished.
void DltScreeningPanel::RunFilter() {
    // The whole compound as it stands: expanded first.
    if (!Expand()) return;
    const DltConditionFilter filter = workspace_.CurrentDltFilter();
    // Sized for the case where every ticket passes.
    auto out = std::make_unique<TicketStore>(expansion_->length());
    DltFilterFunnel funnel{};
    const TicketStore& source = *expansion_;
    const int blocks = expansionBackCombinations_;
    filterLabel_->setText(Q(st::kFilterStarted));
    if (!RunInBackground(window(), Q(dt::kFilteringJob), [&](JobControl& job) {
            job.total = source.length();
            DltTicketFilter pass(filter);
            pass.FilterExpansion(source, blocks, *out, &funnel);
            job.done = source.length();
        })) {
        // The expansion has already replaced the list at this point, so cancelling the filter
        // leaves that new expansion on show, not the list from before the command.
        filterLabel_->clear();
        ShowStatus(Q(dt::kCancelled));
        ShowList();
        return;
    }
    funnel_ = funnel;
    filtered_ = std::move(out);
    // Remembered so that ShowListNote can tell when the rows have moved on from this list.
    listFilter_ = workspace_.DltFilterSettings();
    showFiltered_ = true;
    haveFunnel_ = true;
    filterLabel_->setText(Q(dt::kFiltered).arg(filtered_->length()));
    ShowBacktestTips();
    ShowList();
}

// Filters the last reduction made, which need not be the list on show or match the present balls.
// Everything about it is therefore taken from reductionSelection_ and listCoverage_, not from
// selection_ or the workspace.
void DltScreeningPanel::FilterReduction() {
    if (!reduction_ || reduction_->length() == 0) {
        ShowStatus(Q(st::kFilterNothingToFilter));
        return;
    }
    // The reduction as it was made: its balls, guarantee and coverage rate.
    const DltCompound compound = MakeDltCompound(reductionSelection_.front, reductionSelection_.back);
    // Taken from the reduction's own selection: the guarantee picked now may lead to another
    // wheel, and its figures would not describe these tickets.
    const Guarantee g = OfferedGuaranteeAt(reductionSelection_.guarantee);
    const int rate = listCoverage_;
    const DltConditionFilter filter = workspace_.CurrentDltFilter();
    const TicketStore& source = *reduction_;
    auto out = std::make_unique<TicketStore>(source.length());
    DltFilterFunnel funnel{};
    WheelCoverage figures;
    filterLabel_->setText(Q(st::kFilterStarted));
    if (!RunInBackground(window(), Q(dt::kFilteringJob), [&](JobControl& job) {
            job.total = source.length();
            DltTicketFilter(filter).Filter(source, *out, &funnel);
            // Must follow the filter pass, because it reads the tickets that pass has put into
            // `out`. It shares the job since it expands and filters the whole compound, far more
            // work than the reduction itself.
            figures = FilteredReductionFigures(compound, g, rate, filter, out->tickets());
            job.done = source.length();
        })) {
        filterLabel_->clear();
        ShowStatus(Q(dt::kCancelled));
        ShowList();
        return;
    }
    funnel_ = funnel;
    filtered_ = std::move(out);
    // An expansion made in between has set this to other balls. It goes back to the reduction's,
    // so that the note judges the list by what it was made from.
    listSelection_ = reductionSelection_;
    listFilter_ = workspace_.DltFilterSettings();
    showFiltered_ = true;
    // Makes ShowListNote watch the guarantee and the coverage rate for this filtered list too.
    filteredReduction_ = true;
    haveFunnel_ = true;
    filteredFigures_ = figures;
    filterLabel_->setText(Q(dt::kFiltered).arg(filtered_->length()));
    ShowBacktestTips();
    ShowReductionFigures();
    ShowList();
}

QPoint DltScreeningPanel::FilterMenuPosition() const {
    // Below the button, not under the pointer: the second click of a double
    // click lands on the button, never on the first command.
    const QPoint below = filterButton_->mapToGlobal(QPoint(0, filterButton_->height()));
    const QScreen* screen = filterButton_->screen();
    const int height = filterMenu_->sizeHint().height();
    // QRect::bottom() is the last row inside the rectangle, hence the 1. With 1040 rows from 0,
    // bottom() is 1039: a menu of 60 opened at 980 ends at 1040 and stays below, while one of 70
    // would reach 1050 and opens above the button.
    if (screen && below.y() + height > screen->availableGeometry().bottom() + 1)
        return filterButton_->mapToGlobal(QPoint(0, -height));
    return below;
}

// --- Wheel reduction ----------------------------------------------------------------

Guarantee DltScreeningPanel::ChosenGuarantee() const { return OfferedGuaranteeAt(selection_.guarantee); }

// Shows what a reduction of the present balls would give without making one. The tip it leaves on
// the label is also the text ShowReduction reports when it fails, so the two must stay in step.
void DltScreeningPanel::ShowReductionFigures() {
    const DltCompound compound = Compound();
    const std::int64_t expanded = DltTicketCount(compound);
    const Guarantee g = ChosenGuarantee();
    const int n = DltWheelFrontCount(compound);
    // Balls that make no ticket get no wheel, which leads to a label without tickets and an empty
    // tip below.
    const WheelRows wheel = expanded > 0 ? FindReductionWheel(g, n) : WheelRows{};
    const int rate = workspace_.CoverageRate();
    const int rows = RowsUsed(wheel.rowCount, rate);
    // Each wheel row used is combined with each back pair, so 12 rows and three chosen backs,
    // which make 3 pairs, give 36 tickets.
    const int pairs = Combinations(compound.backCount, DltShape::kBackPicks - compound.backBankerCount);
    reductionLabel_->setText(QString::fromStdString(
        st::ReductionLabel(rows * pairs, static_cast<int>(std::max<std::int64_t>(expanded, 0)))));
    QString tip;
    if (wheel.rowCount > 0) {
        // The figures of the rows the coverage rate uses, in the words the 双色球 page and the command line use.
        tip = QString::fromStdString(st::WheelFiguresText(g, MeasureWheelFigures(wheel, rate), false));
        // After 过滤缩水结果, the filtered reduction's figures over the draws
        // that pass, as on the 双色球 page, while the balls and guarantee are
        // those it was made of.
        const bool sameReduction = selection_.front == reductionSelection_.front &&
                                   selection_.back == reductionSelection_.back &&
                                   selection_.guarantee == reductionSelection_.guarantee;
        // The filtered figures hold for the balls and guarantee of that reduction; with others
        // they are hidden but kept, and they return when an undo brings the same selection back.
        if (filteredFigures_ && sameReduction) {
            const QString filtered = QString::fromStdString(st::WheelFiguresText(g, *filteredFigures_, true));
            if (!filtered.isEmpty()) tip += (tip.isEmpty() ? QString() : QStringLiteral("\n")) + filtered;
        }
    } else if (expanded > 0) {
        // There are tickets but no wheel for n fronts. The tip names the guarantee, n and the
        // first and last size shipped, so the player can see which number of balls to pick.
        const WheelSizeRange sizes = ShippedSizes(g);
        tip = Q(dt::kNoWheel).arg(Q(GuaranteeName(g))).arg(n).arg(sizes.first).arg(sizes.last);
    }
    reductionLabel_->setToolTip(tip);
}

// Writes the reduction into a new store and takes it over on success, so a failure leaves the list
// on show as it was.
void DltScreeningPanel::ShowReduction() {
    const DltCompound compound = Compound();
    if (DltTicketCount(compound) <= 0) {
        ShowStatus(Q(dt::kTooFewBalls));
        return;
    }
    const Guarantee g = ChosenGuarantee();
    const WheelRows wheel = FindReductionWheel(g, DltWheelFrontCount(compound));
    const int rate = workspace_.CoverageRate();
    const int pairs = Combinations(compound.backCount, DltShape::kBackPicks - compound.backBankerCount);
    // Without a wheel the product is 0; the store still gets room for one ticket, and the check
    // below turns the attempt away.
    auto list = std::make_unique<TicketStore>(std::max(1, RowsUsed(wheel.rowCount, rate) * pairs));
    // With enough balls chosen, the label's tip already says why no wheel fits, so it is repeated
    // as the status text.
    if (ReduceDltWithRows(compound, wheel, RowsUsed(wheel.rowCount, rate), *list) <= 0) {
        ShowStatus(reductionLabel_->toolTip());
        return;
    }
    reduction_ = std::move(list);
    listSelection_ = selection_;
    // Two records of the same selection: listSelection_ goes with whatever list is on show and is
    // overwritten by the next expansion, while reductionSelection_ stays with reduction_ for a
    // later FilterReduction.
    reductionSelection_ = selection_;
    // The rate the rows were cut at. FilterReduction measures with it, and ShowListNote compares
    // it with the workspace's rate.
    listCoverage_ = rate;
    // The filtered store may still hold tickets; clearing this flag is what brings the reduction
    // on show, since ShownTickets asks for it first.
    showFiltered_ = false;
    filteredReduction_ = false;
    showReduction_ = true;
    filteredFigures_.reset();  // a new reduction: the filtered one no longer stands beside it
    ShowReductionFigures();
    ShowList();
}

// The request is for the present guarantee and the number of fronts the wheel runs over, so the
// new wheel suits the balls as they stand.
void DltScreeningPanel::GenerateWheel() {
    const WheelRequest request{GameId::Dlt, ChosenGuarantee(), DltWheelFrontCount(Compound()), false};
    if (!GenerateWheelFor(window(), request, ProgramDirectory())) return;
    // The offered wheel reduces at once; a shown reduction is made again from it.
    ShowReductionFigures();
    // A reduction of other balls or another guarantee is left as it is: making it again would
    // replace it with one of the present selection.
    if (showReduction_ && listSelection_ == selection_) ShowReduction();
}

void DltScreeningPanel::CheckWheel() {
    CheckWheelFor(window(), {GameId::Dlt, ChosenGuarantee(), DltWheelFrontCount(Compound()), false});
}

// Balls of both zones share one numbering: 1 to 35 are the fronts and 36 to 47 the backs, so 36 is
// back ball 1 in slot 0. Numbers outside, such as 0 or 48, give nullptr. The button still belongs
// to the panel.
const QWidget* DltScreeningPanel::BallWidget(int ball) const {
    if (ball >= 1 && ball <= DltShape::kFrontPool) return frontButtons_[static_cast<size_t>(ball - 1)];
    const int back = ball - DltShape::kFrontPool;
    if (back >= 1 && back <= DltShape::kBackPool) return backButtons_[static_cast<size_t>(back - 1)];
    return nullptr;
}

// Returns true when the whole file was written. Otherwise `error`, if given, receives the writer's
// text. An empty list would write a file without lines; ExportTickets turns that away beforehand.
bool DltScreeningPanel::ExportTo(const QString& path, QString* error) {
    // Millions of lines: written block by block off the window's thread, never
    // held whole; a cancel leaves the old file as it was.
    const std::span<const Ticket> tickets = ShownTickets();
    // Read once before the job, so every block is written with the same separators.
    const Separators separators = ChosenSeparators();
    FileError failure;
    bool written = false;
    // The job's own result is not needed: `written` stays false unless the writer reports success,
    // and a cancel makes the callback return false.
    RunInBackground(window(), Q(dt::kExportingJob), [&](JobControl& job) {
        job.total = static_cast<std::int64_t>(tickets.size());
        written = WriteFileInPiecesAtomically(
            ToFsPath(path),
            [&](const PieceWriter& write) {
                constexpr std::size_t kBlock = 65536;
                std::string block;
                // Steps through the list in blocks and checks for a cancel before each. 100000
                // tickets make one block of 65536 and one of 34464, with progress at 65536 and
                // then 100000. The string is cleared and used again, so memory stays near one
                // block.
                for (std::size_t at = 0; at < tickets.size(); at += kBlock) {
                    if (job.Cancelled()) return false;
                    block.clear();
                    AppendDltTicketLines(tickets.subspan(at, std::min(kBlock, tickets.size() - at)), separators, block);
                    if (!write(block)) return false;
                    job.done = static_cast<std::int64_t>(std::min(at + kBlock, tickets.size()));
                }
                return true;
            },
            &failure);
    });
    if (!written && error) *error = QString::fromStdString(failure.text);
    return written;
}

// Unlike an export, the clipboard needs the whole text at once, so it is built in memory. A
// cancelled job leaves the clipboard as it was.
void DltScreeningPanel::CopyTickets() {
    const std::span<const Ticket> tickets = ShownTickets();
    if (tickets.empty()) {
        ShowStatus(Q(dt::kNothingToExport));
        return;
    }
    QByteArray bytes;
    const bool finished = RunInBackground(window(), Q(texts::kCopyingJob), [&](JobControl& job) {
        job.total = static_cast<std::int64_t>(tickets.size());
        std::string text;
        AppendDltTicketLines(tickets, ChosenSeparators(), text);
        bytes = QByteArray(text.data(), static_cast<qsizetype>(text.size()));
        job.done = job.total.load();
    });
    if (!finished) {
        ShowStatus(Q(texts::kCopyCancelled));
        return;
    }
    // setMimeData hands the object over to the clipboard, so it is not deleted here.
    auto* mime = new QMimeData;
    // The same UTF-8 bytes go under both names, so a program finds the text whether or not it asks
    // for the character set.
    mime->setData(QStringLiteral("text/plain;charset=utf-8"), bytes);
    mime->setData(QStringLiteral("text/plain"), bytes);
    if (QClipboard* clipboard = QApplication::clipboard()) clipboard->setMimeData(mime);
    ShowStatus(Q(st::kCopiedToClipboard));
}

void DltScreeningPanel::ExportTickets() {
    if (ShownTickets().empty()) {
        ShowStatus(Q(dt::kNothingToExport));
        return;
    }
    const QString folder = ProgramDirectory() + Q(st::kExportFolder);
    // Made before the chooser opens, as the suggested path lies inside this folder.
    MakeDirectories(folder);
    const QString path = ChooseFile(this, {FileChoice::Mode::Save, Q(dt::kExportTitle),
                                           folder + QLatin1Char('/') + Q(dt::kExportName), Q(dt::kExportFilter)});
    if (path.isEmpty()) return;
    QString error;
    if (ExportTo(path, &error))
        ShowStatus(Q(dt::kExported).arg(path));
    else
        ShowStatus(Q(dt::kExportFailed).arg(error));
}

void DltScreeningPanel::SaveScheme() {
    const QString folder = ProgramDirectory() + Q(st::kSchemeFolder);
    MakeDirectories(folder);
    // The guarantee is not part of a scheme; LoadScheme fills that gap with the one chosen at the
    // time.
    const DltSchemeData scheme{selection_.front, selection_.back, selection_.additional};
    NewFileWriter writer;
    // Each step runs if the one before it succeeded, and the first failure leads to the message
    // with the writer's error.
    if (writer.Create(ToFsPath(folder), SchemeFileStem(LocalTimeNow()), ".sch") &&
        writer.Write(FormatDltScheme(scheme)) && writer.Finish())
        ShowStatus(Q(dt::kSchemeSaved).arg(QString::fromStdString(writer.path().string())));
    else
        ShowStatus(Q(st::kCreateFileFailed) + QString::fromStdString(writer.error()));
}

// Reads and checks the file into locals, so a refused one leaves the balls as they are. Files
// above kMaxSchemeFileBytes are not taken in.
void DltScreeningPanel::LoadScheme(const QString& file) {
    FileError error;
    const auto bytes = ReadBoundedFile(ToFsPath(file), kMaxSchemeFileBytes, &error);
    if (!bytes) {
        ShowStatus(Q(dt::kSchemeFailed).arg(QString::fromStdString(error.text)));
        return;
    }
    const std::string text = DecodeTextFile(*bytes);
    DltSchemeData scheme;
    QString refusal;
    // The game is checked before the format, so a scheme of another game gets a message naming
    // both games instead of being called malformed.
    if (SchemeGameOf(text) != GameId::Dlt)
        refusal = Q(dt::kSchemeOfOtherGame).arg(QFileInfo(file).fileName(), Q(Ssq.chineseName), Q(Dlt.chineseName));
    else if (!ParseDltScheme(text, scheme))
        refusal = Q(st::kSchemeFormatError);
    if (!refusal.isEmpty()) {
        ShowStatus(Q(dt::kSchemeFailed).arg(refusal));
        QMessageBox::warning(window(), Q(texts::kWindowTitle), refusal);
        return;
    }
    // Goes through Edit, which makes the whole load one undo step and keeps the present guarantee.
    // A scheme equal to the present selection adds no step.
    Edit({scheme.front, scheme.back, scheme.additional, selection_.guarantee}, Q(dt::kStepLoadScheme));
    ShowStatus(Q(dt::kSchemeLoaded));
}

// --- Painting ---------------------------------------------------------------------------

void DltScreeningPanel::paintEvent(QPaintEvent*) {
    const DrawHistory& history = workspace_.HistoryOf(GameId::Dlt);
    QPainter painter(this);
    painter.setFont(OmissionFont());
    const QFontMetrics metrics(painter.font());
    const auto draw = [&](const ZoneBallButton* button, int omission) {
        // Padded with a space to two characters, so 5 becomes " 5" and is centred like a two-digit
        // figure.
        const QString text = QStringLiteral("%1").arg(omission, 2);
        const QRect r = button->geometry();
        // Half the spare width on each side: a button 30 pixels wide and a text of 12 start the
        // text 9 pixels from the button's left edge.
        const int x = (r.width() - metrics.horizontalAdvance(text)) / 2 + r.left();
        painter.setPen(QColor(OmissionShade(omission), 60, 60));
        // drawText takes the baseline at this point, so the ascent is added to put the top of the
        // text line kOmissionOffset below the button's top.
        painter.drawText(QPoint(x, r.top() + kOmissionOffset + metrics.ascent()), text);
    };
    for (int n = 1; n <= DltShape::kFrontPool; ++n)
        draw(frontButtons_[static_cast<size_t>(n - 1)], FrontOmission(history, n));
    for (int n = 1; n <= DltShape::kBackPool; ++n)
        draw(backButtons_[static_cast<size_t>(n - 1)], BackOmission(history, n));
}

// --- Undo -------------------------------------------------------------------------------

DltSelectionStep::DltSelectionStep(DltScreeningPanel& panel, const DltSelection& before, const DltSelection& after,
                                   const QString& text)
    : QUndoCommand(text), panel_(&panel), before_(before), after_(after) {
    // QUndoStack drops an obsolete command instead of keeping it. Edit already turns equal
    // selections away, so this covers steps built elsewhere.
    setObsolete(before_ == after_);
}

// QUndoStack calls redo() as soon as a command is pushed, but Edit has applied the selection by
// then. While done_ is set the call clears it and does nothing else; later calls put after_ back.
void DltSelectionStep::redo() {
    if (done_) {
        done_ = false;
        return;
    }
    if (panel_) panel_->RestoreSelection(after_);
}

// Puts back the whole selection from before the step, guarantee and additional box included,
// without recording anything.
void DltSelectionStep::undo() {
    if (panel_) panel_->RestoreSelection(before_);
}

}  // namespace mirelk
