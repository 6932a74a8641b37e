#pragma once
// Stands in for the player at the window's file chooser: while a
// FileChooserAnswerer lives, every ChooseFile returns the path it was given (an
// empty one cancels) at once, without a dialog, and the choice asked is kept so
// a test can check the title, the folder, the proposed name and the filter.
// RealFileDialog answers the real dialog where a test looks at the dialog itself.

#include <QFileDialog>
#include <QLineEdit>
#include <QList>
#include <QString>

#include "ui/common/file_chooser.h"

namespace mirelk::test {

class FileChooserAnswerer {
public:
    explicit FileChooserAnswerer(QString path = {}) : path_(std::move(path)) {
        SetFileChooserAnswer([this](const FileChoice& choice) {
            asked << choice;
            return path_;
        });
    }
    ~FileChooserAnswerer() { SetFileChooserAnswer({}); }
    FileChooserAnswerer(const FileChooserAnswerer&) = delete;
    FileChooserAnswerer& operator=(const FileChooserAnswerer&) = delete;

    // The path the next choices return.
    void Answer(QString path) { path_ = std::move(path); }

    QList<FileChoice> asked;  // in the order they were asked

private:
    QString path_;
};

// Answers a shown QFileDialog with `path` as a player who types it would: the
// file-name box gets the text, then the dialog is accepted. Unlike selectFile,
// this does not depend on where the keyboard focus is.
inline void AnswerFileDialog(QFileDialog* dialog, const QString& path) {
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setText(path);
    QMetaObject::invokeMethod(dialog, "accept");
}

// The text of the dialog's file-name box: the proposed name of a save dialog.
inline QString FileNameBoxText(QFileDialog* dialog) {
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return name ? name->text() : QString();
}

}  // namespace mirelk::test
