#include "ui/history/history_page.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include "core/draw_entry.h"
#include "core/history_chart.h"
#include "ui/common/ask.h"
#include "ui/common/dialog_font.h"
#include "ui/common/dialog_units.h"
#include "ui/controls/placed_controls.h"
#include "ui/history/add_draw_dialog.h"
#include "ui/history/draw_list_view.h"
#include "ui/history/history_chart_view.h"
#include "ui/history/history_list_model.h"
#include "ui/history/history_source_download.h"
#include "ui/history/history_transfer.h"
#include "ui/history/import_texts.h"
#include "ui/state/history_files.h"
#include "ui/state/workspace.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
constexpr int kIssueColumnWidth = 80;
constexpr int kNumbersColumnWidth = 150;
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

    strip_ = new HistoryChartStrip(workspace_.History(), this);
    // The chart's left edge is that of the hidden picture that marks it; its rows
    // lie on the list's rows (placed below, once the list's header is set).
    chart_ = new HistoryChart(workspace_.History(), this);
    CommandButton(PlaceButton(this, texts::kHistoryLoad, {6, 310, 50, 18}, "loadButton"), this, &HistoryPage::OnLoad);
    CommandButton(PlaceButton(this, texts::kHistoryAdd, {61, 311, 50, 18}, "addButton"), this, &HistoryPage::OnAdd);
    CommandButton(PlaceButton(this, texts::kHistoryDelete, {116, 311, 50, 18}, "deleteButton"), this,
                  &HistoryPage::OnDelete);
    CommandButton(PlaceButton(this, texts::kHistorySave, {171, 311, 50, 18}, "saveButton"), this, &HistoryPage::OnSave);
    CommandButton(PlaceButton(this, texts::kHistoryImport, {226, 311, 50, 18}, "importButton"), this,
                  &HistoryPage::OnImport);
    CommandButton(PlaceButton(this, texts::kHistoryExport, {281, 311, 50, 18}, "exportButton"), this,
                  &HistoryPage::OnExport);
    CommandButton(PlaceButton(this, texts::kHistoryDownload, {430, 311, 75, 18}, "downloadButton"), this,
                  &HistoryPage::OnDownload);

    // The chart follows every change, the page's own and those of 撤销 and 重做.
    connect(&workspace_, &Workspace::historyChanged, this, [this](const HistoryChange& change) {
        if (change.kind == HistoryChange::Replaced) {
            ShowNewestAfterLoad();
        } else if (change.kind == HistoryChange::Appended || change.kind == HistoryChange::Inserted) {
            // The draw added (or put back) is in sight, in the list and the chart.
            ShowRow(change.row);
        } else {
            SyncChartToList();
            chart_->update();
        }
    });
    // On every scroll step, drag move and release, so list and chart never disagree.
    connect(list_, &DrawListView::topRowChanged, chart_, &HistoryChart::SetFirstRow);

    QHeaderView* header = list_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->resizeSection(HistoryListModel::IssueColumn, kIssueColumnWidth);
    header->resizeSection(HistoryListModel::NumbersColumn, kNumbersColumnWidth);
    list_->SetRowHeight(kChartRowHeight);
    // The header takes what the frame and 33 rows leave, so the list shows exactly
    // the 33 rows that the chart shows, and the chart's rows start where the
    // list's do.
    const QRect listRect = list_->geometry();
    const ChartPlacement placement = ChartBesideList(listRect.top(), listRect.height(), list_->frameWidth());
    header->setFixedHeight(placement.listHeaderHeight);
    chartLeft_ = DluRect(177, 19, 328, 289).left();
    chartTop_ = placement.chartTop;
    stripTop_ = placement.stripTop;
    PlaceChartForGame();
    connect(&workspace_, &Workspace::gameChanged, this, &HistoryPage::PlaceChartForGame);

    // The wheel over the chart scrolls the list, and the chart with it.
    connect(chart_, &HistoryChart::wheelTurned, this,
            [this](QWheelEvent* event) { QCoreApplication::sendEvent(list_->verticalScrollBar(), event); });
}

void HistoryPage::PlaceChartForGame() {
    const int width = ChartWidthOf(workspace_.Game());
    strip_->setGeometry(chartLeft_, stripTop_, width, kChartStripHeight);
    chart_->setGeometry(chartLeft_, chartTop_, width, kChartHeight);
    strip_->FollowGame();
    strip_->update();
    chart_->update();
}

bool HistoryPage::ServesGame(const GameDescription&) const { return true; }

void HistoryPage::ShowNewestAfterLoad() {
    const int firstRow = ChartFirstRowAfterLoad(workspace_.History().Count());
    list_->ScrollToTopRow(firstRow);
    chart_->SetFirstRow(firstRow);
}

void HistoryPage::ShowRow(int row) {
    list_->UpdateLayoutNow();
    list_->scrollTo(model_->index(row, HistoryListModel::IssueColumn));
    SyncChartToList();
    chart_->update();
}

void HistoryPage::SyncChartToList() {
    list_->UpdateLayoutNow();
    chart_->SetFirstRow(list_->TopVisibleRow());
}

QUndoStack* HistoryPage::UndoStack() const { return &workspace_.HistoryUndo(); }

void HistoryPage::OnLoad() { workspace_.Files().LoadAsked(window()); }

void HistoryPage::OnAdd() {
    const DrawHistory& history = workspace_.History();
    AddDrawDialog dialog(history.Game(), QString::fromStdString(ProposedIssue(history)), QString(), workspace_.Status(),
                         window());
    if (dialog.exec() != QDialog::Accepted) return;
    const std::string issue = dialog.IssueText().toStdString();
    // Two draws of one issue make the prize check's choice ambiguous.
    if (history.FindIssue(issue) >= 0 &&
        !AskYesNo(window(), texts::Q(texts::kDuplicateIssueQuestion).arg(dialog.IssueText()), "duplicateIssueQuestion"))
        return;
    // Nothing is recomputed: the statistics change with the next load only.
    workspace_.AppendDraw(issue, dialog.NumbersText().toStdString());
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
    ShowStatus(texts::Q(texts::kDrawDeleted).arg(issue));
}

void HistoryPage::OnSave() { workspace_.Files().Save(window()); }

void HistoryPage::OnDownload() { DownloadFromChosenSource(window(), workspace_); }

// The merged history replaces the old one in one step, and the list then shows
// the newest rows as after a load.
void HistoryPage::OnImport() { ChooseAndImportHistory(window(), workspace_); }

void HistoryPage::OnExport() { ChooseAndExportHistory(window(), workspace_); }

}  // namespace mirelk
