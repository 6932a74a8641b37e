#pragma once
// Page 6: settings, history download and online update.

#include "ui/pages/child_page.h"

namespace mirelk {

class CChildDlg7 : public CChildPage {
    Q_OBJECT
public:
    explicit CChildDlg7(QWidget* parent = nullptr);
};

}  // namespace mirelk
