// The "更多条件…" dialog over a workspace, and the chart pages' drop-down of
// the appended conditions.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QUndoStack>
#include <QtTest>
#include <filesystem>

#include "core/condition_backtest.h"
#include "screening/backtest_texts.h"
#include "ui/charts/analysis_page.h"
#include "ui/charts/trend_page.h"
#include "ui/screening/more_conditions_dialog.h"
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
        QTableWidget* table = dialog.ConditionTable();
        QCOMPARE(table->rowCount(), kConditionCount);
        const ConditionBacktest backtest = RunConditionBacktest(workspace_->CurrentConditionFilter(),
                                                                workspace_->History(), workspace_->AnalysisWindow());
        for (int k = 0; k < kConditionCount; ++k) {
            const QString name = QString::fromUtf8(Info(KindAt(k)).chartLabel.data());
            QCOMPARE(table->item(k, 0)->checkState(), k < kScoredConditionCount ? Qt::Checked : Qt::Unchecked);
            QCOMPARE(table->item(k, 0)->data(Qt::AccessibleTextRole).toString(), name);
            auto* lower = qobject_cast<QComboBox*>(table->cellWidget(k, 2));
            QVERIFY(lower);
            QCOMPARE(lower->currentIndex(), workspace_->BoundPositions()[static_cast<size_t>(2 * k)]);
            QCOMPARE(lower->accessibleName(), name + QStringLiteral("下限"));
            QCOMPARE(table->cellWidget(k, 4)->accessibleName(), name + QStringLiteral("允许值"));
            QCOMPARE(table->item(k, 5)->toolTip(),
                     QString::fromStdString(screening_texts::BacktestConditionTip(backtest, KindAt(k))));
        }
        QCOMPARE(dialog.GroupTable()->rowCount(), kMaxNumberGroups);
        QCOMPARE(Edit(dialog, QStringLiteral("moreGroup1"))->accessibleName(), QStringLiteral("定胆组1"));
    }

    // Sets, an appended condition and groups reach the workspace in one change;
    // the filter then admits exactly the set, and the groups come without gaps.
    void applyWritesSetsAndGroups() {
        MoreConditionsDialog dialog(*workspace_);
        QSignalSpy changed(workspace_.get(), &Workspace::conditionFilterChanged);
        const int repeat = Index(ConditionKind::RepeatCount);
        dialog.ConditionTable()->item(repeat, 0)->setCheckState(Qt::Checked);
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
        QVERIFY(!dialog.GroupTable()->item(0, 1)->text().isEmpty());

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
        dialog.ConditionTable()->item(0, 0)->setCheckState(Qt::Unchecked);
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
        QCOMPARE(workspace_->Settings().check, before.check);
        QCOMPARE(workspace_->Settings().allowed, before.allowed);
        QCOMPARE(workspace_->Settings().groups, before.groups);

        // A picture of the dialog for the documentation, when asked for.
        if (const QByteArray shot = qgetenv("MIRELK_MORE_CONDITIONS_SHOT"); !shot.isEmpty()) {
            Edit(dialog, QStringLiteral("moreGroup1"))->setText(QStringLiteral("1,5,9,13,17:1-2"));
            Edit(dialog, QStringLiteral("moreAllowed20"))->setText(QStringLiteral("231,321,330"));
            QCOMPARE(dialog.Apply(), QString());
            dialog.show();
            dialog.ConditionTable()->scrollToItem(dialog.ConditionTable()->item(kConditionCount - 1, 0));
            QTest::qWait(50);
            QVERIFY(dialog.grab().save(QString::fromLocal8Bit(shot)));
        }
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
