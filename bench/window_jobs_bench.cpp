// The window's long jobs as the player meets them, in the real window on the
// offscreen platform: how long each takes up to the result on screen, and the
// longest stretch without event processing meanwhile ("longest_gap_ms", the
// largest over the repetition's iterations), which is what the player sees as a
// frozen window. Run with
//   bench_window_jobs --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
// and read the medians.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "net/program_directory.h"
#include "ticket_lines.h"
#include "ui/controls/sort_list_model.h"
#include "ui/controls/sortable_table_view.h"
#include "ui/controls/ticket_edit.h"
#include "ui/controls/ticket_input_area.h"
#include "ui/screening/screening_page.h"
#include "ui/shell/main_window.h"
#include "ui/shell/page_stack.h"
#include "ui/tickets/prize_check_page.h"
#include "ui/tickets/scoring_page.h"

namespace {

using namespace mirelk;

using bench::kMillion;

// Records the longest time between two turns of the window's event loop: a
// precise 1 ms timer notes when it last fired.
class GapMonitor {
public:
    GapMonitor() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    }
    void Start() {
        clock_.start();
        last_ = 0;
        timer_.start();
    }
    // Ends the watch; the gap up to now counts, what follows until the next
    // Start does not (the benchmarks tidy up between iterations).
    void Stop() {
        if (!timer_.isActive()) return;
        Tick();
        timer_.stop();
    }
    // The longest gap over every watch, in milliseconds.
    double Longest() const { return static_cast<double>(longest_); }

private:
    void Tick() {
        const qint64 now = clock_.elapsed();
        longest_ = std::max(longest_, now - last_);
        last_ = now;
    }
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

struct App {
    App() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profile.path());
    }
    int argc = 1;
    char name[18] = "bench_window_jobs";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
    QTemporaryDir profile;
};

// Never destroyed: at exit Qt's own statics may already be gone.
App& TheApp() {
    static App* app = new App;
    return *app;
}

// One window on the bundled history for the page jobs.
struct Window {
    QTemporaryDir data;
    std::unique_ptr<MainWindow> frame;

    Window() {
        TheApp();
        QFile::copy(QStringLiteral(MIRELK_RES_DIR "/his.xml"), data.filePath(QStringLiteral("his.xml")));
        SetProgramDirectory(data.path());
        frame = std::make_unique<MainWindow>();
        frame->show();
        frame->View()->InitialUpdate();
        QApplication::processEvents();
    }
    ScoringPage* Scoring() const { return frame->View()->PageOfType<ScoringPage>(); }
    PrizeCheckPage* Prize() const { return frame->View()->PageOfType<PrizeCheckPage>(); }
    void ShowPage(int page) {
        frame->View()->SetCurrentPage(page);
        QApplication::processEvents();
    }
};

Window& TheWindow() {
    static Window* window = new Window;
    return *window;
}

void Settle() { QApplication::processEvents(); }

// Paste of a million lines from the clipboard into the scoring page's input
// area, up to its line count and the repaint.
void BM_PasteAMillionLines(benchmark::State& state) {
    Window& window = TheWindow();
    window.ShowPage(kScoringPage);
    TicketEdit* edit = window.Scoring()->InputArea()->Edit();
    const std::string& text = bench::MillionTicketLines();
    QApplication::clipboard()->setText(QString::fromStdString(text));
    GapMonitor gaps;
    for (auto _ : state) {
        state.PauseTiming();
        edit->clear();
        edit->setFocus();
        Settle();
        state.ResumeTiming();
        gaps.Start();
        edit->paste();
        edit->viewport()->repaint();
        Settle();
        gaps.Stop();
    }
    state.counters["longest_gap_ms"] = gaps.Longest();
    if (window.Scoring()->InputArea()->StoredLineCount() != kMillion) state.SkipWithError("wrong line count");
    edit->clear();
}

// A button over a million input lines, up to the list's first screen.
template <typename Page>
void ClickOverAMillionLines(benchmark::State& state, Page* page, int pageIndex, const char* button) {
    Window& window = TheWindow();
    window.ShowPage(pageIndex);
    page->InputArea()->Edit()->SetUtf8Text(bench::MillionTicketLines());
    Settle();
    auto* clicked = page->template findChild<QPushButton*>(QString::fromLatin1(button));
    GapMonitor gaps;
    for (auto _ : state) {
        gaps.Start();
        QTest::mouseClick(clicked, Qt::LeftButton);
        page->List()->viewport()->repaint();
        Settle();
        gaps.Stop();
    }
    state.counters["longest_gap_ms"] = gaps.Longest();
    if (page->List()->ListModel()->rowCount() != kMillion) state.SkipWithError("wrong row count");
    page->InputArea()->Edit()->clear();
}

void BM_ScoreAMillionLines(benchmark::State& state) {
    ClickOverAMillionLines(state, TheWindow().Scoring(), kScoringPage, "scoreButton");
}

void BM_CheckAMillionLines(benchmark::State& state) {
    ClickOverAMillionLines(state, TheWindow().Prize(), kPrizePage, "checkButton");
}

// "从文件导入" of a file of a million lines, up to the line count and repaint.
void BM_ImportAMillionLineFile(benchmark::State& state) {
    Window& window = TheWindow();
    window.ShowPage(kScoringPage);
    const QString path = window.data.filePath(QStringLiteral("million.txt"));
    {
        QFile file(path);
        const std::string& text = bench::MillionTicketLines();
        if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0)
            state.SkipWithError("cannot write the ticket file");
    }
    TicketInputArea* area = window.Scoring()->InputArea();
    GapMonitor gaps;
    for (auto _ : state) {
        state.PauseTiming();
        area->Edit()->clear();
        Settle();
        state.ResumeTiming();
        gaps.Start();
        area->ImportFile(path);
        area->Edit()->viewport()->repaint();
        Settle();
        gaps.Stop();
    }
    state.counters["longest_gap_ms"] = gaps.Longest();
    if (area->StoredLineCount() != kMillion) state.SkipWithError("wrong line count");
    area->Edit()->clear();
}

// A history file of random draws, as long as fits in `megabytes` MiB.
QByteArray HistoryOfSize(int megabytes) {
    QByteArray text;
    const qsizetype target = qsizetype{megabytes} * 1024 * 1024;
    text.reserve(target + 64);
    unsigned state = 12345;
    auto next = [&state](unsigned range) {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) % range);
    };
    QByteArray line;
    for (int draw = 0;; ++draw) {
        bool used[34] = {};
        int reds[6];
        for (int& red : reds) {
            do red = 1 + next(33);
            while (used[red]);
            used[red] = true;
        }
        std::sort(std::begin(reds), std::end(reds));
        line = QByteArray::number(2000001 + draw) + ':';
        for (int i = 0; i < 6; ++i) {
            if (i) line += ' ';
            line += QByteArray::number(reds[i]).rightJustified(2, '0');
        }
        line += '|' + QByteArray::number(1 + next(16)).rightJustified(2, '0') + "\r\n";
        if (text.size() + line.size() > target) break;
        text += line;
    }
    return text;
}

// The process's peak resident memory in MiB since the last ResetPeakMemory
// (Linux: VmHWM of /proc/self/status); 0 where it cannot be read.
double PeakResidentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("VmHWM:")) continue;
        return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Starts the peak over from the memory resident now (Linux 4.0 and later).
void ResetPeakMemory() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// Writes a history of `megabytes` MiB as "his.xml" of `data`; its size in MiB, 0 when it could not be written.
double WriteHistory(const QTemporaryDir& data, int megabytes) {
    QFile file(data.filePath(QStringLiteral("his.xml")));
    const QByteArray text = HistoryOfSize(megabytes);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return 0;
    return static_cast<double>(text.size()) / (1024.0 * 1024.0);
}

void ReportPeak(benchmark::State& state, double peak, double fileMiB) {
    state.counters["file_mib"] = fileMiB;
    state.counters["peak_rss_mib"] = peak;
    state.counters["peak_per_file"] = fileMiB > 0 ? peak / fileMiB : 0;
}

// Start-up over a history of `megabytes` MiB: "shown_ms" up to the window on
// screen, the benchmark's time up to every page filled; then "issue_popup_ms",
// opening the prize check page's draw chooser over all of its draws.
// "peak_rss_mib": the process's peak resident memory from the window's
// construction to every page filled, and its ratio to the file's size.
void StartWithHistory(benchmark::State& state, int megabytes) {
    TheApp();
    QTemporaryDir data;
    const double fileMiB = WriteHistory(data, megabytes);
    if (fileMiB == 0) state.SkipWithError("cannot write the history");
    SetProgramDirectory(data.path());
    GapMonitor gaps;
    double shown = 0;
    double issuePopup = 0;
    double peak = 0;
    int draws = 0;
    for (auto _ : state) {
        ResetPeakMemory();
        QElapsedTimer clock;
        clock.start();
        gaps.Start();
        auto frame = std::make_unique<MainWindow>();
        frame->show();
        if (!QTest::qWaitForWindowExposed(frame.get())) state.SkipWithError("the window was not exposed");
        shown = std::max(shown, static_cast<double>(clock.elapsed()));
        frame->View()->InitialUpdate();
        Settle();
        gaps.Stop();
        peak = std::max(peak, PeakResidentMiB());
        draws = frame->View()->Shared().History().Count();
        state.PauseTiming();
        // The prize check page's draw chooser opened over every draw.
        frame->View()->SetCurrentPage(kPrizePage);
        Settle();
        auto* issues = frame->View()->PageOfType<PrizeCheckPage>()->IssueList();
        QElapsedTimer popup;
        popup.start();
        issues->showPopup();
        Settle();
        issuePopup = std::max(issuePopup, static_cast<double>(popup.elapsed()));
        issues->hidePopup();
        frame.reset();
        Settle();
        state.ResumeTiming();
    }
    state.counters["shown_ms"] = shown;
    state.counters["draws"] = draws;
    state.counters["issue_popup_ms"] = issuePopup;
    state.counters["longest_gap_ms"] = gaps.Longest();
    ReportPeak(state, peak, fileMiB);
}

// The same over a short history: the window's own start-up, the part of the
// gap and of the memory that no history size changes.
void BM_StartWithA1MBHistory(benchmark::State& state) { StartWithHistory(state, 1); }

void BM_StartWithA100MBHistory(benchmark::State& state) { StartWithHistory(state, 100); }

void BM_StartWithA256MiBHistory(benchmark::State& state) { StartWithHistory(state, 256); }

// A button of the history page clicked in a window started on the history of
// `data` (`fileMiB` MiB), up to every page refilled, with the longest gap and
// the peak memory from the click on. `prepare` sets the window up before the
// first click; `status`, when given, is the status text each click must end with.
void ClickOnTheHistoryPage(benchmark::State& state, const QTemporaryDir& data, double fileMiB, const char* button,
                           const std::function<void(MainWindow&)>& prepare = {}, const QString& status = {}) {
    SetProgramDirectory(data.path());
    auto frame = std::make_unique<MainWindow>();
    frame->show();
    frame->View()->InitialUpdate();
    if (prepare) prepare(*frame);
    frame->View()->SetCurrentPage(kHistoryPage);
    Settle();
    auto* clicked = frame->View()->PageAt(kHistoryPage)->findChild<QPushButton*>(QString::fromLatin1(button));
    GapMonitor gaps;
    double peak = 0;
    for (auto _ : state) {
        ResetPeakMemory();
        gaps.Start();
        QTest::mouseClick(clicked, Qt::LeftButton);
        Settle();
        gaps.Stop();
        peak = std::max(peak, PeakResidentMiB());
        if (!status.isEmpty() && frame->StatusText() != status) state.SkipWithError("the job did not succeed");
    }
    state.counters["draws"] = frame->View()->Shared().History().Count();
    state.counters["longest_gap_ms"] = gaps.Longest();
    ReportPeak(state, peak, fileMiB);
    frame.reset();
    Settle();
}

// "结果至剪贴板" of the full expansion (25 reds, 16 blues: 2,833,600 tickets), up
// to the status line; "peak_rss_mib" from the click on, "clipboard_mib" the text
// the clipboard holds.
void BM_CopyTheFullExpansionToClipboard(benchmark::State& state) {
    Window& window = TheWindow();
    window.ShowPage(kScreeningPage);
    auto* page = window.frame->View()->PageOfType<ScreeningPage>();
    auto click = [page](const QString& name) { QTest::mouseClick(page->findChild<QWidget*>(name), Qt::LeftButton); };
    click(QStringLiteral("redClearButton"));
    click(QStringLiteral("blueClearButton"));
    for (int red = 1; red <= 25; ++red) click(QStringLiteral("redBall%1").arg(red, 2, 10, QLatin1Char('0')));
    for (int blue = 1; blue <= 16; ++blue) click(QStringLiteral("blueBall%1").arg(blue, 2, 10, QLatin1Char('0')));
    click(QStringLiteral("expandButton"));
    Settle();
    if (page->findChild<QTableView*>(QStringLiteral("resultList"))->model()->rowCount() != 2833600)
        state.SkipWithError("the expansion is not shown");
    GapMonitor gaps;
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QApplication::clipboard()->clear();
        Settle();
        ResetPeakMemory();
        state.ResumeTiming();
        gaps.Start();
        click(QStringLiteral("clipboardButton"));
        Settle();
        gaps.Stop();
        peak = std::max(peak, PeakResidentMiB());
    }
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    const qsizetype bytes = mime ? mime->data(QStringLiteral("text/plain")).size() : 0;
    if (bytes < 2833600 * 20) state.SkipWithError("the clipboard does not hold the list");
    state.counters["clipboard_mib"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    state.counters["longest_gap_ms"] = gaps.Longest();
    state.counters["peak_rss_mib"] = peak;
    QApplication::clipboard()->clear();
    click(QStringLiteral("redClearButton"));
    click(QStringLiteral("blueClearButton"));
}

// The first "删除" after start-up with a history of `megabytes` MiB (the newest
// draw selected), up to every page refilled: what the pages do when the
// history changes for the first time.
void DeleteAfterStartWithHistory(benchmark::State& state, int megabytes) {
    TheApp();
    QTemporaryDir data;
    const double fileMiB = WriteHistory(data, megabytes);
    if (fileMiB == 0) state.SkipWithError("cannot write the history");
    SetProgramDirectory(data.path());
    GapMonitor gaps;
    for (auto _ : state) {
        state.PauseTiming();
        auto frame = std::make_unique<MainWindow>();
        frame->show();
        frame->View()->InitialUpdate();
        frame->View()->SetCurrentPage(kHistoryPage);
        Settle();
        QWidget* historyPage = frame->View()->PageAt(kHistoryPage);
        auto* list = historyPage->findChild<QAbstractItemView*>(QStringLiteral("historyList"));
        const int draws = frame->View()->Shared().History().Count();
        list->selectionModel()->select(list->model()->index(draws - 1, 0),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        Settle();
        state.ResumeTiming();
        gaps.Start();
        QTest::mouseClick(historyPage->findChild<QPushButton*>(QStringLiteral("deleteButton")), Qt::LeftButton);
        Settle();
        gaps.Stop();
        if (frame->View()->Shared().History().Count() != draws - 1) state.SkipWithError("no draw was deleted");
        state.PauseTiming();
        frame.reset();
        Settle();
        state.ResumeTiming();
    }
    state.counters["longest_gap_ms"] = gaps.Longest();
    state.counters["file_mib"] = fileMiB;
}

void BM_FirstDeleteAfterStartWithA100MBHistory(benchmark::State& state) { DeleteAfterStartWithHistory(state, 100); }

void BM_FirstDeleteAfterStartWithA256MiBHistory(benchmark::State& state) { DeleteAfterStartWithHistory(state, 256); }

// "载入" of a history of `megabytes` MiB over the same history loaded at
// start-up, up to every page refilled: the store loaded before stays, as the
// step that 撤销 takes back. "peak_rss_mib" from the click on.
void ReloadHistory(benchmark::State& state, int megabytes) {
    TheApp();
    QTemporaryDir data;
    const double fileMiB = WriteHistory(data, megabytes);
    if (fileMiB == 0) state.SkipWithError("cannot write the history");
    ClickOnTheHistoryPage(state, data, fileMiB, "loadButton");
}

void BM_ReloadA100MBHistory(benchmark::State& state) { ReloadHistory(state, 100); }

#ifdef MIRELK_UPDATE_SERVER
// "下载最新开奖结果" of a history of `megabytes` MiB, served by the update server
// in a process of its own, over a history of that size loaded at start-up: the
// transfer, the reading of the file and the swap into the list, up to every
// page refilled. "peak_rss_mib" from the click on.
void DownloadHistory(benchmark::State& state, int megabytes) {
    TheApp();
    QTemporaryDir data;
    QTemporaryDir served;
    const double fileMiB = WriteHistory(data, megabytes);
    if (fileMiB == 0 || WriteHistory(served, megabytes) == 0) state.SkipWithError("cannot write the history");
    QProcess server;
    server.start(QStringLiteral(MIRELK_UPDATE_SERVER), {QStringLiteral("--port"), QStringLiteral("0"), served.path()});
    // The first line names the address: "Serving FOLDER on http://127.0.0.1:PORT/".
    QByteArray banner;
    while (!banner.contains('\n') && server.waitForReadyRead(10000)) banner += server.readAllStandardOutput();
    const qsizetype at = banner.indexOf("http://");
    if (at < 0) {
        state.SkipWithError("the update server did not start");
        return;
    }
    const QString address =
        QString::fromLatin1(banner.mid(at, banner.indexOf('\n', at) - at).trimmed()) + QStringLiteral("his.xml");
    ClickOnTheHistoryPage(
        state, data, fileMiB, "downloadButton",
        [&address](MainWindow& frame) { frame.View()->Shared().SetHistoryAddress(address); },
        QStringLiteral("下载成功。"));
    server.kill();
    server.waitForFinished();
}

void BM_DownloadA100MBHistory(benchmark::State& state) { DownloadHistory(state, 100); }

void BM_DownloadA256MiBHistory(benchmark::State& state) { DownloadHistory(state, 256); }
#endif

void BM_ReloadA256MiBHistory(benchmark::State& state) { ReloadHistory(state, 256); }

}  // namespace

BENCHMARK(BM_PasteAMillionLines)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportAMillionLineFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScoreAMillionLines)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CheckAMillionLines)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CopyTheFullExpansionToClipboard)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StartWithA1MBHistory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StartWithA100MBHistory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReloadA100MBHistory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FirstDeleteAfterStartWithA100MBHistory)->Unit(benchmark::kMillisecond)->Iterations(1);
#ifdef MIRELK_UPDATE_SERVER
BENCHMARK(BM_DownloadA100MBHistory)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif
// Seconds each, at the largest history that is read: run them by name.
BENCHMARK(BM_StartWithA256MiBHistory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReloadA256MiBHistory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FirstDeleteAfterStartWithA256MiBHistory)->Unit(benchmark::kMillisecond)->Iterations(1);
#ifdef MIRELK_UPDATE_SERVER
BENCHMARK(BM_DownloadA256MiBHistory)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif
