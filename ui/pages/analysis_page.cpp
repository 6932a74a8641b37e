#include "ui/pages/analysis_page.h"

namespace mirelk {

CChildDlg3::CChildDlg3(QWidget* parent) : CChildPage(parent) { setObjectName(QStringLiteral("analysisPage")); }

}  // namespace mirelk
