#include "ui/tickets/prize_check_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "prize/dlt_prize_table.h"
#include "prize/rule_texts.h"
#include "ui/common/background_job.h"
#include "ui/common/dialog_units.h"
#include "ui/controls/long_list_combo.h"
#include "ui/controls/placed_controls.h"
#include "ui/controls/row_number_column.h"
#include "ui/controls/sortable_table_view.h"
#include "ui/controls/ticket_hints.h"
#include "ui/controls/ticket_input_area.h"
#include "ui/replay/replay_dialog.h"
#include "ui/replay/window_prize_file.h"
#include "ui/state/workspace.h"
#include "ui/texts.h"
#include "ui/tickets/check_list_model.h"
#include "ui/tickets/dlt_check_list_model.h"
#include "ui/tickets/dlt_input_replay.h"
#include "ui/tickets/issue_list_model.h"
#include "ui/tickets/list_csv_export.h"
#include "ui/tickets/ticket_page_texts.h"

namespace mirelk {

PrizeCheckPage::PrizeCheckPage(Workspace& workspace, QWidget* parent) : Page(workspace, parent) {
    setObjectName(QStringLiteral("prizePage"));

    PlaceHintLines(this, texts::kPrizeHeader, {5, 3, 520, 24});

    PlaceLabel(this, texts::kDrawLabel, {5, 32, 45, 10}, "drawLabel");
    issues_ = PlaceCombo(this, texts::kDrawLabel, {52, 30, 70, 14}, "issueList");
    issueModel_ = new IssueListModel(issues_);
    issues_->setModel(issueModel_);
    ScaleToLongLists(issues_);  // one entry a draw, millions of them
    auto* readDraws = PlaceButton(this, texts::kReadDrawsButton, {126, 30, 50, 14}, "readDrawsButton");
    auto* check = PlaceButton(this, texts::kCheckButton, {180, 30, 50, 14}, "checkButton");
    auto* import = PlaceButton(this, texts::kImportButton, {234, 30, 56, 14}, "importButton");
    auto* replay = PlaceButton(this, texts::kReplayButton, {294, 30, 56, 14}, "replayButton");
    auto* exportCsv = PlaceButton(this, texts::kListCsvButton, {354, 30, 72, 14}, "exportCsvButton");
    additional_ = Place(new QCheckBox(texts::Q(texts::kAdditionalBox), this), {432, 30, 60, 14}, "additionalBox");
    PlaceLabel(this, texts::kPrizeHistoryHint, {5, 48, 320, 10}, "historyHint");
    ruleVersion_ = PlaceLabel(this, "", {330, 48, 195, 10}, "ruleVersion");

    PlaceLabel(this, texts::kInputAreaLabel, {5, 62, 60, 10}, "inputLabel");
    // Above the list: how many tickets won each prize class, beside the total in the status line.
    levelCounts_ = PlaceLabel(this, "", {135, 62, 390, 10}, "levelCounts");
    input_ = new TicketInputArea(this);
    Place(input_, {5, 74, 125, 254}, "prizeInput");
    input_->setAccessibleName(texts::Q(texts::kInputAreaLabel));
    connect(input_, &TicketInputArea::statusText, this, [this](const QString& text) { ShowStatus(text); });
    // 大乐透's tickets in a box of their own at the same place, narrower: a
    // line takes as much room as a 双色球 one, and its list has more columns.
    dltInput_ = new TicketInputArea(this);
    Place(dltInput_, {5, 74, 105, 254}, "prizeInputDlt");
    dltInput_->setAccessibleName(texts::Q(texts::kInputAreaLabel));
    connect(dltInput_, &TicketInputArea::statusText, this, [this](const QString& text) { ShowStatus(text); });

    list_ = new SortableTableView(this);
    model_ = new CheckListModel(list_);
    list_->SetListModel(model_);
    Place(list_, {135, 74, 390, 254}, "prizeList");
    SelectInputLineOnDoubleClick(list_, input_);
    const int widths[kCheckColumnCount] = {40, 125, 60, 50, 50, 50, 50, 50, 50};
    const QString widest[kCheckColumnCount] = {QStringLiteral("9999"), QStringLiteral("01 02 03 04 05 06+07"),
                                               QStringLiteral("5000000")};
    for (int column = 0; column < kCheckColumnCount; ++column) list_->FitColumn(column, widths[column], widest[column]);
    KeepRowNumberColumnFitted(list_, 0, list_->columnWidth(0));

    dltList_ = new SortableTableView(this);
    dltModel_ = new DltCheckListModel(dltList_);
    dltList_->SetListModel(dltModel_);
    Place(dltList_, {115, 74, 410, 254}, "prizeListDlt");
    SelectInputLineOnDoubleClick(dltList_, dltInput_);
    // The columns change with the rules: each new set is fitted again (a sort
    // keeps the widths the player gave them).
    connect(dltModel_, &QAbstractItemModel::modelReset, this, [this] {
        if (dltModel_->columnCount() != fittedDltColumns_) FitDltColumns();
    });
    FitDltColumns();
    KeepRowNumberColumnFitted(dltList_, 0, dltList_->columnWidth(0));

    connect(readDraws, &QPushButton::clicked, this, &PrizeCheckPage::FillIssueList);
    connect(check, &QPushButton::clicked, this, &PrizeCheckPage::OnCheck);
    connect(import, &QPushButton::clicked, this, &PrizeCheckPage::OnImport);
    connect(replay, &QPushButton::clicked, this, [this] {
        // 大乐透's tickets are replayed as checked: with 追加 when its box is ticked.
        if (DltInPlay())
            ReplayDltInputLines(this, workspace_, *dltInput_, additional_->isChecked());
        else
            ReplayInputLines(this, workspace_, *input_);
    });
    connect(exportCsv, &QPushButton::clicked, this, &PrizeCheckPage::OnExportCsv);
    // A new history refills the chooser; an added or deleted draw leaves it as
    // the user last read it, told of the edit before it is made.
    connect(&workspace_, &Workspace::historyAboutToChange, this, [this](const HistoryChange& change) {
        switch (change.kind) {
            case HistoryChange::Replaced:
                // The game may be about to change: its choice is kept for its return.
                games_[static_cast<size_t>(listedGame_)].choice = issues_->currentIndex();
                games_[static_cast<size_t>(listedGame_)].issue = issues_->currentText().toStdString();
                issueModel_->Clear();
                break;
            case HistoryChange::Appended:
            case HistoryChange::Inserted: issueModel_->BeforeInsert(change.row); break;
            case HistoryChange::Removed: issueModel_->BeforeRemove(change.row); break;
        }
    });
    connect(&workspace_, &Workspace::historyChanged, this, [this](const HistoryChange& change) {
        if (change.kind != HistoryChange::Replaced) return;
        const bool otherGame = workspace_.Game().id != listedGame_;
        FillIssueList();
        // Back to a game: its draw as the player left it, at its place or,
        // when draws were added since, by its issue; the newest when it is gone.
        const GameChoice& kept = games_[static_cast<size_t>(listedGame_)];
        if (!otherGame || kept.choice < 0) return;
        const DrawHistory& history = workspace_.History();
        int choice = kept.choice < issueModel_->rowCount() && issues_->itemText(kept.choice).toStdString() == kept.issue
                         ? kept.choice
                         : -1;
        for (int i = history.Count() - 1; choice < 0 && i >= 0; --i)
            if (history.IssueText(i) == kept.issue) choice = history.Count() - 1 - i;
        if (choice >= 0) issues_->setCurrentIndex(choice);
    });
    connect(issues_, &QComboBox::currentIndexChanged, this, &PrizeCheckPage::ShowChosenRules);
    connect(additional_, &QCheckBox::toggled, this, &PrizeCheckPage::ShowChosenRules);
    connect(&workspace_, &Workspace::gameChanged, this, &PrizeCheckPage::ShowGame);
    FillIssueList();
    ShowGame();
}

bool PrizeCheckPage::ServesGame(const GameDescription& game) const {
    return game.id == GameId::Ssq || game.id == GameId::Dlt;
}

bool PrizeCheckPage::DltInPlay() const { return workspace_.Game().id == GameId::Dlt; }

TicketInputArea* PrizeCheckPage::InputArea() const { return DltInPlay() ? dltInput_ : input_; }
SortableTableView* PrizeCheckPage::List() const { return DltInPlay() ? dltList_ : list_; }
const DltCheckRun& PrizeCheckPage::LastDltRun() const { return dltModel_->Run(); }

void PrizeCheckPage::ShowGame() {
    const bool dlt = DltInPlay();
    input_->setVisible(!dlt);
    list_->setVisible(!dlt);
    dltInput_->setVisible(dlt);
    dltList_->setVisible(dlt);
    additional_->setVisible(dlt);
    ruleVersion_->setVisible(dlt);
    // The counts stand above the list, which starts further left for 大乐透.
    levelCounts_->setGeometry(dlt ? DluRect(115, 62, 410, 10) : DluRect(135, 62, 390, 10));
    ShowLevelCounts(games_[static_cast<size_t>(workspace_.Game().id)]);
    ShowChosenRules();
}

void PrizeCheckPage::ShowChosenRules() {
    if (!DltInPlay()) return;
    const DrawHistory& history = workspace_.History();
    QString refusal;
    const int index = ChosenDrawIndex(&refusal);
    if (index < 0) {
        ruleVersion_->clear();
        return;
    }
    const std::string issue = history.IssueText(index);
    const PrizeRuleBook& book = PrizeRulesOf(GameId::Dlt);
    const PrizeRuleVersion* version = VersionAt(book, issue);
    if (version == nullptr) version = &book.versions.front();
    ruleVersion_->setText(QString::fromStdString(RuleVersionsText(GameId::Dlt, {&version, 1})));
    dltModel_->ShowLevelsOf(DltPrizeTableAt(issue, additional_->isChecked()));
}

void PrizeCheckPage::FitDltColumns() {
    fittedDltColumns_ = dltModel_->columnCount();
    // The amount takes up to seven digits (a first prize with 追加 as the rules
    // price it). A level column takes the room its header needs for the title
    // and no more, so the seven levels of today's rules show beside the ticket
    // without scrolling sideways.
    const QString widest[kCheckFirstLevelColumn] = {QStringLiteral("9999"), QStringLiteral("01 02 03 04 05+06 07"),
                                                    QStringLiteral("9000000")};
    const int widths[kCheckFirstLevelColumn] = {40, 125, 60};
    for (int column = 0; column < kCheckFirstLevelColumn; ++column)
        dltList_->FitColumn(column, widths[column], widest[column]);
    // The room left beside a vertical scroll bar, shared by the levels: each
    // takes as much of it as a title with the list's margins wants, never less
    // than its header needs.
    int room = dltList_->width() - 2 * dltList_->frameWidth() - dltList_->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < kCheckFirstLevelColumn; ++column) room -= dltList_->columnWidth(column);
    const int levels = dltModel_->columnCount() - kCheckFirstLevelColumn;
    for (int column = kCheckFirstLevelColumn; column < dltModel_->columnCount(); ++column) {
        dltList_->FitColumn(column, 0, QString::fromUtf8(kPrizeMark));
        const int least = std::max(dltList_->horizontalHeader()->sectionSizeHint(column),
                                   CellWidthFor(dltList_, QString::fromUtf8(kPrizeMark)));
        dltList_->setColumnWidth(column,
                                 std::clamp(room / levels, least, std::max(least, dltList_->columnWidth(column))));
    }
}

int PrizeCheckPage::ChosenDrawIndex(QString* refusal) const {
    // While the list is as filled, the chosen entry names its own draw; after
    // draws were added or deleted the issue text names the draw, when exactly
    // one draw has it.
    const DrawHistory& history = workspace_.History();
    if (workspace_.HistoryGeneration() == filledGeneration_) {
        const int index = DrawIndexOfChoice(history, issues_->currentIndex());
        if (index < 0) *refusal = QString::fromUtf8(kNoHistoryToCheck);
        return index;
    }
    const std::string issue = issues_->currentText().toStdString();
    int found = -1;
    int holders = 0;
    for (int i = 0; i < history.Count() && holders < 2; ++i)
        if (history.IssueText(i) == issue) {
            found = i;
            ++holders;
        }
    if (holders == 1) return found;
    *refusal = QString::fromUtf8(history.Count() > 0 ? kIssueNotInHistory : kNoHistoryToCheck);
    return -1;
}

void PrizeCheckPage::CheckDlt() {
    QString refusal;
    const int index = ChosenDrawIndex(&refusal);
    if (index < 0) {
        ShowStatus(refusal);
        return;
    }
    // A million lines take a moment: off the window's thread; a cancelled check
    // leaves the list as it was.
    const DrawHistory& history = workspace_.History();
    const bool additional = additional_->isChecked();
    const EditTrail::Mark mark = dltInput_->EditMark();
    std::string text = dltInput_->Utf8Text();
    DltCheckOutcome outcome;
    const std::filesystem::path prizeFile = WindowPrizeFile(Dlt);
    const bool finished = RunInBackground(window(), texts::Q(texts::kCheckingJob), [&](JobControl& job) {
        const RunControl control = job.ForText(static_cast<std::int64_t>(text.size()));
        const auto paid = ReadPrizeFile(prizeFile);
        outcome = RunDltPrizeCheck(history, index, std::move(text), additional, control, paid ? &*paid : nullptr);
    });
    if (!finished || outcome.cancelled) {
        ShowStatus(texts::Q(texts::kJobCancelled));
        return;
    }
    std::string status = outcome.status;
    if (outcome.ran) {
        dltModel_->SetRun(std::move(outcome.run), mark);
        dltInput_->ForgetEditsBefore(mark);
        games_[static_cast<size_t>(GameId::Dlt)].levelCounts =
            QString::fromStdString(DltLevelCountsText(dltModel_->Run()));
        games_[static_cast<size_t>(GameId::Dlt)].wonLevelCounts =
            QString::fromStdString(DltWonLevelCountsText(dltModel_->Run()));
        ShowLevelCounts(games_[static_cast<size_t>(GameId::Dlt)]);
        // Amounts the rules do not fix are estimates: the status says which.
        if (const auto estimated = DltEstimatedLevelsWon(dltModel_->Run()); !estimated.empty())
            status += "（" + EstimatedLevelsText(estimated) + "）";
        if (const std::string pricing = DltCheckPricingText(dltModel_->Run()); !pricing.empty())
            status += "（" + pricing + "）";
    }
    ShowStatus(QString::fromStdString(status));
}

const CheckRun& PrizeCheckPage::LastRun() const { return model_->Run(); }

void PrizeCheckPage::FillIssueList() {
    issueModel_->Follow(workspace_.History());
    listedGame_ = workspace_.Game().id;
    filledGeneration_ = workspace_.HistoryGeneration();
    issues_->setCurrentIndex(issueModel_->rowCount() > 0 ? 0 : -1);
    ShowChosenRules();
}

void PrizeCheckPage::OnCheck() {
    if (DltInPlay()) {
        CheckDlt();
        return;
    }
    const DrawHistory& history = workspace_.History();
    // Which draw: while the list is as filled, the chosen entry names its own
    // draw, even where two draws share an issue. After draws were added or
    // deleted the issue text names the draw, when exactly one draw has it.
    const bool byPosition = workspace_.HistoryGeneration() == filledGeneration_;
    const int choice = issues_->currentIndex();
    const std::string issue = issues_->currentText().toStdString();
    if (!byPosition && history.Count() > 0) {
        int holders = 0;
        for (int i = 0; i < history.Count() && holders < 2; ++i) holders += history.IssueText(i) == issue ? 1 : 0;
        if (holders != 1) {
            ShowStatus(QString::fromUtf8(kIssueNotInHistory));
            return;
        }
    }
    // A million lines take a moment: off the window's thread; a cancelled check
    // leaves the list as it was.
    const EditTrail::Mark mark = input_->EditMark();
    std::string text = input_->Utf8Text();
    CheckOutcome outcome;
    const std::filesystem::path prizeFile = WindowPrizeFile(Ssq);
    const bool finished = RunInBackground(window(), texts::Q(texts::kCheckingJob), [&](JobControl& job) {
        const RunControl control = job.ForText(static_cast<std::int64_t>(text.size()));
        const auto paid = ReadPrizeFile(prizeFile);
        const PaidPrizes* record = paid ? &*paid : nullptr;
        outcome = byPosition ? RunPrizeCheck(history, choice, std::move(text), control, record)
                             : RunPrizeCheckOfIssue(history, issue, std::move(text), control, record);
    });
    if (!finished || outcome.cancelled) {
        ShowStatus(texts::Q(texts::kJobCancelled));
        return;
    }
    if (outcome.ran) {
        model_->SetRun(std::move(outcome.run), mark);
        input_->ForgetEditsBefore(mark);
        games_[static_cast<size_t>(GameId::Ssq)].levelCounts =
            QString::fromStdString(PrizeLevelCountsText(model_->Run()));
        ShowLevelCounts(games_[static_cast<size_t>(GameId::Ssq)]);
        if (const std::string pricing = CheckPricingText(model_->Run()); !pricing.empty())
            outcome.status += "（" + pricing + "）";
    }
    ShowStatus(QString::fromStdString(outcome.status));
}

void PrizeCheckPage::OnImport() { InputArea()->ChooseAndImport(); }

void PrizeCheckPage::ShowLevelCounts(const GameChoice& counts) {
    // Shown whole where it fits. Nine 大乐透 levels do not: then the levels no
    // line won are said once. Counts of a huge check are cut at the end. The
    // tooltip and the accessible name hold the whole text.
    const QString& text = counts.levelCounts;
    const int room = levelCounts_->contentsRect().width();
    const QFontMetrics metrics = levelCounts_->fontMetrics();
    const QString& shown =
        metrics.horizontalAdvance(text) > room && !counts.wonLevelCounts.isEmpty() ? counts.wonLevelCounts : text;
    levelCounts_->setText(metrics.elidedText(shown, Qt::ElideRight, room));
    levelCounts_->setToolTip(levelCounts_->text() == text ? QString() : text);
    levelCounts_->setAccessibleName(text);
}

void PrizeCheckPage::OnExportCsv() {
    ChooseAndExportListCsv(window(), workspace_, DltInPlay() ? dltModel_->Csv() : CheckCsvTable(LastRun()),
                           texts::Q(texts::kCheckCsvName));
}

bool PrizeCheckPage::ExportCsv(const QString& file) {
    return ExportListCsv(window(), workspace_, DltInPlay() ? dltModel_->Csv() : CheckCsvTable(LastRun()), file);
}

TicketEdit* PrizeCheckPage::UndoBox() const { return InputArea()->Edit(); }

}  // namespace mirelk
