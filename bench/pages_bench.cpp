// The pages' handlers as the user drives them, in the real window (offscreen):
// what a keystroke, a button or a header click costs up to the next paint.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "core/text.h"
#include "net/program_directory.h"
#include "scoring/ticket_random.h"
#include "ui/controls/sort_list_model.h"
#include "ui/controls/sortable_table_view.h"
#include "ui/controls/ticket_edit.h"
#include "ui/controls/ticket_input_area.h"
#include "ui/shell/main_window.h"
#include "ui/shell/page_stack.h"
#include "ui/tickets/prize_check_page.h"
#include "ui/tickets/scoring_page.h"

namespace {

using namespace mirelk;

// One application and one window for every benchmark, on the real history.
struct Window {
    std::unique_ptr<QApplication> app;
    QTemporaryDir data;
    std::unique_ptr<MainWindow> frame;

    Window() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_pages";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        QFile::copy(QStringLiteral(MIRELK_RES_DIR "/his.xml"), data.filePath(QStringLiteral("his.xml")));
        SetProgramDirectory(data.path());
        frame = std::make_unique<MainWindow>();
        frame->View()->InitialUpdate();
        frame->show();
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
    static Window window;
    return window;
}

// `count` ticket lines in the random ticket form, CR LF ended.
QString TicketLines(int count) {
    TicketRandom random(2024);
    std::string text;
    text.reserve(static_cast<size_t>(count) * 22);
    for (int i = 0; i < count; ++i) {
        text += FormatTicket(random.RandomTicket(), Separators{0, 2});
        text += "\r\n";
    }
    return QString::fromStdString(text);
}

// Lets the window handle what the handler posted and paint.
void Settle() { QApplication::processEvents(); }

void Type(QWidget* target, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// One character typed at the end of an input area holding 1,000,000 lines, up
// to a repaint of the whole visible text, including the line count.
void BM_TypeOneCharacterAfterAMillionLines(benchmark::State& state) {
    Window& window = TheWindow();
    window.ShowPage(kScoringPage);
    TicketEdit* edit = window.Scoring()->InputArea()->Edit();
    edit->setPlainText(TicketLines(1'000'000) + QStringLiteral("01 02"));
    edit->SetCaret(static_cast<size_t>(edit->Length()));
    edit->setFocus();
    Settle();
    const int before = edit->Length();
    Type(edit, Qt::Key_3, QStringLiteral("3"));
    Type(edit, Qt::Key_Backspace, QString());
    Settle();
    if (edit->Length() != before) state.SkipWithError("the keys did not reach the input area");
    int typed = 0;
    for (auto _ : state) {
        // Digit, then Backspace, so the text stays the same size.
        if (typed++ % 2 == 0)
            Type(edit, Qt::Key_3, QStringLiteral("3"));
        else
            Type(edit, Qt::Key_Backspace, QString());
        edit->viewport()->repaint();
        Settle();
    }
    if (edit->LineCount() != 1'000'001 || edit->Length() != before) state.SkipWithError("wrong line count or text");
    edit->clear();
}

// 100,000 pasted lines, then the button, up to the list's first screen.
template <typename Page>
void PasteClickPaint(benchmark::State& state, Page* page, int pageIndex, const char* button) {
    Window& window = TheWindow();
    window.ShowPage(pageIndex);
    const QString lines = TicketLines(100'000);
    auto* clicked = page->template findChild<QPushButton*>(QString::fromLatin1(button));
    for (auto _ : state) {
        page->InputArea()->Edit()->setPlainText(lines);
        clicked->click();
        page->List()->viewport()->repaint();
        Settle();
    }
    if (page->List()->ListModel()->rowCount() != 100'000) state.SkipWithError("wrong row count");
}

void BM_PasteAndScore100k(benchmark::State& state) {
    PasteClickPaint(state, TheWindow().Scoring(), kScoringPage, "scoreButton");
}

void BM_PasteAndCheck100k(benchmark::State& state) {
    PasteClickPaint(state, TheWindow().Prize(), kPrizePage, "checkButton");
}

// A click on the "总得分值" header over 1,000,000 scored rows (alternately
// ascending and descending), up to the repaint.
void BM_HeaderClickSortsAMillionRows(benchmark::State& state) {
    Window& window = TheWindow();
    window.ShowPage(kScoringPage);
    ScoringPage* page = window.Scoring();
    page->InputArea()->Edit()->setPlainText(TicketLines(1'000'000));
    page->OnScore();
    page->InputArea()->Edit()->clear();
    Settle();
    for (auto _ : state) {
        page->List()->OnHeaderClicked(kScoringTotalColumn);
        page->List()->viewport()->repaint();
        Settle();
    }
    if (page->List()->ListModel()->rowCount() != 1'000'000) state.SkipWithError("wrong row count");
}

}  // namespace

BENCHMARK(BM_TypeOneCharacterAfterAMillionLines)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PasteAndScore100k)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PasteAndCheck100k)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_HeaderClickSortsAMillionRows)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
