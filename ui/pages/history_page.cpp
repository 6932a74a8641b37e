#include "ui/pages/history_page.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

#include "core/draw_entry.h"
#include "core/fileio.h"
#include "core/history_chart.h"
#include "net/history_download.h"
#include "net/program_directory.h"
#include "ui/common/background_job.h"
#include "ui/common/dialog_font.h"
#include "ui/common/dialog_units.h"
#include "ui/common/fs_path.h"
#include "ui/common/transfer_progress.h"
#include "ui/pages/add_draw_dialog.h"
#include "ui/pages/draw_list_view.h"
#include "ui/pages/history_chart_view.h"
#include "ui/pages/history_list_model.h"
#include "ui/shell/status.h"
#include "ui/shell/workspace.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
constexpr int kIssueColumnWidth = 80;
constexpr int kNumbersColumnWidth = 150;

void ReportFileError(const HistoryFileReport& report) {
    std::printf("%s\n", report.diagnostic.c_str());
    std::fflush(stdout);
    ShowStatus(QString::fromStdString(report.statusText));
}
}  // namespace

HistoryPage::HistoryPage(Workspace& workspace, QWidget* parent) : Page(workspace, parent) {
    setObjectName(QStringLiteral("historyPage"));
    setFont(DialogFont());

    model_ = new HistoryListModel(workspace_, this);
    list_ = new DrawListView(this);
    list_->setObjectName(QStringLiteral("historyList"));
    list_->setAccessibleName(texts::Q(texts::kHistoryListName));
    list_->setModel(model_);
    list_->setGeometry(DluRect(7, 7, 169, 299));

    strip_ = new HistoryChartStrip(this);
    strip_->setGeometry(QRect(DluRect(177, 10, 328, 9).topLeft(), QSize(kChartWidth, kChartStripHeight)));
    chart_ = new HistoryChart(workspace_.History(), this);
    // The rectangle of the hidden picture that marks the chart; the grid is drawn
    // from its top-left corner.
    chart_->setGeometry(DluRect(177, 19, 328, 289));

    AddButton("loadButton", texts::kHistoryLoad, DluRect(6, 310, 50, 18), &HistoryPage::OnLoad);
    AddButton("addButton", texts::kHistoryAdd, DluRect(61, 311, 50, 18), &HistoryPage::OnAdd);
    AddButton("deleteButton", texts::kHistoryDelete, DluRect(116, 311, 50, 18), &HistoryPage::OnDelete);
    AddButton("saveButton", texts::kHistorySave, DluRect(171, 311, 50, 18), &HistoryPage::OnSave);
    AddButton("downloadButton", texts::kHistoryDownload, DluRect(430, 311, 75, 18), &HistoryPage::OnDownload);

    // On every scroll step, drag move and release, so list and chart never disagree.
    connect(list_, &DrawListView::topRowChanged, chart_, &HistoryChart::SetFirstRow);

    QHeaderView* header = list_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->resizeSection(HistoryListModel::IssueColumn, kIssueColumnWidth);
    header->resizeSection(HistoryListModel::NumbersColumn, kNumbersColumnWidth);
    list_->SetRowHeight(kChartRowHeight);
    // The header takes what the frame and 33 rows leave, so the list shows exactly
    // the 33 rows that the chart shows.
    header->setFixedHeight(list_->height() - 2 * list_->frameWidth() - kChartRows * kChartRowHeight);
}

QPushButton* HistoryPage::AddButton(const char* name, const char* text, const QRect& rect,
                                    void (HistoryPage::*handler)()) {
    auto* button = new QPushButton(texts::Q(text), this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(button->text());
    button->setGeometry(rect);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

bool HistoryPage::LoadHistory() {
    // A history of millions of draws takes seconds to read: off the window's
    // thread, behind a progress dialog that can be cancelled.
    const std::filesystem::path directory = ToFsPath(ProgramDirectory());
    Workspace::ReadResult read;
    if (!RunInBackground(window(), texts::Q(texts::kLoadingHistory),
                         [&](JobControl&) { read = Workspace::ReadHistory(directory); })) {
        ShowStatus(texts::Q(texts::kHistoryLoadCancelled));
        return false;
    }
    const HistoryFileReport report = workspace_.AdoptHistory(std::move(read));
    if (!report.ok) {
        ReportFileError(report);
        return false;
    }
    const DrawHistory& history = workspace_.History();
    ShowStatus(texts::Q(texts::kHistoryLoaded).arg(history.Count()));
    const int firstRow = ChartFirstRowAfterLoad(history.Count());
    list_->ScrollToTopRow(firstRow);
    chart_->SetFirstRow(firstRow);
    if (!report.messageBox.empty())
        QMessageBox::warning(window(), texts::Q(texts::kWindowTitle), QString::fromStdString(report.messageBox));
    return true;
}

void HistoryPage::SyncChartToList() {
    list_->UpdateLayoutNow();
    chart_->SetFirstRow(list_->TopVisibleRow());
}

bool HistoryPage::Ask(const QString& text, const char* objectName) {
    QMessageBox question(QMessageBox::Question, texts::Q(texts::kWindowTitle), text, QMessageBox::Yes | QMessageBox::No,
                         window());
    question.setObjectName(QString::fromLatin1(objectName));
    question.setDefaultButton(QMessageBox::No);
    return question.exec() == QMessageBox::Yes;
}

bool HistoryPage::MayDiscardEdits(const char* command) {
    if (!workspace_.HistoryModified()) return true;
    return Ask(texts::Q(texts::kDiscardEditsQuestion).arg(texts::Q(command)), "discardEditsQuestion");
}

bool HistoryPage::FileNotHeldWhole() const {
    if (workspace_.HistoryWhole()) return false;
    return QFileInfo::exists(QDir(ProgramDirectory()).filePath(QString::fromUtf8(kHistoryFileName)));
}

void HistoryPage::OnLoad() {
    if (MayDiscardEdits(texts::kDiscardByLoad)) LoadHistory();
}

void HistoryPage::OnAdd() {
    const DrawHistory& history = workspace_.History();
    AddDrawDialog dialog(QString::fromStdString(ProposedIssue(history)), QString(), window());
    if (dialog.exec() != QDialog::Accepted) return;
    const std::string issue = dialog.IssueText().toStdString();
    // Two draws of one issue make the prize check's choice ambiguous.
    if (history.FindIssue(issue) >= 0 &&
        !Ask(texts::Q(texts::kDuplicateIssueQuestion).arg(dialog.IssueText()), "duplicateIssueQuestion"))
        return;
    workspace_.AppendDraw(issue, dialog.NumbersText().toStdString());
    // Nothing is recomputed: the statistics change with the next load only.
    SyncChartToList();
    chart_->update();
    ShowStatus(texts::Q(texts::kDrawAdded).arg(dialog.IssueText()));
}

void HistoryPage::OnDelete() {
    const int row = list_->SelectedRow();
    if (row < 0) {
        ShowStatus(texts::Q(texts::kDeleteNothingSelected));
        return;
    }
    const QString issue = QString::fromStdString(workspace_.History().IssueText(row));
    workspace_.RemoveDraw(row);
    // Nothing stays selected: the list has lost the focus to the button and
    // would not show a selection, so a further click must not delete unseen.
    list_->clearSelection();
    list_->setCurrentIndex({});
    SyncChartToList();
    chart_->update();
    ShowStatus(texts::Q(texts::kDrawDeleted).arg(issue));
}

bool HistoryPage::BackUpHistoryFile() {
    const QDir directory(ProgramDirectory());
    std::string error;
    if (CopyFileAtomically(ToFsPath(directory.filePath(QString::fromUtf8(kHistoryFileName))),
                           ToFsPath(directory.filePath(QString::fromUtf8(kHistoryBackupFileName))), &error))
        return true;
    ShowStatus(texts::Q(texts::kHistoryBackupFailed).arg(QString::fromStdString(error)));
    return false;
}

bool HistoryPage::SaveHistory() {
    if (FileNotHeldWhole()) {
        // The draws after a malformed line, or the whole of a file that could not
        // be read, are still in the file but not in the list: saving would drop
        // them without a word.
        const int line = workspace_.IncompleteLoadLine();
        const int count = workspace_.History().Count();
        const QString question = line > 0 ? texts::Q(texts::kSaveAfterIncompleteLoad).arg(line).arg(count)
                                          : texts::Q(texts::kSaveAfterFailedLoad).arg(count);
        if (!Ask(question, "incompleteSaveQuestion")) return false;
        if (!BackUpHistoryFile()) return false;
    }
    // Millions of draws take a moment to write: off the window's thread. The
    // file is replaced whole or not at all, so a save that was cancelled but had
    // finished is reported as what it is, saved.
    const std::filesystem::path directory = ToFsPath(ProgramDirectory());
    HistoryFileReport report;
    RunInBackground(window(), texts::Q(texts::kSavingHistory),
                    [&](JobControl&) { report = workspace_.WriteHistory(directory); });
    workspace_.AdoptSave(report);
    if (!report.ok) {
        ReportFileError(report);
        return false;
    }
    ShowStatus(texts::Q(texts::kHistorySaved).arg(workspace_.History().Count()));
    return true;
}

void HistoryPage::OnSave() { SaveHistory(); }

HistoryReplaceChoice HistoryPage::AskReplaceWithFewerDraws(int newCount, int loadedCount) {
    QMessageBox question(QMessageBox::Question, texts::Q(texts::kWindowTitle),
                         QString::fromStdString(FewerDrawsQuestionText(newCount, loadedCount)),
                         QMessageBox::Yes | QMessageBox::No, window());
    question.setObjectName(QStringLiteral("fewerDrawsQuestion"));
    question.setDefaultButton(QMessageBox::No);
    return question.exec() == QMessageBox::Yes ? HistoryReplaceChoice::Replace : HistoryReplaceChoice::Keep;
}

void HistoryPage::OnDownload() {
    if (!MayDiscardEdits(texts::kDiscardByDownload)) return;
    if (FileNotHeldWhole()) {
        if (!Ask(texts::Q(texts::kDownloadAfterIncompleteLoad), "incompleteDownloadQuestion")) return;
        if (!BackUpHistoryFile()) return;
    }
    HttpTransfer transfer;
    HistoryDownloadResult result;
    RunBehindProgressDialog(window(), transfer, texts::Q(texts::kDownloadingHistory), [&] {
        // A shorter history is usually a file cut short on the way: the user decides.
        const HistoryReplacePolicy policy{workspace_.History().Count(), [this](int newCount, int loadedCount) {
                                              return AskReplaceWithFewerDraws(newCount, loadedCount);
                                          }};
        result = DownloadHistory(transfer, workspace_.HistoryAddress(), ProgramDirectory(), policy);
    });
    if (result.loadHistory()) LoadHistory();
    // After the load's own report, so the outcome of the download stays in view.
    if (!result.statusText.isEmpty()) ShowStatus(result.statusText);
}

}  // namespace mirelk
