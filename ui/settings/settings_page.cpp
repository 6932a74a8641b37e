/*
 * Lays out the settings page and ties its fields to the workspace, which holds the values in use.
 * Edits go to the workspace as they are made, and its settingsChanged and gameChanged signals
 * bring values back through ShowSettings and ShowGame. Writing to disk is a separate step, done by
 * the confirm and save commands after a check for a read-only folder. The update commands copy
 * their state from the workspace, run the transfer behind a progress dialog and leave the result
 * to ShowReport.
 */
#include "ui/settings/settings_page.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "core/text.h"
#include "net/program_directory.h"
#include "settings/app_settings.h"
#include "ui/common/background_job.h"
#include "ui/common/dialog_font.h"
#include "ui/common/fs_path.h"
#include "ui/common/transfer_progress.h"
#include "ui/controls/placed_controls.h"
#include "ui/settings/history_source_group.h"
#include "ui/state/edit_commands.h"
#include "ui/state/read_only_folder.h"
#include "ui/state/workspace.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
constexpr int kPageMargin = 12;
constexpr int kContentWidth = 560;

// Selects `position`, or nothing when it is outside the list, without running
// the drop-down's own command.
void SelectQuietly(QComboBox* combo, int position) {
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(position >= 0 && position < combo->count() ? position : -1);
}
}  // namespace

// The order matters: the group builders take the fields made by MakeFields, signals are connected
// only once the lists are filled, and ShowGame needs the group and label pointers the builders
// have stored. The stored values are not shown here; ShowSettings runs when the workspace signals.
SettingsPage::SettingsPage(Workspace& workspace, QWidget* parent) : Page(workspace, parent) {
    setObjectName(QStringLiteral("settingsPage"));
    setFont(DialogFont());
    MakeFields();

    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("settingsContent"));
    content->setFixedWidth(kContentWidth);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    for (QGroupBox* group : {AddressGroup(), WindowGroup(), ConditionGroup(), SeparatorGroup(), UpdateGroup()})
        column->addWidget(group);
    // Each game's source of draws, below the address one of them uses.
    sourceGroup_ = new HistorySourceGroup(workspace_);
    // Index 1 puts the group between the address group at 0 and the window group, which moves down
    // to 2.
    column->insertWidget(1, sourceGroup_);
    column->addLayout(SettingsRow());

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    // The column keeps its fixed width in the top left corner, and the stretch below takes up the
    // spare height.
    page->addWidget(content, 0, Qt::AlignLeft | Qt::AlignTop);
    page->addStretch(1);

    ConnectFields();
    ShowGame();
}

// The page stays in place when the game changes; ShowGame and ShowSettings then fit it to the new
// game.
bool SettingsPage::ServesGame(const GameDescription&) const { return true; }

void SettingsPage::MakeFields() {
    address_ = new QLineEdit;
    address_->setObjectName(QStringLiteral("addressEdit"));
    address_->setAccessibleName(texts::Q(texts::kAddressLabel));
    window_ = NamedCombo(nullptr, texts::kWindowLabel, "windowCombo");
    // The entry at position p is the window AnalysisWindowAt(p), and OnWindowChosen converts back
    // by the same position, so the entries must not be sorted or filtered.
    for (int p = 0; p < kAnalysisWindowEntries; ++p) window_->addItem(QString::number(AnalysisWindowAt(p)));
    window_->setCurrentIndex(-1);  // the first settings load selects one
    window_->setMaxVisibleItems(20);
    coverage_ = NamedCombo(nullptr, texts::kCoverageLabel, "coverageCombo");
    // The list position itself is the stored coverage rate, so reordering these texts would change
    // what saved settings mean.
    for (const char* rate : texts::kCoverageRates) coverage_->addItem(texts::Q(rate));
    numberSeparator_ = NamedCombo(nullptr, texts::kNumberSeparatorLabel, "numberSeparatorCombo");
    // Separators are stored by index as well; both lists must follow the order of their label
    // functions.
    for (int i = 0; i < kNumberSeparatorCount; ++i)
        numberSeparator_->addItem(QString::fromUtf8(NumberSeparatorLabel(i)));
    redBlueSeparator_ = NamedCombo(nullptr, texts::kRedBlueSeparatorLabel, "redBlueSeparatorCombo");
    for (int i = 0; i < kRedBlueSeparatorCount; ++i)
        redBlueSeparator_->addItem(QString::fromUtf8(RedBlueSeparatorLabel(i)));
    for (QComboBox* combo : {window_, coverage_, numberSeparator_, redBlueSeparator_})
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

QGroupBox* SettingsPage::AddressGroup() {
    auto* group = NamedGroup(nullptr, texts::kGroupHistoryFile, "historyFileGroup");
    // Kept because ShowGame rewrites the title when the game changes.
    addressGroup_ = group;
    auto* row = new QHBoxLayout(group);
    row->addWidget(NamedLabel(nullptr, texts::kAddressLabel, "addressLabel", address_));
    row->addWidget(address_, 1);
    row->addWidget(
        CommandButton(NamedButton(nullptr, texts::kOk, "addressOkButton"), this, &SettingsPage::OnConfirmAddress));
    return group;
}

QGroupBox* SettingsPage::WindowGroup() {
    auto* group = NamedGroup(nullptr, texts::kGroupWindow, "windowGroup");
    auto* row = new QHBoxLayout(group);
    row->addWidget(NamedLabel(nullptr, texts::kWindowLabel, "windowLabel", window_));
    row->addWidget(window_);
    row->addStretch(1);
    return group;
}

QGroupBox* SettingsPage::ConditionGroup() {
    auto* group = NamedGroup(nullptr, texts::kGroupConditions, "conditionGroup");
    auto* grid = new QGridLayout(group);
    grid->addWidget(NamedLabel(nullptr, texts::kConditionsHint, "conditionsHint"), 0, 0, 1, 2);
    grid->addWidget(CommandButton(NamedButton(nullptr, texts::kRestoreDefaults, "restoreDefaultsButton"), this,
                                  &SettingsPage::OnRestoreDefaults),
                    0, 2);
    // The drop-down spans columns 1 and 2, ending below the restore button, while column 1 takes
    // the spare width.
    grid->addWidget(NamedLabel(nullptr, texts::kCoverageLabel, "coverageLabel", coverage_), 1, 0);
    grid->addWidget(coverage_, 1, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    return group;
}

QGroupBox* SettingsPage::SeparatorGroup() {
    auto* group = NamedGroup(nullptr, texts::kGroupSeparators, "separatorGroup");
    separatorGroup_ = group;
    auto* row = new QHBoxLayout(group);
    row->addWidget(NamedLabel(nullptr, texts::kNumberSeparatorLabel, "numberSeparatorLabel", numberSeparator_));
    row->addWidget(numberSeparator_);
    row->addSpacing(24);
    // Kept as a member because its text depends on the game; the number separator's label reads
    // the same for both and needs no pointer.
    zoneSeparatorLabel_ =
        NamedLabel(nullptr, texts::kRedBlueSeparatorLabel, "redBlueSeparatorLabel", redBlueSeparator_);
    row->addWidget(zoneSeparatorLabel_);
    row->addWidget(redBlueSeparator_);
    row->addStretch(1);
    return group;
}

QGroupBox* SettingsPage::UpdateGroup() {
    auto* group = NamedGroup(nullptr, texts::kGroupUpdate, "updateGroup");
    auto* row = new QHBoxLayout(group);
    row->addWidget(CommandButton(NamedButton(nullptr, texts::kCheckForUpdate, "checkUpdateButton"), this,
                                 &SettingsPage::OnCheckForUpdate));
    row->addWidget(CommandButton(NamedButton(nullptr, texts::kDownloadUpdate, "downloadUpdateButton"), this,
                                 &SettingsPage::OnDownloadUpdate));
    row->addWidget(CommandButton(NamedButton(nullptr, texts::kUpdateNotes, "updateNotesButton"), this,
                                 &SettingsPage::OnShowUpdateNotes));
    row->addStretch(1);
    return group;
}

QHBoxLayout* SettingsPage::SettingsRow() {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(CommandButton(NamedButton(nullptr, texts::kLoadSettings, "loadSettingsButton"), this,
                                 &SettingsPage::OnLoadSettings));
    row->addWidget(CommandButton(NamedButton(nullptr, texts::kSaveSettings, "saveSettingsButton"), this,
                                 &SettingsPage::OnSaveSettings));
    return row;
}

void SettingsPage::ConnectFields() {
    connect(address_, &QLineEdit::returnPressed, this, &SettingsPage::OnConfirmAddress);
    // What the field shows is the address in use from the first keystroke: the
    // next download or update check goes there, Enter or not. "确定" (and
    // Enter) also writes it at once; "保存设置" writes it with the rest.
    connect(address_, &QLineEdit::textEdited, this,
            [this](const QString& text) { workspace_.SetHistoryAddress(text.trimmed()); });
    // The workspace already has the trimmed text from textEdited, so only the field is brought
    // into line here. Trimming at each keystroke would disturb the cursor while the user types.
    // setText does not emit textEdited, so nothing is sent twice.
    connect(address_, &QLineEdit::editingFinished, this, [this] { address_->setText(address_->text().trimmed()); });
    // currentIndexChanged is emitted for changes made by code too, which is why ShowSettings
    // selects through SelectQuietly.
    connect(window_, &QComboBox::currentIndexChanged, this, &SettingsPage::OnWindowChosen);
    // The drop-downs' choices hold from the moment they are made; "保存设置"
    // writes them.
    connect(coverage_, &QComboBox::currentIndexChanged, this, [this](int i) { workspace_.SetCoverageRate(i); });
    // Serves both separator lists: the workspace takes the two indexes as a pair, so a change in
    // one sends the other's current index along.
    const auto separators = [this] {
        workspace_.SetDefaultSeparators(numberSeparator_->currentIndex(), redBlueSeparator_->currentIndex());
    };
    connect(numberSeparator_, &QComboBox::currentIndexChanged, this, separators);
    connect(redBlueSeparator_, &QComboBox::currentIndexChanged, this, separators);
    connect(&workspace_, &Workspace::settingsChanged, this, &SettingsPage::ShowSettings);
    // A new game needs both calls: ShowGame changes titles, labels and the visible source row,
    // while ShowSettings loads that game's separators and address.
    connect(&workspace_, &Workspace::gameChanged, this, [this] {
        ShowGame();
        ShowSettings();
    });
}

// The separators come from the settings of the game in play, while the analysis window and the
// coverage rate are read from the shared settings. Quiet selection keeps these values from being
// sent back to the workspace as if the user had chosen them. The address needs no such care, since
// setText does not emit textEdited.
void SettingsPage::ShowSettings() {
    const AppSettings& settings = workspace_.Settings();
    const GameOwnSettings own = settings.Own(workspace_.Game().id);
    SelectQuietly(window_, AnalysisWindowPosition(settings.analysisWindow));
    SelectQuietly(numberSeparator_, own.numberSeparator);
    SelectQuietly(redBlueSeparator_, own.zoneSeparator);
    SelectQuietly(coverage_, settings.coverageRate);
    address_->setText(workspace_.HistoryAddress());
}

void SettingsPage::ShowGame() {
    // 双色球's page reads as it always did; 大乐透's says whose the settings are.
    const GameDescription& game = workspace_.Game();
    // For 双色球 the text is used unchanged; for another game the group text and the game's name are
    // put into the kGroupOfGame pattern.
    const auto title = [&](const char* text) {
        return game.id == GameId::Ssq ? texts::Q(text)
                                      : texts::Q(texts::kGroupOfGame).arg(texts::Q(text), texts::Q(game.chineseName));
    };
    addressGroup_->setTitle(title(texts::kGroupHistoryFile));
    separatorGroup_->setTitle(title(texts::kGroupSeparators));
    const QString zone = texts::Q(ForGame(game.id, texts::kRedBlueSeparatorLabel, texts::kFrontBackSeparatorLabel));
    zoneSeparatorLabel_->setText(zone);
    // The accessible name was set once when the list was made and does not follow the label, so it
    // has to be changed along with it.
    redBlueSeparator_->setAccessibleName(zone);
    sourceGroup_->ShowGame(game.id);
}

void SettingsPage::OnConfirmAddress() {
    // A space copied along with the address would make every download fail.
    const QString address = address_->text().trimmed();
    address_->setText(address);
    // Set before the read-only check, so the address is in use for this session even when it
    // cannot be written.
    workspace_.SetHistoryAddress(address);
    if (RefusedAsReadOnly(workspace_)) return;
    FileError error;
    // Writes the address of the game in play only; the other settings wait for the save command.
    if (SaveHistoryAddress(ToFsPath(ProgramDirectory()), workspace_.Game().id, address.toStdString(), &error))
        ShowStatus(texts::Q(texts::kAddressSaved));
    else
        ShowStatus(texts::Q(texts::kSettingsNotSaved).arg(QString::fromStdString(error.text)));
}

void SettingsPage::OnWindowChosen(int position) {
    // Position -1 means that the list has no selection, so there is no window to look up.
    if (position < 0) return;
    // Not saved until "保存设置"; the ball statistics follow at once.
    workspace_.SetAnalysisWindow(AnalysisWindowAt(position));
}

// Both are steps of the screening page's undo: 撤销 there takes them back.
void SettingsPage::OnRestoreDefaults() { workspace_.Commands().RestoreDefaultBounds(); }

// Success is judged by the error text: empty means the settings were read. The report on unused
// sets is added in either case, so a partial result stays visible in the same status line.
void SettingsPage::OnLoadSettings() {
    FileError error;
    workspace_.Commands().ReadSettings(ToFsPath(ProgramDirectory()), &error);
    QString report = error.text.empty() ? texts::Q(texts::kSettingsLoaded)
                                        : texts::Q(texts::kSettingsNotRead).arg(QString::fromStdString(error.text));
    if (const QString unused = workspace_.UnparsedSetsReport(); !unused.isEmpty())
        report += QStringLiteral("  ") + unused;
    ShowStatus(report);
}

void SettingsPage::OnSaveSettings() {
    if (RefusedAsReadOnly(workspace_)) return;
    // Off the window's thread: a settings file on a slow disk, or one that
    // could not be read and is kept as "config.bak" first, must not freeze the
    // window. The save runs to its end even when 取消 is pressed, and is
    // reported as it ended.
    // The worker writes a copy, so nothing the window does meanwhile races it.
    FileError error;
    bool saved = false;
    const std::filesystem::path directory = ToFsPath(ProgramDirectory());
    const AppSettings settings = workspace_.Settings();
    // The return value is ignored on purpose of the report: saved starts as false and is set only
    // by the save itself, so it alone decides the message. The captured locals must outlive the
    // job, which they do because the result is read after this call.
    RunInBackground(window(), texts::Q(texts::kSavingSettings),
                    [&](JobControl&) { saved = SaveAppSettings(directory, settings, &error); });
    if (saved)
        ShowStatus(texts::Q(texts::kSettingsSaved));
    else
        ShowStatus(texts::Q(texts::kSettingsNotSaved).arg(QString::fromStdString(error.text)));
}

QString SettingsPage::UpdateServerAddress() const {
    // The update server is the one of 双色球's history address in either game, as
    // it always was: 大乐透's address may point elsewhere, or nowhere.
    return workspace_.HistoryAddressOf(GameId::Ssq);
}

// A copy of the three values, so a check can change its own state without touching the workspace
// until it has finished.
UpdateState SettingsPage::CurrentUpdateState() const {
    return {workspace_.Version(), workspace_.NewVersion(), workspace_.UpdateNotes()};
}

namespace {

// More lines than this and a message box would outgrow the screen and push its
// button out of sight.
constexpr int kMessageBoxLines = 20;
// Catches long texts with few line breaks, which would wrap into many lines in a message box and
// slip past the line limit.
constexpr int kMessageBoxChars = 2000;

// The long text in a bounded window that scrolls, with the message box's OK.
void ShowLongText(QWidget* parent, const QString& text) {
    // Lives on the stack and is shown with exec, which returns when the dialog closes; the view,
    // the buttons and the layout belong to it and go with it.
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("updateNotesDialog"));
    dialog.setWindowTitle(texts::Q(texts::kWindowTitle));
    auto* view = new QPlainTextEdit(text, &dialog);
    view->setObjectName(QStringLiteral("updateNotesText"));
    view->setReadOnly(true);
    view->setAccessibleName(texts::Q(texts::kWindowTitle));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(view);
    layout->addWidget(buttons);
    // A null parent falls back to the primary screen, as there is no window to take one from.
    const QRect screen = (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    // The size is 560 by 420 or three quarters of the available area, whichever is smaller: an
    // area of 640 by 480 gives 480 by 360, while 1920 by 1080 gives the full 560 by 420.
    dialog.resize(std::min(560, screen.width() * 3 / 4), std::min(420, screen.height() * 3 / 4));
    dialog.setMaximumSize(screen.size());
    dialog.exec();
}

}  // namespace

// The status text and the box are independent: a report may fill either, both or neither, and an
// empty part is skipped.
void SettingsPage::ShowReport(const UpdateReport& report) {
    if (!report.statusText.isEmpty()) ShowStatus(report.statusText);
    if (report.messageBox.isEmpty()) return;
    // Line breaks are counted, not lines: 19 breaks make 20 lines and still fit the message box,
    // 20 breaks go to the scrolling window. In the same way 2000 characters stay in the box and
    // 2001 do not.
    if (report.messageBox.count(QLatin1Char('\n')) >= kMessageBoxLines || report.messageBox.size() > kMessageBoxChars) {
        ShowLongText(window(), report.messageBox);
        return;
    }
    QMessageBox box(QMessageBox::Information, texts::Q(texts::kWindowTitle), report.messageBox, QMessageBox::Ok,
                    window());
    box.setObjectName(QStringLiteral("updateMessage"));
    // By default the box guesses the format and would render text that looks like HTML instead of
    // showing it literally.
    box.setTextFormat(Qt::PlainText);  // the notes come from the server
    box.exec();
}

void SettingsPage::OnCheckForUpdate() {
    HttpTransfer transfer;
    // Starts from what the workspace knows, so whatever the check leaves alone is written back
    // below unchanged.
    UpdateState state = CurrentUpdateState();
    UpdateReport report;
    RunBehindProgressDialog(window(), transfer, texts::Q(texts::kCheckingForUpdate),
                            [&] { report = CheckForUpdate(transfer, state, UpdateServerAddress()); });
    // Stored before the report is shown, since the box blocks until it is closed; the download and
    // the notes commands read these values later.
    workspace_.SetUpdateFound(state.newVersion, state.notes);
    ShowReport(report);
}

void SettingsPage::OnDownloadUpdate() {
    // Refused before anything is fetched, because the download is meant for the program directory.
    if (RefusedAsReadOnly(workspace_)) return;
    const UpdateState state = CurrentUpdateState();
    // Asked for before a successful check, or already the newest: no transfer.
    if (state.newVersion.isEmpty() || state.newVersion == state.currentVersion) {
        // DownloadUpdate still words the answer for these two cases, so it is called directly,
        // without a progress dialog. A state with current and new version both at "1.2" takes this
        // path.
        HttpTransfer idle;
        ShowReport(DownloadUpdate(idle, state, UpdateServerAddress(), ProgramDirectory()));
        return;
    }
    // The transfer is handed both to the dialog and to the download, so the two work on the same
    // object; it must live until the dialog call returns.
    HttpTransfer transfer;
    UpdateReport report;
    RunBehindProgressDialog(window(), transfer, texts::Q(texts::kDownloadingUpdate), [&] {
        report = DownloadUpdate(transfer, state, UpdateServerAddress(), ProgramDirectory());
    });
    ShowReport(report);
}

// Works from the notes stored by the last check and starts no transfer of its own.
void SettingsPage::OnShowUpdateNotes() { ShowReport(ShowUpdateNotes(CurrentUpdateState())); }

}  // namespace mirelk
