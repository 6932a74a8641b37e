// The condition filter the workspace keeps parsed: after every kind of edit,
// its undo and redo, and a read of the settings, the filter the pages read is
// the one its settings describe; a hand-edited bound outside its list stays
// what it was through the rows and a save.
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>
#include <climits>
#include <filesystem>

#include "settings/app_settings.h"
#include "settings/ini_document.h"
#include "settings/settings_keys.h"
#include "support/scratch_dir.h"
#include "ui/state/edit_commands.h"
#include "ui/state/filter_steps.h"
#include "ui/state/workspace.h"

using namespace mirelk;
using mirelk::testing::ScratchDir;

class WorkspaceFilterTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Workspace> workspace_;

    // The filter the workspace gives is its settings parsed, with the newest draw.
    void ExpectInStep(const char* after) {
        const ConditionFilter shown = workspace_->CurrentConditionFilter();
        const ConditionFilter parsed = FilterOfSettings(workspace_->ConditionFilterSettings(), shown.previous);
        QVERIFY2(shown == parsed, after);
        QVERIFY2(shown.previous != kNoPreviousDraw, after);
    }

private slots:
    void init() {
        workspace_ = std::make_unique<Workspace>();
        QVERIFY(workspace_->LoadHistory(std::filesystem::path(MIRELK_RES_DIR)).ok);
    }

    void theParsedFilterFollowsEveryEditAndItsUndo() {
        ExpectInStep("the start");
        QSignalSpy changed(workspace_.get(), &Workspace::conditionFilterChanged);
        EditCommands& commands = workspace_->Commands();
        QUndoStack& undo = workspace_->SelectionUndo();

        ConditionRows rows = CurrentConditionRows(*workspace_);
        rows.flags[static_cast<size_t>(Index(ConditionKind::RepeatCount))] = 1;
        rows.bounds[static_cast<size_t>(2 * Index(ConditionKind::Sum))] = 60;  // 81
        commands.SetConditionRows(rows);
        QCOMPARE(workspace_->CurrentConditionFilter()[ConditionKind::Sum].lower, 81);
        QVERIFY(workspace_->CurrentConditionFilter()[ConditionKind::RepeatCount].enabled);
        ExpectInStep("the rows");

        ConditionChoices choices = CurrentConditionChoices(*workspace_);
        choices.sets[static_cast<size_t>(Index(ConditionKind::Sum))] = "90-110";
        choices.groups[0] = "1,5,9:1-2";
        commands.SetConditionChoices(choices);
        QVERIFY(workspace_->CurrentConditionFilter()[ConditionKind::Sum].useAllowed);
        QCOMPARE(workspace_->CurrentConditionFilter().groups.size(), size_t{1});
        ExpectInStep("the choices");

        commands.SetTolerance(2);
        QCOMPARE(workspace_->CurrentConditionFilter().tolerance, 2);
        ExpectInStep("the tolerance");
        commands.RestoreDefaultBounds();
        QCOMPARE(workspace_->CurrentConditionFilter()[ConditionKind::Sum].lower, 60);
        ExpectInStep("the default bounds");
        QCOMPARE(changed.count(), 4);

        for (int step = 0; step < 4; ++step) {
            undo.undo();
            ExpectInStep("an undo");
        }
        QCOMPARE(workspace_->CurrentConditionFilter(), FilterOfSettings(FilterSettings::Defaults(GameId::Ssq),
                                                                        workspace_->CurrentConditionFilter().previous));
        for (int step = 0; step < 4; ++step) {
            undo.redo();
            ExpectInStep("a redo");
        }
        QCOMPARE(workspace_->CurrentConditionFilter().tolerance, 2);
        QVERIFY(workspace_->CurrentConditionFilter()[ConditionKind::Sum].useAllowed);
    }

    // A file edited by hand: its Sum lower at position 999, its tolerance 7. The
    // row shows the position as read (a drop-down selects nothing), the filter
    // admits no Sum from below and clamps the tolerance, and a save writes both
    // back as they were, also after another row was changed.
    void aHandEditedBoundStaysAsRead() {
        ScratchDir dir;
        dir.Write(kConfigFileName, "[GuoLv]\r\nSel5=999\r\nAllow1=abc\r\nRongCuo=7\r\n");
        FileError error;
        workspace_->Commands().ReadSettings(dir.path(), &error);
        QCOMPARE(error.code, 0);
        ExpectInStep("the read");
        const int sumLower = 2 * Index(ConditionKind::Sum);
        QCOMPARE(workspace_->BoundPositions()[static_cast<size_t>(sumLower)], 999);
        QCOMPARE(workspace_->CurrentConditionFilter()[ConditionKind::Sum].lower, INT_MAX);
        QCOMPARE(workspace_->CurrentConditionFilter().tolerance, kMaxTolerance);
        // The set that does not parse was not taken.
        QCOMPARE(workspace_->AllowedValues(ConditionKind::OddCount), std::string());
        QVERIFY(!workspace_->UnparsedSetsReport().isEmpty());

        ConditionRows rows = CurrentConditionRows(*workspace_);
        rows.flags[static_cast<size_t>(Index(ConditionKind::OddCount))] = 0;
        workspace_->Commands().SetConditionRows(rows);
        ExpectInStep("a row");
        QVERIFY(SaveAppSettings(dir.path(), workspace_->Settings()));
        const IniDocument saved(dir.Read(kConfigFileName));
        QCOMPARE(saved.Get("GuoLv", "Sel5").value_or(""), std::string("999"));
        QCOMPARE(saved.Get("GuoLv", "RongCuo").value_or(""), std::string("7"));
        QCOMPARE(saved.Get("GuoLv", "Check1").value_or(""), std::string("0"));
    }
};

QTEST_MAIN(WorkspaceFilterTest)
#include "test_workspace_filter.moc"
