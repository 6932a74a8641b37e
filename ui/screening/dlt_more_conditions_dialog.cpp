/*
 * Lets the user edit the conditions and number groups of the Dlt filter and shows beside each
 * condition how it did in a backtest. Fill copies the workspace's settings into the controls, and
 * Pending reads the controls back into a settings copy. ShowBacktest runs on such a copy whenever
 * a condition row changes, while Apply commits one when OK is pressed. Until then the workspace's
 * settings stay untouched. The control arrays share one index, the condition item, so entry i of
 * each belongs to the same row.
 */
#include "ui/screening/dlt_more_conditions_dialog.h"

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
#include "settings/dlt_filter_settings.h"
#include "settings/settings_keys.h"
#include "ui/common/named_combo_accessible.h"
#include "ui/screening/dlt_screening_panel.h"
#include "ui/screening/dlt_screening_texts.h"
#include "ui/state/edit_commands.h"
#include "ui/state/workspace.h"
#include "ui/texts.h"

namespace mirelk {

using texts::Q;
namespace dt = dlt_texts;

namespace {

// Columns of the condition grid. Grid row 0 holds the headers, so item n sits in grid row n + 1.
enum Column { kOn, kName, kLower, kUpper, kAllowed, kBacktest };

// Items below kConditionCount take their label from the shared condition table, with the red-ball
// wording swapped for the front-zone one. Later items index kBackLabels from zero, so that table
// needs an entry for each of them.
QString ItemName(int item) {
    if (item < kConditionCount) return Q(Info(KindAt(item)).chartLabel).replace(QStringLiteral("红球"), Q(dt::kFront));
    return Q(dt::kBackLabels[item - kConditionCount]);
}

QLabel* Header(const char* text, QWidget* parent) {
    auto* label = new QLabel(Q(text), parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

}  // namespace

DltMoreConditionsDialog::DltMoreConditionsDialog(Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace) {
    setObjectName(QStringLiteral("dltMoreConditionsDialog"));
    setWindowTitle(Q(texts::kMoreConditionsTitle));
    setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("dltConditionArea"));
    area->setWidgetResizable(true);
    // With no sideways scrolling the rows have to fit the width of the area; the backtest column
    // gives way for that by wrapping its text.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* rows = new QWidget(area);
    auto* grid = new QGridLayout(rows);
    grid->setVerticalSpacing(2);
    grid->addWidget(Header(texts::kMoreColumnOn, rows), 0, kOn);
    grid->addWidget(Header(texts::kMoreColumnCondition, rows), 0, kName);
    grid->addWidget(Header(texts::kMoreColumnLower, rows), 0, kLower);
    grid->addWidget(Header(texts::kMoreColumnUpper, rows), 0, kUpper);
    grid->addWidget(Header(texts::kMoreColumnAllowed, rows), 0, kAllowed);
    grid->addWidget(Header(texts::kMoreColumnBacktest, rows), 0, kBacktest);
    for (int item = 0; item < kDltConditionItemCount; ++item) {
        const QString name = ItemName(item);
        // Object names count from 1: item 0 gets dltMoreOn1, dltMoreLower1 and so on.
        const QString row = QString::number(item + 1);
        const auto i = static_cast<size_t>(item);
        auto* on = new QCheckBox(rows);
        on->setObjectName(QStringLiteral("dltMoreOn") + row);
        on->setAccessibleName(name);
        grid->addWidget(on, item + 1, kOn, Qt::AlignHCenter);
        grid->addWidget(new QLabel(name, rows), item + 1, kName);
        // Side 0 is the lower bound, side 1 the upper; both offer the same list of positions.
        for (int side = 0; side < 2; ++side) {
            auto* combo = new QComboBox(rows);
            SpeakComboByName(combo);
            combo->setObjectName((side ? QStringLiteral("dltMoreUpper") : QStringLiteral("dltMoreLower")) + row);
            combo->setAccessibleName(name + Q(side ? texts::kMoreColumnUpper : texts::kMoreColumnLower));
            for (int pos = 0; pos < BoundListLength(GameId::Dlt, item); ++pos) combo->addItem(DltBoundText(item, pos));
            combo->setMaxVisibleItems(12);
            grid->addWidget(combo, item + 1, side ? kUpper : kLower);
            (side ? uppers_ : lowers_)[i] = combo;
            // Connected only after the list is filled: the first addItem moves the index from -1
            // to 0, and that signal would call ShowBacktest while later rows have no controls yet.
            connect(combo, &QComboBox::currentIndexChanged, this, &DltMoreConditionsDialog::ShowBacktest);
        }
        auto* set = new QLineEdit(rows);
        set->setObjectName(QStringLiteral("dltMoreAllowed") + row);
        set->setAccessibleName(name + Q(texts::kMoreColumnAllowed));
        set->setToolTip(Q(texts::kMoreAllowedHint));
        grid->addWidget(set, item + 1, kAllowed);
        sets_[i] = set;
        auto* figure = new QLabel(rows);
        figure->setObjectName(QStringLiteral("dltMoreBacktest") + row);
        figure->setWordWrap(true);
        // Ignoring the text's own width keeps a long figure from widening the grid; it wraps
        // within the stretched column, which is at least 200 pixels wide.
        figure->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        figure->setMinimumWidth(200);
        grid->addWidget(figure, item + 1, kBacktest);
        figures_[i] = figure;
        on_[i] = on;
        connect(on, &QCheckBox::toggled, this, &DltMoreConditionsDialog::ShowBacktest);
        connect(set, &QLineEdit::textChanged, this, &DltMoreConditionsDialog::ShowBacktest);
    }
    grid->setColumnStretch(kBacktest, 1);
    area->setWidget(rows);
    layout->addWidget(area, 1);

    layout->addWidget(new QLabel(Q(dt::kGroupsLabel), this));
    auto* groupRow = new QGridLayout;
    for (int g = 0; g < kMaxNumberGroups; ++g) {
        const QString name = Q(dt::kGroupName).arg(g + 1);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("dltMoreGroup") + QString::number(g + 1));
        edit->setAccessibleName(name);
        edit->setPlaceholderText(Q(dt::kGroupPlaceholder));
        edit->setToolTip(Q(dt::kGroupHint));
        groupRow->addWidget(new QLabel(name, this), g / 3, 2 * (g % 3));
        groupRow->addWidget(edit, g / 3, 2 * (g % 3) + 1);
        groups_[static_cast<size_t>(g)] = edit;
    }
    layout->addLayout(groupRow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    for (QAbstractButton* button : buttons->buttons()) {
        const bool ok = buttons->buttonRole(button) == QDialogButtonBox::AcceptRole;
        button->setText(Q(ok ? texts::kMoreOk : texts::kMoreCancel));
        button->setObjectName(ok ? QStringLiteral("dltMoreOkButton") : QStringLiteral("dltMoreCancelButton"));
    }
    // The dialog closes only when Apply reports no problem; otherwise the message is shown and the
    // entries stay as typed for correction.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        const QString problem = Apply();
        if (problem.isEmpty())
            accept();
        else
            QMessageBox::warning(this, Q(texts::kWindowTitle), problem);
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(780, 600);  // inside the 800×650 window it is opened from
    // Comes last because it writes to every control created above and then runs the first
    // backtest.
    Fill();
}

void DltMoreConditionsDialog::Fill() {
    // The setters below emit the change signals wired to ShowBacktest. The flag silences them, so
    // no backtest runs on half-filled rows; a single one follows once all are set.
    filling_ = true;
    const FilterSettings& filter = workspace_.DltFilterSettings();
    for (int item = 0; item < kDltConditionItemCount; ++item) {
        const auto i = static_cast<size_t>(item);
        const ConditionSetting& row = filter.conditions[i];
        on_[i]->setChecked(row.enabled);
        // Settings hold bound values while the drop-downs hold list positions; Pending makes the
        // opposite conversion with BoundAtPosition.
        lowers_[i]->setCurrentIndex(PositionOfBound(GameId::Dlt, item, row.lower));
        uppers_[i]->setCurrentIndex(PositionOfBound(GameId::Dlt, item, row.upper));
        sets_[i]->setText(QString::fromStdString(row.allowed));
    }
    for (int g = 0; g < kMaxNumberGroups; ++g)
        groups_[static_cast<size_t>(g)]->setText(QString::fromStdString(filter.groups[static_cast<size_t>(g)]));
    filling_ = false;
    ShowBacktest();
}

// Builds settings from the controls without changing the workspace. An entry that does not parse
// is left out of the result, so the backtest can run while the user is still typing. A caller that
// passes `problem` learns of the first such entry; it must pass an empty string, as a filled one
// is never overwritten.
FilterSettings DltMoreConditionsDialog::Pending(QString* problem) const {
    // Starting from the current settings keeps the values of fields that have no control here.
    FilterSettings next = workspace_.DltFilterSettings();
    const auto bad = [problem](const QString& what, const std::string& token) {
        if (problem && problem->isEmpty()) *problem = Q(dt::kBadEntry).arg(what, QString::fromStdString(token));
    };
    for (int item = 0; item < kDltConditionItemCount; ++item) {
        const auto i = static_cast<size_t>(item);
        ConditionSetting& row = next.conditions[i];
        row.enabled = on_[i]->isChecked();
        row.lower = BoundAtPosition(GameId::Dlt, item, lowers_[i]->currentIndex());
        row.upper = BoundAtPosition(GameId::Dlt, item, uppers_[i]->currentIndex());
        // Trimmed, so a field of blanks counts as no set at all.
        row.allowed = sets_[i]->text().trimmed().toStdString();
        // The parsed values are dropped; parsing only checks the entry, and the trimmed text
        // itself is what gets stored.
        std::vector<int> values;
        std::string token;
        if (!row.allowed.empty() && !ParseDltAllowedValues(item, row.allowed, values, token)) {
            bad(ItemName(item), token);
            row.allowed.clear();
        }
    }
    // Kept in order without gaps, so the n-th group given is 定胆组n everywhere.
    next.groups = {};
    // Moves on only after a group has parsed. With fields 1 and 3 filled, their groups land in
    // slots 0 and 1; since each field adds at most one, the index stays within the array.
    int given = 0;
    for (int g = 0; g < kMaxNumberGroups; ++g) {
        const std::string text = groups_[static_cast<size_t>(g)]->text().trimmed().toStdString();
        if (text.empty()) continue;
        NumberGroup group;
        std::string token;
        if (!ParseNumberGroup(text, group, token, nullptr, DltShape::kFrontPool, DltShape::kFrontPicks)) {
            bad(Q(dt::kGroupName).arg(g + 1), token);
            continue;
        }
        // Unlike an allowed set, a group is stored as FormatNumberGroup writes it, not as it was
        // typed.
        next.groups[static_cast<size_t>(given++)] = FormatNumberGroup(group, DltShape::kFrontPool);
    }
    return next;
}

void DltMoreConditionsDialog::ShowBacktest() {
    // Fill makes its own call once the flag is down.
    if (filling_) return;
    // Null because a half-typed entry is no reason for a message here; it simply does not count in
    // this run.
    const FilterSettings pending = Pending(nullptr);
    // The controls supply the settings only, so `previous` is taken from the workspace's current
    // filter.
    DltConditionFilter filter = DltFilterOfSettings(pending, workspace_.CurrentDltFilter().previous);
    const DltConditionBacktest backtest =
        RunConditionBacktest(filter, workspace_.HistoryOf(GameId::Dlt), workspace_.AnalysisWindow());
    for (int item = 0; item < kDltConditionItemCount; ++item) {
        const auto i = static_cast<size_t>(item);
        const auto& figure = backtest.conditions[i];
        // The percentage has one decimal and is a share of backtest.judged, not of the window
        // named in the same text.
        const QString tip = Q(dt::kBacktestRowTip)
                                .arg(backtest.window)
                                .arg(figure.passedAlone)
                                .arg(SharePercent(figure.passedAlone, backtest.judged), 0, 'f', 1)
                                .arg(figure.marginalRejects);
        figures_[i]->setText(tip);
        figures_[i]->setToolTip(tip);
        // A row holding a set rests its drop-downs, as on the page.
        lowers_[i]->setEnabled(sets_[i]->text().trimmed().isEmpty());
        // Blanks count as empty here as they do in Pending. Disabled drop-downs keep their
        // positions and Pending still reads them, so the bounds are there again when the set is
        // cleared.
        uppers_[i]->setEnabled(sets_[i]->text().trimmed().isEmpty());
    }
}

// Returns the message to show, or an empty string on success. One bad entry stops the whole
// commit, so settings are never stored with that entry silently dropped.
QString DltMoreConditionsDialog::Apply() {
    QString problem;
    const FilterSettings next = Pending(&problem);
    if (!problem.isEmpty()) return Q(texts::kMoreBadEntry).arg(problem);
    workspace_.Commands().SetDltFilter(next, Q(texts::kMoreConditionsButton));
    // Reloads the controls from the workspace after the commit, so groups appear in their stored
    // form, closed up without gaps.
    Fill();
    return {};
}

}  // namespace mirelk
