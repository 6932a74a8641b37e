#include "ui/pages/settings_page.h"

namespace mirelk {

CChildDlg7::CChildDlg7(QWidget* parent) : CChildPage(parent) { setObjectName(QStringLiteral("settingsPage")); }

}  // namespace mirelk
