#pragma once
// "历史回测" of a 大乐透 ticket list: the window of newest draws and 追加 are
// chosen here, the replay runs off the window's thread behind the job
// progress dialog, and the dialog shows each prize level's actual and expected
// hits and prize total (each draw priced at the rules in force at its issue),
// the summary, the rule versions used and which amounts are estimates.

#include <QDialog>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/ticket.h"
#include "replay/dlt_replay.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;

namespace mirelk {

class Workspace;

// The tickets of a 大乐透 list (core/game_ticket.h layout) as the replay plays them.
std::vector<DltReplayTicket> DltReplayTicketsOf(std::span<const Ticket> tickets);

class DltReplayDialog : public QDialog {
    Q_OBJECT
public:
    // `history` must stay as it is while the dialog is open (it is modal).
    DltReplayDialog(const DrawHistory& history, int window, bool additional, std::vector<DltReplayTicket> tickets,
                    QWidget* parent = nullptr);

    // Replays over the chosen window; false when cancelled or no ticket.
    bool Run();
    const std::optional<DltReplayResult>& Result() const { return result_; }
    // The prize file each run prices the draws from where it knows them (read
    // by the run, off the window's thread); none: the rules' amounts.
    void SetPrizeFile(std::filesystem::path file) { prizeFile_ = std::move(file); }

private:
    void ShowResult();

    const DrawHistory& history_;
    std::vector<DltReplayTicket> tickets_;
    std::filesystem::path prizeFile_;
    std::optional<DltReplayResult> result_;
    QComboBox* window_ = nullptr;      // "dltReplayWindowCombo"
    QCheckBox* additional_ = nullptr;  // "dltReplayAdditionalCheck"
    QTableWidget* table_ = nullptr;    // "dltReplayTable"
    QLabel* summary_ = nullptr;        // "dltReplaySummary": summary, rules, estimates, paid pricing
};

// Opens the dialog on the list, replayed once at the settings' window.
void OpenDltReplayDialog(QWidget* parent, const Workspace& workspace, std::span<const Ticket> tickets, bool additional);

}  // namespace mirelk
