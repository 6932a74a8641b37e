// The "更多条件…" dialog over a workspace, and the chart pages' drop-down of
// the appended conditions.
#include <QAbstractButton>
#include <QAccessible>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>
#include <filesystem>
#include <functional>

#include "core/condition_backtest.h"
#include "screening/backtest_texts.h"
#include "ui/charts/analysis_page.h"
#include "ui/charts/trend_page.h"
#include "ui/screening/more_conditions_dialog.h"
#include "ui/state/edit_commands.h"
#include "ui/state/workspace.h"

using namespace mirelk;

class MoreConditionsTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Workspace> workspace_;

    QLineEdit* Edit(MoreConditionsDialog& dialog, const QString& name) {
        auto* edit = dialog.findChild<QLineEdit*>(name);
        if (!edit) qFatal("no %s", qPrintable(name));
        return edit;
    }

private slots:
    void init() {
        workspace_ = std::make_unique<Workspace>();
        QVERIFY(workspace_->LoadHistory(std::filesystem::path(MIRELK_RES_DIR)).ok);
    }

    // Every condition is a row: today's twenty as the workspace holds them, the
    // appended six off; each row's controls have names a screen reader speaks,
    // and each row shows its backtest figure.
    void listsEveryConditionWithItsBacktest() {
        MoreConditionsDialog dialog(*workspace_);
        const ConditionBacktest backtest = RunConditionBacktest(workspace_->CurrentConditionFilter(),
                                                                workspace_->History(), workspace_->AnalysisWindow());
        for (int k = 0; k < kConditionCount; ++k) {
            const QString name = QString::fromUtf8(Info(KindAt(k)).chartLabel.data());
            QCOMPARE(dialog.OnBox(k)->isChecked(), k < kScoredConditionCount);
            QCOMPARE(dialog.OnBox(k)->accessibleName(), name);
            QComboBox* lower = dialog.Bound(k, false);
            QCOMPARE(lower->currentIndex(), workspace_->BoundPositions()[static_cast<size_t>(2 * k)]);
            QCOMPARE(lower->accessibleName(), name + QStringLiteral("下限"));
            QCOMPARE(dialog.SetField(k)->accessibleName(), name + QStringLiteral("允许值"));
            QCOMPARE(dialog.BacktestLabel(k)->toolTip(),
                     QString::fromStdString(screening_texts::BacktestConditionTip(backtest, KindAt(k))));
        }
        QCOMPARE(Edit(dialog, QStringLiteral("moreGroup1"))->accessibleName(), QStringLiteral("定胆组1"));
    }

    // Sets, an appended condition and groups reach the workspace in one change;
    // the filter then admits exactly the set, and the groups come without gaps.
    void applyWritesSetsAndGroups() {
        MoreConditionsDialog dialog(*workspace_);
        QSignalSpy changed(workspace_.get(), &Workspace::conditionFilterChanged);
        const int repeat = Index(ConditionKind::RepeatCount);
        dialog.OnBox(repeat)->setChecked(true);
        Edit(dialog, QStringLiteral("moreAllowed%1").arg(repeat + 1))->setText(QStringLiteral("0-1"));
        Edit(dialog, QStringLiteral("moreAllowed3"))->setText(QStringLiteral("90-110, 120-130"));
        Edit(dialog, QStringLiteral("moreGroup2"))->setText(QStringLiteral("1,5,9,13,17:1-2"));
        QCOMPARE(dialog.Apply(), QString());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(workspace_->AllowedValues(ConditionKind::Sum), std::string("90-110,120-130"));
        QCOMPARE(workspace_->NumberGroups()[0], std::string("1,5,9,13,17:1-2"));
        QCOMPARE(workspace_->NumberGroups()[1], std::string());
        const ConditionFilter filter = workspace_->CurrentConditionFilter();
        QVERIFY(filter[ConditionKind::Sum].useAllowed);
        QCOMPARE(filter[ConditionKind::Sum].allowed.size(), size_t{32});
        QVERIFY(filter[ConditionKind::RepeatCount].enabled);
        QCOMPARE(filter[ConditionKind::RepeatCount].allowed, (std::vector<int>{0, 1}));
        QCOMPARE(filter.groups.size(), size_t{1});
        QVERIFY(filter.previous != kNoPreviousDraw);  // the newest draw of the history
        // The group's backtest figure is shown on its (now first) row.
        QVERIFY(!dialog.GroupBacktestLabel(0)->text().isEmpty());

        // 撤销 takes the whole dialog back in one step, 重做 brings it again.
        QCOMPARE(workspace_->SelectionUndo().count(), 1);
        QCOMPARE(workspace_->SelectionUndo().undoText(),
                 QStringLiteral("允许值 号码和值 90-110,120-130，允许值 重号个数 0-1 等 4 项"));
        workspace_->SelectionUndo().undo();
        QCOMPARE(workspace_->AllowedValues(ConditionKind::Sum), std::string());
        QCOMPARE(workspace_->NumberGroups()[0], std::string());
        QVERIFY(!workspace_->CurrentConditionFilter()[ConditionKind::RepeatCount].enabled);
        workspace_->SelectionUndo().redo();
        QCOMPARE(workspace_->AllowedValues(ConditionKind::Sum), std::string("90-110,120-130"));
        QCOMPARE(workspace_->NumberGroups()[0], std::string("1,5,9,13,17:1-2"));
        // 确定 with nothing changed is no step.
        QCOMPARE(dialog.Apply(), QString());
        QCOMPARE(workspace_->SelectionUndo().count(), 1);
    }

    // A malformed set or group is named with its bad token; nothing changes.
    void malformedEntriesChangeNothing() {
        const AppSettings before = workspace_->Settings();
        MoreConditionsDialog dialog(*workspace_);
        QSignalSpy changed(workspace_.get(), &Workspace::conditionFilterChanged);
        dialog.OnBox(0)->setChecked(false);
        Edit(dialog, QStringLiteral("moreAllowed3"))->setText(QStringLiteral("90-1x0"));
        QString problem = dialog.Apply();
        QVERIFY2(problem.contains(QStringLiteral("号码和值")) && problem.contains(QStringLiteral("90-1x0")),
                 qPrintable(problem));
        Edit(dialog, QStringLiteral("moreAllowed3"))->clear();
        Edit(dialog, QStringLiteral("moreGroup1"))->setText(QStringLiteral("1,5,40:1-2"));
        problem = dialog.Apply();
        QVERIFY2(problem.contains(QStringLiteral("定胆组1")) && problem.contains(QStringLiteral("40")),
                 qPrintable(problem));
        QCOMPARE(changed.count(), 0);
        // Every row (check box, bounds, set) and every group as it was.
        QVERIFY(workspace_->Settings().ssqFilter.conditions == before.ssqFilter.conditions);
        QCOMPARE(workspace_->Settings().ssqFilter.groups, before.ssqFilter.groups);

        // A picture of the dialog for the documentation, when asked for.
        if (const QByteArray shot = qgetenv("MIRELK_MORE_CONDITIONS_SHOT"); !shot.isEmpty()) {
            Edit(dialog, QStringLiteral("moreGroup1"))->setText(QStringLiteral("1,5,9,13,17:1-2"));
            Edit(dialog, QStringLiteral("moreAllowed20"))->setText(QStringLiteral("231,321,330"));
            QCOMPARE(dialog.Apply(), QString());
            dialog.show();
            dialog.ConditionArea()->ensureWidgetVisible(dialog.OnBox(kConditionCount - 1));
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QCoreApplication::sendPostedEvents();
            QVERIFY(dialog.grab().save(QString::fromLocal8Bit(shot)));
        }
    }

    // The backtest figures follow the edits made in the dialog at once, before
    // 确定; a row holding a set rests its drop-downs.
    void backtestFollowsTheDialogsEdits() {
        MoreConditionsDialog dialog(*workspace_);
        const int sum = Index(ConditionKind::Sum);
        const QString before = dialog.BacktestLabel(sum)->text();
        QVERIFY(dialog.Bound(sum, false)->isEnabled());
        dialog.SetField(sum)->setText(QStringLiteral("21-60"));
        QVERIFY(!dialog.Bound(sum, false)->isEnabled());
        QVERIFY(!dialog.Bound(sum, true)->isEnabled());
        ConditionFilter expected = workspace_->CurrentConditionFilter();
        expected[ConditionKind::Sum].useAllowed = true;
        expected[ConditionKind::Sum].allowed.clear();
        for (int v = 21; v <= 60; ++v) expected[ConditionKind::Sum].allowed.push_back(v);
        const ConditionBacktest backtest =
            RunConditionBacktest(expected, workspace_->History(), workspace_->AnalysisWindow());
        QCOMPARE(dialog.BacktestLabel(sum)->text(),
                 QString::fromStdString(screening_texts::BacktestConditionTip(backtest, ConditionKind::Sum)));
        QVERIFY(dialog.BacktestLabel(sum)->text() != before);
        // Switching a row off shows at once on the others' figures too.
        const int odd = Index(ConditionKind::OddCount);
        dialog.OnBox(odd)->setChecked(false);
        expected[ConditionKind::OddCount].enabled = false;
        QCOMPARE(dialog.BacktestLabel(odd)->text(),
                 QString::fromStdString(screening_texts::BacktestConditionTip(
                     RunConditionBacktest(expected, workspace_->History(), workspace_->AnalysisWindow()),
                     ConditionKind::OddCount)));
        // A group gets its figure as soon as it parses.
        QVERIFY(dialog.GroupBacktestLabel(0)->text().isEmpty());
        dialog.GroupField(0)->setText(QStringLiteral("1,5,9:1-"));
        QVERIFY(dialog.GroupBacktestLabel(0)->text().isEmpty());
        dialog.GroupField(0)->setText(QStringLiteral("1,5,9:1-2"));
        QVERIFY(!dialog.GroupBacktestLabel(0)->text().isEmpty());
        dialog.SetField(sum)->clear();
        QVERIFY(dialog.Bound(sum, false)->isEnabled());
        // Nothing reached the workspace before 确定.
        QCOMPARE(workspace_->AllowedValues(ConditionKind::Sum), std::string());
        QCOMPARE(workspace_->NumberGroups()[0], std::string());
    }

    // A malformed set names the bad token, the row's range and forms that are
    // accepted; a reversed range says so; what a Chinese keyboard types is read.
    void malformedSetsSayWhyAndFullWidthFormsAreRead() {
        MoreConditionsDialog dialog(*workspace_);
        const int odd = Index(ConditionKind::OddCount);
        dialog.SetField(odd)->setText(QStringLiteral("7"));
        QString problem = dialog.Apply();
        QVERIFY2(problem.contains(QStringLiteral("奇数个数：“7”不在 0–6 之间；可写 2-4 或 1,3,5")),
                 qPrintable(problem));
        dialog.SetField(odd)->setText(QStringLiteral("4-2"));
        problem = dialog.Apply();
        QVERIFY2(problem.contains(QStringLiteral("“4-2”前大后小，应写 2-4")), qPrintable(problem));
        QCOMPARE(workspace_->AllowedValues(ConditionKind::OddCount), std::string());
        dialog.SetField(odd)->clear();
        // A zone-code range holding no code would remove every ticket.
        dialog.SetField(Index(ConditionKind::ZoneRatio))->setText(QStringLiteral("13-14"));
        problem = dialog.Apply();
        QVERIFY2(problem.contains(QStringLiteral("三区比值：“13-14”之间没有三区比值")), qPrintable(problem));
        QCOMPARE(workspace_->AllowedValues(ConditionKind::ZoneRatio), std::string());
        dialog.SetField(Index(ConditionKind::ZoneRatio))->clear();
        dialog.SetField(odd)->setText(QStringLiteral("２-３，５"));
        dialog.GroupField(0)->setText(QStringLiteral("１，５，９：１－２"));
        QCOMPARE(dialog.Apply(), QString());
        QCOMPARE(workspace_->AllowedValues(ConditionKind::OddCount), std::string("2-3,5"));
        QCOMPARE(workspace_->NumberGroups()[0], std::string("1,5,9:1-2"));
    }

    // The dialog fits the 800×650 window; placeholders and backtest texts (the
    // long ones of a tolerance) are shown whole, as is the chart pages' «更多条件…».
    void fitsTheWindowAndCutsNoText() {
        workspace_->Commands().SetTolerance(1);
        MoreConditionsDialog dialog(*workspace_);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY2(dialog.width() <= 800 && dialog.height() <= 650,
                 qPrintable(QStringLiteral("%1×%2").arg(dialog.width()).arg(dialog.height())));
        QVERIFY(dialog.minimumSizeHint().width() <= 800 && dialog.minimumSizeHint().height() <= 650);
        const auto placeholderFits = [](QLineEdit* edit) {
            return edit->fontMetrics().horizontalAdvance(edit->placeholderText()) + 8 <= edit->width();
        };
        const auto labelWhole = [](QLabel* label) {
            return !label->text().isEmpty() && label->heightForWidth(label->width()) <= label->height();
        };
        for (int k = 0; k < kConditionCount; ++k) {
            QVERIFY2(placeholderFits(dialog.SetField(k)), qPrintable(dialog.SetField(k)->placeholderText()));
            QVERIFY2(dialog.BacktestLabel(k)->text().contains(QStringLiteral("恰有 1 个不符")),
                     qPrintable(dialog.BacktestLabel(k)->text()));
            QVERIFY2(labelWhole(dialog.BacktestLabel(k)), qPrintable(dialog.BacktestLabel(k)->text()));
            // Every column is in sight without scrolling sideways.
            QVERIFY(dialog.BacktestLabel(k)->geometry().right() <= dialog.ConditionArea()->viewport()->width());
        }
        dialog.GroupField(0)->setText(QStringLiteral("1,5,9,13,17:1-2"));
        for (int g = 0; g < kMaxNumberGroups; ++g) QVERIFY(placeholderFits(dialog.GroupField(g)));
        QVERIFY2(labelWhole(dialog.GroupBacktestLabel(0)), qPrintable(dialog.GroupBacktestLabel(0)->text()));

        AnalysisPage analysis(*workspace_);
        TrendPage trend(*workspace_);
        for (QWidget* page : {static_cast<QWidget*>(&analysis), static_cast<QWidget*>(&trend)}) {
            auto* more = page->findChild<QComboBox*>(QStringLiteral("moreItemsCombo"));
            QVERIFY(more->width() >= more->sizeHint().width());
        }
    }

    // Every row's box, drop-downs and set field, and every group field, are on
    // the accessibility tree under the row's name; a set and a group can be
    // typed through it and reach the workspace with 确定.
    void everyControlIsOnTheAccessibilityTree() {
        MoreConditionsDialog dialog(*workspace_);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QHash<QString, QAccessibleInterface*> byName;
        std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* node, int depth) {
            if (!node || depth > 12) return;
            byName.insert(node->text(QAccessible::Name) + QLatin1Char('/') + QString::number(node->role()), node);
            for (int c = 0; c < node->childCount(); ++c) walk(node->child(c), depth + 1);
        };
        walk(QAccessible::queryAccessibleInterface(&dialog), 0);
        const auto find = [&](const QString& name, QAccessible::Role role) {
            return byName.value(name + QLatin1Char('/') + QString::number(role));
        };
        for (int k = 0; k < kConditionCount; ++k) {
            const QString name = QString::fromUtf8(Info(KindAt(k)).chartLabel.data());
            QVERIFY2(find(name, QAccessible::CheckBox), qPrintable(name));
            for (bool upper : {false, true}) {
                QAccessibleInterface* bound =
                    find(name + (upper ? QStringLiteral("上限") : QStringLiteral("下限")), QAccessible::ComboBox);
                QVERIFY2(bound, qPrintable(name));
                QCOMPARE(bound->text(QAccessible::Value), dialog.Bound(k, upper)->currentText());
            }
            QVERIFY2(find(name + QStringLiteral("允许值"), QAccessible::EditableText), qPrintable(name));
        }
        for (int g = 0; g < kMaxNumberGroups; ++g)
            QVERIFY(find(QStringLiteral("定胆组%1").arg(g + 1), QAccessible::EditableText));

        // A bound is read and set through the bus, and rests while its row holds a set.
        QAccessibleInterface* lower = find(QStringLiteral("奇数个数下限"), QAccessible::ComboBox);
        QVERIFY(lower->valueInterface());
        lower->valueInterface()->setCurrentValue(1);
        QCOMPARE(dialog.Bound(0, false)->currentIndex(), 1);
        lower->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(lower->text(QAccessible::Value), dialog.Bound(0, false)->itemText(2));
        lower->setText(QAccessible::Value, dialog.Bound(0, false)->itemText(0));
        QCOMPARE(dialog.Bound(0, false)->currentIndex(), 0);
        find(QStringLiteral("奇数个数允许值"), QAccessible::EditableText)
            ->editableTextInterface()
            ->insertText(0, QStringLiteral("2"));
        QVERIFY(lower->state().disabled);
        lower->valueInterface()->setCurrentValue(3);
        QCOMPARE(dialog.Bound(0, false)->currentIndex(), 0);

        QAccessibleInterface* group = find(QStringLiteral("定胆组2"), QAccessible::EditableText);
        QVERIFY(group->editableTextInterface());
        group->editableTextInterface()->insertText(0, QStringLiteral("3,7,11:0-1"));
        QAccessibleInterface* sum = find(QStringLiteral("号码和值允许值"), QAccessible::EditableText);
        sum->editableTextInterface()->insertText(0, QStringLiteral("90-110"));
        QCOMPARE(group->text(QAccessible::Value), QStringLiteral("3,7,11:0-1"));
        QCOMPARE(dialog.Apply(), QString());
        QCOMPARE(workspace_->NumberGroups()[0], std::string("3,7,11:0-1"));
        QCOMPARE(workspace_->AllowedValues(ConditionKind::Sum), std::string("90-110"));
        QCOMPARE(workspace_->AllowedValues(ConditionKind::OddCount), std::string("2"));
    }

    // The chart pages keep today's radio buttons where they were; the appended
    // conditions come through the drop-down, which follows the radios.
    void chartPagesReachTheAppendedConditions() {
        AnalysisPage analysis(*workspace_);
        TrendPage trend(*workspace_);
        for (QWidget* page : {static_cast<QWidget*>(&analysis), static_cast<QWidget*>(&trend)}) {
            auto* more = page->findChild<QComboBox*>(QStringLiteral("moreItemsCombo"));
            QVERIFY(more);
            QCOMPARE(more->count(), 1 + kConditionCount - kScoredConditionCount);
            QCOMPARE(more->accessibleName(), QStringLiteral("更多条件…"));
            auto* first = page->findChild<QRadioButton*>(QStringLiteral("itemRadio0"));
            QVERIFY(first->isChecked());
            more->setCurrentIndex(1);
            emit more->activated(1);
            auto* repeat = page->findChild<QRadioButton*>(QStringLiteral("itemRadio%1").arg(kRadioChartItemCount));
            QVERIFY(repeat->isChecked());
            QVERIFY(!first->isChecked());
            QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(4, first->height() / 2));
            QVERIFY(first->isChecked());
            QCOMPARE(more->currentIndex(), 0);
            // No visible radio overlaps the drop-down.
            for (QRadioButton* radio : page->findChildren<QRadioButton*>())
                if (radio->isVisibleTo(page)) QVERIFY(!radio->geometry().intersects(more->geometry()));
        }
    }
};

QTEST_MAIN(MoreConditionsTest)
#include "test_more_conditions.moc"
