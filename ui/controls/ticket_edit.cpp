/*
 * Shows and edits a multi-line UTF-8 text held in store_, laying out just the lines it paints or
 * measures. caret_ and anchor_ are byte offsets with the selection between them, while Qt counts
 * UTF-16 units, so Utf16Index and ByteColumn convert at the border. Keys, clipboard and input
 * methods edit through ReplaceRange; most caret moves go through MoveCaret. A change to store_ is
 * followed by the revision, the edit trail and the accessibility notice, then the new caret, then
 * AfterChange. SelectListedLine needs that trail complete to find a line again after edits.
 */
#include "ui/controls/ticket_edit.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStringEncoder>
#include <QTextLayout>
#include <QUtf8StringView>
#include <algorithm>
#include <cmath>

#include "ui/controls/ticket_edit_accessible.h"
#include "ui/controls/utf16_offsets.h"
#include "ui/texts.h"

namespace mirelk {

namespace {

// Selected text handed to an input method at most: it asks again at every move.
constexpr std::size_t kMaxImSelection = std::size_t{1} << 20;
// The most of one line laid out and drawn. Ticket lines are a few dozen bytes;
// a text without line breaks would otherwise be shaped whole at every paint.
constexpr std::size_t kMaxLaidOutBytes = std::size_t{1} << 16;

// QString to UTF-8 in pieces, so that a big text is held once more, not twice.
std::string ToUtf8(const QString& text) {
    std::string out;
    // One byte per unit plus an eighth suits mostly ASCII text; text with more wide characters
    // makes the string grow while appending.
    out.reserve(static_cast<std::size_t>(text.size()) + static_cast<std::size_t>(text.size()) / 8);
    // One encoder serves all pieces because it keeps state: a surrogate pair split after unit
    // 65536 has its first half remembered and is encoded whole with the next piece. A new encoder
    // per piece would break such a character.
    QStringEncoder encoder(QStringEncoder::Utf8);
    constexpr qsizetype kPiece = 1 << 16;
    // appendToBuffer checks no bounds, so the buffer takes the size the encoder asks for a full
    // piece. It is reused, and only the bytes before the returned end are appended.
    std::string buffer(static_cast<std::size_t>(encoder.requiredSpace(kPiece)), '\0');
    for (qsizetype at = 0; at < text.size(); at += kPiece) {
        const QStringView piece = QStringView(text).mid(at, std::min(kPiece, text.size() - at));
        char* end = encoder.appendToBuffer(buffer.data(), piece);
        out.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    }
    return out;
}

// The clipboard's plain text as UTF-8. Text offered as UTF-8 bytes (as the
// screening page's copy of millions of tickets is) is taken as it is, and
// checked, instead of being made into a QString and back.
const QString kUtf8TextFormat = QStringLiteral("text/plain;charset=utf-8");
std::string ClipboardUtf8(const QMimeData& mime) {
    if (mime.hasFormat(kUtf8TextFormat)) {
        const QByteArray bytes = mime.data(kUtf8TextFormat);
        // Bytes that fail the check fall through to the QString path, so the result is valid UTF-8
        // either way.
        if (QUtf8StringView(bytes).isValidUtf8()) return bytes.toStdString();
    }
    return ToUtf8(mime.text());
}
// Whether the clipboard holds text to paste, without making a copy of a big one.
bool ClipboardHasText(const QMimeData& mime) {
    if (!mime.hasText()) return false;
    if (mime.hasFormat(kUtf8TextFormat)) return !mime.data(kUtf8TextFormat).isEmpty();
    return !mime.text().isEmpty();
}

// Word characters (letters, digits, anything beyond ASCII), blanks, and the
// rest: a double click selects a run of one kind.
int CharKind(char c) {
    // char may be signed, and bytes from 0x80 up would then be negative and miss the comparison
    // below. Since lead and continuation bytes are both of kind 1, a run of one kind never ends
    // inside a character.
    const auto u = static_cast<unsigned char>(c);
    if (u == ' ' || u == '\t') return 0;
    if (u >= 0x80 || (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_') return 1;
    return 2;
}

// Ctrl+Left: back over blanks, then over the run of one kind before them.
std::size_t WordStartBefore(std::string_view text, std::size_t at) {
    while (at > 0 && CharKind(text[at - 1]) == 0) --at;
    // The character just before the position decides which run is crossed. In "01 05", offset 5
    // goes to 3; from 3 the blank is skipped first and the result is 0.
    const int kind = at > 0 ? CharKind(text[at - 1]) : 0;
    while (at > 0 && text[at - 1] != '\n' && CharKind(text[at - 1]) == kind) --at;
    return at;
}

// Ctrl+Right: over the run of one kind, then over the blanks after it.
std::size_t NextWordStart(std::string_view text, std::size_t at) {
    const std::size_t from = at;
    const int kind = at < text.size() ? CharKind(text[at]) : 0;
    while (at < text.size() && text[at] != '\n' && CharKind(text[at]) == kind) ++at;
    while (at < text.size() && CharKind(text[at]) == 0) ++at;
    // Neither loop moves at a line break, so it is stepped over here. In "01 05", offset 0 goes to
    // 2 over the digits and then to 3 over the blank.
    if (at == from && at < text.size()) ++at;
    return at;
}

}  // namespace

TicketEdit::TicketEdit(QWidget* parent) : QAbstractScrollArea(parent) {
    InstallTicketEditAccessibility();

    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setInputMethodHints(Qt::ImhMultiLine);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    // paintEvent draws text, selection and caret but no background, so the viewport must be filled
    // before it runs.
    viewport()->setAutoFillBackground(true);

    menu_ = new QMenu(texts::Q(texts::kEditMenuTitle), this);
    menu_->setObjectName(QStringLiteral("ticketEditMenu"));
    menu_->setAccessibleName(menu_->title());
    menu_->setWindowTitle(menu_->title());
    // The items of a line edit's own menu, in Qt's words (Chinese through the
    // translation the application installs) with the keys Qt shows beside them,
    // so that this box and every other edit field of the window read alike. The
    // keys are shown only: a menu that belongs to no menu bar never takes them,
    // and the box handles them itself.
    const auto add = [this](const char* qtText, QKeySequence::StandardKey key, const char* name,
                            void (TicketEdit::*slot)()) {
        QAction* action = menu_->addAction(QCoreApplication::translate("QLineEdit", qtText));
        action->setObjectName(QString::fromLatin1(name));
        if (key != QKeySequence::UnknownKey) {
            action->setShortcut(key);
            action->setShortcutVisibleInContextMenu(
                !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus));
        }
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    undoAction_ = add("&Undo", QKeySequence::Undo, "editUndoAction", &TicketEdit::undo);
    redoAction_ = add("&Redo", QKeySequence::Redo, "editRedoAction", &TicketEdit::redo);
    menu_->addSeparator();
    cutAction_ = add("Cu&t", QKeySequence::Cut, "editCutAction", &TicketEdit::cut);
    copyAction_ = add("&Copy", QKeySequence::Copy, "editCopyAction", &TicketEdit::copy);
    pasteAction_ = add("&Paste", QKeySequence::Paste, "editPasteAction", &TicketEdit::paste);
    // Qt's line edit shows no key beside Delete.
    deleteAction_ = add("Delete", QKeySequence::UnknownKey, "editDeleteAction", &TicketEdit::RemoveSelection);
    menu_->addSeparator();
    selectAllAction_ = add("Select All", QKeySequence::SelectAll, "editSelectAllAction", &TicketEdit::selectAll);
    // UpdateMenu uses all the action pointers, so it can run only once the last of them is set.
    UpdateMenu();
    UpdateScrollBars();
}

TicketEdit::~TicketEdit() = default;

// ---- Text -------------------------------------------------------------------

namespace {
// Bytes that are not UTF-8 are shown (and kept) as U+FFFD, as a decoder would
// show them, so that every offset lies on a character.
std::string ValidUtf8(std::string_view text) {
    // The check works on the copy, which also lets callers pass a view into the store's own text.
    // A repaired text can differ in length, U+FFFD taking three bytes, so offsets into the input
    // may not fit the result.
    std::string bytes(text);
    if (!QUtf8StringView(bytes).isValidUtf8()) bytes = ToUtf8(texts::Q(bytes));
    return bytes;
}
}  // namespace

void TicketEdit::SetUtf8Text(std::string_view text) { ReplaceAll(ValidUtf8(text)); }

// Converts the whole text into a new QString at each call, which costs time and memory on a big
// text.
QString TicketEdit::toPlainText() const { return texts::Q(store_.Text()); }

void TicketEdit::setPlainText(const QString& text) { ReplaceAll(ToUtf8(text)); }

void TicketEdit::clear() { ReplaceAll(std::string()); }

namespace {
// The number of UTF-16 units of bytes [from, to), for the accessibility bus;
// nothing is counted while no assistive tool listens.
int RemovedUnits(std::string_view text, std::size_t from, std::size_t to) {
    if (!TextChangesHeard()) return 0;
    // Offsets past the end are cut to it and a reversed range becomes empty, so substr cannot
    // throw.
    from = std::min(from, text.size());
    to = std::clamp(to, from, text.size());
    return Utf16Index(text.substr(from, to - from), to - from);
}
}  // namespace

// Unlike ReplaceRange, this ignores readOnly_, so the program can fill a box the user cannot edit.
void TicketEdit::ReplaceAll(std::string text) {
    // Counted before SetText, while the outgoing text can still be read; the old size is kept for
    // the same reason.
    const int removed = RemovedUnits(store_.Text(), 0, store_.Size());
    const std::size_t oldSize = store_.Size();
    store_.SetText(std::move(text));
    ++revision_;
    trail_.Record(0, oldSize, store_.Size());
    AnnounceTextChange(this, 0, removed, store_.Size());
    // The old offsets may lie past the end of the new text, so both go to 0 before AfterChange
    // measures the caret.
    caret_ = anchor_ = 0;
    // A composition belongs to the old caret place, and AfterChange would otherwise lay it out in
    // the new first line.
    preedit_.clear();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    AfterChange(true);
}

// Same course as ReplaceAll, but through the store's named step, whose name undo and redo later
// pass on with their signals. It too works on a read-only box.
bool TicketEdit::ReplaceAllAsStep(std::string_view text, const QString& name) {
    const int removed = RemovedUnits(store_.Text(), 0, store_.Size());
    const auto change = store_.ReplaceAll(ValidUtf8(text), ToUtf8(name));
    // With no change reported, the revision, the trail, the caret and the scroll position stay as
    // they were, and the caller gets false.
    if (!change) return false;
    ++revision_;
    trail_.Record(change->pos, change->removed, change->inserted);
    AnnounceTextChange(this, 0, removed, change->inserted);
    caret_ = anchor_ = 0;
    preedit_.clear();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    AfterChange(true);
    return true;
}

QString TicketEdit::UndoName() const { return texts::Q(store_.UndoName()); }
QString TicketEdit::RedoName() const { return texts::Q(store_.RedoName()); }

// The common path of typing, deleting, pasting, cutting and input methods, and the one place where
// their edits are refused on a read-only box. The range is in bytes, and both ends must lie on
// character boundaries.
bool TicketEdit::ReplaceRange(std::size_t from, std::size_t to, std::string text, LineStore::Merge merge) {
    if (readOnly_) return false;
    const int removed = RemovedUnits(store_.Text(), from, to);
    const auto change = store_.Replace(from, to - from, std::move(text), merge);
    if (!change) return false;
    ++revision_;
    trail_.Record(change->pos, change->removed, change->inserted);
    AnnounceTextChange(this, change->pos, removed, change->inserted);
    // The caret goes behind the inserted text and the selection is gone: replacing bytes 3 to 5
    // with four bytes puts both offsets at 7.
    caret_ = anchor_ = change->pos + change->inserted;
    AfterChange(true);
    return true;
}

// Brings the view in line with new text or a new caret. `edited` is false when just the selection
// moved, and then textEdited is not emitted.
void TicketEdit::AfterChange(bool edited) {
    // A column remembered from Up or Down no longer applies after an edit.
    wantedX_ = -1;
    // The ranges must be renewed before scrolling to the caret, as a scroll bar clamps a value to
    // its current range and a caret on a newly added last line would stay out of sight.
    UpdateScrollBars();
    EnsureCaretVisible();
    RestartBlink();
    viewport()->update();
    NotifyCaret();
    if (edited) emit textEdited(LineCount());
}

void TicketEdit::RemoveSelection() {
    if (!HasSelection()) return;
    // minmax returns references, so from and to are anchor_ and caret_ themselves under other
    // names. They serve here because ReplaceRange takes them by value before it moves the caret;
    // storing to either member while still using them would change them too.
    const auto [from, to] = std::minmax(anchor_, caret_);
    ReplaceRange(from, to, std::string(), LineStore::Merge::None);
}

QString TicketEdit::SelectedText() const {
    const auto [from, to] = std::minmax(anchor_, caret_);
    return texts::Q(store_.Text().substr(from, to - from));
}

void TicketEdit::SelectLine(int line1Based) {
    // Numbers outside 1 to the line total are ignored, leaving selection, scroll position and
    // focus alone.
    if (line1Based < 1 || static_cast<std::size_t>(line1Based) > store_.LineTotal()) return;
    const auto line = static_cast<std::size_t>(line1Based - 1);
    anchor_ = store_.LineStart(line);
    caret_ = store_.LineEnd(line);
    store_.CloseUndoStep();
    // Centred first, so that the caret check inside AfterChange finds the line already in view and
    // does not scroll vertically again.
    ScrollToLine(line, true);
    AfterChange(false);
    setFocus();
}

int TicketEdit::SelectListedLine(EditTrail::Mark mark, std::size_t offset, std::string_view line) {
    // The offset is that of the time of `mark`; the trail carries it over the edits recorded
    // since. Without a result nothing is selected and 0 is returned, which no line has as its
    // number.
    const auto at = FollowListedLine(trail_, mark, offset, line, store_.Text());
    if (!at) return 0;
    const int number = static_cast<int>(store_.LineOf(*at)) + 1;
    SelectLine(number);
    return number;
}

void TicketEdit::SetCaret(std::size_t offset, bool keepAnchor) {
    MoveCaret(std::min(offset, store_.Size()), keepAnchor);
}

// Moves the caret to a byte offset, first backing off to the start of the character if the offset
// falls inside one. The offset must not exceed the text size; SetCaret is the entry that clamps
// it. wantedX_ is left alone, so HandleMove can set it afterwards.
void TicketEdit::MoveCaret(std::size_t offset, bool keepAnchor) {
    while (offset > 0 && offset < store_.Size() && IsContinuation(store_.Text()[offset])) --offset;
    caret_ = offset;
    if (!keepAnchor) anchor_ = offset;
    // A caret move ends the current undo step, so typing at the new place is not joined to typing
    // at the old one.
    store_.CloseUndoStep();
    EnsureCaretVisible();
    RestartBlink();
    viewport()->update();
    NotifyCaret();
}

void TicketEdit::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    // Input methods are turned off along with editing, so no composition starts in a box that
    // would refuse the text.
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
    viewport()->setCursor(readOnly ? Qt::ArrowCursor : Qt::IBeamCursor);
    viewport()->update();
}

// ---- Commands ---------------------------------------------------------------

void TicketEdit::undo() {
    if (readOnly_) return;
    // Taken before Undo(), since afterwards the store would name a different step. redo() does the
    // same with RedoName().
    const QString name = UndoName();
    if (const auto change = store_.Undo()) {
        ++revision_;
        trail_.Record(change->pos, change->removed, change->inserted);
        AnnounceTextChange(this, change->pos, static_cast<int>(change->removed), change->inserted);
        caret_ = anchor_ = change->pos + change->inserted;
        AfterChange(true);
        emit undone(name);
    }
}

void TicketEdit::redo() {
    if (readOnly_) return;
    const QString name = RedoName();
    if (const auto change = store_.Redo()) {
        ++revision_;
        trail_.Record(change->pos, change->removed, change->inserted);
        AnnounceTextChange(this, change->pos, static_cast<int>(change->removed), change->inserted);
        caret_ = anchor_ = change->pos + change->inserted;
        AfterChange(true);
        emit redone(name);
    }
}

// The view is left where it is: unlike the other selection changes, this does not scroll to the
// caret, which now stands at the end of the text.
void TicketEdit::selectAll() {
    anchor_ = 0;
    caret_ = store_.Size();
    store_.CloseUndoStep();
    viewport()->update();
    NotifyCaret();
}

void TicketEdit::copy() {
    if (HasSelection()) QGuiApplication::clipboard()->setText(SelectedText());
}

void TicketEdit::cut() {
    if (readOnly_ || !HasSelection()) return;
    // The copy must come first, as removing the selection leaves nothing to copy.
    copy();
    RemoveSelection();
}

void TicketEdit::paste() {
    if (readOnly_) return;
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime || !mime->hasText()) return;
    std::string text = ClipboardUtf8(*mime);
    if (text.empty()) return;
    const auto [from, to] = std::minmax(anchor_, caret_);
    // Closed before the edit, so that a paste does not join the typing before it.
    store_.CloseUndoStep();
    ReplaceRange(from, to, std::move(text), LineStore::Merge::None);
}

// Runs at construction and before each showing of the menu, not on edits. The enabled states may
// thus be stale in between, which is why the commands check read-only and the selection
// themselves.
void TicketEdit::UpdateMenu() {
    const bool editable = !readOnly_;
    undoAction_->setEnabled(editable && store_.CanUndo());
    redoAction_->setEnabled(editable && store_.CanRedo());
    cutAction_->setEnabled(editable && HasSelection());
    copyAction_->setEnabled(HasSelection());
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    pasteAction_->setEnabled(editable && mime && ClipboardHasText(*mime));
    deleteAction_->setEnabled(editable && HasSelection());
    // Off for an empty text, and when everything is selected with the caret at the end.
    selectAllAction_->setEnabled(store_.Size() > 0 && !(anchor_ == 0 && caret_ == store_.Size()));
}

void TicketEdit::contextMenuEvent(QContextMenuEvent* event) {
    UpdateMenu();
    QPoint at = event->globalPos();
    // The menu key has no mouse position to use, so the menu opens at the foot of the caret.
    // CaretRect is in viewport coordinates, hence the mapping.
    if (event->reason() == QContextMenuEvent::Keyboard) at = viewport()->mapToGlobal(CaretRect().bottomLeft());
    menu_->popup(at);
    event->accept();
}

// ---- Keys -------------------------------------------------------------------

bool TicketEdit::IsNavigationKey(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: return true;
        default: return false;
    }
}

bool TicketEdit::event(QEvent* event) {
    // The editing keys belong to the box, not to a shortcut of the window.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const auto modifiers = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        // Text typed with Ctrl or Meta held is a command, not input, and stays open to the
        // window's shortcuts unless it is one of the keys named below.
        const bool printable = !key->text().isEmpty() && key->text().at(0).isPrint() &&
                               !(modifiers & (Qt::ControlModifier | Qt::MetaModifier));
        if (printable || key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut) ||
            key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->matches(QKeySequence::SelectAll) || IsNavigationKey(key->key()) || key->key() == Qt::Key_Backspace ||
            key->key() == Qt::Key_Delete) {
            // Accepting this event makes Qt send the key on as an ordinary key press instead of
            // triggering a shortcut with it.
            key->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

bool TicketEdit::HandleShortcut(QKeyEvent* event) {
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = modifiers == Qt::ControlModifier;
    const bool ctrlShift = modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    const int key = event->key();
    // Each command answers to the platform's own binding and to the plain Ctrl letter, so Ctrl+Y
    // redoes even where the platform binds redo otherwise. The modifiers are compared whole, which
    // keeps Ctrl+Shift+Z out of this branch and leaves it to redo.
    if (event->matches(QKeySequence::Undo) || (ctrl && key == Qt::Key_Z)) {
        undo();
    } else if (event->matches(QKeySequence::Redo) || (ctrl && key == Qt::Key_Y) || (ctrlShift && key == Qt::Key_Z)) {
        redo();
    } else if (event->matches(QKeySequence::Cut) || (ctrl && key == Qt::Key_X)) {
        cut();
    } else if (event->matches(QKeySequence::Copy) || (ctrl && key == Qt::Key_C)) {
        copy();
    } else if (event->matches(QKeySequence::Paste) || (ctrl && key == Qt::Key_V)) {
        paste();
    } else if (event->matches(QKeySequence::SelectAll) || (ctrl && key == Qt::Key_A)) {
        selectAll();
    } else {
        return false;
    }
    return true;
}

// Works out the target offset in `to`, then moves there, with Shift keeping the anchor. Returns
// false for other keys, so that keyPressEvent goes on with them.
bool TicketEdit::HandleMove(QKeyEvent* event) {
    const int key = event->key();
    if (!IsNavigationKey(key)) return false;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const std::string_view text = store_.Text();
    const std::size_t line = store_.LineOf(caret_);
    std::size_t to = caret_;
    // A negative wantedX_ means no column is remembered, and the caret's own x is taken.
    const qreal keepX = wantedX_ >= 0 ? wantedX_ : XOf(caret_);
    bool vertical = false;
    // Gives the offset `lines` lines away that lies nearest to keepX, the line being clamped to
    // the text. It also marks the move as vertical, so that the column is kept.
    const auto vertically = [&](long long lines) {
        const auto target = static_cast<std::size_t>(std::clamp<long long>(
            static_cast<long long>(line) + lines, 0, static_cast<long long>(store_.LineTotal()) - 1));
        QTextLayout layout;
        LayOut(layout, target, false);
        // keepX includes the left margin, as XOf returns it, while the layout starts at 0.
        const int index = layout.lineAt(0).xToCursor(keepX - kMargin);
        vertical = true;
        return store_.LineStart(target) + ByteColumn(store_.Line(target), index);
    };
    switch (key) {
        case Qt::Key_Left:
            if (HasSelection() && !shift) {
                // Without Shift, Left and Right just drop a selection, going to its near or far
                // end without a further step.
                to = std::min(anchor_, caret_);
            } else if (ctrl) {
                to = WordStartBefore(text, to);
            } else if (to > 0) {
                // One byte back, then on to the lead byte: behind a three-byte character at bytes
                // 4 to 6 the caret goes from 7 to 4.
                --to;
                while (to > 0 && IsContinuation(text[to])) --to;
            }
            break;
        case Qt::Key_Right:
            if (HasSelection() && !shift) {
                to = std::max(anchor_, caret_);
            } else if (ctrl) {
                to = NextWordStart(text, to);
            } else if (to < text.size()) {
                ++to;
                while (to < text.size() && IsContinuation(text[to])) ++to;
            }
            break;
        // On the first line Up goes to the start of the text, and on the last line Down goes to
        // its end. Neither counts as vertical, so the column is forgotten.
        case Qt::Key_Up: to = line == 0 ? 0 : vertically(-1); break;
        case Qt::Key_Down: to = line + 1 == store_.LineTotal() ? store_.Size() : vertically(1); break;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            // A page is one line less than fits, so one line stays in view as context, but at
            // least one line so that the key still moves in a very low box.
            const int page = std::max(1, VisibleLines() - 1);
            const int step = key == Qt::Key_PageUp ? -page : page;
            QScrollBar* bar = verticalScrollBar();
            // The view moves by the same step as the caret, which keeps its row on the screen.
            // With 20 lines visible, top 100 and caret 105 become 119 and 124.
            bar->setValue(bar->value() + step);
            to = vertically(step);
            break;
        }
        case Qt::Key_Home: to = ctrl ? 0 : store_.LineStart(line); break;
        case Qt::Key_End: to = ctrl ? store_.Size() : store_.LineEnd(line); break;
        default: break;
    }
    MoveCaret(to, shift);
    // Set after the move, so that a run of Up or Down returns to its column: from x 80 through a
    // line ending at 30, the next long line is entered at 80 again.
    wantedX_ = vertical ? keepX : -1;
    return true;
}

void TicketEdit::keyPressEvent(QKeyEvent* event) {
    event->accept();
    // Commands and moves are tried first, so the code below sees neither of them.
    if (HandleShortcut(event) || HandleMove(event)) return;
    const int key = event->key();
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Enter with Ctrl is not taken: it falls through to the end and is ignored, so the parent
    // widget may use it.
    if (enter && (modifiers == Qt::NoModifier || modifiers == Qt::AltModifier || modifiers == Qt::ShiftModifier)) {
        const auto [from, to] = std::minmax(anchor_, caret_);
        ReplaceRange(from, to, "\n", LineStore::Merge::Typing);
        return;
    }
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        // A selection is removed as a whole, whichever of the two keys and modifiers was pressed.
        if (HasSelection()) {
            RemoveSelection();
            return;
        }
        const std::string_view text = store_.Text();
        std::size_t from = caret_;
        std::size_t to = caret_;
        // The word forms are tried before the plain keys, which would otherwise take the same key
        // and delete a single character.
        if (event->matches(QKeySequence::DeleteStartOfWord)) {
            from = WordStartBefore(text, from);
        } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
            to = NextWordStart(text, to);
        } else if (key == Qt::Key_Backspace && from > 0) {
            --from;
            while (from > 0 && IsContinuation(text[from])) --from;
        } else if (key == Qt::Key_Delete && to < text.size()) {
            ++to;
            while (to < text.size() && IsContinuation(text[to])) ++to;
        }
        // At the start or the end of the text nothing lies in that direction, the range stays
        // empty and no edit is made.
        if (from != to) ReplaceRange(from, to, std::string(), LineStore::Merge::Deleting);
        return;
    }
    const QString typed = event->text();
    const bool command = modifiers & (Qt::ControlModifier | Qt::MetaModifier);
    // A tab is not a printable character to isPrint, so it is named apart. Other control
    // characters are not inserted.
    if (!typed.isEmpty() && !command && (typed.at(0).isPrint() || typed.at(0) == QLatin1Char('\t'))) {
        const auto [from, to] = std::minmax(anchor_, caret_);
        ReplaceRange(from, to, ToUtf8(typed), LineStore::Merge::Typing);
        return;
    }
    // Undoes the accept() made at the top, so that an unused key goes on to the parent widget.
    event->ignore();
}

// ---- Input methods ----------------------------------------------------------

void TicketEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (readOnly_) {
        event->ignore();
        return;
    }
    std::size_t from = std::min(anchor_, caret_);
    std::size_t to = std::max(anchor_, caret_);
    if (event->replacementLength() > 0 && from == to) {
        // Replacement relative to the caret, within its line.
        const std::size_t line = store_.LineOf(caret_);
        const std::string_view bytes = store_.Line(line);
        // The event counts in UTF-16 units from the caret, so the caret's byte column is
        // converted, shifted and converted back. In "号12" with the caret at byte 4 the index is 2;
        // start -1 and length 1 give units 1 to 2, which are bytes 3 to 4.
        const int at = Utf16Index(bytes, caret_ - store_.LineStart(line));
        const int start = std::max(0, at + event->replacementStart());
        from = store_.LineStart(line) + ByteColumn(bytes, start);
        to = store_.LineStart(line) + ByteColumn(bytes, start + event->replacementLength());
    }
    // A selection gives way to what is being composed, as in other editors.
    const bool typing = !event->commitString().isEmpty() || event->replacementLength() > 0 ||
                        (from != to && event->preeditString() != preedit_);
    // Text being composed is kept here and never in the store. LayOut inserts it for display, so
    // offsets, undo and the edit trail do not see it until it is committed.
    preedit_ = event->preeditString();
    // The caret stands behind the composed text unless a cursor attribute says otherwise.
    preeditCursor_ = static_cast<int>(preedit_.size());
    for (const QInputMethodEvent::Attribute& attribute : event->attributes())
        if (attribute.type == QInputMethodEvent::Cursor) preeditCursor_ = attribute.start;
    // The new preedit must be in place already, as ReplaceRange scrolls to the caret and measures
    // with it. An empty commit string deletes the range.
    if (typing) ReplaceRange(from, to, ToUtf8(event->commitString()), LineStore::Merge::Typing);
    // ReplaceRange does not run when just the composed text changed, so scrolling and repainting
    // are done here as well.
    EnsureCaretVisible();
    viewport()->update();
    event->accept();
}

QVariant TicketEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    const std::size_t line = store_.LineOf(caret_);
    const std::string_view bytes = store_.Line(line);
    switch (query) {
        case Qt::ImEnabled: return !readOnly_;
        case Qt::ImHints: return static_cast<int>(inputMethodHints());
        // CaretRect is relative to the viewport, while the query is answered in the widget's
        // coordinates.
        case Qt::ImCursorRectangle: return CaretRect().translated(viewport()->pos());
        case Qt::ImCursorPosition: return Utf16Index(bytes, caret_ - store_.LineStart(line));
        case Qt::ImAnchorPosition: {
            // The surrounding text given out is the caret's line alone, so an anchor on another
            // line is moved to the nearer end of this one.
            const std::size_t anchor = std::clamp(anchor_, store_.LineStart(line), store_.LineEnd(line));
            return Utf16Index(bytes, anchor - store_.LineStart(line));
        }
        case Qt::ImSurroundingText: return texts::Q(bytes);
        case Qt::ImCurrentSelection: {
            const auto [from, to] = std::minmax(anchor_, caret_);
            // A larger selection is answered with an empty string instead of being converted at
            // each caret move.
            return to - from <= kMaxImSelection ? SelectedText() : QString();
        }
        case Qt::ImFont: return font();
        case Qt::ImReadOnly: return readOnly_;
        default: return QAbstractScrollArea::inputMethodQuery(query);
    }
}

// ---- Mouse ------------------------------------------------------------------

void TicketEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // With Shift the anchor stays, so a click extends the selection; otherwise a drag starts from
    // here.
    MoveCaret(OffsetAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
    selecting_ = true;
    event->accept();
}

void TicketEdit::mouseMoveEvent(QMouseEvent* event) {
    if (!selecting_ || !(event->buttons() & Qt::LeftButton)) return;
    dragAt_ = event->position().toPoint();
    // A drag keeps the anchor set by the press. The position is stored because the timer goes on
    // using it while the mouse rests outside.
    MoveCaret(OffsetAt(dragAt_), true);
    const bool outside = dragAt_.y() < 0 || dragAt_.y() >= viewport()->height();
    // A running timer is not started again, since each mouse move would put off its next tick and
    // the text would stop scrolling while the mouse moves.
    if (outside && !dragScroll_.isActive())
        dragScroll_.start(50, this);
    else if (!outside)
        dragScroll_.stop();
    event->accept();
}

void TicketEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        selecting_ = false;
        dragScroll_.stop();
    }
    event->accept();
}

void TicketEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    SelectWordAt(OffsetAt(event->position().toPoint()));
    // The button is still down after a double click, and a small move would otherwise shrink the
    // word selection to a drag.
    selecting_ = false;
    event->accept();
}

void TicketEdit::SelectWordAt(std::size_t offset) {
    const std::string_view text = store_.Text();
    const std::size_t line = store_.LineOf(offset);
    const std::size_t begin = store_.LineStart(line);
    const std::size_t end = store_.LineEnd(line);
    // An empty line has no character to select, and end - 1 below would fall before its start.
    if (begin == end) return;
    // The run the character under the mouse belongs to, or the one before the line's end.
    const std::size_t at = std::min(offset, end - 1);
    const int kind = CharKind(text[at]);
    // The run grows both ways from the character but stays in its line. In "01 05", a double click
    // at offset 3 selects bytes 3 to 5.
    std::size_t from = at;
    std::size_t to = at;
    while (from > begin && CharKind(text[from - 1]) == kind) --from;
    while (to < end && CharKind(text[to]) == kind) ++to;
    anchor_ = from;
    caret_ = to;
    store_.CloseUndoStep();
    EnsureCaretVisible();
    viewport()->update();
    NotifyCaret();
}

// ---- Geometry and painting --------------------------------------------------

int TicketEdit::LineHeight() const { return std::max(1, fontMetrics().height()); }

int TicketEdit::FirstVisibleLine() const { return verticalScrollBar()->value(); }

// Counts whole lines only, since a line cut off at the bottom must still be scrolled to. At least
// one is given, so that page steps and ranges stay sensible in a tiny box.
int TicketEdit::VisibleLines() const { return std::max(1, (viewport()->height() - kMargin) / LineHeight()); }

// Puts one line of text into `layout` as a single row at the origin, so callers read it with
// lineAt(0) and add margin and scroll offset themselves. With `withPreedit`, the caret's line also
// holds the composed text, and indexes behind the caret shift by its length.
void TicketEdit::LayOut(QTextLayout& layout, std::size_t line, bool withPreedit) const {
    std::string_view bytes = store_.Line(line);
    if (bytes.size() > kMaxLaidOutBytes) {
        // The cut backs off to the start of a character, as half of one would decode to a
        // replacement character.
        std::size_t cut = kMaxLaidOutBytes;
        while (cut > 0 && IsContinuation(bytes[cut])) --cut;
        bytes = bytes.substr(0, cut);
    }
    QString text = texts::Q(bytes);
    QList<QTextLayout::FormatRange> formats;
    if (withPreedit && !preedit_.isEmpty() && store_.LineOf(caret_) == line) {
        // The caret may lie past the cut; the composed text then goes to the end of what is laid
        // out.
        const int at = std::min(Utf16Index(bytes, caret_ - store_.LineStart(line)), static_cast<int>(text.size()));
        text.insert(at, preedit_);
        QTextLayout::FormatRange underline;
        underline.start = at;
        underline.length = static_cast<int>(preedit_.size());
        underline.format.setFontUnderline(true);
        formats.append(underline);
    }
    layout.setText(text);
    layout.setFont(font());
    layout.setFormats(formats);
    QTextOption option;
    // Wrapping would make several rows of one line, while the geometry here counts one row for
    // each line of the store.
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine row = layout.createLine();
    if (row.isValid()) row.setPosition(QPointF(0, 0));
    layout.endLayout();
}

// The x counts from the left end of the text, margin included, without the scroll offset, so a
// remembered column survives horizontal scrolling. The caret's painted place comes from CaretRect.
qreal TicketEdit::XOf(std::size_t offset) const {
    const std::size_t line = store_.LineOf(offset);
    QTextLayout layout;
    LayOut(layout, line, false);
    return kMargin + layout.lineAt(0).cursorToX(Utf16Index(store_.Line(line), offset - store_.LineStart(line)));
}

QRect TicketEdit::CaretRect() const {
    const std::size_t line = store_.LineOf(caret_);
    QTextLayout layout;
    LayOut(layout, line, true);
    int index = Utf16Index(store_.Line(line), caret_ - store_.LineStart(line));
    // The layout holds the composed text at the caret, so the caret is drawn inside that text.
    if (!preedit_.isEmpty()) index += preeditCursor_;
    const qreal x = kMargin + layout.lineAt(0).cursorToX(index) - horizontalScrollBar()->value();
    const int y = kMargin + (static_cast<int>(line) - FirstVisibleLine()) * LineHeight();
    return QRect(static_cast<int>(std::floor(x)), y, 1, LineHeight());
}

std::size_t TicketEdit::LineAtY(int y) const {
    const long long row = y < kMargin ? -1 : (y - kMargin) / LineHeight();
    const long long line =
        std::clamp<long long>(FirstVisibleLine() + row, 0, static_cast<long long>(store_.LineTotal()) - 1);
    return static_cast<std::size_t>(line);
}

std::size_t TicketEdit::OffsetAt(QPoint viewportPos) const {
    const std::size_t line = LineAtY(viewportPos.y());
    QTextLayout layout;
    // Laid out without the composed text, because the index found is turned into bytes of the
    // stored line.
    LayOut(layout, line, false);
    const qreal x = viewportPos.x() - kMargin + horizontalScrollBar()->value();
    const int index = layout.lineAt(0).xToCursor(x);
    return store_.LineStart(line) + ByteColumn(store_.Line(line), index);
}

void TicketEdit::UpdateScrollBars() {
    const int visible = VisibleLines();
    QScrollBar* vertical = verticalScrollBar();
    const auto lines = static_cast<long long>(store_.LineTotal());
    // The value is the number of the top line: 100 lines with 20 visible give 0 to 80, and a text
    // that fits gives 0 to 0.
    vertical->setRange(0, static_cast<int>(std::max<long long>(0, lines - visible)));
    vertical->setPageStep(visible);
    vertical->setSingleStep(1);

    // The widest line from its length in bytes: a digit's width per byte is
    // enough for tickets, and wider characters take more bytes than that.
    const QFontMetrics metrics = fontMetrics();
    const int perByte = std::max(metrics.averageCharWidth(), metrics.horizontalAdvance(QLatin1Char('0')));
    // Computed in long long, as the length of a very long line times a width could overflow an
    // int.
    const long long width = static_cast<long long>(store_.LongestLine()) * perByte + 2 * kMargin + 1;
    QScrollBar* horizontal = horizontalScrollBar();
    const long long range = std::clamp<long long>(width - viewport()->width(), 0, 1 << 30);
    // EnsureCaretVisible may have raised the maximum past this estimate. The value already reached
    // is kept in range, so the text does not jump sideways at the next edit.
    horizontal->setRange(0, std::max(static_cast<int>(range), std::min(horizontal->value(), horizontal->maximum())));
    horizontal->setPageStep(viewport()->width());
    horizontal->setSingleStep(std::max(1, metrics.averageCharWidth() * 2));
}

void TicketEdit::ScrollToLine(std::size_t line, bool center) {
    QScrollBar* vertical = verticalScrollBar();
    const auto row = static_cast<int>(line);
    const int visible = VisibleLines();
    if (center) {
        vertical->setValue(row - visible / 2);
    } else if (row < vertical->value()) {
        vertical->setValue(row);
    } else if (row >= vertical->value() + visible) {
        vertical->setValue(row - visible + 1);
    }
}

void TicketEdit::EnsureCaretVisible() {
    ScrollToLine(store_.LineOf(caret_), false);
    // Measured after the vertical scroll; its x is already relative to the current horizontal
    // scroll, so the differences below are added to the bar's value.
    const QRect caret = CaretRect();
    QScrollBar* horizontal = horizontalScrollBar();
    const int width = viewport()->width();
    if (caret.left() < kMargin) {
        horizontal->setValue(std::max(0, horizontal->value() + caret.left() - kMargin));
    } else if (caret.right() > width - kMargin) {
        const int value = horizontal->value() + caret.right() - width + kMargin;
        // The bar's range is an estimate, and setValue would be clamped to it, leaving the caret
        // of an unusually wide line out of view.
        if (value > horizontal->maximum()) horizontal->setMaximum(value);
        horizontal->setValue(value);
    }
}

void TicketEdit::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void TicketEdit::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Both the line height and the width per byte come from the font, so both ranges change
        // with it.
        UpdateScrollBars();
        viewport()->update();
    }
}

void TicketEdit::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setClipRect(event->rect());
    const QPalette& colors = palette();
    painter.setPen(colors.color(QPalette::Text));
    const int height = LineHeight();
    // Rows are counted from the top visible line, so the cost of a paint depends on the area shown
    // and not on the length of the text.
    const int first = FirstVisibleLine();
    const int dx = kMargin - horizontalScrollBar()->value();
    const auto [from, to] = std::minmax(anchor_, caret_);
    const std::size_t caretLine = store_.LineOf(caret_);
    const std::size_t total = store_.LineTotal();
    const qreal space = fontMetrics().horizontalAdvance(QLatin1Char(' '));
    for (int row = 0; first + row < static_cast<long long>(total); ++row) {
        const int y = kMargin + row * height;
        // Tests the area to repaint, not VisibleLines(), so a line cut off at the bottom is drawn
        // too.
        if (y > event->rect().bottom()) break;
        if (y + height <= event->rect().top()) continue;
        const auto line = static_cast<std::size_t>(first + row);
        QTextLayout layout;
        LayOut(layout, line, true);
        const std::size_t begin = store_.LineStart(line);
        const std::size_t end = store_.LineEnd(line);
        QList<QTextLayout::FormatRange> selections;
        // Picks the part of the selection in this line. In "ab\ncd" with bytes 1 to 4 selected,
        // the first line gets start 1, length 1 and its line end, and the second gets start 0,
        // length 1.
        if (from < to && from <= end && to > begin) {
            const std::string_view bytes = store_.Line(line);
            QTextLayout::FormatRange range;
            range.start = Utf16Index(bytes, std::max(from, begin) - begin);
            range.length = Utf16Index(bytes, std::min(to, end) - begin) - range.start;
            range.format.setBackground(colors.brush(QPalette::Highlight));
            range.format.setForeground(colors.brush(QPalette::HighlightedText));
            selections.append(range);
        }
        layout.draw(&painter, QPointF(dx, y), selections);
        // A selected line end shows as a space's width of selection.
        if (from < to && from <= end && to > end && line + 1 < total) {
            // The block starts where the drawn text ends, so a selected empty line is visible too.
            const qreal x = dx + layout.lineAt(0).naturalTextWidth();
            painter.fillRect(QRectF(x, y, space, height), colors.brush(QPalette::Highlight));
        }
        if (line == caretLine && caretShown_ && hasFocus() && !readOnly_) {
            int index = Utf16Index(store_.Line(line), caret_ - begin);
            // The same shift as in CaretRect; the two must agree, as the blink repaints just that
            // rectangle.
            if (!preedit_.isEmpty()) index += preeditCursor_;
            layout.drawCursor(&painter, QPointF(dx, y), index, 1);
        }
    }
}

// ---- Caret ------------------------------------------------------------------

void TicketEdit::RestartBlink() {
    // Shown at once after a move or an edit, so the caret does not vanish while it is being moved.
    caretShown_ = true;
    const int flash = QApplication::cursorFlashTime();
    // The flash time is a full on and off cycle, so each half gets its own tick: 1000 ms gives
    // 500. With 0 the timer stops and the caret stays shown.
    if (hasFocus() && flash > 0)
        blink_.start(flash / 2, this);
    else
        blink_.stop();
}

void TicketEdit::timerEvent(QTimerEvent* event) {
    if (event->timerId() == dragScroll_.timerId()) {
        // The drag has ended by other means, so the timer stops without another scroll.
        if (!selecting_) {
            dragScroll_.stop();
            return;
        }
        QScrollBar* bar = verticalScrollBar();
        // One line a tick towards the side the mouse is on; the selection then follows to the line
        // now under the stored position.
        bar->setValue(bar->value() + (dragAt_.y() < 0 ? -1 : 1));
        MoveCaret(OffsetAt(dragAt_), true);
        return;
    }
    if (event->timerId() != blink_.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    caretShown_ = !caretShown_;
    // Just the caret's strip is repainted, a pixel wider on each side, instead of the whole view
    // at each blink.
    viewport()->update(CaretRect().adjusted(-1, 0, 1, 0));
}

void TicketEdit::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    RestartBlink();
    viewport()->update();
}

void TicketEdit::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    // The drag ends as well, as the release of the button may never reach a box that has lost the
    // focus.
    blink_.stop();
    dragScroll_.stop();
    selecting_ = false;
    viewport()->update();
}

void TicketEdit::NotifyCaret() {
    // The input method serves the focused widget, so a box without the focus must not make it ask
    // again.
    if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
    // Finding the cursor position for an assistive tool is skipped while none is active, as this
    // runs at each caret move.
    if (QAccessible::isActive()) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(this);
        // Either the interface or its text part may be null, and then no event is sent.
        if (auto* text = face ? face->textInterface() : nullptr) {
            QAccessibleTextCursorEvent moved(this, text->cursorPosition());
            QAccessible::updateAccessibility(&moved);
        }
    }
}

}  // namespace mirelk
