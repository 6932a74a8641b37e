// The recommendation page: computed once at start-up from the loaded history,
// twelve numbers in 30-point type at fixed pixel places, "00" below 150 draws,
// and a tooltip naming the figure each number was chosen by.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>

#include "chart_fixture.h"
#include "core/recommend.h"
#include "page_test.h"
#include "ui/charts/recommend_page.h"
#include "ui/state/workspace.h"

using namespace mirelk;

namespace {
// The inks the pixel checks look for: red for a group's first four places, blue for its last two.
const QColor kRedInk(128, 0, 0);
const QColor kBlueInk(0, 0, 120);
// Three groups of six places, numbered straight through: index = group * 6 + place, with the
// groups in the order omission, hot, probability. Index 10 is thus the hot group's first blue.
constexpr int kNumbers = 18;

// Places 4 and 5 of each group are the blues, so 4, 5, 10, 11, 16 and 17.
bool IsBlue(int n) { return n % 6 >= 4; }
}  // namespace

// Each test starts its own program on a generated history of 149 or 150 draws, the two sides of
// the limit below which nothing is recommended.
class RecommendPageTest : public test::PageTest {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test function, so the profile is isolated before a
    // program starts.
    void initTestCase() { IsolateProfile(); }

    void groupsAndLabelsAtTheirPlaces() {
        test::RunningProgram program(test::HistoryText(150), kRecommendPage);
        auto* page = program.PageAs<RecommendPage>(kRecommendPage);
        const struct {
            const char* name;
            const char* title;
            QRect place;
        } groups[] = {
            {"omissionGroup", "遗漏推荐", QRect(11, 11, 773, 140)},
            {"hotGroup", "热号推荐", QRect(11, 185, 773, 141)},
            {"probabilityGroup", "概率推荐", QRect(11, 361, 773, 141)},
        };
        // The boxes are looked up by object name, so renaming one in the page fails here even if
        // its title and place are unchanged.
        for (const auto& g : groups) {
            auto* box = page->findChild<QGroupBox*>(QString::fromLatin1(g.name));
            QVERIFY2(box, g.name);
            QCOMPARE(box->title(), QString::fromUtf8(g.title));
            QCOMPARE(box->geometry(), g.place);
        }
        int redLabels = 0, blueLabels = 0;
        for (QLabel* label : page->findChildren<QLabel*>()) {
            // A comparison adds 0 or 1, which makes the sums counts of the matching labels.
            redLabels += label->text() == QStringLiteral("红球:");
            blueLabels += label->text() == QStringLiteral("蓝球:");
            // Text wider than its label would be cut off, so the width is measured in the label's
            // own font.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
        }
        QCOMPARE(redLabels, 3);
        QCOMPARE(blueLabels, 3);
    }

    // Too short a history recommends nothing: no ball «00», a dash in each
    // place, and the page says why (in the red note and each place's tooltip).
    void fewerThan150DrawsShowNoNumbersAndSayWhy() {
        test::RunningProgram program(test::HistoryText(149), kRecommendPage);
        auto* page = program.PageAs<RecommendPage>(kRecommendPage);
        const QImage image = test::Grab(page);
        // The sentence carries the actual number of draws, and the tooltips and the note must both
        // show it word for word.
        const QString why = QStringLiteral("开奖数据不足 150 期（现有 149 期），暂无推荐号码。");
        for (int n = 0; n < kNumbers; ++n) {
            QCOMPARE(page->NumberText(n), QStringLiteral("--"));
            // A dash is still drawn in the ink of its place. It covers little, so one pixel is
            // enough here, while the digits in the next test need more than 20.
            QVERIFY(test::CountColour(image, page->NumberRect(n), IsBlue(n) ? kBlueInk : kRedInk) > 0);
            QCOMPARE(page->TipAt(page->NumberRect(n).center()), why);
        }
        auto* note = page->findChild<QLabel*>(QStringLiteral("recommendNote"));
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->text(), why);
        QVERIFY(note->fontMetrics().horizontalAdvance(why) <= note->width());
        // The loop below reads the grabbed page at the note's coordinates, so the note has to lie
        // inside the page first.
        QVERIFY(QRect(QPoint(0, 0), page->size()).contains(note->geometry()));
        int red = 0;
        for (int y = note->y(); y <= note->geometry().bottom(); ++y)
            for (int x = note->x(); x <= note->geometry().right(); ++x) {
                const QColor c(image.pixel(x, y));
                // A range instead of one exact colour, so that the blended edges of the letters
                // count too as long as they are clearly red.
                red += c.red() > 120 && c.green() < 90 && c.blue() < 90;
            }
        QVERIFY2(red > 50, "the note is drawn");
        // One more draw and the numbers are there, the note gone.
        program.frame->View()->Shared().AppendDraw("2010150", "01 02 03 04 05 06 07");
        // The page object is the one from before the draw was added: it has to refresh itself when
        // the shared history changes.
        QVERIFY(page->NumberText(0) != QStringLiteral("--"));
        QVERIFY(!note->isVisible());
    }

    void with150DrawsEveryNumberIsFilledAndDrawnWhereItBelongs() {
        test::RunningProgram program(test::HistoryText(150), kRecommendPage);
        auto* page = program.PageAs<RecommendPage>(kRecommendPage);
        // Computed here from the same history the page reads, so the test holds whatever numbers
        // the generated draws lead to.
        const Recommendations expected = ComputeRecommendations(program.frame->View()->Shared().History());
        QCOMPARE(page->Picks().hot.reds, expected.hot.reds);
        // Two digits with a leading zero, so 7 reads "07". Indexes 0 and 17 are the two ends of
        // the numbering: the first omission red and the second probability blue.
        QCOMPARE(page->NumberText(0), QStringLiteral("%1").arg(expected.omission.reds[0], 2, 10, QLatin1Char('0')));
        QCOMPARE(page->NumberText(17),
                 QStringLiteral("%1").arg(expected.probability.blues[1], 2, 10, QLatin1Char('0')));

        // One x for each place in a group and one y for each group; the wide step from 340 to 550
        // parts the reds from the blues. Index 10 belongs at xs[4], ys[1], which is (550, 227).
        const int xs[] = {100, 180, 260, 340, 550, 630};
        const int ys[] = {50, 227, 404};
        const QImage image = test::Grab(page);
        for (int n = 0; n < kNumbers; ++n) {
            QVERIFY(page->NumberText(n) != QStringLiteral("--"));
            const QRect place = page->NumberRect(n);
            QCOMPARE(place.topLeft(), QPoint(xs[n % 6], ys[n / 6]));
            // 30-point digits: about 40 pixels tall, in the group's colour only.
            QVERIFY(place.height() >= 35);
            QVERIFY(test::CountColour(image, place, IsBlue(n) ? kBlueInk : kRedInk) > 20);
            QCOMPARE(test::CountColour(image, place, IsBlue(n) ? kRedInk : kBlueInk), 0);
        }
        // The painted numbers have a text form for assistive tools.
        auto* layer = page->findChild<QWidget*>(QStringLiteral("recommendNumbers"));
        QVERIFY(layer);
        // The name is checked at both ends only: it opens with the first group's title and first
        // red, and closes with the last group's two blues, indexes 16 and 17.
        QVERIFY(layer->accessibleName().startsWith(QStringLiteral("遗漏推荐 红球: ") + page->NumberText(0) +
                                                   QLatin1Char(' ')));
        QVERIFY(layer->accessibleName().endsWith(QStringLiteral("蓝球: ") + page->NumberText(16) + QLatin1Char(' ') +
                                                 page->NumberText(17)));
        // Nothing above the first group's red numbers.
        const QRect firstRed = page->NumberRect(0);
        // Place 3 is the group's last red. QRect::right() is the last column inside the rectangle,
        // hence the + 1 in the width of the strip, which ends one row above the numbers.
        const QRect lastRed = page->NumberRect(3);
        QCOMPARE(test::CountColour(
                     image, QRect(firstRed.left(), 0, lastRed.right() - firstRed.left() + 1, firstRed.top()), kRedInk),
                 0);
    }

    void tooltipNamesTheFigureEachNumberWasChosenBy() {
        test::RunningProgram program(test::HistoryText(150), kRecommendPage);
        auto* page = program.PageAs<RecommendPage>(kRecommendPage);
        const DrawHistory& history = program.frame->View()->Shared().History();
        const Recommendations& picks = page->Picks();
        QCOMPARE(page->TipAt(page->NumberRect(0).center()),
                 QStringLiteral("已遗漏 %1 期").arg(RedOmission(history, picks.omission.reds[0])));
        // Counts over the newest 70 draws, indexed by slot and not by ball number, so a blue has
        // to go through BlueSlot first.
        const auto f70 = WindowCounts(history, 70);
        // 6 + 4 is the hot group's first blue.
        QCOMPARE(page->TipAt(page->NumberRect(6 + 4).center()),
                 QStringLiteral("最近 70 期出现 %1 次").arg(f70[static_cast<size_t>(BlueSlot(picks.hot.blues[0]))]));
        // Between the reds and the blues: no number, no tip.
        const QPoint between((page->NumberRect(3).right() + page->NumberRect(4).left()) / 2,
                             page->NumberRect(3).center().y());
        QCOMPARE(page->TipAt(between), QString());
    }

    void followEveryChangeOfTheHistory() {
        test::RunningProgram program(test::HistoryText(150), kRecommendPage);
        auto* page = program.PageAs<RecommendPage>(kRecommendPage);
        // A reference to the workspace the page itself shows, so the edits below reach the page
        // without reopening it.
        Workspace& shared = program.frame->View()->Shared();
        // A draw added by hand counts at once: the picks are those of the new history.
        shared.AppendDraw("2099001", "01 02 03 04 05 06|16");
        // The expected picks are computed anew after the draw was added; a page still holding its
        // start-up picks would be compared with the longer history's.
        QCOMPARE(page->Picks().omission.reds, ComputeRecommendations(shared.History()).omission.reds);
        QCOMPARE(page->Picks().hot.blues, ComputeRecommendations(shared.History()).hot.blues);
        // Fewer than 150 draws after deleting: the groups fall back to zeros.
        while (shared.History().Count() > 100) shared.RemoveDraw(shared.History().Count() - 1);
        // The loop took away the last draw each time until 100 were left, so the page crossed the
        // 150 limit while open and has to drop the picks it was showing.
        QCOMPARE(page->NumberText(0), QStringLiteral("--"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(RecommendPageTest)
#include "test_recommend_page.moc"
