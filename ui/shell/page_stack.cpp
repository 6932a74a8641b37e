#include "ui/shell/page_stack.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStackedWidget>
#include <QUndoGroup>
#include <QVBoxLayout>
#include <QWindow>

#include "core/ball_tips.h"
#include "core/unsaved_history.h"
#include "net/program_directory.h"
#include "ui/common/fs_path.h"
#include "ui/screening/ball_tips_popup.h"
#include "ui/screening/screening_page.h"
#include "ui/state/history_files.h"
#include "ui/texts.h"

namespace mirelk {

PageStack::PageStack(QWidget* parent) : QWidget(parent), stack_(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("pageStack"));
    stack_->setObjectName(QStringLiteral("pages"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stack_);
}

PageStack::~PageStack() = default;

void PageStack::InitialUpdate() {
    if (initialised_) return;
    initialised_ = true;

    bundledHistory_ = WriteBundledHistoryIfMissing(ProgramDirectory());
    CreatePages();
    ApplyCurrentPage();
    emit pagesCreated();
    ballTips_ = new BallTipsPopup(this);
    ballTips_->hide();
    connect(ballTips_, &BallTipsPopup::pointerCameOver, this, [this] { ShowBallTips(0); });
    // Another window taking the focus leaves no popup floating over it.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        if (focused != window()->windowHandle()) ShowBallTips(0);
    });
    // A shown popup follows the statistics, so it never tells an older history.
    connect(&workspace_, &Workspace::statsChanged, this, [this] {
        if (shownBall_ != 0) ballTips_->SetBallData(MakeBallTips(workspace_.Stats(), shownBall_));
    });
    if (auto* screening = PageOfType<ScreeningPage>())
        connect(screening, &ScreeningPage::ballTipsWanted, this, &PageStack::ShowBallTips);
    // Start-up's load reports like the "载入" button: the count, or what went wrong.
    workspace_.Files().Load(window());
    MakeStartupFolders();
    RemoveStaleDownloads(ProgramDirectory());
    FileError settingsError;
    workspace_.LoadSettings(ToFsPath(ProgramDirectory()), &settingsError);
    // What start-up found beyond the load's own report, all of it in one line.
    QStringList found;
    if (const QString bundled = BundledHistoryReport(); !bundled.isEmpty()) found << bundled;
    if (!settingsError.text.empty())
        found << texts::Q(texts::kSettingsNotRead).arg(QString::fromStdString(settingsError.text));
    if (const QString unused = workspace_.UnparsedSetsReport(); !unused.isEmpty()) found << unused;
    if (const QString restored = OfferUnsavedHistory(); !restored.isEmpty()) found << restored;
    if (!startNotice_.isEmpty()) found << startNotice_;
    if (!found.isEmpty()) workspace_.Status().Show(found.join(QStringLiteral("  ")));
    startupDone_ = true;
}

QString PageStack::OfferUnsavedHistory() {
    const std::filesystem::path directory = ToFsPath(ProgramDirectory());
    const auto offer = ExamineUnsavedHistory(directory, workspace_.History());
    if (!offer) return {};
    const QString newest =
        offer->newestIssue.empty() ? texts::Q(texts::kUnsavedNoDraws) : QString::fromStdString(offer->newestIssue);
    const QString written =
        QDateTime::fromSecsSinceEpoch(static_cast<qint64>(offer->written)).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    QMessageBox question(QMessageBox::Question, texts::Q(texts::kWindowTitle),
                         texts::Q(texts::kRestoreUnsavedQuestion).arg(offer->draws).arg(newest, written),
                         QMessageBox::Yes | QMessageBox::No, window());
    question.setObjectName(QStringLiteral("restoreUnsavedQuestion"));
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes) return {};
    const HistoryFileReport report = workspace_.RestoreUnsavedHistory(directory);
    if (!report.Whole()) return QString::fromStdString(report.statusText);
    return texts::Q(texts::kUnsavedHistoryRestored).arg(workspace_.History().Count());
}

void PageStack::CreatePages() {
    for (int index = 0; index < kPageCount; ++index) {
        for (const PageRow& row : PageRows()) {
            if (row.page != index) continue;
            Page* page = row.make(workspace_, stack_);
            pages_[static_cast<size_t>(index)] = page;
            stack_->addWidget(page);
        }
    }
}

void PageStack::ApplyCurrentPage() {
    if (stack_->count() != kPageCount) return;
    stack_->setCurrentIndex(currentPage_);
    // 撤销 and 重做 act on the edits of the page in view.
    workspace_.Undo().setActiveStack(PageAt(currentPage_)->UndoStack());
}

void PageStack::SetCurrentPage(int index) {
    if (index < 0 || index >= kPageCount) return;
    currentPage_ = index;
    ShowBallTips(0);
    ApplyCurrentPage();
    emit currentPageChanged(index);
}

QString PageStack::BundledHistoryReport() const {
    switch (bundledHistory_.outcome) {
        case BundledHistoryOutcome::AlreadyPresent: break;
        case BundledHistoryOutcome::Written:
            return texts::Q(texts::kBundledHistoryWritten).arg(workspace_.History().Count());
        case BundledHistoryOutcome::WriteFailed:
            return texts::Q(texts::kBundledHistoryFailed).arg(bundledHistory_.error);
        case BundledHistoryOutcome::Refused: return texts::Q(texts::kBundledHistoryRefused).arg(bundledHistory_.error);
    }
    return {};
}

void PageStack::ShowBallTips(int ball) {
    if (!ballTips_) return;
    const ScreeningPage* screening = PageOfType<ScreeningPage>();
    if (ball < 1 || ball > kLastBall || !screening) {
        shownBall_ = 0;
        ballTips_->hide();
        return;
    }
    if (ball == shownBall_) return;
    shownBall_ = ball;
    ballTips_->move(screening->BallTipsPosition(ball, ballTips_->size()));
    ballTips_->SetBallData(MakeBallTips(workspace_.Stats(), ball));
    ballTips_->show();
}

}  // namespace mirelk
