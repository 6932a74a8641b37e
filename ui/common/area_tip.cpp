/*
 * Asks the callback for the tip at the pointer, in widget coordinates, and shows it at the global
 * position; an empty tip hides the old one and ignores the event.
 */
#include "ui/common/area_tip.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace mirelk {

bool AnswerAreaTip(QWidget* widget, QEvent* event, const TipAtFunction& tipAt) {
    if (event->type() != QEvent::ToolTip) return false;
    auto* help = static_cast<QHelpEvent*>(event);
    QRect area;
    const QString tip = tipAt(help->pos(), &area);
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), tip, widget, area);
    }
    return true;
}

}  // namespace mirelk
