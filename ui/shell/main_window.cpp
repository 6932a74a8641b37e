#include "ui/shell/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QSessionManager>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoGroup>
#include <QUndoStack>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <cstdio>

#include "net/program_directory.h"
#include "ui/common/background_job.h"
#include "ui/common/dialog_units.h"
#include "ui/common/fs_path.h"
#include "ui/common/popup_accessible.h"
#include "ui/controls/ticket_edit.h"
#include "ui/pages/page.h"
#include "ui/shell/about_dialog.h"
#include "ui/shell/lock_keys.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/svg_icon.h"
#include "ui/shell/text_tips_profile.h"
#include "ui/shell/undo_history_dialog.h"
#include "ui/state/history_files.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
using texts::Q;

// Room around the lock-key names, so they do not touch the pane borders.
constexpr int kLockPanePadding = 12;

QLabel* MakeStatusPane(const char* text, const char* objectName, QWidget* parent) {
    auto* pane = new QLabel(Q(text), parent);
    pane->setObjectName(QString::fromLatin1(objectName));
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setTextFormat(Qt::PlainText);
    return pane;
}
}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), textTips_(ReadTextTips()) {
    ExposeOpenPopupMenus();
    setObjectName(QStringLiteral("mainWindow"));
    // Fixed size, minimise and close but no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(kFrameWidth, kFrameHeight);
    setWindowTitle(Q(texts::kWindowTitle));
    setWindowIcon(SvgIcon(QString::fromLatin1(kAppIcon), 32));

    view_ = new PageStack(this);
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    CreateGameChoice();
    ApplyToolBarLayout(true);

    view_->Shared().SetStatusLine(this);
    // "已取消……" tells of the last job; once another has run to its end it no longer does.
    SetJobEndedListener([this](bool ranToEnd) {
        if (ranToEnd && StatusText().startsWith(Q(texts::kCancelledPrefix)))
            SetStatusText(Q(texts::kStatusPane0Initial));
    });
    // The pages keep their design size; where the window has less room they scroll.
    pageScroller_ = new QScrollArea(this);
    pageScroller_->setObjectName(QStringLiteral("pageScroller"));
    pageScroller_->setFrameShape(QFrame::NoFrame);
    pageScroller_->setWidgetResizable(true);
    view_->setMinimumSize(DluRect(0, 0, kPageWidthDlu, kPageHeightDlu).size());
    pageScroller_->setWidget(view_);
    setCentralWidget(pageScroller_);
    connect(view_, &PageStack::currentPageChanged, this, &MainWindow::UpdatePageChecks);
    connect(view_, &PageStack::currentPageChanged, this, &MainWindow::ShowPageStatus);
    UpdatePageChecks(view_->CurrentPage());
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { KeepUnsavedEditsForSessionEnd(); });
}

void MainWindow::FitInto(const QSize& room) {
    // Only a side longer than the screen's is fitted, and then with the frame's
    // own margins (known once the window is on the screen) taken off: a screen
    // as wide as the design keeps it.
    const QSize frame = frameGeometry().size() - size();
    const auto side = [](int design, int roomSide, int margins) {
        return design <= roomSide ? design : std::max(1, roomSide - margins);
    };
    const int height = side(kFrameHeight, room.height(), frame.height());
    // A page that scrolls down needs its scroll bar beside it, not over it:
    // the window widens by the bar where the screen has the room.
    const int bar = height < kFrameHeight ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0;
    const int designWidth = side(kFrameWidth, room.width(), frame.width());
    const int width = std::max(designWidth, std::min(designWidth + bar, room.width() - frame.width()));
    const QSize fitted(width, height);
    if (fitted != size() || minimumSize() != fitted || maximumSize() != fitted) setFixedSize(fitted);
    // A fitted window that still reaches past the screen's edge moves onto it.
    if (const QScreen* shown = screen(); shown && fitted != QSize(kFrameWidth, kFrameHeight)) {
        const QRect area = shown->availableGeometry();
        QRect placed = frameGeometry();
        placed.moveRight(std::min(placed.right(), area.right()));
        placed.moveBottom(std::min(placed.bottom(), area.bottom()));
        placed.moveLeft(std::max(placed.left(), area.left()));
        placed.moveTop(std::max(placed.top(), area.top()));
        if (placed.topLeft() != frameGeometry().topLeft()) move(placed.topLeft());
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    QWindow* handle = windowHandle();
    if (!handle) return;
    const auto fit = [this] {
        if (const QScreen* shown = screen()) FitInto(shown->availableGeometry().size());
    };
    if (!screenWatched_) {
        screenWatched_ = true;
        connect(handle, &QWindow::screenChanged, this, [this, fit](QScreen* now) {
            disconnect(screenConnection_);
            if (now) screenConnection_ = connect(now, &QScreen::availableGeometryChanged, this, fit);
            fit();
        });
        if (QScreen* now = handle->screen())
            screenConnection_ = connect(now, &QScreen::availableGeometryChanged, this, fit);
    }
    fit();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    Workspace& shared = view_->Shared();
    // The game in play first; then the other one when its draws have edits not
    // yet saved, put in play, so the question is about the draws shown and 是
    // saves them.
    const GameDescription& first = shared.Game();
    const GameDescription& other = *ForGame(first.id, &Dlt, &Ssq);
    for (const GameDescription* game : {&first, &other}) {
        if (shared.HistoryUndoOf(game->id).isClean()) continue;
        // Its draws were read (they hold edits); the stored choice stays the player's.
        shared.SetGame(*game);
        QMessageBox question(QMessageBox::Question, Q(texts::kWindowTitle), Q(texts::kHistoryModifiedSaveQuestion),
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        question.setObjectName(QStringLiteral("unsavedHistoryQuestion"));
        question.setDefaultButton(QMessageBox::Yes);
        const int answer = question.exec();
        const bool leave = answer == QMessageBox::No || (answer == QMessageBox::Yes && shared.Files().Save(this));
        if (!leave) {
            event->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::KeepUnsavedEditsForSessionEnd() {
    Workspace& shared = view_->Shared();
    // Each game's edits go to its own unsaved file ("his.xml.unsaved",
    // "dlt.xml.unsaved"), in play or not.
    for (const GameDescription* game : kGames) {
        if (shared.HistoryUndoOf(game->id).isClean()) continue;
        std::filesystem::path movedTo;
        const HistoryFileReport report = shared.KeepUnsavedHistory(game->id, ToFsPath(ProgramDirectory()), &movedTo);
        if (!report.ok) std::fprintf(stderr, "%s\n", report.statusText.c_str());
        if (!movedTo.empty())
            std::fprintf(
                stderr, "%s\n",
                Q(texts::kEarlierUnsavedMoved).arg(QString::fromStdString(movedTo.string())).toLocal8Bit().constData());
    }
}

MainWindow::~MainWindow() {
    SetJobEndedListener({});
    // The panes go with the window's children: no focus change may reach them.
    qApp->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
    // The undo stacks go with the page stack, after this part of the window, and
    // still signal while they go: nothing of theirs may reach it then.
    disconnect(&view_->Shared().Undo(), nullptr, this, nullptr);
    for (const GameDescription* game : kGames)
        disconnect(&view_->Shared().HistoryUndoOf(game->id), nullptr, this, nullptr);
    disconnect(&view_->Shared(), nullptr, this, nullptr);
    WriteTextTips(textTips_);
}

void MainWindow::CreateActions() {
    CreateEditActions();
    for (const PageRow& command : PageRows()) {
        auto* action =
            new QAction(SvgIcon(QString::fromLatin1(command.icon), kToolBarImageSize), Q(command.menuText), this);
        action->setObjectName(QString::fromLatin1(command.objectName));
        action->setIconText(Q(command.label));
        action->setToolTip(Q(command.label));
        // Fly-by help: the status bar tells what the button does while the pointer is on it.
        action->setStatusTip(Q(texts::kPageStatusTip).arg(Q(command.label)));
        action->setCheckable(true);
        // In the 工具 menu the page in view gets a plain check mark: beside an
        // icon the style marks a checked item only with a faint frame.
        action->setIconVisibleInMenu(false);
        const int page = command.page;
        connect(action, &QAction::triggered, this, [this, page] {
            view_->SetCurrentPage(page);
            // Choosing the current page again must leave its item checked.
            UpdatePageChecks(view_->CurrentPage());
        });
        // Switching pages changes no job's input: it works while a job runs.
        KeepUsableDuringJobs(action);
        pageActions_[static_cast<size_t>(page)] = action;
    }

    aboutAction_ = new QAction(SvgIcon(QString::fromLatin1(kAboutIcon), kToolBarImageSize), Q(texts::kItemAbout), this);
    aboutAction_->setObjectName(QStringLiteral("actionAbout"));
    aboutAction_->setIconText(Q(texts::kLabelAbout));
    aboutAction_->setToolTip(Q(texts::kLabelAbout));
    aboutAction_->setStatusTip(Q(texts::kAboutStatusTip));
    aboutAction_->setMenuRole(QAction::NoRole);
    connect(aboutAction_, &QAction::triggered, this, &MainWindow::ShowAbout);

    exitAction_ = new QAction(SvgIcon(QString::fromLatin1(kExitIcon), kToolBarImageSize), Q(texts::kItemExit), this);
    exitAction_->setObjectName(QStringLiteral("actionExit"));
    exitAction_->setIconText(Q(texts::kLabelExit));
    exitAction_->setToolTip(Q(texts::kLabelExit));
    exitAction_->setStatusTip(Q(texts::kExitStatusTip));
    exitAction_->setMenuRole(QAction::NoRole);
    connect(exitAction_, &QAction::triggered, this, &QWidget::close);

    textLabelsAction_ = new QAction(Q(texts::kItemTextLabels), this);
    textLabelsAction_->setObjectName(QStringLiteral("actionTextLabels"));
    textLabelsAction_->setCheckable(true);
    textLabelsAction_->setChecked(textTips_ == 1);
    connect(textLabelsAction_, &QAction::triggered, this, &MainWindow::ToggleTextTips);

    statusBarAction_ = new QAction(Q(texts::kItemStatusBar), this);
    statusBarAction_->setObjectName(QStringLiteral("actionStatusBar"));
    statusBarAction_->setCheckable(true);
    statusBarAction_->setChecked(true);
    connect(statusBarAction_, &QAction::toggled, this, [this](bool shown) { statusBar()->setVisible(shown); });
}

void MainWindow::CreateMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mainMenu"));

    QMenu* file = bar->addMenu(Q(texts::kMenuFile));
    file->setObjectName(QStringLiteral("menuFile"));
    file->addAction(exitAction_);

    QMenu* edit = bar->addMenu(Q(texts::kMenuEdit));
    edit->setObjectName(QStringLiteral("menuEdit"));
    edit->addAction(undoAction_);
    edit->addAction(redoAction_);
    edit->addSeparator();
    edit->addAction(undoHistoryAction_);

    QMenu* settings = bar->addMenu(Q(texts::kMenuSettings));
    settings->setObjectName(QStringLiteral("menuSettings"));
    settings->addAction(pageActions_[kSettingsPage]);

    // The toolbar's show/hide item is added in CreateToolBar, before the others.
    QMenu* view = bar->addMenu(Q(texts::kMenuView));
    view->setObjectName(QStringLiteral("menuView"));
    view->addAction(statusBarAction_);
    view->addAction(textLabelsAction_);

    QMenu* tools = bar->addMenu(Q(texts::kMenuTools));
    tools->setObjectName(QStringLiteral("menuTools"));
    for (const PageRow& command : PageRows())
        if (command.page != kSettingsPage) tools->addAction(pageActions_[static_cast<size_t>(command.page)]);

    QMenu* help = bar->addMenu(Q(texts::kMenuHelp));
    help->setObjectName(QStringLiteral("menuHelp"));
    help->addAction(aboutAction_);
}

void MainWindow::CreateToolBar() {
    toolBar_ = new QToolBar(Q(texts::kToolBarTitle), this);
    toolBar_->setObjectName(QStringLiteral("mainToolBar"));
    toolBar_->setIconSize(QSize(kToolBarImageSize, kToolBarImageSize));
    toolBar_->setMovable(true);
    toolBar_->setFloatable(true);
    for (const PageRow& command : PageRows()) {
        if (command.page == kSettingsPage) toolBar_->addSeparator();
        toolBar_->addAction(pageActions_[static_cast<size_t>(command.page)]);
    }
    toolBar_->addSeparator();
    toolBar_->addAction(aboutAction_);
    toolBar_->addAction(exitAction_);
    addToolBar(Qt::TopToolBarArea, toolBar_);

    // "工具栏(&T)" follows the toolbar however it was hidden (menu or context menu).
    QAction* toggle = toolBar_->toggleViewAction();
    toggle->setText(Q(texts::kItemToolBar));
    toggle->setObjectName(QStringLiteral("actionToolBar"));
    QMenu* view = menuBar()->findChild<QMenu*>(QStringLiteral("menuView"));
    view->insertAction(statusBarAction_, toggle);
}

void MainWindow::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    bar->setSizeGripEnabled(false);

    statusPane0_ = MakeStatusPane(texts::kStatusPane0Initial, "statusPane0", bar);
    statusPane0_->setFixedWidth(kStatusPane0Width);
    statusText_ = statusPane0_->text();
    bar->addWidget(statusPane0_);

    statusPane1_ = MakeStatusPane(texts::kStatusPane1Info, "statusPane1", bar);
    statusPane1_->setFixedWidth(kStatusPane1Width);
    bar->addWidget(statusPane1_);

    // After an export the cut path can at least be opened: the folder it went to.
    // A link rather than a button, so the bar keeps the height of its panes.
    openFolder_ = new QLabel(QStringLiteral("<a href=\"folder\">%1</a>").arg(texts::Q(texts::kOpenFolder)), bar);
    openFolder_->setObjectName(QStringLiteral("openFolderLink"));
    openFolder_->setAccessibleName(texts::Q(texts::kOpenFolder));
    openFolder_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    openFolder_->hide();
    connect(openFolder_, &QLabel::linkActivated, this,
            [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(writtenFolder_)); });
    bar->addPermanentWidget(openFolder_);

    // The lock-key panes name their keys, enabled while the lock is on and grey
    // otherwise or where the window system does not tell. The states are read
    // again after every key and whenever the focus moves (a lock may have been
    // switched in another window).
    size_t i = 0;
    for (const auto& [text, name] :
         {std::pair{texts::kStatusCaps, "statusPaneCaps"}, std::pair{texts::kStatusNum, "statusPaneNum"},
          std::pair{texts::kStatusScroll, "statusPaneScrl"}}) {
        QLabel* pane = MakeStatusPane(text, name, bar);
        pane->setAlignment(Qt::AlignCenter);
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(pane->text()) + kLockPanePadding);
        pane->setEnabled(false);
        bar->addPermanentWidget(pane);
        lockPanes_[i++] = pane;
    }
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &MainWindow::UpdateLockPanes);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &MainWindow::UpdateLockPanes);
    UpdateLockPanes();
}

void MainWindow::UpdateLockPanes() {
    const LockStates states = CurrentLockStates().value_or(LockStates{});
    lockPanes_[0]->setEnabled(states.caps);
    lockPanes_[1]->setEnabled(states.num);
    lockPanes_[2]->setEnabled(states.scroll);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A key reaches its window first, then the widgets on its way: read once.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && watched->isWindowType())
        UpdateLockPanes();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::SetStatusText(const QString& text, const QString& writtenFolder) {
    // Each page keeps its own last text: a figure of one page never shows on another.
    pageStatus_[view_->CurrentPage()] = {text, writtenFolder};
    ShowStatusPane(text, writtenFolder);
}

void MainWindow::ShowPageStatus(int page) {
    const auto kept = pageStatus_.find(page);
    if (kept == pageStatus_.end())
        ShowStatusPane(Q(texts::kStatusPane0Initial), {});
    else
        ShowStatusPane(kept->second.first, kept->second.second);
}

void MainWindow::ShowStatusPane(const QString& text, const QString& writtenFolder) {
    writtenFolder_ = writtenFolder;
    openFolder_->setToolTip(writtenFolder);
    const bool offerFolder = !writtenFolder.isEmpty();
    openFolder_->setVisible(offerFolder);
    // The bar has no room to spare: the link takes its width from the message pane.
    const int spacing = statusBar()->layout()->spacing();
    const int linkRoom = openFolder_->sizeHint().width() + spacing;
    const int narrow = kStatusPane0Width - (offerFolder ? linkRoom : 0);
    const int frame = 2 * statusPane0_->frameWidth();
    // A text longer than its pane (the read-only notice, a long path) takes the
    // room of the pane beside it, which only names the program; what is still
    // too long ends in "…". The tooltip and the accessible name hold it whole.
    const bool wide = statusPane0_->fontMetrics().horizontalAdvance(text) > narrow - frame;
    const int width = wide ? narrow + spacing + kStatusPane1Width : narrow;
    if (wide)
        statusPane1_->hide();
    else if (statusBar()->currentMessage().isEmpty())
        statusPane1_->show();
    else
        // A tool bar button's tip is shown in the bar, which has hidden its panes
        // meanwhile: shown now, the pane would stand over the tip. Unmarked as
        // hidden by us, the bar shows it again with the others once the tip goes.
        statusPane1_->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    statusPane0_->setFixedWidth(width);
    statusText_ = text;
    statusPane0_->setText(statusPane0_->fontMetrics().elidedText(text, Qt::ElideRight, width - frame));
    statusPane0_->setToolTip(text);
    statusPane0_->setAccessibleName(text);
    statusPane0_->repaint();
}

QString MainWindow::StatusText() const { return statusText_; }

void MainWindow::ToggleTextTips() {
    textTips_ = !textTips_;
    ApplyToolBarLayout(false);
    textLabelsAction_->setChecked(textTips_ == 1);
}

void MainWindow::MeasureLabelSize() {
    QSize largest(0, 0);
    for (QAction* action : toolBar_->actions()) {
        auto* button = qobject_cast<QToolButton*>(toolBar_->widgetForAction(action));
        if (!button) continue;  // separators
        const Qt::ToolButtonStyle style = button->toolButtonStyle();
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        largest = largest.expandedTo(button->sizeHint());
        button->setToolButtonStyle(style);
    }
    labelSize_ = largest;
}

void MainWindow::ApplyToolBarLayout(bool measure) {
    if (measure) MeasureLabelSize();
    const bool labelled = textTips_ == 1;
    toolBar_->setToolButtonStyle(labelled ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    const QSize buttonSize = labelled ? labelSize_ : kUnlabelledButtonSize;
    for (QAction* action : toolBar_->actions())
        if (auto* button = qobject_cast<QToolButton*>(toolBar_->widgetForAction(action)))
            button->setFixedSize(buttonSize);
    toolBar_->updateGeometry();
    toolBar_->update();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    const bool systemChange = event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange;
    if (systemChange && toolBar_ && !remeasurePending_) {
        // The buttons take the new font or style after the frame does; measure then.
        remeasurePending_ = true;
        QTimer::singleShot(0, this, [this] {
            remeasurePending_ = false;
            ApplyToolBarLayout(true);
        });
    }
}

void MainWindow::UpdatePageChecks(int currentPage) {
    for (int page = 0; page < kPageCount; ++page)
        pageActions_[static_cast<size_t>(page)]->setChecked(page == currentPage);
}

void MainWindow::ShowUndoHistory() {
    // One list, kept beside the window: the player can watch it while editing.
    if (!undoHistory_) {
        undoHistory_ = new UndoHistoryDialog(view_->Shared().Undo(), this);
        connect(undoHistory_, &UndoHistoryDialog::jumped, this,
                [this](const QString& step) { SetStatusText(Q(texts::kStatusJumped).arg(step)); });
    }
    undoHistory_->show();
    undoHistory_->raise();
    undoHistory_->activateWindow();
}

void MainWindow::CreateEditActions() {
    undoAction_ = new QAction(Q(texts::kItemUndo), this);
    undoAction_->setObjectName(QStringLiteral("actionUndo"));
    undoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    redoAction_ = new QAction(Q(texts::kItemRedo), this);
    redoAction_->setObjectName(QStringLiteral("actionRedo"));
    redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    undoHistoryAction_ = new QAction(Q(texts::kItemUndoHistory), this);
    undoHistoryAction_->setObjectName(QStringLiteral("actionUndoHistory"));
    connect(undoHistoryAction_, &QAction::triggered, this, &MainWindow::ShowUndoHistory);
    connect(undoAction_, &QAction::triggered, this, [this] { UndoOrRedo(true); });
    connect(redoAction_, &QAction::triggered, this, [this] { UndoOrRedo(false); });

    const QUndoGroup& group = view_->Shared().Undo();
    for (auto changed : {&QUndoGroup::canUndoChanged, &QUndoGroup::canRedoChanged})
        connect(&group, changed, this, &MainWindow::UpdateEditActions);
    for (auto changed : {&QUndoGroup::undoTextChanged, &QUndoGroup::redoTextChanged})
        connect(&group, changed, this, &MainWindow::UpdateEditActions);
    connect(&group, &QUndoGroup::activeStackChanged, this, &MainWindow::UpdateEditActions);
    for (const GameDescription* game : kGames)
        connect(&view_->Shared().HistoryUndoOf(game->id), &QUndoStack::cleanChanged, this, &MainWindow::UpdateTitle);
    connect(view_, &PageStack::pagesCreated, this, &MainWindow::FollowUndoBoxes);
    connect(view_, &PageStack::currentPageChanged, this, &MainWindow::UpdateEditActions);
    UpdateEditActions();
}

TicketEdit* MainWindow::PageUndoBox() const {
    // A page standing behind the game notice takes no step.
    if (!view_->CurrentPageServesGame()) return nullptr;
    const Page* page = view_->PageAt(view_->CurrentPage());
    return page && !page->UndoStack() ? page->UndoBox() : nullptr;
}

namespace {
// A step of an input box: a command's name, or what typing is called.
QString BoxStepName(const QString& name) { return name.isEmpty() ? Q(texts::kStepBoxTyping) : name; }
}  // namespace

void MainWindow::UpdateEditActions() {
    const QUndoGroup& group = view_->Shared().Undo();
    const TicketEdit* box = PageUndoBox();
    const bool canUndo = box ? box->CanUndo() : group.canUndo();
    const bool canRedo = box ? box->CanRedo() : group.canRedo();
    const QString undoText = box ? BoxStepName(box->UndoName()) : group.undoText();
    const QString redoText = box ? BoxStepName(box->RedoName()) : group.redoText();
    undoAction_->setEnabled(canUndo);
    redoAction_->setEnabled(canRedo);
    undoAction_->setText(canUndo ? Q(texts::kItemUndoStep).arg(undoText) : Q(texts::kItemUndo));
    redoAction_->setText(canRedo ? Q(texts::kItemRedoStep).arg(redoText) : Q(texts::kItemRedo));
}

void MainWindow::UndoOrRedo(bool undo) {
    // The keys reach the window only when no input box claimed them; the menu
    // items, chosen with the mouse while a box keeps the focus, act on the box too.
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus); line && !line->isReadOnly()) {
        undo ? line->undo() : line->redo();
        return;
    }
    auto* ticketEdit = qobject_cast<TicketEdit*>(focus);
    if (!ticketEdit || ticketEdit->isReadOnly()) ticketEdit = PageUndoBox();
    if (ticketEdit) {
        // The box says what it took back through its undone and redone signals.
        undo ? ticketEdit->undo() : ticketEdit->redo();
        return;
    }
    QUndoGroup& group = view_->Shared().Undo();
    const QString step = undo ? group.undoText() : group.redoText();
    if (!(undo ? group.canUndo() : group.canRedo())) return;
    undo ? group.undo() : group.redo();
    SetStatusText(Q(undo ? texts::kStatusUndone : texts::kStatusRedone).arg(step));
}

void MainWindow::FollowUndoBoxes() {
    for (int index = 0; index < kPageCount; ++index) {
        // A page with a box of each game: every one is followed, the one in play is stepped.
        const Page* page = view_->PageAt(index);
        for (TicketEdit* box : page && page->UndoBox() ? page->findChildren<TicketEdit*>() : QList<TicketEdit*>{}) {
            connect(box, &TicketEdit::textEdited, this, &MainWindow::UpdateEditActions);
            connect(box, &TicketEdit::undone, this,
                    [this](const QString& name) { SetStatusText(Q(texts::kStatusUndone).arg(BoxStepName(name))); });
            connect(box, &TicketEdit::redone, this,
                    [this](const QString& name) { SetStatusText(Q(texts::kStatusRedone).arg(BoxStepName(name))); });
        }
    }
    UpdateEditActions();
}

void MainWindow::UpdateTitle() {
    const Workspace& shared = view_->Shared();
    setWindowTitle(Q(shared.HistoryModified() ? texts::kWindowTitleOfGameModified : texts::kWindowTitleOfGame)
                       .arg(Q(shared.Game().chineseName)));
}

void MainWindow::CreateGameChoice() {
    // 游戏, before 帮助; the drop-down at the end of the tool bar.
    QMenu* menu = new QMenu(Q(texts::kMenuGame), menuBar());
    menu->setObjectName(QStringLiteral("menuGame"));
    menuBar()->insertMenu(menuBar()->actions().constLast(), menu);
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    gameCombo_ = new QComboBox(toolBar_);
    gameCombo_->setObjectName(QStringLiteral("gameCombo"));
    gameCombo_->setAccessibleName(Q(texts::kGameChoiceName));
    gameCombo_->setToolTip(Q(texts::kGameChoiceTip));
    gameCombo_->setStatusTip(Q(texts::kGameChoiceTip));
    gameCombo_->setFocusPolicy(Qt::TabFocus);
    for (const GameDescription* game : kGames) {
        auto* action = new QAction(Q(game->chineseName), group);
        action->setObjectName(QStringLiteral("actionGame_%1").arg(Q(game->key)));
        action->setCheckable(true);
        action->setStatusTip(Q(texts::kGameChoiceTip));
        connect(action, &QAction::triggered, this, [this, game] { view_->SwitchGame(*game); });
        menu->addAction(action);
        gameActions_[static_cast<size_t>(game->id)] = action;
        gameCombo_->addItem(Q(game->chineseName), Q(game->key));
    }
    connect(gameCombo_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(kGames.size()))
            view_->SwitchGame(*kGames[static_cast<size_t>(index)]);
    });
    toolBar_->addSeparator();
    toolBar_->addWidget(gameCombo_)->setObjectName(QStringLiteral("actionGameCombo"));
    connect(&view_->Shared(), &Workspace::gameChanged, this, &MainWindow::ShowGameInPlay);
    ShowGameInPlay();
}

void MainWindow::ShowGameInPlay() {
    const GameDescription& game = view_->Shared().Game();
    for (const GameDescription* each : kGames) gameActions_[static_cast<size_t>(each->id)]->setChecked(each == &game);
    // The program's name in the status bar names the game too.
    statusPane1_->setText(Q(ForGame(game.id, texts::kStatusPane1Info, texts::kStatusPane1InfoDlt)));
    gameCombo_->setCurrentIndex(static_cast<int>(game.id));
    // The texts of the other game's pages no longer tell of the draws shown.
    pageStatus_.clear();
    ShowPageStatus(view_->CurrentPage());
    UpdateTitle();
    UpdateEditActions();
}

void MainWindow::ShowAbout() {
    AboutDialog about(view_->Shared().Version(), ProgramDirectory(), this);
    about.exec();
}

}  // namespace mirelk
