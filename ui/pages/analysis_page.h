#pragma once
// Page 2: data analysis (histograms of a condition over recent draws).

#include "ui/pages/child_page.h"

namespace mirelk {

class CChildDlg3 : public CChildPage {
    Q_OBJECT
public:
    explicit CChildDlg3(QWidget* parent = nullptr);
};

}  // namespace mirelk
