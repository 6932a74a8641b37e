// The controls of the compound screening page and where they stand, in dialog
// units at the fixed base units (530 x 332 for the whole page).

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "core/conditions.h"
#include "core/text.h"
#include "screening/screening_engine.h"
#include "screening/screening_texts.h"
#include "ui/common/dialog_units.h"
#include "ui/common/popup_accessible.h"
#include "ui/controls/row_number_column.h"
#include "ui/screening/ball_button.h"
#include "ui/screening/result_list_model.h"
#include "ui/screening/screening_page.h"
#include "ui/texts.h"

namespace mirelk {

using texts::Q;
using texts::TwoDigits;

namespace st = screening_texts;

namespace {

template <typename Widget>
Widget* Place(Widget* widget, const char* name, int x, int y, int w, int h) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(DluRect(x, y, w, h));
    return widget;
}

QLabel* MakeLabel(QWidget* page, std::string_view text, const char* name, int x, int y, int w, int h = 9) {
    auto* label = Place(new QLabel(Q(text), page), name, x, y, w, h);
    label->setAccessibleName(label->text());
    return label;
}

QPushButton* MakeButton(QWidget* page, std::string_view text, const char* name, int x, int y, int w, int h = 14) {
    auto* button = Place(new QPushButton(Q(text), page), name, x, y, w, h);
    button->setAccessibleName(button->text());
    return button;
}

QComboBox* MakeCombo(QWidget* page, const char* name, int x, int y, int w) {
    auto* combo = Place(new QComboBox(page), name, x, y, w, 12);
    combo->setMaxVisibleItems(12);
    return combo;
}

void MakeGroup(QWidget* page, std::string_view title, const char* name, int x, int y, int w, int h) {
    auto* group = Place(new QGroupBox(Q(title), page), name, x, y, w, h);
    group->setAccessibleName(group->title());
    // The group boxes only frame: the page paints the omission figures beneath
    // them and the controls stand on the page itself.
    group->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Ball buttons: 14 x 12 units, 16 units apart; rows 20 units apart so the
// omission figure fits under each.
constexpr int kBallWidth = 14, kBallHeight = 12, kBallPitch = 16, kBallRowPitch = 20;
constexpr int kBallLeft = 15, kRedTop = 29, kBlueTop = 101;
constexpr int kRedsPerRow = 11, kBluesPerRow = 8;

// Condition rows: check box, lower bound, label, upper bound.
constexpr int kConditionTop = 17, kConditionPitch = 13;

}  // namespace

void ScreeningPage::CreateControls() {
    // Group boxes first, so every control stands above them.
    MakeGroup(this, st::kGroupSelection, "groupSelection", 7, 7, 192, 155);
    MakeGroup(this, st::kGroupReduction, "groupReduction", 7, 163, 192, 89);
    MakeGroup(this, st::kGroupWater, "groupWater", 7, 256, 192, 48);
    MakeGroup(this, st::kGroupFilter, "groupFilter", 209, 7, 142, 316);
    MakeGroup(this, st::kGroupResult, "groupResult", 362, 7, 160, 316);
    CreateSelectionGroup();
    CreateReductionGroup();
    CreateWaterGroup();
    CreateConditionGroup();
    CreateResultGroup();
}

void ScreeningPage::CreateSelectionGroup() {
    MakeLabel(this, st::kRedBallsCaption, "redBallsCaption", 13, 20, 82);
    redCount_ = MakeCombo(this, "redCountCombo", 96, 17, 28);
    for (int n = 0; n <= kRedMax; ++n) redCount_->addItem(Q(st::PickCountItem(n)));
    redSmart_ = MakeButton(this, st::kSmartButton, "redSmartButton", 126, 17, 22, 12);
    redRandom_ = MakeButton(this, st::kRandomButton, "redRandomButton", 150, 17, 22, 12);
    redClear_ = MakeButton(this, st::kClearButton, "redClearButton", 174, 17, 22, 12);
    for (int red = 1; red <= kRedMax; ++red) {
        auto* button = new RedBallButton(red, this);
        const int i = red - 1;
        button->setGeometry(DluRect(kBallLeft + kBallPitch * (i % kRedsPerRow),
                                    kRedTop + kBallRowPitch * (i / kRedsPerRow), kBallWidth, kBallHeight));
        redButtons_[static_cast<size_t>(i)] = button;
    }
    BallButton::MakeGrid({redButtons_.begin(), redButtons_.end()}, kRedsPerRow);

    MakeLabel(this, st::kBlueBallsCaption, "blueBallsCaption", 13, 91, 40);
    blueCount_ = MakeCombo(this, "blueCountCombo", 96, 89, 28);
    for (int n = 0; n <= kBlueMax; ++n) blueCount_->addItem(Q(st::PickCountItem(n)));
    blueSmart_ = MakeButton(this, st::kSmartButton, "blueSmartButton", 126, 89, 22, 12);
    blueRandom_ = MakeButton(this, st::kRandomButton, "blueRandomButton", 150, 89, 22, 12);
    blueClear_ = MakeButton(this, st::kClearButton, "blueClearButton", 174, 89, 22, 12);
    for (int blue = 1; blue <= kBlueMax; ++blue) {
        auto* button = new BlueBallButton(blue, this);
        const int i = blue - 1;
        button->setGeometry(DluRect(kBallLeft + kBallPitch * (i % kBluesPerRow),
                                    kBlueTop + kBallRowPitch * (i / kBluesPerRow), kBallWidth, kBallHeight));
        blueButtons_[static_cast<size_t>(i)] = button;
    }
    BallButton::MakeGrid({blueButtons_.begin(), blueButtons_.end()}, kBluesPerRow);

    expansionMode_ = MakeCombo(this, "expansionModeCombo", 146, 102, 50);
    for (std::string_view item : st::kExpansionModeItems) expansionMode_->addItem(Q(item));
    expand_ = MakeButton(this, st::kExpandButton, "expandButton", 146, 120, 50);

    MakeLabel(this, st::kTotalCaption, "totalCaption", 13, 146, 22);
    countLabel_ = MakeLabel(this, "", "countLabel", 37, 146, 158);

    // The selection lists as text, kept for whoever reads them; never shown.
    normalRedsLabel_ = MakeLabel(this, "", "normalRedsLabel", 13, 146, 1, 1);
    bankersLabel_ = MakeLabel(this, "", "bankersLabel", 13, 146, 1, 1);
    bluesLabel_ = MakeLabel(this, "", "bluesLabel", 13, 146, 1, 1);
    for (QLabel* hidden : {normalRedsLabel_, bankersLabel_, bluesLabel_}) hidden->hide();
}

void ScreeningPage::CreateReductionGroup() {
    MakeLabel(this, st::kReductionModeCaption, "reductionModeCaption", 13, 176, 40);
    standard_ = Place(new QRadioButton(Q(st::kReductionModeItems[0]), this), "standardRadio", 55, 175, 86, 10);
    withBankers_ = Place(new QRadioButton(Q(st::kReductionModeItems[1]), this), "withBankersRadio", 143, 175, 52, 10);
    for (QRadioButton* radio : {standard_, withBankers_}) radio->setAccessibleName(radio->text());
    standard_->setChecked(true);

    MakeLabel(this, st::kGuaranteeCaption, "guaranteeCaption", 13, 192, 40);
    guarantee_ = MakeCombo(this, "guaranteeCombo", 55, 190, 50);
    for (std::string_view item : st::kGuaranteeItems) guarantee_->addItem(Q(item));

    defaultReduction_ = MakeButton(this, st::kDefaultReductionButton, "defaultReductionButton", 13, 207, 86);
    shuffle_ = MakeButton(this, st::kShuffleButton, "shuffleButton", 107, 207, 86);
    reductionNote_ = MakeLabel(this, st::kReductionNote, "reductionNote", 11, 224, 186);
    reductionLabel_ = MakeLabel(this, "", "reductionLabel", 13, 237, 182);
}

void ScreeningPage::CreateWaterGroup() {
    MakeLabel(this, st::kWaterCaption, "waterCaption", 13, 269, 60);
    water1_ = MakeCombo(this, "water1Combo", 75, 267, 30);
    water2_ = MakeCombo(this, "water2Combo", 109, 267, 30);
    for (QComboBox* combo : {water1_, water2_})
        for (int n = 0; n < kWaterPositions; ++n) combo->addItem(Q(st::WaterItem(n)));
    // Two lines high: a seven-digit count breaks the text at its gap instead of
    // running under the button.
    waterLabel_ = MakeLabel(this, "", "waterLabel", 13, 280, 122, 23);
    waterLabel_->setWordWrap(true);
    waterLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    waterButton_ = MakeButton(this, st::kWaterButton, "waterButton", 137, 284, 58);

    saveScheme_ = MakeButton(this, st::kSaveSchemeButton, "saveSchemeButton", 7, 309, 90);
    loadScheme_ = MakeButton(this, st::kLoadSchemeButton, "loadSchemeButton", 109, 309, 90);
}

void ScreeningPage::CreateConditionGroup() {
    for (int k = 0; k < kScoredConditionCount; ++k) {
        const ConditionKind kind = KindAt(k);
        const int y = kConditionTop + kConditionPitch * k;
        const QString row = TwoDigits(k + 1);
        const QString text = Q(Info(kind).filterLabel);

        auto* check = new QCheckBox(this);
        check->setObjectName(QStringLiteral("conditionCheck") + row);
        check->setGeometry(DluRect(213, y + 1, 10, 10));
        // The box shows no text of its own; it speaks for its row.
        check->setAccessibleName(text);
        check->setChecked(true);
        checks_[static_cast<size_t>(k)] = check;

        auto* lower = new QComboBox(this);
        auto* upper = new QComboBox(this);
        lower->setObjectName(QStringLiteral("conditionLower") + row);
        upper->setObjectName(QStringLiteral("conditionUpper") + row);
        lower->setGeometry(DluRect(224, y, 33, 12));
        upper->setGeometry(DluRect(314, y, 33, 12));
        for (int pos = 0; pos < BoundListSize(kind); ++pos) {
            const QString item = Q(st::BoundItem(kind, pos));
            lower->addItem(item);
            upper->addItem(item);
        }
        lower->setCurrentIndex(Info(kind).defaultLowerPos);
        upper->setCurrentIndex(Info(kind).defaultUpperPos);
        lower->setMaxVisibleItems(12);
        upper->setMaxVisibleItems(12);
        bounds_[static_cast<size_t>(2 * k)] = lower;
        bounds_[static_cast<size_t>(2 * k + 1)] = upper;

        auto* label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("conditionLabel") + row);
        label->setGeometry(DluRect(258, y + 2, 55, 9));
        label->setAlignment(Qt::AlignCenter);
        label->setAccessibleName(text);
        conditionLabels_[static_cast<size_t>(k)] = label;
    }
    filterButton_ = MakeButton(this, st::kFilterButton, "filterButton", 215, 280, 60);
    // The tolerance beside the button it changes: how many conditions a ticket may fail.
    MakeLabel(this, texts::kToleranceLabel, "toleranceLabel", 283, 282, 20);
    tolerance_ = MakeCombo(this, "toleranceCombo", 305, 281, 26);
    tolerance_->setAccessibleName(Q(texts::kToleranceLabel));
    for (int k = 0; k <= kMaxTolerance; ++k) tolerance_->addItem(QString::number(k));
    filterLabel_ = MakeLabel(this, "", "filterLabel", 215, 297, 132, 22);
    filterLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    filterMenu_ = new QMenu(Q(st::kFilterMenuTitle), this);
    filterMenu_->setObjectName(QStringLiteral("filterMenu"));
    const char* actionNames[] = {"filterExpansionAction", "filterReductionAction", "filterWaterAction"};
    for (size_t i = 0; i < filterActions_.size(); ++i) {
        filterActions_[i] = filterMenu_->addAction(Q(st::kFilterMenuItems[i]));
        filterActions_[i]->setObjectName(QString::fromLatin1(actionNames[i]));
    }
    ExposePopupMenu(filterButton_, filterMenu_);
}

void ScreeningPage::CreateResultGroup() {
    // One separator per row: "Space" needs the width of the drop-down.
    MakeLabel(this, st::kNumberSeparatorCaption, "numberSeparatorCaption", 367, 19, 36);
    numberSeparator_ = MakeCombo(this, "numberSeparatorCombo", 405, 17, 48);
    for (int i = 0; i < kNumberSeparatorCount; ++i)
        numberSeparator_->addItem(QString::fromLatin1(NumberSeparatorLabel(i)));
    MakeLabel(this, st::kRedBlueSeparatorCaption, "redBlueSeparatorCaption", 367, 33, 36);
    redBlueSeparator_ = MakeCombo(this, "redBlueSeparatorCombo", 405, 31, 48);
    for (int i = 0; i < kRedBlueSeparatorCount; ++i)
        redBlueSeparator_->addItem(QString::fromLatin1(RedBlueSeparatorLabel(i)));

    // The shown list over the history, beside the separators that shape its text.
    replayButton_ = MakeButton(this, texts::kReplayButton, "replayButton", 459, 23, 58);

    resultList_ = Place(new QTableView(this), "resultList", 367, 47, 150, 250);
    model_ = new ResultListModel(*engine_, this);
    resultList_->setModel(model_);
    resultList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    resultList_->setShowGrid(false);
    resultList_->setWordWrap(false);
    resultList_->verticalHeader()->hide();
    // Fixed row heights: scrolling 2,833,600 rows never measures a row.
    resultList_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    resultList_->verticalHeader()->setDefaultSectionSize(resultList_->fontMetrics().height() + 2);
    resultList_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    resultList_->setColumnWidth(0, 40);
    resultList_->setColumnWidth(1, 150);
    KeepRowNumberColumnFitted(resultList_, 0, 40);
    resultList_->horizontalHeader()->setHighlightSections(false);

    exportButton_ = MakeButton(this, st::kExportButton, "exportButton", 367, 302, 72);
    clipboardButton_ = MakeButton(this, st::kClipboardButton, "clipboardButton", 445, 302, 72);
}

}  // namespace mirelk
