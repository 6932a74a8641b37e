#pragma once
// The window's Yes/No question: a message box with the window's title, No by
// default, so that Enter pressed by habit changes nothing.

#include <QString>

class QWidget;

namespace mirelk {

// True for Yes. `objectName` names the box, for tests that answer it.
bool AskYesNo(QWidget* parent, const QString& text, const char* objectName);

}  // namespace mirelk
