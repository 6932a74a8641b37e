#include "ui/controls/ticket_edit_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMenu>
#include <QScrollBar>
#include <algorithm>

#include "ui/controls/ticket_edit.h"
#include "ui/controls/utf16_offsets.h"
#include "ui/texts.h"

namespace mirelk {

// The box on the accessibility bus: an editable text named by its owner,
// whose text interface covers the lines in view (a million lines are not
// handed over at every question), with the context menu as its child.
class TicketEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TicketEditAccessible(TicketEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    TicketEdit* Edit() const { return static_cast<TicketEdit*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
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
        if (t == QAccessible::Name && result.isEmpty() && Edit()->parentWidget())
            result = Edit()->parentWidget()->accessibleName();
        if (t == QAccessible::Value) result = WindowText();
        return result;
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(Edit()->ContextMenu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == Edit()->ContextMenu() ? 0 : -1;
    }

    // QAccessibleTextInterface, over the lines in view.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !Edit()->HasSelection()) return;
        const auto [from, to] = std::minmax(Edit()->anchor_, Edit()->caret_);
        *startOffset = ToWindow(from);
        *endOffset = ToWindow(to);
    }
    int selectionCount() const override {
        int start = 0;
        int end = 0;
        selection(0, &start, &end);
        return end > start ? 1 : 0;
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { Edit()->SetCaret(Edit()->caret_); }
    void setSelection(int, int startOffset, int endOffset) override {
        Edit()->SetCaret(FromWindow(startOffset));
        Edit()->SetCaret(FromWindow(endOffset), true);
    }
    int cursorPosition() const override { return ToWindow(Edit()->caret_); }
    void setCursorPosition(int position) override { Edit()->SetCaret(FromWindow(position)); }
    QString text(int startOffset, int endOffset) const override {
        return WindowText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(WindowText().size()); }
    QRect characterRect(int offset) const override {
        const std::size_t at = FromWindow(offset);
        TicketEdit* edit = Edit();
        const int line = static_cast<int>(edit->store_.LineOf(at)) - edit->FirstVisibleLine();
        const int x = static_cast<int>(edit->XOf(at)) - edit->horizontalScrollBar()->value();
        const int width = static_cast<int>(edit->XOf(std::min(at + 1, edit->store_.LineEnd(edit->store_.LineOf(at))))) -
                          edit->horizontalScrollBar()->value() - x;
        const QRect local(x, TicketEdit::kMargin + line * edit->LineHeight(), std::max(width, 1), edit->LineHeight());
        return QRect(edit->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return ToWindow(Edit()->OffsetAt(Edit()->viewport()->mapFromGlobal(point)));
    }
    void scrollToSubstring(int startIndex, int) override { Edit()->SetCaret(FromWindow(startIndex)); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return QString();
    }

private:
    // The byte range of the lines in view.
    std::pair<std::size_t, std::size_t> Window() const {
        const LineStore& store = Edit()->store_;
        const auto first = static_cast<std::size_t>(Edit()->FirstVisibleLine());
        const std::size_t last =
            std::min(store.LineTotal() - 1, first + static_cast<std::size_t>(Edit()->VisibleLines()));
        return {store.LineStart(first), store.LineEnd(last)};
    }
    QString WindowText() const {
        const auto [from, to] = Window();
        return texts::Q(Edit()->store_.Text().substr(from, to - from));
    }
    int ToWindow(std::size_t offset) const {
        const auto [from, to] = Window();
        const std::size_t at = std::clamp(offset, from, to);
        return Utf16Index(Edit()->store_.Text().substr(from), at - from);
    }
    std::size_t FromWindow(int offset) const {
        const auto [from, to] = Window();
        return from + ByteColumn(Edit()->store_.Text().substr(from, to - from), offset);
    }
};

namespace {

QAccessibleInterface* TicketEditFactory(const QString&, QObject* object) {
    auto* edit = qobject_cast<TicketEdit*>(object);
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

}  // namespace mirelk
