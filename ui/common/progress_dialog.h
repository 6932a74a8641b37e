#pragma once
// The window's one progress dialog, for background jobs and network transfers
// alike.

#include <QAnyStringView>
#include <QProgressDialog>
#include <QString>
#include <cstdint>

namespace mirelk {

// Application-modal, titled "Mirelk", with `label` and a Cancel button. It stays
// open, full or not, until its owner closes it, which Cancel, Escape or closing
// it ask for through canceled().
class ProgressDialog : public QProgressDialog {
public:
    ProgressDialog(QWidget* parent, const QString& label, QAnyStringView objectName);

    // `done` of `total` as the bar; a total of 0 or less is not known yet and
    // shows a busy indicator.
    void ShowProgress(std::int64_t done, std::int64_t total);
};

}  // namespace mirelk
