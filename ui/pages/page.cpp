#include "ui/pages/page.h"

#include <QHelpEvent>
#include <QToolTip>

namespace mirelk {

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
