#pragma once
// "历史回测": how a set of tickets would have done over the newest draws of the
// history. The dialog chooses the window, runs the replay off the window's
// thread behind the job progress dialog, and shows the engine's figures: the
// table per prize class (actual against expected hits, prize totals), the
// summary and a per-draw chart of winnings; beside them the "期望" panel: the
// exact odds of every level at the next draw, what one ticket and the list are
// expected to win, and the house edge.

#include <QDialog>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "replay/replay.h"
#include "replay/replay_chart.h"

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;

namespace mirelk {

class TicketInputArea;
class Workspace;

// The winnings of each draw as bars over the issues, oldest left; the pointer
// over a bar tells its issue and winnings. Paints the figures it is given.
class ReplayChart : public QWidget {
    Q_OBJECT
public:
    explicit ReplayChart(QWidget* parent = nullptr);

    // One bar per draw, in the replay's order; empty clears the chart.
    void SetDraws(const std::vector<ReplayDrawFigures>& draws);
    int BarCount() const { return static_cast<int>(draws_.size()); }
    // The rectangle bar `index` takes at its full height; empty outside the bars.
    QRect BarSlot(int index) const;
    // The bar's tooltip at `pos`, empty where there is no bar; `area` gets the
    // bar's column, which the tip stays for.
    QString TipAt(const QPoint& pos, QRect* area = nullptr) const;
    static QColor BarColour();

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int BarAt(const QPoint& pos) const;
    ReplayChartColumns Columns() const;
    QRect PlotArea() const;

    std::vector<std::pair<QString, std::int64_t>> draws_;  // issue, winnings
    std::int64_t top_ = 0;                                 // the largest winnings: the plot's full height
};

class ReplayDialog : public QDialog {
    Q_OBJECT
public:
    // Produces the tickets to replay; called once, on the worker thread, so
    // reading millions of tickets never holds up the window.
    using TicketSource = std::function<ReplayTickets()>;
    // The replay itself; Replay unless a test stands in for it.
    using Counter = std::function<ReplayResult(const ReplayInput&, const ReplayProgress&)>;

    // `history` must outlive the dialog and stay as it is while it is open (the
    // dialog is modal). The window choice starts at `window` (the settings'
    // window), or the default when the list has no such entry.
    ReplayDialog(const DrawHistory& history, int window, TicketSource tickets, QWidget* parent = nullptr);

    // Replays the tickets over the chosen window and shows the outcome. Returns
    // whether a result is shown: false when cancelled or there is no ticket.
    bool Run();
    // The result shown; empty before a run, after a cancelled one and when no
    // ticket follows the line rule.
    const std::optional<ReplayResult>& Result() const { return result_; }
    int Window() const;
    void SetWindow(int window);
    void SetCounter(Counter counter) { counter_ = std::move(counter); }
    // The prize file each run prices the draws from where it knows them (read
    // by the run, off the window's thread); none: the rules' amounts.
    void SetPrizeFile(std::filesystem::path file) { prizeFile_ = std::move(file); }

private:
    // The dialog in steps: the window row with its "run" button, the table of
    // prize classes, the chart in its scroll area.
    QHBoxLayout* MakeWindowRow(int window);
    QTableWidget* MakeTable();
    QScrollArea* MakeChartArea();
    QGroupBox* MakeExpectationPanel();
    void ShowResult();
    // The panel for the game of the history at the issue after its newest
    // draw, and the tickets read (one ticket before they are).
    void ShowExpectation();

    const DrawHistory& history_;
    TicketSource source_;
    Counter counter_;
    std::filesystem::path prizeFile_;
    bool ticketsRead_ = false;
    std::vector<ReplayTicket> tickets_;
    std::int64_t rejectedTickets_ = 0;
    std::optional<ReplayResult> result_;

    QComboBox* window_ = nullptr;               // "replayWindowCombo"
    QPushButton* run_ = nullptr;                // "replayRunButton"
    QTableWidget* table_ = nullptr;             // "replayTable"
    QLabel* summary_ = nullptr;                 // "replaySummary"
    QLabel* pricing_ = nullptr;                 // "replayPricing": draws priced from paid amounts, with a prize file
    QLabel* bestDraw_ = nullptr;                // "replayBestDraw"
    QLabel* left_ = nullptr;                    // "replaySkipped": draws and tickets left out
    QLabel* note_ = nullptr;                    // "replayNote": cancelled, no ticket
    ReplayChart* chart_ = nullptr;              // "replayChart"
    QScrollArea* chartArea_ = nullptr;          // "replayChartArea"
    QTableWidget* expectationTable_ = nullptr;  // "replayExpectationTable": a row per level
    QLabel* expectation_ = nullptr;             // "replayExpectation": the summary lines
};

// Replays the tickets `tickets` gives over the workspace's history, the window
// preset to the settings' window, and opens the dialog on the outcome.
void OpenReplayDialog(QWidget* parent, const Workspace& workspace, ReplayDialog::TicketSource tickets);

}  // namespace mirelk

namespace mirelk {

// "历史回测" of the scoring and prize check pages: the input area's valid lines;
// an empty input area says so in the status line instead.
void ReplayInputLines(QWidget* page, const Workspace& workspace, const TicketInputArea& input);

}  // namespace mirelk
