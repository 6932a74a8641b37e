#include "ui/pages/history_page.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

#include "core/draw_entry.h"
#include "core/fileio.h"
#include "core/history_chart.h"
#include "net/history_download.h"
#include "net/program_directory.h"
#include "ui/common/design_font.h"
#include "ui/common/dialog_units.h"
#include "ui/common/fs_path.h"
#include "ui/common/transfer_progress.h"
#include "ui/pages/add_his_dlg.h"
#include "ui/pages/history_chart_view.h"
#include "ui/pages/history_list_model.h"
#include "ui/pages/my_list_ctrl.h"
#include "ui/pages/prize_page.h"
#include "ui/shell/status.h"
#include "ui/shell/velto_view.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
constexpr int kIssueColumnWidth = 80;
constexpr int kNumbersColumnWidth = 150;
constexpr const char* kHistoryBackupName = "his.xml.bak";

void ReportFileError(const HistoryFileReport& report) {
    std::printf("%s\n", report.diagnostic.c_str());
    std::fflush(stdout);
    ShowStatus(QString::fromStdString(report.statusText));
}
}  // namespace

CChildDlg2::CChildDlg2(QWidget* parent) : CChildPage(parent) {
    setObjectName(QStringLiteral("historyPage"));
    setFont(DesignFont());

    m_model = new HistoryListModel(m_history, this);
    m_list = new CMyListCtrl(this);
    m_list->setObjectName(QStringLiteral("historyList"));
    m_list->setAccessibleName(texts::Q(texts::kHistoryListName));
    m_list->setModel(m_model);
    m_list->setGeometry(DesignRect(7, 7, 169, 299));

    m_strip = new CHistoryChartStrip(this);
    m_strip->setGeometry(QRect(DesignRect(177, 10, 328, 9).topLeft(), QSize(kChartWidth, kChartStripHeight)));
    m_chart = new CHistoryChart(m_history, this);
    // The rectangle of the hidden picture that marks the chart; the grid is drawn
    // from its top-left corner.
    m_chart->setGeometry(DesignRect(177, 19, 328, 289));

    AddButton("loadButton", texts::kHistoryLoad, DesignRect(6, 310, 50, 18), &CChildDlg2::OnLoad);
    AddButton("addButton", texts::kHistoryAdd, DesignRect(61, 311, 50, 18), &CChildDlg2::OnAdd);
    AddButton("deleteButton", texts::kHistoryDelete, DesignRect(116, 311, 50, 18), &CChildDlg2::OnDelete);
    AddButton("saveButton", texts::kHistorySave, DesignRect(171, 311, 50, 18), &CChildDlg2::OnSave);
    AddButton("downloadButton", texts::kHistoryDownload, DesignRect(430, 311, 75, 18), &CChildDlg2::OnDownload);

    // On every scroll step, drag move and release, so list and chart never disagree.
    connect(m_list, &CMyListCtrl::topRowChanged, m_chart, &CHistoryChart::SetFirstRow);
}

QPushButton* CChildDlg2::AddButton(const char* name, const char* text, const QRect& rect,
                                   void (CChildDlg2::*handler)()) {
    auto* button = new QPushButton(texts::Q(text), this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(button->text());
    button->setGeometry(rect);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

void CChildDlg2::OnInitDialog() {
    QHeaderView* header = m_list->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->resizeSection(HistoryListModel::IssueColumn, kIssueColumnWidth);
    header->resizeSection(HistoryListModel::NumbersColumn, kNumbersColumnWidth);
    m_list->SetRowHeight(kChartRowHeight);
    // The header takes what the frame and 33 rows leave, so the list shows exactly
    // the 33 rows that the chart shows.
    header->setFixedHeight(m_list->height() - 2 * m_list->frameWidth() - kChartRows * kChartRowHeight);
    LoadHistory();
}

bool CChildDlg2::LoadHistory() {
    const HistoryFileReport report = m_model->Load(ToFsPath(ProgramDirectory()));
    if (!report.ok) {
        ReportFileError(report);
        return false;
    }
    m_incompleteLoadLine = report.malformedLine;
    ShowStatus(texts::Q(texts::kHistoryLoaded).arg(m_history.Count()));
    const int firstRow = ChartFirstRowAfterLoad(m_history.Count());
    m_list->ScrollToTopRow(firstRow);
    m_chart->SetFirstRow(firstRow);
    if (!report.messageBox.empty())
        QMessageBox::warning(window(), texts::Q(texts::kWindowTitle), QString::fromStdString(report.messageBox));
    TheView()->RecomputeBallStats();
    // At start-up the prize check page is created after this page and fills its
    // issue list itself.
    if (CChildDlg8* prize = TheView()->PrizePage()) prize->FillIssueList();
    return true;
}

void CChildDlg2::SyncChartToList() {
    m_list->UpdateLayoutNow();
    m_chart->SetFirstRow(m_list->TopVisibleRow());
}

void CChildDlg2::OnLoad() { LoadHistory(); }

void CChildDlg2::OnAdd() {
    CAddHisDlg dialog(QString::fromStdString(ProposedIssue(m_history)), QString(), window());
    if (dialog.exec() == QDialog::Accepted) m_model->Append(dialog.IssueText(), dialog.NumbersText());
    // Nothing is recomputed: the statistics change with the next load only.
    SyncChartToList();
    m_chart->update();
}

void CChildDlg2::OnDelete() {
    const int row = m_list->SelectedRow();
    if (row < 0) {
        ShowStatus(texts::Q(texts::kDeleteNothingSelected));
        return;
    }
    m_model->Remove(row);
    SyncChartToList();
    m_chart->update();
}

bool CChildDlg2::BackUpHistoryFile() {
    const QDir directory(ProgramDirectory());
    const auto current = ReadWholeFile(ToFsPath(directory.filePath(QString::fromUtf8(kHistoryFileName))));
    if (!current) return true;  // no file to lose
    std::string error;
    if (WriteFileAtomically(ToFsPath(directory.filePath(QString::fromUtf8(kHistoryBackupName))), *current, &error))
        return true;
    ShowStatus(texts::Q(texts::kHistoryBackupFailed).arg(QString::fromLocal8Bit(error.c_str())));
    return false;
}

void CChildDlg2::OnSave() {
    if (m_incompleteLoadLine > 0) {
        // The draws after the malformed line are still in the file but not in the
        // store; saving would drop them without a word.
        QMessageBox question(QMessageBox::Question, texts::Q(texts::kWindowTitle),
                             texts::Q(texts::kSaveAfterIncompleteLoad).arg(m_incompleteLoadLine).arg(m_history.Count()),
                             QMessageBox::Yes | QMessageBox::No, window());
        question.setObjectName(QStringLiteral("incompleteSaveQuestion"));
        question.setDefaultButton(QMessageBox::No);
        if (question.exec() != QMessageBox::Yes) return;
        if (!BackUpHistoryFile()) return;
    }
    const HistoryFileReport report = m_history.Save(ToFsPath(ProgramDirectory()));
    if (!report.ok) {
        ReportFileError(report);
        return;
    }
    m_incompleteLoadLine = 0;  // the file now holds what the list shows
}

HistoryReplaceChoice CChildDlg2::AskReplaceWithFewerDraws(int newCount, int loadedCount) {
    QMessageBox question(QMessageBox::Question, texts::Q(texts::kWindowTitle),
                         QString::fromStdString(FewerDrawsQuestionText(newCount, loadedCount)),
                         QMessageBox::Yes | QMessageBox::No, window());
    question.setObjectName(QStringLiteral("fewerDrawsQuestion"));
    question.setDefaultButton(QMessageBox::No);
    return question.exec() == QMessageBox::Yes ? HistoryReplaceChoice::Replace : HistoryReplaceChoice::Keep;
}

void CChildDlg2::OnDownload() {
    HttpTransfer transfer;
    HistoryDownloadResult result;
    RunBehindProgressDialog(window(), transfer, texts::Q(texts::kDownloadingHistory), [&] {
        // A shorter history is usually a file cut short on the way: the user decides.
        const HistoryReplacePolicy policy{m_history.Count(), [this](int newCount, int loadedCount) {
                                              return AskReplaceWithFewerDraws(newCount, loadedCount);
                                          }};
        result = DownloadHistory(transfer, TheView()->HistoryAddress(), ProgramDirectory(), policy);
    });
    if (result.loadHistory()) LoadHistory();
    // After the load's own report, so the outcome of the download stays in view.
    if (!result.statusText.isEmpty()) ShowStatus(result.statusText);
}

}  // namespace mirelk
