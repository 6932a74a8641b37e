#pragma once
// Page 6: settings, history download and online update.

#include "ui/pages/child_page.h"

namespace mirelk {

class CChildDlg7 : public CChildPage {
    Q_OBJECT
public:
    explicit CChildDlg7(QWidget* parent = nullptr);

    // The position selected in the coverage-rate drop-down 1181 (PerCover 0..5),
    // read by the screening page each time it reduces.
    int CoverageRateIndex() const;
};

}  // namespace mirelk
