/*
 * Builds the fixed-size main window and keeps its menus, toolbar and pages in step. The actions
 * come first, because menus and toolbar show the same QAction objects and so share one text, icon
 * and check mark. The toolbar comes after the menus, since it adds its own show/hide item to one
 * of them. Choosing a page goes to m_view, whose signal comes back to UpdatePageChecks, so the
 * marks also follow page changes made elsewhere. The text label setting is read when the window is
 * built and written back when it is destroyed.
 */
#include "ui/shell/main_frame.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "ui/shell/about_dlg.h"
#include "ui/shell/svg_icon.h"
#include "ui/shell/text_tips_profile.h"
#include "ui/shell/velto_view.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
// The frame built last, not owned here; null before the first one exists and again after that
// frame is destroyed.
CMainFrame* g_frame = nullptr;

using texts::Q;

// Room around the lock-key names, so they do not touch the pane borders.
constexpr int kLockPanePadding = 12;

// The parent owns the pane. Plain text format keeps Qt from reading a message with angle brackets
// as markup.
QLabel* MakeStatusPane(const char* text, const char* objectName, QWidget* parent) {
    auto* pane = new QLabel(Q(text), parent);
    pane->setObjectName(QString::fromLatin1(objectName));
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setTextFormat(Qt::PlainText);
    return pane;
}
}  // namespace

CMainFrame* TheFrame() { return g_frame; }

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent), m_bTextTips(ReadTextTips()) {
    g_frame = this;
    setObjectName(QStringLiteral("mainFrame"));
    // Fixed size, minimise and close but no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(kFrameWidth, kFrameHeight);
    setWindowTitle(Q(texts::kWindowTitle));
    setWindowIcon(SvgIcon(QString::fromLatin1(kAppIcon), 32));

    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    // Measures now that every button exists; switching the labels later reuses this size.
    ApplyToolBarLayout(true);

    m_view = new CVeltoView(this);
    setCentralWidget(m_view);
    connect(m_view, &CVeltoView::currentPageChanged, this, &CMainFrame::UpdatePageChecks);
    // The signal tells only of later changes, so the starting page is marked by hand.
    UpdatePageChecks(m_view->CurrentPage());
}

CMainFrame::~CMainFrame() {
    WriteTextTips(m_bTextTips);
    // A newer frame may have registered itself meanwhile; its pointer must stay.
    if (g_frame == this) g_frame = nullptr;
}

void CMainFrame::CreateActions() {
    for (const PageCommand& command : kPageCommands) {
        auto* action = new QAction(SvgIcon(QString::fromLatin1(command.icon), kToolBarImageSize), Q(command.menuText), this);
        action->setObjectName(QString::fromLatin1(command.objectName));
        action->setIconText(Q(command.label));
        action->setToolTip(Q(command.label));
        action->setCheckable(true);
        const int page = command.page;
        // triggered comes from the user's choice and not from setChecked, so UpdatePageChecks can
        // set the marks without switching pages again. The page number is captured by value, as
        // the lambda outlives the loop.
        connect(action, &QAction::triggered, this, [this, page] {
            m_view->SetCurrentPage(page);
            // Choosing the current page again must leave its item checked.
            UpdatePageChecks(m_view->CurrentPage());
        });
        // Stored by page number, not by position in the table, so the rows may stand in any order.
        m_pageActions[static_cast<size_t>(page)] = action;
    }

    m_aboutAction = new QAction(SvgIcon(QString::fromLatin1(kAboutIcon), kToolBarImageSize), Q(texts::kItemAbout), this);
    m_aboutAction->setObjectName(QStringLiteral("actionAbout"));
    m_aboutAction->setIconText(Q(texts::kLabelAbout));
    m_aboutAction->setToolTip(Q(texts::kLabelAbout));
    // Without NoRole, macOS may move the item to the application menu, judging by its text.
    m_aboutAction->setMenuRole(QAction::NoRole);
    connect(m_aboutAction, &QAction::triggered, this, &CMainFrame::ShowAbout);

    m_exitAction = new QAction(SvgIcon(QString::fromLatin1(kExitIcon), kToolBarImageSize), Q(texts::kItemExit), this);
    m_exitAction->setObjectName(QStringLiteral("actionExit"));
    m_exitAction->setIconText(Q(texts::kLabelExit));
    m_exitAction->setToolTip(Q(texts::kLabelExit));
    m_exitAction->setMenuRole(QAction::NoRole);
    connect(m_exitAction, &QAction::triggered, this, &QWidget::close);

    m_textLabelsAction = new QAction(Q(texts::kItemTextLabels), this);
    m_textLabelsAction->setObjectName(QStringLiteral("actionTextLabels"));
    m_textLabelsAction->setCheckable(true);
    m_textLabelsAction->setChecked(m_bTextTips == 1);
    connect(m_textLabelsAction, &QAction::triggered, this, &CMainFrame::ToggleTextTips);

    m_statusBarAction = new QAction(Q(texts::kItemStatusBar), this);
    m_statusBarAction->setObjectName(QStringLiteral("actionStatusBar"));
    m_statusBarAction->setCheckable(true);
    m_statusBarAction->setChecked(true);
    // toggled also fires when code changes the check mark, so the bar follows either way.
    connect(m_statusBarAction, &QAction::toggled, this, [this](bool shown) { statusBar()->setVisible(shown); });
}

void CMainFrame::CreateMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menu128"));

    QMenu* file = bar->addMenu(Q(texts::kMenuFile));
    file->setObjectName(QStringLiteral("menuFile"));
    file->addAction(m_exitAction);

    QMenu* settings = bar->addMenu(Q(texts::kMenuSettings));
    settings->setObjectName(QStringLiteral("menuSettings"));
    settings->addAction(m_pageActions[kSettingsPage]);

    // The toolbar's show/hide item is added in CreateToolBar, before the others.
    QMenu* view = bar->addMenu(Q(texts::kMenuView));
    view->setObjectName(QStringLiteral("menuView"));
    view->addAction(m_statusBarAction);
    view->addAction(m_textLabelsAction);

    QMenu* tools = bar->addMenu(Q(texts::kMenuTools));
    tools->setObjectName(QStringLiteral("menuTools"));
    // The settings page is left out because it has a menu of its own.
    for (const PageCommand& command : kPageCommands)
        if (command.page != kSettingsPage) tools->addAction(m_pageActions[static_cast<size_t>(command.page)]);

    QMenu* help = bar->addMenu(Q(texts::kMenuHelp));
    help->setObjectName(QStringLiteral("menuHelp"));
    help->addAction(m_aboutAction);
}

void CMainFrame::CreateToolBar() {
    m_toolBar = new QToolBar(Q(texts::kToolBarTitle), this);
    m_toolBar->setObjectName(QStringLiteral("toolBar128"));
    m_toolBar->setIconSize(QSize(kToolBarImageSize, kToolBarImageSize));
    m_toolBar->setMovable(true);
    m_toolBar->setFloatable(true);
    for (const PageCommand& command : kPageCommands) {
        if (command.page == kSettingsPage) m_toolBar->addSeparator();
        m_toolBar->addAction(m_pageActions[static_cast<size_t>(command.page)]);
    }
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_aboutAction);
    m_toolBar->addAction(m_exitAction);
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    // "工具栏(&T)" follows the toolbar however it was hidden (menu or context menu).
    QAction* toggle = m_toolBar->toggleViewAction();
    toggle->setText(Q(texts::kItemToolBar));
    toggle->setObjectName(QStringLiteral("actionToolBar"));
    // Found by object name, so this string must stay the same as the one set in CreateMenus; the
    // result is used without a null check.
    QMenu* view = menuBar()->findChild<QMenu*>(QStringLiteral("menuView"));
    view->insertAction(m_statusBarAction, toggle);
}

void CMainFrame::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    // The window has a fixed size, so a grip would have nothing to do.
    bar->setSizeGripEnabled(false);

    m_statusPane0 = MakeStatusPane(texts::kStatusPane0Initial, "statusPane0", bar);
    m_statusPane0->setFixedWidth(kStatusPane0Width);
    bar->addWidget(m_statusPane0);

    QLabel* info = MakeStatusPane(texts::kStatusPane1Info, "statusPane1", bar);
    info->setFixedWidth(kStatusPane1Width);
    bar->addWidget(info);

    // The lock-key panes name their keys; the key states themselves are not read.
    for (const auto& [text, name] : {std::pair{texts::kStatusCaps, "statusPaneCaps"},
                                     std::pair{texts::kStatusNum, "statusPaneNum"},
                                     std::pair{texts::kStatusScroll, "statusPaneScrl"}}) {
        QLabel* pane = MakeStatusPane(text, name, bar);
        pane->setAlignment(Qt::AlignCenter);
        // Measured in the pane's own font: a name 30 pixels wide gets at least 42.
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(pane->text()) + kLockPanePadding);
        pane->setEnabled(false);
        // Permanent widgets sit at the right end and are not covered by the bar's temporary
        // messages.
        bar->addPermanentWidget(pane);
    }
}

void CMainFrame::SetStatusText(const QString& text) {
    m_statusPane0->setText(text);
    // Paints at once instead of waiting for the event loop, so the text shows even if the caller
    // goes straight on to long work.
    m_statusPane0->repaint();
}

QString CMainFrame::StatusText() const { return m_statusPane0->text(); }

void CMainFrame::ToggleTextTips() {
    m_bTextTips = !m_bTextTips;
    // No new measurement: the labelled size does not depend on whether labels are showing now.
    ApplyToolBarLayout(false);
    m_textLabelsAction->setChecked(m_bTextTips == 1);
}

// Finds one size that fits every labelled button. Each button is put briefly into the labelled
// style, asked for its size hint and put back. Width and height grow separately: hints of 40x44
// and 52x40 give 52x44.
void CMainFrame::MeasureLabelSize() {
    QSize largest(0, 0);
    for (QAction* action : m_toolBar->actions()) {
        auto* button = qobject_cast<QToolButton*>(m_toolBar->widgetForAction(action));
        if (!button) continue;  // separators
        const Qt::ToolButtonStyle style = button->toolButtonStyle();
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        largest = largest.expandedTo(button->sizeHint());
        button->setToolButtonStyle(style);
    }
    m_labelSize = largest;
}

// Gives all buttons the same size, labelled or not. The first call must measure, as m_labelSize
// has no measured value before that.
void CMainFrame::ApplyToolBarLayout(bool measure) {
    if (measure) MeasureLabelSize();
    const bool labelled = m_bTextTips == 1;
    m_toolBar->setToolButtonStyle(labelled ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    const QSize buttonSize = labelled ? m_labelSize : kUnlabelledButtonSize;
    for (QAction* action : m_toolBar->actions())
        if (auto* button = qobject_cast<QToolButton*>(m_toolBar->widgetForAction(action)))
            button->setFixedSize(buttonSize);
    m_toolBar->updateGeometry();
    m_toolBar->update();
}

void CMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    const bool systemChange = event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange;
    // Change events can arrive before the toolbar is made, hence the pointer test. The pending
    // flag folds several changes into one measurement: a font and a style change in the same turn
    // of the event loop start a single timer.
    if (systemChange && m_toolBar && !m_remeasurePending) {
        // The buttons take the new font or style after the frame does; measure then.
        m_remeasurePending = true;
        // With this as context, the call is dropped if the frame is destroyed first.
        QTimer::singleShot(0, this, [this] {
            m_remeasurePending = false;
            ApplyToolBarLayout(true);
        });
    }
}

// Marks the current page and clears the rest, which keeps the checkable actions exclusive without
// a QActionGroup. Each page from 0 to kPageCount - 1 needs its action in m_pageActions by now.
void CMainFrame::UpdatePageChecks(int currentPage) {
    for (int page = 0; page < kPageCount; ++page)
        m_pageActions[static_cast<size_t>(page)]->setChecked(page == currentPage);
}

void CMainFrame::ShowAbout() {
    CAboutDlg about(this);
    // Modal: returns only once the dialog is closed, so it can live on the stack.
    about.exec();
}

}  // namespace mirelk
