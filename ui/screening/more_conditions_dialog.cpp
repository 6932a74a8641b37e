/*
 * Builds a scrolling table of conditions and a block of number groups, shows live backtest figures
 * for what is entered, and hands the result to the workspace on OK. Fill copies the workspace's
 * choices into the fields. From then on an edit to a field runs ShowPendingState, which parses the
 * fields into a filter of its own and backtests it without writing to the workspace. OK runs
 * Apply, which checks the sets and groups before it submits anything, so a bad entry keeps the
 * dialog open and Cancel has nothing to take back. The widget arrays are the shared state, so they
 * must be complete before Fill runs.
 */
#include "ui/screening/more_conditions_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/condition_backtest.h"
#include "core/condition_sets.h"
#include "screening/backtest_texts.h"
#include "screening/screening_texts.h"
#include "screening/set_problem_texts.h"
#include "settings/settings_keys.h"
#include "ui/common/named_combo_accessible.h"
#include "ui/state/edit_commands.h"
#include "ui/state/filter_steps.h"
#include "ui/state/workspace.h"
#include "ui/texts.h"

namespace mirelk {

using texts::Q;
namespace st = screening_texts;

// The dialog's size: inside the fixed 800×650 main window.
constexpr int kMoreConditionsWidth = 780;
constexpr int kMoreConditionsHeight = 600;

namespace {

// Grid columns of the condition table, left to right. Row 0 holds the headers, so condition k
// stands in row k + 1.
enum Column { kOn, kName, kLower, kUpper, kAllowed, kBacktest };

// Hands back the control with its own type, so a widget can be created, named and stored in one
// expression.
template <typename W>
W* Named(W* control, const QString& objectName, const QString& accessibleName) {
    control->setObjectName(objectName);
    control->setAccessibleName(accessibleName);
    return control;
}

QLabel* Header(const char* text, QWidget* parent) {
    auto* label = new QLabel(Q(text), parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// A field wide enough to show its placeholder whole.
void FitPlaceholder(QLineEdit* edit, const QString& placeholder) {
    edit->setPlaceholderText(placeholder);
    // The text width alone leaves out the field's frame and inner margins; the 16 extra pixels
    // make room for them.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(placeholder) + 16);
}

// A backtest figure: as many lines as its text needs in the column's width.
QLabel* FigureLabel(QWidget* parent, const QString& objectName) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // With the horizontal hint ignored, a long figure wraps instead of widening its column; the
    // width comes from the minimum below and the column's stretch.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setMinimumWidth(200);
    return label;
}

}  // namespace

// Creates the widgets, stores them in the arrays by condition or group index, and connects them.
// Fill stands last because it and ShowPendingState go through the whole of those arrays.
MoreConditionsDialog::MoreConditionsDialog(Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace) {
    setObjectName(QStringLiteral("moreConditionsDialog"));
    setWindowTitle(Q(texts::kMoreConditionsTitle));
    setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);

    area_ = Named(new QScrollArea(this), QStringLiteral("conditionArea"), Q(texts::kMoreConditionsTitle));
    area_->setWidgetResizable(true);
    // The rows have to fit the width, as there is no sideways scrolling; the backtest column is
    // the one that gives way.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* rows = new QWidget(area_);
    rows->setObjectName(QStringLiteral("conditionRows"));
    auto* grid = new QGridLayout(rows);
    grid->setVerticalSpacing(2);
    grid->addWidget(Header(texts::kMoreColumnOn, rows), 0, kOn);
    grid->addWidget(Header(texts::kMoreColumnCondition, rows), 0, kName);
    grid->addWidget(Header(texts::kMoreColumnLower, rows), 0, kLower);
    grid->addWidget(Header(texts::kMoreColumnUpper, rows), 0, kUpper);
    grid->addWidget(Header(texts::kMoreColumnAllowed, rows), 0, kAllowed);
    grid->addWidget(Header(texts::kMoreColumnBacktest, rows), 0, kBacktest);
    // Object names count from 1 like the grid rows: condition 0 stands in row 1 as "moreOn1",
    // "moreLower1", "moreUpper1" and so on.
    for (int k = 0; k < kConditionCount; ++k) {
        const ConditionInfo& info = Info(KindAt(k));
        const QString name = Q(info.chartLabel);
        const QString row = QString::number(k + 1);
        const int line = k + 1;
        // The box speaks for its row; the name stands in the next column.
        auto* on = Named(new QCheckBox(rows), QStringLiteral("moreOn") + row, name);
        grid->addWidget(on, line, kOn, Qt::AlignHCenter);
        on_[static_cast<size_t>(k)] = on;
        grid->addWidget(new QLabel(name, rows), line, kName);
        for (int side = 0; side < 2; ++side) {
            auto* combo = new QComboBox(rows);
            // Before anything about it reaches the bus, so its first interface is the named one.
            SpeakComboByName(combo);
            Named(combo, (side ? QStringLiteral("moreUpper") : QStringLiteral("moreLower")) + row,
                  name + Q(side ? texts::kMoreColumnUpper : texts::kMoreColumnLower));
            for (int pos = 0; pos < BoundListSize(info.kind); ++pos) combo->addItem(Q(st::BoundItem(info.kind, pos)));
            combo->setMaxVisibleItems(12);
            grid->addWidget(combo, line, side ? kUpper : kLower);
            // Lower and upper bounds are interleaved: condition 3 has its lower list at 6 and its
            // upper list at 7. Fill, ShowPendingState and Apply index by the same rule, and so do
            // the workspace's positions.
            bounds_[static_cast<size_t>(2 * k + side)] = combo;
            // Connected only after the items are in. Adding the first item moves the index from -1
            // to 0, and that signal would reach ShowPendingState while later rows are still null.
            connect(combo, &QComboBox::currentIndexChanged, this, &MoreConditionsDialog::ShowPendingState);
        }
        auto* set =
            Named(new QLineEdit(rows), QStringLiteral("moreAllowed") + row, name + Q(texts::kMoreColumnAllowed));
        // The placeholder names the forms this kind of condition accepts, so the field's minimum
        // width can differ from row to row.
        FitPlaceholder(set, Q(texts::kMoreAllowedPlaceholder).arg(Q(st::AcceptedSetForms(info.kind))));
        set->setToolTip(Q(texts::kMoreAllowedHint));
        grid->addWidget(set, line, kAllowed);
        sets_[static_cast<size_t>(k)] = set;
        auto* figure = FigureLabel(rows, QStringLiteral("moreBacktest") + row);
        grid->addWidget(figure, line, kBacktest);
        figures_[static_cast<size_t>(k)] = figure;
        connect(on, &QCheckBox::toggled, this, &MoreConditionsDialog::ShowPendingState);
        connect(set, &QLineEdit::textChanged, this, &MoreConditionsDialog::ShowPendingState);
    }
    grid->setColumnStretch(kBacktest, 1);
    area_->setWidget(rows);
    layout->addWidget(area_, 1);

    auto* groupsLabel = new QLabel(Q(texts::kMoreGroupsLabel), this);
    Named(groupsLabel, QStringLiteral("groupsLabel"), groupsLabel->text());
    layout->addWidget(groupsLabel);
    auto* groups = new QWidget(this);
    groups->setObjectName(QStringLiteral("groupRows"));
    auto* groupGrid = new QGridLayout(groups);
    groupGrid->setContentsMargins(0, 0, 0, 0);
    groupGrid->setVerticalSpacing(2);
    groupGrid->addWidget(Header(texts::kMoreGroupColumn, groups), 0, 1);
    groupGrid->addWidget(Header(texts::kMoreColumnBacktest, groups), 0, 2);
    for (int g = 0; g < kMaxNumberGroups; ++g) {
        const QString name = Q(st::kGroupLabel) + QString::number(g + 1);
        groupGrid->addWidget(new QLabel(name, groups), g + 1, 0);
        auto* edit = Named(new QLineEdit(groups), QStringLiteral("moreGroup") + QString::number(g + 1), name);
        FitPlaceholder(edit, Q(texts::kMoreGroupPlaceholder));
        edit->setToolTip(Q(texts::kMoreGroupHint));
        groupGrid->addWidget(edit, g + 1, 1);
        groupEdits_[static_cast<size_t>(g)] = edit;
        auto* figure = FigureLabel(groups, QStringLiteral("moreGroupBacktest") + QString::number(g + 1));
        groupGrid->addWidget(figure, g + 1, 2);
        groupFigures_[static_cast<size_t>(g)] = figure;
        connect(edit, &QLineEdit::textChanged, this, &MoreConditionsDialog::ShowPendingState);
    }
    groupGrid->setColumnStretch(2, 1);
    layout->addWidget(groups);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("moreConditionsButtons"));
    for (QAbstractButton* button : buttons->buttons()) {
        // The role tells the two buttons apart, so the captions and names come out right in
        // whatever order the platform's style lists them.
        const bool ok = buttons->buttonRole(button) == QDialogButtonBox::AcceptRole;
        button->setText(Q(ok ? texts::kMoreOk : texts::kMoreCancel));
        Named(button, ok ? QStringLiteral("moreOkButton") : QStringLiteral("moreCancelButton"), button->text());
    }
    // An empty string from Apply means the choices were handed over. Any other text is the message
    // to show, and the dialog stays open with the entries as typed.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        const QString problem = Apply();
        if (problem.isEmpty()) {
            accept();
        } else {
            QMessageBox::warning(this, Q(texts::kWindowTitle), problem);
        }
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Inside the 800×650 window it is opened from.
    resize(kMoreConditionsWidth, kMoreConditionsHeight);
    Fill();
}

// Loads the fields from the workspace, both on opening and after Apply. Each setter can emit a
// change signal, and filling_ keeps those from running a backtest on half-loaded fields; one run
// at the end covers them all.
void MoreConditionsDialog::Fill() {
    filling_ = true;
    const auto& flags = workspace_.ConditionFlags();
    const auto& positions = workspace_.BoundPositions();
    for (int k = 0; k < kConditionCount; ++k) {
        const auto i = static_cast<size_t>(k);
        on_[i]->setChecked(flags[i] != 0);
        // The workspace holds list positions here, not bound values; ShowPendingState turns a
        // position into its value with BoundAtPosition.
        bounds_[2 * i]->setCurrentIndex(positions[2 * i]);
        bounds_[2 * i + 1]->setCurrentIndex(positions[2 * i + 1]);
        sets_[i]->setText(QString::fromStdString(workspace_.AllowedValues(KindAt(k))));
    }
    const auto& groups = workspace_.NumberGroups();
    for (int g = 0; g < kMaxNumberGroups; ++g)
        groupEdits_[static_cast<size_t>(g)]->setText(QString::fromStdString(groups[static_cast<size_t>(g)]));
    // Must be cleared before the call below, which returns at once while the flag is set.
    filling_ = false;
    ShowPendingState();
}

// Recomputes the figures from the fields as they stand. Text that does not parse is passed over
// without a message, since it may be half typed; Apply is where it is reported.
void MoreConditionsDialog::ShowPendingState() {
    if (filling_) return;
    // The filter the dialog shows, parsed here from its own entries: the
    // workspace's filter with its rows, sets and groups as they stand.
    ConditionFilter filter = workspace_.CurrentConditionFilter();
    std::array<bool, kMaxNumberGroups> groupGiven{};
    for (int k = 0; k < kConditionCount; ++k) {
        const auto i = static_cast<size_t>(k);
        const int lower = bounds_[2 * i]->currentIndex(), upper = bounds_[2 * i + 1]->currentIndex();
        ConditionFilter::Entry& entry = filter.entries[i];
        // Replaces the row's whole entry with the check box and the two bounds; the allowed set
        // starts empty and is filled in below only if its text parses.
        entry = BoundsEntryOf(
            {on_[i]->isChecked(), BoundAtPosition(GameId::Ssq, k, lower), BoundAtPosition(GameId::Ssq, k, upper), {}});
        const std::string text = sets_[i]->text().trimmed().toStdString();
        std::string bad;
        entry.useAllowed = !text.empty() && ParseAllowedValues(KindAt(k), text, entry.allowed, bad);
        // A failed parse may have left some values behind, so the list is emptied whenever the set
        // is not in use.
        if (!entry.useAllowed) entry.allowed.clear();
        // A row holding a set rests its drop-downs, as on the page.
        bounds_[2 * i]->setEnabled(text.empty());
        // Depends on the field being blank, not on the text parsing: unreadable text also disables
        // the lists, while the entry falls back on their bounds.
        bounds_[2 * i + 1]->setEnabled(text.empty());
    }
    filter.groups.clear();
    for (int g = 0; g < kMaxNumberGroups; ++g) {
        const std::string text = groupEdits_[static_cast<size_t>(g)]->text().trimmed().toStdString();
        NumberGroup group;
        std::string bad;
        if (text.empty() || !ParseNumberGroup(text, group, bad)) continue;
        filter.groups.push_back(group);
        // Groups are packed in the filter, so this remembers which fields they came from. With
        // fields 1 and 3 filled, the filter holds groups 0 and 1, and the flags at 0 and 2 are
        // set.
        groupGiven[static_cast<size_t>(g)] = true;
    }
    const ConditionBacktest backtest = RunConditionBacktest(filter, workspace_.History(), workspace_.AnalysisWindow());
    for (int k = 0; k < kConditionCount; ++k) {
        const QString tip = Q(st::BacktestConditionTip(backtest, KindAt(k)));
        figures_[static_cast<size_t>(k)]->setText(tip);
        figures_[static_cast<size_t>(k)]->setToolTip(tip);
    }
    int item = 0;
    for (int g = 0; g < kMaxNumberGroups; ++g) {
        QString figure;
        // Walks the fields and the packed groups together, and item advances only on a field that
        // gave a group. With fields 1 and 3 filled, field 1 takes item 0, field 2 gets an empty
        // text that clears any old figure, and field 3 takes item 1. The size check keeps item
        // within the groups the backtest reports.
        if (groupGiven[static_cast<size_t>(g)] && item < static_cast<int>(backtest.filter.groups.size()))
            figure = Q(st::BacktestItemTip(backtest, GroupItem(item++)));
        groupFigures_[static_cast<size_t>(g)]->setText(figure);
        groupFigures_[static_cast<size_t>(g)]->setToolTip(figure);
    }
}

// Returns an empty string once the choices are submitted, or the message for the first bad entry,
// condition sets before groups.
QString MoreConditionsDialog::Apply() {
    // Every entry is checked first: a bad one leaves the workspace as it was.
    std::array<std::string, kConditionCount> sets{};
    for (int k = 0; k < kConditionCount; ++k) {
        const std::string text = sets_[static_cast<size_t>(k)]->text().trimmed().toStdString();
        if (text.empty()) continue;
        std::vector<int> values;
        std::string bad;
        SetProblem problem{};
        if (!ParseAllowedValues(KindAt(k), text, values, bad, &problem))
            return Q(texts::kMoreBadEntry).arg(Q(st::AllowedSetProblemText(KindAt(k), bad, problem)));
        // Stores the parsed values written out again rather than the typed text, so the workspace
        // gets one uniform spelling. A blank field leaves its string empty, which means no set.
        sets[static_cast<size_t>(k)] = FormatAllowedValues(KindAt(k), values);
    }
    std::array<std::string, kMaxNumberGroups> groups{};
    int given = 0;
    for (int g = 0; g < kMaxNumberGroups; ++g) {
        const std::string text = groupEdits_[static_cast<size_t>(g)]->text().trimmed().toStdString();
        if (text.empty()) continue;
        NumberGroup group;
        std::string bad;
        SetProblem problem{};
        if (!ParseNumberGroup(text, group, bad, &problem))
            return Q(texts::kMoreBadEntry).arg(Q(st::NumberGroupProblemText(g, bad, problem)));
        // Kept in order without gaps, so the n-th group given is 定胆组n everywhere.
        groups[static_cast<size_t>(given++)] = FormatNumberGroup(group);
    }
    std::array<int, kConditionCount> flags{};
    std::array<int, 2 * kConditionCount> positions{};
    for (int k = 0; k < kConditionCount; ++k) {
        const auto i = static_cast<size_t>(k);
        flags[i] = on_[i]->isChecked() ? 1 : 0;
        // Positions are taken even where a set has disabled the lists, so the bounds are still
        // there when the set is removed later.
        positions[2 * i] = bounds_[2 * i]->currentIndex();
        positions[2 * i + 1] = bounds_[2 * i + 1]->currentIndex();
    }
    // One step of the selection's undo, so 撤销 takes the whole dialog back.
    workspace_.Commands().SetConditionChoices({{flags, positions}, sets, groups});
    // Reloads the fields from the workspace, so they show the rewritten sets and the closed-up
    // groups: entries typed in fields 1 and 3 come back in 1 and 2.
    Fill();
    return {};
}

}  // namespace mirelk
