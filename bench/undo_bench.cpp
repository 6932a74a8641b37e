// The memory the undo steps of ten thousand ball clicks hold: the screening page
// in its workspace on the offscreen platform (set here), each click a real mouse
// click on a red ball. Run with
//   bench_undo
// and read the counters: bytes (the heap the steps hold, as glibc's allocator
// counts it) and bytes_per_click. Time is not the point here.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>
#include <memory>

#include "net/program_directory.h"
#include "ui/screening/ball_button.h"
#include "ui/screening/screening_page.h"
#include "ui/state/workspace.h"

namespace mirelk {
namespace {

constexpr int kClicks = 10000;

std::size_t HeapInUse() { return mallinfo2().uordblks; }

struct Page {
    Page() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profile.path());
        SetProgramDirectory(data.path());
        workspace = std::make_unique<Workspace>();
        page = std::make_unique<ScreeningPage>(*workspace);
        for (int red = 1; red <= 12; ++red)
            balls[static_cast<size_t>(red - 1)] =
                page->findChild<RedBallButton*>(QStringLiteral("redBall%1").arg(red, 2, 10, QLatin1Char('0')));
    }
    // Clicks on twelve reds in turn: every click selects or unselects one, so
    // each is a step, and the selection stays between six and twelve reds.
    void Click(int clicks) {
        for (int i = 0; i < clicks; ++i) QTest::mouseClick(balls[static_cast<size_t>(i % 12)], Qt::LeftButton);
    }

    int argc = 1;
    char arg0[6] = "bench";
    char* argv[2] = {arg0, nullptr};
    std::unique_ptr<QApplication> app;
    QTemporaryDir profile;
    QTemporaryDir data;
    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<ScreeningPage> page;
    std::array<RedBallButton*, 12> balls{};
};

void BM_TenThousandBallClicks(benchmark::State& state) {
    Page p;
    QUndoStack& stack = p.workspace->SelectionUndo();
    // Once through first, so whatever the recount keeps between clicks is
    // allocated before the measurement.
    p.Click(kClicks);
    stack.clear();
    std::size_t bytes = 0;
    int steps = 0;
    for (auto _ : state) {
        const std::size_t before = HeapInUse();
        p.Click(kClicks);
        bytes = HeapInUse() - before;
        steps = stack.count();
        state.PauseTiming();
        stack.clear();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["steps"] = steps;
    state.counters["bytes_per_click"] = static_cast<double>(bytes) / kClicks;
}
BENCHMARK(BM_TenThousandBallClicks)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirelk
