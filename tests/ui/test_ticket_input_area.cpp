// The ticket input area shared by the scoring and prize check pages: the line
// count kept through every kind of edit, the keys that start a line, the frame.

#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QtTest>
#include <random>

#include "scoring/input_lines.h"
#include "ui/controls/ticket_edit.h"
#include "ui/controls/ticket_input_area.h"

using namespace mirelk;

namespace {
int CountedFromText(const TicketEdit& edit) { return CountInputLines(edit.toPlainText().toStdString()); }
}  // namespace

class TestTicketInputArea : public QObject {
    Q_OBJECT
private slots:
    // Random inserts, deletions across line ends, undo and redo, and whole-text
    // replacement: the running count always equals counting the text afresh.
    void countFollowsEveryEdit() {
        TicketEdit edit;
        std::mt19937 rng(7);
        const QStringList pieces = {QStringLiteral("01 02 03"), QStringLiteral(" "), QStringLiteral("\n"),
                                    QStringLiteral("\r\n"), QStringLiteral("\r"), QStringLiteral("\n\n"),
                                    QString(QChar::LineSeparator), QStringLiteral("7")};
        auto uniform = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        for (int step = 0; step < 3000; ++step) {
            QTextCursor cursor(edit.document());
            const int length = edit.document()->characterCount() - 1;
            const int op = uniform(0, 9);
            if (op <= 4) {
                cursor.setPosition(uniform(0, length));
                cursor.insertText(pieces[uniform(0, static_cast<int>(pieces.size()) - 1)]);
            } else if (op <= 6 && length > 0) {
                const int from = uniform(0, length);
                cursor.setPosition(from);
                cursor.setPosition(std::min(length, from + uniform(1, 12)), QTextCursor::KeepAnchor);
                cursor.removeSelectedText();
            } else if (op == 7) {
                edit.undo();
            } else if (op == 8) {
                edit.redo();
            } else if (step % 200 == 0) {
                edit.setPlainText(QStringLiteral("1\r\n\r\n2\r3\n"));
            }
            QCOMPARE(edit.LineCount(), CountedFromText(edit));
        }
        edit.clear();
        QCOMPARE(edit.LineCount(), 0);
    }

    void typingAndKeysThatStartALine() {
        TicketEdit edit;
        QSignalSpy edited(&edit, &TicketEdit::textEdited);
        QTest::keyClicks(&edit, QStringLiteral("01 02"));
        QCOMPARE(edit.LineCount(), 1);
        QTest::keyClick(&edit, Qt::Key_Return);
        QTest::keyClicks(&edit, QStringLiteral("3"));
        QTest::keyClick(&edit, Qt::Key_Return, Qt::AltModifier);
        QTest::keyClicks(&edit, QStringLiteral("4"));
        QTest::keyClick(&edit, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClicks(&edit, QStringLiteral("5"));
        QCOMPARE(edit.toPlainText(), QStringLiteral("01 02\n3\n4\n5"));
        QCOMPARE(edit.document()->blockCount(), 4);
        QCOMPARE(edit.LineCount(), 4);
        QTest::keyClick(&edit, Qt::Key_Return);  // an empty last line adds no ticket
        QCOMPARE(edit.LineCount(), 4);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClick(&edit, Qt::Key_Backspace);  // merges "5" away
        QCOMPARE(edit.LineCount(), 3);
        QCOMPARE(edited.count(), 14);  // once per keystroke
        QCOMPARE(edited.last().at(0).toInt(), 3);
    }

    // The stored count moves, and lineCountChanged fires, only when the count
    // differs; a command that replaced the text reports nothing more.
    void storedCountAndCommands() {
        TicketInputArea area;
        QSignalSpy changed(&area, &TicketInputArea::lineCountChanged);
        QTest::keyClicks(area.Edit(), QStringLiteral("1 2"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(area.StoredLineCount(), 1);
        QTest::keyClicks(area.Edit(), QStringLiteral(" 3"));
        QCOMPARE(changed.count(), 1);

        InputUpdate update;
        update.applied = true;
        update.text = "a\r\nb\r\nc\r\n";
        update.lineCount = 3;
        QVERIFY(area.Apply(update));
        QCOMPARE(area.StoredLineCount(), 3);
        QCOMPARE(area.Edit()->LineCount(), 3);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(area.Utf8Text(), std::string("a\nb\nc\n"));

        InputUpdate refused;
        refused.status = "no";
        QVERIFY(!area.Apply(refused));
        QCOMPARE(area.StoredLineCount(), 3);
        QCOMPARE(area.Utf8Text(), std::string("a\nb\nc\n"));
    }

    // The 1-pixel RGB(128,170,213) line on the pixels next to the edit box.
    void frameJustOutsideTheBox() {
        TicketInputArea area;
        area.resize(200, 150);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QCOMPARE(area.Edit()->geometry(), QRect(1, 1, 198, 148));
        const QImage image = area.grab().toImage();
        const QRgb frame = kInputFrameColor.rgb();
        for (const QPoint p : {QPoint(0, 75), QPoint(199, 75), QPoint(100, 0), QPoint(100, 149), QPoint(0, 0)})
            QCOMPARE(QColor(image.pixel(p)).rgb(), frame);
        QVERIFY(QColor(image.pixel(100, 75)).rgb() != frame);
    }
};

QTEST_MAIN(TestTicketInputArea)
#include "test_ticket_input_area.moc"
