#include "ui/pages/page.h"

#include <QHelpEvent>
#include <QToolTip>

#include "ui/state/workspace.h"

namespace mirelk {

void Page::ShowStatus(const QString& text) const { workspace_.Status().Show(text); }

void Page::ShowWrittenFileStatus(const QString& text, const QString& folder) const {
    workspace_.Status().ShowWrittenFile(text, folder);
}

QString Page::TipAt(const QPoint& pos, QRect* area) const {
    (void)pos;
    (void)area;
    return {};
}

bool Page::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    QRect area;
    const QString tip = TipAt(help->pos(), &area);
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), tip, this, area);
    }
    return true;
}

}  // namespace mirelk
