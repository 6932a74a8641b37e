// Start-up: the bundled history on first start, the history load with its
// reports, the page order, the folders, and the settings replacing the window of
// 30 draws with the stored one.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>

#include "core/history.h"
#include "core/stats.h"
#include "modal_answerer.h"
#include "page_test.h"
#include "ui/common/fs_path.h"
#include "ui/history/history_page.h"
#include "ui/pages/page.h"
#include "ui/shell/main_window.h"
#include "ui/shell/page_stack.h"
#include "ui/state/workspace.h"

using namespace mirelk;

namespace {
// Draws the window covers: each holds six reds, counted once on the diagonal.
int DrawsCovered(const BallStats& stats) {
    // Three draws, for example, add up to 18 on the diagonal, and 18 / 6 gives back 3.
    int reds = 0;
    for (int r = 1; r <= kRedMax; ++r) reds += stats.TogetherCount(r, r);
    return reds / kRedsPerTicket;
}

// Counts line ends, so a last line without one would be missed. The bundled file must end with a
// newline for this to equal the number of draws loaded.
int LineCount(const QByteArray& text) { return static_cast<int>(text.count('\n')); }

// The macro has to be a string literal set by the build, because it is joined with "/his.xml" at
// compile time.
QString BundledHistoryPath() { return QStringLiteral(MIRELK_RES_DIR "/his.xml"); }
}  // namespace

class StartupTest : public test::PageTest {
    Q_OBJECT
private slots:
    void initTestCase() { IsolateProfile(); }
    void init() { data_ = std::make_unique<QTemporaryDir>(); }

    void firstStartWritesTheBundledHistoryAndSaysSo() {
        const QByteArray bundled = test::ReadFile(BundledHistoryPath());
        // Makes sure there is real data to compare with; with an empty bundled file the checks
        // below would hold for an empty history too.
        QVERIFY(LineCount(bundled) > 3000);

        auto frame = test::StartProgram(data_->path());
        QCOMPARE(frame->View()->BundledHistory().outcome, BundledHistoryOutcome::Written);
        QCOMPARE(test::ReadFile(DataFile("his.xml")), bundled);
        // Every bundled draw loads.
        QCOMPARE(frame->View()->Shared().History().Count(), LineCount(bundled));
        QCOMPARE(frame->StatusText(), QStringLiteral("已写入内置开奖数据，已载入 %1 期").arg(LineCount(bundled)));
        // The first window is destroyed before the second start, so two programs never share the
        // folder.
        frame.reset();

        // The next start finds the file and only reports the count.
        frame = test::StartProgram(data_->path());
        QCOMPARE(frame->View()->BundledHistory().outcome, BundledHistoryOutcome::AlreadyPresent);
        QCOMPARE(frame->StatusText(), QStringLiteral("已载入开奖数据 %1 期").arg(LineCount(bundled)));
    }

    void anExistingHistoryIsLoadedAndLeftAlone() {
        const QByteArray own = test::HistoryText(5);
        test::WriteFile(DataFile("his.xml"), own);
        auto frame = test::StartProgram(data_->path());
        QCOMPARE(test::ReadFile(DataFile("his.xml")), own);
        QCOMPARE(frame->View()->Shared().History().Count(), 5);
        // Draws are counted from 0, so index 4 is the fifth and last one.
        QCOMPARE(frame->View()->Shared().History().IssueText(4), std::string("2010005"));
        QCOMPARE(frame->StatusText(), QStringLiteral("已载入开奖数据 5 期"));
    }

    void anEmptyHistoryLoadsWithoutMessage() {
        // A file of zero length still counts as present: the bundled history does not replace it,
        // and 0 draws is a normal result.
        test::WriteFile(DataFile("his.xml"), QByteArray());
        auto frame = test::StartProgram(data_->path());
        QCOMPARE(frame->View()->Shared().History().Count(), 0);
        QCOMPARE(frame->StatusText(), QStringLiteral("已载入开奖数据 0 期"));
        // Without draws no omission can be counted, and the slots hold -1 instead of 0.
        for (int slot = 0; slot < kBallSlots; ++slot)
            QCOMPARE(frame->View()->Shared().Stats().CurrentOmission(slot), -1);
    }

    void aMalformedLineStopsTheLoadWithTheFormatMessage() {
        test::WriteFile(DataFile("his.xml"), test::HistoryText(3) + "\r\n" + test::HistoryText(2));
        // Has to exist before the start, because the box opens during start-up and waits for an
        // answer.
        test::MessageBoxAnswerer answerer;
        auto frame = test::StartProgram(data_->path());
        // The box names the line that stopped the load, as the command line does.
        QCOMPARE(answerer.texts, QStringList{QStringLiteral("历史数据文件格式错误，请重新安装软件!\n"
                                                            "（“his.xml”第4行，此行及其后的内容没有载入）")});
        QCOMPARE(frame->View()->Shared().History().Count(), 3);
        QCOMPARE(frame->StatusText(), QStringLiteral("已载入开奖数据 3 期"));
        // The statistics still cover the draws that loaded.
        QCOMPARE(DrawsCovered(frame->View()->Shared().Stats()), 3);
    }

    void anUnusableDataDirectoryReportsTheFailedWriteAndTheDiagnostic() {
        // A "directory" below a plain file: nothing can be written or read there,
        // whoever runs the test.
        test::WriteFile(DataFile("plain"), "x");
        const QString unusable = DataFile("plain") + QStringLiteral("/data");

        // Standard output goes to a file meanwhile, to read the diagnostic line.
        const QString capture = DataFile("stdout.txt");
        std::fflush(stdout);
        const int saved = ::dup(STDOUT_FILENO);
        const int file = ::open(QFile::encodeName(capture).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        QVERIFY(saved >= 0 && file >= 0);
        ::dup2(file, STDOUT_FILENO);
        ::close(file);
        auto frame = test::StartProgram(unusable);
        std::fflush(stdout);
        ::dup2(saved, STDOUT_FILENO);
        ::close(saved);

        QCOMPARE(frame->View()->BundledHistory().outcome, BundledHistoryOutcome::WriteFailed);
        QVERIFY2(frame->StatusText().startsWith(QStringLiteral("写入内置开奖数据“his.xml”失败：")),
                 qPrintable(frame->StatusText()));
        QCOMPARE(frame->View()->Shared().History().Count(), 0);
        QVERIFY(test::ReadFile(capture).startsWith("Couldn't open source file: "));
    }

    void pagesAreCreatedOnceInTheFixedOrder() {
        const QStringList order = {"ScreeningPage", "HistoryPage", "AnalysisPage", "RecommendPage",
                                   "TrendPage",     "ScoringPage", "SettingsPage", "PrizeCheckPage"};
        test::WriteFile(DataFile("his.xml"), test::HistoryText(20));
        auto frame = test::StartProgram(data_->path());
        PageStack* view = frame->View();
        QVERIFY(view->IsInitialised());
        for (int page = 0; page < kPageCount; ++page) {
            QVERIFY(view->PageAt(page));
            QCOMPARE(QString::fromLatin1(view->PageAt(page)->metaObject()->className()),
                     QStringLiteral("mirelk::") + order[page]);
        }
        QCOMPARE(view->CurrentPage(), 0);
        QCOMPARE(view->findChild<QStackedWidget*>()->currentWidget(), view->PageAt(0));

        // A second set-up neither rebuilds the pages nor reloads the history.
        Page* first = view->PageAt(0);
        test::WriteFile(DataFile("his.xml"), test::HistoryText(3));
        view->InitialUpdate();
        QCOMPARE(view->PageAt(0), first);
        QCOMPARE(view->Shared().History().Count(), 20);
        // The pages, then the notice that stands in for a page not serving the game in play.
        QCOMPARE(view->findChild<QStackedWidget*>()->count(), kPageCount + 1);
        QCOMPARE(view->findChild<QStackedWidget*>()->widget(kPageCount), static_cast<QWidget*>(view->GameNotice()));
    }

    void startUpMakesTheThreeFolders() {
        auto frame = test::StartProgram(data_->path());
        // The folder from init() is empty, so start-up must have made these three.
        for (const char* folder : {"导出的投注结果", "复式选号方案", "update"})
            QVERIFY2(QFileInfo(DataFile(folder)).isDir(), folder);
    }

    void settingsReplaceTheWindowAndRecomputeBallStats_data() {
        // "config" is the content of the settings file, "window" the expected analysis window, and
        // "covered" the number of draws counted, which is the smaller of the window and the 200
        // draws.
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("covered");
        // 200 draws in every row.
        QTest::newRow("stored 100") << QByteArray("[Sys]\r\nFenXiTimes=100\r\n") << 100 << 100;
        QTest::newRow("no settings: 100") << QByteArray() << 100 << 100;
        // Section and key names are matched without regard to case, and blanks around "=" are
        // ignored.
        QTest::newRow("stored 50") << QByteArray("[sys]\r\nfenxitimes = 50\r\n") << 50 << 50;
        QTest::newRow("105 selects 100") << QByteArray("[Sys]\r\nFenXiTimes=105\r\n") << 100 << 100;
        // The window keeps its 3000 although only 200 draws exist; the limit applies when
        // counting.
        QTest::newRow("3000: all draws") << QByteArray("[Sys]\r\nFenXiTimes=3000\r\n") << 3000 << 200;
        // 5 is below the smallest selectable window, so the window becomes 0 and the tables cover
        // nothing.
        QTest::newRow("5: no draw") << QByteArray("[Sys]\r\nFenXiTimes=5\r\n") << 0 << 0;
    }
    void settingsReplaceTheWindowAndRecomputeBallStats() {
        QFETCH(QByteArray, config);
        QFETCH(int, window);
        QFETCH(int, covered);
        test::WriteFile(DataFile("his.xml"), test::HistoryText(200));
        // The empty row stands for a missing file, so none is written. init() runs before every
        // row, so no config is left from the one before.
        if (!config.isEmpty()) test::WriteFile(DataFile("config"), config);

        auto frame = test::StartProgram(data_->path());
        PageStack* view = frame->View();
        QCOMPARE(view->Shared().AnalysisWindow(), window);
        QCOMPARE(DrawsCovered(view->Shared().Stats()), covered);

        // The same tables as a computation over that window alone, none of the
        // first one with 30 draws left over.
        DrawHistory history;
        // Loads the same folder into a separate history, so the expected tables owe nothing to the
        // program's workspace.
        QVERIFY(history.Load(ToFsPath(data_->path())).ok);
        BallStats expected;
        RecomputeBallStats(expected, history, window);
        QVERIFY(view->Shared().Stats().currentOmission == expected.currentOmission);
        QVERIFY(view->Shared().Stats().maxOmission == expected.maxOmission);
        QVERIFY(view->Shared().Stats().dueScore == expected.dueScore);
        QVERIFY(view->Shared().Stats().apartCount == expected.apartCount);
    }

    void settingsGiveTheWorkspaceItsAddressAndVersion() {
        test::WriteFile(DataFile("sysData"),
                        "[Config]\r\nDownLoadHisAddress=http://example.org/data/his.xml\r\nVersion=V2.0501\r\n");
        auto frame = test::StartProgram(data_->path());
        QCOMPARE(frame->View()->Shared().HistoryAddress(), QStringLiteral("http://example.org/data/his.xml"));
        QCOMPARE(frame->View()->Shared().Version(), QStringLiteral("V2.0501"));
    }

    // A history that is a link loop is neither read nor replaced by the bundled
    // one: start-up says why and the link stays.
    void aLinkLoopAsHistoryIsRefusedWithAMessage() {
        const QString history = DataFile("his.xml");
        // The target is relative and resolves in the link's own folder, so the link points at
        // itself and following it can never reach a file.
        QCOMPARE(::symlink("his.xml", QFile::encodeName(history).constData()), 0);
        auto frame = test::StartProgram(data_->path());
        // Refused is kept apart from WriteFailed: something stands at the path, and start-up does
        // not try to write there.
        QCOMPARE(frame->View()->BundledHistory().outcome, BundledHistoryOutcome::Refused);
        QCOMPARE(frame->View()->Shared().History().Count(), 0);
        QCOMPARE(frame->StatusText(),
                 QStringLiteral("“his.xml”无法使用（符号链接层数过多：%1），没有用内置开奖数据替换它。")
                     .arg(QDir::toNativeSeparators(history)));
        QVERIFY(QFileInfo(history).isSymLink());
        // symLinkTarget() gives an absolute path, so a link to itself yields its own path. This
        // shows that the link was not replaced by another one.
        QCOMPARE(QFileInfo(history).symLinkTarget(), history);
    }

    // Settings that could not be read give the defaults, and the status line
    // says so and why; "保存设置" then keeps what was there.
    void unreadableSettingsAreToldAtStart_data() {
        QTest::addColumn<QString>("file");
        // "kind" selects what is put at the path: a named pipe, an oversized file or a folder.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("config FIFO") << "config"
                                     << "fifo"
                                     << "不是普通文件";
        QTest::newRow("config too large") << "config"
                                          << "huge"
                                          << "文件过大";
        QTest::newRow("sysData directory") << "sysData"
                                           << "directory"
                                           << "是目录";
    }
    void unreadableSettingsAreToldAtStart() {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        test::WriteFile(DataFile("his.xml"), test::HistoryText(4));
        const QString path = DataFile(file);
        // Opening a pipe for reading normally waits for a writer, and there is none. Start-up has
        // to recognise it without getting stuck.
        if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // 2 << 20 is 2,097,152 filler bytes behind a valid setting of 300. The window of 100
        // expected below shows that the readable beginning is not used either.
        if (kind == "huge") test::WriteFile(path, "[Sys]\r\nFenXiTimes=300\r\n" + QByteArray(2 << 20, ';'));
        if (kind == "directory") QVERIFY(QDir().mkdir(path));
        auto frame = test::StartProgram(data_->path());
        QCOMPARE(frame->View()->Shared().AnalysisWindow(), 100);
        // The warning takes the place of the usual count of loaded draws. Passing both values in
        // one arg() call keeps a percent sign in the path from being taken for a placeholder.
        QCOMPARE(frame->StatusText(),
                 QStringLiteral("读取设置失败，已使用默认设置：%1：%2").arg(reason, QDir::toNativeSeparators(path)));
    }

    // A stored set or group that does not parse is told at start with its key
    // and value, and is not taken: the row shows its bounds, which is what
    // filters; the sets that parse are kept.
    void unparsedStoredSetsAreToldAndShownAsApplied() {
        test::WriteFile(DataFile("his.xml"), test::HistoryText(4));
        test::WriteFile(DataFile("config"),
                        "[GuoLv]\r\nAllow1=abc\r\nAllow3=90-110\r\nGroup1=1,5:3-2\r\n"
                        "Group2=1,5,9:1-2\r\n");
        auto frame = test::StartProgram(data_->path());
        const QString status = frame->StatusText();
        QVERIFY2(
            status.contains(QStringLiteral("Allow1=abc")) && status.contains(QStringLiteral("奇数个数：无法识别“abc”")),
            qPrintable(status));
        QVERIFY2(status.contains(QStringLiteral("Group1=1,5:3-2")) && status.contains(QStringLiteral("“3-2”前大后小")),
                 qPrintable(status));
        Workspace& shared = frame->View()->Shared();
        QCOMPARE(shared.AllowedValues(ConditionKind::OddCount), std::string());
        QCOMPARE(shared.AllowedValues(ConditionKind::Sum), std::string("90-110"));
        QCOMPARE(shared.NumberGroups()[0], std::string());
        QCOMPARE(shared.NumberGroups()[1], std::string("1,5,9:1-2"));
        const ConditionFilter filter = shared.CurrentConditionFilter();
        QVERIFY(!filter[ConditionKind::OddCount].useAllowed);
        QVERIFY(filter[ConditionKind::Sum].useAllowed);
        QCOMPARE(filter.groups.size(), size_t{1});
        // The row of the set not taken is a row of bounds; the taken one rests.
        QWidget* screening = frame->View()->findChild<QWidget*>(QStringLiteral("conditionLower01"));
        QVERIFY(screening);
        QVERIFY(screening->isEnabled());
        QVERIFY(!screening->toolTip().contains(QStringLiteral("允许值")));
        QVERIFY(!frame->View()->findChild<QWidget*>(QStringLiteral("conditionLower03"))->isEnabled());
    }

    void windowStartsWithNoBallTipsAndIsThePagesStatusLine() {
        auto frame = test::StartProgram(data_->path());
        // 0 stands for no ball, as the balls are numbered from 1.
        QCOMPARE(frame->View()->ShownBall(), 0);
        // Compares addresses: the window itself is the status line the pages write to. The cast is
        // needed because the base part may lie at another address than the window object.
        QCOMPARE(&frame->View()->Shared().Status(), static_cast<StatusLine*>(frame.get()));
        frame->View()->Shared().Status().Show(QStringLiteral("下载成功。"));
        QCOMPARE(frame->StatusText(), QStringLiteral("下载成功。"));
    }
};

// Supplies main() with the application object; the .moc include below belongs to the Q_OBJECT
// class defined in this .cpp file.
QTEST_MAIN(StartupTest)
#include "test_startup.moc"
