#pragma once
// The ticket input area of the scoring and prize check pages: the edit box in a
// 1-pixel RGB(128,170,213) frame drawn just outside it, the line count the page
// keeps, and the commands that replace the whole text.

#include <QColor>
#include <QWidget>
#include <string>

#include "scoring/edit_trail.h"
#include "scoring/input_area.h"

namespace mirelk {

class TicketEdit;

inline const QColor kInputFrameColor{128, 170, 213};

class TicketInputArea : public QWidget {
    Q_OBJECT
public:
    explicit TicketInputArea(QWidget* parent = nullptr);

    TicketEdit* Edit() const { return edit_; }
    std::string Utf8Text() const;

    // The line count as last reported ("共输入%d个单式投注") or set by a command.
    int StoredLineCount() const { return storedLineCount_; }

    // Applies what an input-area command returned: a refused one only shows its
    // status text; otherwise the text is replaced as one undo step named
    // `stepName` (the command), the stored count taken and the status shown.
    // Returns whether it was applied.
    bool Apply(const InputUpdate& update, const QString& stepName);

    // "从文件导入": asks for a file, then imports it (ImportFile). False when the
    // user cancelled or the file could not be read.
    bool ChooseAndImport();
    // Reads a ticket file into the area: "正在从文件中导入投注..." while it reads,
    // then "共导入%d个单式投注"; when it cannot be opened, the system's description
    // in the status line and "文件打开失败: ..." on standard output.
    bool ImportFile(const QString& path);
    // Selects line `line` (1-based) of the text and shows it; nothing for a line
    // the text does not have.
    void SelectLine(int line);

    // Where the edits of the text stand now: a list made from the text keeps it.
    EditTrail::Mark EditMark() const;
    // The list made at `mark` is the oldest still shown.
    void ForgetEditsBefore(EditTrail::Mark mark);
    // Selects and shows the line a list made at `mark` read as `line`, at byte
    // `offset` of the text then, and numbered `listedNumber`, where it stands
    // now. When it has moved the status line says where; when it was changed
    // or deleted since, nothing is selected and the status line says so.
    void SelectListedLine(EditTrail::Mark mark, std::size_t offset, std::string_view line, int listedNumber);

signals:
    // The text changed and its line count differs from the stored one, which now
    // holds `lineCount`; "共输入%d个单式投注" is shown.
    void lineCountChanged(int lineCount);
    // A text for the status line (counts, the import's progress and outcome);
    // the page that holds the area shows it.
    void statusText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnTextEdited(int lineCount);

    TicketEdit* edit_ = nullptr;
    int storedLineCount_ = 0;
    bool replacing_ = false;
};

}  // namespace mirelk
