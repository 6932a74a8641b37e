#pragma once
// The edit box of a ticket input area: plain text of any length, one ticket a
// line, with the number of non-empty lines kept up to date as it is edited.

#include <QPlainTextEdit>
#include <memory>

namespace mirelk {

class TicketEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TicketEdit(QWidget* parent = nullptr);

    // The number of non-empty lines, as CountInputLines gives it for the text.
    // Each edit counts only the lines it touched: blocks that an edit removes
    // take their share with them, the blocks it touched are counted again.
    int LineCount() const { return static_cast<int>(*lineCount_); }

    // The text in UTF-8, lines ended by "\n".
    std::string Utf8Text() const;
    void SetUtf8Text(std::string_view text);

signals:
    // After every change of the text, with the new line count.
    void textEdited(int lineCount);

protected:
    // Enter and Alt+Enter (and Shift+Enter) all start a new line, so every line
    // break is a block of the document.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CountChangedBlocks(int position, int charsRemoved, int charsAdded);

    // Shared with the per-block counts stored in the document, which may outlive
    // this object's members while the widget is torn down.
    std::shared_ptr<long long> lineCount_ = std::make_shared<long long>(0);
};

}  // namespace mirelk
