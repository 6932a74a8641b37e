// The ticket input box with 1,000,000 lines (about 22 MB), offscreen, each
// case up to the repaint of the lines in view: the text set (an import),
// pasted from the clipboard, one keystroke in the middle line; and the memory
// the lines take, peak and held, per byte of text. The plain text edit the
// box replaced is measured beside it.
//
// The memory cases read /proc/self/status and reset the peak through
// /proc/self/clear_refs; run each in a process of its own
// (--benchmark_filter=Memory/SetText etc.), so that memory freed by an earlier
// case does not hide what the next one takes.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <string>

#include "ticket_lines.h"
#include "ui/controls/ticket_edit.h"
#include "ui/controls/ticket_input_area.h"

namespace {

using namespace mirelk;

constexpr int kLines = bench::kMillion;

struct App {
    std::unique_ptr<QApplication> app;
    std::unique_ptr<TicketInputArea> area;

    App() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_ticket_edit";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        area = std::make_unique<TicketInputArea>();
        // The scoring page's input area on a 96 dpi screen.
        area->resize(260, 400);
        area->show();
        QApplication::processEvents();
    }
    TicketEdit* Edit() const { return area->Edit(); }
};

App& TheApp() {
    static App app;
    return app;
}

const std::string& Lines() { return bench::MillionTicketLines(); }

void Repaint(QAbstractScrollArea* box) {
    box->viewport()->repaint();
    QApplication::processEvents();
}

// kB of a "Vm...:" line of /proc/self/status.
long long StatusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0) return std::stoll(line.substr(prefix.size()));
    return -1;
}

void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void BM_SetUtf8TextMillionLines(benchmark::State& state) {
    TicketEdit* edit = TheApp().Edit();
    for (auto _ : state) {
        edit->SetUtf8Text(Lines());
        Repaint(edit);
    }
    if (edit->LineCount() != kLines) state.SkipWithError("wrong line count");
    edit->clear();
}

void BM_PasteMillionLines(benchmark::State& state) {
    TicketEdit* edit = TheApp().Edit();
    QGuiApplication::clipboard()->setText(QString::fromStdString(Lines()));
    for (auto _ : state) {
        state.PauseTiming();
        edit->clear();
        state.ResumeTiming();
        edit->paste();
        Repaint(edit);
    }
    if (edit->LineCount() != kLines) state.SkipWithError("wrong line count");
    edit->clear();
    QGuiApplication::clipboard()->clear();
}

// "从文件导入" of a file of a million lines: read, decoded and counted by the
// engine, then set into the box.
void BM_ImportFileMillionLines(benchmark::State& state) {
    App& app = TheApp();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tickets.txt"));
    std::ofstream(path.toStdString(), std::ios::binary) << Lines();
    for (auto _ : state) {
        if (!app.area->ImportFile(path)) state.SkipWithError("the import failed");
        Repaint(app.Edit());
    }
    if (app.Edit()->LineCount() != kLines) state.SkipWithError("wrong line count");
    app.Edit()->clear();
}

// A digit typed in the middle line of a million, then Backspace, alternately.
void BM_KeystrokeInTheMiddleOfMillionLines(benchmark::State& state) {
    TicketEdit* edit = TheApp().Edit();
    edit->SetUtf8Text(Lines());
    edit->SelectLine(kLines / 2);
    edit->SetCaret(edit->CaretOffset() - 3);
    edit->setFocus();
    const int length = edit->Length();
    bool typed = false;
    for (auto _ : state) {
        const Qt::Key key = typed ? Qt::Key_Backspace : Qt::Key_7;
        const QString text = typed ? QString() : QStringLiteral("7");
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(edit, &release);
        typed = !typed;
        Repaint(edit);
    }
    if (edit->LineCount() != kLines || (!typed && edit->Length() != length))
        state.SkipWithError("the keys went astray");
    edit->clear();
}

// The plain text edit the box replaced, in its place.
std::unique_ptr<QPlainTextEdit> FormerBox() {
    TheApp();
    auto former = std::make_unique<QPlainTextEdit>();
    former->setLineWrapMode(QPlainTextEdit::NoWrap);
    former->resize(258, 398);
    former->show();
    return former;
}

void BM_FormerPlainTextEditSetMillionLines(benchmark::State& state) {
    const auto former = FormerBox();
    const QString text = QString::fromStdString(Lines());
    for (auto _ : state) {
        former->setPlainText(text);
        Repaint(former.get());
    }
}

// Memory per byte of the text: `peak` the highest resident size while the
// lines came in, `held` what stays after, both above what the process held
// before (the text to set or the clipboard's copy already counted there).
template <typename Fill>
void MeasureMemory(benchmark::State& state, Fill fill) {
    for (auto _ : state) {
        const long long before = StatusKb("VmRSS");
        ResetPeak();
        fill();
        const long long peak = StatusKb("VmHWM");
        const long long held = StatusKb("VmRSS");
        const double bytes = static_cast<double>(Lines().size());
        state.counters["peak_per_text_byte"] = static_cast<double>(peak - before) * 1024.0 / bytes;
        state.counters["held_per_text_byte"] = static_cast<double>(held - before) * 1024.0 / bytes;
        state.counters["text_MB"] = bytes / 1e6;
    }
}

void BM_Memory_SetText(benchmark::State& state) {
    TicketEdit* edit = TheApp().Edit();
    Lines();
    MeasureMemory(state, [&] {
        edit->SetUtf8Text(Lines());
        Repaint(edit);
    });
}

void BM_Memory_Paste(benchmark::State& state) {
    TicketEdit* edit = TheApp().Edit();
    QGuiApplication::clipboard()->setText(QString::fromStdString(Lines()));
    MeasureMemory(state, [&] {
        edit->paste();
        Repaint(edit);
    });
}

void BM_Memory_FormerPlainTextEdit(benchmark::State& state) {
    const auto former = FormerBox();
    const QString text = QString::fromStdString(Lines());
    MeasureMemory(state, [&] {
        former->setPlainText(text);
        Repaint(former.get());
    });
}

}  // namespace

BENCHMARK(BM_SetUtf8TextMillionLines)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ImportFileMillionLines)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PasteMillionLines)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_KeystrokeInTheMiddleOfMillionLines)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FormerPlainTextEditSetMillionLines)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Memory_SetText)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Memory_Paste)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Memory_FormerPlainTextEdit)->Unit(benchmark::kMillisecond)->Iterations(1);
