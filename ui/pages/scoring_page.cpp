#include "ui/pages/scoring_page.h"

namespace mirelk {

CChildDlg6::CChildDlg6(QWidget* parent) : CChildPage(parent) { setObjectName(QStringLiteral("scoringPage")); }

}  // namespace mirelk
