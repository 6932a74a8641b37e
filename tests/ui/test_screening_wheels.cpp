// The screening page's 生成旋转矩阵… and 检查旋转矩阵…: a wheel generated off
// the window's thread is proved, saved in the data folder, reused and taken by
// the reduction; a cancel leaves everything as it was; a wheel file's holes are
// counted as a brute force counts them, and malformed rows are refused by line.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QtTest>
#include <algorithm>
#include <bit>
#include <vector>

#include "file_chooser_answer.h"
#include "modal_answerer.h"
#include "page_test.h"
#include "screening/screening_engine.h"
#include "screening/wheel_file.h"
#include "screening/wheel_search.h"
#include "ui/screening/ball_button.h"
#include "ui/screening/screening_page.h"
#include "ui/screening/wheel_tools.h"

using namespace mirelk;

namespace {

QByteArray SmallHistory() { return "2010001:01 02 03 04 05 06|01\r\n2010002:07 08 09 10 11 12|02\r\n"; }

// p-subsets of 1..n no ticket (reds as a mask) shares t with, by brute force.
long long Holes(const std::vector<unsigned long long>& tickets, int n, int p, int t) {
    long long holes = 0;
    // Bit r-1 stands for red r, so the loop visits all 2^n sets and keeps those of exactly p
    // numbers: for n = 24 and p = 4, 10626 of about 16.8 million. The cost doubles with each
    // further red, and n must stay below 64 for the shift to be defined.
    for (unsigned long long s = 0; s < (1ull << n); ++s) {
        if (std::popcount(s) != p) continue;
        // none_of gives true, added as 1, when no ticket shares t numbers with s. With no tickets
        // at all every p-subset counts as a hole, so a result of 0 also shows that the ticket list
        // was not empty.
        holes += std::none_of(tickets.begin(), tickets.end(),
                              [&](unsigned long long m) { return std::popcount(m & s) >= t; });
    }
    return holes;
}

}  // namespace

// Each test drives a page started by init: it clicks balls, picks a guarantee, triggers an action,
// then compares the page's message and reduced tickets with Holes. Answerers are created before
// Trigger because the boxes open during that call, and their texts are read right after it, so the
// tests rely on the whole job having finished when Trigger returns.
class ScreeningWheelsTest : public test::PageTest {
    Q_OBJECT
private:
    ScreeningPage* page_ = nullptr;

    // Clicks reds 1 to count, without gaps, so red numbers fit the 1..n range Holes works on.
    // Object names are zero-padded: r = 7 clicks redBall07. One blue ball is clicked as well.
    void ChooseReds(int count) {
        for (int r = 1; r <= count; ++r)
            QTest::mouseClick(Child<RedBallButton>(QStringLiteral("redBall%1").arg(r, 2, 10, QLatin1Char('0'))),
                              Qt::LeftButton);
        QTest::mouseClick(Child<BlueBallButton>(QStringLiteral("blueBall01")), Qt::LeftButton);
    }
    // setCurrentIndex does not send activated, which QComboBox keeps for a choice made by the
    // user, so the signal is emitted by hand.
    void ChooseGuarantee(int item) {
        auto* combo = Child<QComboBox>("guaranteeCombo");
        combo->setCurrentIndex(item);
        emit combo->activated(item);
    }
    // The name must belong to a QAction below page_, as the result of findChild is used unchecked.
    void Trigger(const char* action) { page_->findChild<QAction*>(QString::fromLatin1(action))->trigger(); }
    // Turns the reduction into the masks Holes expects, with red 1 in bit 0: the ticket 01 02 03
    // 04 05 06 becomes 0b111111.
    std::vector<unsigned long long> ReducedMasks() const {
        std::vector<unsigned long long> masks;
        for (const Ticket& t : page_->Engine().lists().reduction.tickets()) {
            unsigned long long m = 0;
            for (auto red : t.reds) m |= 1ull << (red - 1);
            masks.push_back(m);
        }
        return masks;
    }

private slots:
    void initTestCase() { IsolateProfile(); }
    void init() {
        SetWheelSearchSeconds(0);  // the greedy start only: a test never waits on the clock
        NewDataFolder(SmallHistory());
        page_ = Start<ScreeningPage>();
        QVERIFY(page_);
    }
    void cleanup() {
        Stop();
        // cleanup also runs after a failed test, so the limit of 0 set in init does not outlast
        // it.
        SetWheelSearchSeconds(20);
    }

    void aGeneratedWheelIsSavedReusedAndReduces() {
        QVERIFY(Child<QWidget>("wheelToolsButton"));
        ChooseReds(21);  // no shipped 中4保4 table for 21 reds
        ChooseGuarantee(4);
        QCOMPARE(page_->Engine().reducedCount(), 0);
        {
            test::MessageBoxAnswerer answer(QMessageBox::No);
            Trigger("generateWheelAction");
            QCOMPARE(answer.texts.size(), 1);
            QVERIFY2(answer.texts[0].contains(QStringLiteral("中4保4，21 个红球：")), qPrintable(answer.texts[0]));
            // 5985 is the number of ways to take 4 of 21 reds, so the message must claim a check
            // of every combination.
            QVERIFY2(answer.texts[0].contains(QStringLiteral("已穷举验证：5985 个 4 码组合全部满足")),
                     qPrintable(answer.texts[0]));
            QVERIFY(answer.texts[0].contains(QStringLiteral("Schönheim 界")));
        }
        QVERIFY(QFile::exists(DataFile("wheels/ssq-4-4-n21.txt")));
        const int rows = page_->Engine().reducedCount();
        QVERIFY(rows > 0);
        // Counts again from the tickets the page really holds, independently of the proof its
        // message reports.
        QCOMPARE(Holes(ReducedMasks(), 21, 4, 4), 0LL);

        // Again: the saved wheel is taken without a search, and kept as a file when asked.
        const QString copy = DataFile("copy.txt");
        test::FileChooserAnswerer file(copy);
        test::MessageBoxAnswerer answer(QMessageBox::Yes);
        Trigger("generateWheelAction");
        QCOMPARE(answer.texts.size(), 1);
        QVERIFY2(answer.texts[0].contains(QStringLiteral("沿用数据文件夹中已保存的旋转矩阵")),
                 qPrintable(answer.texts[0]));
        QCOMPARE(page_->Engine().reducedCount(), rows);
        QFile written(copy);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll().count('\n'), rows + 1);  // the '#' line and the rows
    }

    void aWheelSavedInAnEarlierRunReducesAtOnce() {
        // The page from init is stopped first so that the new folder already holds the wheel when
        // the next page starts.
        Stop();
        NewDataFolder(SmallHistory());
        const Guarantee g{6, 4, 4};
        WheelSearchOptions options;
        options.seconds = 0;
        const auto wheel = GenerateWheel(g, 24, options);
        QVERIFY(wheel);
        QVERIFY(QDir().mkpath(DataFile("wheels")));
        QFile saved(DataFile("wheels/ssq-4-4-n24.txt"));
        QVERIFY(saved.open(QIODevice::WriteOnly));
        const std::string text = WheelText(g, 24, wheel->rows, "");
        saved.write(text.data(), static_cast<qint64>(text.size()));
        // Closing flushes the buffered text to disk before the page can look for the file.
        saved.close();
        page_ = Start<ScreeningPage>();
        ChooseReds(24);
        ChooseGuarantee(4);
        // No action is triggered here: choosing the reds and the guarantee must be enough to apply
        // the saved wheel.
        QCOMPARE(page_->Engine().reducedCount(), wheel->rowCount);
        QCOMPARE(Holes(ReducedMasks(), 24, 4, 4), 0LL);
    }

    void aCancelledGenerationChangesNothing() {
        ChooseReds(22);
        ChooseGuarantee(3);  // 中6保4: no shipped table for 22 reds
        test::JobCanceller cancel;
        test::MessageBoxAnswerer answer;
        Trigger("generateWheelAction");
        // Shows that a job was really cancelled, so the missing file and the zero count below are
        // not just the result of nothing having started.
        QVERIFY(cancel.Cancelled());
        QCOMPARE(answer.texts, QStringList{QStringLiteral("已取消生成旋转矩阵")});
        QVERIFY(!QFile::exists(DataFile("wheels/ssq-6-4-n22.txt")));
        QCOMPARE(page_->Engine().reducedCount(), 0);
    }

    void tooFewRedsAreRefused() {
        ChooseReds(5);
        test::MessageBoxAnswerer answer;
        Trigger("generateWheelAction");
        Trigger("checkWheelAction");
        // One box for each of the two actions; five reds are one short of the minimum.
        QCOMPARE(answer.texts.size(), 2);
        QVERIFY(answer.texts[0].contains(QStringLiteral("6 至 25 个红球")));
    }

    void aWheelFileIsCheckedAgainstThePagesGuarantee() {
        ChooseReds(9);
        ChooseGuarantee(2);  // 中5保4
        // Numbers of the nine, three rows: far from a wheel.
        const QString path = DataFile("mine.txt");
        QFile mine(path);
        QVERIFY(mine.open(QIODevice::WriteOnly));
        // Mixes spaces, commas, a note between rows and numbers without a leading zero. All three
        // rows must be read for the guarantee to hold.
        mine.write("01 02 03 04 05 06\n# note\n04 05 06 07 08 09\n1,2,3,7,8,9\n");
        mine.close();
        // The masks repeat the file's rows by hand, lowest bit first: 1-6, 4-9, and 1-3 with 7-9.
        // Each row joins two of the triples 1-3, 4-6 and 7-9.
        const long long holes = Holes({0b000111111, 0b111111000, 0b111000111}, 9, 5, 4);
        {
            test::FileChooserAnswerer file(path);
            test::MessageBoxAnswerer answer;
            Trigger("checkWheelAction");
            QCOMPARE(answer.texts.size(), 1);
            QCOMPARE(holes, 0LL);  // three triples: any five share four with two of them
            QVERIFY2(answer.texts[0].contains(QStringLiteral("中5保4 成立")), qPrintable(answer.texts[0]));
            // 126 is the number of ways to take 5 of 9 reds.
            QVERIFY(answer.texts[0].contains(QStringLiteral("/ 126")));
        }
        ChooseGuarantee(0);  // 中6保5: the same rows leave holes
        // A set of six is a hole when it takes two numbers from each triple, as 1 2 4 5 7 8 does:
        // every row then shares only four. That makes 3 * 3 * 3 = 27 holes among 84 sets.
        const long long sixHoles = Holes({0b000111111, 0b111111000, 0b111000111}, 9, 6, 5);
        QVERIFY(sixHoles > 0);
        {
            test::FileChooserAnswerer file(path);
            test::MessageBoxAnswerer answer;
            Trigger("checkWheelAction");
            QCOMPARE(answer.texts.size(), 1);
            QVERIFY2(answer.texts[0].contains(QStringLiteral("中6保5 不成立")), qPrintable(answer.texts[0]));
            QVERIFY2(answer.texts[0].contains(QStringLiteral("共 %1 个").arg(sixHoles)), qPrintable(answer.texts[0]));
        }
        QVERIFY(mine.open(QIODevice::WriteOnly | QIODevice::Truncate));
        mine.write("1 2 3 4 5 6\n1 2 3 4 5\n1 2 3 4 5 x\n");
        mine.close();
        test::FileChooserAnswerer file(path);
        test::MessageBoxAnswerer answer;
        Trigger("checkWheelAction");
        QCOMPARE(answer.texts.size(), 1);
        QVERIFY2(answer.texts[0].contains(QStringLiteral("第 2 行：有 5 个号码，应为 6 个")),
                 qPrintable(answer.texts[0]));
        QVERIFY(answer.texts[0].contains(QStringLiteral("第 3 行：“x”不是号码")));
    }
};

// QTEST_MAIN supplies main with the application object that widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(ScreeningWheelsTest)
#include "test_screening_wheels.moc"
