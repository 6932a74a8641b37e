/*
 * Builds the prize check page and runs its check. The history comes from the view: FillIssueList
 * turns it into the drop-down's entries, OnCheck runs the ticket text against the issue chosen
 * there, and the outcome goes to the list's model and the status line. Both look the view up anew
 * on each call and return early while it or its history page is missing.
 */
#include "ui/pages/prize_page.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "ui/controls/placed_controls.h"
#include "ui/controls/sort_list_ctrl.h"
#include "ui/controls/ticket_hints.h"
#include "ui/controls/ticket_input_area.h"
#include "ui/pages/check_list_model.h"
#include "ui/shell/status.h"
#include "ui/shell/velto_view.h"
#include "ui/texts.h"

namespace mirelk {

CChildDlg8::CChildDlg8(QWidget* parent) : CChildPage(parent) {
    setObjectName(QStringLiteral("prizePage"));

    PlaceHintLines(this, texts::kPrizeHeader, {5, 3, 520, 24});

    PlaceLabel(this, texts::kDrawLabel, {5, 32, 45, 10}, "drawLabel");
    m_issues = new QComboBox(this);
    m_issues->setAccessibleName(texts::Q(texts::kDrawLabel));
    Place(m_issues, {52, 30, 70, 14}, "issueList");
    auto* readDraws = PlaceButton(this, texts::kReadDrawsButton, {126, 30, 50, 14}, "readDrawsButton");
    auto* check = PlaceButton(this, texts::kCheckButton, {180, 30, 50, 14}, "checkButton");
    auto* import = PlaceButton(this, texts::kImportButton, {234, 30, 56, 14}, "importButton");
    PlaceLabel(this, texts::kPrizeHistoryHint, {5, 48, 320, 10}, "historyHint");

    PlaceLabel(this, texts::kInputAreaLabel, {5, 62, 60, 10}, "inputLabel");
    m_input = new TicketInputArea(this);
    Place(m_input, {5, 74, 125, 254}, "prizeInput");
    m_input->setAccessibleName(texts::Q(texts::kInputAreaLabel));

    m_list = new CSortListCtrl(this);
    m_model = new CheckListModel(m_list);
    m_list->SetListModel(m_model);
    Place(m_list, {135, 74, 390, 254}, "prizeList");
    const int widths[kCheckColumnCount] = {40, 125, 60, 50, 50, 50, 50, 50, 50};
    // Sample texts for the first three columns; the remaining elements are null strings.
    const QString widest[kCheckColumnCount] = {QStringLiteral("9999"), QStringLiteral("01 02 03 04 05 06+07"),
                                               QStringLiteral("5000000")};
    for (int column = 0; column < kCheckColumnCount; ++column) m_list->FitColumn(column, widths[column], widest[column]);

    connect(readDraws, &QPushButton::clicked, this, &CChildDlg8::FillIssueList);
    connect(check, &QPushButton::clicked, this, &CChildDlg8::OnCheck);
    connect(import, &QPushButton::clicked, this, &CChildDlg8::OnImport);
}

void CChildDlg8::OnInitDialog() { FillIssueList(); }

const CheckRun& CChildDlg8::LastRun() const { return m_model->Run(); }

void CChildDlg8::FillIssueList() {
    // Cleared before the view is looked up, so without a view or history page the drop-down ends
    // up empty rather than stale.
    m_issues->clear();
    const CVeltoView* view = TheView();
    if (!view || !view->HistoryPage()) return;
    QStringList issues;
    for (const std::string& issue : IssueChoices(view->History())) issues << QString::fromStdString(issue);
    m_issues->addItems(issues);
    if (!issues.isEmpty()) m_issues->setCurrentIndex(0);
}

void CChildDlg8::OnCheck() {
    const CVeltoView* view = TheView();
    if (!view || !view->HistoryPage()) return;
    // The draw is passed by its issue text, not by its row, so the check runs on the history as it
    // is now, even if the drop-down was filled earlier.
    CheckOutcome outcome =
        RunPrizeCheckOfIssue(view->History(), m_issues->currentText().toStdString(), m_input->Utf8Text());
    // A check that did not run leaves the previous run in the list; its status text is shown all
    // the same.
    if (outcome.ran) m_model->SetRun(std::move(outcome.run));
    ShowStatus(QString::fromStdString(outcome.status));
}

void CChildDlg8::OnImport() { m_input->ChooseAndImport(); }

}  // namespace mirelk
