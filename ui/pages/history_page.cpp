#include "ui/pages/history_page.h"

#include <QMessageBox>
#include <cstdio>

#include "net/program_directory.h"
#include "ui/common/fs_path.h"
#include "ui/shell/status.h"
#include "ui/shell/velto_view.h"
#include "ui/texts.h"

namespace mirelk {

CChildDlg2::CChildDlg2(QWidget* parent) : CChildPage(parent) { setObjectName(QStringLiteral("historyPage")); }

void CChildDlg2::OnInitDialog() { LoadHistory(); }

bool CChildDlg2::LoadHistory() {
    const HistoryFileReport report = m_history.Load(ToFsPath(ProgramDirectory()));
    if (!report.ok) {
        std::printf("%s\n", report.diagnostic.c_str());
        std::fflush(stdout);
        ShowStatus(QString::fromStdString(report.statusText));
        return false;
    }
    ShowStatus(texts::Q(texts::kHistoryLoaded).arg(m_history.Count()));
    if (!report.messageBox.empty())
        QMessageBox::warning(window(), texts::Q(texts::kWindowTitle), QString::fromStdString(report.messageBox));
    // The draw list and chart scroll to the newest rows here once the page shows them.
    TheView()->RecomputeBallStats();
    // The prize check page refills its draw chooser here once it exists; at
    // start-up it is created after this page and fills the chooser itself.
    return true;
}

}  // namespace mirelk
