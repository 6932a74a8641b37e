#pragma once
// Page 7: prize check of tickets against one draw.

#include "ui/pages/child_page.h"

namespace mirelk {

class CChildDlg8 : public CChildPage {
    Q_OBJECT
public:
    explicit CChildDlg8(QWidget* parent = nullptr);

    // Refills the issue drop-down from the current history, newest first, and
    // selects the first entry. Runs at creation, after every load of the history
    // file and on "读取开奖".
    void FillIssueList();
};

}  // namespace mirelk
