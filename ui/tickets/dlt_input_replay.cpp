/*
 * Collects the accepted tickets of an input text in a background job and opens the replay dialog
 * on them, or shows a status message when the job was cancelled or found none.
 */
#include "ui/tickets/dlt_input_replay.h"

#include <QWidget>
#include <string>
#include <vector>

#include "core/text_reader.h"
#include "scoring/input_lines.h"
#include "ui/common/background_job.h"
#include "ui/controls/ticket_input_area.h"
#include "ui/replay/dlt_replay_dialog.h"
#include "ui/state/workspace.h"
#include "ui/texts.h"

namespace mirelk {

void ReplayDltInputLines(QWidget* page, const Workspace& workspace, const TicketInputArea& input, bool additional) {
    // The job works on this copy, so it never touches the input widget.
    const std::string text = input.Utf8Text();
    std::vector<Ticket> tickets;
    const bool finished = RunInBackground(page->window(), texts::Q(texts::kReplayReading), [&](JobControl&) {
        ForEachInputLine(text, [&](std::string_view line) {
            if (const TicketRead read = ReadDltTicketLine(line); read.accepted()) tickets.push_back(read.ticket);
        });
    });
    // Tested before the empty check, since a cancelled read may leave part of the tickets behind.
    if (!finished) {
        workspace.Status().Show(texts::Q(texts::kJobCancelled));
        return;
    }
    if (tickets.empty()) {
        workspace.Status().Show(texts::Q(texts::kReplayNothingShown));
        return;
    }
    OpenDltReplayDialog(page->window(), workspace, tickets, additional);
}

}  // namespace mirelk
