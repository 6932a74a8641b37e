#include "ui/shell/page_stack.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QStackedWidget>
#include <QStringList>
#include <QUndoGroup>
#include <QVBoxLayout>
#include <QWindow>
#include <cstdio>
#include <utility>

#include "core/ball_tips.h"
#include "core/unsaved_history.h"
#include "net/program_directory.h"
#include "settings/game_choice.h"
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
    // In a folder that opened read-only nothing is written; "dlt.xml" is then
    // missing only when 大乐透 comes into play, and its load says so.
    if (!workspace_.ReadOnly()) bundledDltHistory_ = WriteBundledHistoryIfMissing(ProgramDirectory(), Dlt);
    // The game is in play before any page is made: each shows it from the start.
    workspace_.SetGame(startGame_ ? *startGame_ : LoadGameChoice(ToFsPath(ProgramDirectory())));
    CreatePages();
    notice_ = new QLabel(stack_);
    notice_->setObjectName(QStringLiteral("gameNotice"));
    notice_->setAlignment(Qt::AlignCenter);
    notice_->setWordWrap(true);
    notice_->setTextFormat(Qt::PlainText);
    stack_->addWidget(notice_);
    connect(&workspace_, &Workspace::gameChanged, this, [this] {
        ShowBallTips(0);
        ApplyCurrentPage();
    });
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
        if (shownBall_ != 0)
            ballTips_->SetBallData(
                MakeBallTips(workspace_.Stats(), workspace_.History(), workspace_.AnalysisWindow(), shownBall_));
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
    if (const QString bundled = BundledHistoriesReport(); !bundled.isEmpty()) found << bundled;
    if (!settingsError.text.empty())
        found << texts::Q(texts::kSettingsNotRead).arg(QString::fromStdString(settingsError.text));
    if (const QString unused = workspace_.UnparsedSetsReport(); !unused.isEmpty()) found << unused;
    if (const QString restored = OfferUnsavedHistory(); !restored.isEmpty()) found << restored;
    if (!startNotice_.isEmpty()) found << startNotice_;
    if (!found.isEmpty()) workspace_.Status().Show(found.join(QStringLiteral("  ")));
    startupDone_ = true;
}

QString PageStack::OfferUnsavedHistory() {
    // Each game's kept edits are offered, the game in play's first. The other
    // game's are compared with its file, and restored with that game brought
    // into play for the moment (its file read first, as its first switch would).
    const GameDescription& inPlay = workspace_.Game();
    QStringList restored;
    for (const GameDescription* game : {&inPlay, ForGame(inPlay.id, &Dlt, &Ssq)}) {
        if (game != &inPlay) {
            // Nothing kept: the other game is not touched (its file is read when it comes into play).
            std::error_code ignored;
            if (!std::filesystem::exists(ToFsPath(ProgramDirectory()) / UnsavedHistoryFileName(*game), ignored))
                continue;
            workspace_.SetGame(*game);
            if (!workspace_.HistoryRead()) workspace_.Files().Load(window());
        }
        if (const QString report = OfferUnsavedHistoryOfGameInPlay(); !report.isEmpty()) restored << report;
    }
    workspace_.SetGame(inPlay);
    return restored.join(QStringLiteral("  "));
}

QString PageStack::OfferUnsavedHistoryOfGameInPlay() {
    const GameDescription& game = workspace_.Game();
    const std::filesystem::path directory = ToFsPath(ProgramDirectory());
    const auto offer = ExamineUnsavedHistory(directory, workspace_.History());
    if (!offer) return {};
    const QString newest =
        offer->newestIssue.empty() ? texts::Q(texts::kUnsavedNoDraws) : QString::fromStdString(offer->newestIssue);
    const QString written =
        QDateTime::fromSecsSinceEpoch(static_cast<qint64>(offer->written)).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const QString file = texts::Q(game.historyFileName);
    QMessageBox question(QMessageBox::Question, texts::Q(texts::kWindowTitle),
                         texts::Q(texts::kRestoreUnsavedQuestion)
                             .arg(texts::Q(game.chineseName), file, QString::number(offer->draws), newest, written),
                         QMessageBox::Yes | QMessageBox::No, window());
    question.setObjectName(QStringLiteral("restoreUnsavedQuestion"));
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes) return {};
    const HistoryFileReport report = workspace_.RestoreUnsavedHistory(directory);
    if (!report.Whole()) return QString::fromStdString(report.statusText);
    return texts::Q(texts::kUnsavedHistoryRestored).arg(file, QString::number(workspace_.History().Count()));
}

void PageStack::CreatePages() {
    // The outer loop runs over the index because the rows stand in toolbar order. addWidget
    // appends, so the stack position equals the page index: kScoringPage is the second row but
    // becomes the page at 5.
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
    if (!notice_) return;
    Page* page = PageAt(currentPage_);
    const GameDescription& game = workspace_.Game();
    if (page->ServesGame(game)) {
        stack_->setCurrentWidget(page);
        // 撤销 and 重做 act on the edits of the page in view.
        workspace_.Undo().setActiveStack(page->UndoStack());
        return;
    }
    // Nothing of the page shows, and nothing of it is taken back or made again.
    QString label;
    for (const PageRow& row : PageRows())
        if (row.page == currentPage_) label = texts::Q(row.label);
    notice_->setText(texts::Q(texts::kPageNotForGame).arg(label, texts::Q(game.chineseName)));
    notice_->setAccessibleName(texts::Q(texts::kPageNotForGameName).arg(label, texts::Q(game.chineseName)));
    stack_->setCurrentWidget(notice_);
    workspace_.Undo().setActiveStack(nullptr);
}

bool PageStack::CurrentPageServesGame() const {
    const Page* page = PageAt(currentPage_);
    return page && page->ServesGame(workspace_.Game());
}

void PageStack::SwitchGame(const GameDescription& game) {
    if (&game == &workspace_.Game()) return;
    workspace_.SetGame(game);
    // Each game's file is read once, the first time it comes into play; after
    // that its draws and edits stay as they were left.
    if (!workspace_.HistoryRead()) workspace_.Files().Load(window());
    if (workspace_.ReadOnly()) return;
    FileError error;
    if (!SaveGameChoice(ToFsPath(ProgramDirectory()), game, &error)) std::fprintf(stderr, "%s\n", error.text.c_str());
}

void PageStack::SetCurrentPage(int index) {
    // An index out of range changes nothing and emits nothing. A valid one emits the signal even
    // when that page is already in view.
    if (index < 0 || index >= kPageCount) return;
    currentPage_ = index;
    ShowBallTips(0);
    ApplyCurrentPage();
    emit currentPageChanged(index);
}

QString PageStack::BundledHistoryReport(const BundledHistoryResult& result, const GameDescription& game) const {
    const bool inPlay = &game == &workspace_.Game();
    switch (result.outcome) {
        case BundledHistoryOutcome::AlreadyPresent: break;
        case BundledHistoryOutcome::Written:
            // The other game's draws are counted when it comes into play.
            return inPlay ? texts::Q(texts::kBundledHistoryWritten).arg(workspace_.History().Count()) : QString();
        case BundledHistoryOutcome::WriteFailed:
            return texts::Q(texts::kBundledHistoryFailed).arg(texts::Q(game.historyFileName), result.error);
        case BundledHistoryOutcome::Refused:
            return texts::Q(texts::kBundledHistoryRefused).arg(texts::Q(game.historyFileName), result.error);
    }
    return {};
}

QString PageStack::BundledHistoriesReport() const {
    QStringList reports;
    for (const auto& [result, game] : {std::pair{&bundledHistory_, &Ssq}, std::pair{&bundledDltHistory_, &Dlt}})
        if (const QString report = BundledHistoryReport(*result, *game); !report.isEmpty()) reports << report;
    return reports.join(QStringLiteral("  "));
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
    ballTips_->SetBallData(MakeBallTips(workspace_.Stats(), workspace_.History(), workspace_.AnalysisWindow(), ball));
    ballTips_->show();
}

}  // namespace mirelk
