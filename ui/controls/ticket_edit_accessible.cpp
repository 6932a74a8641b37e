/*
 * Lets assistive tools read, select and edit a TicketEdit, and tells them when its text changes. A
 * request arrives with UTF-16 offsets, which FromUtf16 turns into byte offsets within the text
 * before the caret, the selection or ReplaceRange sees them; offsets in an answer go back through
 * ToUtf16. Both ask Ascii(), which scans the text once per revision and keeps the result.
 * InstallTicketEditAccessibility registers the factory from which Qt gets the interface. In the
 * other direction AnnounceTextChange builds an event from the text as it stands after an edit, and
 * Send passes it to the test observer and then to Qt.
 */
#include "ui/controls/ticket_edit_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMenu>
#include <QScrollBar>
#include <algorithm>
#include <cstdint>
#include <functional>

#include "ui/controls/ticket_edit.h"
#include "ui/controls/utf16_offsets.h"
#include "ui/texts.h"

namespace mirelk {

namespace {

bool AllAscii(std::string_view text) {
    // The cast matters where char is signed: byte 0xC3 would be negative there and pass as less
    // than 0x80. Empty text counts as ASCII.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// UTF-8 of text that comes from an assistive tool, as typed text would be.
std::string Utf8Of(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // The size is passed along so that a zero character inside the text does not end the string
    // early.
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

// The box on the accessibility bus: an editable text named by its owner, whose
// text and editable-text interfaces cover the whole text (offsets in UTF-16
// units, as the bus counts them), with the context menu as its child. Ticket
// texts are ASCII nearly always; then an offset is a byte offset and nothing is
// counted, so a question about a million lines costs no more than one about ten.
class TicketEditAccessible : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit TicketEditAccessible(TicketEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    // The cast holds because the constructor takes nothing but a TicketEdit.
    TicketEdit* Edit() const { return static_cast<TicketEdit*>(widget()); }

    // The result is a void pointer, so the cast to the exact base has to happen here: the bases of
    // this class lie at different addresses, and a plain `this` would be read as the wrong one.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !Edit()->isReadOnly();
        s.readOnly = Edit()->isReadOnly();
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        QString result = QAccessibleWidget::text(t);
        // A name set on the box itself wins; the parent's accessible name is the fallback.
        if (t == QAccessible::Name && result.isEmpty() && Edit()->parentWidget())
            result = Edit()->parentWidget()->accessibleName();
        if (t == QAccessible::Value) result = texts::Q(Edit()->store_.Text());
        return result;
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) return QAccessibleWidget::setText(t, text);
        // The range from 0 to Size() is the whole text, so a new value replaces everything in one
        // edit.
        if (!Edit()->isReadOnly()) Edit()->ReplaceRange(0, Edit()->store_.Size(), Utf8Of(text), LineStore::Merge::None);
    }
    // The menu is the sole child reported, in place of the child widgets QAccessibleWidget would
    // list, such as the viewport. This count, child() and indexOfChild() have to agree.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(Edit()->ContextMenu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Compares the objects behind the interfaces, not the interface pointers.
        return child && child->object() == Edit()->ContextMenu() ? 0 : -1;
    }

    // QAccessibleTextInterface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !Edit()->HasSelection()) return;
        // The caret may stand before the anchor after a backward selection; the bus gets the
        // smaller offset first.
        const auto [from, to] = std::minmax(Edit()->anchor_, Edit()->caret_);
        *startOffset = ToUtf16(from);
        *endOffset = ToUtf16(to);
    }
    int selectionCount() const override { return Edit()->HasSelection() ? 1 : 0; }
    // The box has one selection, so adding one replaces what was selected.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    // Setting the caret where it already is, without extending, drops the selection and leaves the
    // caret in place.
    void removeSelection(int) override { Edit()->SetCaret(Edit()->caret_); }
    void setSelection(int, int startOffset, int endOffset) override {
        // The first call puts down the anchor, the second extends from it to the caret. The order
        // keeps the direction: with start 8 and end 3 the caret ends up at 3.
        Edit()->SetCaret(FromUtf16(startOffset));
        Edit()->SetCaret(FromUtf16(endOffset), true);
    }
    int cursorPosition() const override { return ToUtf16(Edit()->caret_); }
    void setCursorPosition(int position) override { Edit()->SetCaret(FromUtf16(position)); }
    QString text(int startOffset, int endOffset) const override {
        const std::size_t from = FromUtf16(startOffset);
        // A reversed range becomes empty instead of wrapping round in the unsigned subtraction
        // below. As FromUtf16 stays within the text, substr cannot throw either.
        const std::size_t to = std::max(from, FromUtf16(endOffset));
        return texts::Q(Edit()->store_.Text().substr(from, to - from));
    }
    int characterCount() const override { return ToUtf16(Edit()->store_.Size()); }
    QRect characterRect(int offset) const override {
        const std::size_t at = FromUtf16(offset);
        TicketEdit* edit = Edit();
        const LineStore& store = edit->store_;
        const std::size_t lineOfAt = store.LineOf(at);
        // Counted from the first line in view, so a line above it is negative.
        const int line = static_cast<int>(lineOfAt) - edit->FirstVisibleLine();
        // A character out of view has no place on the screen.
        if (line < 0 || line > edit->VisibleLines()) return QRect();
        const int x = static_cast<int>(edit->XOf(at)) - edit->horizontalScrollBar()->value();
        // At the end of a line both positions are the same and the width comes out as 0; the
        // rectangle is then made one pixel wide, so that the caret place there still has an area.
        const int width = static_cast<int>(edit->XOf(std::min(at + 1, store.LineEnd(lineOfAt)))) -
                          edit->horizontalScrollBar()->value() - x;
        const QRect local(x, TicketEdit::kMargin + line * edit->LineHeight(), std::max(width, 1), edit->LineHeight());
        return QRect(edit->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        // The reverse of characterRect: from screen to viewport coordinates, then to a byte
        // offset, then to UTF-16 units.
        return ToUtf16(Edit()->OffsetAt(Edit()->viewport()->mapFromGlobal(point)));
    }
    // Brings the place into view by moving the caret there, which also ends a selection.
    void scrollToSubstring(int startIndex, int) override { Edit()->SetCaret(FromUtf16(startIndex)); }
    // Reports no formatting: an empty string over an empty run at the offset asked about.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return QString();
    }

    // QAccessibleEditableTextInterface: each call is one edit the box's own
    // undo takes back, refused while the box is read-only.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        const std::size_t from = FromUtf16(startOffset);
        // A reversed range turns into an insertion at `from`. insertText relies on the empty
        // range, deleteText on the empty text.
        const std::size_t to = std::max(from, FromUtf16(endOffset));
        Edit()->ReplaceRange(from, to, Utf8Of(text), LineStore::Merge::None);
    }

private:
    // Whether the text is all ASCII, known for the text of one revision.
    bool Ascii() const {
        // The scan reads the whole text, so it is repeated just when the revision differs from the
        // one last scanned. A run of queries between two edits pays for it once.
        if (asciiRevision_ != Edit()->Revision()) {
            ascii_ = AllAscii(Edit()->store_.Text());
            asciiRevision_ = Edit()->Revision();
        }
        return ascii_;
    }
    // Offsets past the end count as the end. In "é1", three bytes long, byte offset 2 gives 1,
    // since the two bytes of "é" are one unit.
    int ToUtf16(std::size_t offset) const {
        const std::string_view text = Edit()->store_.Text();
        offset = std::min(offset, text.size());
        return Ascii() ? static_cast<int>(offset) : Utf16Index(text, offset);
    }
    // Zero and negative indices give 0, those past the end the text's size. In "é1" index 1 gives
    // byte 2, the start of "1".
    std::size_t FromUtf16(int index) const {
        const std::string_view text = Edit()->store_.Text();
        if (index <= 0) return 0;
        return Ascii() ? std::min(static_cast<std::size_t>(index), text.size()) : ByteColumn(text, index);
    }

    mutable bool ascii_ = true;
    // Starts at the largest value so that the first question finds a different revision and scans.
    // Both fields are mutable because const queries fill them.
    mutable std::uint64_t asciiRevision_ = UINT64_MAX;
};

namespace {

QAccessibleInterface* TicketEditFactory(const QString&, QObject* object) {
    auto* edit = qobject_cast<TicketEdit*>(object);
    // For an object of another class the null result lets Qt go on to other factories.
    return edit ? new TicketEditAccessible(edit) : nullptr;
}

}  // namespace

void InstallTicketEditAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(TicketEditFactory);
        return true;
    }();
    (void)installed;
}

namespace {
// One slot shared by the sender and SetTextChangeObserver; it is returned by reference so that it
// can be assigned to.
std::function<void(QAccessibleEvent*)>& TextChangeObserver() {
    static std::function<void(QAccessibleEvent*)> observer;
    return observer;
}

// The event is a local variable of AnnounceTextChange, so an observer must not keep the pointer
// after it returns.
void Send(QAccessibleEvent& event) {
    if (TextChangeObserver()) TextChangeObserver()(&event);
    QAccessible::updateAccessibility(&event);
}
}  // namespace

bool TextChangesHeard() { return QAccessible::isActive() || TextChangeObserver(); }

void SetTextChangeObserver(std::function<void(QAccessibleEvent*)> observer) {
    TextChangeObserver() = std::move(observer);
}

// Call it after the edit, since the added characters are read from the box's present text. If "34"
// in "1234" gave way to "é", then `pos` is 2, `removedUnits` 2 and `inserted` 2: the update event
// says that at index 2 two spaces became "é".
void AnnounceTextChange(TicketEdit* edit, std::size_t pos, int removedUnits, std::size_t inserted) {
    // Leaves before the conversion below, which counts through the text up to `pos`.
    if (!TextChangesHeard()) return;
    const std::string_view text = edit->Utf8View();
    // Keeps substr from throwing when `pos` lies past the end; the length is cut to what is left
    // in the same way.
    pos = std::min(pos, text.size());
    const int at = Utf16Index(text, pos);
    const QString added = texts::Q(text.substr(pos, std::min(inserted, text.size() - pos)));
    // The removed characters are gone; the bus needs their number, so spaces
    // stand for them, as Qt's own text boxes do.
    const QString removed(removedUnits, QLatin1Char(' '));
    if (removed.isEmpty() && added.isEmpty()) return;
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(edit, at, added);
        Send(event);
    } else if (added.isEmpty()) {
        QAccessibleTextRemoveEvent event(edit, at, removed);
        Send(event);
    } else {
        QAccessibleTextUpdateEvent event(edit, at, removed, added);
        Send(event);
    }
}

}  // namespace mirelk
