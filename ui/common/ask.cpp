/*
 * Blocks in the box's own event loop until it is answered; Escape or closing the box counts as No,
 * so only Yes returns true.
 */
#include "ui/common/ask.h"

#include <QMessageBox>

#include "ui/texts.h"

namespace mirelk {

bool AskYesNo(QWidget* parent, const QString& text, const char* objectName) {
    QMessageBox question(QMessageBox::Question, texts::Q(texts::kWindowTitle), text, QMessageBox::Yes | QMessageBox::No,
                         parent);
    question.setObjectName(QString::fromLatin1(objectName));
    question.setDefaultButton(QMessageBox::No);
    return question.exec() == QMessageBox::Yes;
}

}  // namespace mirelk
