#pragma once
// Page 4: trend analysis (a condition over 30 draws).

#include "ui/pages/child_page.h"

namespace mirelk {

class CChildDlg5 : public CChildPage {
    Q_OBJECT
public:
    explicit CChildDlg5(QWidget* parent = nullptr);
};

}  // namespace mirelk
