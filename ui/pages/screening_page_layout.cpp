// The controls of the compound screening page and where they stand, in dialog
// units of the design font (530 x 332 for the whole page).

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
#include "ui/pages/ball_button.h"
#include "ui/pages/result_list_model.h"
#include "ui/pages/screening_page.h"

namespace mirelk {

namespace st = screening_texts;

namespace {

// The length goes along with the pointer, so a view into a longer string converts just its own
// part; a terminating zero is not needed.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
QString Q(const std::string& text) { return QString::fromStdString(text); }
// Pads with a zero to two places, 7 giving "07" and 12 giving "12", so the object names of the
// condition rows sort in row order.
QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Takes a widget already built on its parent and returns it in its own type, so that creating,
// naming, placing and storing it fit in one expression. The coordinates are dialog units, which
// DesignRect turns into the widget's geometry.
template <typename Widget>
Widget* Place(Widget* widget, const char* name, int x, int y, int w, int h) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(DesignRect(x, y, w, h));
    return widget;
}

// The accessible name is a copy taken at creation: a label made with an empty text gets an empty
// one, and a later setText does not change it.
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

// The height of 12 is that of the closed box; a longer list than 12 entries scrolls when it drops
// down. The list starts empty, and the first entry a caller adds becomes the selected one.
QComboBox* MakeCombo(QWidget* page, const char* name, int x, int y, int w) {
    auto* combo = Place(new QComboBox(page), name, x, y, w, 12);
    combo->setMaxVisibleItems(12);
    return combo;
}

// Returns nothing because no member refers to a frame later; the page owns it as parent.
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
// The balls fill row by row from these corners. The last of the 11 red columns starts at 15 + 16 ×
// 10 = 175 and ends at 189, inside the frame's right edge at 199. The last of the 8 blue columns
// ends at 141, which leaves the space from 146 on for the expansion controls.
constexpr int kBallLeft = 15, kRedTop = 29, kBlueTop = 101;
constexpr int kRedsPerRow = 11, kBluesPerRow = 8;

// Condition rows: check box, lower bound, label, upper bound.
constexpr int kConditionTop = 17, kConditionPitch = 13;

}  // namespace

// To be run once, with m_engine already set, because CreateResultGroup dereferences it. Frames and
// controls are all children of the page, so every coordinate here and in the Create methods counts
// from the page's corner, not from a frame's. Among siblings the one created later lies on top.
void CChildDlg1::CreateControls() {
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

void CChildDlg1::CreateSelectionGroup() {
    MakeLabel(this, st::kRedBallsCaption, "redBallsCaption", 13, 20, 82);
    m_redCount = MakeCombo(this, "redCountCombo", 96, 17, 28);
    // Starts at 0, so the selected index is itself the number of balls to pick and the list has
    // kRedMax + 1 entries.
    for (int n = 0; n <= kRedMax; ++n) m_redCount->addItem(Q(st::PickCountItem(n)));
    m_redSmart = MakeButton(this, st::kSmartButton, "redSmartButton", 126, 17, 22, 12);
    m_redRandom = MakeButton(this, st::kRandomButton, "redRandomButton", 150, 17, 22, 12);
    m_redClear = MakeButton(this, st::kClearButton, "redClearButton", 174, 17, 22, 12);
    for (int red = 1; red <= kRedMax; ++red) {
        auto* button = new CRedButton(red, this);
        const int i = red - 1;
        // Red 12 has i = 11: column 11 % 11 = 0 and row 11 / 11 = 1, so it stands at x 15, y 49,
        // directly below red 1.
        button->setGeometry(DesignRect(kBallLeft + kBallPitch * (i % kRedsPerRow),
                                       kRedTop + kBallRowPitch * (i / kRedsPerRow), kBallWidth, kBallHeight));
        // The slot is the ball number minus one; whoever indexes m_redButtons by number has to
        // subtract one.
        m_redButtons[static_cast<size_t>(i)] = button;
    }

    MakeLabel(this, st::kBlueBallsCaption, "blueBallsCaption", 13, 91, 40);
    m_blueCount = MakeCombo(this, "blueCountCombo", 96, 89, 28);
    for (int n = 0; n <= kBlueMax; ++n) m_blueCount->addItem(Q(st::PickCountItem(n)));
    m_blueSmart = MakeButton(this, st::kSmartButton, "blueSmartButton", 126, 89, 22, 12);
    m_blueRandom = MakeButton(this, st::kRandomButton, "blueRandomButton", 150, 89, 22, 12);
    m_blueClear = MakeButton(this, st::kClearButton, "blueClearButton", 174, 89, 22, 12);
    for (int blue = 1; blue <= kBlueMax; ++blue) {
        auto* button = new CBlueButton(blue, this);
        const int i = blue - 1;
        // Same scheme with 8 to a row: blue 9 has i = 8, column 0 and row 1, and stands at x 15, y
        // 121.
        button->setGeometry(DesignRect(kBallLeft + kBallPitch * (i % kBluesPerRow),
                                       kBlueTop + kBallRowPitch * (i / kBluesPerRow), kBallWidth, kBallHeight));
        m_blueButtons[static_cast<size_t>(i)] = button;
    }

    m_expansionMode = MakeCombo(this, "expansionModeCombo", 146, 102, 50);
    // The entries keep the order of kExpansionModeItems, so the selected index is also the index
    // into that table.
    for (std::string_view item : st::kExpansionModeItems) m_expansionMode->addItem(Q(item));
    m_expand = MakeButton(this, st::kExpandButton, "expandButton", 146, 120, 50);

    MakeLabel(this, st::kTotalCaption, "totalCaption", 13, 146, 22);
    m_countLabel = MakeLabel(this, "", "countLabel", 37, 146, 158);

    // The selection lists as text, kept for whoever reads them; never shown.
    m_normalRedsLabel = MakeLabel(this, "", "normalRedsLabel", 13, 146, 1, 1);
    m_bankersLabel = MakeLabel(this, "", "bankersLabel", 13, 146, 1, 1);
    m_bluesLabel = MakeLabel(this, "", "bluesLabel", 13, 146, 1, 1);
    // An explicit hide is needed: a child that was never hidden becomes visible together with its
    // page, whatever its size.
    for (QLabel* hidden : {m_normalRedsLabel, m_bankersLabel, m_bluesLabel}) hidden->hide();
}

void CChildDlg1::CreateReductionGroup() {
    MakeLabel(this, st::kReductionModeCaption, "reductionModeCaption", 13, 176, 40);
    // Radio buttons with the same parent exclude each other by default, and these two have the
    // page as parent, not the frame. Another radio button put directly on the page would join
    // their group unless it gets a group of its own.
    m_standard = Place(new QRadioButton(Q(st::kReductionModeItems[0]), this), "standardRadio", 55, 175, 86, 10);
    m_withBankers = Place(new QRadioButton(Q(st::kReductionModeItems[1]), this), "withBankersRadio", 143, 175, 52, 10);
    for (QRadioButton* radio : {m_standard, m_withBankers}) radio->setAccessibleName(radio->text());
    // With one button checked from the start there is always a choice, since a click can only move
    // the mark to the other button.
    m_standard->setChecked(true);

    MakeLabel(this, st::kGuaranteeCaption, "guaranteeCaption", 13, 192, 40);
    m_guarantee = MakeCombo(this, "guaranteeCombo", 55, 190, 50);
    for (std::string_view item : st::kGuaranteeItems) m_guarantee->addItem(Q(item));

    m_defaultReduction = MakeButton(this, st::kDefaultReductionButton, "defaultReductionButton", 13, 207, 86);
    m_shuffle = MakeButton(this, st::kShuffleButton, "shuffleButton", 107, 207, 86);
    m_reductionNote = MakeLabel(this, st::kReductionNote, "reductionNote", 11, 224, 186);
    m_reductionLabel = MakeLabel(this, "", "reductionLabel", 13, 237, 182);
}

void CChildDlg1::CreateWaterGroup() {
    MakeLabel(this, st::kWaterCaption, "waterCaption", 13, 269, 60);
    m_water1 = MakeCombo(this, "water1Combo", 75, 267, 30);
    m_water2 = MakeCombo(this, "water2Combo", 109, 267, 30);
    // Both drop-downs get the same list, so a given index means the same position in each.
    for (QComboBox* combo : {m_water1, m_water2})
        for (int n = 0; n < kWaterPositions; ++n) combo->addItem(Q(st::WaterItem(n)));
    m_waterLabel = MakeLabel(this, "", "waterLabel", 13, 287, 122);
    m_waterButton = MakeButton(this, st::kWaterButton, "waterButton", 137, 284, 58);

    // These two stand below the frame, which ends at 256 + 48 = 304. Their lower edge, 309 + 14 =
    // 323, lines up with the bottom of the two tall frames.
    m_saveScheme = MakeButton(this, st::kSaveSchemeButton, "saveSchemeButton", 7, 309, 90);
    m_loadScheme = MakeButton(this, st::kLoadSchemeButton, "loadSchemeButton", 109, 309, 90);
}

// Builds one row per condition, and the index k ties together the kind, the check box, both bounds
// and the label. Rows start at 17 + 13 × k: row 0 at 17, row 5 at 82. Twenty rows end at 276, just
// above the filter button at 280, so a longer list needs the controls below moved.
void CChildDlg1::CreateConditionGroup() {
    for (int k = 0; k < kConditionCount; ++k) {
        const ConditionKind kind = KindAt(k);
        const int y = kConditionTop + kConditionPitch * k;
        // Names count from one while k counts from zero: k = 0 gives "conditionCheck01",
        // "conditionLower01" and so on.
        const QString row = TwoDigits(k + 1);
        const QString text = Q(Info(kind).filterLabel);

        auto* check = new QCheckBox(this);
        check->setObjectName(QStringLiteral("conditionCheck") + row);
        check->setGeometry(DesignRect(213, y + 1, 10, 10));
        // The box shows no text of its own; it speaks for its row.
        check->setAccessibleName(text);
        check->setChecked(true);
        m_checks[static_cast<size_t>(k)] = check;

        auto* lower = new QComboBox(this);
        auto* upper = new QComboBox(this);
        lower->setObjectName(QStringLiteral("conditionLower") + row);
        upper->setObjectName(QStringLiteral("conditionUpper") + row);
        lower->setGeometry(DesignRect(224, y, 33, 12));
        upper->setGeometry(DesignRect(314, y, 33, 12));
        // Lower and upper list hold the same entries in the same order, so their positions can be
        // compared directly.
        for (int pos = 0; pos < BoundListSize(kind); ++pos) {
            const QString item = Q(st::BoundItem(kind, pos));
            lower->addItem(item);
            upper->addItem(item);
        }
        // The defaults are positions in the list, not bound values, and can only be selected after
        // the entries are in.
        lower->setCurrentIndex(Info(kind).defaultLowerPos);
        upper->setCurrentIndex(Info(kind).defaultUpperPos);
        lower->setMaxVisibleItems(12);
        upper->setMaxVisibleItems(12);
        // Bounds lie in pairs, lower at 2k and upper at 2k + 1: row 3 uses slots 6 and 7. m_bounds
        // therefore needs twice as many slots as there are conditions.
        m_bounds[static_cast<size_t>(2 * k)] = lower;
        m_bounds[static_cast<size_t>(2 * k + 1)] = upper;

        auto* label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("conditionLabel") + row);
        label->setGeometry(DesignRect(258, y + 2, 55, 9));
        label->setAlignment(Qt::AlignCenter);
        label->setAccessibleName(text);
        m_conditionLabels[static_cast<size_t>(k)] = label;
    }
    m_filterButton = MakeButton(this, st::kFilterButton, "filterButton", 215, 280, 60);
    // Higher than the usual 9 units to leave room for more than one line; aligned to the top, the
    // first line stays in place however many follow.
    m_filterLabel = MakeLabel(this, "", "filterLabel", 215, 297, 132, 22);
    m_filterLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_filterMenu = new QMenu(Q(st::kFilterMenuTitle), this);
    m_filterMenu->setObjectName(QStringLiteral("filterMenu"));
    // One name per entry of m_filterActions. The loop runs over the size of that array, so a new
    // action needs a name here and a text in kFilterMenuItems at the same position.
    const char* actionNames[] = {"filterExpansionAction", "filterReductionAction", "filterWaterAction"};
    for (size_t i = 0; i < m_filterActions.size(); ++i) {
        m_filterActions[i] = m_filterMenu->addAction(Q(st::kFilterMenuItems[i]));
        m_filterActions[i]->setObjectName(QString::fromLatin1(actionNames[i]));
    }
}

void CChildDlg1::CreateResultGroup() {
    // One separator per row: "Space" needs the width of the drop-down.
    MakeLabel(this, st::kNumberSeparatorCaption, "numberSeparatorCaption", 367, 19, 36);
    m_numberSeparator = MakeCombo(this, "numberSeparatorCombo", 405, 17, 48);
    // The index is the separator's number as NumberSeparatorLabel counts it. The settings page
    // fills its own drop-down from the same function, so an index carries over between the pages.
    for (int i = 0; i < kNumberSeparatorCount; ++i) m_numberSeparator->addItem(QString::fromLatin1(NumberSeparatorLabel(i)));
    MakeLabel(this, st::kRedBlueSeparatorCaption, "redBlueSeparatorCaption", 367, 33, 36);
    m_redBlueSeparator = MakeCombo(this, "redBlueSeparatorCombo", 405, 31, 48);
    for (int i = 0; i < kRedBlueSeparatorCount; ++i)
        m_redBlueSeparator->addItem(QString::fromLatin1(RedBlueSeparatorLabel(i)));

    m_resultList = Place(new QTableView(this), "resultList", 367, 47, 150, 250);
    // The page owns the model as its parent; setModel does not take it over.
    m_model = new ResultListModel(*m_engine, this);
    m_resultList->setModel(m_model);
    m_resultList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_resultList->setShowGrid(false);
    m_resultList->setWordWrap(false);
    m_resultList->verticalHeader()->hide();
    // Fixed row heights: scrolling 2,833,600 rows never measures a row.
    m_resultList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Taken from the font as it is now, in pixels; a later change of the list's font does not
    // alter the row height.
    m_resultList->verticalHeader()->setDefaultSectionSize(m_resultList->fontMetrics().height() + 2);
    m_resultList->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Widths in pixels, unlike the dialog units elsewhere. They have to follow setModel, since the
    // header has no columns to size before it has a model.
    m_resultList->setColumnWidth(0, 40);
    m_resultList->setColumnWidth(1, 150);
    m_resultList->horizontalHeader()->setHighlightSections(false);

    m_exportButton = MakeButton(this, st::kExportButton, "exportButton", 367, 302, 72);
    m_clipboardButton = MakeButton(this, st::kClipboardButton, "clipboardButton", 445, 302, 72);
}

}  // namespace mirelk
