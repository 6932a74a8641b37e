#include "ui/pages/screening_page.h"

namespace mirelk {

CChildDlg1::CChildDlg1(QWidget* parent) : CChildPage(parent) { setObjectName(QStringLiteral("screeningPage")); }

ConditionFilter CChildDlg1::CurrentFilter() const {
    const AppSettings defaults = AppSettings::Defaults();
    return MakeConditionFilter(defaults.check, defaults.sel);
}

void CChildDlg1::SelectDefaultBounds() {}

}  // namespace mirelk
