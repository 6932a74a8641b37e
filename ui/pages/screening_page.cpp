#include "ui/pages/screening_page.h"

namespace mirelk {

CChildDlg1::CChildDlg1(QWidget* parent) : CChildPage(parent) { setObjectName(QStringLiteral("screeningPage")); }

}  // namespace mirelk
