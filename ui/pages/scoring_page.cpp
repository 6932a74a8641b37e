/*
 * Scores typed single tickets against the loaded history and sends the lines above a threshold to
 * a file or the clipboard. The random, clear, pick and filter commands each build an InputUpdate
 * and hand it to Apply, while import works on the input area directly. Scoring turns the typed
 * text into a ScoringRun kept by the list model. Export and copy read that run, not the text, so
 * edits made after scoring count only once it is run again.
 */
#include "ui/pages/scoring_page.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "net/program_directory.h"
#include "scoring/line_export.h"
#include "ui/common/fs_path.h"
#include "ui/controls/placed_controls.h"
#include "ui/controls/sort_list_ctrl.h"
#include "ui/controls/ticket_hints.h"
#include "ui/controls/ticket_input_area.h"
#include "ui/pages/scoring_list_model.h"
#include "ui/pages/screening_page.h"
#include "ui/shell/status.h"
#include "ui/shell/velto_view.h"
#include "ui/texts.h"

namespace mirelk {

namespace {

constexpr int kThresholdEntries = 100;  // "0" .. "99"
// Column widths of the list: "序号", "单式", "总得分值", then the sub-scores.
constexpr int kNumberWidth = 40;
constexpr int kLineWidth = 150;
constexpr int kScoreWidth = 60;

// Digits only, at most nine of them, so the value always fits an int.
QLineEdit* DigitsField(QWidget* page, int value, const QRect& designRect, const char* objectName) {
    auto* field = new QLineEdit(QString::number(value), page);
    // The pattern accepts an empty field too, and a validator checks typing only: setText, as used
    // by ShowPickN, goes past it.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), field));
    field->setAccessibleName(QString::fromUtf8(texts::kNField));
    Place(field, designRect, objectName);
    return field;
}

// An empty field reads as 0, because toInt gives 0 for text that is no number. The largest entry,
// 999999999, is below the int limit of 2147483647.
int FieldValue(const QLineEdit* field) { return field->text().toInt(); }

}  // namespace

CChildDlg6::CChildDlg6(QWidget* parent) : CChildPage(parent) {
    setObjectName(QStringLiteral("scoringPage"));

    // Header: what the page does and how tickets are typed.
    PlaceHintLines(this, texts::kScoringHeader, {5, 3, 520, 24});

    // Left: the input area and the commands that change it.
    PlaceLabel(this, texts::kInputAreaLabel, {5, 31, 60, 10}, "inputLabel");
    m_input = new TicketInputArea(this);
    Place(m_input, {5, 44, 130, 200}, "scoringInput");
    m_input->setAccessibleName(texts::Q(texts::kInputAreaLabel));
    auto* clear = PlaceButton(this, texts::kClearButton, {5, 248, 63, 14}, "clearButton");
    auto* import = PlaceButton(this, texts::kImportButton, {72, 248, 63, 14}, "importButton");
    auto* random = PlaceButton(this, texts::kRandomButton, {5, 265, 80, 14}, "randomButton");
    PlaceLabel(this, texts::kNField, {86, 267, 14, 10}, "randomNLabel");
    m_randomN = DigitsField(this, kDefaultRandomCount, {101, 265, 34, 14}, "randomN");
    auto* pick = PlaceButton(this, texts::kPickButton, {5, 282, 80, 14}, "pickButton");
    PlaceLabel(this, texts::kNField, {86, 284, 14, 10}, "pickNLabel");
    m_pickN = DigitsField(this, 0, {101, 282, 34, 14}, "pickN");
    auto* filter = PlaceButton(this, texts::kFilterButton, {5, 299, 130, 14}, "filterButton");

    // Right: scoring, the threshold with export and copy, and the result list.
    auto* score = PlaceButton(this, texts::kScoreButton, {142, 28, 56, 14}, "scoreButton");
    PlaceLabel(this, texts::kThresholdBefore, {204, 30, 44, 10}, "thresholdBefore");
    m_threshold = new QComboBox(this);
    // Entry i has the text i, so the selected index is the threshold itself and Threshold() needs
    // no parsing.
    for (int value = 0; value < kThresholdEntries; ++value) m_threshold->addItem(QString::number(value));
    m_threshold->setCurrentIndex(kDefaultThreshold);
    m_threshold->setAccessibleName(texts::Q(texts::kThresholdBefore));
    Place(m_threshold, {249, 28, 32, 14}, "threshold");
    PlaceLabel(this, texts::kThresholdAfter, {284, 30, 28, 10}, "thresholdAfter");
    auto* exportButton = PlaceButton(this, texts::kExportButton, {314, 28, 50, 14}, "exportButton");
    auto* copy = PlaceButton(this, texts::kCopyButton, {368, 28, 62, 14}, "copyButton");
    PlaceLabel(this, texts::kScoreRange, {440, 30, 85, 10}, "scoreRange");

    m_list = new CSortListCtrl(this);
    m_model = new ScoringListModel(m_list);
    m_list->SetListModel(m_model);
    Place(m_list, {142, 46, 383, 282}, "scoringList");
    // The widest texts: a row number, a typed line, a total, a sub-score with its
    // value of up to three digits (a sum, a zone code).
    m_list->FitColumn(kScoringNumberColumn, kNumberWidth, QStringLiteral("9999"));
    m_list->FitColumn(kScoringLineColumn, kLineWidth, QStringLiteral("01 02 03 04 05 06+07"));
    m_list->FitColumn(kScoringTotalColumn, kScoreWidth, QStringLiteral("100.00"));
    for (int column = kScoringFirstSubScoreColumn; column < kScoringColumnCount; ++column)
        m_list->FitColumn(column, kScoreWidth, QStringLiteral("100.00(000)"));

    connect(score, &QPushButton::clicked, this, &CChildDlg6::OnScore);
    connect(exportButton, &QPushButton::clicked, this, &CChildDlg6::OnExport);
    connect(copy, &QPushButton::clicked, this, &CChildDlg6::OnCopy);
    connect(random, &QPushButton::clicked, this, &CChildDlg6::OnRandom);
    connect(clear, &QPushButton::clicked, this, &CChildDlg6::OnClear);
    connect(import, &QPushButton::clicked, this, &CChildDlg6::OnImport);
    connect(pick, &QPushButton::clicked, this, &CChildDlg6::OnPick);
    connect(filter, &QPushButton::clicked, this, &CChildDlg6::OnFilter);
    // Integer division: 7 lines suggest picking 3, and a single line suggests 0. A number typed by
    // the user stays only until the line count next changes.
    connect(m_input, &TicketInputArea::lineCountChanged, this, [this](int count) { ShowPickN(count / 2); });
}

const ScoringRun& CChildDlg6::LastRun() const { return m_model->Run(); }

int CChildDlg6::PickN() const { return FieldValue(m_pickN); }
int CChildDlg6::RandomN() const { return FieldValue(m_randomN); }
int CChildDlg6::Threshold() const { return m_threshold->currentIndex(); }

void CChildDlg6::ShowPickN(int pickN) { m_pickN->setText(QString::number(pickN)); }

// The field is set after the input has taken the update, so update.pickN has the last word over
// the half count that lineCountChanged may have put there. When the input reports false, the field
// is left alone.
void CChildDlg6::Apply(const InputUpdate& update) {
    if (m_input->Apply(update)) ShowPickN(update.pickN);
}

// The new run replaces the old one completely; with no view there is no history to score against
// and the list stays as it was.
void CChildDlg6::OnScore() {
    const CVeltoView* view = TheView();
    if (!view) return;
    m_model->SetRun(RunScoring(view->History(), m_input->Utf8Text()));
}

// The vector holds string views, which own no text. Use them at once, as export and copy do, and
// do not keep them past the next scoring.
std::vector<std::string_view> CChildDlg6::SelectedLines() const { return LinesAboveThreshold(LastRun(), Threshold()); }

// The threshold is read at the click, so changing it alters what is exported without scoring
// again.
void CChildDlg6::OnExport() {
    const QString folder = ProgramDirectory() + QString::fromUtf8(kExportFolder);
    const LineExportReport report = ExportLinesToFile(ToFsPath(folder), SelectedLines());
    ShowStatus(QString::fromStdString(report.status));
}

void CChildDlg6::OnCopy() {
    const std::string text = ClipboardText(SelectedLines());
    QApplication::clipboard()->setText(QString::fromStdString(text));
    ShowStatus(QString::fromUtf8(kClipboardDoneStatus));
}

void CChildDlg6::OnRandom() { Apply(RandomTickets(RandomN(), m_random)); }

void CChildDlg6::OnClear() { Apply(ClearInput()); }

// Import changes the input area without an InputUpdate, so the field is set here: 11 stored lines
// give 5.
void CChildDlg6::OnImport() {
    if (m_input->ChooseAndImport()) ShowPickN(m_input->StoredLineCount() / 2);
}

// The number is read once, before the checks, so the number the user confirms is the one picked.
// The refusal comes first, and a refused request never reaches the question.
void CChildDlg6::OnPick() {
    const int pickN = PickN();
    if (const std::string refusal = PickRefusal(m_input->StoredLineCount(), pickN); !refusal.empty()) {
        ShowStatus(QString::fromStdString(refusal));
        return;
    }
    if (PickNeedsConfirmation(pickN)) {
        QMessageBox box(QMessageBox::Warning, texts::Q(texts::kWindowTitle), QString::fromUtf8(kPickConfirmQuestion),
                        QMessageBox::Yes | QMessageBox::No, window());
        box.setObjectName(QStringLiteral("pickConfirmBox"));
        // Closing the box without choosing Yes counts as No, and the input stays unchanged.
        if (box.exec() != QMessageBox::Yes) return;
    }
    ShowStatus(QString::fromUtf8(kPickingStatus));
    Apply(PickLines(m_input->Utf8Text(), pickN, m_random));
}

// Takes the screening page's check boxes and bounds as they are shown at this moment; no filter
// run over there is needed first.
void CChildDlg6::OnFilter() {
    const CVeltoView* view = TheView();
    const CChildDlg1* screening = view ? view->ScreeningPage() : nullptr;
    if (!screening) return;
    const ConditionFilter filter = screening->CurrentFilter();
    const std::string text = m_input->Utf8Text();
    ShowStatus(QString::fromUtf8(kFilteringStatus));
    Apply(FilterLines(text, filter));
}

}  // namespace mirelk
