#pragma once
// Tooltips that belong to an area a widget paints itself (a chart column, a
// dot, a number) rather than to the widget.

#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

class QEvent;
class QWidget;

namespace mirelk {

// The tip at a point of the widget, empty where there is none; `area` gets the
// rectangle the tip stays for while the pointer is in it.
using TipAtFunction = std::function<QString(const QPoint& pos, QRect* area)>;

// For a widget's event(): answers a tooltip event with `tipAt`'s tip, which goes
// as soon as the pointer leaves its area; where there is no tip, any tip shown
// goes. Returns whether `event` was a tooltip event (then it is handled).
bool AnswerAreaTip(QWidget* widget, QEvent* event, const TipAtFunction& tipAt);

}  // namespace mirelk
