#pragma once
// Page 7: prize check of tickets against one draw.

#include "ui/pages/child_page.h"

namespace mirelk {

class CChildDlg8 : public CChildPage {
    Q_OBJECT
public:
    explicit CChildDlg8(QWidget* parent = nullptr);
};

}  // namespace mirelk
