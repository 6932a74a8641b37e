#pragma once
// The edit box of a ticket input area: plain text of any length, one ticket a
// line, with the number of non-empty lines kept up to date as it is edited.
// The text lives in a LineStore (UTF-8 bytes and line starts), and only the
// lines in view are laid out and painted, so a million pasted lines cost
// little more than their bytes and a keystroke stays cheap.

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <cstdint>
#include <string>
#include <string_view>

#include "scoring/edit_trail.h"
#include "scoring/line_store.h"

class QMenu;
class QAction;
class QTextLayout;

namespace mirelk {

class TicketEdit : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TicketEdit(QWidget* parent = nullptr);
    ~TicketEdit() override;

    // The number of non-empty lines, as CountInputLines gives it for the text.
    int LineCount() const { return store_.NonEmptyLines(); }

    // The text in UTF-8, lines ended by "\n". Every line break that comes in
    // (CR LF, CR, LF, U+2028, U+2029) is kept as "\n".
    std::string Utf8Text() const { return std::string(store_.Text()); }
    std::string_view Utf8View() const { return store_.Text(); }
    // Counts the changes of the text, so that what is worked out from it can be
    // kept until the next one.
    std::uint64_t Revision() const { return revision_; }
    // Replaces the whole text and forgets the undo steps.
    void SetUtf8Text(std::string_view text);
    // Replaces the whole text as one undo step named `name`, which 撤消 takes
    // back like any edit (the box's own and the window's). False when the text
    // stays the same.
    bool ReplaceAllAsStep(std::string_view text, const QString& name);
    bool CanUndo() const { return !readOnly_ && store_.CanUndo(); }
    bool CanRedo() const { return !readOnly_ && store_.CanRedo(); }
    // The name of the step undo or redo would take: a command's, or empty for
    // typing and the other edits in the box.
    QString UndoName() const;
    QString RedoName() const;
    QString toPlainText() const;
    void setPlainText(const QString& text);
    // The text's length in UTF-8 bytes.
    int Length() const { return static_cast<int>(store_.Size()); }

    QString SelectedText() const;
    // Selects the text of line `line1Based` (every line counts, empty ones too)
    // and scrolls it into the middle of the box; nothing for a line the text
    // does not have.
    void SelectLine(int line1Based);
    // Every edit of the text, so that a list made from it can find its lines
    // again (see FollowListedLine).
    const EditTrail& Trail() const { return trail_; }
    // No list made before `mark` is kept any more.
    void ForgetEditsBefore(EditTrail::Mark mark) { trail_.ForgetBefore(mark); }
    // Selects, as SelectLine does, the line `line` that a list made at `mark`
    // read at byte `offset`, where it stands now. Returns its line number now
    // (1-based), or 0 with nothing selected when it was changed or deleted since.
    int SelectListedLine(EditTrail::Mark mark, std::size_t offset, std::string_view line);
    bool HasSelection() const { return caret_ != anchor_; }
    // The caret and the selection's other end, as byte offsets into Utf8Text().
    std::size_t CaretOffset() const { return caret_; }
    std::size_t AnchorOffset() const { return anchor_; }
    void SetCaret(std::size_t offset, bool keepAnchor = false);

    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }

    // The right-click menu ("ticketEditMenu"), made once with the box.
    QMenu* ContextMenu() const { return menu_; }
    // The lines in view: the first one's index and how many fit whole.
    int FirstVisibleLine() const;
    int VisibleLines() const;
    // Where the caret is drawn, in the viewport's coordinates.
    QRect CaretRect() const;

    // The caret's line as the input method's surrounding text.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

public slots:
    void clear();
    void undo();
    void redo();
    void selectAll();
    void copy();
    void cut();
    void paste();

signals:
    // After every change of the text, with the new line count.
    void textEdited(int lineCount);
    // After an undo or a redo, with the name of the step it took ("" for typing).
    void undone(const QString& name);
    void redone(const QString& name);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Enter and Alt+Enter (and Shift+Enter) all start a new line.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    friend class TicketEditAccessible;

    // The space between the frame and the text, as a plain text edit's document margin.
    static constexpr int kMargin = 4;

    // Replaces the bytes [from, to) by `text` as one user edit; the caret goes
    // after the inserted text. False when read-only or nothing changed.
    bool ReplaceRange(std::size_t from, std::size_t to, std::string text, LineStore::Merge merge);
    void ReplaceAll(std::string text);
    void AfterChange(bool edited);
    void RemoveSelection();
    void MoveCaret(std::size_t offset, bool keepAnchor);

    bool HandleShortcut(QKeyEvent* event);
    bool HandleMove(QKeyEvent* event);
    static bool IsNavigationKey(int key);

    // One line laid out in the box's font, without wrapping. `preedit` goes in
    // at the caret when the line holds it.
    void LayOut(QTextLayout& layout, std::size_t line, bool withPreedit) const;
    int LineHeight() const;
    // The caret's x in content coordinates (the margin included, no scrolling).
    qreal XOf(std::size_t offset) const;
    std::size_t OffsetAt(QPoint viewportPos) const;
    std::size_t LineAtY(int y) const;

    void UpdateScrollBars();
    void EnsureCaretVisible();
    void ScrollToLine(std::size_t line, bool center);
    void RestartBlink();
    void NotifyCaret();
    void SelectWordAt(std::size_t offset);
    void UpdateMenu();

    LineStore store_;
    EditTrail trail_;
    std::size_t caret_ = 0;
    std::uint64_t revision_ = 0;
    std::size_t anchor_ = 0;
    qreal wantedX_ = -1;  // the column Up and Down keep, or -1
    bool readOnly_ = false;
    bool selecting_ = false;
    bool caretShown_ = true;
    QBasicTimer blink_;
    // While a drag selection holds the mouse above or below the lines, they scroll.
    QBasicTimer dragScroll_;
    QPoint dragAt_;
    QString preedit_;
    int preeditCursor_ = 0;

    QMenu* menu_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* cutAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* pasteAction_ = nullptr;
    QAction* deleteAction_ = nullptr;
    QAction* selectAllAction_ = nullptr;
};

}  // namespace mirelk
