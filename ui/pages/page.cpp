/*
 * Default behaviour a page inherits: status text goes to the shared workspace's status line, and
 * tooltip events are answered from the virtual TipAt, which has no tip here.
 */
#include "ui/pages/page.h"

#include "core/game.h"
#include "ui/common/area_tip.h"
#include "ui/state/workspace.h"

namespace mirelk {

void Page::ShowStatus(const QString& text) const { workspace_.Status().Show(text); }

void Page::ShowWrittenFileStatus(const QString& text, const QString& folder) const {
    workspace_.Status().ShowWrittenFile(text, folder);
}

bool Page::ServesGame(const GameDescription& game) const { return game.id == GameId::Ssq; }

QString Page::TipAt(const QPoint& pos, QRect* area) const {
    (void)pos;
    (void)area;
    return {};
}

bool Page::event(QEvent* event) {
    // QWidget::event runs only when AnswerAreaTip returns false.
    return AnswerAreaTip(this, event, [this](const QPoint& pos, QRect* area) { return TipAt(pos, area); }) ||
           QWidget::event(event);
}

}  // namespace mirelk
