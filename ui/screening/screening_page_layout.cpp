// The controls of the compound screening page and where they stand, in dialog
// units at the fixed base units (530 x 332 for the whole page).

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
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
#include "ui/controls/placed_controls.h"
#include "ui/screening/ball_button.h"
#include "ui/screening/result_list_model.h"
#include "ui/screening/screening_page.h"
#include "ui/texts.h"

namespace mirelk {

using texts::Q;
using texts::TwoDigits;

namespace st = screening_texts;

namespace {

// Ball buttons: 14 x 12 units, 16 units apart; rows 20 units apart so the
// omission figure fits under each.
constexpr int kBallWidth = 14, kBallHeight = 12, kBallPitch = 16, kBallRowPitch = 20;
// Eleven reds at a pitch of 16 run from 15 to 15 + 10 * 16 + 14 = 189, inside the selection group,
// which ends at 199. The three red rows start at 29, 49 and 69, and the last leaves the units 81
// to 89 for its omission figures before the blue pick controls begin.
constexpr int kBallLeft = 15, kRedTop = 29, kBlueTop = 101;
// Both row lengths serve twice: they place the buttons and are passed to MakeGrid, so the grid it
// is given matches the one on screen.
constexpr int kRedsPerRow = 11, kBluesPerRow = 8;

// Condition rows: check box, lower bound, label, upper bound.
constexpr int kConditionTop = 17, kConditionPitch = 13;

}  // namespace

// Builds every control as a direct child of the page and fills the member pointers. engine_ has to
// exist before this runs, because the result group dereferences it for the list model.
void ScreeningPage::CreateControls() {
    // Group boxes first, so every control stands above them.
    selectionGroup_ = PlaceGroup(this, st::kGroupSelection, {7, 7, 192, 155}, "groupSelection");
    PlaceGroup(this, st::kGroupReduction, {7, 163, 192, 89}, "groupReduction");
    // The left column stacks without overlap: selection ends at 162, reduction runs from 163 to
    // 252 and water from 256 to 304. The scheme buttons stand below it at 309.
    PlaceGroup(this, st::kGroupWater, {7, 256, 192, 48}, "groupWater");
    PlaceGroup(this, st::kGroupFilter, {209, 7, 142, 316}, "groupFilter");
    PlaceGroup(this, st::kGroupResult, {362, 7, 160, 316}, "groupResult");
    // The group boxes only frame: the page paints the omission figures beneath
    // them and the controls stand on the page itself.
    for (QGroupBox* group : findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
        group->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Qt's default tab order follows the order in which widgets are created, so reordering these
    // calls, or the controls inside them, can change how the keyboard moves through the page.
    CreateSelectionGroup();
    CreateReductionGroup();
    CreateWaterGroup();
    CreateConditionGroup();
    // This has to come before the loop below, which reaches just the drop-downs that already exist
    // and are direct children of the page.
    CreateResultGroup();
    // Every drop-down of the page opens twelve rows.
    for (QComboBox* combo : findChildren<QComboBox*>(Qt::FindDirectChildrenOnly)) combo->setMaxVisibleItems(12);
}

void ScreeningPage::CreateSelectionGroup() {
    PlaceLabel(this, st::kRedBallsCaption, {13, 20, 82, 9}, "redBallsCaption");
    redCount_ = PlaceCombo(this, {}, {96, 17, 28, 12}, "redCountCombo");
    // Zero is included, so an item's index is the pick count itself and the list has kRedMax + 1
    // entries.
    for (int n = 0; n <= kRedMax; ++n) redCount_->addItem(Q(st::PickCountItem(n)));
    redSmart_ = PlaceButton(this, st::kSmartButton, {126, 17, 22, 12}, "redSmartButton");
    redRandom_ = PlaceButton(this, st::kRandomButton, {150, 17, 22, 12}, "redRandomButton");
    redClear_ = PlaceButton(this, st::kClearButton, {174, 17, 22, 12}, "redClearButton");
    for (int red = 1; red <= kRedMax; ++red) {
        // The page is the Qt parent and deletes the buttons; the array holds plain pointers.
        auto* button = new RedBallButton(red, this);
        const int i = red - 1;
        // Red 25 has i = 24, so column 24 % 11 = 2 and row 24 / 11 = 2, which puts it at x = 15 +
        // 32 = 47 and y = 29 + 40 = 69.
        button->setGeometry(DluRect(kBallLeft + kBallPitch * (i % kRedsPerRow),
                                    kRedTop + kBallRowPitch * (i / kRedsPerRow), kBallWidth, kBallHeight));
        // Balls count from 1 and slots from 0: red r is at redButtons_[r - 1], and the blue array
        // follows the same rule.
        redButtons_[static_cast<size_t>(i)] = button;
    }
    // Called once the array is full, since it receives the buttons in ball order and a null slot
    // would go along with them.
    BallButton::MakeGrid({redButtons_.begin(), redButtons_.end()}, kRedsPerRow);

    PlaceLabel(this, st::kBlueBallsCaption, {13, 91, 40, 9}, "blueBallsCaption");
    blueCount_ = PlaceCombo(this, {}, {96, 89, 28, 12}, "blueCountCombo");
    for (int n = 0; n <= kBlueMax; ++n) blueCount_->addItem(Q(st::PickCountItem(n)));
    blueSmart_ = PlaceButton(this, st::kSmartButton, {126, 89, 22, 12}, "blueSmartButton");
    blueRandom_ = PlaceButton(this, st::kRandomButton, {150, 89, 22, 12}, "blueRandomButton");
    blueClear_ = PlaceButton(this, st::kClearButton, {174, 89, 22, 12}, "blueClearButton");
    for (int blue = 1; blue <= kBlueMax; ++blue) {
        auto* button = new BlueBallButton(blue, this);
        const int i = blue - 1;
        // Blue 10 has i = 9, so column 1 and row 1, which gives x = 31 and y = 121.
        button->setGeometry(DluRect(kBallLeft + kBallPitch * (i % kBluesPerRow),
                                    kBlueTop + kBallRowPitch * (i / kBluesPerRow), kBallWidth, kBallHeight));
        blueButtons_[static_cast<size_t>(i)] = button;
    }
    BallButton::MakeGrid({blueButtons_.begin(), blueButtons_.end()}, kBluesPerRow);

    // Eight blues per row end at 15 + 7 * 16 + 14 = 141, which frees the strip from 146 for this
    // drop-down and the button under it. A ninth column would run into both.
    expansionMode_ = PlaceCombo(this, {}, {146, 102, 50, 12}, "expansionModeCombo");
    for (std::string_view item : st::kExpansionModeItems) expansionMode_->addItem(Q(item));
    expand_ = PlaceButton(this, st::kExpandButton, {146, 120, 50, 14}, "expandButton");

    PlaceLabel(this, st::kTotalCaption, {13, 146, 22, 9}, "totalCaption");
    countLabel_ = PlaceLabel(this, "", {37, 146, 158, 9}, "countLabel");
}

void ScreeningPage::CreateReductionGroup() {
    PlaceLabel(this, st::kReductionModeCaption, {13, 176, 40, 9}, "reductionModeCaption");
    // Radio buttons with the same parent exclude each other in Qt, and the parent here is the
    // page, not the group box. Another radio button placed directly on the page would join this
    // pair unless it got its own button group.
    standard_ = PlaceRadio(this, st::kReductionModeItems[0], {55, 175, 86, 10}, "standardRadio");
    withBankers_ = PlaceRadio(this, st::kReductionModeItems[1], {143, 175, 52, 10}, "withBankersRadio");
    // Without this neither radio would be checked at the start, and the page would show no
    // reduction mode.
    standard_->setChecked(true);

    PlaceLabel(this, st::kGuaranteeCaption, {13, 192, 40, 9}, "guaranteeCaption");
    guarantee_ = PlaceCombo(this, {}, {55, 190, 50, 12}, "guaranteeCombo");
    for (std::string_view item : st::kGuaranteeItems) guarantee_->addItem(Q(item));
    wheelTools_ = PlaceButton(this, texts::kWheelToolsButton, {109, 190, 86, 12}, "wheelToolsButton");
    wheelMenu_ = new QMenu(this);
    wheelMenu_->setObjectName(QStringLiteral("wheelToolsMenu"));
    generateWheel_ = wheelMenu_->addAction(Q(texts::kGenerateWheelItem));
    generateWheel_->setObjectName(QStringLiteral("generateWheelAction"));
    checkWheel_ = wheelMenu_->addAction(Q(texts::kCheckWheelItem));
    checkWheel_->setObjectName(QStringLiteral("checkWheelAction"));
    // setMenu makes the button open the menu by itself but does not take ownership; the menu stays
    // a child of the page.
    wheelTools_->setMenu(wheelMenu_);

    defaultReduction_ = PlaceButton(this, st::kDefaultReductionButton, {13, 207, 86, 14}, "defaultReductionButton");
    shuffle_ = PlaceButton(this, st::kShuffleButton, {107, 207, 86, 14}, "shuffleButton");
    reductionNote_ = PlaceLabel(this, st::kReductionNote, {11, 224, 186, 9}, "reductionNote");
    reductionLabel_ = PlaceLabel(this, "", {13, 237, 182, 9}, "reductionLabel");
}

void ScreeningPage::CreateWaterGroup() {
    PlaceLabel(this, st::kWaterCaption, {13, 269, 60, 9}, "waterCaption");
    water1_ = PlaceCombo(this, {}, {75, 267, 30, 12}, "water1Combo");
    water2_ = PlaceCombo(this, {}, {109, 267, 30, 12}, "water2Combo");
    // Both drop-downs get the same items in the same order, so an index means the same position in
    // either, from 0 to kWaterPositions - 1.
    for (QComboBox* combo : {water1_, water2_})
        for (int n = 0; n < kWaterPositions; ++n) combo->addItem(Q(st::WaterItem(n)));
    // Two lines high: a seven-digit count breaks the text at its gap instead of
    // running under the button.
    waterLabel_ = PlaceLabel(this, "", {13, 280, 122, 23}, "waterLabel");
    waterLabel_->setWordWrap(true);
    waterLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    waterButton_ = PlaceButton(this, st::kWaterButton, {137, 284, 58, 14}, "waterButton");

    saveScheme_ = PlaceButton(this, st::kSaveSchemeButton, {7, 309, 90, 14}, "saveSchemeButton");
    loadScheme_ = PlaceButton(this, st::kLoadSchemeButton, {109, 309, 90, 14}, "loadSchemeButton");
}

// Builds one row per scored condition, with row k at y = 17 + 13 * k. Row 19, the last of twenty,
// starts at 264 and ends at 276, just above the filter button at 280; a further row would overlap
// that button, so adding one means moving the controls below.
void ScreeningPage::CreateConditionGroup() {
    for (int k = 0; k < kScoredConditionCount; ++k) {
        const ConditionKind kind = KindAt(k);
        const int y = kConditionTop + kConditionPitch * k;
        // Object names count rows from 1 while the arrays count from 0, so the row with k = 0
        // carries the number 1 in its names.
        const QString row = TwoDigits(k + 1);
        const QString text = Q(Info(kind).filterLabel);

        auto* check = new QCheckBox(this);
        check->setObjectName(QStringLiteral("conditionCheck") + row);
        // The offsets of 1 and 2 units centre the lower check box and label against the 12-unit
        // drop-downs of the row.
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
        // Lower and upper share one item list, so their positions can be compared directly and a
        // default position fits either box.
        for (int pos = 0; pos < BoundListSize(kind); ++pos) {
            const QString item = Q(st::BoundItem(kind, pos));
            lower->addItem(item);
            upper->addItem(item);
        }
        // The defaults can be set only after the items are in, because a combo box has no such
        // index while it is empty.
        lower->setCurrentIndex(Info(kind).defaultLowerPos);
        upper->setCurrentIndex(Info(kind).defaultUpperPos);
        lower->setMaxVisibleItems(12);
        upper->setMaxVisibleItems(12);
        // Bounds lie in pairs: condition k has its lower bound at 2 * k and its upper at 2 * k +
        // 1, so k = 3 uses slots 6 and 7. SelectedBounds has room for two positions per condition
        // as well.
        bounds_[static_cast<size_t>(2 * k)] = lower;
        bounds_[static_cast<size_t>(2 * k + 1)] = upper;

        auto* label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("conditionLabel") + row);
        label->setGeometry(DluRect(258, y + 2, 55, 9));
        label->setAlignment(Qt::AlignCenter);
        label->setAccessibleName(text);
        conditionLabels_[static_cast<size_t>(k)] = label;
    }
    filterButton_ = PlaceButton(this, st::kFilterButton, {215, 280, 60, 14}, "filterButton");
    // The tolerance beside the button it changes: how many conditions a ticket may fail.
    PlaceLabel(this, texts::kToleranceLabel, {283, 282, 20, 9}, "toleranceLabel");
    tolerance_ = PlaceCombo(this, texts::kToleranceLabel, {305, 281, 26, 12}, "toleranceCombo");
    tolerance_->setToolTip(Q(texts::kToleranceTip));
    // The index equals the tolerance, from 0, where no condition may fail, up to and including
    // kMaxTolerance.
    for (int k = 0; k <= kMaxTolerance; ++k) tolerance_->addItem(QString::number(k));
    filterLabel_ = PlaceLabel(this, "", {215, 297, 82, 22}, "filterLabel");
    // Every condition, the appended ones included, with sets and number groups.
    moreButton_ = PlaceButton(this, texts::kMoreConditionsButton, {299, 297, 48, 14}, "moreConditionsButton");
    filterLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    filterMenu_ = new QMenu(Q(st::kFilterMenuTitle), this);
    filterMenu_->setObjectName(QStringLiteral("filterMenu"));
    // The names pair with kFilterMenuItems and filterActions_ by index. The loop runs to
    // filterActions_.size(), so both lists need an entry for each slot, in the same order.
    const char* actionNames[] = {"filterExpansionAction", "filterReductionAction", "filterWaterAction"};
    for (size_t i = 0; i < filterActions_.size(); ++i) {
        filterActions_[i] = filterMenu_->addAction(Q(st::kFilterMenuItems[i]));
        filterActions_[i]->setObjectName(QString::fromLatin1(actionNames[i]));
    }
    // Unlike the wheel tools button, this one gets no setMenu call here; FilterMenuPosition
    // supplies the point where the menu opens.
    ExposePopupMenu(filterButton_, filterMenu_);
}

void ScreeningPage::CreateResultGroup() {
    // One separator per row: "Space" needs the width of the drop-down.
    PlaceLabel(this, st::kNumberSeparatorCaption, {367, 19, 36, 9}, "numberSeparatorCaption");
    numberSeparator_ = PlaceCombo(this, {}, {405, 17, 48, 12}, "numberSeparatorCombo");
    // The item index is the separator's index in the label function. fromLatin1 suits these labels
    // as long as they stay within Latin-1; other text would come out garbled.
    for (int i = 0; i < kNumberSeparatorCount; ++i)
        numberSeparator_->addItem(QString::fromLatin1(NumberSeparatorLabel(i)));
    PlaceLabel(this, st::kRedBlueSeparatorCaption, {367, 33, 36, 9}, "redBlueSeparatorCaption");
    redBlueSeparator_ = PlaceCombo(this, {}, {405, 31, 48, 12}, "redBlueSeparatorCombo");
    for (int i = 0; i < kRedBlueSeparatorCount; ++i)
        redBlueSeparator_->addItem(QString::fromLatin1(RedBlueSeparatorLabel(i)));

    // The shown list over the history, beside the separators that shape its text.
    replayButton_ = PlaceButton(this, texts::kReplayButton, {459, 23, 58, 14}, "replayButton");

    // The column is filled closely: the table ends at 272, the note runs from 273 to 301 and the
    // buttons start at 302, so making one taller means shrinking another.
    resultList_ = Place(new QTableView(this), {367, 47, 150, 225}, "resultList");
    // Which list the rows are, and whether it still follows from the page: two
    // whole lines, the longest note («过滤条件已改变，列表仍是改变前的过滤结果
    // 2833600 注») included.
    shownListNote_ = PlaceLabel(this, "", {367, 273, 150, 28}, "shownListNote");
    shownListNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    shownListNote_->setWordWrap(true);
    // The model is a child of the page and reads from the page's own engine, so engine_ must not
    // be null here.
    model_ = new ResultListModel(*engine_, this);
    ShowAsResultList(resultList_, model_);

    exportButton_ = PlaceButton(this, st::kExportButton, {367, 302, 72, 14}, "exportButton");
    clipboardButton_ = PlaceButton(this, st::kClipboardButton, {445, 302, 72, 14}, "clipboardButton");
}

}  // namespace mirelk
