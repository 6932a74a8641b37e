#include "ui/pages/settings_page.h"

namespace mirelk {

CChildDlg7::CChildDlg7(QWidget* parent) : CChildPage(parent) { setObjectName(QStringLiteral("settingsPage")); }

int CChildDlg7::CoverageRateIndex() const { return 0; }

}  // namespace mirelk
