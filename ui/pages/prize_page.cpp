#include "ui/pages/prize_page.h"

namespace mirelk {

CChildDlg8::CChildDlg8(QWidget* parent) : CChildPage(parent) { setObjectName(QStringLiteral("prizePage")); }

void CChildDlg8::FillIssueList() {}

}  // namespace mirelk
