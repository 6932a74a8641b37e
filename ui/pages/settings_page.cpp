/*
 * Builds the settings page from nested Qt layouts and carries values between its fields and the
 * view, which holds the current history address, analysis window and update state. Loaded settings
 * are selected in the drop-downs with signals blocked, while a window chosen by the user goes to
 * the view at once and recomputes the ball statistics. Saving collects the selected positions,
 * except the window, which is read back from the view. The update commands work on a copy of the
 * view's update state behind a progress dialog and finish by showing a report.
 */
#include "ui/pages/settings_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <iterator>

#include "core/text.h"
#include "net/program_directory.h"
#include "settings/app_settings.h"
#include "ui/common/design_font.h"
#include "ui/common/fs_path.h"
#include "ui/common/transfer_progress.h"
#include "ui/pages/screening_page.h"
#include "ui/shell/status.h"
#include "ui/shell/velto_view.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
constexpr int kPageMargin = 12;
constexpr int kContentWidth = 560;
constexpr int kWindowEntries = kAnalysisWindowMax / kAnalysisWindowStep;  // "10" .. "3000"

// Selects `position`, or nothing when it is outside the list, without running
// the drop-down's own command.
void SelectQuietly(QComboBox* combo, int position) {
    // Without the blocker, filling in loaded settings would run OnWindowChosen, which sets the
    // window in the view and recomputes the statistics. Signals come back when the blocker goes
    // out of scope.
    const QSignalBlocker blocker(combo);
    // Valid positions run from 0 to count - 1: with 6 entries, 5 is selected, while 6 and -2 both
    // clear the selection.
    combo->setCurrentIndex(position >= 0 && position < combo->count() ? position : -1);
}

// The label is created without a parent; the layout it is added to supplies one. A buddy receives
// the focus when the label's shortcut key, if its text has one, is pressed.
QLabel* Label(const char* text, QWidget* buddy = nullptr) {
    auto* label = new QLabel(texts::Q(text));
    if (buddy) label->setBuddy(buddy);
    return label;
}
}  // namespace

// The fields are made first, because the labels need them as buddies, and then handed to the
// layouts. Fields, buttons and groups start without a parent and get one once their layout belongs
// to a widget, so anything created here but not added to a layout would have no owner.
CChildDlg7::CChildDlg7(QWidget* parent) : CChildPage(parent) {
    setObjectName(QStringLiteral("settingsPage"));
    setFont(DesignFont());

    m_address = new QLineEdit;
    m_address->setObjectName(QStringLiteral("addressEdit"));
    m_address->setAccessibleName(texts::Q(texts::kAddressLabel));
    m_window = AddCombo("windowCombo", texts::kWindowLabel);
    // Entry p stands for the window p × step + step: with a step of 10, entry 0 is "10" and entry
    // 9 is "100". OnWindowChosen and OnSettingsLoaded use the same formula and its inverse, so the
    // three must change together.
    for (int p = 0; p < kWindowEntries; ++p) m_window->addItem(QString::number(p * kAnalysisWindowStep + kAnalysisWindowStep));
    // Adding the first entry selected it by itself; this undoes that.
    m_window->setCurrentIndex(-1);  // the first settings load selects one
    m_window->setMaxVisibleItems(20);
    m_coverage = AddCombo("coverageCombo", texts::kCoverageLabel);
    for (const char* rate : texts::kCoverageRates) m_coverage->addItem(texts::Q(rate));
    m_numberSeparator = AddCombo("numberSeparatorCombo", texts::kNumberSeparatorLabel);
    for (int i = 0; i < kNumberSeparatorCount; ++i) m_numberSeparator->addItem(QString::fromUtf8(NumberSeparatorLabel(i)));
    m_redBlueSeparator = AddCombo("redBlueSeparatorCombo", texts::kRedBlueSeparatorLabel);
    for (int i = 0; i < kRedBlueSeparatorCount; ++i)
        m_redBlueSeparator->addItem(QString::fromUtf8(RedBlueSeparatorLabel(i)));

    auto* addressGroup = new QGroupBox(texts::Q(texts::kGroupHistoryFile));
    addressGroup->setObjectName(QStringLiteral("historyFileGroup"));
    auto* addressRow = new QHBoxLayout(addressGroup);
    addressRow->addWidget(Label(texts::kAddressLabel, m_address));
    addressRow->addWidget(m_address, 1);
    addressRow->addWidget(AddButton("addressOkButton", texts::kOk, &CChildDlg7::OnConfirmAddress));

    auto* windowGroup = new QGroupBox(texts::Q(texts::kGroupWindow));
    windowGroup->setObjectName(QStringLiteral("windowGroup"));
    auto* windowRow = new QHBoxLayout(windowGroup);
    windowRow->addWidget(Label(texts::kWindowLabel, m_window));
    windowRow->addWidget(m_window);
    windowRow->addStretch(1);

    auto* conditionGroup = new QGroupBox(texts::Q(texts::kGroupConditions));
    conditionGroup->setObjectName(QStringLiteral("conditionGroup"));
    auto* conditionGrid = new QGridLayout(conditionGroup);
    conditionGrid->addWidget(Label(texts::kConditionsHint), 0, 0, 1, 2);
    conditionGrid->addWidget(AddButton("restoreDefaultsButton", texts::kRestoreDefaults, &CChildDlg7::OnRestoreDefaults),
                             0, 2);
    conditionGrid->addWidget(Label(texts::kCoverageLabel, m_coverage), 1, 0);
    conditionGrid->addWidget(m_coverage, 1, 1, 1, 2);
    conditionGrid->setColumnStretch(1, 1);

    auto* separatorGroup = new QGroupBox(texts::Q(texts::kGroupSeparators));
    separatorGroup->setObjectName(QStringLiteral("separatorGroup"));
    auto* separatorRow = new QHBoxLayout(separatorGroup);
    separatorRow->addWidget(Label(texts::kNumberSeparatorLabel, m_numberSeparator));
    separatorRow->addWidget(m_numberSeparator);
    separatorRow->addSpacing(24);
    separatorRow->addWidget(Label(texts::kRedBlueSeparatorLabel, m_redBlueSeparator));
    separatorRow->addWidget(m_redBlueSeparator);
    separatorRow->addStretch(1);

    auto* updateGroup = new QGroupBox(texts::Q(texts::kGroupUpdate));
    updateGroup->setObjectName(QStringLiteral("updateGroup"));
    auto* updateRow = new QHBoxLayout(updateGroup);
    updateRow->addWidget(AddButton("checkUpdateButton", texts::kCheckForUpdate, &CChildDlg7::OnCheckForUpdate));
    updateRow->addWidget(AddButton("downloadUpdateButton", texts::kDownloadUpdate, &CChildDlg7::OnDownloadUpdate));
    updateRow->addWidget(AddButton("updateNotesButton", texts::kUpdateNotes, &CChildDlg7::OnShowUpdateNotes));
    updateRow->addStretch(1);

    auto* settingsRow = new QHBoxLayout;
    settingsRow->addStretch(1);
    settingsRow->addWidget(AddButton("loadSettingsButton", texts::kLoadSettings, &CChildDlg7::OnLoadSettings));
    settingsRow->addWidget(AddButton("saveSettingsButton", texts::kSaveSettings, &CChildDlg7::OnSaveSettings));

    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("settingsContent"));
    // The width stays fixed, and the stretch below the content takes up the remaining height, so
    // the groups keep their size when the window grows.
    content->setFixedWidth(kContentWidth);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    for (QGroupBox* group : {addressGroup, windowGroup, conditionGroup, separatorGroup, updateGroup})
        column->addWidget(group);
    column->addLayout(settingsRow);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    page->addWidget(content, 0, Qt::AlignLeft | Qt::AlignTop);
    page->addStretch(1);

    // Connected last, so that filling the list and clearing its selection above do not reach
    // OnWindowChosen.
    connect(m_window, &QComboBox::currentIndexChanged, this, &CChildDlg7::OnWindowChosen);
}

// Creates a button, connects it to a command of this page and returns it without a parent, so the
// caller has to put it in a layout. With autoDefault off, Enter pressed elsewhere in a dialog does
// not trigger it.
QPushButton* CChildDlg7::AddButton(const char* name, const char* text, void (CChildDlg7::*handler)()) {
    auto* button = new QPushButton(texts::Q(text));
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(button->text());
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

// The width adjusts to the contents because the entries are only added after this returns. The
// accessible name is the text of the label shown beside the box.
QComboBox* CChildDlg7::AddCombo(const char* name, const char* label) {
    auto* combo = new QComboBox;
    combo->setObjectName(QString::fromLatin1(name));
    combo->setAccessibleName(texts::Q(label));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

void CChildDlg7::OnSettingsLoaded(const AppSettings& settings) {
    // Inverse of the list's formula: 100 / 10 - 1 = 9, the entry "100". The division drops the
    // remainder, so 105 also selects "100"; a window below 10 gives -1 and selects nothing.
    SelectQuietly(m_window, settings.fenXiTimes / kAnalysisWindowStep - 1);
    SelectQuietly(m_numberSeparator, settings.numSplit);
    SelectQuietly(m_redBlueSeparator, settings.redBlueSplit);
    SelectQuietly(m_coverage, settings.perCover);
    // The address comes from the view, not from the settings passed in.
    m_address->setText(TheView()->HistoryAddress());
}

void CChildDlg7::CollectSettings(AppSettings& settings) const {
    // Taken from the view rather than the drop-down, so a window that has no entry of its own,
    // such as 105, is kept instead of being replaced by the nearest one. The other three are plain
    // positions, -1 when nothing is selected.
    settings.fenXiTimes = TheView()->FenXiTimes();
    settings.numSplit = m_numberSeparator->currentIndex();
    settings.redBlueSplit = m_redBlueSeparator->currentIndex();
    settings.perCover = m_coverage->currentIndex();
}

// Gives -1 while no rate is selected; the caller has to allow for it.
int CChildDlg7::CoverageRateIndex() const { return m_coverage->currentIndex(); }

void CChildDlg7::OnConfirmAddress() {
    // The view gets the address as well as the file, because the update commands ask the view for
    // it and so use the new one from the next click on.
    TheView()->SetHistoryAddress(m_address->text());
    SaveHistoryAddress(ToFsPath(ProgramDirectory()), m_address->text().toStdString());
}

void CChildDlg7::OnWindowChosen(int position) {
    // -1 means the selection was cleared, which names no window; the view keeps the one it has.
    if (position < 0) return;
    // Not saved until "保存设置"; the ball statistics follow at once.
    TheView()->SetFenXiTimes(position * kAnalysisWindowStep + kAnalysisWindowStep);
    TheView()->RecomputeBallStats();
}

void CChildDlg7::OnRestoreDefaults() {
    // There may be no screening page, and then the command does nothing.
    if (CChildDlg1* screening = TheView()->ScreeningPage()) screening->SelectDefaultBounds();
}

void CChildDlg7::OnLoadSettings() { TheView()->LoadSettings(); }

void CChildDlg7::OnSaveSettings() { TheView()->SaveSettings(); }

UpdateState CChildDlg7::CurrentUpdateState() const {
    const CVeltoView* view = TheView();
    // Filled by position: current version, new version, notes. The order has to match the members
    // of UpdateState.
    return {view->Version(), view->NewVersion(), view->UpdateNotes()};
}

void CChildDlg7::ShowReport(const UpdateReport& report) {
    // The status text is set before the message box, since exec does not return until the user
    // closes the box. A report with both texts empty shows nothing.
    if (!report.statusText.isEmpty()) ShowStatus(report.statusText);
    if (report.messageBox.isEmpty()) return;
    QMessageBox box(QMessageBox::Information, texts::Q(texts::kWindowTitle), report.messageBox, QMessageBox::Ok,
                    window());
    box.setObjectName(QStringLiteral("updateMessage"));
    box.setTextFormat(Qt::PlainText);  // the notes come from the server
    box.exec();
}

void CChildDlg7::OnCheckForUpdate() {
    HttpTransfer transfer;
    // A working copy: the check fills in version and notes here, and the view gets them only after
    // the dialog has returned. The lambda refers to these locals, so the work must be finished by
    // then.
    UpdateState state = CurrentUpdateState();
    UpdateReport report;
    RunBehindProgressDialog(window(), transfer, texts::Q(texts::kCheckingForUpdate),
                            [&] { report = CheckForUpdate(transfer, state, TheView()->HistoryAddress()); });
    // Stored before the report is shown, so a later download or notes command starts from the
    // result of this check.
    TheView()->SetNewVersion(state.newVersion);
    TheView()->SetUpdateNotes(state.notes);
    ShowReport(report);
}

void CChildDlg7::OnDownloadUpdate() {
    const UpdateState state = CurrentUpdateState();
    // Asked for before a successful check, or already the newest: no transfer.
    if (state.newVersion.isEmpty() || state.newVersion == state.currentVersion) {
        // DownloadUpdate still words the report for this case, so it is called directly with a
        // transfer made just for the call, and no progress dialog appears.
        HttpTransfer idle;
        ShowReport(DownloadUpdate(idle, state, TheView()->HistoryAddress(), ProgramDirectory()));
        return;
    }
    HttpTransfer transfer;
    UpdateReport report;
    RunBehindProgressDialog(window(), transfer, texts::Q(texts::kDownloadingUpdate), [&] {
        report = DownloadUpdate(transfer, state, TheView()->HistoryAddress(), ProgramDirectory());
    });
    ShowReport(report);
}

void CChildDlg7::OnShowUpdateNotes() { ShowReport(ShowUpdateNotes(CurrentUpdateState())); }

}  // namespace mirelk
