/*
 * Gets one path from the function stored by SetFileChooserAnswer or, when none is stored, from a
 * modal QFileDialog built afresh for each call.
 */
#include "ui/common/file_chooser.h"

#include <QFileDialog>
#include <utility>

namespace mirelk {

namespace {
std::function<QString(const FileChoice&)> standIn;
}  // namespace

void SetFileChooserAnswer(std::function<QString(const FileChoice&)> answer) { standIn = std::move(answer); }

QString ChooseFile(QWidget* parent, const FileChoice& choice) {
    if (standIn) return standIn(choice);
    QFileDialog dialog(parent, choice.title, choice.start, choice.filter);
    dialog.setObjectName(QStringLiteral("fileChooser"));
    if (choice.mode == FileChoice::Mode::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // AnyFile accepts a name that does not exist yet, which a new file to save needs.
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted) return {};
    // value(0) gives an empty string for an empty list, where indexing would fail.
    return dialog.selectedFiles().value(0);
}

}  // namespace mirelk
