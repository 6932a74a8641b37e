// The settings page: its drop-downs and what choosing in them does, loading,
// saving and the address, and the three update commands against the project's
// update server.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "core/stats.h"
#include "modal_answerer.h"
#include "net/net_test_support.h"
#include "page_test.h"
#include "ui/screening/screening_page.h"
#include "ui/settings/settings_page.h"
#include "ui/shell/main_window.h"
#include "ui/shell/page_stack.h"

using namespace mirelk;

// Drives the settings page in a started program by clicking its named controls and typing in its
// address field, then checks what came of it in the controls, the view's shared state, the status
// line and the files of the data folder. Each test runs in its own temporary folder and calls
// Start; a file that the first load is meant to see has to be written before that call. The update
// tests also set the history address to a local test server, because the version file and the
// archive are fetched from the folder that address names.
class SettingsPageTest : public test::PageTest {
    Q_OBJECT
private:
    SettingsPage* Page() const { return View()->PageOfType<SettingsPage>(); }
    template <typename W>
    W* Find(const char* name) const {
        return Child<W>(name);
    }
    QComboBox* Combo(const char* name) const { return Find<QComboBox>(name); }
    // The name has to be the object name of an existing push button, as the result is used at
    // once.
    void Click(const char* name) const { Find<QPushButton>(name)->click(); }

    // The history is written first because the program loads it while starting. The default of 600
    // draws is more than the largest window whose statistics are compared here, 500, so the
    // windows of 100 and 500 both fill up and differ. Tests that look at no statistics pass a
    // smaller number.
    void Start(int draws = 600) {
        test::WriteFile(DataFile("his.xml"), test::HistoryText(draws));
        PageTest::Start<SettingsPage>();
    }
    // Computes the expected tables from scratch over the history the program has loaded, so a
    // comparison with the shared statistics shows whether the page had them recomputed for that
    // window.
    BallStats StatsOver(int window) const {
        BallStats stats;
        RecomputeBallStats(stats, View()->Shared().History(), window);
        return stats;
    }

private slots:
    void initTestCase() { IsolateProfile(); }
    // Assigning the new folder destroys the previous QTemporaryDir and its files with it, so no
    // config or sysData passes from one test to the next.
    void init() { data_ = std::make_unique<QTemporaryDir>(); }
    // The program ends here, before the next init takes its data folder away.
    void cleanup() { Stop(); }

    void dropDownsHoldTheirEntriesAndTheFirstLoadSelects() {
        Start();
        QComboBox* window = Combo("windowCombo");
        // The entries go up in tens: index i holds (i + 1) * 10, so 0 is 10, 49 is 500 and 299 is
        // 3000. The other tests choose windows by this rule.
        QCOMPARE(window->count(), 300);
        QCOMPARE(window->itemText(0), QStringLiteral("10"));
        QCOMPARE(window->itemText(49), QStringLiteral("500"));
        QCOMPARE(window->itemText(299), QStringLiteral("3000"));
        QCOMPARE(window->currentText(), QStringLiteral("100"));  // no config: the default window

        const auto items = [](QComboBox* combo) {
            QStringList list;
            for (int i = 0; i < combo->count(); ++i) list << combo->itemText(i);
            return list;
        };
        // The order of the entries in these three lists matters beyond the display, because the
        // settings file stores the index: NumSplit=2 means "-", RedBlueSplit=3 means Space and
        // PerCover=4 the 60% entry.
        QCOMPARE(items(Combo("numberSeparatorCombo")), (QStringList{"Space", ",", "-"}));
        QCOMPARE(items(Combo("redBlueSeparatorCombo")), (QStringList{"|", ":", "+", "Space"}));
        QCOMPARE(items(Combo("coverageCombo")),
                 (QStringList{"100%：一定保证中n保m效果", "  90%：可再度减少缩水后的投注数的40%",
                              "  80%：可再度减少缩水后的投注数的55%", "  70%：可再度减少缩水后的投注数的64%",
                              "  60%：可再度减少缩水后的投注数的71%", "  50%：可再度减少缩水后的投注数的77%"}));
        for (const char* name : {"numberSeparatorCombo", "redBlueSeparatorCombo", "coverageCombo"})
            QCOMPARE(Combo(name)->currentIndex(), 0);
        QCOMPARE(Find<QLineEdit>("addressEdit")->text(), QStringLiteral("http://127.0.0.1:8080/his.xml"));

        // Every group, and every text fits its control.
        QStringList groups;
        // The titles are compared as a list, so a group added, dropped or created in another order
        // fails here too.
        for (QGroupBox* group : Page()->findChildren<QGroupBox*>()) groups << group->title();
        QCOMPARE(groups, (QStringList{"历史开奖数据文件", "复式筛选页面中的复式选择推荐依据近期历史开奖",
                                      "缩水过滤的条件", "默认分隔符", "软件更新", "开奖数据来源（下载最新开奖结果）"}));
        // Measured with each label's own font, so a text that would be cut off fails and is named
        // in the message.
        for (QLabel* label : Page()->findChildren<QLabel*>())
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
        // Stricter than for labels: a button has to be wider than its text, not just as wide.
        for (QPushButton* button : Page()->findChildren<QPushButton*>()) {
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(),
                     qPrintable(button->text()));
            // Qt leaves accessibleName empty unless it is set, so this holds only if the page sets
            // it on every button.
            QCOMPARE(button->accessibleName(), button->text());
        }
        // All inside the page.
        for (QWidget* child : Page()->findChildren<QWidget*>())
            if (child->isVisible())
                QVERIFY2(Page()->rect().contains(QRect(child->mapTo(Page(), QPoint(0, 0)), child->size())),
                         qPrintable(child->objectName()));
    }

    void choosingAWindowRecomputesAtOnceAndLoadingRestoresIt() {
        Start();
        QCOMPARE(View()->Shared().AnalysisWindow(), 100);
        QCOMPARE(View()->Shared().Stats().togetherCount, StatsOver(100).togetherCount);

        Combo("windowCombo")->setCurrentIndex(49);  // "500"
        QCOMPARE(View()->Shared().AnalysisWindow(), 500);
        QCOMPARE(View()->Shared().Stats().togetherCount, StatsOver(500).togetherCount);
        QCOMPARE(View()->Shared().Stats().currentOmission, StatsOver(500).currentOmission);
        // Guards the checks above: if both windows gave the same counts, they would pass even with
        // nothing recomputed.
        QVERIFY(StatsOver(500).togetherCount != StatsOver(100).togetherCount);
        QVERIFY(!QFile::exists(DataFile("config")));  // not saved

        // There is no config file, so loading falls back to the default of 100 and drops the
        // unsaved 500, in the shared state, the drop-down and the statistics alike.
        Click("loadSettingsButton");
        QCOMPARE(View()->Shared().AnalysisWindow(), 100);
        QCOMPARE(Combo("windowCombo")->currentText(), QStringLiteral("100"));
        QCOMPARE(View()->Shared().Stats().togetherCount, StatsOver(100).togetherCount);
    }

    void savingWritesThePageChoicesAndLoadingReadsThemBack() {
        Start();
        Combo("windowCombo")->setCurrentIndex(29);  // 300
        Combo("numberSeparatorCombo")->setCurrentIndex(2);
        Combo("redBlueSeparatorCombo")->setCurrentIndex(3);
        Combo("coverageCombo")->setCurrentIndex(4);
        // The coverage choice reaches the shared state as soon as it is made, before anything is
        // saved.
        QCOMPARE(frame_->View()->Shared().CoverageRate(), 4);
        Click("saveSettingsButton");
        QCOMPARE(Status(), QStringLiteral("设置已保存"));
        const QByteArray config = test::ReadFile(DataFile("config"));
        // The window is stored as its value, 300, and the other three as indexes. The lines are
        // matched as one block, so the order of the keys and the CRLF line ends count as well.
        QVERIFY2(config.contains("[Sys]\r\nFenXiTimes=300\r\nNumSplit=2\r\nRedBlueSplit=3\r\nPerCover=4\r\n"),
                 config.constData());

        // Moves choices away from what was saved, so that the load has something to bring back.
        Combo("windowCombo")->setCurrentIndex(0);
        Combo("numberSeparatorCombo")->setCurrentIndex(0);
        Combo("coverageCombo")->setCurrentIndex(0);
        Click("loadSettingsButton");
        QCOMPARE(View()->Shared().AnalysisWindow(), 300);
        QCOMPARE(Combo("windowCombo")->currentText(), QStringLiteral("300"));
        QCOMPARE(Combo("numberSeparatorCombo")->currentIndex(), 2);
        QCOMPARE(Combo("redBlueSeparatorCombo")->currentIndex(), 3);
        QCOMPARE(frame_->View()->Shared().CoverageRate(), 4);
    }

    // "保存设置" writes on a worker behind the job dialog; 取消 cannot stop a
    // save half-way, so the save is reported as it ended.
    void savingRunsOffTheWindowsThread() {
        Start();
        Combo("windowCombo")->setCurrentIndex(29);  // 300
        {
            // Has to exist before the click, because Click returns only when the save has ended.
            test::JobCanceller canceller;
            Click("saveSettingsButton");
            QVERIFY(canceller.Cancelled());
        }
        QCOMPARE(Status(), QStringLiteral("设置已保存"));
        // The status line alone could be wrong; the stored window shows that the save went through
        // in spite of the cancel.
        QVERIFY(test::ReadFile(DataFile("config")).contains("FenXiTimes=300\r\n"));
    }

    void storedValuesOutsideTheListsSelectNothing() {
        // Written before Start, so the first load meets these values. The window counts in whole
        // tens: 105 gives 100, and the 5 used further down gives 0.
        test::WriteFile(DataFile("config"), "[Sys]\r\nFenXiTimes=105\r\nNumSplit=7\r\nPerCover=-1\r\n");
        Start();
        QCOMPARE(Combo("windowCombo")->currentText(), QStringLiteral("100"));  // 105 reads as 100
        // The list has three entries, so index 7 selects none and the combo box reports -1.
        QCOMPARE(Combo("numberSeparatorCombo")->currentIndex(), -1);
        // The stored -1 reaches the shared state as it is; it is not replaced by the default 0.
        QCOMPARE(frame_->View()->Shared().CoverageRate(), -1);

        // The file changes while the program runs, so the button has to read it again and not
        // reuse what start-up found.
        test::WriteFile(DataFile("config"), "[Sys]\r\nFenXiTimes=5\r\n");
        Click("loadSettingsButton");
        QCOMPARE(Combo("windowCombo")->currentIndex(), -1);
        // Less than one step of ten leaves a window of 0, which is not replaced by the default of
        // 100.
        QCOMPARE(View()->Shared().AnalysisWindow(), 0);
    }

    // 读取设置 tells a stored set that does not parse, with its key and value,
    // and does not take it.
    void loadingTellsAnUnparsedStoredSet() {
        Start();
        // Written after Start, so the message can only come from the load button and not from
        // start-up.
        test::WriteFile(DataFile("config"), "[GuoLv]\r\nAllow20=13-14\r\n");
        Click("loadSettingsButton");
        QVERIFY2(Status().startsWith(QStringLiteral("已读取设置")) &&
                     Status().contains(QStringLiteral("Allow20=13-14")) &&
                     Status().contains(QStringLiteral("“13-14”之间没有三区比值")),
                 qPrintable(Status()));
        // Both sides are checked: the text of the set stays empty, and the filter does not use
        // allowed values for this condition.
        QCOMPARE(View()->Shared().AllowedValues(ConditionKind::ZoneRatio), std::string());
        QVERIFY(!View()->Shared().CurrentConditionFilter()[ConditionKind::ZoneRatio].useAllowed);
    }

    void confirmWritesTheAddressAtOnce() {
        Start();
        // The Chinese folder name shows that the address is stored as UTF-8, unescaped.
        const QString address = QStringLiteral("http://example.org/数据/his.xml");
        Find<QLineEdit>("addressEdit")->setText(address);
        Click("addressOkButton");
        QCOMPARE(View()->Shared().HistoryAddress(), address);
        // Compares the whole file, so the address is the only key written.
        QCOMPARE(test::ReadFile(DataFile("sysData")), "[Config]\r\nDownLoadHisAddress=" + address.toUtf8() + "\r\n");
        QVERIFY(!QFile::exists(DataFile("config")));  // nothing else written
        QCOMPARE(Status(), QStringLiteral("下载地址已保存"));
    }

    // A settings file that cannot be replaced (a folder stands in its place, as
    // a read-only or full disk would refuse it): the status line says so and why.
    void savingThatFailsSaysWhy() {
        Start();
        // The folders are made after Start, so start-up does not trip over them. Saving the
        // settings meets the one named config, confirming the address the one named sysData.
        QVERIFY(QDir(data_->path()).mkdir(QStringLiteral("config")));
        QVERIFY(QDir(data_->path()).mkdir(QStringLiteral("sysData")));
        Click("saveSettingsButton");
        QVERIFY2(Status().startsWith(QStringLiteral("保存设置失败：")), qPrintable(Status()));
        QVERIFY2(Status().contains(QStringLiteral("config")), qPrintable(Status()));
        Click("addressOkButton");
        QVERIFY2(Status().startsWith(QStringLiteral("保存设置失败：")), qPrintable(Status()));
        // The failed save must not have removed or replaced what stood in its way.
        QVERIFY(QFileInfo(DataFile("config")).isDir());
    }

    void enterConfirmsTheAddressTrimmed() {
        Start();
        const QString address = QStringLiteral("http://example.org/his.xml");
        auto* edit = Find<QLineEdit>("addressEdit");
        edit->setText(QStringLiteral("  ") + address + QStringLiteral(" \t"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(View()->Shared().HistoryAddress(), address);
        // The field itself is trimmed too, not only the address in use.
        QCOMPARE(edit->text(), address);
        QCOMPARE(test::ReadFile(DataFile("sysData")), "[Config]\r\nDownLoadHisAddress=" + address.toUtf8() + "\r\n");

        // "确定" trims as well.
        edit->setText(address + QStringLiteral("x "));
        // The added x sets this address apart from the one Return has saved; without it the check
        // would pass even if the click did nothing.
        Click("addressOkButton");
        QCOMPARE(View()->Shared().HistoryAddress(), address + QStringLiteral("x"));
    }

    // An address typed without Enter is the one in use: the next download goes
    // there. Only "确定" writes it at once.
    void aTypedAddressIsAppliedWithoutEnter() {
        Start();
        auto* edit = Find<QLineEdit>("addressEdit");
        // Selecting everything makes the typing replace the old address. Keystrokes are sent
        // because setText does not emit textEdited, as real typing does.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral(" http://example.org/new.xml"));
        // The leading space typed above is already trimmed here.
        QCOMPARE(View()->Shared().HistoryAddress(), QStringLiteral("http://example.org/new.xml"));
        QVERIFY(!QFile::exists(DataFile("sysData")));
    }

    void restoreDefaultsLeavesSettingsAndFilesAlone() {
        Start();
        Combo("windowCombo")->setCurrentIndex(49);
        Combo("coverageCombo")->setCurrentIndex(3);
        Click("restoreDefaultsButton");
        // Index 49 is the window of 500. It and the coverage choice survive, as this button resets
        // the bounds of the screening page, which the next test covers.
        QCOMPARE(View()->Shared().AnalysisWindow(), 500);
        QCOMPARE(frame_->View()->Shared().CoverageRate(), 3);
        QVERIFY(!QFile::exists(DataFile("config")));
        QVERIFY(!QFile::exists(DataFile("sysData")));
    }

    // The sum's bounds changed on the screening page come back to 60..160; the
    // check boxes stay as the user left them.
    void restoreDefaultsBringsBackTheScreeningBounds() {
        Start();
        ScreeningPage* screening = View()->PageOfType<ScreeningPage>();
        const auto control = [screening](const char* name) {
            return screening->findChild<QWidget*>(QString::fromLatin1(name));
        };
        // The number at the end of the name is the condition's row: 03 is the sum, 01 the count of
        // odd numbers.
        auto* lower = qobject_cast<QComboBox*>(control("conditionLower03"));
        auto* upper = qobject_cast<QComboBox*>(control("conditionUpper03"));
        auto* sumCheck = qobject_cast<QCheckBox*>(control("conditionCheck03"));
        auto* oddCheck = qobject_cast<QCheckBox*>(control("conditionCheck01"));
        lower->setCurrentText(QStringLiteral("80"));
        upper->setCurrentText(QStringLiteral("120"));
        // One box is cleared and the other stays checked, so a reset that checked or cleared them
        // all would fail below.
        sumCheck->setChecked(false);
        // Makes sure the changed bound has reached the filter; otherwise finding 60 there later
        // would prove nothing.
        QCOMPARE(frame_->View()->Shared().CurrentConditionFilter()[ConditionKind::Sum].lower, 80);

        Click("restoreDefaultsButton");
        QCOMPARE(lower->currentText(), QStringLiteral("60"));
        QCOMPARE(upper->currentText(), QStringLiteral("160"));
        QVERIFY(!sumCheck->isChecked());
        QVERIFY(oddCheck->isChecked());
        const ConditionFilter filter = frame_->View()->Shared().CurrentConditionFilter();
        QCOMPARE(filter[ConditionKind::Sum].lower, 60);
        QCOMPARE(filter[ConditionKind::Sum].upper, 160);
        QVERIFY(!filter[ConditionKind::Sum].enabled);
        QVERIFY(!QFile::exists(DataFile("config")));
    }

    void updateCommandsBeforeAndAfterACheck() {
        Start(40);
        test::ServedFolder served;
        QVERIFY(served.started());
        // The first line is the version, and the whole text, that line included, is what the notes
        // box shows.
        const QByteArray notes = "V2.0501\r\n1. 新增走势分析页面\r\n2. 修正若干问题\r\n";
        QVERIFY(served.put(QStringLiteral("version.xml"), notes));
        // The archive's name is built from the version found by the check: "Mirelk", the version,
        // ".rar".
        QVERIFY(served.put(QStringLiteral("MirelkV2.0501.rar"), test::BinaryBytes(70000)));
        // No his.xml is served. Only the folder part of the address counts here, since version.xml
        // and the archive are looked for beside it.
        View()->Shared().SetHistoryAddress(served.address(QStringLiteral("his.xml")));

        {
            test::MessageBoxAnswerer boxes;
            Click("downloadUpdateButton");
            QCOMPARE(frame_->StatusText(), QStringLiteral("请先检查是否有新版本。"));
            // Both commands give the same message, so the line is overwritten in between to show
            // that the second one sets it again.
            frame_->SetStatusText(QStringLiteral("-"));
            Click("updateNotesButton");
            QCOMPARE(frame_->StatusText(), QStringLiteral("请先检查是否有新版本。"));
            QVERIFY(boxes.texts.isEmpty());
        }

        Click("checkUpdateButton");
        QCOMPARE(frame_->StatusText(), QStringLiteral("已有新版本。当前版本:V2.0427；新版本:V2.0501"));
        QCOMPARE(View()->Shared().NewVersion(), QStringLiteral("V2.0501"));
        {
            // In place before the click, because the box is modal and would hold up the test until
            // answered.
            test::MessageBoxAnswerer boxes;
            Click("updateNotesButton");
            QCOMPARE(boxes.texts, QStringList{QString::fromUtf8(notes)});
        }
        {
            test::MessageBoxAnswerer boxes;
            Click("downloadUpdateButton");
            const QString archive = QDir(data_->path()).filePath(QStringLiteral("update/MirelkV2.0501.rar"));
            QCOMPARE(boxes.texts,
                     QStringList{
                         QStringLiteral("升级文件下载成功,将%1压缩包解压，覆盖现有程序目录下的文件。").arg(archive)});
            QCOMPARE(test::ReadFile(archive), test::BinaryBytes(70000));
        }

        // The same version as ours: nothing to download.
        QVERIFY(served.put(QStringLiteral("version.xml"), "\r\n\r\nV2.0427\r\n"));
        // Two blank lines come before the version in this file, so the check has to skip them to
        // find V2.0427.
        Click("checkUpdateButton");
        QCOMPARE(frame_->StatusText(), QStringLiteral("当前版本:V2.0427,已是最新版。"));
        frame_->SetStatusText(QStringLiteral("-"));
        // A check has been made by now, so the answer is that the program is up to date, no longer
        // that a check is needed first.
        Click("downloadUpdateButton");
        QCOMPARE(frame_->StatusText(), QStringLiteral("当前版本:V2.0427,已是最新版。"));
    }

    // Long notes come in a bounded window that scrolls, with the same text and OK.
    void longUpdateNotesScrollInABoundedWindow() {
        Start(40);
        test::ServedFolder served;
        QVERIFY(served.started());
        QByteArray notes = "V2.0501\r\n";
        for (int i = 1; i <= 200; ++i) notes += QByteArray::number(i) + ". 修正了一个很长的说明里提到的问题\r\n";
        QVERIFY(served.put(QStringLiteral("version.xml"), notes));
        View()->Shared().SetHistoryAddress(served.address(QStringLiteral("his.xml")));
        Click("checkUpdateButton");
        QCOMPARE(View()->Shared().NewVersion(), QStringLiteral("V2.0501"));

        // The second function runs while the dialog is open. Its click on OK at the end closes the
        // dialog, which lets the outer click return.
        QVERIFY(test::WithModal([&] { Click("updateNotesButton"); },
                                [&](QWidget* modal) {
                                    QCOMPARE(modal->objectName(), QStringLiteral("updateNotesDialog"));
                                    auto* text = modal->findChild<QPlainTextEdit*>(QStringLiteral("updateNotesText"));
                                    QVERIFY(text);
                                    // Carriage returns are dropped on both sides, because the text
                                    // edit does not keep the file's CRLF line ends.
                                    QCOMPARE(text->toPlainText().remove(QLatin1Char('\r')),
                                             QString::fromUtf8(notes).remove(QLatin1Char('\r')));
                                    QVERIFY(text->isReadOnly());
                                    const QRect screen = modal->screen()->availableGeometry();
                                    QVERIFY(modal->width() <= screen.width() && modal->height() <= screen.height());
                                    // A maximum above 0 means the text is taller than the view, so
                                    // the bound on the window is really put to use.
                                    QVERIFY(text->verticalScrollBar()->maximum() > 0);
                                    auto* buttons = modal->findChild<QDialogButtonBox*>();
                                    QVERIFY(buttons);
                                    QAbstractButton* ok = buttons->button(QDialogButtonBox::Ok);
                                    QVERIFY(ok);
                                    // The button's place is mapped to the dialog's coordinates:
                                    // with 200 lines of notes, OK must still lie inside the
                                    // window.
                                    QVERIFY(modal->rect().contains(QRect(ok->mapTo(modal, QPoint(0, 0)), ok->size())));
                                    ok->click();
                                }));
    }

    void updateFailuresAndCancel() {
        Start(40);
        {
            test::ServedFolder empty;  // no version file: 404
            View()->Shared().SetHistoryAddress(empty.address(QStringLiteral("his.xml")));
            Click("checkUpdateButton");
            // The message names version.xml, the file asked for, and not the his.xml of the
            // address.
            QCOMPARE(frame_->StatusText(), QStringLiteral("检查更新失败。服务器上没有这个文件（HTTP 404）。地址：") +
                                               empty.address(QStringLiteral("version.xml")));
            QVERIFY(View()->Shared().NewVersion().isEmpty());
        }
        {
            // Cancel is no failure.
            test::ServedFolder stalledCheck(test::StallFault());
            // The file exists on this server, so the check cannot end in a 404 before it is
            // cancelled.
            QVERIFY(stalledCheck.put(QStringLiteral("version.xml"), "V2.0501\r\n"));
            View()->Shared().SetHistoryAddress(stalledCheck.address(QStringLiteral("his.xml")));
            test::ProgressCanceller canceller;
            Click("checkUpdateButton");
            QVERIFY(canceller.cancelled);
            QCOMPARE(frame_->StatusText(), QStringLiteral("已取消检查更新。"));
        }
        test::ServedFolder served;
        QVERIFY(served.put(QStringLiteral("version.xml"), "V2.0501\r\n"));
        View()->Shared().SetHistoryAddress(served.address(QStringLiteral("his.xml")));
        // The download needs a version from a successful check; without one it would only ask for
        // a check first.
        Click("checkUpdateButton");
        QCOMPARE(View()->Shared().NewVersion(), QStringLiteral("V2.0501"));

        Click("downloadUpdateButton");  // no archive on the server
        QCOMPARE(frame_->StatusText(), QStringLiteral("升级失败。服务器上没有这个文件（HTTP 404）。地址：") +
                                           served.address(QStringLiteral("MirelkV2.0501.rar")));

        test::ServedFolder stalled(test::StallFault());
        QVERIFY(stalled.put(QStringLiteral("MirelkV2.0501.rar"), test::BinaryBytes(200000)));
        // No new check is made after this change of address: the version found earlier stays
        // known, so the download asks the stalled server for that archive.
        View()->Shared().SetHistoryAddress(stalled.address(QStringLiteral("his.xml")));
        test::ProgressCanceller canceller;
        Click("downloadUpdateButton");
        QVERIFY(canceller.sawModalProgress);
        QVERIFY(canceller.cancelled);
        QCOMPARE(frame_->StatusText(), QStringLiteral("已取消下载更新。"));
        // A cancelled download leaves nothing behind, not even a part of the archive.
        QCOMPARE(test::EntryNames(QDir(data_->path()).filePath(QStringLiteral("update"))), QStringList{});
    }
};

// QTest finds the test slots through the meta-object. As the Q_OBJECT class is defined in a .cpp,
// moc's output has to be included below for the program to link.
QTEST_MAIN(SettingsPageTest)
#include "test_settings_page.moc"
