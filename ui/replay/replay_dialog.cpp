/*
 * Replays a ticket list over the newest draws of a history and shows the figures in a dialog with
 * a bar chart. Run builds the input and hands the reading and counting to a background job, then
 * ShowResult redraws the tables, texts and chart from result_. The tickets are read by the first
 * job and kept in tickets_, which each count borrows and gives back. The chart keeps its own copy
 * of issues and winnings, and its painting and tooltips go through the same column layout, so a
 * tip belongs to the bar drawn there. The two functions at the end are the ways in from the pages.
 */
#include "ui/replay/replay_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "prize/expected_value.h"
#include "prize/expected_value_text.h"
#include "prize/prize_rule.h"
#include "replay/replay_chart.h"
#include "replay/replay_texts.h"
#include "settings/app_settings.h"
#include "ui/common/area_tip.h"
#include "ui/common/background_job.h"
#include "ui/common/dialog_font.h"
#include "ui/controls/placed_controls.h"
#include "ui/controls/ticket_input_area.h"
#include "ui/replay/window_prize_file.h"
#include "ui/state/workspace.h"
#include "ui/texts.h"

namespace mirelk {

using texts::Q;

namespace {

// The table: a row per prize class, then the totals.
constexpr int kTotalRow = kPrizeLevelCount;
// MakeTable takes the headings from texts::kReplayColumns by position, so both must keep the same
// order. kColumnCount stays last, as it is the number of columns.
enum Column { kClassColumn, kHitsColumn, kExpectedColumn, kPrizeColumn, kColumnCount };

// Big figures grouped by thousands (1,234,567), as the funnel tooltip writes them.
QString Grouped(std::int64_t value) { return Q(replay_texts::FigureText(value, replay_texts::Figures::Grouped)); }
// Expected hits are sums of chances and need not be whole, so they have their own text function
// beside the integer one.
QString GroupedExpected(double value) { return Q(replay_texts::ExpectedText(value, replay_texts::Figures::Grouped)); }

// The caller hands the new item to a table with setItem, which takes ownership. Numbers are set to
// the right so that their digits line up.
QTableWidgetItem* Cell(const QString& text, bool number) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(number ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
    return item;
}

}  // namespace

// --- The chart ------------------------------------------------------------------

ReplayChart::ReplayChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("replayChart"));
    setAccessibleName(Q(texts::kReplayChartName));
    // Without tracking, move events come only while a mouse button is held.
    setMouseTracking(true);
    setMinimumHeight(kReplayChartHeight);
}

QColor ReplayChart::BarColour() { return QColor(205, 38, 38); }

// Keeps copies, so the caller's vector may go afterwards. top_ starts at 0 and stays there for no
// draws or no winnings, which paintEvent reads as having no scale; winnings of 0, 5 and 200 give
// 200.
void ReplayChart::SetDraws(const std::vector<ReplayDrawFigures>& draws) {
    draws_.clear();
    draws_.reserve(draws.size());
    top_ = 0;
    for (const ReplayDrawFigures& draw : draws) {
        draws_.emplace_back(QString::fromStdString(draw.issue), draw.winnings);
        top_ = std::max(top_, draw.winnings);
    }
    // The scroll area stretches the chart to its own width but not below this minimum, so a long
    // window scrolls instead of squeezing its bars. sizeHint reads the minimum too, so it is set
    // before updateGeometry.
    setMinimumWidth(kReplayChartMarginLeft + kReplayChartMarginRight + ReplayChartMinPlotWidth(BarCount()));
    updateGeometry();
    update();
}

QSize ReplayChart::sizeHint() const { return {minimumWidth(), kReplayChartHeight}; }

QRect ReplayChart::PlotArea() const {
    return rect().adjusted(kReplayChartMarginLeft, kReplayChartMarginTop, -kReplayChartMarginRight,
                           -kReplayChartMarginBottom);
}

// Worked out from the present width on each call, so bars and hit tests follow a resize with
// nothing to refresh.
ReplayChartColumns ReplayChart::Columns() const { return {BarCount(), PlotArea().width()}; }

QRect ReplayChart::BarSlot(int index) const {
    if (index < 0 || index >= BarCount()) return {};
    const QRect plot = PlotArea();
    const ReplayChartColumns columns = Columns();
    return QRect(plot.left() + columns.BarLeft(index), plot.top(), columns.BarWidth(), plot.height());
}

// Only the height is checked here. Left of the plot ColumnAt gets a negative x, and TipAt takes a
// negative answer as no bar.
int ReplayChart::BarAt(const QPoint& pos) const {
    const QRect plot = PlotArea();
    if (pos.y() < plot.top() || pos.y() > plot.bottom()) return -1;
    return Columns().ColumnAt(pos.x() - plot.left());
}

QString ReplayChart::TipAt(const QPoint& pos, QRect* area) const {
    const int index = BarAt(pos);
    if (index < 0) return {};
    if (area) {
        // The tip stays while the pointer is over the same bar's column.
        const ReplayChartColumns columns = Columns();
        *area = BarSlot(index);
        // The area grows from the bar to its whole column. A QRect's right edge is its last pixel,
        // hence the 1 taken off: with the plot at 60 and a column from 10 to 15, the area runs
        // from 70 to 74.
        area->setLeft(PlotArea().left() + columns.ColumnLeft(index));
        area->setRight(PlotArea().left() + columns.ColumnRight(index) - 1);
    }
    const auto& [issue, winnings] = draws_[static_cast<size_t>(index)];
    return Q(texts::kReplayChartTip).arg(issue, Grouped(winnings));
}

// An event the tip helper does not answer goes on to QWidget, without which the widget would lose
// its ordinary handling.
bool ReplayChart::event(QEvent* event) {
    return AnswerAreaTip(this, event, [this](const QPoint& pos, QRect* area) { return TipAt(pos, area); }) ||
           QWidget::event(event);
}

void ReplayChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRect plot = PlotArea();
    painter.setPen(QColor(160, 160, 160));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    // With no draws only the white ground and the base line are painted; front() and back() below
    // need at least one.
    if (draws_.empty()) return;

    painter.setPen(Qt::black);
    if (top_ > 0) {
        // The scale at both ends: a long window scrolls, and it opens at the newest end.
        const QRect above(plot.left(), 0, plot.width(), kReplayChartMarginTop);
        const QString scale = Q(texts::kReplayChartTop).arg(Grouped(top_));
        painter.drawText(above, Qt::AlignLeft | Qt::AlignVCenter, scale);
        painter.drawText(above, Qt::AlignRight | Qt::AlignVCenter, scale);
        painter.setPen(QColor(225, 225, 225));
        painter.drawLine(plot.topLeft(), plot.topRight());
        painter.setPen(Qt::black);
    }
    // bottom() is the last row inside the plot, so the labels start one row further down.
    const QRect below(plot.left(), plot.bottom() + 1, plot.width(), kReplayChartMarginBottom);
    painter.drawText(below, Qt::AlignLeft | Qt::AlignVCenter, draws_.front().first);
    // A single draw would otherwise have its issue written twice.
    if (BarCount() > 1) painter.drawText(below, Qt::AlignRight | Qt::AlignVCenter, draws_.back().first);

    for (int i = 0; i < BarCount(); ++i) {
        const int height = ReplayBarHeight(draws_[static_cast<size_t>(i)].second, top_, plot.height());
        if (height <= 0) continue;
        const QRect slot = BarSlot(i);
        // Bars stand on the plot's last row. With the slot's bottom at 99 and a height of 20, the
        // bar starts at 99 - 20 + 1 = 80 and fills rows 80 to 99.
        painter.fillRect(QRect(slot.left(), slot.bottom() - height + 1, slot.width(), height), BarColour());
    }
}

// --- The dialog ------------------------------------------------------------------

ReplayDialog::ReplayDialog(const DrawHistory& history, int window, TicketSource tickets, QWidget* parent)
    : QDialog(parent),
      history_(history),
      source_(std::move(tickets)),
      counter_([](const ReplayInput& input, const ReplayProgress& progress) { return Replay(input, &progress); }) {
    setObjectName(QStringLiteral("replayDialog"));
    setWindowTitle(Q(texts::kReplayCaption));
    setFont(DialogFont());

    auto* outer = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    auto* layout = new QVBoxLayout;
    // The steps below store the widgets in members that the connections and ShowResult use, so all
    // of them must have run before those.
    layout->addLayout(MakeWindowRow(window));
    layout->addWidget(MakeTable());
    layout->addWidget(NamedLabel(this, texts::kReplayExpectedNote, "replayExpectedNote"));
    summary_ = NamedLabel(this, {}, "replaySummary");
    pricing_ = NamedLabel(this, {}, "replayPricing");
    bestDraw_ = NamedLabel(this, {}, "replayBestDraw");
    left_ = NamedLabel(this, {}, "replaySkipped");
    note_ = NamedLabel(this, {}, "replayNote");
    for (QLabel* label : {summary_, pricing_, bestDraw_, left_, note_}) layout->addWidget(label);
    layout->addWidget(MakeChartArea());
    // Equal stretch shares the width evenly between the replay and the expectation panel.
    columns->addLayout(layout, 1);
    columns->addWidget(MakeExpectationPanel(), 1);
    outer->addLayout(columns);

    auto* buttons = new QDialogButtonBox(this);
    // The reject role makes a click emit the box's rejected signal, which is connected to the
    // dialog's reject below.
    QPushButton* close = buttons->addButton(Q(texts::kClose), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("replayCloseButton"));
    close->setAccessibleName(close->text());
    outer->addWidget(buttons);

    // Connected only now: filling the combo and presetting its window change the index too, and
    // would start a run in a half-built dialog.
    connect(run_, &QPushButton::clicked, this, &ReplayDialog::Run);
    // Another window is another replay: run it at once (off the window's thread,
    // as every run), so the figures shown always belong to the window chosen.
    connect(window_, &QComboBox::currentIndexChanged, this, [this] { Run(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(1000, sizeHint().height());
    // No run has happened yet, so this puts blank cells in the table and shows the expectation for
    // one ticket.
    ShowResult();
}

QHBoxLayout* ReplayDialog::MakeWindowRow(int window) {
    auto* row = new QHBoxLayout;
    QLabel* label = NamedLabel(this, texts::kReplayWindowLabel, "replayWindowLabel");
    window_ = NamedCombo(this, texts::kReplayWindowLabel, "replayWindowCombo");
    window_->setMaxVisibleItems(12);
    // Entry p is AnalysisWindowAt(p). Window and SetWindow use the combo's index as that position,
    // so the entries must not be sorted or filtered.
    for (int p = 0; p < kAnalysisWindowEntries; ++p) window_->addItem(QString::number(AnalysisWindowAt(p)));
    label->setBuddy(window_);
    // Needs the entries in place, as an index the combo does not have selects nothing.
    SetWindow(window);
    run_ = NamedButton(this, texts::kReplayRunButton, "replayRunButton");
    row->addWidget(label);
    row->addWidget(window_);
    row->addWidget(run_);
    row->addStretch(1);
    return row;
}

QTableWidget* ReplayDialog::MakeTable() {
    // Level n sits in row n - 1, and the extra last row is kTotalRow.
    table_ = new QTableWidget(kPrizeLevelCount + 1, kColumnCount, this);
    table_->setObjectName(QStringLiteral("replayTable"));
    table_->setAccessibleName(Q(texts::kReplayCaption));
    QStringList headers;
    for (const char* header : texts::kReplayColumns) headers << Q(header);
    table_->setHorizontalHeaderLabels(headers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int level = 1; level <= kPrizeLevelCount; ++level)
        table_->setItem(level - 1, kClassColumn, Cell(Q(PrizeLevelTitle(level)), false));
    table_->setItem(kTotalRow, kClassColumn, Cell(Q(texts::kReplayTotalRow), false));
    // Every row in sight at one line's height: the table never scrolls.
    const int rowHeight = table_->fontMetrics().height() + 6;
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(rowHeight);
    // Header, rows and both frame edges. With a header of 24, 7 rows of 20 and a frame of 1, that
    // is 24 + 140 + 2 = 166. With the scroll bars off, a smaller height would hide rows for good.
    table_->setFixedHeight(table_->horizontalHeader()->sizeHint().height() + table_->rowCount() * rowHeight +
                           2 * table_->frameWidth());
    return table_;
}

QScrollArea* ReplayDialog::MakeChartArea() {
    chart_ = new ReplayChart(this);
    chartArea_ = new QScrollArea(this);
    chartArea_->setObjectName(QStringLiteral("replayChartArea"));
    chartArea_->setWidget(chart_);
    // Lets the chart fill a wide area; its minimum width still brings up the horizontal bar when
    // there are many draws.
    chartArea_->setWidgetResizable(true);
    chartArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for the horizontal bar is always kept, so its appearance does not cut into the chart's
    // height.
    chartArea_->setFixedHeight(kReplayChartHeight + chartArea_->horizontalScrollBar()->sizeHint().height() +
                               2 * chartArea_->frameWidth());
    return chartArea_;
}

QGroupBox* ReplayDialog::MakeExpectationPanel() {
    QGroupBox* panel = NamedGroup(this, texts::kReplayExpectationTitle, "replayExpectationPanel");
    auto* layout = new QVBoxLayout(panel);
    // Starts without rows, since the number of levels comes with the odds in ShowExpectation.
    expectationTable_ = new QTableWidget(0, static_cast<int>(std::size(texts::kReplayExpectationColumns)), panel);
    expectationTable_->setObjectName(QStringLiteral("replayExpectationTable"));
    expectationTable_->setAccessibleName(Q(texts::kReplayExpectationTitle));
    QStringList headers;
    for (const char* header : texts::kReplayExpectationColumns) headers << Q(header);
    expectationTable_->setHorizontalHeaderLabels(headers);
    expectationTable_->verticalHeader()->hide();
    expectationTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    expectationTable_->horizontalHeader()->setStretchLastSection(true);
    expectationTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    expectationTable_->setSelectionMode(QAbstractItemView::NoSelection);
    expectationTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    expectationTable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    expectationTable_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // ShowExpectation reads this size back to work out the table's height, so the rows must stay
    // fixed.
    expectationTable_->verticalHeader()->setDefaultSectionSize(expectationTable_->fontMetrics().height() + 6);
    expectation_ = NamedLabel(panel, {}, "replayExpectation");
    expectation_->setWordWrap(true);
    expectation_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(expectationTable_);
    layout->addWidget(expectation_);
    layout->addStretch(1);
    return panel;
}

void ReplayDialog::ShowExpectation() {
    // A few dozen hit pairs: computed here, at once, on every showing.
    const std::string newest = history_.Count() > 0 ? history_.IssueText(history_.Count() - 1) : std::string();
    // The odds are those of the coming draw, so the issue after the newest one picks the rules.
    std::string issue = NextIssueAfter(newest);
    // With no next issue to be had, the first issue of the last listed rule version stands in. The
    // game must have at least one version.
    if (issue.empty()) issue = std::string(PrizeRulesOf(history_.Game().id).versions.back().firstIssue);
    const TicketExpectation one = ExpectationAt(history_.Game(), issue, false);
    // The row count comes first, because setItem ignores a row the table does not have. New cells
    // replace and delete those of the last showing.
    expectationTable_->setRowCount(static_cast<int>(one.levels.size()));
    for (int row = 0; row < expectationTable_->rowCount(); ++row) {
        const LevelOdds& level = one.levels[static_cast<size_t>(row)];
        expectationTable_->setItem(row, 0, Cell(Q(level.name), false));
        expectationTable_->setItem(row, 1, Cell(Q(HitsText(level.hits)), false));
        expectationTable_->setItem(row, 2, Cell(Q(FractionText(level.probability)), true));
        expectationTable_->setItem(row, 3, Cell(Q(OneInText(level.probability)), true));
        expectationTable_->setItem(row, 4, Cell(Grouped(level.amount), true));
    }
    // Every level in sight: the table never scrolls.
    expectationTable_->setFixedHeight(expectationTable_->horizontalHeader()->sizeHint().height() +
                                      expectationTable_->rowCount() *
                                          expectationTable_->verticalHeader()->defaultSectionSize() +
                                      2 * expectationTable_->frameWidth());
    // Before the tickets are read, or when none is valid, the summary is for one ticket; a list of
    // 250 gives 250.
    const std::int64_t tickets = ticketsRead_ && !tickets_.empty() ? static_cast<std::int64_t>(tickets_.size()) : 1;
    QStringList lines;
    for (const std::string& line : ExpectationSummary(one, tickets)) lines << Q(line);
    expectation_->setText(lines.join(QLatin1Char('\n')));
}

// A combo without a choice has index -1, which is read as the first entry.
int ReplayDialog::Window() const { return AnalysisWindowAt(std::max(window_->currentIndex(), 0)); }

// A window that is not in the list falls back to the default one. Once the dialog is built, a
// change of index starts a run by itself, while setting the present index does not.
void ReplayDialog::SetWindow(int window) {
    const int position = AnalysisWindowPosition(window);
    window_->setCurrentIndex(position >= 0 ? position : AnalysisWindowPosition(kDefaultAnalysisWindow));
}

// The old result goes first, so a cancelled run leaves none behind. The old figures stay on screen
// until ShowResult runs after the job.
bool ReplayDialog::Run() {
    ReplayInput input = MakeReplayInput({}, history_, Window());
    result_.reset();
    note_->clear();
    ReplayResult result;
    // The number of tickets is known only after the first reading, so the first run says that it
    // is reading instead.
    const QString label = ticketsRead_ ? Q(texts::kReplayRunning)
                                             .arg(Grouped(static_cast<std::int64_t>(tickets_.size())),
                                                  Grouped(static_cast<std::int64_t>(input.draws.size())))
                                       : Q(texts::kReplayReading);
    // The job uses locals of this function by reference and writes tickets_, so it must have ended
    // before RunInBackground returns.
    const bool finished = RunInBackground(this, label, [&](JobControl& control) {
        // Set once source_ has returned and never cleared, so a run cancelled later does not read
        // the tickets again.
        if (!ticketsRead_) {
            ReplayTickets read = source_();
            tickets_ = std::move(read.tickets);
            rejectedTickets_ = read.rejected;
            ticketsRead_ = true;
        }
        // Leaving here is harmless to later runs, as tickets_ has not been moved out yet.
        if (tickets_.empty() || control.Cancelled()) return;
        if (const auto paid = ReadPrizeFile(prizeFile_)) AttachPaidPrizes(input, *paid);
        // The tickets go into the run and come back: millions of them are not copied.
        input.tickets = std::move(tickets_);
        // One step per ticket and draw: 2,000 tickets over 100 draws make 200,000. Both counts are
        // widened before multiplying, as millions of tickets could pass 32 bits. The size comes
        // from input, since tickets_ has just been emptied.
        control.total = static_cast<std::int64_t>(input.tickets.size()) * static_cast<std::int64_t>(input.draws.size());
        // The replay gets pointers into the job's control: it reads the cancel request through one
        // and reports its steps through the other.
        const ReplayProgress progress{&control.cancel, &control.done};
        result = counter_(input, progress);
        // Done for a cancelled count too; otherwise the next run would find no tickets.
        tickets_ = std::move(input.tickets);
    });
    // An empty list also finishes, but it has no figures to show, so all three conditions are
    // needed.
    if (finished && !result.cancelled && !tickets_.empty()) result_ = std::move(result);
    ShowResult();
    if (!finished || result.cancelled)
        note_->setText(Q(texts::kReplayCancelled));
    else if (tickets_.empty())
        note_->setText(Q(texts::kReplayNoValidTickets));
    // A hidden label takes no room in the layout.
    note_->setVisible(!note_->text().isEmpty());
    return result_.has_value();
}

// Blanks everything first, so the early return leaves nothing of an earlier run. It does not touch
// note_, which Run sets afterwards. The new cells are also what the item() calls below rely on.
void ReplayDialog::ShowResult() {
    for (int row = 0; row <= kTotalRow; ++row)
        for (int column = kHitsColumn; column < kColumnCount; ++column) table_->setItem(row, column, Cell({}, true));
    summary_->clear();
    pricing_->clear();
    pricing_->hide();
    bestDraw_->clear();
    left_->clear();
    left_->hide();
    // Repeated on each showing because the first run changes the number of tickets the panel
    // counts with.
    ShowExpectation();
    if (!result_) {
        chart_->SetDraws({});
        return;
    }
    const ReplayResult& r = *result_;
    std::int64_t hits = 0;
    double expected = 0.0;
    // Levels count from 1 in the result's arrays, so entry 0 is not used here and level 1 goes to
    // row 0.
    for (int level = 1; level <= kPrizeLevelCount; ++level) {
        const auto l = static_cast<size_t>(level);
        table_->item(level - 1, kHitsColumn)->setText(Grouped(r.hits[l]));
        table_->item(level - 1, kExpectedColumn)->setText(GroupedExpected(r.expected[l]));
        table_->item(level - 1, kPrizeColumn)->setText(Grouped(r.prizeTotal[l]));
        hits += r.hits[l];
        expected += r.expected[l];
    }
    table_->item(kTotalRow, kHitsColumn)->setText(Grouped(hits));
    table_->item(kTotalRow, kExpectedColumn)->setText(GroupedExpected(expected));
    // The prize total is the engine's own figure, while hits and expected hits are summed above.
    table_->item(kTotalRow, kPrizeColumn)->setText(Grouped(r.winnings));

    summary_->setText(Q(replay_texts::Summary(r, replay_texts::Figures::Grouped)));
    pricing_->setText(Q(replay_texts::PricingText(r)));
    pricing_->setVisible(!pricing_->text().isEmpty());
    // A negative index means that there is no best draw, and perDraw must not be read with it.
    if (r.bestDraw >= 0) {
        const ReplayDrawFigures& best = r.perDraw[static_cast<size_t>(r.bestDraw)];
        bestDraw_->setText(Q(texts::kReplayBestDraw).arg(QString::fromStdString(best.issue), Grouped(best.winnings)));
    } else {
        bestDraw_->setText(Q(texts::kReplayNoWinnings));
    }
    // Both parts are optional: one alone shows without a separator, and none hides the label.
    QStringList left;
    if (const std::string skipped = replay_texts::SkippedDrawsText(r); !skipped.empty()) left << Q(skipped);
    if (rejectedTickets_ > 0) left << Q(texts::kReplayRejectedTickets).arg(Grouped(rejectedTickets_));
    left_->setText(left.join(QStringLiteral("；")));
    left_->setVisible(!left_->text().isEmpty());

    chart_->SetDraws(r.perDraw);
    // The newest draws first in sight.
    QTimer::singleShot(0, chartArea_, [area = chartArea_] {
        // Run from the event loop, after the layout has given the bar its new range; read at once,
        // the maximum could still be that of the previous draws. With the area as context, the
        // call is dropped if the area is gone.
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    });
}

// Returns only when the dialog is closed, which keeps the history reference valid for its
// lifetime. The prize file has to be set before the first run, which already prices with it.
void OpenReplayDialog(QWidget* parent, const Workspace& workspace, ReplayDialog::TicketSource tickets) {
    ReplayDialog dialog(workspace.History(), workspace.AnalysisWindow(), std::move(tickets), parent);
    dialog.SetPrizeFile(WindowPrizeFile(workspace.History().Game()));
    // The first run before the dialog opens: it opens on figures (or on why
    // there are none), the progress dialog standing over the page meanwhile.
    dialog.Run();
    dialog.exec();
}

void ReplayInputLines(QWidget* page, const Workspace& workspace, const TicketInputArea& input) {
    std::string text = input.Utf8Text();
    // Only blank text stops here. Text without a valid line still opens the dialog, which then
    // says so.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        workspace.Status().Show(Q(texts::kReplayNothingShown));
        return;
    }
    // The closure owns the text, so the job reads its own copy and not the input widget, which
    // belongs to the window's thread.
    OpenReplayDialog(page->window(), workspace, [text = std::move(text)] { return ReplayTicketsOfText(text); });
}

}  // namespace mirelk
