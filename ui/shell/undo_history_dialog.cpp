#include "ui/shell/undo_history_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QUndoGroup>
#include <QUndoStack>
#include <QUndoView>
#include <QVBoxLayout>

#include "ui/texts.h"

namespace mirelk {

using texts::Q;

UndoHistoryDialog::UndoHistoryDialog(QUndoGroup& group, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("undoHistoryDialog"));
    setWindowTitle(Q(texts::kUndoHistoryTitle));
    auto* layout = new QVBoxLayout(this);
    view_ = new QUndoView(&group, this);
    view_->setObjectName(QStringLiteral("undoHistoryView"));
    view_->setAccessibleName(Q(texts::kUndoHistoryTitle));
    // The row above the first step: where the page was before any of them.
    view_->setEmptyLabel(Q(texts::kUndoHistoryStart));
    layout->addWidget(view_);
    // A press chooses the row (and the stack jumps there at once, which resets
    // the list): where the stack stands is read from the stack.
    connect(view_, &QUndoView::pressed, this, [this, &group] {
        const QUndoStack* stack = group.activeStack();
        if (!stack) return;
        emit jumped(stack->index() == 0 ? Q(texts::kUndoHistoryStart) : stack->text(stack->index() - 1));
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setText(Q(texts::kUndoHistoryClose));
    close->setObjectName(QStringLiteral("undoHistoryClose"));
    close->setAccessibleName(close->text());
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    resize(320, 360);
}

}  // namespace mirelk
