// The ticket input area shared by the scoring and prize check pages: the line
// count kept through every kind of edit, the keys that start a line, moving
// and selecting with keys and mouse, undo steps, the context menu, input
// methods, accessibility, what is painted, and the frame.

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <random>

#include "scoring/input_lines.h"
#include "ui/controls/ticket_edit.h"
#include "ui/controls/ticket_edit_accessible.h"
#include "ui/controls/ticket_input_area.h"

using namespace mirelk;

namespace {

int CountedFromText(const TicketEdit& edit) { return CountInputLines(edit.Utf8Text()); }

void Paste(TicketEdit& edit, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
}

std::string Normalized(std::string text) {
    NormalizeInputText(text);
    return text;
}

// `count` lines "01 02 03 04 05 06+07" with the line's number as the blue.
QString NumberedLines(int count) {
    QString text;
    for (int i = 1; i <= count; ++i) text += QStringLiteral("01 02 03 04 05 06+%1\r\n").arg(i);
    return text;
}

// Where line `line` (0-based) of NumberedLines starts in the box's text.
size_t NumberedLineStart(int line) { return static_cast<size_t>(NumberedLines(line).size() - line); }

}  // namespace

class TestTicketInputArea : public QObject {
    Q_OBJECT
private slots:
    // Random pastes (every kind of line break), deletions across line ends,
    // undo and redo with their keys, and whole-text replacement, against a
    // plain string: the text and its running count always agree with it.
    void countFollowsEveryEdit() {
        TicketEdit edit;
        QSignalSpy edited(&edit, &TicketEdit::textEdited);
        std::mt19937 rng(7);
        const QStringList pieces = {QStringLiteral("01 02 03"),    QStringLiteral(" "),
                                    QStringLiteral("\n"),          QStringLiteral("\r\n"),
                                    QStringLiteral("\r"),          QStringLiteral("\n\n"),
                                    QString(QChar::LineSeparator), QString(QChar::ParagraphSeparator),
                                    QStringLiteral("7"),           QStringLiteral("中文")};
        auto uniform = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        std::string model;
        std::vector<std::string> undo;
        std::vector<std::string> redo;
        // A character's start at or before `at`: the caret never stops inside one.
        const auto boundary = [&model](size_t at) {
            while (at > 0 && at < model.size() && (static_cast<unsigned char>(model[at]) & 0xC0) == 0x80) --at;
            return at;
        };
        for (int step = 0; step < 1500; ++step) {
            const int op = uniform(0, 9);
            const auto length = static_cast<int>(model.size());
            if (op <= 4) {
                const size_t at = boundary(static_cast<size_t>(uniform(0, length)));
                const QString piece = pieces[uniform(0, static_cast<int>(pieces.size()) - 1)];
                edit.SetCaret(at);
                Paste(edit, piece);
                undo.push_back(model);
                redo.clear();
                model.insert(at, Normalized(piece.toStdString()));
                QCOMPARE(edit.CaretOffset(), at + Normalized(piece.toStdString()).size());
            } else if (op <= 6 && length > 0) {
                const size_t from = boundary(static_cast<size_t>(uniform(0, length)));
                const size_t to = boundary(std::min(model.size(), from + static_cast<size_t>(uniform(1, 12))));
                if (to == from) continue;  // Delete would take the next character: not this step's point
                edit.SetCaret(to);
                edit.SetCaret(from, true);
                QTest::keyClick(&edit, Qt::Key_Delete);
                undo.push_back(model);
                redo.clear();
                model.erase(from, to - from);
            } else if (op == 7) {
                QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
                if (!undo.empty()) {
                    redo.push_back(model);
                    model = undo.back();
                    undo.pop_back();
                }
            } else if (op == 8) {
                if (uniform(0, 1))
                    QTest::keyClick(&edit, Qt::Key_Y, Qt::ControlModifier);
                else
                    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                if (!redo.empty()) {
                    undo.push_back(model);
                    model = redo.back();
                    redo.pop_back();
                }
            } else if (step % 100 == 0) {
                edit.setPlainText(QStringLiteral("1\r\n\r\n2\r3\n"));
                model = "1\n\n2\n3\n";
                undo.clear();
                redo.clear();
            }
            QCOMPARE(edit.Utf8Text(), model);
            QCOMPARE(edit.LineCount(), CountedFromText(edit));
            if (!edited.isEmpty()) QCOMPARE(edited.last().at(0).toInt(), edit.LineCount());
        }
        edit.clear();
        QCOMPARE(edit.LineCount(), 0);
        QCOMPARE(edit.Length(), 0);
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
        QTest::keyClick(&edit, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(&edit, QStringLiteral("6"));
        QCOMPARE(edit.toPlainText(), QStringLiteral("01 02\n3\n4\n5\n6"));
        QCOMPARE(edit.LineCount(), 5);
        QTest::keyClick(&edit, Qt::Key_Return);  // an empty last line adds no ticket
        QCOMPARE(edit.LineCount(), 5);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClick(&edit, Qt::Key_Backspace);  // merges "6" away
        QCOMPARE(edit.LineCount(), 4);
        QCOMPARE(edited.count(), 16);  // once per keystroke
        QCOMPARE(edited.last().at(0).toInt(), 4);
        // Keys that change nothing report nothing.
        QTest::keyClick(&edit, Qt::Key_Delete);  // at the end
        QTest::keyClick(&edit, Qt::Key_Left);
        QTest::keyClick(&edit, Qt::Key_Escape);
        QCOMPARE(edited.count(), 16);
    }

    // Arrows, Home/End, Ctrl+Home/End, words and the kept column; Shift
    // extends, a plain arrow collapses a selection to its side.
    void movingAndSelectingWithKeys() {
        TicketEdit edit;
        edit.resize(300, 200);
        edit.setPlainText(QStringLiteral("01 02 03\n04 05\n06 07 08 09"));
        QTest::keyClick(&edit, Qt::Key_End);
        QCOMPARE(edit.CaretOffset(), 8u);
        QTest::keyClick(&edit, Qt::Key_Down);
        QCOMPARE(edit.CaretOffset(), 14u);  // the shorter line's end
        QTest::keyClick(&edit, Qt::Key_Down);
        QCOMPARE(edit.CaretOffset(), 15u + 8u);  // back in the column it came from
        QTest::keyClick(&edit, Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(edit.SelectedText(), QStringLiteral("06 07 08"));
        QTest::keyClick(&edit, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(edit.SelectedText(), QStringLiteral("04 05\n06 07 08"));
        QTest::keyClick(&edit, Qt::Key_Right);
        QCOMPARE(edit.CaretOffset(), 23u);
        QVERIFY(!edit.HasSelection());
        QTest::keyClick(&edit, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(edit.SelectedText(), QStringLiteral("08"));
        QTest::keyClick(&edit, Qt::Key_Left);
        QCOMPARE(edit.CaretOffset(), 21u);
        QTest::keyClick(&edit, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(edit.CaretOffset(), 24u);  // past the word and the blank after it
        QTest::keyClick(&edit, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(edit.SelectedText(), QStringLiteral("01 02 03\n04 05\n06 07 08 "));
        QTest::keyClick(&edit, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(edit.CaretOffset(), static_cast<size_t>(edit.Length()));
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(edit.SelectedText(), edit.toPlainText());

        // Ctrl+Backspace and Ctrl+Delete take a word.
        edit.setPlainText(QStringLiteral("01 02 03"));
        edit.SetCaret(5);
        QTest::keyClick(&edit, Qt::Key_Backspace, Qt::ControlModifier);
        QCOMPARE(edit.toPlainText(), QStringLiteral("01  03"));
        QTest::keyClick(&edit, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(edit.toPlainText(), QStringLiteral("01 03"));

        // A character of several bytes is stepped over whole.
        edit.setPlainText(QStringLiteral("１２ 中"));
        QTest::keyClick(&edit, Qt::Key_Right);
        QCOMPARE(edit.CaretOffset(), 3u);
        QTest::keyClick(&edit, Qt::Key_End);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.toPlainText(), QStringLiteral("１２ "));
    }

    // PageDown, PageUp and Ctrl+End keep the caret in view; SelectLine puts
    // its line in the middle.
    void pagesAndSelectLineScroll() {
        TicketInputArea area;
        area.resize(200, 150);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        TicketEdit* edit = area.Edit();
        edit->setPlainText(NumberedLines(10000));
        QCOMPARE(edit->LineCount(), 10000);
        const int visible = edit->VisibleLines();
        QVERIFY(visible > 2);
        QTest::keyClick(edit, Qt::Key_PageDown);
        QTest::keyClick(edit, Qt::Key_PageDown);
        const int line = 2 * (visible - 1);
        QCOMPARE(edit->CaretOffset(), NumberedLineStart(line));
        QVERIFY(edit->FirstVisibleLine() <= line && line < edit->FirstVisibleLine() + visible);
        QTest::keyClick(edit, Qt::Key_PageUp);
        QCOMPARE(edit->CaretOffset(), NumberedLineStart(visible - 1));
        QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(edit->FirstVisibleLine() + visible >= 10000);

        area.SelectLine(5000);
        QCOMPARE(edit->SelectedText(), QStringLiteral("01 02 03 04 05 06+5000"));
        QCOMPARE(edit->FirstVisibleLine(), 4999 - visible / 2);
        // A line the text does not have changes nothing.
        area.SelectLine(10002);
        area.SelectLine(0);
        QCOMPARE(edit->SelectedText(), QStringLiteral("01 02 03 04 05 06+5000"));
        area.SelectLine(10001);  // the empty line after the last line end
        QVERIFY(!edit->HasSelection());
        QCOMPARE(edit->CaretOffset(), static_cast<size_t>(edit->Length()));
    }

    // Typed characters undo as one step, so do a paste and a cut; redo with
    // Ctrl+Y and Ctrl+Shift+Z; the caret goes to where the change was.
    void undoSteps() {
        TicketEdit edit;
        QTest::keyClicks(&edit, QStringLiteral("01 02"));
        Paste(edit, QStringLiteral("\r\n03 04\r\n05"));
        QCOMPARE(edit.toPlainText(), QStringLiteral("01 02\n03 04\n05"));
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit.toPlainText(), QStringLiteral("01 02"));
        QCOMPARE(edit.CaretOffset(), 5u);
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit.toPlainText(), QString());
        QTest::keyClick(&edit, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(edit.toPlainText(), QStringLiteral("01 02"));
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(edit.toPlainText(), QStringLiteral("01 02\n03 04\n05"));
        QCOMPARE(edit.LineCount(), 3);

        // A moved caret starts a new step.
        QTest::keyClick(&edit, Qt::Key_Home);
        QTest::keyClicks(&edit, QStringLiteral("9"));
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit.toPlainText(), QStringLiteral("01 02\n03 04\n05"));

        edit.SelectLine(2);
        QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("03 04"));
        QCOMPARE(edit.toPlainText(), QStringLiteral("01 02\n\n05"));
        QCOMPARE(edit.LineCount(), 2);
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit.toPlainText(), QStringLiteral("01 02\n03 04\n05"));
        QCOMPARE(edit.LineCount(), 3);
        QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);  // nothing selected: the clipboard stays
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("03 04"));

        // Replacing the text forgets the steps.
        edit.SetUtf8Text("7\r\n");
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit.Utf8Text(), std::string("7\n"));
    }

    // Pasted and imported text: line breaks become "\n", bytes that are not
    // UTF-8 read as U+FFFD, a big paste is counted whole and undone whole.
    void pastedAndReplacedText() {
        TicketEdit edit;
        edit.SetUtf8Text(
            "01\xC2\xA0"
            "02\r\n\xFF"
            "03\xE2\x80\xA8"
            "04");
        QCOMPARE(edit.toPlainText(), QStringLiteral("01 02\n\uFFFD03\n04"));
        QCOMPARE(edit.LineCount(), 3);

        QSignalSpy edited(&edit, &TicketEdit::textEdited);
        edit.selectAll();
        Paste(edit, NumberedLines(200000));
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edit.LineCount(), 200000);
        QCOMPARE(edit.Length(), static_cast<int>(NumberedLines(200000).size()) - 200000);
        const std::string tail = "\n01 02 03 04 05 06+200000\n";
        QCOMPARE(edit.Utf8Text().substr(static_cast<size_t>(edit.Length()) - tail.size()), tail);
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit.LineCount(), 3);
        QCOMPARE(edit.toPlainText(), QStringLiteral("01 02\n\uFFFD03\n04"));
    }

    // Text the clipboard offers as UTF-8 bytes (the screening page's copy) is
    // pasted as those bytes; bytes that are no UTF-8 are read as Qt reads them
    // (U+FFFD), so that every offset lies on a character.
    void pastesTextOfferedAsUtf8Bytes() {
        TicketEdit edit;
        const QByteArray lines = "01 02 03 04 05 06|07\r\n０８ 09 10 11 12 13|14\r\n";
        auto* mime = new QMimeData;
        mime->setData(QStringLiteral("text/plain;charset=utf-8"), lines);
        mime->setData(QStringLiteral("text/plain"), lines);
        QGuiApplication::clipboard()->setMimeData(mime);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(QByteArray::fromStdString(edit.Utf8Text()),
                 QByteArray(lines).replace("\r\n", "\n"));  // the box's line ends

        edit.clear();
        auto* broken = new QMimeData;
        broken->setData(QStringLiteral("text/plain;charset=utf-8"), "01\xFF");
        broken->setData(QStringLiteral("text/plain"), "01\xFF");
        QGuiApplication::clipboard()->setMimeData(broken);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit.toPlainText(), QStringLiteral("01\uFFFD"));
    }

    // Nothing changes a read-only box; copying and selecting still work.
    void readOnlyBox() {
        TicketEdit edit;
        edit.setPlainText(QStringLiteral("01 02"));
        edit.setReadOnly(true);
        QVERIFY(edit.isReadOnly());
        QSignalSpy edited(&edit, &TicketEdit::textEdited);
        QTest::keyClicks(&edit, QStringLiteral("3"));
        QTest::keyClick(&edit, Qt::Key_Return);
        QTest::keyClick(&edit, Qt::Key_Delete);
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
        Paste(edit, QStringLiteral("9"));
        QCOMPARE(edit.toPlainText(), QStringLiteral("01 02"));
        QCOMPARE(edited.count(), 0);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("01 02"));
        QVERIFY(!edit.inputMethodQuery(Qt::ImEnabled).toBool());
    }

    // A click places the caret, a drag selects, a double click selects a word.
    void mouseSelects() {
        TicketEdit edit;
        edit.resize(300, 200);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.setPlainText(QStringLiteral("01 02 03\n04 05 06"));
        QWidget* view = edit.viewport();
        const auto pointAt = [&](size_t offset) {
            const size_t caret = edit.CaretOffset();
            edit.SetCaret(offset);
            const QPoint point = edit.CaretRect().center();
            edit.SetCaret(caret);
            return point;
        };
        const QPoint lineTwo = pointAt(9);
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(280, lineTwo.y()));
        QCOMPARE(edit.CaretOffset(), 17u);
        QVERIFY(edit.hasFocus());
        QTest::mouseClick(view, Qt::LeftButton, {}, pointAt(3) + QPoint(1, 0));
        QCOMPARE(edit.CaretOffset(), 3u);

        const QPoint from = pointAt(3) + QPoint(1, 0);
        const QPoint to = pointAt(12) + QPoint(1, 0);
        const QPoint word = pointAt(13);
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), view->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
        QCOMPARE(edit.SelectedText(), QStringLiteral("02 03\n04 "));

        QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(280, lineTwo.y()));
        QCOMPARE(edit.SelectedText(), QStringLiteral("02 03\n04 05 06"));

        QTest::mouseDClick(view, Qt::LeftButton, {}, word);
        QCOMPARE(edit.SelectedText(), QStringLiteral("05"));

        // Dragged below the lines, the selection takes the next line into view.
        edit.setPlainText(NumberedLines(100));
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(5, 5));
        const QPoint below(5, view->height() + 10);
        QMouseEvent drag(QEvent::MouseMove, QPointF(below), view->mapToGlobal(QPointF(below)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &drag);
        QVERIFY(edit.FirstVisibleLine() > 0);
        QCOMPARE(edit.AnchorOffset(), 0u);
        // The caret on the lowest whole line in view.
        QCOMPARE(edit.CaretOffset(), NumberedLineStart(edit.FirstVisibleLine() + edit.VisibleLines() - 1));
        QTest::mouseRelease(view, Qt::LeftButton, {}, below);
    }

    // The preedit text is drawn at the caret but not kept; the commit string
    // goes in as typing; the queries describe the caret's line.
    void inputMethod() {
        TicketEdit edit;
        edit.resize(300, 200);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.setFocus();
        edit.setPlainText(QStringLiteral("01 02\n03 "));
        QTest::keyClick(&edit, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(edit.testAttribute(Qt::WA_InputMethodEnabled));
        QVERIFY(edit.inputMethodQuery(Qt::ImEnabled).toBool());
        QVERIFY(edit.inputMethodQuery(Qt::ImHints).toInt() & Qt::ImhMultiLine);
        QCOMPARE(edit.inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("03 "));
        QCOMPARE(edit.inputMethodQuery(Qt::ImCursorPosition).toInt(), 3);
        QCOMPARE(edit.inputMethodQuery(Qt::ImCursorRectangle).toRect(),
                 edit.CaretRect().translated(edit.viewport()->pos()));

        const QImage before = edit.viewport()->grab().toImage();
        QSignalSpy edited(&edit, &TicketEdit::textEdited);
        QInputMethodEvent compose(QStringLiteral("ling"), {});
        QApplication::sendEvent(&edit, &compose);
        QCOMPARE(edit.toPlainText(), QStringLiteral("01 02\n03 "));
        QCOMPARE(edited.count(), 0);
        QVERIFY(edit.viewport()->grab().toImage() != before);

        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("０４"));
        QApplication::sendEvent(&edit, &commit);
        QCOMPARE(edit.toPlainText(), QStringLiteral("01 02\n03 ０４"));
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edit.inputMethodQuery(Qt::ImCursorPosition).toInt(), 5);
        QCOMPARE(edit.viewport()->grab().toImage().isNull(), false);

        // A replacement reaches back from the caret.
        QInputMethodEvent replace;
        replace.setCommitString(QStringLiteral("4"), -2, 2);
        QApplication::sendEvent(&edit, &replace);
        QCOMPARE(edit.toPlainText(), QStringLiteral("01 02\n03 4"));
        edit.selectAll();
        QCOMPARE(edit.inputMethodQuery(Qt::ImCurrentSelection).toString(), QStringLiteral("01 02\n03 4"));
        // An event that composes nothing leaves the selection; composing replaces it.
        QInputMethodEvent nothing;
        QApplication::sendEvent(&edit, &nothing);
        QCOMPARE(edit.SelectedText(), QStringLiteral("01 02\n03 4"));
        QInputMethodEvent over(QStringLiteral("w"), {});
        QApplication::sendEvent(&edit, &over);
        QCOMPARE(edit.toPlainText(), QString());
    }

    // The right-click menu: its items' states follow the box; an item acts.
    void contextMenu() {
        TicketEdit edit;
        edit.resize(300, 200);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QMenu* menu = edit.findChild<QMenu*>(QStringLiteral("ticketEditMenu"));
        QVERIFY(menu);
        QCOMPARE(menu, edit.ContextMenu());
        const auto action = [menu](const char* name) { return menu->findChild<QAction*>(QString::fromLatin1(name)); };
        const auto open = [&] {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 10),
                                    edit.viewport()->mapToGlobal(QPoint(20, 10)));
            QApplication::sendEvent(edit.viewport(), &event);
            QVERIFY(menu->isVisible());
        };
        // The items of a line edit's own menu, in its words, order and separators,
        // each with the key that menu shows after a tab. That menu is made after
        // this one: it would leave out a key this menu had taken from the window.
        QStringList items;
        for (QAction* a : menu->actions()) {
            const QString key = a->shortcut().toString(QKeySequence::NativeText);
            items << (key.isEmpty() ? a->text() : a->text() + QLatin1Char('\t') + key);
            if (!key.isEmpty()) QVERIFY2(a->isShortcutVisibleInContextMenu(), qPrintable(a->text()));
        }
        QLineEdit line(QStringLiteral("x"));
        std::unique_ptr<QMenu> lineMenu(line.createStandardContextMenu());
        QStringList lineItems;
        for (QAction* a : lineMenu->actions()) lineItems << a->text();
        QCOMPARE(items, lineItems);
        QCOMPARE(items.first(), QStringLiteral("&Undo\tCtrl+Z"));  // no translation installed here

        QGuiApplication::clipboard()->clear();
        open();
        for (const char* name : {"editUndoAction", "editRedoAction", "editCutAction", "editCopyAction",
                                 "editPasteAction", "editDeleteAction", "editSelectAllAction"})
            QVERIFY2(!action(name)->isEnabled(), name);
        menu->hide();

        QTest::keyClicks(&edit, QStringLiteral("01 02 03"));
        edit.SetCaret(3);
        edit.SetCaret(5, true);
        QGuiApplication::clipboard()->setText(QStringLiteral("x"));
        open();
        for (const char* name : {"editUndoAction", "editCutAction", "editCopyAction", "editPasteAction",
                                 "editDeleteAction", "editSelectAllAction"})
            QVERIFY2(action(name)->isEnabled(), name);
        QVERIFY(!action("editRedoAction")->isEnabled());
        action("editDeleteAction")->trigger();
        menu->hide();
        QCOMPARE(edit.toPlainText(), QStringLiteral("01  03"));
        action("editUndoAction")->trigger();
        QCOMPARE(edit.toPlainText(), QStringLiteral("01 02 03"));
        action("editSelectAllAction")->trigger();
        action("editCopyAction")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("01 02 03"));

        // The menu key opens it at the caret.
        QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), edit.mapToGlobal(QPoint()));
        QApplication::sendEvent(&edit, &key);
        QVERIFY(menu->isVisible());
        menu->hide();
    }

    // On the accessibility bus: an editable text named by its owner, with the
    // lines in view as its text, the caret and the selection, and the context
    // menu as its child.
    void accessibility() {
        TicketInputArea area;
        area.setAccessibleName(QStringLiteral("单式输入区："));
        area.resize(200, 150);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        TicketEdit* edit = area.Edit();
        edit->setPlainText(NumberedLines(1000));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(edit);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::EditableText);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("单式输入区："));
        QVERIFY(face->state().editable);
        QVERIFY(face->state().multiLine);

        QCOMPARE(face->childCount(), 1);
        QAccessibleInterface* menuFace = face->child(0);
        QVERIFY(menuFace);
        QCOMPARE(menuFace->object(), edit->ContextMenu());
        QCOMPARE(menuFace->role(), QAccessible::PopupMenu);
        QCOMPARE(menuFace->text(QAccessible::Name), QStringLiteral("编辑"));
        QCOMPARE(face->indexOfChild(menuFace), 0);

        QAccessibleTextInterface* text = face->textInterface();
        QVERIFY(text);
        area.SelectLine(500);
        // The whole text, not only the lines in view: a screen reader reads all
        // of it, and a line out of view has no place on the screen.
        const QString whole = edit->toPlainText();
        QCOMPARE(text->characterCount(), int(whole.size()));
        QCOMPARE(text->text(0, text->characterCount()), whole);
        QCOMPARE(face->text(QAccessible::Value), whole);
        QCOMPARE(text->text(0, 19), QStringLiteral("01 02 03 04 05 06+1"));
        QVERIFY(text->characterRect(0).isEmpty());
        QCOMPARE(text->selectionCount(), 1);
        int start = 0;
        int end = 0;
        text->selection(0, &start, &end);
        QCOMPARE(text->text(start, end), QStringLiteral("01 02 03 04 05 06+500"));
        QCOMPARE(text->cursorPosition(), end);
        QVERIFY(!text->characterRect(start).isEmpty());
        text->setCursorPosition(start + 3);
        QCOMPARE(edit->CaretOffset(), NumberedLineStart(499) + 3);
        QVERIFY(!edit->HasSelection());
        text->setSelection(0, start, start + 2);
        QCOMPARE(edit->SelectedText(), QStringLiteral("01"));

        edit->setReadOnly(true);
        QVERIFY(face->state().readOnly);
        QVERIFY(!face->state().editable);
    }

    // Assistive tools and UI automation write the box through its editable-text
    // interface, each call one edit of its own undo, and hear every change.
    void accessibleTextIsWrittenAndAnnounced() {
        struct Heard {
            QAccessible::Event type;
            int position;
            QString removed;
            QString inserted;
        };
        static QList<Heard> heard;
        heard.clear();
        const auto observer = [](QAccessibleEvent* event) {
            switch (event->type()) {
                case QAccessible::TextInserted: {
                    auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
                    heard.append({e->type(), e->changePosition(), QString(), e->textInserted()});
                    break;
                }
                case QAccessible::TextRemoved: {
                    auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
                    heard.append({e->type(), e->changePosition(), e->textRemoved(), QString()});
                    break;
                }
                case QAccessible::TextUpdated: {
                    auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
                    heard.append({e->type(), e->changePosition(), e->textRemoved(), e->textInserted()});
                    break;
                }
                default: break;
            }
        };
        TicketInputArea area;
        area.resize(200, 150);
        area.show();
        TicketEdit* edit = area.Edit();
        edit->setPlainText(QStringLiteral("01 02 03 04 05 06+07"));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(edit);
        QAccessibleTextInterface* text = face->textInterface();
        QAccessibleEditableTextInterface* editable = face->editableTextInterface();
        QVERIFY(editable);
        SetTextChangeObserver(observer);

        editable->insertText(text->characterCount(), QStringLiteral("\n08 09 10 11 12 13+14"));
        QCOMPARE(edit->toPlainText(), QStringLiteral("01 02 03 04 05 06+07\n08 09 10 11 12 13+14"));
        editable->replaceText(0, 2, QStringLiteral("注意"));
        QCOMPARE(text->text(0, 5), QStringLiteral("注意 02"));
        QCOMPARE(text->characterCount(), int(edit->toPlainText().size()));
        editable->deleteText(0, 3);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("02 03 04 05 06+07\n08 09 10 11 12 13+14"));
        face->setText(QAccessible::Value, QStringLiteral("15 16 17 18 19 20+01"));
        QCOMPARE(edit->toPlainText(), QStringLiteral("15 16 17 18 19 20+01"));
        edit->undo();
        QCOMPARE(edit->toPlainText(), QStringLiteral("02 03 04 05 06+07\n08 09 10 11 12 13+14"));

        SetTextChangeObserver({});
        QCOMPARE(heard.size(), 5);
        QCOMPARE(heard[0].type, QAccessible::TextInserted);
        QCOMPARE(heard[0].position, 20);
        QCOMPARE(heard[0].inserted, QStringLiteral("\n08 09 10 11 12 13+14"));
        QCOMPARE(heard[1].type, QAccessible::TextUpdated);
        QCOMPARE(heard[1].position, 0);
        QCOMPARE(heard[1].removed.size(), 2);
        QCOMPARE(heard[1].inserted, QStringLiteral("注意"));
        QCOMPARE(heard[2].type, QAccessible::TextRemoved);
        QCOMPARE(heard[2].removed.size(), 3);
        QCOMPARE(heard[3].inserted, QStringLiteral("15 16 17 18 19 20+01"));
        QCOMPARE(heard[4].type, QAccessible::TextUpdated);

        // A read-only box takes nothing.
        edit->setReadOnly(true);
        editable->insertText(0, QStringLiteral("x"));
        face->setText(QAccessible::Value, QStringLiteral("x"));
        QCOMPARE(edit->toPlainText(), QStringLiteral("02 03 04 05 06+07\n08 09 10 11 12 13+14"));
    }

    // The selection in the palette's highlight, on its line only; the text is
    // drawn from the left margin in the box's font.
    void selectionIsPainted() {
        TicketInputArea area;
        area.resize(200, 150);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        TicketEdit* edit = area.Edit();
        edit->setPlainText(QStringLiteral("01 02 03 04 05 06+07\n11 12 13 14 15 16+08\n21 22 23 24 25 26+09"));
        area.SelectLine(2);
        const QImage image = edit->viewport()->grab().toImage();
        const QColor highlight = edit->palette().color(QPalette::Highlight);
        const QColor base = edit->palette().color(QPalette::Base);
        const int height = edit->CaretRect().height();
        const int top = edit->CaretRect().top();
        const auto highlighted = [&](int y0, int y1) {
            int count = 0;
            for (int y = std::max(0, y0); y < std::min(image.height(), y1); ++y)
                for (int x = 0; x < image.width(); ++x) count += QColor(image.pixel(x, y)) == highlight ? 1 : 0;
            return count;
        };
        QVERIFY(highlighted(top, top + height) > 0);
        QCOMPARE(highlighted(0, top), 0);
        QCOMPARE(highlighted(top + height, image.height()), 0);
        // The margin before the text stays the background.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < 3; ++x) QCOMPARE(QColor(image.pixel(x, y)), base);
        // Text on the first line.
        bool ink = false;
        for (int y = 4; y < top && !ink; ++y)
            for (int x = 4; x < image.width() && !ink; ++x) ink = QColor(image.pixel(x, y)) != base;
        QVERIFY(ink);
    }

    // A line wider than the box brings the horizontal scroll bar, which follows
    // the caret; the wheel scrolls lines; a line of any length is handled.
    void scrollingSidewaysAndWithTheWheel() {
        TicketEdit edit;
        edit.resize(200, 150);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QVERIFY(edit.verticalScrollBar()->isVisible());
        QVERIFY(!edit.horizontalScrollBar()->isVisible());
        QString wide;
        for (int i = 0; i < 20; ++i) wide += QStringLiteral("01 02 03 04 05 06+07 ");
        edit.setPlainText(wide + QStringLiteral("\nshort"));
        QCoreApplication::processEvents();  // the bars show after the range change is posted
        QVERIFY(edit.horizontalScrollBar()->isVisible());
        QCOMPARE(edit.horizontalScrollBar()->value(), 0);
        QTest::keyClick(&edit, Qt::Key_End);
        QVERIFY(edit.horizontalScrollBar()->value() > 0);
        QVERIFY(edit.viewport()->rect().contains(edit.CaretRect()));
        QTest::keyClick(&edit, Qt::Key_Home);
        QCOMPARE(edit.horizontalScrollBar()->value(), 0);

        edit.setPlainText(NumberedLines(1000));
        QCOMPARE(edit.FirstVisibleLine(), 0);
        QWheelEvent wheel(QPointF(50, 50), edit.viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(edit.viewport(), &wheel);
        QVERIFY(edit.FirstVisibleLine() > 0);

        // One line of 300,000 bytes: counted, edited at its end, painted.
        edit.SetUtf8Text(std::string(300000, '7'));
        QCOMPARE(edit.LineCount(), 1);
        QTest::keyClick(&edit, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(&edit, Qt::Key_Return);
        QTest::keyClicks(&edit, QStringLiteral("1"));
        QCOMPARE(edit.LineCount(), 2);
        QVERIFY(!edit.viewport()->grab().isNull());
    }

    // The caret is drawn where it stands while the box has the focus.
    void caretIsPainted() {
        TicketEdit edit;
        edit.resize(200, 150);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&edit));
        edit.setFocus();
        QVERIFY(edit.hasFocus());
        edit.setPlainText(QStringLiteral("01\n\n03"));
        edit.SetCaret(3);  // on the empty line: only the caret can be there
        const QRect caret = edit.CaretRect();
        const QColor base = edit.palette().color(QPalette::Base);
        const auto inked = [&](const QImage& image) {
            int count = 0;
            for (int y = caret.top(); y <= caret.bottom(); ++y)
                for (int x = 0; x < image.width() / 2; ++x) count += QColor(image.pixel(x, y)) != base ? 1 : 0;
            return count;
        };
        const int shown = inked(edit.viewport()->grab().toImage());
        QVERIFY(shown >= caret.height() - 1);
        edit.clearFocus();
        QCOMPARE(inked(edit.viewport()->grab().toImage()), 0);
    }

    // The stored count moves, and lineCountChanged fires, only when the count
    // differs; a command that replaced the text reports nothing more, and is
    // one step the box's 撤消 takes back, named after the command.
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
        QVERIFY(area.Apply(update, QStringLiteral("清空输入区")));
        QCOMPARE(area.StoredLineCount(), 3);
        QCOMPARE(area.Edit()->LineCount(), 3);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(area.Utf8Text(), std::string("a\nb\nc\n"));
        QCOMPARE(area.Edit()->UndoName(), QStringLiteral("清空输入区"));
        QSignalSpy undone(area.Edit(), &TicketEdit::undone);
        area.Edit()->undo();
        QCOMPARE(area.Utf8Text(), std::string("1 2 3"));
        QCOMPARE(undone.count(), 1);
        QCOMPARE(undone.at(0).at(0).toString(), QStringLiteral("清空输入区"));
        QCOMPARE(area.Edit()->RedoName(), QStringLiteral("清空输入区"));
        area.Edit()->redo();
        QCOMPARE(area.Utf8Text(), std::string("a\nb\nc\n"));
        // The same text again is no step.
        QVERIFY(area.Apply(update, QStringLiteral("从文件导入")));
        QCOMPARE(area.Edit()->UndoName(), QStringLiteral("清空输入区"));

        InputUpdate refused;
        refused.status = "no";
        QVERIFY(!area.Apply(refused, QStringLiteral("从文件导入")));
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
