#pragma once
// The one place where the window asks the player for a file to open or to save.
// Every page goes through ChooseFile, so the dialog is set up the same way
// everywhere and a test can stand in for the player (SetFileChooserAnswer)
// instead of driving a dialog whose answer depends on the keyboard focus.

#include <QString>
#include <functional>

class QWidget;

namespace mirelk {

struct FileChoice {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString title;
    // Open: the folder shown first. Save: the path proposed, its folder shown
    // first and its name in the file-name box.
    QString start;
    QString filter;  // "名称 (*.a *.b);;…"
};

// Shows a file dialog (object name "fileChooser") for `choice` and returns the
// path chosen, or an empty string when the player cancels. Open asks for a file
// that exists; Save asks before replacing one.
QString ChooseFile(QWidget* parent, const FileChoice& choice);

// For tests: while set, ChooseFile shows no dialog and returns answer(choice).
// Empty: the dialog again.
void SetFileChooserAnswer(std::function<QString(const FileChoice&)> answer);

}  // namespace mirelk
