#pragma once
// Page 0: compound screening (selection, wheel reduction, condition filter, output).

#include "core/condition_filter.h"
#include "ui/pages/child_page.h"

namespace mirelk {

class CChildDlg1 : public CChildPage {
    Q_OBJECT
public:
    explicit CChildDlg1(QWidget* parent = nullptr);

    // The condition filter as the page shows it now: the check boxes and the
    // forty bound drop-downs. The scoring page's filter command reads it.
    ConditionFilter CurrentFilter() const;
    // Selects the default bound positions in the forty bound drop-downs and
    // nothing else ("恢复软件最初设置" on the settings page).
    void SelectDefaultBounds();
};

}  // namespace mirelk
