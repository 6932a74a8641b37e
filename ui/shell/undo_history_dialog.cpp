/*
 * Builds a small dialog around Qt's undo view, which lists the steps of the group's active stack
 * and moves through them when a row is chosen. The dialog keeps no history itself: when another
 * stack becomes active in the group, the list follows.
 */
#include "ui/shell/undo_history_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QUndoGroup>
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
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    // Replaces Qt's own button text, so the label does not depend on an installed translation.
    close->setText(Q(texts::kUndoHistoryClose));
    close->setObjectName(QStringLiteral("undoHistoryClose"));
    close->setAccessibleName(close->text());
    // The Close button has the reject role, so its click arrives as rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    resize(320, 360);
}

}  // namespace mirelk
