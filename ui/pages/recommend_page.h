#pragma once
// Page 3: recommendation (omission, hot and probability groups).

#include "ui/pages/child_page.h"

namespace mirelk {

class CChildDlg4 : public CChildPage {
    Q_OBJECT
public:
    explicit CChildDlg4(QWidget* parent = nullptr);
};

}  // namespace mirelk
