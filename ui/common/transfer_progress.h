#pragma once
// Network transfers behind a modal progress dialog with a Cancel button.

#include <QString>
#include <functional>

class QWidget;

namespace mirelk {

class HttpTransfer;

// Shows an application-modal progress dialog (object name "transferProgress")
// with `label`, runs `work` (which makes its blocking transfers through
// `transfer`) and closes the dialog when `work` returns. The dialog follows the
// transfer's progress; Cancel, Escape or closing it cancels the running transfer,
// which then ends as a failed connection. While it is open no other command of
// the window can start, so nothing a transfer uses changes under it.
void RunBehindProgressDialog(QWidget* parent, HttpTransfer& transfer, const QString& label,
                             const std::function<void()>& work);

}  // namespace mirelk
