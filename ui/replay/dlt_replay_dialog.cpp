/*
 * Replays a set of tickets over a window of past draws and tabulates hits, expected hits and
 * prizes per level. Tickets are first packed into bit masks; Run builds the input from the
 * controls, replays it as a cancellable background job and stores the result only if it ran to the
 * end. ShowResult then draws the table and summary from that stored result, so it must be called
 * after each change of it.
 */
#include "ui/replay/dlt_replay_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <atomic>

#include "core/game_ticket.h"
#include "settings/app_settings.h"
#include "ui/common/background_job.h"
#include "ui/controls/placed_controls.h"
#include "ui/replay/window_prize_file.h"
#include "ui/screening/dlt_screening_texts.h"
#include "ui/state/workspace.h"
#include "ui/texts.h"

namespace mirelk {

using texts::Q;

// Packs each ticket into two 64-bit masks: a slot value of 5 sets bit 5, which adds 32. Values
// must stay within 0 to 63 for the shift to be defined, and a repeated value would collapse into
// one bit.
std::vector<DltReplayTicket> DltReplayTicketsOf(std::span<const Ticket> tickets) {
    std::vector<DltReplayTicket> played;
    played.reserve(tickets.size());
    for (const Ticket& ticket : tickets) {
        DltReplayTicket t;
        for (int i = 0; i < DltShape::kFrontPicks; ++i)
            t.front |= std::uint64_t{1} << SlotOf(ticket, FrontSlot<DltShape>(i));
        for (int j = 0; j < DltShape::kBackPicks; ++j)
            t.back |= std::uint64_t{1} << SlotOf(ticket, BackSlot<DltShape>(j));
        played.push_back(t);
    }
    return played;
}

DltReplayDialog::DltReplayDialog(const DrawHistory& history, int window, bool additional,
                                 std::vector<DltReplayTicket> tickets, QWidget* parent)
    : QDialog(parent), history_(history), tickets_(std::move(tickets)) {
    setObjectName(QStringLiteral("dltReplayDialog"));
    setWindowTitle(Q(texts::kReplayCaption));
    auto* row = new QHBoxLayout;
    QLabel* label = NamedLabel(this, texts::kReplayWindowLabel, "dltReplayWindowLabel");
    window_ = NamedCombo(this, texts::kReplayWindowLabel, "dltReplayWindowCombo");
    label->setBuddy(window_);
    for (int p = 0; p < kAnalysisWindowEntries; ++p) window_->addItem(QString::number(AnalysisWindowAt(p)));
    const int position = AnalysisWindowPosition(window);
    // A negative position means the window is not among the entries; the default is selected
    // instead, so Run finds a number in the combo.
    window_->setCurrentIndex(position >= 0 ? position : AnalysisWindowPosition(kDefaultAnalysisWindow));
    additional_ = new QCheckBox(Q(dlt_texts::kAdditional), this);
    additional_->setObjectName(QStringLiteral("dltReplayAdditionalCheck"));
    additional_->setChecked(additional);
    QPushButton* run = NamedButton(this, texts::kReplayRunButton, "dltReplayRunButton");
    connect(run, &QPushButton::clicked, this, &DltReplayDialog::Run);
    row->addWidget(label);
    row->addWidget(window_);
    row->addWidget(additional_);
    row->addStretch();
    row->addWidget(run);

    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("dltReplayTable"));
    table_->setColumnCount(4);
    QStringList headers;
    for (const char* title : texts::kReplayColumns) headers << Q(title);
    table_->setHorizontalHeaderLabels(headers);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setMinimumSize(460, 300);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("dltReplaySummary"));
    summary_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(table_);
    layout->addWidget(summary_);
}

bool DltReplayDialog::Run() {
    // Dropping the old result first means a run that ends early leaves an empty table, not figures
    // from earlier settings.
    result_.reset();
    if (tickets_.empty()) {
        summary_->setText(Q(texts::kReplayNothingShown));
        ShowResult();
        return false;
    }
    // The draw count is parsed from the combo's text, so the entries must stay plain numbers;
    // toInt gives 0 for anything else.
    DltReplayInput input =
        MakeDltReplayInput(tickets_, history_, window_->currentText().toInt(), additional_->isChecked());
    // One unit of progress is a ticket checked against a draw: 50,000 tickets over 100 draws make
    // 5,000,000. Both factors are widened before multiplying.
    const auto pairs = static_cast<std::int64_t>(input.tickets.size()) * static_cast<std::int64_t>(input.draws.size());
    DltReplayResult result;
    // The job uses input, pairs and result by reference, so they must outlive it.
    const bool finished = RunInBackground(
        this, Q(texts::kReplayRunning).arg(input.tickets.size()).arg(input.draws.size()), [&](JobControl& job) {
            job.total = pairs;
            // The prize file is read again on every run, and before the replay because the paid
            // prizes go into its input. If nothing can be read, the replay goes on without them.
            if (const auto paid = ReadPrizeFile(prizeFile_)) AttachPaidPrizes(input, *paid);
            const ReplayProgress progress{&job.cancel, &job.done};
            result = ReplayDlt(input, &progress);
        });
    // Both flags count: the job may return normally while the replay reports that it stopped
    // early. Partial figures are discarded.
    if (!finished || result.cancelled) {
        summary_->setText(Q(texts::kReplayCancelled));
        ShowResult();
        return false;
    }
    result_ = std::move(result);
    ShowResult();
    return true;
}

void DltReplayDialog::ShowResult() {
    table_->setRowCount(0);
    if (!result_) return;
    const DltReplayResult& r = *result_;
    // Levels count from 1 and rows from 0, with one extra row for the total: with 7 levels, rows 0
    // to 6 hold them and row 7 the total.
    table_->setRowCount(r.levelCount + 1);
    std::int64_t hits = 0;
    double expected = 0;
    const auto cell = [this](int row, int column, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The table takes ownership of the item, and setRowCount(0) deletes it on the next
        // refresh.
        table_->setItem(row, column, item);
    };
    for (int level = 1; level <= r.levelCount; ++level) {
        const auto l = static_cast<size_t>(level);
        const int row = level - 1;
        cell(row, 0, Q(r.names[l]) + (r.estimated[l] ? QStringLiteral(" *") : QString()));
        cell(row, 1, QString::number(r.hits[l]));
        cell(row, 2, QString::number(r.expected[l], 'f', 2));
        cell(row, 3, QString::number(r.prizeTotal[l]));
        hits += r.hits[l];
        expected += r.expected[l];
    }
    cell(r.levelCount, 0, Q(texts::kReplayTotalRow));
    cell(r.levelCount, 1, QString::number(hits));
    cell(r.levelCount, 2, QString::number(expected, 'f', 2));
    // Winnings come from the result itself, unlike hits and expected, which are summed from the
    // rows above.
    cell(r.levelCount, 3, QString::number(r.winnings));
    QStringList lines{QString::fromStdString(DltReplaySummary(r)), QString::fromStdString(DltReplayRulesText(r))};
    if (const std::string estimates = DltReplayEstimatesText(r); !estimates.empty())
        lines << QString::fromStdString(estimates);
    if (const std::string pricing = DltReplayPricingText(r); !pricing.empty()) lines << QString::fromStdString(pricing);
    summary_->setText(lines.join(QLatin1Char('\n')));
}

void OpenDltReplayDialog(QWidget* parent, const Workspace& workspace, std::span<const Ticket> tickets,
                         bool additional) {
    DltReplayDialog dialog(workspace.HistoryOf(GameId::Dlt), workspace.AnalysisWindow(), additional,
                           DltReplayTicketsOf(tickets), parent);
    dialog.SetPrizeFile(WindowPrizeFile(Dlt));
    // The first run needs the prize file set, and comes before exec so the dialog opens with its
    // outcome. Its return value is ignored: after a cancelled or empty run the dialog still opens,
    // showing the reason in the summary.
    dialog.Run();
    dialog.exec();
}

}  // namespace mirelk
