#pragma once
// Page 0: compound screening (selection, wheel reduction, condition filter, output).

#include "ui/pages/child_page.h"

namespace mirelk {

class CChildDlg1 : public CChildPage {
    Q_OBJECT
public:
    explicit CChildDlg1(QWidget* parent = nullptr);
};

}  // namespace mirelk
