#include "ui/screening/more_conditions_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/condition_backtest.h"
#include "core/condition_sets.h"
#include "screening/backtest_texts.h"
#include "screening/screening_texts.h"
#include "ui/state/edit_commands.h"
#include "ui/state/filter_steps.h"
#include "ui/state/workspace.h"
#include "ui/texts.h"

namespace mirelk {

using texts::Q;
namespace st = screening_texts;

namespace {

enum Column { kOn, kName, kLower, kUpper, kAllowed, kBacktest, kColumnCount };

QWidget* Named(QWidget* control, const QString& objectName, const QString& accessibleName) {
    control->setObjectName(objectName);
    control->setAccessibleName(accessibleName);
    return control;
}

}  // namespace

MoreConditionsDialog::MoreConditionsDialog(Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace) {
    setObjectName(QStringLiteral("moreConditionsDialog"));
    setWindowTitle(Q(texts::kMoreConditionsTitle));
    setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);

    conditions_ = new QTableWidget(kConditionCount, kColumnCount, this);
    Named(conditions_, QStringLiteral("conditionTable"), Q(texts::kMoreConditionsTitle));
    conditions_->setHorizontalHeaderLabels({Q(texts::kMoreColumnOn), Q(texts::kMoreColumnCondition),
                                            Q(texts::kMoreColumnLower), Q(texts::kMoreColumnUpper),
                                            Q(texts::kMoreColumnAllowed), Q(texts::kMoreColumnBacktest)});
    conditions_->verticalHeader()->setVisible(false);
    conditions_->setSelectionMode(QAbstractItemView::NoSelection);
    conditions_->setTabKeyNavigation(false);
    for (int k = 0; k < kConditionCount; ++k) {
        const ConditionInfo& info = Info(KindAt(k));
        const QString name = Q(info.chartLabel);
        const QString row = QString::number(k + 1);
        // The box speaks for its row; the name stands in the next column.
        auto* on = new QTableWidgetItem;
        on->setData(Qt::AccessibleTextRole, name);
        on->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        conditions_->setItem(k, kOn, on);
        auto* label = new QTableWidgetItem(name);
        label->setFlags(Qt::ItemIsEnabled);
        conditions_->setItem(k, kName, label);
        for (int side = 0; side < 2; ++side) {
            auto* combo = new QComboBox(conditions_);
            Named(combo, (side ? QStringLiteral("moreUpper") : QStringLiteral("moreLower")) + row,
                  name + Q(side ? texts::kMoreColumnUpper : texts::kMoreColumnLower));
            for (int pos = 0; pos < BoundListSize(info.kind); ++pos) combo->addItem(Q(st::BoundItem(info.kind, pos)));
            combo->setMaxVisibleItems(12);
            conditions_->setCellWidget(k, side ? kUpper : kLower, combo);
            bounds_[static_cast<size_t>(2 * k + side)] = combo;
        }
        auto* set = new QLineEdit(conditions_);
        Named(set, QStringLiteral("moreAllowed") + row, name + Q(texts::kMoreColumnAllowed));
        set->setPlaceholderText(Q(texts::kMoreAllowedHint));
        set->setToolTip(Q(texts::kMoreAllowedHint));
        conditions_->setCellWidget(k, kAllowed, set);
        sets_[static_cast<size_t>(k)] = set;
        auto* figure = new QTableWidgetItem;
        figure->setFlags(Qt::ItemIsEnabled);
        conditions_->setItem(k, kBacktest, figure);
    }
    conditions_->resizeColumnsToContents();
    conditions_->setColumnWidth(kAllowed, 150);
    conditions_->setColumnWidth(kBacktest, 420);
    layout->addWidget(conditions_, 1);

    auto* groupsLabel = new QLabel(Q(texts::kMoreGroupsLabel), this);
    Named(groupsLabel, QStringLiteral("groupsLabel"), groupsLabel->text());
    layout->addWidget(groupsLabel);
    groups_ = new QTableWidget(kMaxNumberGroups, 2, this);
    Named(groups_, QStringLiteral("groupTable"), Q(texts::kMoreGroupsLabel));
    groups_->setHorizontalHeaderLabels({Q(texts::kMoreGroupColumn), Q(texts::kMoreColumnBacktest)});
    groups_->verticalHeader()->setVisible(false);
    groups_->setSelectionMode(QAbstractItemView::NoSelection);
    groups_->setTabKeyNavigation(false);
    for (int g = 0; g < kMaxNumberGroups; ++g) {
        auto* edit = new QLineEdit(groups_);
        const QString name = Q(st::kGroupLabel) + QString::number(g + 1);
        Named(edit, QStringLiteral("moreGroup") + QString::number(g + 1), name);
        edit->setPlaceholderText(Q(texts::kMoreGroupHint));
        edit->setToolTip(Q(texts::kMoreGroupHint));
        groups_->setCellWidget(g, 0, edit);
        groupEdits_[static_cast<size_t>(g)] = edit;
        auto* figure = new QTableWidgetItem;
        figure->setFlags(Qt::ItemIsEnabled);
        groups_->setItem(g, 1, figure);
    }
    groups_->setColumnWidth(0, 260);
    groups_->setColumnWidth(1, 520);
    groups_->setFixedHeight(groups_->horizontalHeader()->height() + kMaxNumberGroups * groups_->rowHeight(0) + 4);
    layout->addWidget(groups_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("moreConditionsButtons"));
    for (QAbstractButton* button : buttons->buttons()) {
        const bool ok = buttons->buttonRole(button) == QDialogButtonBox::AcceptRole;
        button->setText(Q(ok ? texts::kMoreOk : texts::kMoreCancel));
        Named(button, ok ? QStringLiteral("moreOkButton") : QStringLiteral("moreCancelButton"), button->text());
    }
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
    resize(900, 640);
    Fill();
}

void MoreConditionsDialog::Fill() {
    const auto& flags = workspace_.ConditionFlags();
    const auto& positions = workspace_.BoundPositions();
    const ConditionBacktest backtest =
        RunConditionBacktest(workspace_.CurrentConditionFilter(), workspace_.History(), workspace_.AnalysisWindow());
    for (int k = 0; k < kConditionCount; ++k) {
        const auto i = static_cast<size_t>(k);
        conditions_->item(k, kOn)->setCheckState(flags[i] ? Qt::Checked : Qt::Unchecked);
        bounds_[2 * i]->setCurrentIndex(positions[2 * i]);
        bounds_[2 * i + 1]->setCurrentIndex(positions[2 * i + 1]);
        sets_[i]->setText(QString::fromStdString(workspace_.AllowedValues(KindAt(k))));
        const QString tip = Q(st::BacktestConditionTip(backtest, KindAt(k)));
        conditions_->item(k, kBacktest)->setText(tip.section(QLatin1Char('\n'), 0, 0));
        conditions_->item(k, kBacktest)->setToolTip(tip);
    }
    const auto& groups = workspace_.NumberGroups();
    int given = 0;
    for (int g = 0; g < kMaxNumberGroups; ++g) {
        const std::string& text = groups[static_cast<size_t>(g)];
        groupEdits_[static_cast<size_t>(g)]->setText(QString::fromStdString(text));
        QString figure;
        if (!text.empty() && given < static_cast<int>(backtest.filter.groups.size()))
            figure = Q(st::BacktestItemTip(backtest, GroupItem(given++)));
        groups_->item(g, 1)->setText(figure);
        groups_->item(g, 1)->setToolTip(figure);
    }
}

QString MoreConditionsDialog::Apply() {
    // Every entry is checked first: a bad one leaves the workspace as it was.
    std::array<std::string, kConditionCount> sets{};
    for (int k = 0; k < kConditionCount; ++k) {
        const std::string text = sets_[static_cast<size_t>(k)]->text().trimmed().toStdString();
        if (text.empty()) continue;
        std::vector<int> values;
        std::string bad;
        if (!ParseAllowedValues(KindAt(k), text, values, bad))
            return Q(texts::kMoreBadEntry).arg(Q(Info(KindAt(k)).chartLabel), QString::fromStdString(bad));
        sets[static_cast<size_t>(k)] = FormatAllowedValues(KindAt(k), values);
    }
    std::array<std::string, kMaxNumberGroups> groups{};
    int given = 0;
    for (int g = 0; g < kMaxNumberGroups; ++g) {
        const std::string text = groupEdits_[static_cast<size_t>(g)]->text().trimmed().toStdString();
        if (text.empty()) continue;
        NumberGroup group;
        std::string bad;
        if (!ParseNumberGroup(text, group, bad))
            return Q(texts::kMoreBadEntry)
                .arg(Q(st::kGroupLabel) + QString::number(g + 1), QString::fromStdString(bad));
        // Kept in order without gaps, so the n-th group given is 定胆组n everywhere.
        groups[static_cast<size_t>(given++)] = FormatNumberGroup(group);
    }
    std::array<int, kConditionCount> flags{};
    std::array<int, 2 * kConditionCount> positions{};
    for (int k = 0; k < kConditionCount; ++k) {
        const auto i = static_cast<size_t>(k);
        flags[i] = conditions_->item(k, kOn)->checkState() == Qt::Checked ? 1 : 0;
        positions[2 * i] = bounds_[2 * i]->currentIndex();
        positions[2 * i + 1] = bounds_[2 * i + 1]->currentIndex();
    }
    // One step of the selection's undo, so 撤销 takes the whole dialog back.
    workspace_.Commands().SetConditionChoices({{flags, positions}, sets, groups});
    Fill();
    return {};
}

}  // namespace mirelk
