// The history's undo keeps whole histories (载入, 导入, a restore) within a
// bound, the newest kept, and a reload of the draws already shown is no step.

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include "shell_fixture.h"
#include "ui/state/workspace.h"

using namespace mirelk;

namespace {

// `count` draws, every one of them told apart by `seed`.
DrawHistory Draws(int count, int seed) {
    DrawHistory history;
    for (int i = 0; i < count; ++i) history.Append(std::to_string(2000000 + seed * 1000 + i), "01 02 03 04 05 06|07");
    return history;
}

}  // namespace

class HistoryUndoBoundTest : public QObject {
    Q_OBJECT
private slots:
    void reloadingTheSameDrawsIsNoStep() {
        QTemporaryDir dir;
        test::WriteFile(dir.filePath(QStringLiteral("his.xml")), test::HistoryText(30));
        Workspace workspace;
        const std::filesystem::path folder = dir.path().toStdString();
        QVERIFY(workspace.LoadHistory(folder).ok);
        // Read off the window's thread with the store to compare, and without.
        for (const bool beside : {true, false}) {
            Workspace::ReadResult read = Workspace::ReadHistory(folder, beside ? &workspace.History() : nullptr);
            QCOMPARE(read.sameAsStore.has_value(), beside);
            if (beside) QVERIFY(*read.sameAsStore);
            QVERIFY(workspace.AdoptHistory(std::move(read)).ok);
            QCOMPARE(workspace.HistoryUndo().count(), 0);
        }
        // After an edit the file differs: a step; reloading once more is none,
        // and the stack is clean there.
        workspace.AppendDraw("2099001", "01 02 03 04 05 06|07");
        QVERIFY(workspace.LoadHistory(folder).ok);
        QCOMPARE(workspace.HistoryUndo().count(), 2);
        QVERIFY(workspace.LoadHistory(folder).ok);
        QCOMPARE(workspace.HistoryUndo().count(), 2);
        QVERIFY(!workspace.HistoryModified());
    }

    void wholeHistoriesKeptForUndoStayWithinTheBound() {
        Workspace workspace;
        workspace.SetWholeHistoryUndoFloor(0);  // the bound is twice the store
        workspace.ReplaceHistory(Draws(2000, 0));
        QTemporaryDir dir;
        QVERIFY(workspace.SaveHistory(dir.path().toStdString()).ok);  // clean here
        for (int seed = 1; seed <= 10; ++seed) {
            workspace.AppendDraw("2099001", "01 02 03 04 05 06|07");
            workspace.ReplaceHistory(Draws(2000, seed));
        }
        // Two whole histories fit (each as big as the store), with the draws
        // added before them; the older steps, the saved state among them, are gone.
        QUndoStack& stack = workspace.HistoryUndo();
        QCOMPARE(stack.count(), 4);
        QVERIFY(workspace.History() == Draws(2000, 10));
        for (int seed : {9, 8}) {
            stack.undo();
            QCOMPARE(workspace.History().Count(), 2001);  // with the added draw
            stack.undo();
            QVERIFY(workspace.History() == Draws(2000, seed));
        }
        QVERIFY(workspace.HistoryModified());  // the saved state is not reachable
        QVERIFY(!stack.canUndo());

        // A clean state among the kept steps stays where it was.
        while (stack.canRedo()) stack.redo();
        QVERIFY(workspace.History() == Draws(2000, 10));
        QVERIFY(workspace.SaveHistory(dir.path().toStdString()).ok);
        workspace.ReplaceHistory(Draws(2000, 11));
        QCOMPARE(stack.count(), 3);
        QVERIFY(workspace.HistoryModified());
        stack.undo();
        QVERIFY(!workspace.HistoryModified());
        QVERIFY(workspace.History() == Draws(2000, 10));
        stack.redo();
        QVERIFY(workspace.History() == Draws(2000, 11));
    }
};

QTEST_MAIN(HistoryUndoBoundTest)
#include "test_history_undo_bound.moc"
