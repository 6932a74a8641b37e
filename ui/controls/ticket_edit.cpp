#include "ui/controls/ticket_edit.h"

#include <QKeyEvent>
#include <QTextBlock>

namespace mirelk {

namespace {

// The lines of one block: a block holds no line break except the line separator
// U+2028, which the plain text turns into "\n" as well.
int LinesInBlock(const QString& text) {
    int lines = 0;
    bool inLine = false;
    for (const QChar c : text) {
        if (c == QChar::LineSeparator) {
            inLine = false;
        } else if (!inLine) {
            inLine = true;
            ++lines;
        }
    }
    return lines;
}

// A block's share of the line count. The document deletes it with its block
// (merged away, cleared, replaced), which takes the share off the total.
class BlockLines : public QTextBlockUserData {
public:
    BlockLines(std::shared_ptr<long long> total, int lines) : total_(std::move(total)), lines_(lines) {
        *total_ += lines_;
    }
    ~BlockLines() override { *total_ -= lines_; }
    BlockLines(const BlockLines&) = delete;
    BlockLines& operator=(const BlockLines&) = delete;

    void Set(int lines) {
        *total_ += lines - lines_;
        lines_ = lines;
    }

private:
    std::shared_ptr<long long> total_;
    int lines_;
};

}  // namespace

TicketEdit::TicketEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // No block limit: the area takes text of any length.
    setMaximumBlockCount(0);
    connect(document(), &QTextDocument::contentsChange, this, &TicketEdit::CountChangedBlocks);
}

void TicketEdit::CountChangedBlocks(int position, int charsRemoved, int charsAdded) {
    (void)charsRemoved;
    QTextDocument* doc = document();
    const int end = std::min(position + charsAdded, doc->characterCount() - 1);
    QTextBlock block = doc->findBlock(position);
    const QTextBlock last = doc->findBlock(std::max(end, position));
    while (block.isValid()) {
        const int lines = LinesInBlock(block.text());
        if (auto* shared = static_cast<BlockLines*>(block.userData()))
            shared->Set(lines);
        else if (lines > 0)
            block.setUserData(new BlockLines(lineCount_, lines));
        if (block == last) break;
        block = block.next();
    }
    emit textEdited(LineCount());
}

std::string TicketEdit::Utf8Text() const { return toPlainText().toStdString(); }

void TicketEdit::SetUtf8Text(std::string_view text) {
    setPlainText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void TicketEdit::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && (modifiers == Qt::NoModifier || modifiers == Qt::AltModifier || modifiers == Qt::ShiftModifier)) {
        if (!isReadOnly()) insertPlainText(QStringLiteral("\n"));
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

}  // namespace mirelk
