#pragma once
// Page 5: single-ticket scoring.

#include "ui/pages/child_page.h"

namespace mirelk {

class CChildDlg6 : public CChildPage {
    Q_OBJECT
public:
    explicit CChildDlg6(QWidget* parent = nullptr);
};

}  // namespace mirelk
