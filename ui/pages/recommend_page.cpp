#include "ui/pages/recommend_page.h"

namespace mirelk {

CChildDlg4::CChildDlg4(QWidget* parent) : CChildPage(parent) { setObjectName(QStringLiteral("recommendPage")); }

}  // namespace mirelk
