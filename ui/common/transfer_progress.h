#pragma once
// Network transfers behind a progress dialog with a Cancel button.

#include <QString>
#include <functional>

class QWidget;

namespace mirelk {

class HttpTransfer;
struct JobControl;

// Shows an application-modal progress dialog (object name "transferProgress")
// with `label`, runs `work` (which makes its blocking transfers through
// `transfer`) and closes the dialog when `work` returns. The dialog follows the
// transfer's progress; Cancel, Escape or closing it cancels the running transfer,
// which then ends as a failed connection. While it is open no other command of
// the window can start, so nothing a transfer uses changes under it.
void RunBehindProgressDialog(QWidget* parent, HttpTransfer& transfer, const QString& label,
                             const std::function<void()>& work);

// Runs `work` on a worker thread (RunInBackground) with a transfer of its own,
// made there, behind a progress dialog (object name "transferProgress") that
// shows at once and follows the transfer's bytes. Cancel, Escape or closing the
// dialog cancels the running transfer (and sets the job's flag for whatever
// `work` does besides, such as reading what arrived). The dialog does not block
// the window: closing the window cancels the transfer and closes the window
// once `work` has returned. The window takes no keys or clicks meanwhile.
// Returns whether `work` ran to its end without a cancel.
bool RunTransferInBackground(QWidget* parent, const QString& label,
                             const std::function<void(HttpTransfer&, JobControl&)>& work);

}  // namespace mirelk
