// The screening page's handlers as the user meets them, in the window on the
// offscreen platform (set here, so no display is needed). Run with
//   bench_ui_screening --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// and read the medians.

#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "net/program_directory.h"
#include "screening/screening_engine.h"
#include "ui/screening/ball_button.h"
#include "ui/screening/screening_page.h"
#include "ui/shell/main_window.h"
#include "ui/shell/page_stack.h"

namespace mirelk {
namespace {

// One application and one shown window for every benchmark, with a private
// profile and data directory (the bundled history is written there).
struct Window {
    Window() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profile.path());
        SetProgramDirectory(data.path());
        frame = std::make_unique<MainWindow>();
        frame->View()->InitialUpdate();
        frame->show();
        if (!QTest::qWaitForWindowExposed(frame.get())) qFatal("the window was not exposed");
        page = frame->View()->PageOfType<ScreeningPage>();
    }
    ~Window() { frame.reset(); }

    template <typename T>
    T* Child(const QString& name) const {
        return page->findChild<T*>(name);
    }
    RedBallButton* Red(int n) const {
        return Child<RedBallButton>(QStringLiteral("redBall%1").arg(n, 2, 10, QLatin1Char('0')));
    }
    BlueBallButton* Blue(int n) const {
        return Child<BlueBallButton>(QStringLiteral("blueBall%1").arg(n, 2, 10, QLatin1Char('0')));
    }
    // 25 reds and 16 blues: the largest compound that expands.
    void SelectLargest() {
        QTest::mouseClick(Child<QPushButton>(QStringLiteral("redClearButton")), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>(QStringLiteral("blueClearButton")), Qt::LeftButton);
        for (int r = 1; r <= 25; ++r) QTest::mouseClick(Red(r), Qt::LeftButton);
        for (int b = 1; b <= 16; ++b) QTest::mouseClick(Blue(b), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    int argc = 1;
    char program[8] = "bench";
    char* argv[2] = {program, nullptr};
    std::unique_ptr<QApplication> app;
    QTemporaryDir profile;
    QTemporaryDir data;
    std::unique_ptr<MainWindow> frame;
    ScreeningPage* page = nullptr;
};

Window& TheWindow() {
    static Window window;
    return window;
}

// A left click on red 25 at 25 reds and 16 blues (it leaves 24, the next click
// brings back 25): the count, the live reduction, the labels and the repaint.
void BallClickAtTheLargestSelection(benchmark::State& state) {
    Window& w = TheWindow();
    w.SelectLargest();
    RedBallButton* ball = w.Red(25);
    for (auto _ : state) {
        QTest::mouseClick(ball, Qt::LeftButton);
        QCoreApplication::processEvents();  // the repaint
    }
    benchmark::DoNotOptimize(w.page->Engine().reducedCount());
}
BENCHMARK(BallClickAtTheLargestSelection)->Unit(benchmark::kMillisecond);

// "过滤全复式" with the default bounds on 25 reds x 16 blues, from the menu
// command to the result list painting its first rows.
void FilterFullCompoundCommand(benchmark::State& state) {
    Window& w = TheWindow();
    w.SelectLargest();
    QAction* command = w.page->findChild<QAction*>(QStringLiteral("filterExpansionAction"));
    auto* list = w.Child<QTableView>(QStringLiteral("resultList"));
    for (auto _ : state) {
        command->trigger();
        list->viewport()->repaint();
    }
    state.counters["rows"] = list->model()->rowCount();
}
BENCHMARK(FilterFullCompoundCommand)->Unit(benchmark::kMillisecond);

// "复式展开" at 25 reds x 16 blues, from the click to the result list painting
// its first rows (2,833,600 of them).
void ExpandCommand(benchmark::State& state) {
    Window& w = TheWindow();
    w.SelectLargest();
    auto* expand = w.Child<QPushButton>(QStringLiteral("expandButton"));
    auto* list = w.Child<QTableView>(QStringLiteral("resultList"));
    for (auto _ : state) {
        QTest::mouseClick(expand, Qt::LeftButton);
        list->viewport()->repaint();
    }
    state.counters["rows"] = list->model()->rowCount();
}
BENCHMARK(ExpandCommand)->Unit(benchmark::kMillisecond);

// The same with an assistive tool attached: accessibility active, and the result
// list's accessible table already looked at, as a screen reader does.
void ExpandCommandWithAssistiveTool(benchmark::State& state) {
    Window& w = TheWindow();
    w.SelectLargest();
    auto* expand = w.Child<QPushButton>(QStringLiteral("expandButton"));
    auto* list = w.Child<QTableView>(QStringLiteral("resultList"));
    QAccessible::setActive(true);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list);
    for (auto _ : state) {
        QTest::mouseClick(expand, Qt::LeftButton);
        list->viewport()->repaint();
        state.PauseTiming();
        benchmark::DoNotOptimize(table->childCount());
        if (QAccessibleInterface* cell = table->child(0)) benchmark::DoNotOptimize(cell->text(QAccessible::Name));
        state.ResumeTiming();
    }
    QAccessible::setActive(false);
    state.counters["rows"] = list->model()->rowCount();
}
BENCHMARK(ExpandCommandWithAssistiveTool)->Unit(benchmark::kMillisecond);

// One screen of rows at the end of the 2,833,600-row expansion.
void PaintLastScreenOfResultRows(benchmark::State& state) {
    Window& w = TheWindow();
    w.SelectLargest();
    QTest::mouseClick(w.Child<QPushButton>(QStringLiteral("expandButton")), Qt::LeftButton);
    auto* list = w.Child<QTableView>(QStringLiteral("resultList"));
    list->scrollToBottom();
    QCoreApplication::processEvents();
    for (auto _ : state) list->viewport()->repaint();
    state.counters["rows"] = list->model()->rowCount();
}
BENCHMARK(PaintLastScreenOfResultRows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirelk
