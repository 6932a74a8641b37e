/*
 * Lets the player fill an input box with tickets of 双色球 or 大乐透, score them against the draw
 * history, and export or copy the lines chosen by a score threshold. Each game has its own input
 * box, list and model; DltInPlay decides which set a command works on, and ShowGame makes that set
 * visible. Random, clear, pick and filter produce an InputUpdate that Apply puts into the box,
 * while an import goes straight through the input area. Scoring works on a copy of the text on a
 * worker thread and hands the finished run to the model. Export and copy read that run, not the
 * box.
 */
#include "ui/tickets/scoring_page.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "core/game.h"
#include "net/program_directory.h"
#include "scoring/line_export.h"
#include "ui/common/background_job.h"
#include "ui/common/dialog_units.h"
#include "ui/common/fs_path.h"
#include "ui/controls/placed_controls.h"
#include "ui/controls/row_number_column.h"
#include "ui/controls/sortable_table_view.h"
#include "ui/controls/ticket_hints.h"
#include "ui/controls/ticket_input_area.h"
#include "ui/replay/replay_dialog.h"
#include "ui/state/workspace.h"
#include "ui/texts.h"
#include "ui/tickets/dlt_input_commands.h"
#include "ui/tickets/dlt_input_replay.h"
#include "ui/tickets/dlt_scoring_list_model.h"
#include "ui/tickets/list_csv_export.h"
#include "ui/tickets/scoring_list_model.h"

namespace mirelk {

namespace {

// Threshold() returns the combo's index as the value, so the entries have to run from 0 upwards
// without a gap.
constexpr int kThresholdEntries = 100;  // "0" .. "99"
// Column widths of the list: "序号", "单式", "总得分值", then the sub-scores.
constexpr int kNumberWidth = 40;
constexpr int kLineWidth = 150;
constexpr int kScoreWidth = 60;

// Digits only, at most nine of them, so the value always fits an int.
QLineEdit* DigitsField(QWidget* page, int value, const QRect& dluRect, const char* objectName) {
    // The validator limits what is typed, not what setText writes, so ShowPickN can put a computed
    // number here unchecked. Nine digits reach 999999999, below the int limit of 2147483647. An
    // empty field is accepted too.
    auto* field = new QLineEdit(QString::number(value), page);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), field));
    field->setAccessibleName(QString::fromUtf8(texts::kNField));
    Place(field, dluRect, objectName);
    return field;
}

// An empty field reads as 0, because toInt gives 0 for text that is not a number.
int FieldValue(const QLineEdit* field) { return field->text().toInt(); }

// Widens a digits field until its largest value (nine digits) shows without
// scrolling: first to the right, up to `rightLimit` (a pixel column), then to
// the left, where the room comes from the button; the "N=" label between them
// moves along and keeps only the room its text needs.
void FitDigitsField(QPushButton* button, QLabel* label, QLineEdit* field, int rightLimit) {
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    const QMargins text = field->textMargins();
    constexpr int kLineEditMargin = 2;  // QLineEdit's own room on each side of the text
    // Nine nines stand for the widest value the validator lets in; the margins inside the line
    // edit come on top.
    const int contents = field->fontMetrics().horizontalAdvance(QStringLiteral("999999999")) + 2 * kLineEditMargin +
                         text.left() + text.right() + 1;
    // The style adds its own frame around the contents, so this is the outer width that can be
    // compared with the widget's width.
    const int needed =
        field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(contents, field->height()), field).width();
    if (needed <= field->width()) return;
    // Taken before anything moves: the button's new width below is worked out from this distance,
    // which keeps the spacing between button and label as it was laid out.
    const int gap = label->x() - button->geometry().right();
    // The outer max keeps a field that already reaches past the limit from being pulled back to
    // the left. For example, a field at x 100 with its right edge at 133, needing 60 pixels under
    // a limit of 140, gets max(133, min(140, 159)) = 140, and so covers 81 to 140.
    const int right = std::max(field->geometry().right(), std::min(rightLimit, field->x() + needed - 1));
    field->setGeometry(right - needed + 1, field->y(), needed, field->height());
    const int labelWidth = std::min(label->width(), label->fontMetrics().horizontalAdvance(label->text()) + 1);
    label->setGeometry(field->x() - labelWidth, label->y(), labelWidth, label->height());
    // QRect's right edge is the last pixel inside, hence the + 1. With the label now at 68, a gap
    // of 2 and the button at 5, the width is 68 - 2 - 5 + 1 = 62, so the button ends at 66, two
    // pixels before the label as measured above.
    button->resize(label->x() - gap - button->x() + 1, button->height());
}

}  // namespace

ScoringPage::ScoringPage(Workspace& workspace, QWidget* parent) : Page(workspace, parent) {
    setObjectName(QStringLiteral("scoringPage"));

    // Header: what the page does and how tickets are typed; the score range at
    // its right, above the list's commands.
    PlaceHintLines(this, texts::kScoringHeader, {5, 3, 430, 24});
    // The order matters: MakeList links each list to its input box, which MakeInputColumn creates,
    // and ShowGame touches both boxes, both lists and the pick field. The game signal is connected
    // last, when all of them exist.
    MakeInputColumn();
    MakeScoreRow();
    MakeList();
    ShowGame();
    connect(&workspace_, &Workspace::gameChanged, this, &ScoringPage::ShowGame);
}

bool ScoringPage::ServesGame(const GameDescription& game) const {
    return game.id == GameId::Ssq || game.id == GameId::Dlt;
}

// A two-way choice: whatever is not 大乐透 is handled as 双色球, which holds as long as ServesGame names
// just these two games.
bool ScoringPage::DltInPlay() const { return workspace_.Game().id == GameId::Dlt; }

TicketInputArea* ScoringPage::InputArea() const { return DltInPlay() ? dltInput_ : input_; }
SortableTableView* ScoringPage::List() const { return DltInPlay() ? dltList_ : list_; }

// The hidden box and list are neither cleared nor rebuilt, so a game's tickets and its last run
// are there again when the player comes back to it.
void ScoringPage::ShowGame() {
    const bool dlt = DltInPlay();
    input_->setVisible(!dlt);
    list_->setVisible(!dlt);
    dltInput_->setVisible(dlt);
    dltList_->setVisible(dlt);
    // The pick number follows the box now shown, replacing what was typed for the other game. It
    // is half the stored lines, rounded down: 7 lines give 3.
    ShowPickN(InputArea()->StoredLineCount() / 2);
}

void ScoringPage::MakeInputColumn() {
    // Left: the input area and the commands that change it.
    PlaceLabel(this, texts::kInputAreaLabel, {5, 31, 60, 10}, "inputLabel");
    input_ = new TicketInputArea(this);
    Place(input_, {5, 44, 130, 200}, "scoringInput");
    input_->setAccessibleName(texts::Q(texts::kInputAreaLabel));
    connect(input_, &TicketInputArea::statusText, this, [this](const QString& text) { ShowStatus(text); });
    // 大乐透's tickets in a box of their own at the same place.
    dltInput_ = new TicketInputArea(this);
    // Same rectangle as the 双色球 box, so exactly one of the two may be visible; ShowGame sees to
    // that.
    Place(dltInput_, {5, 44, 130, 200}, "scoringInputDlt");
    dltInput_->setAccessibleName(texts::Q(texts::kInputAreaLabel));
    connect(dltInput_, &TicketInputArea::statusText, this, [this](const QString& text) { ShowStatus(text); });
    auto* clear = PlaceButton(this, texts::kClearButton, {5, 248, 63, 14}, "clearButton");
    auto* import = PlaceButton(this, texts::kImportButton, {72, 248, 63, 14}, "importButton");
    auto* random = PlaceButton(this, texts::kRandomButton, {5, 265, 80, 14}, "randomButton");
    auto* randomLabel = PlaceLabel(this, texts::kNField, {86, 267, 14, 10}, "randomNLabel");
    randomN_ = DigitsField(this, kDefaultRandomCount, {101, 265, 34, 14}, "randomN");
    auto* pick = PlaceButton(this, texts::kPickButton, {5, 282, 80, 14}, "pickButton");
    auto* pickLabel = PlaceLabel(this, texts::kNField, {86, 284, 14, 10}, "pickNLabel");
    pickN_ = DigitsField(this, 0, {101, 282, 34, 14}, "pickN");
    // The list starts at 142 units: the fields may reach to 139. Both take up to
    // nine digits, so both are widened alike (a million must not show as «000000»).
    FitDigitsField(random, randomLabel, randomN_, DluRect(139, 0, 0, 0).x() - 1);
    // The limit is the last pixel column before the 139 unit mark. Both rows must get the same
    // one, or the two fields would no longer line up.
    FitDigitsField(pick, pickLabel, pickN_, DluRect(139, 0, 0, 0).x() - 1);
    auto* filter = PlaceButton(this, texts::kFilterButton, {5, 299, 130, 14}, "filterButton");
    auto* replay = PlaceButton(this, texts::kReplayButton, {5, 316, 130, 14}, "replayButton");

    connect(random, &QPushButton::clicked, this, &ScoringPage::OnRandom);
    connect(clear, &QPushButton::clicked, this, &ScoringPage::OnClear);
    connect(import, &QPushButton::clicked, this, &ScoringPage::OnImport);
    connect(pick, &QPushButton::clicked, this, &ScoringPage::OnPick);
    connect(filter, &QPushButton::clicked, this, &ScoringPage::OnFilter);
    connect(replay, &QPushButton::clicked, this, &ScoringPage::OnReplay);
    for (TicketInputArea* area : {input_, dltInput_})
        connect(area, &TicketInputArea::lineCountChanged, this, [this, area](int count) {
            // Both boxes are connected, but a change in the hidden one must not overwrite the
            // number shown for the game in play. The check is made when the signal arrives, since
            // the game can change after the connection.
            if (area == InputArea()) ShowPickN(count / 2);
        });
}

void ScoringPage::MakeScoreRow() {
    // Right, above the list: scoring, the threshold with export and copy.
    auto* score = PlaceButton(this, texts::kScoreButton, {142, 28, 56, 14}, "scoreButton");
    PlaceLabel(this, texts::kThresholdBefore, {204, 30, 44, 10}, "thresholdBefore");
    threshold_ = PlaceCombo(this, texts::kThresholdBefore, {249, 28, 32, 14}, "threshold");
    // Entry k holds the number k, which is what lets the default threshold be set, and later read
    // back, as an index.
    for (int value = 0; value < kThresholdEntries; ++value) threshold_->addItem(QString::number(value));
    threshold_->setCurrentIndex(kDefaultThreshold);
    PlaceLabel(this, texts::kThresholdAfter, {284, 30, 28, 10}, "thresholdAfter");
    auto* exportButton = PlaceButton(this, texts::kExportButton, {314, 28, 50, 14}, "exportButton");
    auto* copy = PlaceButton(this, texts::kCopyButton, {368, 28, 62, 14}, "copyButton");
    auto* exportCsv = PlaceButton(this, texts::kListCsvButton, {434, 28, 72, 14}, "exportCsvButton");
    PlaceLabel(this, texts::kScoreRange, {440, 16, 85, 10}, "scoreRange");

    connect(score, &QPushButton::clicked, this, &ScoringPage::OnScore);
    connect(exportButton, &QPushButton::clicked, this, &ScoringPage::OnExport);
    connect(copy, &QPushButton::clicked, this, &ScoringPage::OnCopy);
    connect(exportCsv, &QPushButton::clicked, this, &ScoringPage::OnExportCsv);
}

void ScoringPage::MakeList() {
    list_ = new SortableTableView(this);
    model_ = new ScoringListModel(list_);
    list_->SetListModel(model_);
    Place(list_, {142, 46, 383, 282}, "scoringList");
    SelectInputLineOnDoubleClick(list_, input_);
    // The widest texts: a row number, a typed line, a total, a sub-score with its
    // value of up to three digits (a sum, a zone code).
    list_->FitColumn(kScoringNumberColumn, kNumberWidth, QStringLiteral("9999"));
    // Takes the width that FitColumn has just set, so it has to follow that call.
    KeepRowNumberColumnFitted(list_, kScoringNumberColumn, list_->columnWidth(kScoringNumberColumn));
    list_->FitColumn(kScoringLineColumn, kLineWidth, QStringLiteral("01 02 03 04 05 06+07"));
    list_->FitColumn(kScoringTotalColumn, kScoreWidth, QStringLiteral("100.00"));
    for (int column = kScoringFirstSubScoreColumn; column < kScoringColumnCount; ++column)
        list_->FitColumn(column, kScoreWidth, QStringLiteral("100.00(000)"));

    dltList_ = new SortableTableView(this);
    dltModel_ = new DltScoringListModel(dltList_);
    dltList_->SetListModel(dltModel_);
    Place(dltList_, {142, 46, 383, 282}, "scoringListDlt");
    SelectInputLineOnDoubleClick(dltList_, dltInput_);
    dltList_->FitColumn(kScoringNumberColumn, kNumberWidth, QStringLiteral("9999"));
    KeepRowNumberColumnFitted(dltList_, kScoringNumberColumn, dltList_->columnWidth(kScoringNumberColumn));
    dltList_->FitColumn(kScoringLineColumn, kLineWidth, QStringLiteral("01 02 03 04 05+06 07"));
    dltList_->FitColumn(kScoringTotalColumn, kScoreWidth, QStringLiteral("100.00"));
    // The sub-score columns start at the same index in both lists, but 大乐透 has its own column
    // count and so its own end to this loop.
    for (int column = kScoringFirstSubScoreColumn; column < kDltScoringColumnCount; ++column)
        dltList_->FitColumn(column, kScoreWidth, QStringLiteral("100.00(000)"));
}

// A reference to the model's own run, not a copy: the next SetRun replaces what it shows.
const ScoringRun& ScoringPage::LastRun() const { return model_->Run(); }
const DltScoringRun& ScoringPage::LastDltRun() const { return dltModel_->Run(); }

int ScoringPage::PickN() const { return FieldValue(pickN_); }
int ScoringPage::RandomN() const { return FieldValue(randomN_); }
int ScoringPage::Threshold() const { return threshold_->currentIndex(); }

void ScoringPage::ShowPickN(int pickN) { pickN_->setText(QString::number(pickN)); }

// The number is refreshed only when the input area reports that it took the update. It is written
// after the box has changed, so the update's own pickN stands even if the line count signal has
// already put half the lines there.
void ScoringPage::Apply(const InputUpdate& update, const char* command) {
    if (InputArea()->Apply(update, texts::Q(command))) ShowPickN(update.pickN);
}

void ScoringPage::OnScore() {
    if (DltInPlay()) {
        ScoreDlt();
        return;
    }
    // A million lines take a while to score: off the window's thread, and the
    // list stays as it was when the user cancels.
    const DrawHistory& history = workspace_.History();
    // The mark and the text are taken together, before the job starts, so that the mark describes
    // exactly the text being scored.
    const EditTrail::Mark mark = input_->EditMark();
    std::string text = input_->Utf8Text();
    std::optional<ScoringRun> run;
    // The job captures these locals by reference, which works because RunInBackground returns
    // after the job is over; the run is read right below.
    const bool finished = RunInBackground(window(), texts::Q(texts::kScoringJob), [&](JobControl& job) {
        // The size has to be read before the next statement moves the text away.
        const RunControl control = job.ForText(static_cast<std::int64_t>(text.size()));
        run = RunScoring(history, std::move(text), control);
    });
    // Two signs of a cancel: the job reports that it did not finish, or it left no run behind.
    // Dereferencing the optional further down relies on this check.
    if (!finished || !run) {
        ShowStatus(texts::Q(texts::kJobCancelled));
        return;
    }
    model_->SetRun(std::move(*run), mark);
    // Comes after SetRun, and is not reached on a cancel, because the old list still belongs to an
    // earlier mark and needs the edits made since.
    input_->ForgetEditsBefore(mark);
}

void ScoringPage::ScoreDlt() {
    // The tables come from the 大乐透 history as the 双色球 ones do from theirs;
    // off the window's thread, and a cancel keeps the list as it was.
    const DrawHistory& history = workspace_.History();
    const EditTrail::Mark mark = dltInput_->EditMark();
    std::string text = dltInput_->Utf8Text();
    std::optional<DltScoringRun> run;
    const bool finished = RunInBackground(window(), texts::Q(texts::kScoringJob), [&](JobControl& job) {
        const RunControl control = job.ForText(static_cast<std::int64_t>(text.size()));
        // The tables are built anew from the history for each run, inside the job, so that this
        // work does not hold up the window either.
        run = ScoreDltInputText(BuildDltScoreTables(history), std::move(text), control);
    });
    if (!finished || !run) {
        ShowStatus(texts::Q(texts::kJobCancelled));
        return;
    }
    dltModel_->SetRun(std::move(*run), mark);
    dltInput_->ForgetEditsBefore(mark);
}

// The lines come from the last finished run, so edits made in the box since then do not count
// until the player scores again. The views own no text: use them before the model is given another
// run.
std::vector<std::string_view> ScoringPage::SelectedLines() const {
    return DltInPlay() ? dltModel_->LinesAboveThreshold(Threshold()) : LinesAboveThreshold(LastRun(), Threshold());
}

void ScoringPage::OnExport() {
    const QString folder = ProgramDirectory() + QString::fromUtf8(kExportFolder);
    MakeDirectories(folder);  // the user may have deleted it since start-up
    const std::vector<std::string_view> lines = SelectedLines();
    LineExportReport report;
    // An empty path tells ExportInBackground that no file was written, while the report keeps the
    // reason. That separates the outcomes below: not finished means cancelled, finished without ok
    // means failed with a status of its own.
    const bool finished = ExportInBackground(window(), [&] {
        report = ExportLinesToFile(ToFsPath(folder), lines);
        return report.ok ? report.path : std::filesystem::path();
    });
    if (!finished) {
        ShowStatus(texts::Q(texts::kExportCancelled));
        return;
    }
    if (report.ok)
        ShowWrittenFileStatus(QString::fromStdString(report.status), folder);
    else
        ShowStatus(QString::fromStdString(report.status));
}

// Uses the same selection as OnExport, but runs on the window's thread without a progress dialog.
void ScoringPage::OnCopy() {
    const std::string text = ClipboardText(SelectedLines());
    QApplication::clipboard()->setText(QString::fromStdString(text));
    ShowStatus(QString::fromUtf8(kClipboardDoneStatus));
}

// Takes the whole list with its columns, whatever the threshold says, unlike OnExport, which
// writes the selected lines.
void ScoringPage::OnExportCsv() {
    ChooseAndExportListCsv(window(), workspace_, DltInPlay() ? dltModel_->Csv() : ScoringCsvTable(LastRun()),
                           texts::Q(texts::kScoringCsvName));
}

// Same table as OnExportCsv, for a caller that already knows the file, so no file dialog is shown.
bool ScoringPage::ExportCsv(const QString& file) {
    return ExportListCsv(window(), workspace_, DltInPlay() ? dltModel_->Csv() : ScoringCsvTable(LastRun()), file);
}

// An empty count field asks for 0 tickets. The generator is shared with OnPick, so each of the two
// commands moves the other's sequence on.
void ScoringPage::OnRandom() {
    Apply(DltInPlay() ? RandomDltTickets(RandomN(), random_) : RandomTickets(RandomN(), random_), texts::kRandomButton);
}

void ScoringPage::OnClear() { Apply(ClearInput(), texts::kClearButton); }

void ScoringPage::OnImport() {
    // An import does not pass through Apply, so the pick number is refreshed here, from the line
    // count after the import and only if it succeeded.
    if (TicketInputArea* input = InputArea(); input->ChooseAndImport()) ShowPickN(input->StoredLineCount() / 2);
}

void ScoringPage::OnPick() {
    // Read once, so that the number checked, confirmed and finally picked is the same one.
    const int pickN = PickN();
    if (const std::string refusal = PickRefusal(InputArea()->StoredLineCount(), pickN); !refusal.empty()) {
        ShowStatus(QString::fromStdString(refusal));
        return;
    }
    if (PickNeedsConfirmation(pickN)) {
        QMessageBox box(QMessageBox::Warning, texts::Q(texts::kWindowTitle), QString::fromUtf8(kPickConfirmQuestion),
                        QMessageBox::Yes | QMessageBox::No, window());
        box.setObjectName(QStringLiteral("pickConfirmBox"));
        // Closing the box without an answer counts as No and leaves the input untouched.
        if (box.exec() != QMessageBox::Yes) return;
    }
    ShowStatus(QString::fromUtf8(kPickingStatus));
    // A copy of the text for the worker thread, which must not read from the input widget itself.
    const std::string text = InputArea()->Utf8Text();
    RunInputCommand(QString::fromUtf8(kPickingStatus), texts::kPickButton,
                    [&] { return PickLines(text, pickN, random_); });
}

void ScoringPage::OnFilter() {
    const std::string text = InputArea()->Utf8Text();
    ShowStatus(QString::fromUtf8(kFilteringStatus));
    if (DltInPlay()) {
        // The conditions the player set on the 大乐透 screening page.
        const DltConditionFilter filter = workspace_.CurrentDltFilter();
        RunInputCommand(QString::fromUtf8(kFilteringStatus), texts::kFilterButton,
                        [&] { return FilterDltLines(text, filter); });
        return;
    }
    // The conditions are copied on the window's thread, so the worker does not reach into the
    // workspace. The lambda may refer to these locals because RunInputCommand returns after the
    // job has ended.
    const ConditionFilter filter = workspace_.CurrentConditionFilter();
    RunInputCommand(QString::fromUtf8(kFilteringStatus), texts::kFilterButton,
                    [&] { return FilterLines(text, filter); });
}

void ScoringPage::OnReplay() {
    // The false replays the tickets without 追加, for which this page has no box.
    if (DltInPlay())
        ReplayDltInputLines(this, workspace_, *dltInput_, false);
    else
        ReplayInputLines(this, workspace_, *input_);
}

void ScoringPage::RunInputCommand(const QString& label, const char* name, const std::function<InputUpdate()>& command) {
    // Over a million lines a pick or a filter takes a moment: off the window's
    // thread; a cancelled one leaves the input as it was.
    InputUpdate update;
    // The command merely computes the update on the worker thread. Widgets may be changed on the
    // window's thread alone, so Apply waits until the job has returned, and a cancelled job's
    // result is dropped before it gets there.
    if (!RunInBackground(window(), label, [&](JobControl&) { update = command(); })) {
        ShowStatus(texts::Q(texts::kJobCancelled));
        return;
    }
    Apply(update, name);
}

// Follows the game in play, so undo and redo act on the box the player sees and leave the hidden
// one alone.
TicketEdit* ScoringPage::UndoBox() const { return InputArea()->Edit(); }

}  // namespace mirelk
