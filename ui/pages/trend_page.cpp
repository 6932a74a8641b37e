#include "ui/pages/trend_page.h"

namespace mirelk {

CChildDlg5::CChildDlg5(QWidget* parent) : CChildPage(parent) { setObjectName(QStringLiteral("trendPage")); }

}  // namespace mirelk
